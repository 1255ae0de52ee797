#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// An item that shows a text. A template gives a fixed one as `textKey`, which follows the language by itself; code
// sets any other with SetText.
class CaptionedItem : public ComponentExt {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)

 public:
  using ComponentExt::ComponentExt;

  QString Text() const { return m_text; }
  void SetText(const QString& text);
  QString TextKey() const { return m_textKey; }
  void SetTextKey(const QString& key);

 signals:
  void textChanged();

 private:
  void Translate();

  QString m_text;
  QString m_textKey;
};

}  // namespace kelvo
