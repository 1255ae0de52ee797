#pragma once

#include <QPointer>

#include "controls/component_ext.h"
#include "controls/input_blocker.h"
#include "platform/callback.h"

namespace kelvo {

class NavigationController;

// The part of a panel that knows the stack it was pushed on and hears how it comes and goes. Every screen is one.
class NavigationChildPanel : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A panel is a screen or another subclass.")

 public:
  explicit NavigationChildPanel(QQuickItem* parent = nullptr);
  ~NavigationChildPanel() override;

  // The stack that this panel was last pushed on.
  NavigationController* NavController() const;
  void SetNavController(NavigationController* controller);

  // Asks the stack to pop this panel. Without a stack nothing happens, not even `onDone`.
  void PopPanel(bool animate, Callback<> onDone = {});
  // On top of a stack that is itself shown.
  bool Visible() const;
  // What the log calls this panel; a screen gives its title.
  virtual QString PanelTitle() const { return {}; }

  // While the panel is covered, a clear blocker lies over it and swallows every touch.
  virtual void createBlocker();
  virtual void removeBlocker();
  InputBlocker* GetTheBlocker() const { return m_Blocker; }

  virtual void onPanelShowing() {}
  virtual void onPanelShown() {}
  virtual void onPanelHiding() {}
  virtual void onPanelHidden() {}
  virtual void onPanelPopped() {}

 private:
  QPointer<NavigationController> m_navController;
  QPointer<InputBlocker> m_Blocker;
};

}  // namespace kelvo
