/*
 * Shows one picture in a frame that can be dragged with one finger and resized with two, and fades
 * it in and out. The picture comes from the settings or is fetched by path, and its aspect ratio
 * then fixes the frame's height. Gestures are computed from the values stored at their start, not
 * from the step before, so errors don't add up. The time of the last gesture keeps the release of
 * the fingers from closing the screen.
 */
#include "robot/pictures/image_screen.h"

#include <QLineF>
#include <algorithm>

#include "controls/animation_helper.h"
#include "controls/tq_tween.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "robot/pictures/picture_keeper.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

ImageScreen::ImageScreen(QQuickItem* parent) : BaseScreen(parent) {}

// The content stack's bar stays over the picture, so it says what the picture is and leads back.
void ImageScreen::Init() {
  _showLock = false;
  _showHelp = false;
  _navBar = NavigationBarType::Back;
}

void ImageScreen::SetLocalization() { SetTitleStringId("IMAGE_SCREEN"); }

void ImageScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<ImageScreenSettings>(settings);
  if (!record) return;
  _imagePath = record->ImagePath;
  _imageSprite = record->ImageSprite;
}

void ImageScreen::OnStart() {
  connect(Cancel, &PanGesture::tapped, this, &ImageScreen::OnCancelAction);
  Cancel->OnTouches = [this](const std::vector<PanTouch>& touches) { OnTouches(touches); };
  // Room is left at the sides up to a limit: a screen 1000 wide gives 880, one 1600 wide gives
  // 1100.
  ResizeLayoutRect(std::min(width() - kSideRoom, kMaxStartWidth));
  FrameRect->setPosition({(width() - FrameRect->width()) / 2, (height() - FrameRect->height()) / 2});
}

void ImageScreen::CreateView() {
  ImageView->Clear();
  // A picture once fetched is kept here, so making the view again needs no second fetch.
  if (!_imageSprite.isNull()) return ShowPicture(_imageSprite);
  // The answer may come after the screen is gone.
  const QPointer<ImageScreen> self = this;
  PictureKeeper::GetPicture(_imagePath, [self](const QImage& picture) {
    if (!self || picture.isNull()) return;
    self->_imageSprite = picture;
    self->ShowPicture(picture);
  });
}

void ImageScreen::ShowPicture(const QImage& picture) {
  ImageView->SetImage(picture);
  // Set before ResizeLayoutRect, which derives the height from it. The middle is also read before
  // the resize: a square frame of 1100 with a 1600x800 picture becomes 550 high and moves down by
  // 275, so it stays centred.
  m_aspect = picture.height() > 0 ? double(picture.width()) / picture.height() : 1;
  const QPointF middle = FrameRect->position() + QPointF(FrameRect->width(), FrameRect->height()) / 2;
  ResizeLayoutRect(FrameRect->width());
  FrameRect->setPosition(middle - QPointF(FrameRect->width(), FrameRect->height()) / 2);
}

void ImageScreen::PanLayoutRect(QPointF position) { FrameRect->setPosition(position); }

void ImageScreen::ResizeLayoutRect(double width) {
  FrameRect->setWidth(std::max(width, 1.0));
  FrameRect->setHeight(std::max(FrameRect->width() / m_aspect, 1.0));
}

// Points are taken in the parent's space, since the frame's own space moves along with the drag.
QPointF ImageScreen::Local(QPointF scene) const { return FrameRect->parentItem()->mapFromScene(scene); }

void ImageScreen::OnTouches(const std::vector<PanTouch>& touches) {
  const double now = Clock::Instance().Now();
  if (touches.size() == 1) {
    const PanTouch& touch = touches.front();
    const QPointF point = Local(touch.point);
    if (touch.began) {
      initialMidPoint = point;
      initialRectPosition = FrameRect->position();
    } else if (touch.moved && QLineF(point, initialMidPoint).length() > kPanSlop) {
      m_last_pan_zoom = now;
      PanLayoutRect(initialRectPosition + (point - initialMidPoint));
    }
    return;
  }
  if (touches.size() < 2) return;
  // Noted even while both fingers rest, so that letting go of a two-finger touch is not taken for
  // a tap.
  m_last_pan_zoom = now;
  const PanTouch& a = touches[0];
  const PanTouch& b = touches[1];
  const QPointF p0 = Local(a.point), p1 = Local(b.point);
  const double distance = QLineF(p0, p1).length();
  const QPointF middle = (p0 + p1) / 2;
  Log::Info(QString("touch phases %1 %2 at (%3, %4) (%5, %6), middle (%7, %8) now (%9, %10), frame (%11, %12) now "
                    "(%13, %14)")
                .arg(a.began   ? "began"
                     : a.moved ? "moved"
                               : "still",
                     b.began   ? "began"
                     : b.moved ? "moved"
                               : "still")
                .arg(p0.x())
                .arg(p0.y())
                .arg(p1.x())
                .arg(p1.y())
                .arg(initialMidPoint.x())
                .arg(initialMidPoint.y())
                .arg(middle.x())
                .arg(middle.y())
                .arg(initialRectPosition.x())
                .arg(initialRectPosition.y())
                .arg(FrameRect->x())
                .arg(FrameRect->y()));
  // A new finger starts the pinch over; the frame stays put until both have moved.
  if (a.began || b.began) {
    m_touch0_moved = m_touch1_moved = false;
    return;
  }
  if (!(m_touch0_moved && m_touch1_moved)) {
    m_touch0_moved |= a.moved;
    m_touch1_moved |= b.moved;
    if (m_touch0_moved && m_touch1_moved) {
      // The step in which the second finger has moved too only sets the starting values; the frame
      // follows from the next step on.
      initialDistance = distance;
      initialMidPoint = middle;
      initialRectWidth = FrameRect->width();
      initialRectPosition = FrameRect->position();
    }
    return;
  }
  if (!a.moved && !b.moved) return;
  // The width changes by as much as the finger distance: from 800, with fingers going from 200 to
  // 350 apart, it becomes 950, held between 600 and 2400.
  ResizeLayoutRect(std::clamp(initialRectWidth + (distance - initialDistance), minSize.width(), maxSize.width()));
  PanLayoutRect(initialRectPosition + (middle - initialMidPoint));
}

void ImageScreen::DoPanelShowing() {
  if (!m_fadedIn) Fader->setOpacity(0);
}

void ImageScreen::DoPanelShown() {
  // The fade runs for the first showing only; a return to this screen finds it already visible.
  if (std::exchange(m_fadedIn, true)) return;
  const QPointer<QQuickItem> fader = Fader;
  TQTween::Tween(Fader, 0, kFadeTime)
      .OnUpdate([fader](double p) {
        if (fader) fader->setOpacity(p);
      })
      .OnComplete([fader] {
        if (fader) fader->setOpacity(1);
      });
}

// With a gesture last noted at 10.0 seconds, a tap at 10.3 is ignored and one at 10.6 closes. The
// far past start value lets the very first tap through.
void ImageScreen::OnCancelAction() {
  // Lifting the fingers after a drag or a pinch is no tap.
  if (Clock::Instance().Now() - m_last_pan_zoom < kTapAfterGesture) return;
  Dismiss();
}

void ImageScreen::Dismiss() {
  // The flag is not reset, so further calls during the fade can't close a second panel.
  if (std::exchange(m_dismissing, true)) return;
  BlockInput(this);
  AnimationHelper::FadeOut(Fader, kFadeTime, [this] { PopPanel(false); });
}

}  // namespace kelvo
