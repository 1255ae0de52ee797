/*
 * Edits one child's name, amounts, picture and passcode, or sets up a new child, and sends the
 * result to the allowances manager. The form is filled from a private copy of the record, and that
 * copy later tells which fields the user changed. Saving ends editing, checks the name, asks for
 * permission, merges the edits into the latest record and then updates it. A new child takes two
 * requests, since it is first created and then updated under the key it was given. Passcode and
 * picture choices stay in the form until saving, while turning off biometric unlock changes the
 * device at once.
 */
#include "screens/children/allowance_update_screen.h"

#include <QScopedValueRollback>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/pictures/avatar.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

AllowanceUpdateScreen::AllowanceUpdateScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AllowanceUpdateScreen::Init() { _navBar = NavigationBarType::Cancel; }

void AllowanceUpdateScreen::SetLocalization() {
  SetTitleStringId("ALLOWANCE_UPDATE_SCREEN");
  SetInputFieldMark(NameInfo, Tr("ALLOWANCE_UPDATE_SCREEN_ENTER_NAME"));
  SetButtonTitle(Delete, Tr("ALLOWANCE_UPDATE_SCREEN_DELETE"));
  PicTapInfo->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_TAP_TO_CHANGE"));
  SetButtonTitle(PictureButton, Tr("ALLOWANCE_UPDATE_SCREEN_TAP_TO_CHANGE"));
  // The title names the period whose amount PeriodAmount picks for the field, so the two must
  // follow the same profile setting. Without a user the title is left as it was.
  if (const UserProfilePtr profile = Profiles().CurrentUser()) {
    if (profile->IsAllowanceDaily()) TitleAllowance->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_DAILY"));
    if (profile->IsAllowanceWeekly()) TitleAllowance->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_WEEKLY"));
    if (profile->IsAllowanceMonthly()) TitleAllowance->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_MONTH"));
  }
  TitleTotal->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_TOTAL"));
  SetToggleTitle(PasscodeEnabler, Tr("ALLOWANCE_UPDATE_SCREEN_PASSCODE"));
  SetButtonTitle(SaveButton, Tr("ALLOWANCE_UPDATE_SCREEN_SAVE"));
  BiometricEnabledText->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_DISABLE_LABEL"));
  SetButtonTitle(BiometricDisableButton, Tr("ALLOWANCE_UPDATE_SCREEN_DISABLE"));
  SetButtonTitle(RecoverPasscodes, Tr("PASSCODE_SCREEN_FORGOT"));
  SetObjectTitle(NameImageToggle, Tr("ALLOWANCE_UPDATE_SCREEN_NAME_IMAGE"));
  SetObjectTitle(ChildPasscodeToggle, Tr("ALLOWANCE_UPDATE_SCREEN_CHILD_PASSCODE"));
  // Kept as members for SaveChanges and OnDeleteClick, which show them later.
  _nameAlertTitle = Tr("ALLOWANCE_UPDATE_SCREEN_ALERT_TITLE_EMPTY_NAME");
  _nameAlertText = Tr("ALLOWANCE_UPDATE_SCREEN_ALERT_TEXT_EMPTY_NAME");
  _deleteAlertTitle = Tr("ALLOWANCE_UPDATE_SCREEN_CONFIRM_DELETE_TITLE");
  _deleteAlertText = Tr("ALLOWANCE_UPDATE_SCREEN_CONFIRM_DELETE_TEXT");
  _deleteAlertInfo = Tr("ACTION_CANNOT_BE_UNDONE");
}

