/*
 * The two QML-backed types of the avatar picker. The screen makes its items from the template
 * inside the content item and gives each a number, a callback and a picture. QML supplies the
 * required pointers, which are null until then.
 */
#pragma once

#include <QQmlComponent>

#include "controls/button.h"
#include "controls/component_ext.h"
#include "controls/picture.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// One built-in avatar in the grid; a tap hands its number on.
class AvatarItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(AvatarItemBase)
  Q_PROPERTY(kelvo::Picture* avatarImage MEMBER AvatarImage REQUIRED)
  Q_PROPERTY(kelvo::Button* button MEMBER SelectButton REQUIRED)

 public:
  explicit AvatarItem(QQuickItem* parent = nullptr);

  // To be called before a tap can count: without a callback the tap does nothing.
  void Setup(int number, Callback<int> onSelect);
  // Nothing for no picture.
  void SetTexture(const QString& source);
  void OnSelectAction();
  int Number() const { return _index; }

  Picture* AvatarImage = nullptr;
  Button* SelectButton = nullptr;

 protected:
  void componentComplete() override;

 private:
  Callback<int> _selectAction;
  // Position in Avatar::AvatarNames(); 0 until Setup.
  int _index = 0;
};

// The built-in avatars 1 to 16, of which the tapped one goes back to the opener.
class AvatarsScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AvatarsScreenBase)
  Q_PROPERTY(QQuickItem* content MEMBER Content REQUIRED)
  Q_PROPERTY(QQmlComponent* avatarTemplate MEMBER AvatarTemplate REQUIRED)

 public:
  explicit AvatarsScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Avatars; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;

  // Closes the screen before it tells the opener, so the opener may show another screen from its
  // callback.
  void SetSelectIndex(int number);
  const std::vector<AvatarItem*>& Items() const { return _avatars; }

  QQuickItem* Content = nullptr;
  QQmlComponent* AvatarTemplate = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void CreateView() override { LoadAvatars(); }

 private:
  void LoadAvatars();
  void RemoveAvatars();

  // Owned through the screen: RemoveAvatars deletes the items, so pointers taken from Items() end
  // with the next load.
  std::vector<AvatarItem*> _avatars;
  Callback<int> _selectIndex;
};

}  // namespace kelvo
