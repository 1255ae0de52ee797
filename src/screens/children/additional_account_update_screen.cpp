/*
 * Fills a form from a copy of an account, or with blanks for a new one, checks it and passes the
 * result to callbacks given in the settings. CreateView loads the fields and clears the change
 * flag at the end; the user's edits reach handlers that set the flag and keep dependent controls
 * in step. Saving goes through SaveChanges, which ends open edits, validates, builds the account
 * and waits for a yes or no from the save action before it goes on. Deleting asks for permission,
 * refuses an account with a balance, and then asks for confirmation.
 */
#include "screens/children/additional_account_update_screen.h"

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/pictures/picture_keeper.h"
#include "screens/children/extra_account_order_item.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// Text that can't be parsed counts as a default Decimal, so callers get a number and no error.
Decimal ReadNumber(const QString& text) {
  Decimal value;
  if (!ProfileLocale::TryParse(text, value)) return {};
  return value;
}

// A share of earnings: two places, halves to the even neighbour, from 0 to 100.
Decimal AsPercent(const QString& text) {
  // Rounding comes before the clamp: 33.335 and 33.345 both become 33.34, while 120 is cut to 100
  // and -5 is raised to 0.
  return std::clamp(ReadNumber(text).Round(2, Decimal::Rounding::HalfEven), Decimal(0), Decimal(100));
}

}  // namespace

AdditionalAccountUpdateScreen::AdditionalAccountUpdateScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AdditionalAccountUpdateScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = true;
  _showHelp = false;
}

void AdditionalAccountUpdateScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<AdditionalAccountUpdateScreenSettings>(settings);
  // Settings of another type change nothing here; on a new screen the index stays -1 and the
  // account unset.
  if (!record) return;
  m_AccountIndex = record->AccountIndex;
  m_Account = record->Account;
  m_ExtraAccountsInfos = record->ExtraAccountsInfos;
  m_DeleteAction = record->DeleteAction;
  m_SaveAction = record->SaveAction;
}

std::optional<RequiredAccess> AdditionalAccountUpdateScreen::GetScreenRequiredAccess() const {
  // The instance is tested before Profiles() is used. Without a profile manager or a current user,
  // the child's access comes out false.
  const UserProfilePtr profile = ProfileManager::HasInstance() ? Profiles().CurrentUser() : nullptr;
  return RequiredAccess{.parent = true, .child = profile && profile->IsChildPassEditAccounts()};
}

void AdditionalAccountUpdateScreen::SubscribeEvents() {
  // Typing in the name or the goal marks a change at once; the percent field marks one only when
  // its edit ends.
  const auto changed = [this] { SetChangesMade(true); };
  m_subscriptions = {
      connect(Delete, &Button::Clicked, this, &AdditionalAccountUpdateScreen::OnDeleteClick),
      connect(SaveButton, &Button::Clicked, this, &AdditionalAccountUpdateScreen::OnConfirmClick),
      connect(NameInfo, &TQ_RichInputField::onValueChanged, this, changed),
      connect(PictureButton, &Button::Clicked, this, &AdditionalAccountUpdateScreen::OnPictureClick),
      connect(PictureTitleButton, &Button::Clicked, this, &AdditionalAccountUpdateScreen::OnPictureClick),
      connect(AutoDepositToggle, &Toggle::onValueChanged, this, &AdditionalAccountUpdateScreen::OnToggleChanged),
      connect(AutoDepositPercent, &TQ_RichInputField::onEndEdit, this,
              &AdditionalAccountUpdateScreen::OnAutoDepositPercentEndEdit),
      connect(SavingsGoalToggle, &Toggle::onValueChanged, this, &AdditionalAccountUpdateScreen::OnToggleChanged),
      connect(SavingsGoal, &TQ_RichInputField::onValueChanged, this, changed),
      connect(StopAtGoalToggle, &Toggle::onValueChanged, this, &AdditionalAccountUpdateScreen::OnToggleChanged),
  };
}