void AllowanceUpdateScreen::SubscribeEvents() {
  // The connections are kept so that UnsubscribeEvents can cut exactly these and leave others on
  // the same objects alone.
  m_subscriptions = {
      connect(PictureButton, &Button::Clicked, this, &AllowanceUpdateScreen::OnPictureClick),
      connect(PicTapInfoButton, &Button::Clicked, this, &AllowanceUpdateScreen::OnPictureClick),
      connect(Delete, &Button::Clicked, this, &AllowanceUpdateScreen::OnDeleteClick),
      connect(SaveButton, &Button::Clicked, this, &AllowanceUpdateScreen::OnConfirmClick),
      connect(NameInfo, &TQ_RichInputField::onValueChanged, this, &AllowanceUpdateScreen::OnFieldEdited),
      connect(TotalInfo, &TQ_RichInputField::onValueChanged, this, &AllowanceUpdateScreen::OnFieldEdited),
      connect(AllowanceInfo, &TQ_RichInputField::onValueChanged, this, &AllowanceUpdateScreen::OnFieldEdited),
      // The fields write back what was typed as an amount before they say that editing ended.
      connect(TotalInfo, &TQ_RichInputField::onEndEdit, this, &AllowanceUpdateScreen::OnFieldEdited),
      connect(AllowanceInfo, &TQ_RichInputField::onEndEdit, this, &AllowanceUpdateScreen::OnFieldEdited),
      connect(PasscodeButton, &Button::Clicked, this, &AllowanceUpdateScreen::OnPasscodeSet),
      connect(BiometricDisableButton, &Button::Clicked, this, &AllowanceUpdateScreen::DisableBiometricIdentification),
      connect(RecoverPasscodes, &Button::Clicked, this, &AllowanceUpdateScreen::PressedRecoverPasscodes),
      connect(&Allowances(), &AllowancesManager::AllowanceCreated, this, &AllowanceUpdateScreen::AllowanceCreated),
  };
}

void AllowanceUpdateScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

// A negative selected key means there is no stored child to wait for; the form then counts as
// ready without a record.
bool AllowanceUpdateScreen::ViewHasData() const { return Allowances().SelectedAllowancePk() < 0 || _allowance; }

void AllowanceUpdateScreen::ClearViewData() {
  // With a negative key there is nothing to load again, so a blank child made by TryLoadAllowance
  // is kept.
  if (Allowances().SelectedAllowancePk() >= 0) _allowance.reset();
}

void AllowanceUpdateScreen::SetViewData() {
  const AllowancePtr current = Allowances().CurrentAllowance();
  // A copy, so that later changes to the manager's record do not alter the values the form started
  // from; MapNewAllowanceData compares against them.
  _allowance = current ? std::make_shared<Allowance>(*current) : nullptr;
}

void AllowanceUpdateScreen::CreateView() {
  // Decided before TryLoadAllowance, which gives a new child a blank record too; after that the
  // pointer no longer tells a new child from a stored one.
  Delete->setVisible(_allowance != nullptr);
  ClearScreen();
  TryLoadAllowance();
}

void AllowanceUpdateScreen::OnFieldEdited() {
  // ClearScreen and TryLoadAllowance write to the same fields and raise the same signals, and
  // m_filling keeps those writes from counting as the user's changes.
  if (!m_filling) SetChangesMade(true);
}

void AllowanceUpdateScreen::ShowAmount(AmountField* field, const Decimal& amount) {
  field->SetText(ProfileLocale::AsCurrencyNoSymbol(amount, true));
}

// The amount for the period the profile uses, with daily as the fallback when no user is loaded.
// Filling the field and looking for a change both go through here, so they compare the same
// figure.
Decimal AllowanceUpdateScreen::PeriodAmount(const Allowance& child) const {
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile || profile->IsAllowanceDaily()) return child.dailyDV;
  return profile->IsAllowanceWeekly() ? child.weeklyDV : child.monthlyDV;
}

void AllowanceUpdateScreen::ClearScreen() {
  // Puts the old value back on leaving the scope, whichever way the method ends.
  const QScopedValueRollback filling(m_filling, true);
  NameInfo->SetText({});
  TotalInfo->SetText({});
  AllowanceInfo->SetText({});
  PasscodeEnabler->Set(false, false);
  BiometricEnabledPanel->setVisible(false);
  _pin.clear();
  _photo = {};
  m_pictureChosen = false;
  Picture->Clear();
}

