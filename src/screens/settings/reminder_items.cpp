/*
 * Fills the rows for reminder times, kinds of reminder and children, and reports what the user
 * changes in them. A kind with times keeps a list of time rows, which send their changes,
 * additions and removals to it; it adjusts the list and then tells its own owner through one
 * callback. Values are set without notice, so callbacks come from later changes and not from the
 * filling. The list's order is both the order on the page and the order in which times are read
 * out.
 */
#include "screens/settings/reminder_items.h"

#include <algorithm>

#include "controls/templates.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

constexpr int kMinuteChoices[] = {0, 15, 30, 45};

// Writes 5 as "05". The minute list and the search in it both use this, so their texts match.
QString TwoDigits(int number) { return QString("%1").arg(number, 2, 10, QChar('0')); }

}  // namespace

void ReminderTimeItem::Setup(const ReminderOptions::TimeOfDay& time, Callback onChange, Callback onTimeAdd,
                             Callback onTimeRemove) {
  // Twelve comes first so that an entry's position is the hour modulo 12: position 0 is "12" and
  // position 5 is "5".
  QStringList hours{"12"};
  for (int hour = 1; hour < 12; ++hour) hours << QString::number(hour);
  QStringList minutes;
  for (const int minute : kMinuteChoices) minutes << TwoDigits(minute);
  hourDropDown->ClearOptions();
  hourDropDown->AddOptions(hours);
  minutesDropDown->ClearOptions();
  minutesDropDown->AddOptions(minutes);
  ampmDropDown->ClearOptions();
  ampmDropDown->AddOptions(QStringList{Tr("COMMON_AM"), Tr("COMMON_PM")});

  // Hour 0 gives position 0 with AM, 12 gives position 0 with PM, and 17 gives position 5 with PM.
  // A negative hour falls back to position 0.
  hourDropDown->Set(std::max(0, time.hour >= 12 ? time.hour - 12 : time.hour), false);
  // A minute the list doesn't offer shows as its first, "00".
  minutesDropDown->Set(std::max(0, static_cast<int>(minutes.indexOf(TwoDigits(time.minute)))), false);
  ampmDropDown->Set(time.hour > 11 ? 1 : 0, false);

  m_onChange = std::move(onChange);
  m_onTimeAdd = std::move(onTimeAdd);
  m_onTimeRemove = std::move(onTimeRemove);
  // Meant to run once for each row: nothing is disconnected first, so a second call would make
  // every change report twice.
  for (TQDropDown* dropDown : {hourDropDown, minutesDropDown, ampmDropDown}) {
    connect(dropDown, &TQDropDown::onValueChanged, this, [this] { m_onChange(this); });
  }
  connect(addButton, &Button::Clicked, this, [this] { m_onTimeAdd(this); });
  connect(removeButton, &Button::Clicked, this, [this] { m_onTimeRemove(this); });
}

// Undoes the split made in Setup: PM at position 5 is 12 + 5 = 17, and AM at position 0 is
// midnight, 0.
int ReminderTimeItem::Hour() const { return (ampmDropDown->Value() == 1 ? 12 : 0) + hourDropDown->Value(); }

// Read from the text, as the position isn't the minute: position 2 shows "30". A stored 20, which
// the list lacks, therefore reads back as 0.
int ReminderTimeItem::Minute() const { return minutesDropDown->ShownText().toInt(); }

void ReminderTimeItem::SetAddEnabled(bool enabled) {
  addButton->setEnabled(enabled);
  addButton->setOpacity(enabled ? 1 : 0.5);
  removeButton->setEnabled(true);
  removeButton->setOpacity(1);
}

void ReminderTypeTimesItem::Setup(const ReminderOptions::Notification& notification, bool on, const QString& titleText,
                                  kelvo::Callback<> onChange) {
  m_notifytype = notification.type;
  m_canhavetimes = notification.canHaveTime();
  title->SetText(titleText);
  // The row can be set up again, so the earlier connection goes first; otherwise one switch would
  // be reported twice.
  disconnect(toggle, &Toggle::onValueChanged, this, nullptr);
  toggle->Set(on, false);
  m_onChange = std::move(onChange);
  connect(toggle, &Toggle::onValueChanged, this, &ReminderTypeTimesItem::OnToggled);
  InitTimes(notification.times);
}

void ReminderTypeTimesItem::InitTimes(const std::vector<ReminderOptions::TimeOfDay>& times) {
  for (const auto& item : m_times) {
    if (item) item->deleteLater();
  }
  m_times.clear();
  if (m_canhavetimes) {
    // The current size is the index, so each time goes to the end. A row that couldn't be made
    // leaves no gap.
    for (const ReminderOptions::TimeOfDay& time : times) MakeTime(time, static_cast<int>(m_times.size()));
  }
  UpdateTimesVisible();
  RefreshButtons();
}

