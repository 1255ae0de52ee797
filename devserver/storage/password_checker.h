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

// Whether a password matches a stored hash. `matches` is filled in by checking.
struct PasswordCheck {
  QString password;
  QByteArray hash;
  bool matches = false;
};

// Checks passwords against their hashes, which is slow on purpose. The checks of a request that comes over the network
// are made on worker threads, so that the service's own thread goes on serving other families meanwhile.
class PasswordChecker {
 public:
  using Done = std::function<void(std::vector<PasswordCheck>)>;

  // `cheap` as for HashPassword.
  explicit PasswordChecker(bool cheap);
  ~PasswordChecker();

  // A hash of a password that nobody knows, made as the real ones are, to be checked in place of one that is missing:
  // a refusal then costs the same whatever was missing.
  const QByteArray& StandIn() const { return m_standIn; }
  bool Matches(const QString& password, const QByteArray& hash);
  // Makes the checks on a worker and hands them to `done` on the thread that made the checker.
  void CheckLater(std::vector<PasswordCheck> checks, Done done);
  // Checks handed to CheckLater wait while it is held.
  void Hold(bool held);
  // The checks made so far, on any thread.
  int Count() const { return m_count; }

 private:
  void Start(std::vector<PasswordCheck> checks, Done done);

  QByteArray m_standIn;
  std::atomic<int> m_count = 0;
  bool m_held = false;
  std::vector<std::pair<std::vector<PasswordCheck>, Done>> m_waiting;
  // Answers arrive through it. The pool is emptied first, so that no worker is left to post to it.
  QObject m_receiver;
  QThreadPool m_pool;
};

}  // namespace kelvo::devserver
