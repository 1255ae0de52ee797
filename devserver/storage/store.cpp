/*
 * Keeps users, families, secrets, pictures and archive pages in SQLite, with one error that sticks
 * for the length of a transaction. Begin clears the error and reads the key counter, each
 * statement goes through Run, which does nothing once an error is set, and Commit either stores it
 * all or rolls back. Families and pages are blobs made by Encode, so SQL can see only the columns
 * beside them.
 */
#include "devserver/storage/store.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "devserver/storage/documents.h"
#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

// Runs at each opening, so every statement must do no harm when repeated. Changing a column here
// leaves a table that already exists as it was.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS counter (id INTEGER PRIMARY KEY, last_key INTEGER NOT NULL)",
    "INSERT OR IGNORE INTO counter VALUES (1, 0)",
    "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE,"
    " password_hash BLOB NOT NULL, superuser INTEGER NOT NULL, last_login INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS families (user INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE, document BLOB)",
    "CREATE TABLE IF NOT EXISTS tokens (hash BLOB PRIMARY KEY, user INTEGER REFERENCES users ON DELETE CASCADE)",
    "CREATE TABLE IF NOT EXISTS codes (user INTEGER REFERENCES users ON DELETE CASCADE, kind INTEGER, hash BLOB,"
    " expires INTEGER, PRIMARY KEY (user, kind))",
    "CREATE TABLE IF NOT EXISTS devices (user INTEGER REFERENCES users ON DELETE CASCADE, hash BLOB,"
    " registered INTEGER, PRIMARY KEY (user, hash))",
    "CREATE TABLE IF NOT EXISTS pictures (name TEXT PRIMARY KEY, user INTEGER REFERENCES users ON DELETE CASCADE,"
    " bytes BLOB)",
    "CREATE TABLE IF NOT EXISTS pages (name TEXT PRIMARY KEY, user INTEGER REFERENCES users ON DELETE CASCADE,"
    " child INTEGER, document BLOB)",
};

}  // namespace

// Qt keeps connections in one list for the whole process, so a random name lets several stores
// exist side by side.
Store::Store() : m_database(QSqlDatabase::addDatabase("QSQLITE", RandomName())) {}

Store::~Store() {
  const QString name = m_database.connectionName();
  // The handle must go before the connection is removed, or Qt complains that it is still in use.
  m_database = {};
  QSqlDatabase::removeDatabase(name);
}

QString Store::Open(const QString& path, bool waitForDisk) {
  m_database.setDatabaseName(path);
  if (!m_database.open()) return m_database.lastError().text();
  // It holds the passcodes, which the app needs in the clear. SQLite gives its journal the same permissions.
  if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) return "its permissions can't be set";
  Run(waitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  Run("PRAGMA journal_mode = WAL");
  // SQLite leaves this off for a new connection and ignores it inside a transaction, so it stands
  // before BEGIN. Without it DeleteUser would leave the family's rows behind.
  Run("PRAGMA foreign_keys = ON");
  Run("BEGIN IMMEDIATE");
  for (const char* statement : kSchema) Run(statement);
  Run("COMMIT");
  return m_error;
}

void Store::Begin() {
  m_error.clear();
  // Takes the write lock at once, so no other writer can move the key counter after it is read.
  Run("BEGIN IMMEDIATE");
  m_lastKey = Value("SELECT last_key FROM counter").toInt();
}

bool Store::Commit() {
  // NewKey counts only in memory. If the counter was 41 and two keys were taken, 43 is stored
  // here; if none was taken, no row changes. After a rollback the same numbers are given out
  // again.
  Run("UPDATE counter SET last_key = ? WHERE last_key < ?", {m_lastKey, m_lastKey});
  Run("COMMIT");
  // With an error set, Run has skipped the COMMIT, so the transaction is still open and must be
  // closed. The error stays readable until the next Begin.
  if (!m_error.isEmpty()) Rollback();
  return m_error.isEmpty();
}

void Store::Rollback() { m_database.rollback(); }

void Store::Fail(const QString& reason) {
  // The first reason is kept, as it is the one that spoilt the transaction.
  if (m_error.isEmpty()) m_error = reason;
}

QSqlQuery Store::Run(const char* sql, const QVariantList& values) {
  QSqlQuery query(m_database);
  // The query returned here has no rows, so after a failure each lookup looks like "not found".
  // Only Error or Commit tells the difference.
  if (!m_error.isEmpty()) return query;
  query.setForwardOnly(true);
  const bool prepared = query.prepare(sql);
  for (const QVariant& value : values) query.addBindValue(value);
  if (!prepared || !query.exec()) Fail("The database says: " + query.lastError().text());
  return query;
}

QVariant Store::Value(const char* sql, const QVariantList& values) {
  QSqlQuery query = Run(sql, values);
  return query.next() ? query.value(0) : QVariant();
}

