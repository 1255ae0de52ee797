/*
 * Turns the event behind a ledger row into the text, search match, menu options and order that the
 * list works with. GetDisplayTextLines builds up to three lines from the event and from public
 * fields that the constructors leave empty, such as the account names, the parent events and the
 * chores, so these must be set before the text is read. HasKeywords searches the same lines plus
 * the date, amounts and status. A row's amount is its own copy in m_adjustment, whose sign steers
 * much of the wording.
 */
#include "screens/ledger/ledger_info.h"

#include <algorithm>

#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {

using Code = AllowanceEvent::EventCodes;

QString EventCodeName(Code code) {
  switch (code) {
    case Code::DAILY_ALLOWANCE: return "DAILY_ALLOWANCE"_L1;
    case Code::WEEKLY_ALLOWANCE: return "WEEKLY_ALLOWANCE"_L1;
    case Code::EDIT_TOTAL: return "EDIT_TOTAL"_L1;
    case Code::EDIT_DAILY: return "EDIT_DAILY"_L1;
    case Code::EDIT_WEEKLY: return "EDIT_WEEKLY"_L1;
    case Code::EDIT_LEVEL: return "EDIT_LEVEL"_L1;
    case Code::SPEND: return "SPEND"_L1;
    case Code::REWARD: return "REWARD"_L1;
    case Code::PUNISH_LEVEL: return "PUNISH_LEVEL"_L1;
    case Code::PUNISH_TOTAL: return "PUNISH_TOTAL"_L1;
    case Code::MONTHLY_ALLOWANCE: return "MONTHLY_ALLOWANCE"_L1;
    case Code::EDIT_MONTHLY: return "EDIT_MONTHLY"_L1;
    case Code::AUTO_TRANSFER: return "AUTO_TRANSFER"_L1;
    case Code::MANUAL_TRANSFER: return "MANUAL_TRANSFER"_L1;
  }
  // A value that none of the cases names still gets a readable text, its number.
  return QString::number(static_cast<int>(code));
}

// The empty result for other chore types matters to GetDisplayTextLines, which drops it so that
// the chore's name moves up to the first line.
QString ChoreKindText(const ChoreEvent& chore) {
  if (chore.choretype == ChoreTypes::UpForGrabs) return Tr("LEDGER_SCREEN_UPFORGRABS_CHORE");
  if (chore.choretype == ChoreTypes::Reward) return Tr("LEDGER_SCREEN_REWARD_CHORE");
  return {};
}

std::optional<int> PercentOfWhole(const Decimal& part, const Decimal& whole) {
  // This also keeps the division below from meeting a zero.
  if (whole <= 0) return std::nullopt;
  // Multiplying by 100 first makes the rounding fall on whole percents: 1 of 8 gives 12.5 and so
  // 12, 3 of 8 gives 37.5 and so 38.
  const qint64 percent = (Decimal(100) * part / whole).Round(0, Decimal::Rounding::HalfEven).ToInt64();
  // A part larger than the whole ends at 100, so 15 of 10 gives 100 and not 150; a negative part
  // ends at 0.
  return static_cast<int>(std::clamp<qint64>(percent, 0, 100));
}

LedgerInfo::LedgerInfo(BaseEventPtr event, const Decimal& balance, bool live)
    : m_event(std::move(event)), m_liveData(live), m_balance(balance) {
  // Reads m_event, since the parameter has been moved from by now. The amount is copied once, so
  // SetAdjustmentDV can later change the row without touching the event.
  if (m_event) m_adjustment = m_event->GetAdjustment();
}

// IsDataLoader goes by the callback alone, so `onHistoryLoad` must not be empty. With no event
// set, the row has no text lines and offers no menu.
LedgerInfo::LedgerInfo(int historyIndex, RowCallback onHistoryLoad)
    : onHistoryLoadCallback(std::move(onHistoryLoad)), m_historyindex(historyIndex) {}

bool LedgerInfo::IsAutoTransfer() const {
  const AllowanceEvent* event = AsAllowanceEvent();
  return event && event->code == Code::AUTO_TRANSFER;
}

