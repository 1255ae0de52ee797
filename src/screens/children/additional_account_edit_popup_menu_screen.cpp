#include "screens/children/additional_account_edit_popup_menu_screen.h"

#include <algorithm>

#include "controls/tq_tween.h"
#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {

AdditionalAccountEditPopupMenuScreen::AdditionalAccountEditPopupMenuScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AdditionalAccountEditPopupMenuScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<AdditionalAccountEditPopupMenuScreenSettings>(settings);
  if (!record) return;
  m_index = record->Index;
  m_rectScreen = record->ScreenRect;
  m_editAction = record->EditAction;
  m_transferAction = record->TransferAction;
  m_deleteAction = record->DeleteAction;
}

void AdditionalAccountEditPopupMenuScreen::SetLocalization() {
  SetButtonTitle(EditButton, Tr("COMMON_EDIT"));
  SetButtonTitle(TransferButton, Tr("COMMON_TRANSFER"));
  SetButtonTitle(DeleteButton, Tr("COMMON_DELETE"));
}

void AdditionalAccountEditPopupMenuScreen::OnStart() {
  connect(EditButton, &Button::Clicked, this, &AdditionalAccountEditPopupMenuScreen::OnEditButtonClick);
  connect(TransferButton, &Button::Clicked, this, &AdditionalAccountEditPopupMenuScreen::OnTransferButtonClick);
  connect(DeleteButton, &Button::Clicked, this, &AdditionalAccountEditPopupMenuScreen::OnDeleteButtonClick);
  BlockerFader->setOpacity(0);
}

// Opens on the tapped button and grows to the right and downwards, but no further than the screen's edges allow.
void AdditionalAccountEditPopupMenuScreen::DoPanelShown() {
  polish();
  MenuPanel->ensurePolished();
  MenuLayout->ensurePolished();
  const QSizeF start = MenuContainer->size();
  const QSizeF end(MenuLayout->width(), MenuLayout->height());
  const QSizeF rest = MenuPanel->size();
  const QPointF centre = BlockerPanel->mapFromScene(m_rectScreen.center());
  const QPointF startPos = centre - QPointF(rest.width(), rest.height()) / 2;
  const QSizeF endSize = end - start + rest;
  QPointF endPos = startPos;
  endPos.setX(std::min(endPos.x(), BlockerPanel->width() - endSize.width()));
  endPos.setY(std::min(endPos.y(), BlockerPanel->height() - endSize.height()));
  Log::Debug(QString("popupStartPos %1,%2 popupEndPos %3,%4 popupEndSize %5x%6")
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

void AdditionalAccountEditPopupMenuScreen::Choose(const Callback<int>& action) {
  disconnect(m_outside);
  Dismiss(action);
}

void AdditionalAccountEditPopupMenuScreen::Dismiss(Callback<int> action) {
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
        action(m_index);
        PopPanel(false);
      });
}

}  // namespace kelvo
