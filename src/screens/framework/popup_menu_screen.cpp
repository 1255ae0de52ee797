/*
 * Unfolds a menu panel to a spot where it fits and fades it out again when a choice, the back key
 * or a tap outside ends it. DoPanelShown measures the laid-out menu and drives dimming, size and
 * position from one tween. The ways out meet in Dismiss, which replaces that tween with the
 * closing one on the same target.
 */
#include "screens/framework/popup_menu_screen.h"

#include <algorithm>

#include "controls/tq_tween.h"
#include "platform/log.h"

namespace kelvo {

void PopupMenuScreen::Offer(Button* button, std::function<void()> choose) {
  connect(button, &Button::Clicked, this, [this, choose = std::move(choose)] {
    disconnect(m_outside);
    Dismiss(choose);
  });
}

void PopupMenuScreen::OnStart() { BlockerFader->setOpacity(0); }

void PopupMenuScreen::DoPanelShown() {
  // The sizes read below are only right once pending layout is done, so it is forced here.
  polish();
  MenuPanel->ensurePolished();
  MenuLayout->ensurePolished();
  const QSizeF start = MenuContainer->size();
  const QSizeF end(MenuLayout->width(), MenuLayout->height());
  const QSizeF rest = MenuPanel->size();
  const QPointF centre = m_rectScreen.isEmpty() ? QPointF(BlockerPanel->width() / 2, BlockerPanel->height() / 2)
                                                : BlockerPanel->mapFromScene(m_rectScreen.center());
  const QPointF startPos = centre - QPointF(rest.width(), rest.height()) / 2;
  // The container's growth is added to the panel's size at rest, which keeps the margins: from 100
  // to 300 high in a panel of 120 gives 320.
  const QSizeF endSize = end - start + rest;
  QPointF endPos = startPos;
  // At x 300, a menu 200 wide on a blocker 400 wide is pulled back to 200; one wider than the
  // blocker starts at 0.
  endPos.setX(std::max(0.0, std::min(endPos.x(), BlockerPanel->width() - endSize.width())));
  endPos.setY(std::max(0.0, std::min(endPos.y(), BlockerPanel->height() - endSize.height())));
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

bool PopupMenuScreen::ClosePopup() {
  Dismiss({});
  return true;
}

void PopupMenuScreen::Dismiss(std::function<void()> then) {
  // The first call wins: a second one during the fade neither restarts it nor replaces the choice.
  if (std::exchange(m_dismissing, true)) return;
  disconnect(m_outside);
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, TIME_HIDE)
      .OnUpdate([this](double eased) {
        BlockerFader->setOpacity(1 - eased);
        MenuPanelFader->setOpacity(1 - eased);
      })
      .OnComplete([this, then] {
        // What the choice opens is pushed before the menu goes.
        if (then) then();
        PopPanel(false);
      });
}

}  // namespace kelvo
