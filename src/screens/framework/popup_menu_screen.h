#pragma once

#include <QRectF>

#include "controls/button.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A small menu over a dimmed screen that unfolds from the button that asked for it, downwards and no further than the
// screen's edges allow. A choice folds it away and then hands the opener's index to the chosen action; a tap beside
// it, once it has unfolded, closes it without one. The menus of a chore row and of an account row are made from it.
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
  // Folds the menu away, then runs `action` with the opener's index, when one is given.
  void Dismiss(Callback<int> action);

  QQuickItem* BlockerPanel = nullptr;
  Button* BlockerButton = nullptr;
  QQuickItem* BlockerFader = nullptr;
  QQuickItem* MenuPanel = nullptr;
  QQuickItem* MenuPanelFader = nullptr;
  QQuickItem* MenuContainer = nullptr;
  QQuickItem* MenuLayout = nullptr;

 protected:
  // Where the menu opens, and the index that goes back with a choice.
  void Open(int index, const QRectF& screenRect);
  // Ties `button` to `action`: the tap outside stops counting and the menu folds away before the action runs.
  void Offer(Button* button, const Callback<int>* action);
  void OnStart() override;
  void DoPanelShown() override;

 private:
  int m_index = -1;
  QRectF m_rectScreen;
  QMetaObject::Connection m_outside;
  bool m_dismissing = false;
};

}  // namespace kelvo
