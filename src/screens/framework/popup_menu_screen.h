#pragma once

#include <QRectF>

#include "controls/button.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A small menu over a dimmed screen that unfolds from the button that asked for it, or from the middle without one,
// downwards and never past the screen's edges. A choice folds it away and then runs; a tap beside it, once it has
// unfolded, closes it without one. The menus of a chore row, an account row and a ledger row are made from it.
class PopupMenuScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PopupMenuScreenBase)
  QML_UNCREATABLE("A menu is a subclass.")
  Q_PROPERTY(QQuickItem* blockerPanel MEMBER BlockerPanel REQUIRED)
  Q_PROPERTY(kelvo::Button* blockerButton MEMBER BlockerButton REQUIRED)
  Q_PROPERTY(QQuickItem* blockerFader MEMBER BlockerFader REQUIRED)
  Q_PROPERTY(QQuickItem* menuPanel MEMBER MenuPanel REQUIRED)
  Q_PROPERTY(QQuickItem* menuPanelFader MEMBER MenuPanelFader REQUIRED)
  Q_PROPERTY(QQuickItem* menuContainer MEMBER MenuContainer REQUIRED)
  Q_PROPERTY(QQuickItem* menuLayout MEMBER MenuLayout REQUIRED)

 public:
  static constexpr double TIME_SHOW = 0.3;
  static constexpr double TIME_HIDE = 0.3;

  using BaseScreen::BaseScreen;

  bool IsEditScreen() const override { return true; }
  // The back key folds the menu away without a choice, as a tap beside it does.
  bool ClosePopup() override;
  // Folds the menu away, then runs `then`, when there is one, and goes.
  void Dismiss(std::function<void()> then);

  QQuickItem* BlockerPanel = nullptr;
  Button* BlockerButton = nullptr;
  QQuickItem* BlockerFader = nullptr;
  QQuickItem* MenuPanel = nullptr;
  QQuickItem* MenuPanelFader = nullptr;
  QQuickItem* MenuContainer = nullptr;
  QQuickItem* MenuLayout = nullptr;

 protected:
  // The on-screen rectangle of the button that asked for the menu; an empty one opens it in the middle.
  void Open(const QRectF& screenRect) { m_rectScreen = screenRect; }
  // Ties `button` to `choose`: the tap outside stops counting and the menu folds away before the choice runs.
  void Offer(Button* button, std::function<void()> choose);
  void OnStart() override;
  void DoPanelShown() override;

 private:
  QRectF m_rectScreen;
  QMetaObject::Connection m_outside;
  bool m_dismissing = false;
};

}  // namespace kelvo