// Goes by the row's own amount, so a payment that brought nothing doesn't count even when it is
// live.
bool LedgerInfo::IsLiveAllowancePaymentWithValue() const {
  const AllowanceEvent* event = AsAllowanceEvent();
  return m_liveData && event && event->IsAllowancePayment() && m_adjustment > 0;
}

// Empty lines are left out and later ones move up, so a position has no fixed meaning. A reward
// chore gives kind, name and description; a required chore gives name and description. LedgerItem
// shows the lines by position.
QStringList LedgerInfo::GetDisplayTextLines() const {
  QStringList lines;
  const auto add = [&lines](const QString& line) {
    if (!line.isEmpty()) lines.append(line);
  };
  if (const ChoreEvent* chore = AsChoreEvent()) {
    add(ChoreKindText(*chore));
    add(chore->chorename);
    add(chore->choredesc);
  } else if (const AllowanceEvent* event = AsAllowanceEvent()) {
    add(GetAllowanceEventNameText(*event));
    add(GetAllowanceEventLine2(*event));
    add(GetAllowanceEventLine3(*event));
  }
  return lines;
}

// Uses nothing but its argument, because GetAllowanceEventLine3 also calls it for the parent
// payment of an automatic transfer. Row state such as m_adjustment would be the wrong event's
// there.
QString LedgerInfo::GetAllowanceEventNameText(const AllowanceEvent& event) const {
  switch (event.code) {
    case Code::DAILY_ALLOWANCE: return Tr("LEDGER_SCREEN_DAILY");
    case Code::WEEKLY_ALLOWANCE: return Tr("LEDGER_SCREEN_WEEKLY");
    case Code::EDIT_TOTAL: return Tr("LEDGER_SCREEN_SAVINGS_TOTAL");
    case Code::EDIT_DAILY: return Tr("LEDGER_SCREEN_EDIT_DAILY");
    case Code::EDIT_WEEKLY: return Tr("LEDGER_SCREEN_EDIT_WEEKLY");
    case Code::EDIT_LEVEL:
    case Code::PUNISH_LEVEL: return Tr("LEDGER_SCREEN_PUNISH_LEVEL");
    case Code::SPEND: return Tr("LEDGER_SCREEN_SPENT");
    case Code::REWARD: return Tr("LEDGER_SCREEN_REWARD");
    case Code::PUNISH_TOTAL: return Tr("LEDGER_SCREEN_PUNISH_TOTAL");
    case Code::MONTHLY_ALLOWANCE: return Tr("LEDGER_SCREEN_MONTH");
    case Code::EDIT_MONTHLY: return Tr("LEDGER_SCREEN_EDIT_MONTHLY");
    case Code::AUTO_TRANSFER: return Tr("GRAPH_SCREEN_AUTO_TRANSFER");
    case Code::MANUAL_TRANSFER: return Tr("GRAPH_SCREEN_MANUAL_TRANSFER");
  }
  return EventCodeName(event.code);
}