ReminderTimeItem* ReminderTypeTimesItem::MakeTime(const ReminderOptions::TimeOfDay& time, int index) {
  auto* item = Templates::Make<ReminderTimeItem>(reminderTimeItemTemplate, timesParent);
  if (!item) return nullptr;
  item->Setup(time, {this, [this](ReminderTimeItem*) { OnTimeChanged(); }},
              {this, [this](ReminderTimeItem* row) { OnTimeAdd(row); }},
              {this, [this](ReminderTimeItem* row) { OnTimeRemove(row); }});
  // The layout shows its children in the order in which they stack.
  if (index > 0 && m_times[index - 1]) item->stackAfter(m_times[index - 1]);
  // Stacking and list must place the row at the same index, or times would be read out in another
  // order than shown. The index may be at most the list's size.
  m_times.insert(m_times.begin() + index, item);
  return item;
}

std::vector<ReminderTimeItem*> ReminderTypeTimesItem::TimeItems() const {
  std::vector<ReminderTimeItem*> items;
  for (const auto& item : m_times) {
    if (item) items.push_back(item);
  }
  return items;
}

std::optional<ReminderOptions::Notification> ReminderTypeTimesItem::GetNotifyOption() const {
  if (!isOn()) return std::nullopt;
  std::vector<ReminderOptions::TimeOfDay> times;
  for (const ReminderTimeItem* item : TimeItems()) times.push_back(item->TimeOfDay());
  return ReminderOptions::Notification(m_notifytype, times);
}

ReminderTimeItem* ReminderTypeTimesItem::FirstTimeItem() const {
  const std::vector<ReminderTimeItem*> items = TimeItems();
  // Gives null while the kind is off or has no times, so callers must check.
  return isOn() && !items.empty() ? items.front() : nullptr;
}

void ReminderTypeTimesItem::SetIsOn(bool on) {
  toggle->Set(on, false);
  // The silent set doesn't reach OnToggled, so the times are shown or hidden here.
  UpdateTimesVisible();
}

void ReminderTypeTimesItem::OnToggled() {
  UpdateTimesVisible();
  m_onChange();
}

void ReminderTypeTimesItem::OnTimeChanged() { m_onChange(); }

void ReminderTypeTimesItem::OnTimeAdd(ReminderTimeItem* item) {
  const auto at = std::ranges::find_if(m_times, [item](const auto& time) { return time == item; });
  if (at == m_times.end() || m_times.size() >= kMostTimes) return;
  // The new time starts as a copy of the one whose button was pressed and goes right after it:
  // pressed at index 1, it lands at index 2.
  MakeTime(item->TimeOfDay(), static_cast<int>(at - m_times.begin()) + 1);
  m_onChange();
  RefreshButtons();
}

// The last time stays where it is, switched off with its kind, for when the kind comes back on.
void ReminderTypeTimesItem::OnTimeRemove(ReminderTimeItem* item) {
  if (TimeItems().size() < 2) {
    // This set does notify, so OnToggled hides the times and reports the change.
    toggle->Set(false, true);
    return;
  }
  std::erase_if(m_times, [item](const auto& time) { return !time || time == item; });
  // Taken out of the layout at once, since deletion waits for the event loop. It has to wait,
  // because this call comes from the row's own button.
  item->setParentItem(nullptr);
  item->deleteLater();
  m_onChange();
  RefreshButtons();
}

void ReminderTypeTimesItem::UpdateTimesVisible() { timesParent->setVisible(isOn() && m_canhavetimes); }

void ReminderTypeTimesItem::RefreshButtons() {
  // At five times the add buttons go off on all the rows; removing one brings them back.
  const bool more = TimeItems().size() < kMostTimes;
  for (ReminderTimeItem* item : TimeItems()) item->SetAddEnabled(more);
}

void ReminderReceiverItem::Setup(int allowancePk, const QString& name, bool on,
                                 kelvo::Callback<ReminderReceiverItem*, bool> onChange) {
  m_allowancePk = allowancePk;
  Title->SetText(name);
  Toggle->Set(on, false);
  m_onChange = std::move(onChange);
  connect(Toggle, &kelvo::Toggle::onValueChanged, this, [this](bool value) { m_onChange(this, value); });
}

void ReminderTypeItem::Setup(ReminderOptions::NotifyType type, bool on, const QString& titleText,
                             kelvo::Callback<> onChange) {
  m_type = type;
  Title->SetText(titleText);
  Toggle->Set(on, false);
  m_onChange = std::move(onChange);
  connect(Toggle, &kelvo::Toggle::onValueChanged, this, [this] { m_onChange(); });
}

}  // namespace kelvo
