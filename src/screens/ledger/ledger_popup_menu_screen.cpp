#include "screens/ledger/ledger_popup_menu_screen.h"

#include <algorithm>

#include "controls/tq_tween.h"
#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {

LedgerPopupMenuScreen::LedgerPopupMenuScreen(QQuickItem* parent) : BaseScreen(parent) {}

void LedgerPopupMenuScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<LedgerPopupMenuScreenSettings>(settings);
  if (!record) return;
  m_info = record->Info;
  m_rectScreen = record->ScreenRect;
  m_editAction = record->EditAction;
  m_approveAction = record->ApproveAction;
  m_unapproveAction = record->UnapproveAction;
  m_deleteAction = record->DeleteAction;
}

void LedgerPopupMenuScreen::SetLocalization() {
  SetButtonTitle(EditButton, Tr("COMMON_EDIT"));
  SetButtonTitle(ApproveButton, Tr("COMMON_APPROVE"));
  SetButtonTitle(UnapproveButton, Tr("COMMON_UNAPPROVE"));
  SetButtonTitle(DeleteButton, Tr("COMMON_DELETE"));
}

void LedgerPopupMenuScreen::OnStart() { BlockerFader->setOpacity(0); }

// Opens on the tapped button, centred on it, and grows downwards, but no further than the screen's edges allow.
void LedgerPopupMenuScreen::DoPanelShown() {
  for (const QMetaObject::Connection& tap : m_taps) disconnect(tap);
  m_taps.clear();
  const std::pair<Button*, void (LedgerPopupMenuScreen::*)()> buttons[] = {
      {EditButton, &LedgerPopupMenuScreen::OnEditButtonClick},
      {ApproveButton, &LedgerPopupMenuScreen::OnApproveButtonClick},
      {UnapproveButton, &LedgerPopupMenuScreen::OnUnapproveButtonClick},
      {DeleteButton, &LedgerPopupMenuScreen::OnDeleteButtonClick}};
  const bool shown[] = {static_cast<bool>(m_editAction), static_cast<bool>(m_approveAction),
                        static_cast<bool>(m_unapproveAction), static_cast<bool>(m_deleteAction)};
  for (size_t i = 0; i < std::size(buttons); ++i) {
    buttons[i].first->setVisible(shown[i]);
    if (shown[i]) m_taps.push_back(connect(buttons[i].first, &Button::Clicked, this, buttons[i].second));
  }
  polish();
  MenuPanel->ensurePolished();
  MenuLayout->ensurePolished();
  const QSizeF start = MenuContainer->size();
  const QSizeF end(MenuLayout->width(), MenuLayout->height());
  const QSizeF rest = MenuPanel->size();
  // A tap on the row itself gives no rectangle: the menu then opens in the middle.
  const QPointF centre = m_rectScreen.isEmpty() ? QPointF(BlockerPanel->width() / 2, BlockerPanel->height() / 2)
                                                : BlockerPanel->mapFromScene(m_rectScreen.center());
  const QPointF startPos = centre - QPointF(rest.width(), rest.height()) / 2;
  const QSizeF endSize = end - start + rest;
  QPointF endPos = startPos;
  endPos.setX(std::max(0.0, std::min(endPos.x(), BlockerPanel->width() - endSize.width())));
  endPos.setY(std::max(0.0, std::min(endPos.y(), BlockerPanel->height() - endSize.height())));
  Log::Debug(QStringLiteral("parentRect %1x%2 popupStartPos %3,%4 popupEndPos %5,%6 popupEndSize %7x%8")
                 .arg(BlockerPanel->width())
                 .arg(BlockerPanel->height())
                 .arg(startPos.x())
                 .arg(startPos.y())
                 .arg(endPos.x())
                 .arg(endPos.y())
                 .arg(endSize.width())
                 .arg(endSize.height()));
  MenuPanel->setPosition(startPos);
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, TIME_SHOW)
      .OnUpdate([this, start, end, startPos, endPos](double eased) {
        BlockerFader->setOpacity(eased);
        const double q = std::clamp(eased, 0.0, 1.0);
        MenuContainer->setSize(start + (end - start) * q);
        MenuPanel->setPosition(startPos + (endPos - startPos) * q);
      })
      .OnComplete([this] {
        if (m_dismissing) return;
        m_outside = connect(BlockerButton, &Button::Clicked, this, [this] { Dismiss({}); });
      });
}

void LedgerPopupMenuScreen::Choose(const Action& action) {
  disconnect(m_outside);
  Dismiss(action);
}

void LedgerPopupMenuScreen::Dismiss(Action action) {
  if (std::exchange(m_dismissing, true)) return;
  disconnect(m_outside);
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, TIME_HIDE)
      .OnUpdate([this](double eased) {
        BlockerFader->setOpacity(1 - eased);
        MenuPanelFader->setOpacity(1 - eased);
      })
      .OnComplete([this, action] {
        // What the action opens is pushed before the menu goes.
        if (m_info) action(*m_info);
        PopPanel(false);
      });
}

}  // namespace kelvo
