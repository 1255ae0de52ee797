/*
 * Binds the chore library's screen to its QML side and keeps what it needs between framework
 * calls. QML must supply caption and list, and follows empty through emptyChanged. The optional
 * list of definitions is the shared state: SetViewData fills it, CreateView reads it,
 * ClearViewData resets it and ViewHasData tests it.
 */
#pragma once

#include "controls/label.h"
#include "screens/chores/chore_definition_item.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The family's library of chores, to pick one for the caller, or to delete some.
class ChoreDefinitionScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreDefinitionScreenBase)
  Q_PROPERTY(kelvo::Label* caption MEMBER Caption REQUIRED)
  Q_PROPERTY(kelvo::DefinitionChoreScrollList* list MEMBER List REQUIRED)
  Q_PROPERTY(bool empty READ IsEmpty NOTIFY emptyChanged)

 public:
  using BaseScreen::BaseScreen;

  PanelScreens ScreenType() const override { return PanelScreens::DefinitionsChore; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;

  void SelectDefinition(const ChoreDefinitionPtr& entry);
  void UpdateView();
  bool IsEmpty() const { return m_empty; }

  Label* Caption = nullptr;
  DefinitionChoreScrollList* List = nullptr;

 signals:
  void emptyChanged();

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  // True for a loaded library with no chores as well: an empty vector is data, an unset optional
  // isn't.
  bool ViewHasData() const override { return _choreDefinitions.has_value(); }
  bool AppHasDataForView() const override;
  void ClearViewData() override { _choreDefinitions.reset(); }
  void SetViewData() override;
  void CreateView() override;
  void LoadData(bool background, Callback<bool> callback) override;

 private:
  std::optional<std::vector<ChoreDefinitionPtr>> _choreDefinitions;
  Callback<const ChoreDefinitionPtr&> _actionOnSelect;
  QMetaObject::Connection m_updates;
  // Starts false, so a first build without rows emits emptyChanged and one with rows doesn't.
  bool m_empty = false;
};

}  // namespace kelvo
