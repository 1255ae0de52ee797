#pragma once

#include <functional>

#include "devserver/requests/call.h"

namespace kelvo::devserver {

// Turns requests into replies, each in one transaction. It knows nothing of connections.
class Service {
 public:
  // The reply to a request, and the news that must follow it.
  struct Outcome {
    Reply reply;
    News news;
  };

  explicit Service(Context& context);

  // `path` is without the service's prefix. Works out password hashes on the spot.
  Outcome Post(const QString& path, const Form& form);
  // The same, but a password hash is checked or made on a worker thread first, and `done` hears of the outcome later.
  void Post(const QString& path, const Form& form, std::function<void(Outcome)> done);
  Reply Get(const QString& path);
  News CatchUp(int family);
  // The socket message with a family's notices; none for a device that has never signed in to it.
  std::optional<QString> StoredNotices(int family, const QString& device);

  static Reply Refusal(Status status);

 private:
  Reply GetStored(const QString& path);
  Outcome Run(const Route& route, const Form& form, std::vector<PasswordWork> ahead);

  Context& m_context;
  std::map<QString, Route> m_routes;
};

}  // namespace kelvo::devserver