// Mixes the event with the row's own amount and account names, so `event` has to be the row's own
// event.
QString LedgerInfo::GetAllowanceEventLine2(const AllowanceEvent& event) const {
  switch (event.code) {
    case Code::DAILY_ALLOWANCE:
    case Code::WEEKLY_ALLOWANCE:
    case Code::MONTHLY_ALLOWANCE: {
      // With 5 booked of a whole of 20, the line tells of 25 percent of 20; a payment that brought
      // nothing gets no line.
      if (m_adjustment <= 0) return {};
      // A payment booked without its full amount has no share to show.
      const std::optional<int> percent = PercentOfWhole(m_adjustment, event.wholeDV);
      if (!percent) return {};
      return Tr("LEDGER_SCREEN_PERCENT_OF_WHOLE", *percent, ProfileLocale::AsCurrency(event.wholeDV));
    }
    case Code::EDIT_DAILY:
    case Code::EDIT_WEEKLY:
    case Code::EDIT_MONTHLY: return ProfileLocale::AsCurrency(event.valueDV);
    // Levels are shown as whole numbers, cut and not rounded: 3.7 reads 3.
    case Code::EDIT_LEVEL: return QString::number(event.valueDV.Truncate().ToInt64());
    case Code::SPEND:
    case Code::PUNISH_TOTAL: return accountName.isEmpty() ? QString() : Tr("LEDGER_SCREEN_FROM_ACCOUNT", accountName);
    case Code::REWARD: return accountName.isEmpty() ? QString() : Tr("LEDGER_SCREEN_TO_ACCOUNT", accountName);
    case Code::PUNISH_LEVEL: return event.desc;
    case Code::AUTO_TRANSFER:
    case Code::MANUAL_TRANSFER: {
      if (m_adjustment.IsZero()) return {};
      // The sign tells the direction. An amount of 5 came from the other account, -5 went to it;
      // zero has already returned.
      const bool incoming = m_adjustment >= 0;
      if (otherAccountName.isEmpty())
        return Tr(incoming ? "LEDGER_SCREEN_FROM_OTHER_ACCOUNT" : "LEDGER_SCREEN_TO_OTHER_ACCOUNT");
      return Tr(incoming ? "LEDGER_SCREEN_FROM_ACCOUNT" : "LEDGER_SCREEN_TO_ACCOUNT", otherAccountName);
    }
    case Code::EDIT_TOTAL: break;
  }
  return {};
}

namespace {

QString ShortDate(const std::optional<TQDate>& date) { return date ? date->ToShortMonthDayString() : QString(); }

}  // namespace

// The last line holds detail that LedgerItem shows only in an open row: the chore count, the note,
// or the source of an automatic transfer.
QString LedgerInfo::GetAllowanceEventLine3(const AllowanceEvent& event) const {
  switch (event.code) {
    case Code::DAILY_ALLOWANCE:
    case Code::WEEKLY_ALLOWANCE:
    case Code::MONTHLY_ALLOWANCE: {
      if (choreEvents.empty()) return {};
      // Just the value 1 counts as done, while the total takes in each chore of the list. Values
      // 1, 0 and 1 read as 2 of 3.
      const auto done = std::ranges::count_if(choreEvents, [](const ChoreEventPtr& c) { return c->done == 1; });
      return Tr("LEDGER_SCREEN_ALLOWANCE_CHORES_DONE", static_cast<int>(done), static_cast<int>(choreEvents.size()));
    }
    case Code::SPEND:
    case Code::REWARD:
    case Code::PUNISH_TOTAL:
    case Code::MANUAL_TRANSFER: return event.desc;
    case Code::AUTO_TRANSFER:
      // The payment is looked at before the chore, so it wins if both are set. With neither there
      // is no source to name and the line stays out.
      if (parentAllowanceEvent) {
        return Tr("LEDGER_SCREEN_SOURCE_2", ShortDate(parentAllowanceEvent->GetAdjustmentDate()),
                  GetAllowanceEventNameText(*parentAllowanceEvent));
      }
      if (parentChoreEvent) {
        return Tr("LEDGER_SCREEN_SOURCE_3", ShortDate(parentChoreEvent->GetAdjustmentDate()),
                  ChoreKindText(*parentChoreEvent), parentChoreEvent->chorename);
      }
      return {};
    default: break;
  }
  return {};
}