// Fills the form from the copied record, or starts a new child with a zero total, a preset
// allowance and a random avatar. It relies on ClearScreen having run, since the new-child branch
// does not touch the name, passcode or photo.
void AllowanceUpdateScreen::TryLoadAllowance() {
  const QScopedValueRollback filling(m_filling, true);
  if (Profiles().CurrentUser() && _allowance) {
    const Allowance& child = *_allowance;
    NameInfo->SetText(child.name);
    ShowAmount(TotalInfo, child.totalDV);
    ShowAmount(AllowanceInfo, PeriodAmount(child));
    m_avatar = child.avatar;
    Picture->Show(Allowance::BasicDisplayInfo(child));
    _pin = child.pin;
    PasscodeEnabler->Set(!_pin.isEmpty(), false);
  } else {
    ShowAmount(TotalInfo, Decimal());
    ShowAmount(AllowanceInfo, Decimal::FromUnits(50, 1));
    _allowance = std::make_shared<Allowance>();
    // The same index goes into the record and into m_avatar, so the picture on show is the one
    // that gets saved if the user never picks another.
    _allowance->avatar = m_avatar = Avatar::RandomAvatarIndex();
    Picture->Show(Allowance::BasicDisplayInfo(*_allowance));
  }
  // Runs after the passcode toggle is set, because the panel's visibility depends on it.
  UpdateBiometricPanel();
  SetChangesMade(false);
}

void AllowanceUpdateScreen::OnPictureClick() {
  auto settings = std::make_shared<PhotoSelectScreenSettings>();
  settings->SuccessAction = {this, [this](const QImage& picture, int avatar) { UpdatePicture(picture, avatar); }};
  Screens().ShowScreenOnContentPanel(PanelScreens::PhotoSelect, ShowType::Over, true, settings);
}

// Takes the picker's answer: a real image is a photo, a null one means that the avatar index was
// chosen. The photo is stored even when null, so that choosing an avatar after a photo drops the
// photo.
void AllowanceUpdateScreen::UpdatePicture(const QImage& picture, int avatarIndex) {
  SetChangesMade(true);
  _photo = picture;
  m_avatar = avatarIndex;
  m_pictureChosen = true;
  if (!picture.isNull()) return Picture->SetImage(picture);
  Allowance::BasicDisplayInfo shown;
  shown.avatar = avatarIndex;
  Picture->Show(shown);
}

// A field that still has the keyboard rounds its amount only when editing ends, and the save must see that.
void AllowanceUpdateScreen::EndEditing() {
  for (TQ_RichInputField* field :
       {NameInfo, static_cast<TQ_RichInputField*>(AllowanceInfo), static_cast<TQ_RichInputField*>(TotalInfo)}) {
    // Leaving the field raises its end-edit signal, which puts the rounded amount back into the
    // text that MapNewAllowanceData reads.
    if (field->IsFocused() || field->hasActiveFocus()) field->DeactivateInputField();
  }
}

void AllowanceUpdateScreen::OnConfirmClick() {
  // The panel closes only from the success callback, so after a failed save the form is still
  // there with its edits.
  SaveChanges({this, [this] { PopPanel(true); }});
}

// Merges three versions: the copy the form was filled from, the family's present record and the
// fields. A field equal to the copy was left alone and keeps the present value. If the total was
// shown as 10 and has since become 12, an untouched field saves 12, while typing 15 saves 15.
AllowancePtr AllowanceUpdateScreen::MapNewAllowanceData() {
  const Allowance shown = _allowance ? Allowance(*_allowance) : Allowance();
  // Judged by the form's own copy rather than by the key. After a create that worked and an update
  // that failed, the child has a key, but its fields must all still be written.
  const bool isNew = shown.allowancepk <= 0;
  // A key gained by an earlier create is used again, so saving once more updates that child
  // instead of making a second one.
  const int key = _newAllowance && _newAllowance->allowancepk > 0 ? _newAllowance->allowancepk : shown.allowancepk;
  // What the user left alone comes from the family's record as it is now, not as it was when the form was filled.
  const AllowancePtr current = key > 0 ? Allowances().GetAllowance(key) : nullptr;
  // When the manager has no such record, as for a new child, the form's copy is the base.
  auto record = std::make_shared<Allowance>(current ? *current : shown);
  record->allowancepk = key;

  const QString name = NameInfo->Text();
  if (isNew || name != shown.name) record->name = name;
  Decimal total;
  // Text that cannot be read as an amount counts as zero and does not stop the save.
  if (!ProfileLocale::TryParse(TotalInfo->Text(), total)) total = Decimal();
  if (isNew || total != shown.totalDV) record->totalDV = total;
  if (const UserProfilePtr profile = Profiles().CurrentUser()) {
    Decimal amount;
    if (!ProfileLocale::TryParse(AllowanceInfo->Text(), amount)) amount = Decimal();
    if (isNew || amount != PeriodAmount(shown)) {
      // Only the amount for the profile's own period is written; the other two keep what the base
      // record holds.
      if (profile->IsAllowanceDaily()) record->dailyDV = amount;
      if (profile->IsAllowanceWeekly()) record->weeklyDV = amount;
      if (profile->IsAllowanceMonthly()) record->monthlyDV = amount;
    }
    if (isNew || m_pictureChosen) record->avatar = m_avatar;
    // An empty passcode is a change like any other: clearing a stored one differs from the copy
    // and is saved as empty.
    if (isNew || _pin != shown.pin) record->pin = _pin;
  }
  _newAllowance = record;
  return record;
}

