// Feeds answer texts to the managers' calls, as if the service had sent them: the reading into records, the merge,
// the error for a refusal or a broken answer, and the dates and amounts that the records work out afterwards.
//
// An input is the name of a call on its first line and the answer's body after it.

#include <array>
#include <functional>

#include "core/allowances_manager.h"
#include "core/chore_definitions_manager.h"
#include "core/profile_manager.h"
#include "fuzz/fuzz_world.h"
#include "model/allowance.h"
#include "model/chore_assignment.h"
#include "model/history.h"
#include "model/model_delegate.h"
#include "service/auth_manager.h"
#include "service/error_response.h"

namespace kelvo::fuzz {
namespace {

constexpr auto kPassword = "kelvo-sample";

// The error's text goes into reports and the log, so it must not give away the password that the call sent.
void ShowError(const ErrorResponsePtr& error) {
  if (!error) return;
  error->GetErrorMessage();
  const QString report = error->ToString();
  Require(!report.contains(QLatin1String(kPassword)), "an error's report holds the password", report);
}

const FailureCallback kOnFailure = ShowError;

AllowancePtr SampleChild() {
  auto child = std::make_shared<Allowance>();
  child->allowancepk = 1;
  child->name = "Maya";
  auto page = std::make_shared<AllowanceHistory>();
  page->pk = 1;
  page->datestart = "2024-09-01";
  page->dateend = "2024-12-31";
  page->url = "https://kelvo.test/archive/1.json";
  child->history = {page};
  return child;
}

// What the screens ask of a child once it has been merged.
void Touch(const Allowance& child) {
  child.GetAllAccountsTotal();
  child.GetAccountsAtGoalCount();
  child.GetDataStartDate(Allowance::SAVINGS_ACCOUNT_PK);
  child.HasRequiredChoresTodo(FamilyToday().ToIsoDateString());
  for (const auto& account : child.extraaccounts) {
    child.GetAccountTotal(account->pk);
    account->GetProgressPercent();
  }
  for (const auto& page : child.history) page->DateStart() - page->DateEnd();
  for (const auto& event : child.Events) {
    event->GetDisplayDate();
    event->GetPossibleAdjustment();
    child.GetOtherAccountName(*event);
  }
  for (const auto& chore : child.ChoreEvents) {
    chore->EventDate();
    chore->GetAdjustmentDate();
  }
  for (const auto* chore : {child.nextchore.get(), child.lastchore.get()}) {
    if (chore) chore->EventDate();
  }
  for (const auto& total : child.DayTotals) total->Date();
  for (const auto& assignment : child.ChoreAssignments) assignment->IsAssignedOn(FamilyToday());
}

struct Call {
  const char* name;
  std::function<void()> start;
};

const std::array kCalls{
    Call{"allowances", [] { AllowancesManager::Instance().LoadAllowances({}, kOnFailure); }},
    Call{"events",
         [] {
           AllowancesManager::Instance().LoadEvents(AllowancesManager::Instance().GetAllowance(1), {}, kOnFailure);
         }},
    Call{"assignments", [] { AllowancesManager::Instance().LoadAllChoreAssignments({}, kOnFailure); }},
    Call{"everything", [] { AllowancesManager::Instance().LoadAllEventsAndChoreAssignments({}, kOnFailure); }},
    Call{"spend",
         [] { AllowancesManager::Instance().Spend(1, 0, Decimal::FromUnits(250, 2), "Comic", {}, kOnFailure); }},
    Call{"definitions", [] { ChoreDefinitionsManager::Instance().LoadDefinitions({}, kOnFailure); }},
    Call{"timezones", [] { ProfileManager::Instance().GetTimeZones({}, kOnFailure); }},
    Call{"login", [] { AuthManager::Instance().Login("family@example.com", kPassword, {}, kOnFailure); }},
    Call{"deletecode", [] { ProfileManager::Instance().GetCodeToDeleteAccount({}, kOnFailure); }},
    Call{"imagesearch", [] { ProfileManager::Instance().ImageSearch("kite", {}, kOnFailure); }},
    Call{"history",
         [] {
           AllowancesManager::Instance().GetAllowance(1)->getHistory(0, [](int, const HistoryDataPtr& page) {
             if (page) page->DateStart - page->DateEnd;
           });
         }},
};

const Call& CallNamed(const QString& name) {
  for (const Call& call : kCalls) {
    if (name == QLatin1String(call.name)) return call;
  }
  // Any other first line picks a call by a sum of its letters, the same on every run and machine (unlike qHash), so
  // that a kept input replays what it found.
  size_t sum = 0;
  for (const QChar letter : name) sum += letter.unicode();
  return kCalls[sum % kCalls.size()];
}

}  // namespace
}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvo;
  fuzz::World& world = fuzz::World::Get();
  world.Reset();
  AllowancesManager::Instance().SetAllowances({fuzz::SampleChild()});

  fuzz::Input input(data, size);
  const fuzz::Call& call = fuzz::CallNamed(input.TakeLine());
  call.start();
  world.Answer(input.Rest());
  world.Settle();
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) fuzz::Touch(*child);
  return 0;
}
