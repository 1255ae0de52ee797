/*
 * Runs password checks on a small thread pool and posts the results back to the thread of
 * m_receiver. CheckLater starts a batch or parks it in m_waiting, and Hold(false) starts what was
 * parked. Neither m_held nor m_waiting has a lock, so both methods belong on one thread; workers
 * touch only the atomic counter.
 */
#include "devserver/storage/password_checker.h"

#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

// Each check holds tens of megabytes while it runs, so a flood of them queues rather than taking the memory.
constexpr int kWorkers = 2;

}  // namespace

PasswordChecker::PasswordChecker(bool cheap) : m_standIn(HashPassword(RandomName(), cheap)) {
  m_pool.setMaxThreadCount(kWorkers);
}

PasswordChecker::~PasswordChecker() {
  // Parked batches are dropped without a call to their `done`; those already started are waited
  // for, since they use this object.
  m_waiting.clear();
  m_pool.waitForDone();
}

bool PasswordChecker::Matches(const QString& password, const QByteArray& hash) {
  ++m_count;
  return PasswordMatches(password, hash);
}

void PasswordChecker::CheckLater(std::vector<PasswordCheck> checks, Done done) {
  if (m_held) {
    m_waiting.emplace_back(std::move(checks), std::move(done));
  } else {
    Start(std::move(checks), std::move(done));
  }
}

void PasswordChecker::Hold(bool held) {
  m_held = held;
  if (held) return;
  for (auto& [checks, done] : std::exchange(m_waiting, {})) Start(std::move(checks), std::move(done));
}

void PasswordChecker::Start(std::vector<PasswordCheck> checks, Done done) {
  m_pool.start([this, checks = std::move(checks), done = std::move(done)]() mutable {
    for (PasswordCheck& check : checks) check.matches = Matches(check.password, check.hash);
    QMetaObject::invokeMethod(
        &m_receiver, [checks = std::move(checks), done = std::move(done)]() mutable { done(std::move(checks)); },
        Qt::QueuedConnection);
  });
}

}  // namespace kelvo::devserver
