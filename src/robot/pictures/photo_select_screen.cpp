/*
 * Collects one picture or avatar number from several sources and hands it to the opener. The
 * buttons lead through permission checks, device calls or other screens, and the results meet in
 * Deliver, which pops the panel and then calls _successAction. Camera and gallery photos pass
 * through ImageChosen and OpenCropEditor first. Setup must have stored the sizes and callbacks
 * before a choice is made, and m_backHandled keeps Back off while another screen is on top or the
 * panel is closing.
 */
#include "robot/pictures/photo_select_screen.h"

#include <QPointer>

#include "controls/tq_tween.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/images.h"
#include "platform/text_table.h"
#include "robot/pictures/photo_sources.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

PhotoSelectScreen::PhotoSelectScreen(QQuickItem* parent) : BaseScreen(parent) {}

void PhotoSelectScreen::Init() {
  _showLock = false;
  _showHelp = false;
  _navBar = NavigationBarType::Cancel;
}

void PhotoSelectScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<PhotoSelectScreenSettings>(settings);
  // Settings of another type, or none, leave the earlier sizes and callbacks in place.
  if (!record) return;
  _maxImageWidth = record->MaxImageWidth;
  _maxImageHeight = record->MaxImageHeight;
  _allowancepk = record->AllowancePk;
  _successAction = record->SuccessAction;
  _failureAction = record->FailureAction;
  UploadImage->setVisible(false);
  TakePhoto->setVisible(true);
  Gallery->setVisible(true);
  ImageSearch->setVisible(true);
  ChooseAvatar->setVisible(record->ShowAvatarSelect);
  RemovePhoto->setVisible(record->ShowRemovePhoto);
}

void PhotoSelectScreen::SetLocalization() {
  ChooseAvatar->SetText(Tr("PHOTO_SELECT_CHOOSE_AVATAR"));
  UploadImage->SetText(Tr("PHOTO_SELECT_UPLOAD_IMAGE"));
  TakePhoto->SetText(Tr("PHOTO_SELECT_NEW_PHOTO"));
  Gallery->SetText(Tr("PHOTO_SELECT_PHOTO_LIBRARY"));
  ImageSearch->SetText(Tr("PHOTO_SELECT_IMAGE_SEARCH"));
  RemovePhoto->SetText(Tr("PHOTO_SELECT_REMOVE_PHOTO"));
}

void PhotoSelectScreen::OnStart() {
  connect(ChooseAvatar, &Button::Clicked, this, &PhotoSelectScreen::OnChooseAvatarClick);
  connect(TakePhoto, &Button::Clicked, this, &PhotoSelectScreen::OnTakePhotoClick);
  connect(Gallery, &Button::Clicked, this, &PhotoSelectScreen::OnGalleryClick);
  connect(ImageSearch, &Button::Clicked, this, &PhotoSelectScreen::OnImageSearchClick);
  connect(RemovePhoto, &Button::Clicked, this, &PhotoSelectScreen::OnRemovePhotoClick);
  connect(Back, &Button::Clicked, this, [this] {
    // Tested at each click, so the connections stay in place while Back is switched on and off.
    if (m_backHandled) OnBackClick();
  });
  connect(CloseButton, &Button::Clicked, this, [this] {
    if (m_backHandled) OnBackClick();
  });
}

// Back works only while the chooser is on top: it is taken away before any screen opens over it.
void PhotoSelectScreen::SetBackHandled(bool handled) { m_backHandled = handled; }

void PhotoSelectScreen::DoPanelShowing() {
  if (!m_fadedIn) {
    BackgroundFader->setOpacity(0);
    PanelFader->setOpacity(0);
  }
}

void PhotoSelectScreen::DoPanelShown() {
  SetBackHandled(true);
  // The opacity is tested first, so m_fadedIn is set only when a fade really starts; from then on
  // the exchange returns true and ends the call here.
  if (BackgroundFader->opacity() != 0 || std::exchange(m_fadedIn, true)) return;
  const QPointer<QQuickItem> background = BackgroundFader;
  const QPointer<QQuickItem> panel = PanelFader;
  TQTween::Tween(BackgroundFader, 0, kBackgroundFadeTime)
      .EaseFunc(TQTween::Ease::linear)
      .OnUpdate([background](double p) {
        if (background) background->setOpacity(p);
      })
      .OnComplete([background, panel] {
        if (!background || !panel) return;
        background->setOpacity(1);
        // Started when the first tween completes, so the panel comes in after the background: 0.2
        // s, then 0.3 s, half a second in all.
        TQTween::Tween(panel, 0, kPanelFadeTime)
            .EaseFunc(TQTween::Ease::OutQuad)
            .OnUpdate([panel](double p) {
              if (panel) panel->setOpacity(p);
            })
            .OnComplete([panel] {
              if (panel) panel->setOpacity(1);
            });
      });
}

void PhotoSelectScreen::OpenOver(PanelScreens type, const ScreenSettingsPtr& record) {
  SetBackHandled(false);
  // Should the screen be missing, the chooser stays as it was.
  if (!Screens().ShowScreenOnContentPanel(type, ShowType::Right, true, record)) SetBackHandled(true);
}

void PhotoSelectScreen::OnBackClick() {
  SetBackHandled(false);
  PopPanel(true);
}

