/*
 * Ties a panel to the stack it was pushed on and lets it lay an input blocker over itself; stack
 * and blocker are held by QPointer, so one that has been destroyed reads as null.
 */
#include "screens/framework/navigation_child_panel.h"

#include "controls/input_blocker.h"
#include "screens/framework/navigation_controller.h"

namespace kelvo {

NavigationChildPanel::NavigationChildPanel(QQuickItem* parent) : ComponentExt(parent) {}

NavigationChildPanel::~NavigationChildPanel() = default;

NavigationController* NavigationChildPanel::NavController() const { return m_navController; }

void NavigationChildPanel::SetNavController(NavigationController* controller) { m_navController = controller; }

void NavigationChildPanel::PopPanel(bool animate, Callback<> onDone) {
  if (m_navController) m_navController->popPanel(this, animate, std::move(onDone));
}

bool NavigationChildPanel::Visible() const {
  return m_navController && m_navController->Visible() && m_navController->CurrentPanel() == this;
}

void NavigationChildPanel::createBlocker() {
  if (m_Blocker) return;
  m_Blocker = InputBlocker::Over(this);
  m_Blocker->setObjectName("Blocker");
}

// Deleting null does nothing and the QPointer clears itself, so a repeated call is harmless and
// createBlocker can lay a new one.
void NavigationChildPanel::removeBlocker() { delete m_Blocker.data(); }

}  // namespace kelvo
