#pragma once

#include "screens/framework/popup_menu_screen.h"
#include "screens/ledger/ledger_info.h"

namespace kelvo {

// The small menu of a ledger row: Edit, Approve, Unapprove and Delete, as far as the row allows. It unfolds from the
// row's button, or in the middle for a tap on the row itself, and a choice runs with the row.
class LedgerPopupMenuScreen : public PopupMenuScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerPopupMenuScreenBase)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(kelvo::Button* approveButton MEMBER ApproveButton REQUIRED)
  Q_PROPERTY(kelvo::Button* unapproveButton MEMBER UnapproveButton REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER DeleteButton REQUIRED)

 public:
  using Action = Callback<const LedgerInfo&>;

  explicit LedgerPopupMenuScreen(QQuickItem* parent = nullptr);
  ~LedgerPopupMenuScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::LedgerPopupMenu; }

  Button* EditButton = nullptr;
  Button* ApproveButton = nullptr;
  Button* UnapproveButton = nullptr;
  Button* DeleteButton = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;

 private:
  std::shared_ptr<const LedgerInfo> m_info;
  Action m_editAction;
  Action m_approveAction;
  Action m_unapproveAction;
  Action m_deleteAction;
};

}  // namespace kelvo