// The steps depend on their order. Editing ends first so that the texts are final, and the fields
// are read only once permission is given. A record without a key goes through Create, one with a
// key straight to SendParameters.
void AllowanceUpdateScreen::SaveChanges(Callback<> onSaved) {
  EndEditing();
  // Also when the save comes from the question on leaving: an empty name never leaves the device.
  if (NameInfo->Text().isEmpty()) return ShowAlert(_nameAlertTitle, _nameAlertText);
  // The lock may have been closed since the editor opened, and what it saves is for a parent to change.
  Screens().DoWithPermission({this, [this, onSaved] {
                                MapNewAllowanceData();
                                if (_newAllowance->allowancepk != 0) return SendParameters(onSaved);
                                Create(onSaved);
                              }});
}

// Sends only the name and total; the allowance, picture and passcode follow with SendParameters.
// That second step needs the key which AllowanceCreated stores in _newAllowance, so the event has
// to arrive before the success callback.
void AllowanceUpdateScreen::Create(Callback<> onSaved) {
  Screens().ShowLoadingScreen();
  Allowances().CreateAllowance(_newAllowance->name, _newAllowance->totalDV,
                               {this,
                                [this, onSaved] {
                                  Screens().HideLoadingScreen();
                                  if (_newAllowance && _newAllowance->allowancepk > 0) SendParameters(onSaved);
                                }},
                               {this, [](const ErrorResponsePtr& error) {
                                  Screens().HideLoadingScreen();
                                  ShowFailure("ALLOWANCE_UPDATE_SCREEN_CREATE_FAILED_TITLE", error);
                                }});
}

void AllowanceUpdateScreen::AllowanceCreated(int allowancePk) {
  // Only a record still waiting for its key takes one; once it is set, further created children
  // are ignored.
  if (!_newAllowance || _newAllowance->allowancepk != 0) return;
  // Another device may add a child at the same moment; ours is the one with the name that was sent.
  const AllowancePtr created = Allowances().GetAllowance(allowancePk);
  if (created && created->name == _newAllowance->name) _newAllowance->allowancepk = allowancePk;
}

void AllowanceUpdateScreen::SendParameters(Callback<> onSaved) {
  // Both values are taken before the request, because the form's state may have changed by the
  // time the answer comes.
  const bool isNew = !_allowance || _allowance->allowancepk <= 0;
  const int key = _newAllowance->allowancepk;
  Screens().ShowLoadingScreen();
  Allowances().UpdateAllowance(*_newAllowance, _photo, {},
                               {this,
                                [this, onSaved, isNew, key] {
                                  // Cleared before onSaved, which may close the panel, so that
                                  // leaving does not ask about changes already saved.
                                  SetChangesMade(false);
                                  Screens().HideLoadingScreen();
                                  onSaved();
                                  // The home list leaves a child that this editor is making alone until it is done
                                  // with it; now its screen may open.
                                  AllowancesManager& children = Allowances();
                                  if (isNew && children.SelectedAllowancePk() != key) {
                                    children.SetSelectedAllowance(key, false);
                                  }
                                }},
                               {this, [](const ErrorResponsePtr& error) {
                                  Screens().HideLoadingScreen();
                                  ShowFailure("ALLOWANCE_UPDATE_SCREEN_UPDATE_FAILED_TITLE", error);
                                }});
}

