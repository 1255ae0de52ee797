/*
 * Runs a modal dialog that edits a done flag and a photo and reports the outcome through callbacks
 * it was opened with. Setup copies the opener's record into members, OnStart and CreateView put
 * them on the controls, and the handlers change them and call UpdateControls to bring visibility
 * and enabled states in line. Pictures arrive asynchronously, so a request counter decides whether
 * a late one may still be shown. Apply and Cancel both end in Dismiss, which runs the opener's
 * callback last.
 */
#include "screens/chores/chore_item_check_screen.h"

#include "controls/animation_helper.h"
#include "controls/tq_tween.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/camera_and_gallery.h"
#include "platform/text_table.h"
#include "robot/pictures/photo_sources.h"
#include "robot/pictures/picture_keeper.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// Larger than any camera's photo.
constexpr int kReadSide = 16384;

}  // namespace

ChoreItemCheckScreen::ChoreItemCheckScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ChoreItemCheckScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = false;
  _showHelp = false;
  connect(TakePhotoButton, &Button::Clicked, this, &ChoreItemCheckScreen::PressedTakePhoto);
  connect(RemovePhotoButton, &Button::Clicked, this, &ChoreItemCheckScreen::PressedRemovePhoto);
  connect(ApplyButton, &Button::Clicked, this, &ChoreItemCheckScreen::PressedApply);
  connect(CancelButton, &Button::Clicked, this, &ChoreItemCheckScreen::PressedCancel);
}

void ChoreItemCheckScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<ChoreItemCheckScreenSettings>(settings);
  if (!record) return;
  m_allowancePk = record->AllowancePk;
  m_choreEventPk = record->ChoreEventPk;
  m_choreName = record->ChoreName;
  // A missing path becomes an empty string, which UpdateControls reads as no stored photo.
  m_photoPath = record->PhotoPath.value_or(QString());
  m_changes = record->Changes;
  m_done = record->Done;
  m_doneClickedAction = record->DoneClickedAction;
  m_applyAction = record->ApplyAction;
  m_cancelAction = record->CancelAction;
  // The opener's box shows what the dialog shows.
  m_doneClickedAction(m_done);
}

void ChoreItemCheckScreen::SetLocalization() {
  SetToggleTitle(DoneToggle, Tr("CHORE_ITEM_CHECK_SCREEN_DONE"));
  NoPhoto->SetText(Tr("CHORE_ITEM_CHECK_SCREEN_NO_PHOTO"));
  SetButtonTitle(TakePhotoButton, Tr("CHORE_ITEM_CHECK_SCREEN_TAKE_PHOTO"));
  SetButtonTitle(RemovePhotoButton, Tr("CHORE_ITEM_CHECK_SCREEN_REMOVE_PHOTO"));
  SetButtonTitle(ApplyButton, Tr("COMMON_APPLY"));
  SetButtonTitle(CancelButton, Tr("COMMON_CANCEL"));
}

void ChoreItemCheckScreen::OnStart() {
  // Set before the signal is connected, so that putting the opening state on the toggle can't
  // reach OnCheckBoxDone and count as a change.
  DoneToggle->Set(m_done, false);
  connect(DoneToggle, &Toggle::onValueChanged, this, &ChoreItemCheckScreen::OnCheckBoxDone);
  ChoreName->SetText(m_choreName);
  connect(PhotoButton, &Button::Clicked, this, &ChoreItemCheckScreen::OnImageClick);
  UpdateControls();
}

void ChoreItemCheckScreen::CreateView() {
  Photo->Clear();
  // If this fetch has number 1 and a photo is taken before it arrives, the counter stands at 2,
  // and picture 1 is dropped instead of covering the new photo.
  const int request = ++m_pictureRequest;
  const QPointer<ChoreItemCheckScreen> self = this;
  PictureKeeper::GetPicture(m_photoPath, [self, request](const QImage& picture) {
    if (!self || request != self->m_pictureRequest) return;
    picture.isNull() ? self->Photo->Clear() : self->Photo->SetImage(picture);
    self->UpdateControls();
  });
  // Covers the time until the picture arrives; the callback above does it again.
  UpdateControls();
}

// Judges by the picture on the control, so a stored photo counts only once it has been loaded.
bool ChoreItemCheckScreen::ChoreHasPhoto() const { return Photo && !Photo->Image().isNull(); }

void ChoreItemCheckScreen::UpdateControls() {
  const bool shown = ChoreHasPhoto();
  // With a path set but its picture still loading, the text stays hidden and the photo's frame
  // stands empty.
  NoPhoto->setVisible(m_photoPath.isEmpty() && !shown);
  Photo->setVisible(!NoPhoto->isVisible());
  PhotoButton->setEnabled(shown);
  CameraMark->setOpacity(Photo->isVisible() ? 1 : 0);
  const UserProfilePtr profile = Profiles().CurrentUser();
  // A button that takes no taps shows it by its own dimmed look.
  SetButtonEnabled(TakePhotoButton, profile && profile->IsAnyChorePhotos() && CameraAndGallery::Instance().HasCamera());
  SetButtonEnabled(RemovePhotoButton, shown);
  // No handler resets m_changes, so ticking the box and unticking it again still leaves Apply
  // enabled.
  SetButtonEnabled(ApplyButton, m_changes);
}

void ChoreItemCheckScreen::OnCheckBoxDone(bool done) {
  m_changes = true;
  m_doneClickedAction(done);
  UpdateControls();
}

