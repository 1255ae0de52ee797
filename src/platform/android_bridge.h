#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/single_instance.h"

namespace kelvo {

// A class or an object on Android's side of the bridge.
struct AndroidObject {
  QString className;
  // Whatever the bridge needs to find the object again; empty for the class itself.
  QVariant handle = {};
};

// What goes into and comes out of a call into Android: a plain value, an object, null, or a failure. Using a failure
// as a target or an argument gives that failure again, so a chain of calls is checked once, at its end:
//
//   AndroidBridge::Class("java.util.Locale").Call("getDefault").Call("getLanguage").ToString()
class AndroidValue {
 public:
  using List = std::vector<AndroidValue>;

  AndroidValue() = default;
  AndroidValue(bool value) : m_value(value) {}
  AndroidValue(int value) : m_value(value) {}
  AndroidValue(double value) : m_value(value) {}
  AndroidValue(const char* value) : m_value(QString(value)) {}
  AndroidValue(const QString& value) : m_value(value) {}
  AndroidValue(const QStringList& value) : m_value(value) {}
  AndroidValue(AndroidObject object) : m_object(std::move(object)) {}
  static AndroidValue Failure(const QString& message);

  // On a class these reach its static members.
  AndroidValue Call(const QString& method, const List& arguments = {}) const;
  AndroidValue Field(const QString& name) const;
  AndroidValue New(const List& arguments = {}) const;

  bool Failed() const { return m_error.has_value(); }
  QString Error() const { return m_error.value_or(QString()); }
  // Also true for a failure.
  bool IsNull() const { return !m_object && !m_value.isValid(); }

  // Null and failures read as empty or zero.
  QString ToString() const { return m_value.toString(); }
  int ToInt() const { return m_value.toInt(); }
  double ToDouble() const { return m_value.toDouble(); }
  const QVariant& Value() const { return m_value; }
  const std::optional<AndroidObject>& Object() const { return m_object; }

 private:
  QVariant m_value;
  std::optional<AndroidObject> m_object;
  std::optional<QString> m_error;
};

// One use of a member of an Android class or object.
struct AndroidCall {
  enum class Kind { Method, Field, Constructor };

  Kind kind = Kind::Method;
  AndroidObject target;
  // Empty for a constructor.
  QString member;
  AndroidValue::List arguments;
};

// The way into Android and into the app's own Android classes. Calls are synchronous and made on the main thread.
class AndroidBridge : public QObject, public SingleInstance<AndroidBridge> {
  Q_OBJECT

 public:
  static AndroidValue Class(const QString& name) { return AndroidObject{name}; }
  static AndroidValue Activity() { return Instance().CurrentActivity(); }

  virtual AndroidValue CurrentActivity() = 0;
  virtual AndroidValue Invoke(const AndroidCall& call) = 0;

 signals:
  // A plugin calls back the receiver and method that were registered with it.
  void PluginMessage(const QString& receiver, const QString& method, const QString& text);
};

}  // namespace kelvo