// The alert's accept action holds on to the error, which is reported as handled only when the user
// accepts. A null error shows the title with an empty text.
void AllowanceUpdateScreen::ShowFailure(const QString& titleKey, const ErrorResponsePtr& error) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr(titleKey);
  alert->Text = error ? error->GetErrorMessage() : QString();
  alert->AcceptAction = [error] {
    if (error) error->FinishedHandlingError();
  };
  ScreenManager::Instance().ShowAlert(alert);
}

void AllowanceUpdateScreen::OnDeleteClick() {
  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  question->Title = _deleteAlertTitle;
  question->Question = _deleteAlertText;
  question->Info = _deleteAlertInfo;
  // Two gates stand before the removal: the user's confirmation, then the permission check.
  question->ConfirmAction = {this, [this] { Screens().DoWithPermission({this, [this] { RemoveAllowance(); }}); }};
  Screens().ShowAlert(question);
}

void AllowanceUpdateScreen::RemoveAllowance() {
  if (!_allowance) return;
  Screens().ShowLoadingScreen();
  Allowances().RemoveAllowance(_allowance->allowancepk,
                               {this,
                                [this] {
                                  // The edits belong to a child that is gone, so they are dropped
                                  // before the switch to the list could ask about them.
                                  SetChangesMade(false);
                                  Screens().HideLoadingScreen();
                                  Screens().ShowTabScreen(PanelScreens::Allowances);
                                }},
                               {this, [](const ErrorResponsePtr& error) {
                                  ScreenManager::Instance().HideLoadingScreen();
                                  ShowFailure("ALLOWANCE_UPDATE_SCREEN_DELETE_FAILED_TITLE", error);
                                }});
}

// Works as a switch. When on, it clears the passcode in the form, which reaches the record only on
// saving. When off, it opens the passcode entry and leaves the toggle off until a code has been
// entered, so backing out changes nothing.
void AllowanceUpdateScreen::OnPasscodeSet() {
  if (PasscodeEnabler->IsOn()) {
    _pin.clear();
    PasscodeEnabler->Set(false, false);
    SetChangesMade(true);
    DisableBiometricIdentification();
    return;
  }
  auto settings = std::make_shared<PasscodeScreenSettings>();
  settings->Type = PasscodeScreenSettings::PasscodeType::CreateChild;
  settings->ChildName = NameInfo->Text();
  settings->SuccessAction = {this, [this](const QString& pin) { OnChildPasscodeSuccess(pin); }};
  Screens().ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings);
}

void AllowanceUpdateScreen::OnChildPasscodeSuccess(const QString& pin) {
  // Set before UpdateBiometricPanel, which shows the panel only while the toggle is on.
  PasscodeEnabler->Set(true, false);
  _pin = pin;
  SetChangesMade(true);
  UpdateBiometricPanel();
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("COMMON_ALERT");
  alert->Text = Tr("ALLOWANCE_UPDATE_SCREEN_AFTER_ENABLE_PASSCODE_ALERT");
  alert->DontShowAgainKey = static_cast<int>(DontShowAgainKey::ALERT_CHILD_PASSCODE_OPTIONS);
  Screens().ShowAlert(alert);
}

// The device keeps 0 until a child is chosen, and a new child has key 0 too: only a stored child can match.
void AllowanceUpdateScreen::UpdateBiometricPanel() {
  const int key = _allowance ? _allowance->allowancepk : 0;
  BiometricEnabledPanel->setVisible(PasscodeEnabler->IsOn() && key > 0 &&
                                    key == LocalDataKeeper::Instance().ChildPasscodeBiometricPK());
}