// A row matches on what it shows and on some words it may show elsewhere. With no keywords it
// passes, so an empty field hides nothing.
bool LedgerInfo::HasKeywords(const QStringList& keywords, bool allWords) const {
  if (keywords.isEmpty()) return true;
  QStringList parts = GetDisplayTextLines();
  if (m_event) {
    if (const std::optional<TQDate> date = m_event->GetAdjustmentDate()) {
      parts.append(date->ToShortMonthDayString());
      parts.append(QString::number(date->Year()));
    }
    // Zero amounts stay out, or a search for "0" would hit rows for figures that mean nothing
    // there.
    if (!m_adjustment.IsZero()) parts.append(ProfileLocale::AsCurrencyNoSymbol(m_adjustment, false));
    if (!m_balance.IsZero()) parts.append(ProfileLocale::AsCurrencyNoSymbol(m_balance, false));
    // The same condition under which LedgerItem shows its unapproved block. Both status texts go
    // in, so an event that is ignored and unapproved is found by either, though the view shows
    // one.
    if (m_adjustment.IsZero() && m_event->HasPossibleAdjustment()) {
      if (!m_event->IsApproved()) parts.append(Tr("LEDGER_ADJUSTMENT_NOT_APPROVED"));
      if (m_event->IsIgnored()) parts.append(Tr("LEDGER_ADJUSTMENT_IGNORED"));
      parts.append(ProfileLocale::AsCurrency(m_event->GetPossibleAdjustment()));
    }
    if (const ChoreEvent* chore = AsChoreEvent(); chore && chore->done > 0) parts.append(Tr("APPROVE_SCREEN_DONE"));
  }
  // The blank between parts keeps a keyword without blanks from matching across two of them.
  // Matching is by part of a word and without regard to case, so "low" finds "Allowance".
  const QString text = parts.join(' ').toLower();
  const auto found = [&text](const QString& word) { return text.contains(word.toLower()); };
  return allWords ? std::ranges::all_of(keywords, found) : std::ranges::any_of(keywords, found);
}

// For chores and payments, approve and unapprove exclude each other. Kinds that fall to the
// default offer nothing, so show() is false and LedgerItem puts no edit button on the row.
LedgerInfo::MenuOptions LedgerInfo::GetMenuOptions() const {
  MenuOptions options;
  if (const ChoreEvent* chore = AsChoreEvent()) {
    options.approve = !chore->IsApproved();
    options.unapprove = chore->IsApproved();
  } else if (const AllowanceEvent* event = AsAllowanceEvent()) {
    switch (event->code) {
      case Code::EDIT_TOTAL:
      case Code::SPEND:
      case Code::REWARD:
      case Code::PUNISH_TOTAL:
      case Code::MANUAL_TRANSFER: options.edit = options.del = true; break;
      case Code::DAILY_ALLOWANCE:
      case Code::WEEKLY_ALLOWANCE:
      case Code::MONTHLY_ALLOWANCE:
        // A payment must be approved before it can be edited, and it can't be deleted.
        options.edit = event->IsApproved();
        options.approve = !event->IsApproved();
        options.unapprove = event->IsApproved();
        break;
      default: break;
    }
  }
  return options;
}

bool LedgerInfo::operator==(const LedgerInfo& other) const {
  // Events are compared with Equals and not by pointer, so two rows built from separate copies can
  // be equal. Two rows without an event also match here, and the page index then tells loader rows
  // apart.
  const bool sameEvent =
      (!m_event && !other.m_event) || (m_event && other.m_event && m_event->Equals(other.m_event.get()));
  return sameEvent && m_liveData == other.m_liveData && m_adjustment == other.m_adjustment &&
         m_balance == other.m_balance && m_dataWasRequested == other.m_dataWasRequested &&
         m_historyindex == other.m_historyindex &&
         std::ranges::equal(choreEvents, other.choreEvents,
                            [](const ChoreEventPtr& a, const ChoreEventPtr& b) { return a->Equals(b.get()); });
}

int LedgerInfo::CompareTo(const LedgerInfo* other) const {
  if (!other) return 1;
  const std::optional<TQDate> mine = m_event ? m_event->GetDisplayDate() : std::nullopt;
  const std::optional<TQDate> theirs = other->m_event ? other->m_event->GetDisplayDate() : std::nullopt;
  // A row without a display date ranks below one that has a date, and two without are level.
  const int byDate = mine ? mine->CompareTo(theirs) : (theirs ? -1 : 0);
  if (byDate != 0) return byDate;
  if (const AllowanceEvent* event = AsAllowanceEvent(); event && !other->IsAllowanceEvent())
    return event->code == Code::DAILY_ALLOWANCE ? 1 : -1;
  return 0;
}

}  // namespace kelvo
