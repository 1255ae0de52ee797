#pragma once

#include <type_traits>

namespace kelvo {

// The body of a property's setter: stores a value that differs and announces it. True when it differed.
template <typename Owner, typename Announcer, typename Value>
bool SetProperty(Owner* owner, Value& member, const std::type_identity_t<Value>& value, void (Announcer::*changed)()) {
  if (member == value) return false;
  member = value;
  (owner->*changed)();
  return true;
}

}  // namespace kelvo
