#pragma once

#include "controls/component_ext.h"
#include "platform/single_instance.h"

namespace kelvo {

enum class DeviceOrientation { Portrait, Landscape };

// The root of everything that is shown. It fills the window and is scaled so that a phone is 1242 x 2208 layout units.
class CanvasUtility : public ComponentExt, public SingleInstance<CanvasUtility> {
  Q_OBJECT
  Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit NOTIFY scaleChanged)

 public:
  explicit CanvasUtility(QQuickWindow& window);

  // The canvas's height in layout units on a screen of this size.
  static double ReferenceHeight(QSizeF screen);

  void FitToWindow();
  // Device pixels, for whatever is painted into a picture.
  double PixelsPerUnit() const;
  DeviceOrientation getCurrentOrientation() const;
  bool IsLandscape() const { return width() > height(); }
  bool IsTabletDevice() const;

 signals:
  // After each change, and once more at the end of the frame in which a listener was added.
  void OnSizeOrientationChange(QSizeF size, kelvo::DeviceOrientation orientation);

 protected:
  void OnRectDimensionsChange() override;
  void connectNotify(const QMetaMethod& signal) override;

 private:
  void Report();

  Routine m_pendingReport;
};

}  // namespace kelvo
