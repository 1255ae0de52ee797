#pragma once

#include "screens/framework/popup_menu_screen.h"

namespace kelvo {

// The small menu of a chore group's row: Edit, Duplicate and Delete, unfolding from the row's edit button.
class ChoreEditPopupMenuScreen : public PopupMenuScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreEditPopupMenuScreenBase)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(kelvo::Button* duplicateButton MEMBER DuplicateButton REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER DeleteButton REQUIRED)

 public:
  explicit ChoreEditPopupMenuScreen(QQuickItem* parent = nullptr);
  ~ChoreEditPopupMenuScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::ChoreEditPopupMenu; }

  Button* EditButton = nullptr;
  Button* DuplicateButton = nullptr;
  Button* DeleteButton = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;

 private:
  // The opener's index of the row, handed back with a choice.
  int m_index = -1;
  Callback<int> m_editAction;
  Callback<int> m_duplicateAction;
  Callback<int> m_deleteAction;
};

}  // namespace kelvo
