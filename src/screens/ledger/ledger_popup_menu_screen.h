#pragma once

#include <QRectF>

#include "controls/button.h"
#include "screens/framework/base_screen.h"
#include "screens/ledger/ledger_info.h"

namespace kelvo {

// The small menu of a ledger row: Edit, Approve, Unapprove and Delete, as far as the row allows. It unfolds from the
// row's button over a dimmed screen; a choice folds it away and then runs the chosen action with the row. A tap
// beside it, once it has opened, closes it without one.
class LedgerPopupMenuScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerPopupMenuScreenBase)
  Q_PROPERTY(QQuickItem* blockerPanel MEMBER BlockerPanel REQUIRED)
  Q_PROPERTY(kelvo::Button* blockerButton MEMBER BlockerButton REQUIRED)
  Q_PROPERTY(QQuickItem* blockerFader MEMBER BlockerFader REQUIRED)
  Q_PROPERTY(QQuickItem* menuPanel MEMBER MenuPanel REQUIRED)
  Q_PROPERTY(QQuickItem* menuPanelFader MEMBER MenuPanelFader REQUIRED)
  Q_PROPERTY(QQuickItem* menuContainer MEMBER MenuContainer REQUIRED)
  Q_PROPERTY(QQuickItem* menuLayout MEMBER MenuLayout REQUIRED)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(kelvo::Button* approveButton MEMBER ApproveButton REQUIRED)
  Q_PROPERTY(kelvo::Button* unapproveButton MEMBER UnapproveButton REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER DeleteButton REQUIRED)

 public:
  static constexpr double TIME_SHOW = 0.3;
  static constexpr double TIME_HIDE = 0.3;
  using Action = Callback<const LedgerInfo&>;

  explicit LedgerPopupMenuScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::LedgerPopupMenu; }
  bool IsEditScreen() const override { return true; }

  void OnEditButtonClick() { Choose(m_editAction); }
  void OnApproveButtonClick() { Choose(m_approveAction); }
  void OnUnapproveButtonClick() { Choose(m_unapproveAction); }
  void OnDeleteButtonClick() { Choose(m_deleteAction); }
  // Folds the menu away, then runs `action` with the row, when one is given.
  void Dismiss(Action action);

  QQuickItem* BlockerPanel = nullptr;
  Button* BlockerButton = nullptr;
  QQuickItem* BlockerFader = nullptr;
  QQuickItem* MenuPanel = nullptr;
  QQuickItem* MenuPanelFader = nullptr;
  QQuickItem* MenuContainer = nullptr;
  QQuickItem* MenuLayout = nullptr;
  Button* EditButton = nullptr;
  Button* ApproveButton = nullptr;
  Button* UnapproveButton = nullptr;
  Button* DeleteButton = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  void DoPanelShown() override;

 private:
  void Choose(const Action& action);

  std::shared_ptr<const LedgerInfo> m_info;
  QRectF m_rectScreen;
  Action m_editAction;
  Action m_approveAction;
  Action m_unapproveAction;
  Action m_deleteAction;
  std::vector<QMetaObject::Connection> m_taps;
  QMetaObject::Connection m_outside;
  bool m_dismissing = false;
};

}  // namespace kelvo
