#pragma once

#include <QObject>
#include <QQmlEngine>

#include "platform/text_table.h"

namespace kelvo {

// The text table for templates, where a property has no `...Key` twin: `hint: Texts.current.get("COMMON_OK")`.
// Going through `current` is what makes the binding follow the language.
class Texts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(kelvo::Texts* current READ Current NOTIFY languageChanged)

 public:
  Texts() { connect(&TextTable::Instance(), &TextTable::LanguageChanged, this, &Texts::languageChanged); }

  Texts* Current() { return this; }
  Q_INVOKABLE QString get(const QString& key) const { return Tr(key); }

 signals:
  void languageChanged();
};

}  // namespace kelvo
