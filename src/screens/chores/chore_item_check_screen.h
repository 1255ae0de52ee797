#pragma once

#include <QImage>
#include <QSize>
#include <optional>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/toggles/toggle.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The small dialog in which a chore is ticked off, or unticked, in a family that works with chore photos: the chore's
// name, a done box, the photo of the done chore, and buttons to take a new photo, remove it, apply and cancel. It
// sends nothing itself: Apply hands the state, the stored photo's path and the new photo back to its opener once the
// dialog has gone.
class ChoreItemCheckScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreItemCheckScreenBase)
  Q_PROPERTY(QQuickItem* backgroundFader MEMBER BackgroundFader REQUIRED)
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* choreName MEMBER ChoreName REQUIRED)
  Q_PROPERTY(kelvo::Toggle* doneToggle MEMBER DoneToggle REQUIRED)
  Q_PROPERTY(QQuickItem* cameraMark MEMBER CameraMark REQUIRED)
  Q_PROPERTY(kelvo::Label* noPhoto MEMBER NoPhoto REQUIRED)
  Q_PROPERTY(kelvo::Button* takePhotoButton MEMBER TakePhotoButton REQUIRED)
  Q_PROPERTY(kelvo::Button* removePhotoButton MEMBER RemovePhotoButton REQUIRED)
  Q_PROPERTY(kelvo::Picture* photo MEMBER Photo REQUIRED)
  Q_PROPERTY(kelvo::Button* photoButton MEMBER PhotoButton REQUIRED)
  Q_PROPERTY(kelvo::Button* applyButton MEMBER ApplyButton REQUIRED)
  Q_PROPERTY(kelvo::Button* cancelButton MEMBER CancelButton REQUIRED)

 public:
  static constexpr double kFadeTime = 0.4;
  // The longer side of a new photo, at most.
  static constexpr int kMaxPhotoSide = 1024;

  explicit ChoreItemCheckScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ChoreItemCheck; }
  bool IsEditScreen() const override { return true; }
  bool DimsBar() const override { return true; }
  // Back is Cancel: the dialog has nothing of its own to save.
  void BackAction(Callback<> onDone = {}) override;

  // The size that a new photo is brought down to: the longer side no more than kMaxPhotoSide, the other in proportion,
  // a half rounded to the even number.
  static QSize ScaledPhotoSize(QSize size);

  bool ChoreHasPhoto() const;
  bool HasChanges() const { return m_changes; }
  const QImage& PhotoTexture() const { return m_photoTexture; }

  void OnCheckBoxDone(bool done);
  void PressedTakePhoto();
  void PressedRemovePhoto();
  void PressedApply();
  void PressedCancel();
  void OnImageClick();
  // A photo just taken; a null one changes nothing.
  void SetNewTexture(const QImage& picture);

  QQuickItem* BackgroundFader = nullptr;
  QQuickItem* DialogPanel = nullptr;
  Label* ChoreName = nullptr;
  Toggle* DoneToggle = nullptr;
  QQuickItem* CameraMark = nullptr;
  Label* NoPhoto = nullptr;
  Button* TakePhotoButton = nullptr;
  Button* RemovePhotoButton = nullptr;
  Picture* Photo = nullptr;
  Button* PhotoButton = nullptr;
  Button* ApplyButton = nullptr;
  Button* CancelButton = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  void CreateView() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void UpdateControls();
  void Dismiss(std::function<void()> then);

  int m_allowancePk = -1;
  int m_choreEventPk = -1;
  QString m_choreName;
  QString m_photoPath;
  bool m_changes = false;
  bool m_done = false;
  Callback<bool> m_doneClickedAction;
  Callback<bool, const std::optional<QString>&, const QImage&> m_applyAction;
  Callback<> m_cancelAction;
  QImage m_photoTexture;
  // Each picture asked for gets a number; one that comes after the dialog asked for another, or none, is dropped.
  int m_pictureRequest = 0;
  bool m_hasNotShown = true;
  bool m_dismissing = false;
};

}  // namespace kelvo
