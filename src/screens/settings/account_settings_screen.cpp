/*
 * Keeps a copy of the user's profile, fills the controls from it and saves each change. The top
 * sections are there from the start, while the three lower cards arrive through WhenMade and are
 * wired, named and filled when adopted; until then their pointers are null and the methods that
 * name and fill them skip them. A changed toggle goes from its handler through Guarded, for
 * permission, to Send, which rebuilds the screen whether or not the save took. m_attached keeps
 * the handlers quiet while there is no filled view.
 */
#include "screens/settings/account_settings_screen.h"

#include "core/profile_manager.h"
#include "core/tq_native.h"
#include "model/forms.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {

AccountSettingsScreen::AccountSettingsScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AccountSettingsScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = false;
  // Before the first drawing, which can already make a card that shows.
  WhenMade(ChoresPart, &AccountSettingsScreen::AdoptChores);
  WhenMade(PasscodesPart, &AccountSettingsScreen::AdoptPasscodes);
  WhenMade(AccountPart, &AccountSettingsScreen::AdoptAccount);
}

// Ties each plain on/off toggle to the profile field it shows and the setter that saves it, so
// that showing, wiring and saving share one list. It is built afresh on each call from the cards
// made so far: with only the account card there it holds two rows.
std::vector<AccountSettingsScreen::FlagSwitch> AccountSettingsScreen::FlagSwitches() const {
  std::vector<FlagSwitch> flags;
  if (Chores) {
    flags.insert(
        flags.end(),
        {
            {Chores->CheckPastChores, &UserProfile::allowpastchores, &UserDetails::SetAllowPastChores},
            {Chores->CheckFutureChores, &UserProfile::allowfuturechores, &UserDetails::SetAllowFutureChores},
            {Chores->CheckParentUncheckChores, &UserProfile::parentuncheckchores, &UserDetails::SetParentUncheckChores},
            {Chores->CheckParentCheckChores, &UserProfile::parentcheckchores, &UserDetails::SetParentCheckChores},
        });
  }
  if (Passcodes) {
    flags.insert(
        flags.end(),
        {
            {Passcodes->ChildPasscodeAvatar, &UserProfile::childpass_avatar, &UserDetails::SetChildPassAvatar},
            {Passcodes->ChildPasscodeImageSearch, &UserProfile::childpass_imagesearch,
             &UserDetails::SetChildPassImageSearch},
            {Passcodes->ChildPasscodeChildScreen, &UserProfile::childpass_childscreen,
             &UserDetails::SetChildPassChildScreen},
            {Passcodes->ChildPasscodeChores, &UserProfile::childpass_chores, &UserDetails::SetChildPassChores},
            {Passcodes->ChildPasscodeSpend, &UserProfile::childpass_spend, &UserDetails::SetChildPassSpend},
            {Passcodes->ChildPasscodeTransfer, &UserProfile::childpass_transfer, &UserDetails::SetChildPassTransfer},
            {Passcodes->ChildPasscodeEditAccounts, &UserProfile::childpass_editaccounts,
             &UserDetails::SetChildPassEditAccounts},
        });
  }
  if (Account) {
    flags.insert(flags.end(), {
                                  {Account->ShowSavings, &UserProfile::showsavings, &UserDetails::SetShowSavings},
                                  {Account->ShowRibbon, &UserProfile::showribbon, &UserDetails::SetShowRibbon},
                              });
  }
  return flags;
}

// Wires the controls that aren't on a deferred card; the others are wired as their cards are
// adopted.
void AccountSettingsScreen::OnStart() {
  for (Toggle* option : {Manual, Auto, AllDone, Percentage}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnApprovalChanged);
  }
  for (Toggle* option : {AutoChores, ManualChores}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnChoreApprovalChanged);
  }
  // The periods listen to clicks, not to value changes: a tap on Weekly while Weekly is in force
  // must still open the picker for another day.
  connect(Daily, &Button::Clicked, this, [this] { OnPeriodClicked(AllowanceRepeatTypes::Daily); });
  connect(Weekly, &Button::Clicked, this, [this] { OnPeriodClicked(AllowanceRepeatTypes::Weekly); });
  connect(ByDate, &Button::Clicked, this, [this] { OnPeriodClicked(AllowanceRepeatTypes::Monthly); });
}

