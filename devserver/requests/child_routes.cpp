/*
 * Serves the requests that list, add, edit, remove and remind a family's children. A handler finds
 * its child through the Call, applies the rules to the open family and, except for Add, answers
 * with children from a Presenter. Since Present ends the changing, it comes after the last change.
 */
#include "devserver/requests/routes.h"
#include "devserver/rules/children.h"
#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

QJsonValue ListChildren(Call& call) { return call.Present().Children(); }

QJsonValue Add(Call& call) {
  const QString name = call.form.Text("name");
  // A refused child gives null data. After a success the new child is the last one, which is where
  // its key is read from.
  if (!call.form.Check(AddChild(call.Changing(), name, call.form.Amount("total")))) return {};
  return QJsonObject{{"allowancepk", call.Data().children.back().key}};
}

QJsonValue Delete(Call& call) {
  const Child* child = call.NamedChild();
  if (!child) return {};
  // The child's key is still needed here, so the pages go before RemoveChild invalidates the
  // pointer.
  call.store.DeletePagesOf(child->key);
  RemoveChild(call.Data(), child->key);
  return ListChildren(call);
}

std::vector<Account> ReadAccounts(Call& call, const Child& child) {
  std::vector<Account> accounts;
  for (const Reader& sent : call.form.Document("extraaccounts").Objects("accounts")) {
    Account account;
    account.key = sent.Number("pk", 0);
    account.name = sent.Text("name").trimmed();
    account.goal = sent.Amount("goal");
    account.depositPercent = sent.Amount("autodeposit");
    account.stopAtGoal = sent.Flag("stopatgoal");
    // Parts are numbered by position in the sent list, from 0: the second account's picture is in
    // "accountimage_1".
    account.picture = call.TakePicture(QString("accountimage_%1").arg(accounts.size()));
    // The address that is sent only says whether the account keeps its picture.
    const Account* stored = Find(child.accounts, account.key);
    if (account.picture.isEmpty() && stored && !sent.OptionalText("image").isEmpty()) account.picture = stored->picture;
    accounts.push_back(account);
  }
  return accounts;
}

QJsonValue Edit(Call& call) {
  Child* child = call.NamedChild();
  if (!child) return {};
  const Reader& form = call.form;
  Change& change = call.Changing();
  if (form.Has("name")) form.Check(RenameChild(call.Data(), *child, form.Text("name")));
  if (form.Has("pin")) {
    child->passcode = form.Text("pin");
    form.Require(child->passcode.isEmpty() || IsPasscode(child->passcode), Status::BadPasscode);
  }
  if (form.Has("total")) SetTotal(change, *child, form.Amount("total"));
  for (const auto& [key, period] :
       {std::pair{"daily", Period::Daily}, {"weekly", Period::Weekly}, {"monthly", Period::Monthly}}) {
    // A negative rate is refused and leaves the stored one alone; 0 passes and sets a rate of
    // nothing.
    if (form.Has(key) && form.Require(form.Amount(key) >= 0)) SetRate(change, *child, period, form.Amount(key));
  }
  if (form.Has("level")) Withhold(change, *child, form.Number("level", -kMostWithheld, 0), {});
  if (form.Has("extraaccounts")) form.Check(SetAccounts(change, *child, ReadAccounts(call, *child)));

  if (form.Has("avatar")) child->avatar = form.Number("avatar", 0);
  // An avatar and a picture exclude each other, and an upload wins. With avatar 3 and an uploaded
  // picture, the old picture is cleared, the new one stored and the avatar set back to 0.
  if (child->avatar > 0) child->picture.clear();
  if (const QString picture = call.TakePicture("theimage"); !picture.isEmpty()) {
    child->picture = picture;
    child->avatar = 0;
  }
  return call.Present().Children(child->key);
}

QJsonValue Remind(Call& call) {
  const Child* child = call.NamedChild();
  const QString message = call.form.Text("message").trimmed();
  if (!call.form.Require(call.store.HasRegisteredDevice(call.owner.key), Status::NoDevices)) return {};
  call.Changing().Notify(message.isEmpty() ? NoticeKind::ChoresToday : NoticeKind::Message, *child, 0, message);
  return ListChildren(call);
}

}  // namespace

std::vector<Route> ChildRoutes() {
  return {{"/getallowances", ListChildren},
          {"/addallowance", Add},
          {"/deleteallowance", Delete},
          {"/setallowanceparams", Edit},
          {"/allowancesendchorereminder", Remind}};
}

}  // namespace kelvo::devserver
