/*
 * Shows one ApproveInfo in a reusable row view and writes the parent's ticks back into it.
 * DoSetupContent fills the controls from the record, and the two toggle handlers change the record
 * and then call AfterChange to redraw from it. Wherever the code itself sets the Approve or Ignore
 * box, the handlers are detached first, so that its own change isn't taken for the parent's. A
 * partial approval takes a detour through a dialog and comes back in OnPartialResult. Chore boxes
 * are borrowed from a pool and have to be given back.
 */
#include "screens/ledger/approve_item.h"

#include "controls/lists/pool.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/local_data_keeper.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/ledger/ledger_info.h"

namespace kelvo {

using Code = AllowanceEvent::EventCodes;

ApproveItem::ApproveItem(QQuickItem* parent) : BaseScrollItem(parent) {}

ApproveItem::~ApproveItem() = default;

void ApproveItem::componentComplete() {
  BaseScrollItem::componentComplete();
  // ExpandButton is assigned from QML and is still null in the constructor, so the connection has
  // to wait until the component is complete.
  connect(ExpandButton, &Button::Clicked, this, &ApproveItem::OnExpandClicked);
}

QString ApproveItem::GetNameForCode(Code code) {
  switch (code) {
    case Code::DAILY_ALLOWANCE: return Tr("ALLOWANCE_UPDATE_SCREEN_DAILY");
    case Code::WEEKLY_ALLOWANCE: return Tr("ALLOWANCE_UPDATE_SCREEN_WEEKLY");
    case Code::MONTHLY_ALLOWANCE: return Tr("ALLOWANCE_UPDATE_SCREEN_MONTH");
    default: return EventCodeName(code);
  }
}

QString ApproveItem::NameText(const ApproveInfo& info) {
  if (const ChoreEvent* chore = info.AsChoreEvent()) {
    const char* key =
        chore->choretype == ChoreTypes::UpForGrabs ? "APPROVE_SCREEN_UPFORGRABS_CHORE" : "APPROVE_SCREEN_REWARD_CHORE";
    return Tr(key, ProfileLocale::AsCurrency(info.ValueDV()));
  }
  const AllowanceEvent* payment = info.AsAllowanceEvent();
  if (!payment) return {};
  // With a full amount of 10, a row approved at 6 shows 6 and an unapproved one shows 10. If the
  // full amount is 0, an unapproved row falls back to its own value when that is above 0.
  Decimal amount = payment->wholeDV;
  if (info.isApproved() && info.ValueDV() > 0) amount = info.ValueDV();
  if (!info.isApproved() && payment->wholeDV <= 0 && info.ValueDV() > 0) amount = info.ValueDV();
  return Tr("COMMON_NAME_AND_VALUE", GetNameForCode(payment->code), ProfileLocale::AsCurrency(amount));
}

QString ApproveItem::InfoText(const ApproveInfo& info) {
  const AllowanceEvent* payment = info.AsAllowanceEvent();
  if (!payment) return {};
  // Only an approval strictly between 0 and the full amount shows the percentage; a full approval
  // shows the count of chores done, like a row not approved.
  if (info.isApproved() && info.ValueDV() > 0 && info.ValueDV() < payment->wholeDV) {
    const int percent = PercentOfWhole(info.ValueDV(), payment->wholeDV).value_or(0);
    return Tr("APPROVE_SCREEN_P_OF_W_APPROVED", percent, ProfileLocale::AsCurrency(payment->wholeDV));
  }
  const auto done = std::ranges::count_if(info.choreEvents, [](const ChoreEventPtr& c) { return c->done == 1; });
  return Tr("APPROVE_SCREEN_X_OF_Y_DONE", static_cast<int>(done), static_cast<int>(info.choreEvents.size()));
}

void ApproveItem::Attach() {
  // Detaching first keeps a second Attach from connecting the handlers twice, which would run them
  // twice for one tick.
  Detach();
  m_handlers = {connect(Approve, &Toggle::onValueChanged, this, &ApproveItem::OnApproveChanged),
                connect(Ignore, &Toggle::onValueChanged, this, &ApproveItem::OnIgnoreChanged)};
}

void ApproveItem::Detach() {
  for (const QMetaObject::Connection& handler : m_handlers) disconnect(handler);
  m_handlers.clear();
}

Toggle* ApproveItem::MakeChoreToggle(const ChoreEvent& chore, QQuickItem* parent) {
  auto* toggle = SceneObjectPool::Get<Toggle>(ChoreSubItem, ChoreSubItemType, parent);
  if (!toggle) return nullptr;
  toggle->Set(chore.done == 1, false);
  UISetExtensions::SetObjectTitle(toggle, chore.chorename);
  return toggle;
}

void ApproveItem::ReturnChoreToggles() {
  for (const QPointer<Toggle>& toggle : m_choreToggles) {
    // The pointer turns null if the toggle was destroyed in the meantime, so only living ones go
    // back to the pool.
    if (toggle) SceneObjectPool::Return(toggle);
  }
  m_choreToggles.clear();
}

// A payment's chores show only while its row is open, so a folded row holds no boxes for them.
void ApproveItem::LayoutRequiredChoresPanel() {
  // The old boxes go back before anything is checked, so a row that is folded, empty or now a
  // chore keeps none, and a repeated call adds no duplicates.
  ReturnChoreToggles();
  const ApproveInfo* info = Info();
  if (!info || !info->IsAllowanceEvent() || !info->expanded()) return;
  for (const ChoreEventPtr& chore : info->choreEvents) {
    if (Toggle* toggle = MakeChoreToggle(*chore, RequiredChoresPanel)) m_choreToggles.emplace_back(toggle);
  }
  RequiredChoresPanel->polish();
}

void ApproveItem::DoClear() {
  m_heightTween.Stop();
  // Has to come before the boxes are reset below, or the reset could reach the handlers as the
  // parent's own change.
  Detach();
  ApproveChangeMark->setVisible(false);
  IgnoreChangeMark->setVisible(false);
  Approve->Set(false, false);
  Ignore->Set(false, false);
  // A fade still running would go on writing the opacity after the line below has reset it.
  TQTween::RemoveAll(ContentFader);
  ContentFader->setOpacity(1);
  Name->SetText({});
  Date->SetText({});
  AllowanceInfo->SetText({});
  Expander->Collapse(false);
  ReturnChoreToggles();
  if (m_toggleChoreSubItem) SceneObjectPool::Return(m_toggleChoreSubItem);
  m_toggleChoreSubItem.clear();
  Expander->setVisible(false);
  AllowanceInfo->setVisible(false);
  emit expandedChanged();
}

void ApproveItem::DoSetupContent() {
  Detach();
  const ApproveInfo* info = Info();
  if (!info) return;
  UpdateMarks();
  Approve->Set(info->isApproved(), false);
  Ignore->Set(info->isIgnored(), false);
  TQTween::RemoveAll(ContentFader);
  ContentFader->setOpacity(info->isIgnored() ? kFaded : 1);
  UpdateEventText();
  LayoutRequiredChoresPanel();
  if (info->IsChoreEvent()) {
    Expander->setVisible(false);
    Expander->Expand(false);
    // A view that showed a chore before still has its box; it is filled again instead of taking a
    // second one from the pool.
    if (!m_toggleChoreSubItem && !info->choreEvents.empty())
      m_toggleChoreSubItem = MakeChoreToggle(*info->choreEvents.front(), Row2);
    else if (m_toggleChoreSubItem && !info->choreEvents.empty()) {
      m_toggleChoreSubItem->Set(info->choreEvents.front()->done == 1, false);
      UISetExtensions::SetObjectTitle(m_toggleChoreSubItem, info->choreEvents.front()->chorename);
    }
    AllowanceInfo->setVisible(false);
  } else {
    Expander->setVisible(!info->choreEvents.empty());
    info->expanded() ? Expander->Expand(false) : Expander->Collapse(false);
    // The box may be left over from a chore that this view showed earlier; a payment lists its
    // chores in the panel instead.
    if (m_toggleChoreSubItem) SceneObjectPool::Return(m_toggleChoreSubItem);
    m_toggleChoreSubItem.clear();
    AllowanceInfo->setVisible(true);
  }
  emit expandedChanged();
  Attach();
}

void ApproveItem::UpdateMarks() {
  const ApproveInfo* info = Info();
  ApproveChangeMark->setVisible(info && info->IsApprovedChanged());
  IgnoreChangeMark->setVisible(info && info->IsIgnoredChanged());
}

void ApproveItem::UpdateEventText() {
  const ApproveInfo* info = Info();
  if (!info) return;
  AllowanceInfo->setVisible(false);
  Name->SetText(NameText(*info));
  const std::optional<TQDate> date = info->EventItem() ? info->EventItem()->GetDisplayDate() : std::nullopt;
  Date->SetText(date ? date->ToShortMonthDayString() : QString());
  if (info->IsAllowanceEvent()) {
    AllowanceInfo->SetText(InfoText(*info));
    AllowanceInfo->setVisible(true);
  }
}

void ApproveItem::UpdateContentFader(bool animate) {
  const ApproveInfo* info = Info();
  const double target = info && info->isIgnored() ? kFaded : 1;
  if (qFuzzyCompare(ContentFader->opacity(), target)) return;
  TQTween::RemoveAll(ContentFader);
  if (!animate) return ContentFader->setOpacity(target);
  const double from = target == 1 ? kFaded : 1;
  TQTween::Tween(ContentFader, 0, 0.3).OnUpdate([fader = ContentFader, from, target](double p) {
    // When a row becomes ignored, the opacity goes from 1 to 0.6, so at p = 0.5 it is 0.8.
    fader->setOpacity(from + (target - from) * p);
  });
}

void ApproveItem::AfterChange() {
  // All three steps read the record, so the decision has to be stored there before this is called.
  UpdateMarks();
  UpdateContentFader(true);
  UpdateEventText();
}

void ApproveItem::OnApproveChanged(bool on) {
  const ApproveInfo* info = Info();
  if (!info) return;
  if (!on) {
    info->SetIsApproved(false);
    return AfterChange();
  }
  const AllowanceEvent* payment = info->AsAllowanceEvent();
  const int option = LocalDataKeeper::Instance().ApproveAllowanceOption();
  // Option 0 asks for the amount in a dialog, option 1 approves the full amount, and any other
  // value approves the amount the row already has. Chores skip the dialog whatever the option is.
  if (payment && option == 0) {
    Detach();
    // The box goes back to off because nothing is decided until the dialog returns an amount.
    Approve->Set(false, false);
    Attach();
    const ChoreShare share = ShareOfChores(info->choreEvents);
    auto settings = std::make_shared<ApprovePartialAllowanceScreenSettings>();
    settings->value = info->ValueDV();
    settings->whole = payment->wholeDV;
    settings->donechores = share.doneChores;
    settings->totalchores = share.totalChores;
    settings->donepoints = share.donePoints;
    settings->totalpoints = share.totalPoints;
    settings->approved = info->isApproved();
    settings->useeditlanguage = false;
    // The shared pointer keeps this record alive while the dialog is open, even if the view moves
    // on to another row.
    const auto record = std::dynamic_pointer_cast<const ApproveInfo>(Data());
    settings->ResultAction = {this, [this, record](const Decimal& amount) { OnPartialResult(record, amount); }};
    ScreenManager::Instance().ShowScreenFullScreen(PanelScreens::ApprovePartialAllowance, ShowType::Over, false,
                                                   settings);
    return;
  }
  // The amount comes before SetIsApproved, whose callback may already work out the change in money
  // from it.
  if (payment && option == 1) info->SetValueDV(payment->wholeDV);
  Detach();
  // SetIsApproved clears the ignoring in the record only, so the box has to follow by hand.
  Ignore->Set(false, false);
  Attach();
  info->SetIsApproved(true);
  AfterChange();
}

void ApproveItem::OnPartialResult(const std::shared_ptr<const ApproveInfo>& record, const Decimal& amount) {
  if (!record) return;
  // An amount of 0 or less withdraws the approval and sets the row's value to 0. The record is
  // updated even when its row is no longer in view.
  if (amount > 0) {
    record->SetValueDV(amount);
    record->SetIsApproved(true);
  } else {
    record->SetValueDV(0);
    record->SetIsApproved(false);
  }
  // The view may show another row by now; that one keeps its own boxes.
  if (Data().get() != record.get()) return;
  Detach();
  Approve->Set(record->isApproved(), false);
  // Withdrawing an approval leaves the ignoring as it was, so the box is cleared only after an
  // approval.
  if (record->isApproved()) Ignore->Set(false, false);
  Attach();
  AfterChange();
}

void ApproveItem::OnIgnoreChanged(bool on) {
  const ApproveInfo* info = Info();
  if (!info) return;
  // Ignoring drops the approval, but taking the ignoring back doesn't restore it; the parent has
  // to approve again.
  if (on) {
    Detach();
    Approve->Set(false, false);
    Attach();
  }
  info->SetIsIgnored(on);
  AfterChange();
}

void ApproveItem::OnExpandClicked() {
  const ApproveInfo* info = Info();
  if (!info || !info->IsAllowanceEvent() || info->choreEvents.empty()) return;
  // Measured before the panel changes, as this is the height the tween starts from.
  const double from = height();
  info->SetExpanded(!info->expanded());
  info->expanded() ? Expander->Expand(true) : Expander->Collapse(true);
  // Reads the expanded flag, so it has to follow SetExpanded: opening borrows the chore boxes and
  // folding gives them back.
  LayoutRequiredChoresPanel();
  emit expandedChanged();
  m_heightTween.Run(from, info->expanded());
}

}  // namespace kelvo
