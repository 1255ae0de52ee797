/*
 * Holds the clock of a change and adds to the family's notices. SetNow splits one moment into
 * epoch seconds and a date and second of day in the family's zone. Notify stamps a notice with
 * that time and a new key, has NoticeText word it, and keeps the list short.
 */
#include "devserver/rules/change.h"

#include "devserver/rules/zones.h"

namespace kelvo::devserver {
namespace {

constexpr size_t kKeptNotices = 30;

// Written as the app writes an amount in English, thousands grouped, so that the banner and the list agree.
QString MoneyText(Cents amount, const QString& currency) {
  static const std::map<QString, QString> symbols = {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}};
  QString number = AmountText(amount);
  const qsizetype digitsFrom = amount < 0 ? 1 : 0;
  // For -123456.00 the point is at 7, so a comma goes in at 4; the next position, 1, is not past
  // the first digit, which leaves -123,456.00.
  for (qsizetype at = number.indexOf('.') - 3; at > digitsFrom; at -= 3) number.insert(at, ',');
  const auto symbol = symbols.find(currency);
  // Trimming takes off the space that an empty currency would leave at the end.
  return symbol == symbols.end() ? (number + ' ' + currency).trimmed() : symbol->second + number;
}

// The app words a notice in its own language for the list; this text is for the banner.
QString NoticeText(const Notice& notice, const QString& name, const QString& currency) {
  const QString amount = MoneyText(notice.value, currency);
  const QString& subject = notice.subject;
  switch (notice.kind) {
    case NoticeKind::ChoresToday: return name + " has chores to do today.";
    case NoticeKind::ChoreDone: return name + " finished a chore: " + subject;
    case NoticeKind::PaymentsWaiting: return name + " has a payment waiting for approval.";
    case NoticeKind::Spent: return name + " spent " + amount + ".";
    case NoticeKind::Deposit: return name + " received " + amount + ".";
    case NoticeKind::Deduction: return amount + " was deducted from " + name + ".";
    case NoticeKind::Withholding: return "Payments withheld from " + name + ": " + QString::number(notice.value / 100);
    case NoticeKind::PaymentApproved: return amount + " was approved for " + name + ".";
    case NoticeKind::GoalReached: return name + " reached a savings goal: " + subject;
    case NoticeKind::Message: break;
  }
  return subject;
}

}  // namespace

Change::Change(Family& family, const QDateTime& now, std::function<int()> newKey)
    : family(family), m_newKey(std::move(newKey)) {
  SetNow(now);
}

// At 23:30 UTC on 1 May, a zone two hours ahead gives 2 May and second 5400. Date and second stay
// as they are until the next call, even if the zone setting changes.
void Change::SetNow(const QDateTime& now) {
  const QDateTime local = now.toTimeZone(ZoneNamed(family.settings.zone));
  m_now = now.toSecsSinceEpoch();
  m_today = local.date();
  m_secondOfDay = local.time().msecsSinceStartOfDay() / 1000;
}

void Change::Notify(NoticeKind kind, const Child& child, Cents value, const QString& subject) {
  auto& notices = family.notices;
  Notice& notice = notices.emplace_back(Notice{NewKey(), kind, child.key, subject, value, {}, m_now});
  notice.text = NoticeText(notice, child.name, family.settings.currency);
  // Erasing shifts the list and invalidates the reference to the new notice, so its text has to be
  // set before.
  if (notices.size() > kKeptNotices) notices.erase(notices.begin());
}

}  // namespace kelvo::devserver
