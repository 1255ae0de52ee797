/*
 * Scales the root item to the window and tells listeners of its size and orientation. FitToWindow
 * derives scale and size from the window, and a changed size comes back through
 * OnRectDimensionsChange to be reported. A new listener starts one late report, shared with others
 * that connect before it runs.
 */
#include "controls/canvas_utility.h"

#include <QMetaMethod>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "platform/screen_metrics.h"

namespace kelvo {
namespace {

constexpr QSizeF kPhone(1242, 2208);
constexpr double kSlimmestTablet = 0.5;
constexpr double kSmallestTabletInches = 5.49;

}  // namespace

CanvasUtility::CanvasUtility(QQuickWindow& window) : ComponentExt(window.contentItem()) {
  setTransformOrigin(TopLeft);
  FitToWindow();
}

double CanvasUtility::ReferenceHeight(QSizeF screen) {
  // A screen slimmer than the phone keeps the width of 1242 and gains height: 1080 x 2400 gives
  // 1242 * 2400 / 1080 = 2760. A wider one stays 2208 high.
  return std::max(kPhone.height(), kPhone.width() * screen.height() / screen.width());
}

double CanvasUtility::PixelsPerUnit() const { return scale() * (window() ? window()->effectiveDevicePixelRatio() : 1); }

double CanvasUtility::PicturePixelsPerUnit(const QQuickItem& item, double onScreen) {
  if (!HasInstance() || Instance().window() != item.window()) return onScreen;
  return std::max(onScreen, Instance().PixelsPerUnit());
}

DeviceOrientation CanvasUtility::getCurrentOrientation() const {
  return width() < height() ? DeviceOrientation::Portrait : DeviceOrientation::Landscape;
}

bool CanvasUtility::IsTabletDevice() const {
  const ScreenMetrics& screen = ScreenMetrics::Instance();
  if (screen.deviceModel.contains("iPad")) return true;
  if (std::min(width(), height()) / std::max(width(), height()) < kSlimmestTablet) return false;
  return std::hypot(screen.size.width(), screen.size.height()) / screen.dotsPerInch >= kSmallestTabletInches;
}

void CanvasUtility::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  Report();
}

void CanvasUtility::connectNotify(const QMetaMethod& signal) {
  if (signal != QMetaMethod::fromSignal(&CanvasUtility::OnSizeOrientationChange)) return;
  if (!m_pendingReport.IsRunning()) m_pendingReport = FrameLoop::Instance().Late(this, [this] { Report(); });
}

void CanvasUtility::FitToWindow() {
  const QSizeF pixels = window()->size();
  // A zero width would divide by zero in ReferenceHeight, and a zero height would give a scale of
  // 0.
  if (pixels.isEmpty()) return;
  // Before the size, which is divided by it and whose change is reported at once.
  setScale(pixels.height() / ReferenceHeight(pixels));
  setSize(pixels / scale());
}

void CanvasUtility::Report() { emit OnSizeOrientationChange(size(), getCurrentOrientation()); }

}  // namespace kelvo
