#pragma once

#include <QPointer>
#include <QRectF>

#include "controls/button.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

class TQTween;

// The small menu of an account row: Edit, Transfer and Delete. It opens on the row's button and unfolds downwards
// over a dimmed screen; a choice folds it away and then hands the row's position to the chosen action. A tap beside it,
// once it has opened, closes it without one.
class AdditionalAccountEditPopupMenuScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AdditionalAccountEditPopupMenuScreenBase)
  Q_PROPERTY(QQuickItem* blockerPanel MEMBER BlockerPanel REQUIRED)
  Q_PROPERTY(kelvo::Button* blockerButton MEMBER BlockerButton REQUIRED)
  Q_PROPERTY(QQuickItem* blockerFader MEMBER BlockerFader REQUIRED)
  Q_PROPERTY(QQuickItem* menuPanel MEMBER MenuPanel REQUIRED)
  Q_PROPERTY(QQuickItem* menuPanelFader MEMBER MenuPanelFader REQUIRED)
  Q_PROPERTY(QQuickItem* menuContainer MEMBER MenuContainer REQUIRED)
  Q_PROPERTY(QQuickItem* menuLayout MEMBER MenuLayout REQUIRED)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(kelvo::Button* transferButton MEMBER TransferButton REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER DeleteButton REQUIRED)

 public:
  static constexpr double TIME_SHOW = 0.3;
  static constexpr double TIME_HIDE = 0.3;

  explicit AdditionalAccountEditPopupMenuScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::AdditionalAccountEditPopupMenu; }
  bool IsEditScreen() const override { return true; }

  void OnEditButtonClick() { Choose(m_editAction); }
  void OnTransferButtonClick() { Choose(m_transferAction); }
  void OnDeleteButtonClick() { Choose(m_deleteAction); }
  // Folds the menu away, then runs `action` with the row's position, when one is given.
  void Dismiss(Callback<int> action);

  QQuickItem* BlockerPanel = nullptr;
  Button* BlockerButton = nullptr;
  QQuickItem* BlockerFader = nullptr;
  QQuickItem* MenuPanel = nullptr;
  QQuickItem* MenuPanelFader = nullptr;
  QQuickItem* MenuContainer = nullptr;
  QQuickItem* MenuLayout = nullptr;
  Button* EditButton = nullptr;
  Button* TransferButton = nullptr;
  Button* DeleteButton = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  void DoPanelShown() override;

 private:
  void Choose(const Callback<int>& action);

  int m_index = -1;
  QRectF m_rectScreen;
  Callback<int> m_editAction;
  Callback<int> m_transferAction;
  Callback<int> m_deleteAction;
  QMetaObject::Connection m_outside;
  bool m_dismissing = false;
};

}  // namespace kelvo