// Takes a null picture with a number for an avatar, a picture with 0 for a photo, and a null
// picture with 0 for a removal.
void PhotoSelectScreen::Deliver(const QImage& picture, int avatar) {
  SetBackHandled(false);
  // Copied before the pop, so the call after it doesn't depend on the screen's own field.
  const Callback<const QImage&, int> success = _successAction;
  PopPanel(true);
  if (success) success(picture, avatar);
}

void PhotoSelectScreen::OnChooseAvatarClick() {
  auto record = std::make_shared<AvatarScreenSettings>();
  // The record can outlive this screen; the guarded pointer is then null and the choice is
  // dropped.
  const QPointer<PhotoSelectScreen> self = this;
  record->SelectAction = [self](int avatar) {
    if (self) self->PickAvatarFinished(avatar);
  };
  OpenOver(PanelScreens::Avatars, record);
}

void PhotoSelectScreen::PickAvatarFinished(int avatar) { Deliver({}, avatar); }

void PhotoSelectScreen::OnRemovePhotoClick() { Deliver({}, 0); }

void PhotoSelectScreen::OnTakePhotoClick() {
  const QPointer<PhotoSelectScreen> self = this;
  PhotoSources::WithCamera([self] {
    if (self) self->TakePictureWithPermission();
  });
}

void PhotoSelectScreen::TakePictureWithPermission() {
  const QPointer<PhotoSelectScreen> self = this;
  CameraAndGallery::Instance().TakePicture([self](const QString& path) {
    if (self) self->ImageChosen(path, true);
  });
}

void PhotoSelectScreen::OnGalleryClick() {
  const QPointer<PhotoSelectScreen> self = this;
  PhotoSources::WithGallery([self] {
    if (self) self->GetImageFromGalleryWithPermission();
  });
}

void PhotoSelectScreen::GetImageFromGalleryWithPermission() {
  const QPointer<PhotoSelectScreen> self = this;
  CameraAndGallery::Instance().PickPicture([self](const QString& path) {
    if (self) self->ImageChosen(path, false);
  });
}

// True means that a load was started, not that the file could be read: that is known later, when a
// null picture leads to _failureAction. An empty path gives false and calls neither callback.
bool PhotoSelectScreen::ImageChosen(const QString& path, bool saveToGallery) {
  if (path.isEmpty()) return false;
  // Twice the delivered size leaves pixels for cropping: with 512 by 512 the photo is read at up
  // to 1024 a side, and a crop of half that side still has 512.
  const int maxSide = 2 * std::max(_maxImageWidth, _maxImageHeight);
  const QPointer<PhotoSelectScreen> self = this;
  // Read off the main thread; the answer comes back on it.
  PhotoSources::Load(path, std::max(maxSide, 1), [self, saveToGallery](const QImage& picture) {
    if (!self) return;
    if (picture.isNull()) {
      if (self->_failureAction) self->_failureAction();
      return;
    }
    // What goes to the gallery is the whole photo at the reading size, before any crop.
    if (saveToGallery) PhotoSources::SaveToGallery(picture);
    self->OpenCropEditor(picture);
  });
  return true;
}

void PhotoSelectScreen::OpenCropEditor(const QImage& picture) {
  auto record = std::make_shared<ImageEditorScreenSettings>();
  record->Image = picture;
  const QPointer<PhotoSelectScreen> self = this;
  record->DoneAction = [self](const QImage& cropped) {
    if (self) self->Deliver(self->ScaleAndMakeSquare(cropped), 0);
  };
  record->CancelAction = [] {};
  OpenOver(PanelScreens::ImageEditor, record);
}

void PhotoSelectScreen::OnImageSearchClick() {
  const auto profile = Profiles().CurrentUser();
  const int child = profile && profile->IsChildPassImageSearch() ? _allowancepk : -1;
  const QPointer<PhotoSelectScreen> self = this;
  Screens().DoWithPermission(
      [self] {
        if (self) self->DoInternetSearch();
      },
      [self] {
        // The alert is shown only for an _allowancepk above 0; with the default of -1 this
        // callback does nothing.
        if (!self || self->_allowancepk <= 0) return;
        ShowAlert(Tr("COMMON_NOT_ALLOWED"), Tr("IMAGE_SEARCH_REQUIRES_PARENTAL_PASSCODE"));
      },
      {}, child, true);
}

void PhotoSelectScreen::DoInternetSearch() {
  auto record = std::make_shared<ImageSearchScreenSettings>();
  const QPointer<PhotoSelectScreen> self = this;
  record->SuccessAction = [self](const QString&, const QImage& picture) {
    // No crop editor is opened from here: the search screen has already taken the picture through
    // it.
    if (self) self->Deliver(self->ScaleAndMakeSquare(picture), 0);
  };
  OpenOver(PanelScreens::ImageSearch, record);
}

QImage PhotoSelectScreen::ScaleAndMakeSquare(const QImage& picture) const {
  // Without a picture or a target size there is nothing to fit, so a null picture reaches the
  // opener as null.
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0 || _maxImageWidth <= 0 ||
      _maxImageHeight <= 0) {
    return picture;
  }
  // See-through parts become white here, before anything is written as JPEG.
  return FitOnWhite(picture, {_maxImageWidth, _maxImageHeight});
}

}  // namespace kelvo
