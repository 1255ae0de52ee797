/*
 * Holds a toggle's state and moves m_travel to match, gliding after a tap and jumping after a
 * change from code. Toggles of one group share a ToggleGroup under their owner object; when one
 * turns on, the others hear TurnedOn and switch themselves off.
 */
#include "controls/toggles/toggle.h"

#include <cmath>

#include "controls/set_property.h"
#include "controls/tq_tween.h"

namespace kelvo {
namespace {

constexpr double kTravelSeconds = 0.15;

}  // namespace

void Toggle::Set(bool on, bool sendCallback) {
  if (on != m_isOn) Change(on, sendCallback, false);
}

QObject* Toggle::Group() const { return m_group ? m_group->parent() : nullptr; }

void Toggle::SetGroup(QObject* owner) {
  if (m_group) m_group->disconnect(this);
  // Looks at direct children, so a group that belongs to a nested object is not picked up.
  m_group = owner ? owner->findChild<ToggleGroup*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!owner) return;
  if (!m_group) m_group = new ToggleGroup(owner);
  connect(m_group, &ToggleGroup::TurnedOn, this, [this](const Toggle* toggle, bool sendCallback) {
    if (toggle != this) Set(false, sendCallback);
  });
}

void Toggle::OnClick() {
  const QPointer<Toggle> self(this);
  if (m_flipsOnTap) Change(m_group || !m_isOn, true, true);
  if (self) Button::OnClick();
}

void Toggle::Change(bool on, bool sendCallback, bool animate) {
  SetProperty(this, m_isOn, on, &Toggle::isOnChanged);
  TQTween::RemoveAll(this);
  const double target = on ? 1 : 0;
  if (animate) {
    TQTween::Tween(this, 0, kTravelSeconds)
        .EaseFunc(TQTween::Ease::OutCubic)
        .OnUpdate([this, from = m_travel, target](double p) { SetTravel(std::lerp(from, target, p)); });
  } else {
    SetTravel(target);
  }
  // The others go off first, so their onValueChanged(false) comes before this toggle's
  // onValueChanged(true).
  if (on && m_group) emit m_group->TurnedOn(this, sendCallback);
  if (sendCallback) emit onValueChanged(on);
}

void Toggle::SetTravel(double travel) { SetProperty(this, m_travel, travel, &Toggle::travelChanged); }

}  // namespace kelvo