// Hands a deferred card to its adopt method. The card arrives as a plain QQuickItem, so its type
// is checked at run time before the typed method gets it.
template <typename Part>
void AccountSettingsScreen::WhenMade(DeferredPart* part, void (AccountSettingsScreen::*adopt)(Part*)) {
  const auto take = [this, adopt](QQuickItem* item) {
    auto* made = qobject_cast<Part*>(item);
    // The template is compiled into the program: a card of another kind is our mistake.
    if (!made) qFatal("A card of the family's settings is not a %s", Part::staticMetaObject.className());
    (this->*adopt)(made);
  };
  // The signal covers a card that is made later; one that is there already has to be taken
  // directly, or it would stay without wiring, titles and values.
  connect(part, &DeferredPart::Made, this, take);
  if (part->Item()) take(part->Item());
}

void AccountSettingsScreen::WireFlags(const QQuickItem& part) {
  for (const FlagSwitch& flag : FlagSwitches()) {
    // The list covers all cards made so far. Without this test, adopting the passcodes after the
    // chores would connect the four chore flags a second time, and one tap would be handled twice.
    // The handler keeps its own copy of the row, as the list is gone after the loop.
    if (part.isAncestorOf(flag.toggle))
      connect(flag.toggle, &Toggle::onValueChanged, this, [this, flag](bool on) { OnFlagChanged(flag, on); });
  }
}

// The pointer is set first, because wiring, naming and filling all find the card through it. If
// there is no profile yet, the fill methods do nothing and CreateView fills the card later.
void AccountSettingsScreen::AdoptChores(AccountSettingsChores* part) {
  Chores = part;
  for (Toggle* option : {part->CheckNoChorePhotos, part->CheckAllowChorePhotos, part->CheckRequireChorePhotos}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnChorePhotosChanged);
  }
  for (Toggle* option :
       {part->CheckChoresAnyOrder, part->CheckRequiredChoresFirst, part->CheckHideRewardChoresUntilRequiredDone}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnChoreOrderChanged);
  }
  WireFlags(*part);
  // A card can come after SetLocalization and CreateView have run, so it gets its titles and
  // values here as well.
  NameChores();
  FillChores();
  FillFlags();
}

void AccountSettingsScreen::AdoptPasscodes(AccountSettingsPasscodes* part) {
  Passcodes = part;
  WireFlags(*part);
  NamePasscodes();
  FillFlags();
}

void AccountSettingsScreen::AdoptAccount(AccountSettingsAccount* part) {
  Account = part;
  // Makes a click handler that holds the panel type by value, so it stays valid after this method
  // returns.
  const auto opener = [](PanelScreens type) {
    return [type] { Screens().ShowScreenOnMainPanel(type, ShowType::Right, true); };
  };
  connect(part->ChildOrderButton, &Button::Clicked, this, opener(PanelScreens::ChildOrder));
  connect(part->CurrencyButton, &Button::Clicked, this, opener(PanelScreens::CurrencyPicker));
  connect(part->TimeZoneButton, &Button::Clicked, this, opener(PanelScreens::TimeZonePicker));
  connect(part->Password, &Button::Clicked, this, opener(PanelScreens::ChangePassword));
  connect(part->Passcode, &Button::Clicked, this, &AccountSettingsScreen::OnPasscodeClicked);
  connect(part->DeleteAccount, &Button::Clicked, this, &AccountSettingsScreen::OnDeleteAccountClicked);
  WireFlags(*part);
  NameAccount();
  FillFlags();
  UpdateCaptions();
}

// Each refresh of the profile starts a rebuild. The connection is kept so that UnsubscribeEvents
// can cut just this one.
void AccountSettingsScreen::SubscribeEvents() {
  m_subscriptions = {connect(&Profiles(), &ProfileManager::RefreshedProfile, this, [this] { Rebuild(); })};
}

void AccountSettingsScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

