/*
 * Decides how a chore occurrence looks and reads aloud, puts that into a view's parts, and runs
 * the opening of its text. ShowChoreEvent fills the parts from the record and asks
 * ChoreEventLook::Of for what depends on the kind and on who did it. ChoreTextLayout keeps state
 * between calls: Run sets its two flags at once, then moves the expansion directly or by a tween,
 * and a callback tells the view of changes.
 */
#include "screens/chores/chore_event_look.h"

#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "robot/chore_themes.h"

namespace kelvo {

namespace {
constexpr double kExpandTime = 0.4;
}

ChoreEventLook ChoreEventLook::Of(const ChoreEventInfo& info) {
  ChoreEventLook look;
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrency();
  const auto paid = [&](const char* key) {
    look.reward = Tr(key, ProfileLocale::AsCurrency(info.Value));
    // Without a known currency the shown text is spoken as it is.
    look.rewardSpeak = currency ? Tr(key, currency->speakable(info.Value)) : look.reward;
  };
  switch (info.ChoreType) {
    case ChoreTypes::UpForGrabs:
      look.kind = ChoreTypes::UpForGrabs;
      // Open, or done by this child: for AllowancePk 12, a DoneByPk of -1 or 12 shows the pay,
      // while 15 shows who took it.
      if (info.DoneByPk <= 0 || info.DoneByPk == info.AllowancePk) {
        paid("CHORE_ITEM_UPFORGRABS");
      } else {
        const AllowancePtr other = AllowancesManager::Instance().GetAllowance(info.DoneByPk);
        // An unknown child gives an empty name, but the chore still counts as taken.
        look.reward = look.rewardSpeak = Tr("CHORE_ITEM_DONEBY", other ? other->name : QString());
        look.takenByOther = true;
      }
      break;
    case ChoreTypes::Reward:
      look.kind = ChoreTypes::Reward;
      paid("CHORE_ITEM_REWARD");
      break;
    case ChoreTypes::Required:
      look.kind = ChoreTypes::Required;
      look.reward = Tr("COMMON_REQUIRED_FOR_ALLOWANCE");
      break;
    default: break;
  }
  return look;
}

QString ChoreEventLook::Spoken(const QString& title, const QString& details, const QString& rewardSpeak) {
  // Avoids saying the title twice: "Make bed" with "Make bed and tidy" starts straight with the
  // description. An empty title is left out as well, since any string starts with it.
  const QString start = details.startsWith(title) ? QString() : title + ". ";
  return start + details + ". " + rewardSpeak + ". ";
}

QString ChoreEventLook::DueBy(const TQDate& end, const TQDate& today) {
  if (end < today) return {};
  if (end == today) return Tr("CHORE_ITEM_DUE_TODAY");
  return Tr("CHORE_ITEM_DUE_BY", end.AbbreviatedMonthName(), QString::number(end.Day()));
}

ChoreEventLook ShowChoreEvent(const ChoreEventInfo& info, const ChoreViewParts& parts) {
  // Undoes the dimming that a taken chore may have left on a reused view.
  parts.mainFader->setOpacity(1);
  parts.mainFader->setEnabled(true);
  parts.title->SetText(info.ChoreName);
  UISetExtensions::Set(parts.done, info.Done);
  parts.details->SetText(info.ChoreDesc);
  const ChoreThemes::ThemeInfo* theme = ChoreThemes::ThemeInfo::GetThemeInfo(info.Theme);
  parts.thumb->setVisible(theme != nullptr);
  if (theme) parts.thumb->SetSource(theme->ThumbSprite());
  ChoreEventLook look = ChoreEventLook::Of(info);
  parts.iconRequired->setVisible(look.kind == ChoreTypes::Required);
  parts.iconReward->setVisible(look.kind == ChoreTypes::Reward);
  parts.iconUpForGrabs->setVisible(look.kind == ChoreTypes::UpForGrabs);
  if (look.kind) parts.reward->SetText(look.reward);
  if (look.takenByOther) {
    // Comes after the box was set from info.Done, so the tick wins whatever the record says.
    parts.mainFader->setOpacity(0.75);
    parts.mainFader->setEnabled(false);
    UISetExtensions::Set(parts.done, true);
  }
  parts.picture->Show(info.Image);
  return look;
}

ChoreTextLayout::ChoreTextLayout(QQuickItem* target, std::function<void()> changed)
    : m_target(target), m_changed(std::move(changed)) {}

void ChoreTextLayout::Run(bool expanded, bool titleTruncated, bool hasDetails, bool animate) {
  const bool wraps = expanded && titleTruncated;
  const bool canExpand = hasDetails || titleTruncated;
  const double end = expanded && hasDetails ? 1 : 0;
  // While it closes, the control that closes it stays until it has.
  const bool keepControl = animate && m_canExpand;
  const bool changed = wraps != m_titleWraps || (canExpand || keepControl) != m_canExpand;
  m_titleWraps = wraps;
  m_canExpand = canExpand || keepControl;
  if (changed) m_changed();
  if (!m_target) return;
  // Ends a movement still under way, so that two tweens don't set the expansion by turns.
  TQTween::RemoveAll(m_target);
  if (!animate) return SetExpansion(end);
  // Starting from the current value avoids a jump on a reversal: closing from 0.6 gives 0.3 at p
  // 0.5.
  const double start = m_expansion;
  TQTween::Tween(m_target, 0, kExpandTime)
      .EaseFunc(expanded ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
      .OnUpdate([this, start, end](double p) { SetExpansion(start + (end - start) * p); })
      .OnComplete([this, canExpand] {
        // Now the control may go, if there is nothing left to expand.
        if (std::exchange(m_canExpand, canExpand) != canExpand) m_changed();
      });
}

void ChoreTextLayout::SetExpansion(double expansion) {
  if (m_expansion == expansion) return;
  m_expansion = expansion;
  m_changed();
}

}  // namespace kelvo
