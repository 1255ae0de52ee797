#pragma once

#include "controls/button.h"
#include "robot/pictures/resource_load_manager.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The chooser that every control for changing a picture opens: a built-in avatar, a new photo, one from the gallery,
// one from a web search, or none. Photos go through the crop editor, and every picture comes back fitted on white at
// the size the opener asked for. It stores nothing itself.
class PhotoSelectScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PhotoSelectScreenBase)
  Q_PROPERTY(QQuickItem* backgroundFader MEMBER BackgroundFader REQUIRED)
  Q_PROPERTY(QQuickItem* panelFader MEMBER PanelFader REQUIRED)
  Q_PROPERTY(kelvo::Button* back MEMBER Back REQUIRED)
  Q_PROPERTY(kelvo::Button* closeButton MEMBER CloseButton REQUIRED)
  Q_PROPERTY(kelvo::Button* chooseAvatar MEMBER ChooseAvatar REQUIRED)
  Q_PROPERTY(kelvo::Button* takePhoto MEMBER TakePhoto REQUIRED)
  Q_PROPERTY(kelvo::Button* uploadImage MEMBER UploadImage REQUIRED)
  Q_PROPERTY(kelvo::Button* gallery MEMBER Gallery REQUIRED)
  Q_PROPERTY(kelvo::Button* imageSearch MEMBER ImageSearch REQUIRED)
  Q_PROPERTY(kelvo::Button* removePhoto MEMBER RemovePhoto REQUIRED)

 public:
  static constexpr double kBackgroundFadeTime = 0.2;
  static constexpr double kPanelFadeTime = 0.3;

  explicit PhotoSelectScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::PhotoSelect; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  // Centred on opaque white at the delivered size, scaled up or down; unchanged when there is nothing to fit.
  QImage ScaleAndMakeSquare(const QImage& picture) const;
  // False when nothing was taken or it can't be read.
  bool ImageChosen(const QString& path, bool saveToGallery);

  QQuickItem* BackgroundFader = nullptr;
  QQuickItem* PanelFader = nullptr;
  Button* Back = nullptr;
  // The panel's own close button does what Back does.
  Button* CloseButton = nullptr;
  Button* ChooseAvatar = nullptr;
  Button* TakePhoto = nullptr;
  Button* UploadImage = nullptr;
  Button* Gallery = nullptr;
  Button* ImageSearch = nullptr;
  Button* RemovePhoto = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void OnBackClick();
  void OnChooseAvatarClick();
  void PickAvatarFinished(int avatar);
  void OnRemovePhotoClick();
  void OnTakePhotoClick();
  void TakePictureWithPermission();
  void OnGalleryClick();
  void GetImageFromGalleryWithPermission();
  void OnImageSearchClick();
  void DoInternetSearch();
  void Deliver(const QImage& picture, int avatar);
  void SetBackHandled(bool handled);
  void OpenCropEditor(const QImage& picture);
  // Another screen over the chooser, which takes Back away while it is there.
  void OpenOver(PanelScreens type, const ScreenSettingsPtr& record);

  int _maxImageWidth = 512;
  int _maxImageHeight = 512;
  int _allowancepk = -1;
  Callback<const QImage&, int> _successAction;
  Callback<> _failureAction;
  bool m_backHandled = false;
  bool m_fadedIn = false;
};

}  // namespace kelvo
