/*
 * Holds the on/off state of toggles and keeps a group exclusive. Turning a toggle on raises
 * AbstractToggleOn, the group answers by turning the others off, and after that the toggle raises
 * isOnChanged and redraws. Turning one off does not involve the group, so a group can end up with
 * none on.
 */
#include "controls/toggles/abstract_toggle.h"

#include <algorithm>

#include "platform/log.h"

namespace kelvo {

void AbstractToggle::componentComplete() {
  Button::componentComplete();
  UpdateToggleState(m_IsOn);
}

void AbstractToggle::Set(bool on) {
  if (FireEventOnlyOnChange && on == m_IsOn) return;
  m_IsOn = on;
  // A handler of the signal may delete this toggle, so that is checked before members are touched
  // again.
  const QPointer<AbstractToggle> self(this);
  if (on) emit AbstractToggleOn(this);
  if (!self) return;
  emit isOnChanged();
  if (isComponentComplete()) UpdateToggleState(m_IsOn);
}

int AbstractToggleGroup::SelectedIndex() const {
  const auto found = std::ranges::find_if(m_toggles, &AbstractToggle::IsOn);
  return found == m_toggles.end() ? -1 : static_cast<int>(found - m_toggles.begin());
}

void AbstractToggleGroup::SetSelectedIndex(int index) {
  if (index < 0 || index >= m_toggles.size()) return Log::Error("AbstractToggleGroup index out of range");
  m_toggles[index]->SetIsOn(true);
}

void AbstractToggleGroup::componentComplete() {
  for (AbstractToggle* toggle : std::as_const(m_toggles)) {
    connect(toggle, &AbstractToggle::AbstractToggleOn, this, &AbstractToggleGroup::OnToggleOn);
    toggle->SetIsOn(toggle == m_toggles.constFirst());
  }
  // Set last, so that the initial selection raises no onToggleChanged.
  m_bStartFinished = true;
}

void AbstractToggleGroup::OnToggleOn(AbstractToggle* toggle) {
  for (AbstractToggle* other : std::as_const(m_toggles)) {
    if (other != toggle) other->SetIsOn(false);
  }
  if (m_bStartFinished) emit onToggleChanged(static_cast<int>(m_toggles.indexOf(toggle)), toggle);
}

}  // namespace kelvo
