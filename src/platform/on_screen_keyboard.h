#pragma once

#include <QObject>

#include "platform/single_instance.h"

namespace kelvo {

// The keyboard that a phone shows on its screen while a field is being typed in, as far as the app must make room for
// it. A desktop has none, unless an input method draws one.
class OnScreenKeyboard : public QObject, public SingleInstance<OnScreenKeyboard> {
  Q_OBJECT

 public:
  virtual bool IsVisible() const = 0;

 signals:
  void VisibleChanged();
};

}  // namespace kelvo