// Sets the fixed titles, then those of the cards that exist. UpdateCaptions comes last, as it uses
// the order names read here and replaces captions that contain values.
void AccountSettingsScreen::SetLocalization() {
  SetTitleStringId("ACCOUNT_SETTINGS_SCREEN");
  OftenPaidTitle->SetText(Tr("PERIOD_SETUP_SCREEN_TITLE"));
  AutoPaidTitle->SetText(Tr("APPROVAL_SETUP_SCREEN_TITLE"));
  RewardChoresTitle->SetText(Tr("APPROVE_CHORES_SETUP_SCREEN_TITLE"));
  SetToggleTitle(Manual, Tr("APPROVAL_SETUP_SCREEN_MANUAL"));
  SetToggleTitle(Auto, Tr("APPROVAL_SETUP_SCREEN_ALWAYS"));
  SetToggleTitle(AllDone, Tr("APPROVAL_SETUP_SCREEN_ALL_DONE"));
  SetToggleTitle(Percentage, Tr("APPROVAL_SETUP_SCREEN_PERCENTAGE"));
  SetToggleTitle(AutoChores, Tr("APPROVE_CHORES_SETUP_SCREEN_AUTOMATICALLY"));
  SetToggleTitle(ManualChores, Tr("APPROVE_CHORES_SETUP_SCREEN_MANUAL"));

  m_childOrderName = Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_ORDER");
  // The place in this list is the stored sort number: 0 is the highest total first and 4 is the
  // custom order. A new name must go where its number points.
  _sortName = {Tr("CHILD_ORDER_SCREEN_TOTAL_HIGHEST"), Tr("CHILD_ORDER_SCREEN_TOTAL_LOWEST"),
               Tr("CHILD_ORDER_SCREEN_NAME_ASCENDING"), Tr("CHILD_ORDER_SCREEN_NAME_DESCENDING"),
               Tr("CHILD_ORDER_SCREEN_CUSTOM_ORDER")};
  NameChores();
  NamePasscodes();
  NameAccount();
  UpdateCaptions();
}

// Called both on adoption and on localization, whichever order they come in; before the card is
// made there is nothing to name.
void AccountSettingsScreen::NameChores() {
  if (!Chores) return;
  Chores->ChorePhotosTitle->SetText(Tr("ACCOUNT_SETTINGS_CHORE_PHOTO_OPTIONS_TITLE"));
  SetToggleTitle(Chores->CheckNoChorePhotos, Tr("ACCOUNT_SETTINGS_SCREEN_NO_CHORE_PHOTOS"));
  SetToggleTitle(Chores->CheckAllowChorePhotos, Tr("ACCOUNT_SETTINGS_SCREEN_ALLOW_CHORE_PHOTOS"));
  SetToggleTitle(Chores->CheckRequireChorePhotos, Tr("ACCOUNT_SETTINGS_SCREEN_REQUIRE_CHORE_PHOTOS"));
  Chores->ChoreOrderTitle->SetText(Tr("ACCOUNT_SETTINGS_REQUIRED_CHORE_ORDER_OPTIONS_TITLE"));
  SetToggleTitle(Chores->CheckChoresAnyOrder, Tr("ACCOUNT_SETTINGS_SCREEN_CHORES_ANY_ORDER"));
  SetToggleTitle(Chores->CheckRequiredChoresFirst, Tr("ACCOUNT_SETTINGS_SCREEN_REQUIRED_CHORES_FIRST"));
  SetToggleTitle(Chores->CheckHideRewardChoresUntilRequiredDone,
                 Tr("ACCOUNT_SETTINGS_SCREEN_HIDE_REWARD_CHORES_UNTIL_REQUIRED_DONE"));
  Chores->MoreChoreOptionsTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_MORE_CHORE_OPTIONS_TITLE"));
  SetToggleTitle(Chores->CheckPastChores, Tr("ACCOUNT_SETTINGS_SCREEN_PAST_CHORES"));
  SetToggleTitle(Chores->CheckFutureChores, Tr("ACCOUNT_SETTINGS_SCREEN_FUTURE_CHORES"));
  SetToggleTitle(Chores->CheckParentUncheckChores, Tr("ACCOUNT_SETTINGS_SCREEN_PARENT_UNCHECK_CHORES"));
  SetToggleTitle(Chores->CheckParentCheckChores, Tr("ACCOUNT_SETTINGS_SCREEN_PARENT_CHECK_CHORES"));
}

