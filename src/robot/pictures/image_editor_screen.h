#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "robot/pictures/pan_gesture.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Lets the user move and pinch a picture behind a fixed frame, and hands back what lies inside the frame. The
// picture's place is kept y-up in the frame (see CropFrame) and written to its item in one place.
class ImageEditorScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageEditorScreenBase)
  Q_PROPERTY(QQuickItem* framePanel MEMBER FramePanel REQUIRED)
  Q_PROPERTY(QQuickItem* backgroundColor MEMBER BackgroundColor REQUIRED)
  Q_PROPERTY(kelvo::Picture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Label* editInformation MEMBER EditInformation REQUIRED)
  Q_PROPERTY(kelvo::Button* useImageButton MEMBER UseImageButton REQUIRED)
  Q_PROPERTY(kelvo::PanGesture* panGesture MEMBER PanGesture REQUIRED)

 public:
  explicit ImageEditorScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ImageEditor; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;

  // The picture's place in the frame, y-up.
  QRectF PictureRect() const { return m_rect; }
  QSizeF FrameSize() const;
  void MoveImage(double dx, double dy);
  // About a point in the picture's own y-up space.
  void ZoomImage(double px, double py, double delta);
  void ClampImagePosition();
  QImage CropToFrame() const;

  QQuickItem* FramePanel = nullptr;
  QQuickItem* BackgroundColor = nullptr;
  kelvo::Picture* Picture = nullptr;
  Label* EditInformation = nullptr;
  Button* UseImageButton = nullptr;
  kelvo::PanGesture* PanGesture = nullptr;

 protected:
  void SubscribeEvents() override;
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void CreateView() override;

 private:
  void PanGestureCallback(const std::vector<PanTouch>& touches);
  // A point of the scene in the picture's y-up space.
  QPointF PicturePoint(QPointF scene) const;
  void SetRect(const QRectF& rect);

  QImage m_image;
  Callback<const QImage&> m_doneAction;
  Callback<> m_cancelAction;
  QRectF m_rect;
};

}  // namespace kelvo
