/*
 * Books a spend or a reward for the selected child from one form. The settings record fixes which
 * of the two it is, and that choice then picks the titles, the alert texts, the help and the
 * manager call. Apply ends the edits, checks the amount, checks the balance where that matters,
 * and hands the request to SendMove. The two alert texts for a bad amount are chosen in
 * SetLocalization and kept until Apply needs them.
 */
#include "screens/children/spend_reward_screen.h"

#include "core/allowances_manager.h"
#include "platform/text_table.h"
#include "screens/children/money_form.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

SpendRewardScreen::SpendRewardScreen(QQuickItem* parent) : ChildMoneyScreen(parent) {}

SpendRewardScreen::~SpendRewardScreen() = default;

void SpendRewardScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = true;
  _showHelp = true;
}

// A record of another type is ignored, which leaves the screen on Spend. The signal makes QML
// bindings on the reward property read it again.
void SpendRewardScreen::Setup(const ScreenSettingsPtr& settings) {
  if (const auto* record = dynamic_cast<const SpendRewardScreenSettings*>(settings.get())) {
    _screenType = record->Type;
    emit typeChanged();
  }
}

void SpendRewardScreen::SubscribeEvents() {
  m_subscriptions = {
      connect(Apply, &Button::Clicked, this, &SpendRewardScreen::OnApplyClick),
      WatchChild(),
  };
}

void SpendRewardScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void SpendRewardScreen::SetLocalization() {
  const bool reward = IsReward();
  SetTitleStringId(reward ? "REWARD_SCREEN" : "SPEND_SCREEN");
  AccountSelectTitle->SetText(Tr("SPEND_REWARD_SCREEN_ACCOUNT"));
  SetButtonTitle(AccountSelect, Tr("SPEND_REWARD_SCREEN_ACCOUNT"));
  TitleSpendReward->SetText(
      Tr(reward ? "SPEND_REWARD_SCREEN_REWARD_THIS_MUCH" : "SPEND_REWARD_SCREEN_SPEND_THIS_MUCH"));
  SetInputFieldMark(Description, Tr(reward ? "SPEND_REWARD_SCREEN_DESCRIPTION_OF_REWARD"
                                           : "SPEND_REWARD_SCREEN_DESCRIPTION_OF_PURCHASE"));
  WhereToFindEvent->SetText(Tr("SPEND_REWARD_DEDUCT_SCREEN_WHERE_TO_SEE_EVENTS"));
  SetButtonTitle(Apply, Tr("COMMON_APPLY"));
  // These are picked by the type at this moment, so Setup must have stored the type before this
  // runs.
  _alertTitle = Tr(reward ? "SPEND_REWARD_SCREEN_REWARD" : "SPEND_REWARD_SCREEN_SPEND");
  _alertText =
      Tr(reward ? "SPEND_REWARD_SCREEN_ALERT_REWARD_EMPTY_VALUE" : "SPEND_REWARD_SCREEN_ALERT_SPEND_EMPTY_VALUE");
  _bogusText =
      Tr(reward ? "SPEND_REWARD_SCREEN_ALERT_REWARD_BOGUS_VALUE" : "SPEND_REWARD_SCREEN_ALERT_SPEND_BOGUS_VALUE");
  UpdateAccountOptions();
}

void SpendRewardScreen::CreateView() {
  if (!m_allowance) return;
  Name->SetText(m_allowance->name);
  MoneyForm::ShowZero(ValueSpendReward);
  Description->SetText({});
  AccountSelect->Set(0, false);
}

bool SpendRewardScreen::NoValueEntered() const { return MoneyForm::NoValueEntered(ValueSpendReward); }

void SpendRewardScreen::OnApplyClick() {
  // One tap books the money once, however often it lands before the answer.
  if (Sending() || AskAgainIfLockedSinceOpening({this, [this] { OnApplyClick(); }})) return;
  // Ends the edits before the amount is read, so that the checks below and the request work on
  // what was typed last.
  MoneyForm::EndEditing({ValueSpendReward, Description});
  if (NoValueEntered()) {
    ShowAlert(_alertTitle, _alertText);
    return MoneyForm::ShowZero(ValueSpendReward);
  }
  const Decimal amount = MoneyForm::Amount(ValueSpendReward);
  // The limit itself still passes. Like an empty amount, one above it is reset to zero after the
  // alert.
  if (amount > MoneyForm::kMostPerMove) {
    ShowAlert(_alertTitle, _bogusText);
    return MoneyForm::ShowZero(ValueSpendReward);
  }
  const AllowancePtr child = NewestChild();
  if (!child) return;
  const int accountPk = AccountPkAt(AccountSelect->Value());
  // Only spending from an extra account is held to the balance: with 5.00 in it, 5.00 passes and
  // 5.01 is refused. The typed amount stays in the field here, so it can be corrected.
  if (!IsReward() && accountPk != Allowance::SAVINGS_ACCOUNT_PK && amount > child->GetAccountTotal(accountPk)) {
    return ShowAlert(Tr("SPEND_REWARD_SCREEN_SPEND"),
                     Tr("SPEND_REWARD_SCREEN_SPEND_AMOUNT_TOO_BIG", child->GetAccountName(accountPk)));
  }
  // Child, account and amount are captured by value, so the request carries what was just checked.
  // The type and the description are read when the lambda runs.
  SendMove([this, allowancePk = child->allowancepk, accountPk, amount](Callback<> done, FailureCallback failed) {
    if (IsReward()) {
      Allowances().Reward(allowancePk, accountPk, amount, Description->Text(), done, failed);
    } else {
      Allowances().Spend(allowancePk, accountPk, amount, Description->Text(), done, failed);
    }
  });
}

std::vector<HelpInfo> SpendRewardScreen::GetHelpInfos() {
  const bool reward = IsReward();
  return {
      HelpInfo::MakeWhitened(AccountSelect,
                             Tr(reward ? "REWARD_SCREEN_HELP_SELECT_ACCOUNT" : "SPEND_SCREEN_HELP_SELECT_ACCOUNT"),
                             HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(ValueSpendReward, Tr(reward ? "REWARD_SCREEN_HELP_AMOUNT" : "SPEND_SCREEN_HELP_AMOUNT"),
                             HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(Description,
                             Tr(reward ? "REWARD_SCREEN_HELP_DESCRIPTION" : "SPEND_SCREEN_HELP_DESCRIPTION"),
                             HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(Apply, Tr("COMMON_HELP_SAVE"), HelpInfoType::ARROW_DOWN),
  };
}

}  // namespace kelvo
