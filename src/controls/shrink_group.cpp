/*
 * Keeps one size for each member and announces the smallest: offers of 14 and 11 give 11, and
 * withdrawing the 11 gives 14.
 */
#include "controls/shrink_group.h"

#include <algorithm>

#include "controls/set_property.h"

namespace kelvo {

void ShrinkGroup::offer(QObject* member, int size) {
  if (!member) return;
  if (size <= 0) {
    if (m_sizes.remove(member)) disconnect(member, &QObject::destroyed, this, nullptr);
  } else {
    // Connected only when a member joins, as repeated offers would otherwise pile up connections.
    if (!m_sizes.contains(member))
      connect(member, &QObject::destroyed, this, [this](QObject* gone) {
        m_sizes.remove(gone);
        Update();
      });
    m_sizes[member] = size;
  }
  Update();
}

void ShrinkGroup::Update() {
  const int smallest = m_sizes.isEmpty() ? 0 : *std::min_element(m_sizes.cbegin(), m_sizes.cend());
  SetProperty(this, m_size, smallest, &ShrinkGroup::sizeChanged);
}

}  // namespace kelvo
