#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace kelvo::devserver {

// Slow work on a password: checking it against a stored hash, or making a new hash of it.
struct PasswordWork {
  QString password;
  // The stored hash, or the new one once it is made.
  QByteArray hash;
  bool make = false;
  bool matches = false;
};

// Checks and makes password hashes, which is slow on purpose. The work of a request that comes over the network is done
// on worker threads, so that the service's own thread goes on serving other families meanwhile.
class PasswordHasher {
 public:
  using Done = std::function<void(std::vector<PasswordWork>)>;

  // `cheap` as for HashPassword.
  explicit PasswordHasher(bool cheap);
  ~PasswordHasher();

  // A hash of a password that nobody knows, made as the real ones are, to be checked in place of one that is missing:
  // a refusal then costs the same whatever was missing.
  const QByteArray& StandIn() const { return m_standIn; }
  bool Matches(const QString& password, const QByteArray& hash);
  QByteArray Make(const QString& password) const;
  // Does the work on a worker and hands it to `done` on the thread that made the hasher.
  void Later(std::vector<PasswordWork> work, Done done);
  // Work handed to Later waits while it is held.
  void Hold(bool held);
  // The passwords checked so far, on any thread.
  int Checks() const { return m_checks; }

 private:
  void Start(std::vector<PasswordWork> work, Done done);

  const bool m_cheap;
  const QByteArray m_standIn;
  std::atomic<int> m_checks = 0;
  bool m_held = false;
  std::vector<std::pair<std::vector<PasswordWork>, Done>> m_waiting;
  // Finished work arrives through it. The pool is emptied first, so that no worker is left to post to it.
  QObject m_receiver;
  QThreadPool m_pool;
};

}  // namespace kelvo::devserver
