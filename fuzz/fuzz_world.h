#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvo {

class UserProfile;

namespace fuzz {

// The windowless half of the app, made once for a fuzz program: a device on a fixed clock whose network never
// answers, and the service client, stores and managers wired as the app wires them. A family is signed in, so that
// notices reach the code that acts on them, and the change-notice socket is open.
class World {
 public:
  static World& Get();

  // Shows and reads amounts as a phone set to `name` ("de_CH") would.
  void UseLocale(const QString& name);
  const std::shared_ptr<UserProfile>& Family() const;
  // Forgets what earlier inputs left behind, and signs the family in afresh.
  void Reset();
  // Answers every request in flight with `body`, as the service would with a success status.
  void Answer(const QByteArray& body);
  // As if the service had sent `message` over the change-notice socket.
  void Receive(const QString& message);
  // Ends every request in flight with a lost connection, and whatever those set off, until nothing is left.
  void Settle();

 private:
  World();
  struct Members;
  std::unique_ptr<Members> m_members;
};

// Hands out the bytes of one input as numbers and texts, then nothing but zeros and empty texts.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

  template <typename Number>
  Number Take() {
    Number number{};
    auto* bytes = reinterpret_cast<uint8_t*>(&number);
    for (size_t i = 0; i < sizeof(Number) && m_size > 0; ++i, ++m_data, --m_size) bytes[i] = *m_data;
    return number;
  }

  // Up to the next new line, or to the end.
  QString TakeLine();
  QByteArray Rest() const { return {reinterpret_cast<const char*>(m_data), static_cast<qsizetype>(m_size)}; }
  bool IsEmpty() const { return m_size == 0; }

 private:
  const uint8_t* m_data;
  size_t m_size;
};

// Stops the program with `what` when a result that must hold does not, so that the fuzzer keeps the input.
void Require(bool holds, const char* what, const QString& detail = {});

}  // namespace fuzz
}  // namespace kelvo