// Acts only if the device's biometric unlock belongs to this child, so editing one child cannot
// switch it off for another. It takes effect at once, even if the form is then left without
// saving.
void AllowanceUpdateScreen::DisableBiometricIdentification() {
  const int key = _allowance ? _allowance->allowancepk : 0;
  LocalDataKeeper& device = LocalDataKeeper::Instance();
  if (key <= 0 || key != device.ChildPasscodeBiometricPK()) return;
  // Stored children have keys above 0, so -1 matches none of them.
  device.SetChildPasscodeBiometricPK(-1);
  UpdateBiometricPanel();
}

// Asks for the account password first; the passcode mail is sent only after
// PressedForgotPasscodeVerify gets a positive answer.
void AllowanceUpdateScreen::PressedRecoverPasscodes() {
  auto settings = std::make_shared<PasswordVerifyScreenSettings>();
  settings->Title = Tr("PASSWORD_VERIFY_SCREEN_TITLE");
  settings->Message = Tr("PASSWORD_VERIFY_SCREEN_MESSAGE");
  settings->ResultAction = {this, [this](bool verified) { PressedForgotPasscodeVerify(verified); }};
  Screens().ShowScreenFullScreen(PanelScreens::PasswordVerify, ShowType::Over, false, settings);
}

void AllowanceUpdateScreen::PressedForgotPasscodeVerify(bool verified) {
  if (!verified) return ShowAlert(Tr("PASSCODE_SCREEN_WRONG_PASSWORD"), {});
  Screens().ShowLoadingScreen();
  Profiles().SendPasscodeEmail({this,
                                [] {
                                  ScreenManager::Instance().HideLoadingScreen();
                                  ShowAlert(Tr("PASSCODE_SCREEN_PASSCODE_EMAIL_TITLE"),
                                            Tr("PASSCODE_SCREEN_PASSCODE_EMAIL_MESSAGE"));
                                }},
                               {this, [](const ErrorResponsePtr& error) {
                                  ScreenManager::Instance().HideLoadingScreen();
                                  ShowFailure("COMMON_FAILED_TO_SEND", error);
                                }});
}

std::vector<HelpInfo> AllowanceUpdateScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos;
  // TryLoadAllowance gives a new child a record as well, so it is the button's visibility that
  // leaves this hint out for one.
  if (_allowance && Delete->isVisible()) {
    infos.push_back(HelpInfo::Make(Delete, Tr("ALLOWANCE_UPDATE_HELP_DELETE"), HelpInfoType::ARROW_UP));
  }
  infos.push_back(HelpInfo::Make(NameInfo, Tr("ALLOWANCE_UPDATE_HELP_NAME"), HelpInfoType::ARROW_UP));
  infos.push_back(HelpInfo::Make(Picture, Tr("ALLOWANCE_UPDATE_HELP_AVATAR"), HelpInfoType::ARROW_UP).WhitenImages());
  infos.push_back(HelpInfo::Make(AllowanceInfo, Tr("ALLOWANCE_UPDATE_HELP_ALLOWANCE"), HelpInfoType::ARROW_DOWN));
  infos.push_back(HelpInfo::Make(TotalInfo, Tr("ALLOWANCE_UPDATE_HELP_TOTAL"), HelpInfoType::ARROW_DOWN));
  // The hint describes what a tap would do now, so it follows the toggle's present state.
  const QString passcode = PasscodeEnabler->IsOn() ? Tr("ALLOWANCE_UPDATE_HELP_DISABLE_PASSCODE")
                                                   : Tr("ALLOWANCE_UPDATE_HELP_ENABLE_PASSCODE");
  infos.push_back(HelpInfo::MakeWhitened(PasscodePanel, passcode, HelpInfoType::ARROW_DOWN));
  infos.push_back(
      HelpInfo::Make(RecoverPasscodes, Tr("ALLOWANCE_UPDATE_HELP_RECOVER_PASSCODES"), HelpInfoType::ARROW_DOWN)
          .ExtraWhitenText());
  infos.push_back(HelpInfo::Make(SaveButton, Tr("COMMON_HELP_SAVE"), HelpInfoType::ARROW_DOWN));
  return infos;
}

}  // namespace kelvo
