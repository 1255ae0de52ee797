#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <functional>
#include <type_traits>

namespace kelvo {

// A completion that is always safe to call: nothing happens when it is empty or its receiver has been destroyed.
template <typename... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // For functions that capture nothing which could go away first.
  template <std::invocable<Args...> Function>
  Callback(Function function) requires(!std::same_as<Function, Callback>) : m_function(std::move(function)) {}

  Callback(const QObject* receiver, std::function<void(Args...)> function)
      : m_function(std::move(function)), m_receiver(receiver), m_hasReceiver(true) {}

  // True when a function was given, whether or not its receiver still lives.
  explicit operator bool() const { return static_cast<bool>(m_function); }

  void operator()(Args... args) const {
    if (!m_function || (m_hasReceiver && !m_receiver)) return;
    // The function may destroy or replace this very callback.
    const auto function = m_function;
    function(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> m_function;
  QPointer<const QObject> m_receiver;
  bool m_hasReceiver = false;
};

}  // namespace kelvo
