/*
 * Penalises a child in one of two ways: withholding coming allowance periods or deducting an
 * amount from one account. The toggles set _punishType, ShowTypeView swaps the panels to match,
 * and OnApplyClick follows the type to SetLevel or Deduct, both sent through SendMove. Withheld
 * periods are a positive count on the screen but a negative level on the allowance, so the sign is
 * turned in CreateView and again in OnApplyClick.
 */
#include "screens/children/punish_screen.h"

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/children/money_form.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

PunishScreen::PunishScreen(QQuickItem* parent) : ChildMoneyScreen(parent) {}

PunishScreen::~PunishScreen() = default;

void PunishScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = true;
  _showHelp = true;
}

void PunishScreen::SubscribeEvents() {
  // Must be paired with UnsubscribeEvents. A second call in a row would overwrite the handles
  // while the old connections live on, and one click on WithholdUp would then add 2.
  m_subscriptions = {
      connect(OptionToggle, &AbstractToggleGroup::onToggleChanged, this, &PunishScreen::OnOptionChanged),
      connect(WithholdUp, &Button::Clicked, this, &PunishScreen::OnUpClick),
      connect(WithholdDown, &Button::Clicked, this, &PunishScreen::OnDownClick),
      connect(ApplyButton, &Button::Clicked, this, &PunishScreen::OnApplyClick),
      WatchChild(),
  };
}

void PunishScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void PunishScreen::SetLocalization() {
  SetTitleStringId("PUNISH_SCREEN");
  SetButtonTitle(WithholdButton, Tr("PUNISH_SCREEN_WITHHOLD"));
  SetButtonTitle(DeductButton, Tr("PUNISH_SCREEN_DEDUCT"));
  // The unit texts are kept because the one to show depends on the profile's period. They must be
  // loaded before UpdateWithholdText runs below, or it would show the old ones.
  _withholddays = Tr("PUNISH_SCREEN_WITHHOLD_DAYS");
  _withholdweeks = Tr("PUNISH_SCREEN_WITHHOLD_WEEKS");
  _withholdperiods = Tr("PUNISH_SCREEN_WITHHOLD_PERIODS");
  AccountSelectTitle->SetText(Tr("SPEND_REWARD_SCREEN_ACCOUNT"));
  SetButtonTitle(AccountSelect, Tr("SPEND_REWARD_SCREEN_ACCOUNT"));
  DeductTitle->SetText(Tr("PUNISH_SCREEN_DEDUCT_THIS_MUCH"));
  SetButtonTitle(WithholdUp, Tr("PUNISH_SCREEN_MORE_PERIODS"));
  SetButtonTitle(WithholdDown, Tr("PUNISH_SCREEN_FEWER_PERIODS"));
  SetButtonTitle(ApplyButton, Tr("COMMON_APPLY"));
  UpdateAccountOptions();
  ShowTypeView();
  UpdateWithholdText();
}

void PunishScreen::CreateView() {
  if (!m_allowance) return;
  // Set by hand, because a Deduct button that is already on need not report a change.
  _punishType = PunishType::Deduct;
  DeductButton->SetIsOn(true);
  ShowTypeView();
  Name->SetText(m_allowance->name);
  // A level of -3 means three periods withheld and is shown as 3.
  WithholdValue->SetText(QString::number(-m_allowance->level));
  UpdateWithholdText();
  Description->SetText({});
  DeductValue->SetText({});
  AccountSelect->Set(0, false);
}

void PunishScreen::OnOptionChanged() {
  // While neither button is on, the type stays as it was.
  if (DeductButton->IsOn()) {
    _punishType = PunishType::Deduct;
  } else if (WithholdButton->IsOn()) {
    _punishType = PunishType::Withhold;
  }
  ShowTypeView();
}

void PunishScreen::ShowTypeView() {
  const bool withhold = _punishType == PunishType::Withhold;
  WithholdPanel->setVisible(withhold);
  DeductPanel->setVisible(!withhold);
  WhereToFindEvent->SetText(Tr("SPEND_REWARD_DEDUCT_SCREEN_WHERE_TO_SEE_EVENTS"));
  // Both types share the one description field, so only its mark changes with the type.
  SetInputFieldMark(Description,
                    Tr(withhold ? "PUNISH_SCREEN_DESCRIPTION_WITHHOLD" : "PUNISH_SCREEN_DESCRIPTION_DEDUCT"));
}

// Text that is no whole number counts as 0: " 3 " gives 3, while an empty field or "2.5" gives 0.
// WithholdUp therefore turns such a text into 1.
int PunishScreen::WithholdCount() const {
  bool read = false;
  const int count = WithholdValue->Text().trimmed().toInt(&read);
  return read ? count : 0;
}

