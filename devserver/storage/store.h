#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <optional>

#include "devserver/rules/family.h"

class QSqlQuery;

namespace kelvo::devserver {

// A parent's sign-in. Its key is also the family's.
struct User {
  int key = 0;
  QString email;
  QByteArray passwordHash;
  bool superuser = false;
  qint64 lastLogin = 0;
};

// Secrets that are mailed and then accepted for a while.
enum class CodeKind { Password, Deletion };

// The SQLite database. Everything happens between Begin and Commit or Rollback; a statement that fails spoils the
// transaction, so callers needn't check each one.
class Store {
 public:
  Store();
  ~Store();

  // Returns what went wrong, or an empty text.
  QString Open(const QString& path, bool waitForDisk);

  void Begin();
  [[nodiscard]] bool Commit();
  void Rollback();
  void Fail(const QString& reason);
  // Why the transaction is spoilt; empty while it isn't.
  const QString& Error() const { return m_error; }
  int NewKey() { return ++m_lastKey; }

  std::optional<User> FindUser(const QString& email);
  void SaveUser(const User& user);
  // Takes everything of the family with it.
  void DeleteUser(int user);
  std::optional<Family> LoadFamily(int user);
  void SaveFamily(int user, const Family& family);

  void AddToken(int user, const QString& token);
  bool HasToken(int user, const QString& token);
  void DropTokensExcept(int user, const QString& token);

  void SetCode(int user, CodeKind kind, const QByteArray& hash, qint64 expires);
  // Empty if there is none or it has expired.
  QByteArray CodeHash(int user, CodeKind kind, qint64 now);

  // Remembers a device that has signed in, and whether it has asked for notices.
  void AddDevice(int user, const QString& device, bool registered);
  bool HasDevice(int user, const QString& device);
  bool HasRegisteredDevice(int user);
  // Forgets every device of the user but one, or all of them.
  void DropDevicesExcept(int user, const std::optional<QString>& device);

  void AddPicture(int user, const QString& name, const QByteArray& bytes);
  QByteArray LoadPicture(const QString& name);

  void AddPage(int user, const QString& name, const History& page);
  // The page and whose it is.
  std::optional<std::pair<int, History>> LoadPage(const QString& name);
  void DeletePagesOf(int child);

 private:
  QSqlQuery Run(const char* sql, const QVariantList& values = {});
  // The first column of the first row; not valid if there is no row.
  QVariant Value(const char* sql, const QVariantList& values = {});

  QSqlDatabase m_database;
  QString m_error;
  int m_lastKey = 0;
};

}  // namespace kelvo::devserver
