#pragma once

#include <optional>
#include <utility>

#include "model/tq_date.h"

namespace kelvo {

// A member of a record that a copy of the record starts without.
template <typename T>
struct Uncopied : T {
  Uncopied() = default;
  Uncopied(const Uncopied&) : T() {}
  Uncopied(Uncopied&&) noexcept = default;
  Uncopied& operator=(const Uncopied&) { return *this = T(); }
  Uncopied& operator=(Uncopied&&) noexcept = default;
  Uncopied& operator=(T value) {
    T::operator=(std::move(value));
    return *this;
  }
};

// A value that a record works out when it is first asked for and then keeps. A copy of the record works out its own.
template <typename T>
class FirstUse {
 public:
  template <typename Compute>
  const T& Get(const Compute& compute) const {
    if (!m_value.has_value()) m_value.emplace(compute());
    return *m_value;
  }

  void Set(T value) { m_value.emplace(std::move(value)); }

 private:
  mutable Uncopied<std::optional<T>> m_value;
};

// The day that one of a record's ISO fields names. Reading an answer has checked the text; one that our own code left
// unreadable gives the default date.
class IsoDateField : public FirstUse<TQDate> {
 public:
  TQDate Get(const QString& isodate) const {
    return FirstUse::Get([&] { return TQDate::FromIsoDateString(isodate).value_or(TQDate()); });
  }
};

}  // namespace kelvo
