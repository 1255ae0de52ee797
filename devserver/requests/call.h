#pragma once

#include <optional>

#include "devserver/net/http.h"
#include "devserver/net/socket_hub.h"
#include "devserver/requests/presenter.h"
#include "devserver/requests/reader.h"
#include "devserver/rules/change.h"
#include "devserver/server.h"
#include "devserver/storage/password_hasher.h"
#include "devserver/storage/store.h"

namespace kelvo::devserver {

// What all requests share.
struct Context {
  Options options;
  Store store;
  QString origin;
  PasswordHasher passwords{options.disposable};
};

// One request, inside its transaction: its form, the family it works on, and what is to be sent besides the data.
class Call {
 public:
  // `ahead` holds the password work that was done before the request.
  Call(Context& context, const Form& posted, std::vector<PasswordWork> ahead = {});

  // Loads a family and brings it up to today.
  bool Open(int family);
  // Stores what has changed, and returns what the family's devices are to be told.
  News Close();
  // Deletes the open family with its sign-in. Its other devices find out when they look for what has changed.
  void DeleteFamily();
  // Forgets every device of a family but the request's own, and closes their sockets once the news is out.
  void EndOtherDevices(int family);

  // These need an open family.
  Change& Changing() { return *m_change; }
  Family& Data() { return m_family; }
  // The child named by "allowancepk"; null, and the request refused, if the family has no such child.
  Child* NamedChild();
  // Stores an uploaded picture under a new name and returns its path. Empty if none was sent.
  QString TakePicture(const QString& part);
  // Ends the changing; answers are written after it so that they carry the new stamps.
  Presenter Present();
  QJsonObject Profile() { return Present().Profile(owner); }

  bool Ok() const { return m_status == Status::Ok; }
  Status Outcome() const { return m_status; }
  qint64 UpdateCount() const { return m_change ? m_family.updateCount : 0; }
  // Puts a message into the outbox.
  void Mail(const QString& to, const QString& subject, const QString& text);
  // Whether a password matches a hash, and a new hash of a password: as worked out ahead, or now if it wasn't.
  bool Matches(const QString& password, const QByteArray& hash);
  QByteArray NewHash(const QString& password);
  // The code that the request mails and its hash: as made ahead, or made now with `make`.
  std::pair<QString, QByteArray> NewCode(QString (*make)(const Fields&));
  // The device that sent the request, if it says.
  std::optional<QString> Device() const;

  Context& context;
  Store& store;
  const QDateTime now;
  const Reader form;
  // Who has signed in, and whose family is open. They differ while staff act for a family.
  User user;
  User owner;
  // A sign-in token for the answer.
  QString token;
  // Sent in place of the JSON answer.
  std::optional<Reply> reply;

 private:
  const Form& m_posted;
  const std::vector<PasswordWork> m_ahead;
  Status m_status = Status::Ok;
  int m_familyKey = 0;
  Family m_family;
  Family m_before;
  std::optional<Change> m_change;
  std::optional<News::Ending> m_ended;
  bool m_concluded = false;
  bool m_deleted = false;
};

// Does what a path stands for and returns the answer's "data", or null for none.
using Handler = QJsonValue (*)(Call&);

// A path under the service's prefix.
struct Route {
  const char* path;
  Handler handler;
  bool needsSignIn = true;
  // The field whose text becomes a new password, if any.
  const char* newPassword = nullptr;
  // Makes the code that the request mails, or none when this one mails none, so that its hash is made ahead as a
  // password's is. A route that mails a code makes no new password.
  QString (*newCode)(const Fields& fields) = nullptr;
};

}  // namespace kelvo::devserver
