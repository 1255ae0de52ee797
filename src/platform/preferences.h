#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include "platform/single_instance.h"

namespace kelvo {

// The device's key-value store, kept in one file. Writes reach the file on Flush, when control returns to the event
// loop, and when the store is destroyed. A key that is absent, or holds another kind of value, reads as the fallback.
class Preferences : public QObject, public SingleInstance<Preferences> {
 public:
  // A damaged file is set aside, and the store starts empty.
  explicit Preferences(const QString& folder);
  ~Preferences() override;

  bool HasKey(const QString& key) const { return m_values.contains(key); }
  int GetInt(const QString& key, int fallback = 0) const { return m_values[key].toInt(fallback); }
  double GetFloat(const QString& key, double fallback = 0) const { return m_values[key].toDouble(fallback); }
  QString GetString(const QString& key, const QString& fallback = {}) const { return m_values[key].toString(fallback); }

  void SetInt(const QString& key, int value) { Set(key, value); }
  void SetFloat(const QString& key, double value) { Set(key, value); }
  void SetString(const QString& key, const QString& value) { Set(key, value); }
  void DeleteKey(const QString& key) { Set(key, QJsonValue::Undefined); }
  void DeleteAll();

  // Replaces the file in one step, so that a crash leaves either the old one or the new one.
  void Flush();

 private:
  void Load();
  void Set(const QString& key, const QJsonValue& value);
  void MarkChanged();

  QString m_path;
  QJsonObject m_values;
  bool m_changed = false;
  bool m_flushQueued = false;
};

}  // namespace kelvo
