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
  // The device pixels to a unit of a picture of `item` on the graphics card, which takes `onScreen` of them now: never
  // fewer than at the canvas's scale, so that what is first drawn while a panel grows in from nothing, or while it
  // shrinks for a while, isn't shown from a picture of a few pixels once it has grown back.
  static double PicturePixelsPerUnit(const QQuickItem& item, double onScreen);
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