void ChoreItemCheckScreen::PressedTakePhoto() {
  const QPointer<ChoreItemCheckScreen> self = this;
  PhotoSources::WithCamera([self] {
    if (!self) return;
    CameraAndGallery::Instance().TakePicture([self](const QString& path) {
      // Coming back from the camera without a photo leaves everything as it was.
      if (!self || path.isEmpty()) return;
      // As large as it comes: it is brought down here and encoded later.
      PhotoSources::Load(path, kReadSide, [self](const QImage& picture) {
        if (self) self->SetNewTexture(picture);
      });
    });
  });
}

// Works in whole numbers: 4000 by 3000 gives 1024 * 3000 / 4000 = 768 with no rest, so 1024 by
// 768.
QSize ChoreItemCheckScreen::ScaledPhotoSize(QSize size) {
  const int longer = std::max(size.width(), size.height());
  const int shorter = std::min(size.width(), size.height());
  if (longer <= kMaxPhotoSide) return size;
  // Widened before multiplying, since 1024 times a side of 2097152 or more doesn't fit an int.
  const qint64 scaled = qint64(kMaxPhotoSide) * shorter;
  qint64 side = scaled / longer;
  const qint64 twiceRest = 2 * (scaled % longer);
  // Comparing twice the rest with the divisor finds the half exactly. 2048 by 1001 gives 500.5 and
  // stays at the even 500; 2048 by 1003 gives 501.5 and goes up to 502.
  if (twiceRest > longer || (twiceRest == longer && side % 2 == 1)) ++side;
  const int other = static_cast<int>(side);
  return size.height() < size.width() ? QSize(kMaxPhotoSide, other) : QSize(other, kMaxPhotoSide);
}

void ChoreItemCheckScreen::SetNewTexture(const QImage& picture) {
  if (picture.isNull()) return;
  const QSize size = ScaledPhotoSize(picture.size());
  m_photoTexture =
      size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A stored photo that is still on its way no longer matters.
  ++m_pictureRequest;
  Photo->SetImage(m_photoTexture);
  m_changes = true;
  UpdateControls();
}

void ChoreItemCheckScreen::PressedRemovePhoto() {
  // Must be asked before Photo is cleared, since ChoreHasPhoto looks at that control.
  if (ChoreHasPhoto()) m_changes = true;
  ++m_pictureRequest;
  // Both sources of a photo go, so Apply then hands over an empty path and a null image.
  m_photoTexture = {};
  Photo->Clear();
  m_photoPath.clear();
  UpdateControls();
}

void ChoreItemCheckScreen::PressedApply() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile || m_dismissing) return;
  // A photo is demanded only for a done chore on a device with a camera; an unticked chore goes
  // through without one.
  if (profile->IsRequireChorePhotos() && DoneToggle->IsOn() && CameraAndGallery::Instance().HasCamera() &&
      !ChoreHasPhoto()) {
    return ShowAlert(Tr("PHOTO_SELECT_CHORE_PHOTO_REQUIRED_TITLE"), Tr("PHOTO_SELECT_CHORE_PHOTO_REQUIRED_TEXT"));
  }
  const bool done = DoneToggle->IsOn();
  // Copied into locals because the lambda runs after the panel has been popped, when the members
  // may be gone with the dialog.
  const std::optional<QString> path = m_photoPath;
  const QImage photo = m_photoTexture;
  const auto apply = m_applyAction;
  Dismiss([apply, done, path, photo] { apply(done, path, photo); });
}

void ChoreItemCheckScreen::PressedCancel() {
  const auto cancel = m_cancelAction;
  Dismiss([cancel] { cancel(); });
}

void ChoreItemCheckScreen::BackAction(Callback<>) { PressedCancel(); }

void ChoreItemCheckScreen::OnImageClick() {
  if (!ChoreHasPhoto()) return;
  auto settings = std::make_shared<ImageScreenSettings>();
  // The picture itself is passed rather than a path, so a new photo that has no stored path can be
  // viewed too.
  settings->ImageSprite = Photo->Image();
  Screens().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

void ChoreItemCheckScreen::DoPanelShowing() {
  if (m_hasNotShown) BackgroundFader->setOpacity(0);
}

void ChoreItemCheckScreen::DoPanelShown() {
  // The exchange reads the flag and clears it in one step, so the entrance plays once, however
  // often the panel is shown again.
  if (!std::exchange(m_hasNotShown, false)) return;
  const QPointer<QQuickItem> fader = BackgroundFader;
  TQTween::Tween(BackgroundFader, 0, kFadeTime).OnUpdate([fader](double p) {
    if (fader) fader->setOpacity(p);
  });
  AnimationHelper::MoveInPointFromDown(DialogPanel, {0, 0}, kFadeTime);
}

// The dialog goes first; only then does its opener hear the outcome, once.
void ChoreItemCheckScreen::Dismiss(std::function<void()> then) {
  // Two quick taps on Apply, or Apply and then Cancel, give one outcome: the first.
  if (m_dismissing) return;
  m_dismissing = true;
  DialogPanel->setEnabled(false);
  const QPointer<ChoreItemCheckScreen> self = this;
  // If the dialog is destroyed during the fade, neither the pop nor the callback happens.
  AnimationHelper::FadeOut(BackgroundFader, kFadeTime, [self, then] {
    if (!self) return;
    self->PopPanel(false);
    then();
  });
}

}  // namespace kelvo
