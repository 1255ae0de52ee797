/*
 * Fills a grid with the built-in avatars and gives the number of the tapped one to whoever opened
 * the screen. A tap runs from the button through the item's stored callback to SetSelectIndex,
 * which closes the screen and then calls the opener. Items are made anew on each load, after the
 * former ones have been deleted.
 */
#include "robot/pictures/avatars_screen.h"

#include "controls/templates.h"
#include "core/profile_manager.h"
#include "platform/text_table.h"
#include "robot/pictures/avatar.h"

namespace kelvo {

AvatarItem::AvatarItem(QQuickItem* parent) : ComponentExt(parent) {}

void AvatarItem::componentComplete() {
  ComponentExt::componentComplete();
  // The button pointer is filled in from QML, so it can't be connected in the constructor, where
  // it is still null.
  connect(SelectButton, &Button::Clicked, this, &AvatarItem::OnSelectAction);
}

void AvatarItem::Setup(int number, Callback<int> onSelect) {
  _index = number;
  _selectAction = std::move(onSelect);
}

void AvatarItem::SetTexture(const QString& source) { AvatarImage->SetSource(source); }

void AvatarItem::OnSelectAction() {
  if (_selectAction) _selectAction(_index);
}

AvatarsScreen::AvatarsScreen(QQuickItem* parent) : BaseScreen(parent) {}

std::optional<RequiredAccess> AvatarsScreen::GetScreenRequiredAccess() const {
  const auto profile = Profiles().CurrentUser();
  // Without a current user the second value is false.
  return RequiredAccess{false, profile && profile->IsChildPassAvatar()};
}

void AvatarsScreen::Init() {
  _showLock = false;
  _showHelp = false;
  _navBar = NavigationBarType::Cancel;
}

void AvatarsScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<AvatarScreenSettings>(settings);
  // Settings of another type leave the callback empty, and a tap then only closes the screen.
  if (record) _selectIndex = record->SelectAction;
}

void AvatarsScreen::SetLocalization() { SetTitleStringId("AVATAR_SCREEN"); }

void AvatarsScreen::RemoveAvatars() {
  for (AvatarItem* item : _avatars) delete item;
  _avatars.clear();
}

void AvatarsScreen::LoadAvatars() {
  // A repeated load would otherwise add a second set of items.
  RemoveAvatars();
  const int count = static_cast<int>(Avatar::AvatarNames().size());
  // The default picture, number 0, is not offered.
  for (int number = 1; number < count; ++number) {
    auto* item = Templates::Make<AvatarItem>(AvatarTemplate, Content);
    item->Setup(number, [this](int chosen) { SetSelectIndex(chosen); });
    // The drawing itself, so that it stays sharp at any size.
    item->SetTexture(Avatar::Source(number));
    _avatars.push_back(item);
  }
}

void AvatarsScreen::SetSelectIndex(int number) {
  // The callback is copied first, so that the call after PopPanel reads no member of a screen that
  // may be gone.
  const Callback<int> select = _selectIndex;
  PopPanel(true);
  if (select) select(number);
}

}  // namespace kelvo
