#pragma once

#include "controls/captioned_item.h"

namespace kelvo {

// Shows how far something has come, from 0 to 1. Its text is its accessible name.
class ProgressBar : public CaptionedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ProgressBarBase)
  Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)

 public:
  using CaptionedItem::CaptionedItem;

  double Value() const { return m_value; }
  void SetValue(double value);

 signals:
  void valueChanged();

 private:
  double m_value = 0;
};

}  // namespace kelvo