std::optional<User> Store::FindUser(const QString& email) {
  // The comparison is exact, capitals included, so callers must pass the address in the form in
  // which it was saved.
  QSqlQuery row = Run("SELECT id, email, password_hash, superuser, last_login FROM users WHERE email = ?", {email});
  if (!row.next()) return std::nullopt;
  return User{row.value(0).toInt(), row.value(1).toString(), row.value(2).toByteArray(), row.value(3).toBool(),
              row.value(4).toLongLong()};
}

void Store::SaveUser(const User& user) {
  // For a known key only the hash and the last login change. A new key with an address already in
  // use breaks the UNIQUE rule and spoils the transaction.
  Run("INSERT INTO users VALUES (?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE"
      " SET password_hash = excluded.password_hash, last_login = excluded.last_login",
      {user.key, user.email, user.passwordHash, user.superuser, user.lastLogin});
}

void Store::DeleteUser(int user) { Run("DELETE FROM users WHERE id = ?", {user}); }

std::optional<Family> Store::LoadFamily(int user) {
  const QVariant document = Value("SELECT document FROM families WHERE user = ?", {user});
  if (!document.isValid()) return std::nullopt;
  auto family = DecodeFamily(document.toByteArray());
  // Unlike a missing row, this spoils the transaction, so the old data isn't taken for absent and
  // written over.
  if (!family) Fail("This data was written by another version of the service. Start with an empty data folder.");
  return family;
}

void Store::SaveFamily(int user, const Family& family) {
  Run("INSERT OR REPLACE INTO families VALUES (?, ?)", {user, Encode(family)});
}

void Store::AddToken(int user, const QString& token) {
  Run("INSERT INTO tokens VALUES (?, ?)", {HashToken(token), user});
}

bool Store::HasToken(int user, const QString& token) {
  return Value("SELECT 1 FROM tokens WHERE hash = ? AND user = ?", {HashToken(token), user}).isValid();
}

void Store::DropTokensExcept(int user, const QString& token) {
  Run("DELETE FROM tokens WHERE user = ? AND hash != ?", {user, HashToken(token)});
}

void Store::SetCode(int user, CodeKind kind, const QByteArray& hash, qint64 expires) {
  // The primary key is user and kind, so a new code replaces the earlier one of its kind.
  Run("INSERT OR REPLACE INTO codes VALUES (?, ?, ?, ?)", {user, static_cast<int>(kind), hash, expires});
}

QByteArray Store::CodeHash(int user, CodeKind kind, qint64 now) {
  // A code that expires at 1000 is still found at 999, but not at 1000.
  return Value("SELECT hash FROM codes WHERE user = ? AND kind = ? AND expires > ?",
               {user, static_cast<int>(kind), now})
      .toByteArray();
}

void Store::AddDevice(int user, const QString& device, bool registered) {
  // Once registered, a device stays so: signing in again with false gives 1 OR 0, which is 1.
  Run("INSERT INTO devices VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET registered = registered OR excluded.registered",
      {user, HashToken(device), registered});
}

bool Store::HasDevice(int user, const QString& device) {
  return Value("SELECT 1 FROM devices WHERE user = ? AND hash = ?", {user, HashToken(device)}).isValid();
}

bool Store::HasRegisteredDevice(int user) {
  return Value("SELECT 1 FROM devices WHERE user = ? AND registered", {user}).isValid();
}

void Store::DropDevicesExcept(int user, const std::optional<QString>& device) {
  if (device) {
    Run("DELETE FROM devices WHERE user = ? AND hash != ?", {user, HashToken(*device)});
  } else {
    Run("DELETE FROM devices WHERE user = ?", {user});
  }
}

void Store::AddPicture(int user, const QString& name, const QByteArray& bytes) {
  Run("INSERT INTO pictures VALUES (?, ?, ?)", {name, user, bytes});
}

QByteArray Store::LoadPicture(const QString& name) {
  return Value("SELECT bytes FROM pictures WHERE name = ?", {name}).toByteArray();
}

void Store::AddPage(int user, const QString& name, const History& page) {
  // The child's key is also kept in a column of its own, so that DeletePagesOf can find pages
  // without decoding them.
  Run("INSERT INTO pages VALUES (?, ?, ?, ?)", {name, user, page.child, Encode(page)});
}

std::optional<std::pair<int, History>> Store::LoadPage(const QString& name) {
  QSqlQuery row = Run("SELECT user, document FROM pages WHERE name = ?", {name});
  // A page that can't be decoded counts as missing and, unlike a family, leaves the transaction
  // intact.
  auto page = row.next() ? DecodeHistory(row.value(1).toByteArray()) : std::nullopt;
  if (!page) return std::nullopt;
  return std::pair(row.value(0).toInt(), std::move(*page));
}

// Selects by child alone, so a child's key has to be unique across all families, not just within
// one.
void Store::DeletePagesOf(int child) { Run("DELETE FROM pages WHERE child = ?", {child}); }

}  // namespace kelvo::devserver
