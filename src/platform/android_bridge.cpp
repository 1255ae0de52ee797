/*
 * Carries method, field and constructor uses of an AndroidValue to the bridge through one helper,
 * which stops at the first failure and hands it back in place of a result.
 */
#include "platform/android_bridge.h"

namespace kelvo {
namespace {

AndroidValue Invoke(AndroidCall::Kind kind, const AndroidValue& target, const QString& member,
                    const AndroidValue::List& arguments) {
  // Tested before the missing object, because a failure has no object either and its own message
  // would be lost.
  if (target.Failed()) return target;
  if (!target.Object()) return AndroidValue::Failure("no object to ask for " + member);
  // The first failed argument becomes the result, and the bridge is not called.
  for (const AndroidValue& argument : arguments) {
    if (argument.Failed()) return argument;
  }
  return AndroidBridge::Instance().Invoke({kind, *target.Object(), member, arguments});
}

}  // namespace

AndroidValue AndroidValue::Failure(const QString& message) {
  AndroidValue failure;
  failure.m_error = message;
  return failure;
}

AndroidValue AndroidValue::Call(const QString& method, const List& arguments) const {
  return Invoke(AndroidCall::Kind::Method, *this, method, arguments);
}

AndroidValue AndroidValue::Field(const QString& name) const {
  return Invoke(AndroidCall::Kind::Field, *this, name, {});
}

AndroidValue AndroidValue::New(const List& arguments) const {
  return Invoke(AndroidCall::Kind::Constructor, *this, {}, arguments);
}

}  // namespace kelvo
