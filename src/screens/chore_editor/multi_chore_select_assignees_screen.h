#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <functional>
#include <memory>
#include <set>

#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "robot/pictures/remote_picture.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

// One child in the list of who does a chore: the picture, the name and a box to tick.
class MultiChoreSelectAssigneeItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreSelectAssigneeItemBase)
  Q_PROPERTY(kelvo::Toggle* check MEMBER check REQUIRED)
  Q_PROPERTY(kelvo::ChildPicture* picture MEMBER picture REQUIRED)
  Q_PROPERTY(kelvo::Label* nameText MEMBER nameText REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  // Shows the child ticked or not, without telling anybody; `onSelected` hears (child key, ticked) after each tap.
  void setData(bool selected, const Allowance& child, std::function<void(int, bool)> onSelected);
  int AllowancePk() const { return m_allowancepk; }

  Toggle* check = nullptr;
  ChildPicture* picture = nullptr;
  Label* nameText = nullptr;

 protected:
  void componentComplete() override;

 private:
  void OnSelected(bool selected);

  int m_allowancepk = -1;
  std::function<void(int, bool)> m_selectedBlock;
};

// Picks the children who do a chore group. Each tick changes the opener's set at once; OK hands that set back and
// Cancel hands back nothing.
class MultiChoreSelectAssigneesScreen : public BaseFadeInFadeOutResultDialog {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreSelectAssigneesScreenBase)
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText REQUIRED)
  Q_PROPERTY(QQuickItem* scrollContent MEMBER ScrollContent REQUIRED)
  Q_PROPERTY(QQmlComponent* itemTemplate MEMBER ItemTemplate REQUIRED)

 public:
  explicit MultiChoreSelectAssigneesScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::MultiChoreSelectAssignees; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  std::vector<MultiChoreSelectAssigneeItem*> Items() const;

  Label* TitleText = nullptr;
  QQuickItem* ScrollContent = nullptr;
  QQmlComponent* ItemTemplate = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void CreateView() override;
  void InvokeResultBlock() override;

 private:
  void UpdateAssigneesList();

  // The opener's record: its set of chosen keys is the one the ticks change.
  std::shared_ptr<MultiChoreSelectAssigneesScreenSettings> m_settings;
};

}  // namespace kelvo
