/*
 * Serves the requests that move a child's money, set the level, and list, review and delete
 * entries. The handlers fetch the child, let the rules change it and answer with the child's
 * record or events. The answer is built after the change, as Present ends the changing.
 */
#include "devserver/requests/routes.h"
#include "devserver/rules/approvals.h"
#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

QJsonValue ChildAnswer(Call& call, const Child& child) {
  return QJsonObject{{"allowance", call.Present().ChildRecord(child)}};
}

// Spending, rewarding and deducting share this code; they differ in the code that is stored and in
// the form field that holds the amount.
QJsonValue Move(Call& call, Code code, const QString& amountKey) {
  Child* child = call.NamedChild();
  const Reader& form = call.form;
  const int account = form.Number("accountpk");
  const Cents amount = form.Amount(amountKey);
  // Covers a missing child as well as numbers that couldn't be read, since both refuse the
  // request. Without it the null child would be dereferenced below.
  if (!call.Ok()) return {};
  form.Check(MoveMoney(call.Changing(), *child, code, account, amount, form.OptionalText("description")));
  return ChildAnswer(call, *child);
}

QJsonValue MoveBetweenAccounts(Call& call) {
  Child* child = call.NamedChild();
  const Reader& form = call.form;
  const int from = form.Number("frompk");
  const int to = form.Number("topk");
  const Cents amount = form.Amount("amount");
  if (!call.Ok()) return {};
  form.Check(Transfer(call.Changing(), *child, from, to, amount, form.OptionalText("description")));
  return ChildAnswer(call, *child);
}

QJsonValue SetLevel(Call& call) {
  Child* child = call.NamedChild();
  if (!child) return {};
  Withhold(call.Changing(), *child, call.form.Number("newlevel", -kMostWithheld, 0),
           call.form.OptionalText("description"));
  return ChildAnswer(call, *child);
}

QJsonValue ListEvents(Call& call) {
  const Child* child = call.NamedChild();
  return child ? call.Present().Events(*child) : QJsonValue();
}

QJsonValue ListEverything(Call& call) {
  // One Presenter serves the whole answer, so the changing is ended once, before the first child
  // is written.
  const Presenter presenter = call.Present();
  QJsonArray children;
  for (const Child& child : call.Data().children) children.push_back(presenter.Events(child));
  return QJsonObject{{"allowances", children}, {"choreassignments", presenter.Assignments()}};
}

// The money that payments and chores have brought in.
Cents Earned(const Child& child) {
  Cents sum = 0;
  // Entries that aren't payments count as 0. A payment of 500, another entry of -200 and a chore
  // of 100 give 600.
  for (const Entry& entry : child.entries) sum += entry.IsPayment() ? entry.Adjustment() : 0;
  for (const Instance& instance : child.instances) sum += instance.Adjustment();
  return sum;
}

QJsonValue Review(Call& call) {
  Child* named = call.NamedChild();
  if (!named) return {};
  Child& child = *named;
  const Reader& form = call.form;
  Change& change = call.Changing();

  // Approvals are taken back first, so that what is left below a goal is known when the new ones are split.
  for (const int key : form.Numbers("unapproveevents")) form.Check(UnapproveEntry(change, child, key));
  for (const int key : form.Numbers("unapprovechoreevents")) form.Check(ApproveInstance(change, child, key, false));
  // Measured after the approvals were taken back, so that they don't lessen the sum in the notice.
  // If 1000 falls to 700 and new approvals raise it to 1200, the notice says 500 and not 200.
  const Cents earnedBefore = Earned(child);
  for (const auto& [key, amount] : form.KeyedAmounts("approvevalueevents"))
    form.Check(ApproveEntry(change, child, key, amount));
  for (const int key : form.Numbers("approvechoreevents")) form.Check(ApproveInstance(change, child, key, true));
  for (const int key : form.Numbers("ignoreevents")) form.Check(IgnoreEntry(child, key, true));
  for (const int key : form.Numbers("unignoreevents")) form.Check(IgnoreEntry(child, key, false));
  for (const int key : form.Numbers("ignorechoreevents")) form.Check(IgnoreInstance(child, key, true));
  for (const int key : form.Numbers("unignorechoreevents")) form.Check(IgnoreInstance(child, key, false));
  // An empty or absent field means no new descriptions, and is not read as a document.
  if (!form.OptionalText("descriptions").isEmpty()) {
    for (const auto& [key, text] : form.Document("descriptions").KeyedTexts(Reader::kLongestNote))
      form.Check(DescribeEntry(child, key, text));
  }

  const Cents approved = Earned(child) - earnedBefore;
  // The notice needs the flag and a sum above 0, so a review that approves nothing stays silent.
  // It has to be given before ListEvents ends the changing.
  if (form.Has("sendnotification") && form.Flag("sendnotification") && approved > 0) {
    change.Notify(NoticeKind::PaymentApproved, child, approved);
  }
  return ListEvents(call);
}

QJsonValue Delete(Call& call) {
  // A missing child needs no return of its own here: ListEvents looks it up again and gives null
  // data.
  if (Child* child = call.NamedChild()) call.form.Check(DeleteEntry(*child, call.form.Number("eventpk")));
  return ListEvents(call);
}

}  // namespace

std::vector<Route> LedgerRoutes() {
  return {{"/allowancespend", [](Call& call) { return Move(call, Code::Spend, "spend"); }},
          {"/allowancereward", [](Call& call) { return Move(call, Code::Reward, "reward"); }},
          {"/allowancededuct", [](Call& call) { return Move(call, Code::Deduct, "deduct"); }},
          {"/allowancetransfer", MoveBetweenAccounts},
          {"/allowancesetlevel", SetLevel},
          {"/allowancegetevents", ListEvents},
          {"/getalleventsandchoreassignments", ListEverything},
          {"/allowanceapproveevent", Review},
          {"/allowancedeleteevent", Delete}};
}

}  // namespace kelvo::devserver
