#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

#include "platform/options.h"
#include "platform/single_instance.h"

namespace kelvo {

// The screen of the device, in window pixels. On the desktop it is the shape that the window opens in.
struct ScreenMetrics : SingleInstance<ScreenMetrics> {
  explicit ScreenMetrics(DeviceKind kind);

  QSize size;
  double dotsPerInch = 0;
  // What notches and system bars cover.
  QMargins safeAreaInsets;
  QString deviceModel;
};

}  // namespace kelvo
