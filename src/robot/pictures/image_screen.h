#pragma once

#include <QDateTime>

#include "controls/picture.h"
#include "robot/pictures/pan_gesture.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// One stored picture large over the current screen, under a bar with its title and the way back. It can be dragged
// and pinched, and a tap closes it, unless the fingers have only just let go of a drag or a pinch.
class ImageScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageScreenBase)
  Q_PROPERTY(kelvo::PanGesture* cancel MEMBER Cancel REQUIRED)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* frameRect MEMBER FrameRect REQUIRED)
  Q_PROPERTY(kelvo::Picture* imageView MEMBER ImageView REQUIRED)

 public:
  static constexpr double kFadeTime = 0.4;
  static constexpr double kTapAfterGesture = 0.5;
  static constexpr double kMaxStartWidth = 1100;
  static constexpr double kSideRoom = 120;
  static constexpr double kPanSlop = 5;

  explicit ImageScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Image; }

  void PanLayoutRect(QPointF position);
  void ResizeLayoutRect(double width);
  void OnCancelAction();
  double AspectRatio() const { return m_aspect; }

  PanGesture* Cancel = nullptr;
  QQuickItem* Fader = nullptr;
  QQuickItem* FrameRect = nullptr;
  Picture* ImageView = nullptr;

  // Only the widths are used.
  const QSizeF minSize{600, 100};
  const QSizeF maxSize{2400, 10000};

 protected:
  void Init() override;
  void SetLocalization() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void OnStart() override;
  void CreateView() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void ShowPicture(const QImage& picture);
  void OnTouches(const std::vector<PanTouch>& touches);
  QPointF Local(QPointF scene) const;
  void Dismiss();

  double initialDistance = 0;
  QPointF initialMidPoint;
  double initialRectWidth = 0;
  QPointF initialRectPosition;
  QString _imagePath;
  QImage _imageSprite;
  bool m_touch0_moved = false;
  bool m_touch1_moved = false;
  // Seconds on the app's clock; long ago at first.
  double m_last_pan_zoom = -1e9;
  double m_aspect = 1;
  bool m_fadedIn = false;
  bool m_dismissing = false;
};

}  // namespace kelvo