void PunishScreen::OnUpClick() {
  WithholdValue->SetText(QString::number(WithholdCount() + 1));
  UpdateWithholdText();
}

void PunishScreen::OnDownClick() {
  const int count = WithholdCount();
  // Stops at 0; one step further would show -1, which would be sent as a level of +1.
  if (count <= 0) return;
  WithholdValue->SetText(QString::number(count - 1));
  UpdateWithholdText();
}

void PunishScreen::UpdateWithholdText() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile) return;
  // The unit follows the allowance period in the current user's profile; a period other than these
  // three shows none.
  switch (profile->allowanceperiod) {
    case AllowanceRepeatTypes::Daily: WithholdText->SetText(_withholddays); break;
    case AllowanceRepeatTypes::Weekly: WithholdText->SetText(_withholdweeks); break;
    case AllowanceRepeatTypes::Monthly: WithholdText->SetText(_withholdperiods); break;
    default: WithholdText->SetText({}); break;
  }
}

bool PunishScreen::NoValueEntered() const { return MoneyForm::NoValueEntered(DeductValue); }

void PunishScreen::OnApplyClick() {
  // One tap books the money once, however often it lands before the answer.
  if (Sending() || AskAgainIfLockedSinceOpening({this, [this] { OnApplyClick(); }})) return;
  MoneyForm::EndEditing({DeductValue, Description});
  const AllowancePtr child = NewestChild();
  if (!child) return;
  const int allowancePk = child->allowancepk;
  if (_punishType == PunishType::Withhold) {
    // A count of 3 goes out as level -3, and 0 goes out as level 0, with nothing withheld. The
    // count is fixed when the lambda is made; the description is read when SendMove runs it.
    return SendMove([this, allowancePk, periods = -WithholdCount()](Callback<> done, FailureCallback failed) {
      Allowances().SetLevel(allowancePk, periods, Description->Text(), done, failed);
    });
  }
  // The selector holds a position in its list of options, which has to be turned into the
  // account's key.
  const int accountPk = AccountPkAt(AccountSelect->Value());
  const Decimal amount = MoneyForm::Amount(DeductValue);
  const bool empty = NoValueEntered();
  // The limit itself is allowed: 500000 passes and 500001 is refused. A negative amount counts as
  // empty.
  if (empty || amount > MoneyForm::kMostPerMove) {
    ShowAlert(Tr("PUNISH_SCREEN_DEDUCT"),
              Tr(empty ? "PUNISH_SCREEN_ALERT_DEDUCT_EMPTY_VALUE" : "PUNISH_SCREEN_ALERT_DEDUCT_BOGUS_VALUE"));
    // Overwrites the refused amount, so that it can't be applied again without being typed anew.
    return MoneyForm::ShowZero(DeductValue);
  }
  // The amount is captured by value, so what is sent is the figure that passed the checks, even if
  // the field changes meanwhile.
  SendMove([this, allowancePk, accountPk, amount](Callback<> done, FailureCallback failed) {
    Allowances().Deduct(allowancePk, accountPk, amount, Description->Text(), done, failed);
  });
}

std::vector<HelpInfo> PunishScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos = {
      HelpInfo::MakeWhitened(DeductButton, Tr("PUNISH_SCREEN_HELP_DEDUCT"), HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(WithholdButton, Tr("PUNISH_SCREEN_HELP_WITHHOLD"), HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(AccountSelect, Tr("PUNISH_SCREEN_HELP_SELECT_ACCOUNT"), HelpInfoType::ARROW_UP),
  };
  // Only one of the two panels is visible, so the help points at a control in that one.
  if (WithholdButton->IsOn()) {
    infos.push_back(HelpInfo::MakeWhitened(WithholdUp, Tr("PUNISH_SCREEN_HELP_PERIODS"), HelpInfoType::ARROW_RIGHT));
  } else {
    infos.push_back(
        HelpInfo::MakeWhitened(DeductValue, Tr("PUNISH_SCREEN_HELP_DEDUCT_AMOUNT"), HelpInfoType::ARROW_UP));
  }
  infos.push_back(HelpInfo::MakeWhitened(Description, Tr("PUNISH_SCREEN_HELP_DESCRIPTION"), HelpInfoType::ARROW_UP));
  infos.push_back(HelpInfo::MakeWhitened(ApplyButton, Tr("COMMON_HELP_SAVE"), HelpInfoType::ARROW_DOWN));
  return infos;
}

}  // namespace kelvo
