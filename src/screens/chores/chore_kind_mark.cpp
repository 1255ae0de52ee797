/*
 * Turns a chore's type into the glyph, colour and visibility of a small icon, and tells listeners
 * when the kind changes.
 */
#include "screens/chores/chore_kind_mark.h"

#include "controls/theme.h"
#include "model/chore_assignment.h"

namespace kelvo {

ChoreKindMark::ChoreKindMark(QQuickItem* parent) : Icon(parent) {
  SetSize(Theme::IconSizeSmall);
  // Matches the initial kind None, as SetKind hasn't run yet.
  setVisible(false);
}

ChoreKindMark::Kind ChoreKindMark::Of(const ChoreAssignment* chore) {
  if (!chore) return Kind::None;
  switch (chore->choretype) {
    case ChoreTypes::Required: return Kind::Required;
    case ChoreTypes::Reward: return Kind::Reward;
    case ChoreTypes::UpForGrabs: return Kind::UpForGrabs;
  }
  return Kind::None;
}

void ChoreKindMark::SetKind(Kind kind) {
  setVisible(kind != Kind::None);
  SetText(kind == Kind::Reward       ? QStringLiteral("star")
          : kind == Kind::UpForGrabs ? QStringLiteral("front_hand")
                                     : QStringLiteral("task_alt"));
  SetColor(kind == Kind::Reward ? Theme::Orange : kind == Kind::UpForGrabs ? Theme::Coral : Theme::Button_Normal);
  // Comes last, so a listener finds the look and m_kind already updated; setting the same kind
  // again sends no signal.
  if (std::exchange(m_kind, kind) != kind) emit kindChanged();
}

}  // namespace kelvo