void AccountSettingsScreen::NamePasscodes() {
  if (!Passcodes) return;
  Passcodes->ChildPasscodeTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_OPTIONS"));
  Passcodes->ChildPasscodeNote->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_NOTE"));
  SetToggleTitle(Passcodes->ChildPasscodeAvatar, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_AVATAR"));
  SetToggleTitle(Passcodes->ChildPasscodeImageSearch, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_IMAGESEARCH"));
  SetToggleTitle(Passcodes->ChildPasscodeChildScreen, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_CHILD_SCREEN"));
  SetToggleTitle(Passcodes->ChildPasscodeChores, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_CHORES"));
  SetToggleTitle(Passcodes->ChildPasscodeSpend, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_SPEND"));
  SetToggleTitle(Passcodes->ChildPasscodeTransfer, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_TRANSFER"));
  SetToggleTitle(Passcodes->ChildPasscodeEditAccounts, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_EDITACCOUNTS"));
}

// Sets only the titles without a value in them. Child order, currency and time zone are left to
// UpdateCaptions.
void AccountSettingsScreen::NameAccount() {
  if (!Account) return;
  Account->OptionsTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_OPTIONS_TITLE"));
  SetToggleTitle(Account->ShowSavings, Tr("ACCOUNT_SETTINGS_SCREEN_SHOW_SAVINGS"));
  SetToggleTitle(Account->ShowRibbon, Tr("ACCOUNT_SETTINGS_SCREEN_RIBBON"));
  Account->SecurityTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_SECURITY_TITLE"));
  SetButtonTitle(Account->Password, Tr("ACCOUNT_SETTINGS_SCREEN_PASSWORD"));
  SetButtonTitle(Account->Passcode, Tr("ACCOUNT_SETTINGS_SCREEN_PASSCODE"));
  SetButtonTitle(Account->DeleteAccount, Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT"));
}

void AccountSettingsScreen::CreateView() {
  // Off while the controls are filled, so a handler that fires meanwhile saves nothing. Without a
  // current user it stays off.
  m_attached = false;
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile) return;
  // A copy of its own, so later changes to the manager's object don't reach the values that the
  // handlers compare with.
  m_UserProfile = std::make_shared<UserProfile>(*profile);
  BuildPaySections();
  FillChores();
  FillFlags();
  UpdateCaptions();

  m_attached = true;
  // Building the view ends any period change under way, and taps on the periods count at once if
  // the panel is shown.
  m_periodChanging = false;
  m_periodReacts = m_shown;
}

void AccountSettingsScreen::FillFlags() {
  if (!m_UserProfile) return;
  // Only 1 shows as on; 0 and any other number show as off.
  for (const FlagSwitch& flag : FlagSwitches()) flag.toggle->Set(*m_UserProfile.*flag.field == 1, false);
}

void AccountSettingsScreen::FillChores() {
  if (!m_UserProfile || !Chores) return;
  const UserProfile& copy = *m_UserProfile;
  // All three are cleared first, so the option of the former value can't stay on beside the new
  // one.
  Chores->CheckNoChorePhotos->Set(false, false);
  Chores->CheckAllowChorePhotos->Set(false, false);
  Chores->CheckRequireChorePhotos->Set(false, false);
  if (copy.chorephotos == ChorePhotoType::REQUIRE_PHOTOS) {
    Chores->CheckRequireChorePhotos->Set(true, false);
  } else if (copy.chorephotos == ChorePhotoType::ALLOW_PHOTOS) {
    Chores->CheckAllowChorePhotos->Set(true, false);
  } else {
    Chores->CheckNoChorePhotos->Set(true, false);
  }

  Chores->CheckChoresAnyOrder->Set(false, false);
  Chores->CheckRequiredChoresFirst->Set(false, false);
  Chores->CheckHideRewardChoresUntilRequiredDone->Set(false, false);
  // If both flags are set, required-first wins, the same precedence that OnChoreOrderChanged uses
  // when it saves.
  if (copy.IsRequiredChoresFirst()) {
    Chores->CheckRequiredChoresFirst->Set(true, false);
  } else if (copy.IsHideRewardChoresUntilRequiredDone()) {
    Chores->CheckHideRewardChoresUntilRequiredDone->Set(true, false);
  } else {
    Chores->CheckChoresAnyOrder->Set(true, false);
  }
}

// Renews the captions that contain profile values. The period captions belong to the top sections,
// so they are set even if the account card isn't made yet.
void AccountSettingsScreen::UpdateCaptions() {
  if (!m_UserProfile) return;
  UpdatePeriodCaptions();
  if (!Account) return;
  const UserProfile& copy = *m_UserProfile;
  // A sort that this version doesn't know gets no name.
  const int sort = copy.ChildSort();
  SetButtonTitle(Account->ChildOrderButton, sort < static_cast<int>(_sortName.size())
                                                ? Tr("COMMON_NAME_AND_VALUE", m_childOrderName, _sortName.at(sort))
                                                : m_childOrderName);
  // A null currency gives the caption without symbol and name.
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrency();
  const QString currencyTitle = currency ? Tr("ACCOUNT_SETTINGS_SCREEN_CURRENCY", currency->symbol, currency->plural())
                                         : Tr("ACCOUNT_SETTINGS_SCREEN_CURRENCY");
  TQNative::Log("CurrencyTitle " + currencyTitle);
  SetButtonTitle(Account->CurrencyButton, currencyTitle);
  SetButtonTitle(Account->TimeZoneButton, Tr("ACCOUNT_SETTINGS_SCREEN_TIMEZONE", copy.timezone));
}

// Showing the panel doesn't open the period options while a change is still under way; the end of
// that change does.
void AccountSettingsScreen::DoPanelShowing() {
  m_shown = true;
  if (m_attached && !m_periodChanging) m_periodReacts = true;
}

// m_periodChanging is left alone, so a change under way is still known when the panel comes back.
void AccountSettingsScreen::DoPanelHiding() {
  m_shown = false;
  m_periodReacts = false;
}

// Runs the change if permission is given. Otherwise it rebuilds, as the toggle has already moved
// and has to go back to the stored value.
void AccountSettingsScreen::Guarded(std::function<void()> change) {
  Screens().DoWithPermission({this, std::move(change)}, {this, [this] { Rebuild(); }});
}

void AccountSettingsScreen::Send(const UserDetails& details, std::function<void()> after) {
  SettingsCommon::SaveProfile(
      this, details,
      [this, after] {
        // Rebuilt before the caller's own step, so that step can set what a rebuild resets, as
        // SendPeriod does with m_periodReacts.
        Rebuild();
        // Some callers pass no further step, and calling an empty std::function would throw.
        if (after) after();
      },
      // What the user chose didn't take: show what the family has.
      [this] { Rebuild(); });
}

// Serves every row of FlagSwitches: the row's field gives the old value and its setter takes the
// new one.
void AccountSettingsScreen::OnFlagChanged(const FlagSwitch& flag, bool on) {
  // A toggle that merely takes the stored value, as when FillFlags fills a new card, ends here and
  // causes no save.
  if (!m_attached || !m_UserProfile || on == (*m_UserProfile.*flag.field == 1)) return;
  Guarded([this, flag, on] {
    UserDetails details;
    (details.*flag.setter)(on);
    Send(details);
  });
}

// Only the option that turns on acts, so a move from none to allow saves once. Chores needs no
// null check, as this handler is connected when the card is adopted.
void AccountSettingsScreen::OnChorePhotosChanged(bool on) {
  if (!m_attached || !on) return;
  const ChorePhotoType type = Chores->CheckAllowChorePhotos->IsOn()     ? ChorePhotoType::ALLOW_PHOTOS
                              : Chores->CheckRequireChorePhotos->IsOn() ? ChorePhotoType::REQUIRE_PHOTOS
                                                                        : ChorePhotoType::NONE;
  Guarded([this, type] {
    UserDetails details;
    details.SetChorePhotos(type);
    Send(details);
  });
}

// Turns one choice of three into two flags, first and hide: any order gives false and false,
// required-first true and false, hiding false and true.
void AccountSettingsScreen::OnChoreOrderChanged(bool on) {
  if (!m_attached || !on) return;
  const bool first = Chores->CheckRequiredChoresFirst->IsOn();
  const bool hide = Chores->CheckHideRewardChoresUntilRequiredDone->IsOn() && !first;
  // Both flags are sent each time, so the one that belonged to the former choice is cleared in the
  // same save.
  Guarded([this, first, hide] {
    UserDetails details;
    details.SetRequiredChoresFirst(first);
    details.SetHideRewardChoresUntilRequiredDone(hide);
    Send(details);
  });
}

}  // namespace kelvo
