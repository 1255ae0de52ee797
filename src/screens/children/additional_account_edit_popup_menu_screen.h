#pragma once

#include "screens/framework/popup_menu_screen.h"

namespace kelvo {

// The small menu of an account row: Edit, Transfer and Delete, unfolding from the row's button.
class AdditionalAccountEditPopupMenuScreen : public PopupMenuScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AdditionalAccountEditPopupMenuScreenBase)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(kelvo::Button* transferButton MEMBER TransferButton REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER DeleteButton REQUIRED)

 public:
  explicit AdditionalAccountEditPopupMenuScreen(QQuickItem* parent = nullptr);
  ~AdditionalAccountEditPopupMenuScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::AdditionalAccountEditPopupMenu; }

  Button* EditButton = nullptr;
  Button* TransferButton = nullptr;
  Button* DeleteButton = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;

 private:
  // The opener's index of the row, handed back with a choice.
  int m_index = -1;
  Callback<int> m_editAction;
  Callback<int> m_transferAction;
  Callback<int> m_deleteAction;
};

}  // namespace kelvo
