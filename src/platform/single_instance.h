#pragma once

#include <QtGlobal>

namespace kelvo {

// Makes the one living T reachable as T::Instance(). It owns nothing: whoever makes the object destroys it, so a
// process can start and stop the whole app many times.
template <typename T>
class SingleInstance {
 public:
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  static T& Instance() {
    Q_ASSERT_X(s_instance, Q_FUNC_INFO, "asked for before it was made or after it was destroyed");
    return *static_cast<T*>(s_instance);
  }

  static bool HasInstance() { return s_instance != nullptr; }

 protected:
  // The first one keeps serving if a second is made.
  SingleInstance() {
    if (!s_instance) s_instance = this;
  }

  ~SingleInstance() {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline SingleInstance* s_instance = nullptr;
};

}  // namespace kelvo
