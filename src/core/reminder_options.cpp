/*
 * Keeps a list of the kinds that are switched on and a list of receivers, and turns both into JSON
 * and back. A kind is off when it has no entry. The flag receiversset decides how the receivers
 * are read: before a choice they merely mirror the children held, afterwards they are the choice
 * itself.
 */
#include "core/reminder_options.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/allowances_manager.h"
#include "model/json_reader.h"
#include "model/json_writer.h"

namespace kelvo {
namespace {

using Json = nlohmann::ordered_json;

constexpr ReminderOptions::TimeOfDay kDefaultTime{.hour = 8, .minute = 0};

}  // namespace

void ReminderOptions::TimeOfDay::Read(JsonReader& reader) {
  reader.Read("hour", hour);
  reader.Read("minute", minute);
}

ReminderOptions::Notification::Notification(NotifyType type, std::vector<TimeOfDay> times)
    : type(type), times(std::move(times)) {
  ensureDefaultTime();
}

// Takes the times as they were stored. A timed kind read without any gets its default only when
// GetNotifyOption asks for it.
void ReminderOptions::Notification::Read(JsonReader& reader) {
  reader.Read("type", type);
  reader.Read("times", times);
}

bool ReminderOptions::Notification::canHaveTime() const {
  return type == NotifyType::TYPE_CHORE_TODAY || type == NotifyType::TYPE_PAYMENTS_WAITING;
}

void ReminderOptions::Notification::ensureDefaultTime() {
  // A deposit notice given 9:30 ends up with no time, and a chore reminder given none gets 8:00.
  // Times that a timed kind already has are kept.
  if (!canHaveTime()) {
    times.clear();
  } else if (times.empty()) {
    times.push_back(kDefaultTime);
  }
}

void ReminderOptions::Receiver::Read(JsonReader& reader) { reader.Read("pk", pk); }

ReminderOptions ReminderOptions::GetDefaultReminderOptions() {
  using enum NotifyType;
  ReminderOptions options;
  for (const NotifyType type :
       {TYPE_CHORE_DONE, TYPE_CHILD_SPENT, TYPE_PAYMENTS_WAITING, TYPE_DEPOSIT, TYPE_DEDUCTION, TYPE_WITHHOLDING,
        TYPE_PAYMENT_APPROVED, TYPE_CHORE_TODAY, TYPE_RAW_MESSAGE, TYPE_SAVINGS_GOAL_REACHED}) {
    options.SetNotifyOption(Notification(type));
  }
  return options;
}

void ReminderOptions::Read(JsonReader& reader) {
  reader.Read("notifications", notifications);
  reader.Read("nosound", nosound);
  reader.Read("receiversset", receiversset);
  reader.Read("receivers", m_receivers);
}

QString ReminderOptions::ToJson() const {
  // Made an array explicitly, because a default Json value is null and an empty list would be
  // written as null instead of []. The ordered Json type keeps the keys in the order written here.
  Json kinds = Json::array();
  for (const Notification& notification : notifications) {
    Json times = Json::array();
    for (const TimeOfDay& time : notification.times) times.push_back({{"hour", time.hour}, {"minute", time.minute}});
    kinds.push_back({{"type", static_cast<int>(notification.type)}, {"times", times}});
  }
  Json receivers = Json::array();
  for (const Receiver& receiver : m_receivers) receivers.push_back({{"pk", receiver.pk}});

  const Json options{
      {"notifications", kinds}, {"nosound", nosound}, {"receiversset", receiversset}, {"receivers", receivers}};
  return ToJsonText(options);
}

ReminderOptions::NotifyOption ReminderOptions::GetNotifyOption(NotifyType type) {
  const auto stored = std::ranges::find(notifications, type, &Notification::type);
  if (stored == notifications.end()) return {Notification(type), false};
  // Repairs the stored entry too, which is why this method is not const. The caller gets a copy,
  // so changing the result does not change the options.
  stored->ensureDefaultTime();
  return {*stored, true};
}

bool ReminderOptions::IsNotifyOptionSet(NotifyType type) const {
  return std::ranges::count(notifications, type, &Notification::type) > 0;
}

void ReminderOptions::SetNotified(const std::vector<int>& allowancePks) {
  std::set<int> held;
  for (const Receiver& receiver : m_receivers) held.insert(receiver.pk);
  // Compared as sets, so order and repeats do not count: with 3 and 5 held, a choice of 5, 3, 5
  // leaves everything as it is, the JSON text included. The first choice is always stored, even if
  // it names the same children.
  if (receiversset && held == std::set(allowancePks.begin(), allowancePks.end())) return;
  SetReceivers(allowancePks);
  receiversset = true;
}

bool ReminderOptions::IsNotifiedSet(int allowancePk) const {
  return !receiversset || std::ranges::count(m_receivers, allowancePk, &Receiver::pk) > 0;
}

void ReminderOptions::FixAllowances() {
  const AllowancesManager& children = AllowancesManager::Instance();
  // After a choice, children that are gone are dropped but new ones are not added: with 3 and 5
  // chosen, losing 5 and gaining 7 leaves just 3.
  if (receiversset) {
    std::erase_if(m_receivers, [&](const Receiver& receiver) { return !children.GetAllowance(receiver.pk); });
  } else {
    SetReceivers(children.AllowancePKs());
  }
}

// Leaves receiversset alone, so that FixAllowances can refill the list without turning it into a
// choice.
void ReminderOptions::SetReceivers(const std::vector<int>& allowancePks) {
  m_receivers.clear();
  for (const int pk : allowancePks) m_receivers.push_back({pk});
}

}  // namespace kelvo