void AdditionalAccountUpdateScreen::UnsubscribeEvents() {
  // The stored handles also undo the lambda connections, which have no member pointer to
  // disconnect by.
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void AdditionalAccountUpdateScreen::SetLocalization() {
  SetTitleStringId("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_TITLE");
  SetButtonTitle(Delete, Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_DELETE"));
  SetInputFieldMark(NameInfo, Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ENTER_NAME"));
  PictureInfo->SetText(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ADD_PHOTO"));
  SetToggleTitle(AutoDepositToggle, Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_AUTO_DEPOSIT_TEXT"));
  AutoDepositLabelText->SetText(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_PERCENT"));
  SetToggleTitle(SavingsGoalToggle, Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_SAVINGS_GOAL_TEXT"));
  SavingsGoalLabelText->SetText(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_SAVINGS_GOAL"));
  SetToggleTitle(StopAtGoalToggle, Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_STOP_AT_GOAL"));
  SetButtonTitle(SaveButton, Tr("ALLOWANCE_UPDATE_SCREEN_SAVE"));
}

void AdditionalAccountUpdateScreen::CreateView() {
  Delete->setVisible(m_Account.has_value());
  // Cleared before the stored picture is asked for, because the callback below takes a non-null
  // texture for a choice the user has made.
  m_selectedTexture = {};
  PictureInfo->setVisible(true);
  Picture->Clear();
  if (m_Account) {
    const ExtraAccount& account = *m_Account;
    NameInfo->SetText(account.name);
    m_accountImage = account.image;
    // The stored picture is shown when it comes, and isn't an edit.
    PictureKeeper::GetPicture(account.image, {this, [this, address = account.image](const QImage& picture) {
                                                // A picture that comes late is dropped if the user
                                                // has chosen one since, or if the form now holds
                                                // another address; otherwise it would replace the
                                                // newer one.
                                                if (!m_selectedTexture.isNull() || address != m_accountImage) return;
                                                // UpdatePhoto marks a change, so the flag is put
                                                // back to what it was: edits already made still
                                                // count, and the arrival of the picture doesn't.
                                                const bool changes = ChangesMade();
                                                UpdatePhoto(picture);
                                                SetChangesMade(changes);
                                              }});
    // Kept so that SaveChanges warns only about a share that was altered in this form.
    m_starting_autodeposit = account.autodepositDV;
    AutoDepositToggle->Set(account.autodepositDV > 0, true);
    AutoDepositPercent->SetText(ProfileLocale::AsLocaleString(account.autodepositDV));
    SavingsGoalToggle->Set(account.HasGoal(), true);
    SavingsGoal->SetText(ProfileLocale::AsCurrencyNoSymbol(account.goalDV, true));
    StopAtGoalToggle->Set(account.stopatgoal == 1, true);
  } else {
    NameInfo->SetText({});
    m_starting_autodeposit = 0;
    AutoDepositToggle->Set(false, true);
    AutoDepositPercent->SetText(ProfileLocale::AsLocaleString(0));
    SavingsGoalToggle->Set(false, true);
    SavingsGoal->SetText(ProfileLocale::AsCurrencyNoSymbol(0, true));
    StopAtGoalToggle->Set(false, true);
  }
  UpdateControls();
  // This comes last, because filling the fields above can run the handlers that set the flag.
  SetChangesMade(false);
}

void AdditionalAccountUpdateScreen::SetFaded(QQuickItem* fader, bool on) {
  fader->setOpacity(on ? 1 : 0.5);
  // Disabling an item in Qt Quick disables its children too, so whatever lies inside the fader
  // takes no input while it is dimmed.
  fader->setEnabled(on);
}

// Stopping at the goal needs both a deposit and a goal.
void AdditionalAccountUpdateScreen::UpdateControls() {
  const bool deposit = AutoDepositToggle->IsOn();
  const bool goal = SavingsGoalToggle->IsOn();
  SetFaded(AutoDepositFader, deposit);
  SetFaded(SavingsGoalFader, goal);
  SetFaded(StopAtGoalFader, deposit && goal);
  // Turning off the deposit or the goal turns this off too, and turning them on again doesn't
  // restore it. If this set is reported as a change, the second pass finds the toggle off and goes
  // no further.
  if ((!deposit || !goal) && StopAtGoalToggle->IsOn()) StopAtGoalToggle->Set(false, true);
}

void AdditionalAccountUpdateScreen::OnToggleChanged() {
  UpdateControls();
  SetChangesMade(true);
}

void AdditionalAccountUpdateScreen::OnAutoDepositPercentEndEdit(const QString& text) {
  SetChangesMade(true);
  // The field then shows the share as it will be saved: 150 typed in turns into 100. It is written
  // without notice, so the field doesn't report its own correction.
  AutoDepositPercent->SetTextWithoutNotify(ProfileLocale::AsLocaleString(AsPercent(text)));
}

void AdditionalAccountUpdateScreen::OnSavingsGoalEndEdit() {
  SavingsGoal->SetTextWithoutNotify(ProfileLocale::AsCurrencyNoSymbol(ReadNumber(SavingsGoal->Text()), true));
  SetChangesMade(true);
}

// Runs before the texts are read for a save, so that the save sees the values as the end of
// editing leaves them.
void AdditionalAccountUpdateScreen::EndEditing() {
  for (TQ_RichInputField* field : {NameInfo, AutoDepositPercent, SavingsGoal}) {
    if (field->IsFocused()) field->DeactivateInputField();
  }
}

void AdditionalAccountUpdateScreen::OnPictureClick() {
  auto settings = std::make_shared<PhotoSelectScreenSettings>();
  settings->ShowAvatarSelect = false;
  settings->AllowancePk = Allowances().SelectedAllowancePk();
  // Removal is offered only while a picture is showing.
  settings->ShowRemovePhoto = !Picture->IsEmpty();
  settings->SuccessAction = {this, [this](const QImage& picture, int) { OnPictureChosen(picture); }};
  Screens().ShowScreenOnContentPanel(PanelScreens::PhotoSelect, ShowType::Over, false, settings);
}

void AdditionalAccountUpdateScreen::OnPictureChosen(const QImage& picture) {
  // The choice travels to the save action as the image itself, and the address loaded with the
  // account no longer applies.
  m_selectedTexture = picture;
  m_accountImage = QStringLiteral("");
  UpdatePhoto(picture);
}

void AdditionalAccountUpdateScreen::UpdatePhoto(const QImage& picture) {
  if (picture.isNull()) {
    Picture->Clear();
  } else {
    Picture->SetImage(picture);
  }
  PictureInfo->setVisible(picture.isNull());
  SetChangesMade(true);
}

void AdditionalAccountUpdateScreen::OnConfirmClick() {
  EndEditing();
  // A name made of spaces passes this test and is stopped by the trimmed one in SaveChanges.
  if (NameInfo->Text().isEmpty()) {
    return ShowAlert(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_EMPTY_NAME"),
                     Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TEXT_EMPTY_NAME"));
  }
  // Going back is left to the callback, so the editor stays open when a check fails or the save is
  // refused.
  SaveChanges({this, [this] { BackAction(); }});
}

void AdditionalAccountUpdateScreen::SaveChanges(Callback<> onSaved) {
  EndEditing();
  const QString name = NameInfo->Text().trimmed();
  if (name.isEmpty()) {
    return ShowAlert(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_EMPTY_NAME"),
                     Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TEXT_EMPTY_NAME"));
  }
  // With the toggle off the share is saved as 0, whatever the field still shows.
  const Decimal percent = AutoDepositToggle->IsOn() ? AsPercent(AutoDepositPercent->Text()) : Decimal(0);

  // The title of the savings account is taken, just like the names of the other rows, and case
  // makes no difference.
  bool clash = name.compare(Tr("ALLOWANCE_SAVINGS_ACCOUNT"), Qt::CaseInsensitive) == 0;
  Decimal sum = percent;
  if (m_ExtraAccountsInfos) {
    for (const auto& info : *m_ExtraAccountsInfos) {
      // Rows number from 0, so a new account with index -1 skips none of them here.
      if (info->Index() == m_AccountIndex) continue;
      // The row of the account being edited may have moved; its own key is no clash.
      if (m_Account && m_Account->pk > 0 && info->Account().pk == m_Account->pk) continue;
      clash = clash || info->Account().name.compare(name, Qt::CaseInsensitive) == 0;
      sum += info->Account().autodepositDV;
    }
  }
  if (clash) {
    return ShowAlert(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_NAME_EXISTS"),
                     Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TEXT_NAME_EXISTS"));
  }

  const Decimal goal = SavingsGoalToggle->IsOn() ? ReadNumber(SavingsGoal->Text()) : Decimal(0);
  if (SavingsGoalToggle->IsOn() && goal == 0) {
    return ShowAlert(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_SAVINGS_GOAL"),
                     Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TEXT_GOAL_ZERO"));
  }

  // Starting from the copy keeps what the form doesn't edit, such as the key and the balance.
  ExtraAccount account = m_Account.value_or(ExtraAccount());
  account.name = name;
  account.goalDV = goal;
  account.autodepositDV = percent;
  account.image = m_accountImage;
  account.stopatgoal = StopAtGoalToggle->IsOn() ? 1 : 0;
  // Runs once the edited fields are set, so it works on their final values.
  account.OnBeforeSerialize();

  if (!m_SaveAction) return;
  // Example: the other accounts take 50 and 30, and this share goes from 10 to 25. The sum is 105
  // and the warning follows. Had the share been 25 from the start, the same sum would pass in
  // silence.
  const bool warn = percent != m_starting_autodeposit && percent > 0 && sum > 100;
  m_SaveAction(m_AccountIndex, account, m_selectedTexture, {this, [this, warn, onSaved](bool saved) {
                                                              // The accounts screen has told of a refusal.
                                                              if (!saved) return;
                                                              // The flag is cleared only after a yes, so refused
                                                              // edits still count as unsaved.
                                                              SetChangesMade(false);
                                                              if (!warn) return onSaved();
                                                              WarnTooBig(onSaved);
                                                            }});
}

// The account is saved already; the warning only asks for a look at the shares.
void AdditionalAccountUpdateScreen::WarnTooBig(const Callback<>& onSaved) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_AUTODEPOSIT_TOO_BIG");
  alert->Text = Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TEXT_AUTODEPOSIT_TOO_BIG");
  alert->DontShowAgainKey = static_cast<int>(DontShowAgainKey::AUTODEPOSIT_PERCENT_TOO_BIG);
  // What follows the save, such as going back, waits until the alert is accepted.
  alert->AcceptAction = onSaved;
  Screens().ShowAlert(alert);
}

void AdditionalAccountUpdateScreen::OnDeleteClick() {
  Screens().DoWithPermission({this,
                              [this] {
                                // Tested once permission is given, on the balance the account had
                                // when the editor opened.
                                if (m_Account && m_Account->totalDV != 0) {
                                  return ShowAlert(
                                      Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_ACCOUNT_TITLE"),
                                      Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_NONZERO_ACCOUNT"));
                                }
                                auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
                                confirm->Title = Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_ACCOUNT_TITLE");
                                confirm->Question = Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_ACCOUNT_TEXT");
                                confirm->Info = Tr("ACTION_CANNOT_BE_UNDONE");
                                confirm->ConfirmAction = {this, [this] { RemoveAccount(); }};
                                Screens().ShowAlert(confirm);
                              }},
                             {}, {}, -1, true);
}

void AdditionalAccountUpdateScreen::RemoveAccount() {
  // Unlike a save, this doesn't wait for the answer: the accounts screen reports a failure and
  // puts the row back.
  m_DeleteAction(m_AccountIndex);
  SetChangesMade(false);
  BackAction();
}

}  // namespace kelvo
