/*
 * Lets a picture be dragged and pinched behind a frame and crops it to what the frame shows.
 * m_rect holds the picture's place, and both the item on screen and the crop are derived from it.
 * Each gesture step changes it through MoveImage and ZoomImage and ends with ClampImagePosition. A
 * new picture or frame size starts again from CropFrame::StartRect.
 */
#include "robot/pictures/image_editor_screen.h"

#include <QLineF>

#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/pictures/crop_frame.h"

namespace kelvo {

ImageEditorScreen::ImageEditorScreen(QQuickItem* parent) : BaseScreen(parent) {}

std::optional<RequiredAccess> ImageEditorScreen::GetScreenRequiredAccess() const {
  const auto profile = Profiles().CurrentUser();
  return RequiredAccess{false, profile && profile->IsChildPassAvatar()};
}

void ImageEditorScreen::Init() {
  _showLock = false;
  _showHelp = false;
  _navBar = NavigationBarType::Cancel;
  PanGesture->OnTouches = [this](const std::vector<PanTouch>& touches) { PanGestureCallback(touches); };
  // The frame may settle its size after the view was made.
  connect(FramePanel, &QQuickItem::widthChanged, this, [this] { CreateView(); });
  // CreateView sets the start place again, so a new frame size drops earlier moves and zooms.
  connect(FramePanel, &QQuickItem::heightChanged, this, [this] { CreateView(); });
}

void ImageEditorScreen::SubscribeEvents() {
  connect(UseImageButton, &Button::Clicked, this, [this] {
    // The crop needs the image and the place, so it is made before the screen is closed.
    if (m_doneAction) m_doneAction(CropToFrame());
    PopPanel(true);
  });
}

void ImageEditorScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<ImageEditorScreenSettings>(settings);
  if (!record) return;
  m_image = record->Image;
  m_doneAction = record->DoneAction;
  m_cancelAction = record->CancelAction;
}

void ImageEditorScreen::SetLocalization() {
  SetTitleStringId("IMAGE_EDIT_SCREEN");
  EditInformation->SetText(Tr("IMAGE_EDIT_SCREEN_INFORMATION"));
  UseImageButton->SetText(Tr("IMAGE_EDIT_SCREEN_USE_IMAGE"));
}

QSizeF ImageEditorScreen::FrameSize() const { return FramePanel->size(); }

void ImageEditorScreen::CreateView() {
  Picture->SetImage(m_image);
  // Without an image the gestures do nothing either, and CropToFrame gives a null image.
  if (m_image.isNull()) return;
  SetRect(CropFrame::StartRect(FrameSize(), m_image.size()));
}

// The one place that writes m_rect, so that the item can't drift from the place used for cropping.
void ImageEditorScreen::SetRect(const QRectF& rect) {
  m_rect = rect;
  const QRectF item = CropFrame::PictureItemRect(rect, FrameSize());
  Picture->setPosition(item.topLeft());
  Picture->setSize(item.size());
}

QPointF ImageEditorScreen::PicturePoint(QPointF scene) const {
  const QPointF local = Picture->mapFromScene(scene);
  return {local.x(), Picture->height() - local.y()};
}

void ImageEditorScreen::PanGestureCallback(const std::vector<PanTouch>& touches) {
  if (m_image.isNull() || touches.empty()) return;
  if (touches.size() >= 2) {
    const PanTouch& a = touches[0];
    const PanTouch& b = touches[1];
    // PicturePoint depends on where the picture lies now, so all four points are read before
    // MoveImage shifts it.
    const QPointF a0 = PicturePoint(a.last), a1 = PicturePoint(a.point);
    const QPointF b0 = PicturePoint(b.last), b1 = PicturePoint(b.point);
    const QPointF move = (a1 + b1) / 2 - (a0 + b0) / 2;
    MoveImage(move.x(), move.y());
    // The picture has moved under the fingers: the midpoint is read again in its new place.
    const QPointF middle = PicturePoint((a.point + b.point) / 2);
    // The change in finger distance is the change in width: fingers going from 100 to 130 apart
    // make the picture 30 wider.
    ZoomImage(middle.x(), middle.y(), QLineF(a1, b1).length() - QLineF(a0, b0).length());
  } else {
    // Measured in the frame, which stays put while the picture moves. The y is negated because
    // items count downwards: a finger going down by 10 gives -10.
    const QPointF move = FramePanel->mapFromScene(touches[0].point) - FramePanel->mapFromScene(touches[0].last);
    MoveImage(move.x(), -move.y());
  }
  // Clamped once at the end, so that the move and the zoom of one step are judged together.
  ClampImagePosition();
}

void ImageEditorScreen::MoveImage(double dx, double dy) { SetRect(m_rect.translated(dx, dy)); }

void ImageEditorScreen::ZoomImage(double px, double py, double delta) {
  SetRect(CropFrame::Zoom(m_rect, FrameSize(), px, py, delta));
}

void ImageEditorScreen::ClampImagePosition() { SetRect(CropFrame::Clamp(m_rect, FrameSize())); }

QImage ImageEditorScreen::CropToFrame() const { return CropFrame::Crop(m_image, m_rect, FrameSize()); }

}  // namespace kelvo
