/*
 * Does batches of password work on a small thread pool, each batch in order on one worker, and
 * posts the finished batch to the thread of m_receiver. Later and Hold share m_held and m_waiting
 * without a lock, so they must be called from one thread.
 */
#include "devserver/storage/password_hasher.h"

#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

// Each hash takes tens of megabytes while it is worked out, so a flood of them queues rather than taking the memory.
constexpr int kWorkers = 2;

}  // namespace

PasswordHasher::PasswordHasher(bool cheap) : m_cheap(cheap), m_standIn(HashPassword(RandomName(), cheap)) {
  m_pool.setMaxThreadCount(kWorkers);
}

PasswordHasher::~PasswordHasher() {
  // Held work is given up and its `done` never runs. Started work still uses this object, so it
  // has to finish first.
  m_waiting.clear();
  m_pool.waitForDone();
}

bool PasswordHasher::Matches(const QString& password, const QByteArray& hash) {
  ++m_checks;
  return PasswordMatches(password, hash);
}

QByteArray PasswordHasher::Make(const QString& password) const { return HashPassword(password, m_cheap); }

void PasswordHasher::Later(std::vector<PasswordWork> work, Done done) {
  if (m_held) {
    m_waiting.emplace_back(std::move(work), std::move(done));
  } else {
    Start(std::move(work), std::move(done));
  }
}

void PasswordHasher::Hold(bool held) {
  m_held = held;
  if (held) return;
  for (auto& [work, done] : std::exchange(m_waiting, {})) Start(std::move(work), std::move(done));
}

void PasswordHasher::Start(std::vector<PasswordWork> work, Done done) {
  m_pool.start([this, work = std::move(work), done = std::move(done)]() mutable {
    for (PasswordWork& piece : work) {
      // Making overwrites `hash` and leaves `matches` alone. The new hash is empty if it could not
      // be made, so `done` has to look.
      if (piece.make) {
        piece.hash = Make(piece.password);
      } else {
        piece.matches = Matches(piece.password, piece.hash);
      }
    }
    QMetaObject::invokeMethod(
        &m_receiver, [work = std::move(work), done = std::move(done)]() mutable { done(std::move(work)); },
        Qt::QueuedConnection);
  });
}

}  // namespace kelvo::devserver
