/*
 * Holds the preferences as one JSON object in memory and writes it out whole. A change marks the
 * object and queues a single write for the event loop, and the destructor saves whatever is still
 * unwritten.
 */
#include "platform/preferences.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <utility>

#include "platform/log.h"

namespace kelvo {

Preferences::Preferences(const QString& folder) : m_path(QDir(folder).filePath("preferences.json")) { Load(); }

Preferences::~Preferences() { Flush(); }

void Preferences::DeleteAll() {
  m_values = {};
  MarkChanged();
}

void Preferences::Flush() {
  if (!m_changed) return;
  QDir().mkpath(QFileInfo(m_path).path());
  QSaveFile file(m_path);
  if (file.open(QIODevice::WriteOnly)) {
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(m_values).toJson());
    // A failed commit leaves the mark set, so a later Flush tries again.
    m_changed = !file.commit();
  }
  if (m_changed) Log::Error(QString("Could not save %1: %2").arg(m_path, file.errorString()));
}

void Preferences::Load() {
  QFile file(m_path);
  if (!file.exists()) return;
  const QJsonDocument document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
  if (document.isObject()) {
    m_values = document.object();
    return;
  }
  const QString aside = m_path + ".damaged";
  // A rename doesn't overwrite, so an earlier damaged copy has to go first.
  QFile::remove(aside);
  file.rename(aside);
  Log::Error("The preferences could not be read and were set aside as " + aside);
}

void Preferences::Set(const QString& key, const QJsonValue& value) {
  // An absent key reads as Undefined, so deleting one ends here.
  if (m_values.value(key) == value) return;
  // Inserting Undefined removes the key.
  m_values.insert(key, value);
  MarkChanged();
}

void Preferences::MarkChanged() {
  m_changed = true;
  if (std::exchange(m_flushQueued, true)) return;
  const auto flush = [this] {
    m_flushQueued = false;
    Flush();
  };
  QMetaObject::invokeMethod(this, flush, Qt::QueuedConnection);
}

}  // namespace kelvo
