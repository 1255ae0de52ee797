/*
 * Runs the screen of the selected child. SetViewData copies the child and the profile's allowance
 * period, CreateView draws from that copy, and ClearViewData drops both when the manager or the
 * profile reports a change. A null child or a period of -1 means there is nothing to show, and the
 * methods that draw or speak check for it. Button visibility depends on the device's parental
 * settings as well as on the child and the profile. Actions that need permission go through
 * DoWithPermission, with the child's key where the profile accepts the child's own passcode and -1
 * elsewhere.
 */
#include "screens/children/allowance_screen.h"

#include "controls/templates.h"
#include "controls/theme.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/pictures/avatar.h"
#include "screens/children/allowance_screen_extra_account_panel.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

namespace {
// The account area grows with its tiles up to this height, and scrolls beyond it.
constexpr double kMaxAccountsHeight = 340;
}  // namespace

AllowanceScreen::AllowanceScreen(QQuickItem* parent) : BaseScreen(parent) {}

AllowanceScreen::~AllowanceScreen() = default;

void AllowanceScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
  // The button gets a function, not a text, so the words are built from the child shown at the
  // moment they are asked for.
  Speak->GetTextToSpeakEvent = [this]() -> std::optional<QString> { return GetAllowanceTextToSpeak(); };
}

std::optional<RequiredAccess> AllowanceScreen::GetScreenRequiredAccess() const {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  const AllowancePtr child = AllowancesManager::Instance().CurrentAllowance();
  // The second flag is set only when the profile wants a passcode for this screen and the child
  // has one; a child without a passcode would have nothing to enter. The child comes from the
  // manager, so the answer doesn't depend on SetViewData having run.
  return RequiredAccess{false, profile && profile->IsChildPassScreen() && child && child->HasPasscode()};
}

// The key -1 stands for no child, so going back is done by clearing the selection.
void AllowanceScreen::BackAction(Callback<>) { Allowances().SetSelectedAllowance(-1, true); }

void AllowanceScreen::OnStart() {
  connect(PictureButton, &Button::Clicked, this, &AllowanceScreen::OnPictureClick);
  connect(Edit, &Button::Clicked, this, &AllowanceScreen::OnEditClick);
  connect(AccountGoalsButton, &Button::Clicked, this, &AllowanceScreen::OnAccountsGoalsClick);
  connect(Graph, &Button::Clicked, this, &AllowanceScreen::OnGraphClick);
  connect(Chores, &Button::Clicked, this, &AllowanceScreen::OnChoresClick);
  connect(Approve, &Button::Clicked, this, &AllowanceScreen::OnApproveClick);
  connect(Ledger, &Button::Clicked, this, &AllowanceScreen::OnLedgerClick);
  connect(Spend, &Button::Clicked, this, &AllowanceScreen::OnSpendClick);
  connect(Reward, &Button::Clicked, this, &AllowanceScreen::OnRewardClick);
  connect(Punish, &Button::Clicked, this, &AllowanceScreen::OnPunishClick);
  // The card starts out marked as showing and fully slid in, so it is put away without animation
  // before the first chore is known.
  ChorePanel->Hide(false);
}

void AllowanceScreen::SetLocalization() {
  SetTitleStringId({});
  SetButtonTitle(Edit, Tr("ALLOWANCE_SCREEN_EDIT_CHILD"));
  SetButtonTitle(AccountGoalsButton, Tr("ALLOWANCE_SCREEN_ACCOUNTS_AND_GOALS"));
  SetButtonTitle(Graph, Tr("ALLOWANCE_SCREEN_GRAPH"));
  SetButtonTitle(Chores, Tr("ALLOWANCE_SCREEN_CHORES"));
  SetButtonTitle(Approve, Tr("ALLOWANCE_SCREEN_APPROVE"));
  SetButtonTitle(Ledger, Tr("ALLOWANCE_SCREEN_LEDGER"));
  SetButtonTitle(Spend, Tr("ALLOWANCE_SCREEN_SPEND"));
  SetButtonTitle(Reward, Tr("ALLOWANCE_SCREEN_DEPOSIT"));
  SetButtonTitle(Punish, Tr("ALLOWANCE_SCREEN_DEDUCT"));
  // The payment line, the total's caption and the name of the main account's tile are translated
  // texts set in code, so a new language means building them again. This may run before a child is
  // loaded, which the method handles with blank texts.
  UpdateAllowanceAccountsAndGoals();
  UpdateSpeachBubble();
}

void AllowanceScreen::SubscribeEvents() {
  AllowancesManager& children = Allowances();
  // The connections are kept so that UnsubscribeEvents can cut exactly these and leave the button
  // clicks from OnStart alone. Dropping a handle doesn't disconnect it, so subscribing twice
  // without unsubscribing in between would make each slot run twice per signal.
  m_subscriptions = {
      connect(&children, &AllowancesManager::AllowanceUpdated, this, &AllowanceScreen::AllowanceChanged),
      connect(&children, &AllowancesManager::AllowanceRemoved, this, &AllowanceScreen::AllowanceChanged),
      connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this,
              &AllowanceScreen::OnBlink),
      connect(&Profiles(), &ProfileManager::LockStateChanged, this, &AllowanceScreen::UpdateControls),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this, &AllowanceScreen::ProfileUpdated),
      connect(&Screens(), &ScreenManager::SizeOrientationChangeEvent, this, &AllowanceScreen::ResetRobotWithDelay),
      connect(&LocalDataKeeper::Instance(), &LocalDataKeeper::SettingChangedEvent, this,
              &AllowanceScreen::OnLocalSettingChanged),
  };
}

void AllowanceScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void AllowanceScreen::AllowanceChanged(int allowancePk) {
  // Updates and removals both end here. After a removal the next SetViewData finds no current
  // child, and CreateView then leaves the screen.
  if (_allowance && _allowance->allowancepk == allowancePk) ClearViewData();
}

// Unlike a change to one child, a new profile concerns whichever child is shown, as the allowance
// period comes from it.
void AllowanceScreen::ProfileUpdated() {
  if (_allowance) ClearViewData();
}

void AllowanceScreen::ClearViewData() {
  // Clearing either of these two makes ViewHasData false; both go together so that no period
  // outlives the child it was read for.
  _allowance.reset();
  _period = -1;
  ChorePanel->Hide(true);
}

void AllowanceScreen::SetViewData() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // Without a profile both fields stay as they were, so after ClearViewData the view still counts
  // as having no data.
  if (!profile) return;
  _period = static_cast<int>(profile->allowanceperiod);
  const AllowancePtr current = Allowances().CurrentAllowance();
  // A copy of its own lets SaveAvatar write the new avatar into it without changing the manager's
  // record.
  _allowance = current ? std::make_shared<Allowance>(*current) : nullptr;
  // With the robot switched off on this device only the robot goes; the child and period set above
  // stay, and the rest of the screen is drawn as usual.
  if (!LocalDataKeeper::Instance().IsShowRobotEnabled()) return RemoveRobot();
  InstantiateRobot();
  ScheduleUpdateRobot();
}

void AllowanceScreen::CreateView() {
  // Reached when the selection was cleared or the child removed: there is nothing to draw, so the
  // screen gives way to the tab screen.
  if (!_allowance || _period == -1) return Screens().PopToTabScreen();
  if (!Profiles().CurrentUser()) return;
  ChoreEventInfoPtr next =
      MakeNextChore(*_allowance, FamilyToday(), [this](ChoreEventInfo& info) { CheckComplete(info); });
  // This must be read before the move, which leaves the pointer empty whether or not a chore was
  // found.
  const bool none = !next;
  ChorePanel->setChoreInfo(std::move(next));
  if (none) ChorePanel->Hide(true);
  Picture->Show(Allowance::BasicDisplayInfo(*_allowance));
  UpdateAllowanceAccountsAndGoals();
  // Whether Spend shows depends on the child's passcode, which may have just changed.
  UpdateControls();
  // While the screen is still coming in, DoPanelShown takes care of the robot; only a redraw of a
  // screen already in view has to refresh it here.
  if (VisibilityState() == ScreenVisibilityState::Shown) UpdateRobot();
}

void AllowanceScreen::DoPanelShowing() {
  StartThemeTransition();
  // These settings belong to the device and the lock, not to the child's copy, so they are read
  // again each time the screen comes up.
  UpdateControls();
}

void AllowanceScreen::DoPanelShown() {
  InstantiateRobot();
  ScheduleUpdateRobot();
  ChorePanel->SetInhibitHide(false);
}

void AllowanceScreen::DoPanelHiding() {
  // The pointer is null when the robot was removed, and clears itself if the robot is destroyed
  // elsewhere.
  if (m_robot) m_robot->SpeachBubbleHide();
}

void AllowanceScreen::UpdateControls() {
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  const bool parental = device.ShowParentalControls();
  const UserProfilePtr profile = Profiles().CurrentUser();
  Edit->setVisible(parental);
  Approve->setVisible(parental);
  Reward->setVisible(parental);
  // Spend is the one button here that a child can have without parental controls: the profile must
  // allow spending by passcode and the child must have a passcode. Without one it stays hidden,
  // even when the profile allows it.
  Spend->setVisible(parental || (profile && _allowance && _allowance->HasPasscode() && profile->IsChildPassSpend()));
  Punish->setVisible(parental && device.IsPunishButtonEnabled());
}

std::vector<AllowanceScreenExtraAccountPanel*> AllowanceScreen::Tiles() const {
  std::vector<AllowanceScreenExtraAccountPanel*> tiles;
  // The parent may hold items that are not tiles; the cast gives null for them and they are
  // skipped.
  for (QQuickItem* item : ExtraAccountsParent->childItems()) {
    if (auto* tile = qobject_cast<AllowanceScreenExtraAccountPanel*>(item)) tiles.push_back(tile);
  }
  return tiles;
}

void AllowanceScreen::UpdateAllowanceAccountsAndGoals() {
  for (AllowanceScreenExtraAccountPanel* tile : Tiles()) {
    // Deletion waits for the event loop, so the old tiles are detached first. Otherwise they would
    // still take up height in the layout measured below and still be returned by Tiles. The loop
    // runs over a list of its own, so detaching doesn't disturb it.
    tile->setParentItem(nullptr);
    tile->deleteLater();
  }
  Decimal total;
  if (_allowance) {
    const Allowance& child = *_allowance;
    Name->SetText(child.name);
    switch (static_cast<AllowanceRepeatTypes>(_period)) {
      case AllowanceRepeatTypes::Daily:
        Payment->SetText(Tr("ALLOWANCE_DAILY", ProfileLocale::AsCurrency(child.dailyDV)));
        break;
      case AllowanceRepeatTypes::Weekly:
        Payment->SetText(Tr("ALLOWANCE_WEEKLY", ProfileLocale::AsCurrency(child.weeklyDV)));
        break;
      case AllowanceRepeatTypes::Monthly:
        Payment->SetText(Tr("ALLOWANCE_MONTHLY", ProfileLocale::AsCurrency(child.monthlyDV)));
        break;
      case AllowanceRepeatTypes::Invalid: Payment->SetText({}); break;
    }
    // Only noted here as the state to move to; StartThemeTransition at the end of the method acts
    // on it.
    m_themeStateNext = ChoreThemes::GetState(&child);
    // With extra accounts the main balance becomes the first tile, and the line for the total
    // covers all accounts. Without them there are no tiles, and that same line carries the main
    // balance under the savings caption.
    if (!child.extraaccounts.empty()) {
      ExtraAccountsScrollElement->setVisible(true);
      if (auto* main = Templates::Make<AllowanceScreenExtraAccountPanel>(ExtraAccountTemplate, ExtraAccountsParent)) {
        main->SetText(Tr("ALLOWANCE_SAVINGS_ACCOUNT"), child.totalDV, 0);
      }
      for (const ExtraAccountPtr& account : child.extraaccounts) {
        if (auto* tile = Templates::Make<AllowanceScreenExtraAccountPanel>(ExtraAccountTemplate, ExtraAccountsParent)) {
          tile->SetExtraAccount(*account);
        }
      }
      total = child.GetAllAccountsTotal();
      // The new tiles are laid out at the next polish, normally just before a frame. Forcing it
      // now makes the implicit height read below include them: tiles 200 high give an area of 200,
      // tiles 500 high one of 340 that scrolls.
      ExtraAccountsParent->polish();
      ExtraAccountsParent->ensurePolished();
      ExtraAccountsScrollElement->setImplicitHeight(
          std::min(ExtraAccountsParent->implicitHeight(), kMaxAccountsHeight));
      TotalText->SetText(Tr("ALLOWANCE_SCREEN_TOTAL_SAVINGS"));
    } else {
      ExtraAccountsScrollElement->setVisible(false);
      total = child.totalDV;
      TotalText->SetText(Tr("ALLOWANCE_SAVINGS_ACCOUNT"));
    }
  } else {
    Name->SetText({});
    Payment->SetText({});
    ExtraAccountsScrollElement->setVisible(false);
    TotalText->SetText(Tr("ALLOWANCE_SAVINGS_ACCOUNT"));
  }
  TotalBalance->SetText(ProfileLocale::AsCurrency(total));
  // A balance of exactly zero takes the positive colour.
  TotalBalance->SetColor(total >= 0 ? Theme::Pos_Balance_Dark : Theme::Neg_Balance_Dark);
  UISetExtensions::SetTextMinWidth(TotalBalance);
  // Without a child no next state was worked out above, so the room is left as it is.
  if (_allowance) StartThemeTransition();
}

// Handed to MakeNextChore as the callback of the chore on the card; the card goes away once that
// chore reports its check complete.
void AllowanceScreen::CheckComplete(ChoreEventInfo&) { ChorePanel->Hide(true); }

void AllowanceScreen::OnBlink(int count) {
  if (!ChoresIcon || !ApproveIcon) return;
  // The off glyph shows on odd counts, and only while something is waiting: with 2 chores today,
  // count 3 shows it and count 4 the normal one. With nothing waiting the icon stays steady.
  const bool odd = count % 2 == 1;
  ChoresIcon->SetGlyph(odd && _allowance && _allowance->chorestoday > 0 ? ChoresIconOff : ChoresIconOn);
  ApproveIcon->SetGlyph(odd && _allowance && _allowance->unapproved > 0 ? ApproveIconOff : ApproveIconOn);
}

QString AllowanceScreen::GetAllowanceTextToSpeak() const {
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrency();
  // The amounts are spoken through the currency, so without one there is no text at all, not one
  // without money.
  if (!_allowance || _period == -1 || !currency) return {};
  const Allowance& child = *_allowance;
  const QString savings =
      child.extraaccounts.empty()
          ? Tr("ALLOWANCE_SPEAKABLE_SAVINGS", currency->speakable(child.totalDV))
          : Tr("ALLOWANCE_SPEAKABLE_TOTAL_SAVINGS", currency->speakable(child.GetAllAccountsTotal()));
  QString period;
  const auto periodPart = [&](const char* key, const Decimal& amount) {
    // An allowance of zero leaves the period empty, and the sentence about it is then left out:
    // only the name and the savings are spoken.
    if (amount > 0) period = Tr(key, currency->speakable(amount));
  };
  switch (static_cast<AllowanceRepeatTypes>(_period)) {
    case AllowanceRepeatTypes::Monthly: periodPart("ALLOWANCE_SPEAKABLE_MONTHLY", child.monthlyDV); break;
    case AllowanceRepeatTypes::Weekly: periodPart("ALLOWANCE_SPEAKABLE_WEEKLY", child.weeklyDV); break;
    case AllowanceRepeatTypes::Daily: periodPart("ALLOWANCE_SPEAKABLE_DAILY", child.dailyDV); break;
    default: break;
  }
  QString text = child.name + ". ";
  if (!period.isEmpty()) text += period + ". ";
  return text + savings + ". ";
}

void AllowanceScreen::SetAllowanceImage(const QImage& picture) { Picture->SetImage(picture); }

void AllowanceScreen::OnPictureClick() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // The child's key lets the child's own passcode open the picker, if the profile allows that for
  // pictures; -1 names no child, as for the parental buttons below.
  const int childKey = profile && profile->IsChildPassAvatar() && _allowance ? _allowance->allowancepk : -1;
  Screens().DoWithPermission(
      {this,
       [this, childKey] {
         // A parent may close the lock while the picture is being chosen; the choice then waits for a passcode. A
         // child who opened the picker with their own passcode isn't asked twice.
         const bool openedUnlocked = !LockClosed();
         auto settings = std::make_shared<PhotoSelectScreenSettings>();
         settings->SuccessAction = {this, [this, childKey, openedUnlocked](const QImage& picture, int avatar) {
                                      // Saves at once if the lock was closed when the picker
                                      // opened, since permission was given then, or if it is open
                                      // now. Only a lock that was open then and is closed now
                                      // leads to a second question.
                                      if (!openedUnlocked || !LockClosed()) return SaveAvatar(picture, avatar);
                                      Screens().DoWithPermission(
                                          {this, [this, picture, avatar] { SaveAvatar(picture, avatar); }}, {}, {},
                                          childKey, true);
                                    }};
         settings->AllowancePk = Allowances().SelectedAllowancePk();
         Screens().ShowScreenOnContentPanel(PanelScreens::PhotoSelect, ShowType::Over, false, settings);
       }},
      {}, {}, childKey, true);
}

bool AllowanceScreen::LockClosed() {
  // A lock that is on counts as closed only if this device uses a passcode; with the passcode
  // switched off it counts as open.
  return ProfileManager::Instance().IsLock() && LocalDataKeeper::Instance().IsPasscodeEnable();
}

void AllowanceScreen::SaveAvatar(const QImage& picture, int avatar) {
  // The copy may have been cleared while the picker was open, for instance by an update of the
  // child; the chosen picture is then dropped.
  if (!_allowance) return;
  Screens().ShowLoadingScreen();
  _allowance->avatar = avatar;
  Allowances().UpdateAllowance(*_allowance, picture, {},
                               {this,
                                [this] {
                                  // Both outcomes take the loading screen down first; otherwise it
                                  // would stay up after the request had ended.
                                  Screens().HideLoadingScreen();
                                  // Replaces the edited copy with a fresh one from the manager.
                                  // The selection may have changed while saving, so the new copy
                                  // can be null and is checked before its picture is shown.
                                  SetViewData();
                                  if (_allowance) Picture->Show(Allowance::BasicDisplayInfo(*_allowance));
                                }},
                               {this, [](const ErrorResponsePtr& error) {
                                  Screens().HideLoadingScreen();
                                  auto alert = std::make_shared<AlertScreenSettings>();
                                  alert->Title = Tr("COMMON_SAVING_CHANGES_FAILED");
                                  alert->Text = error ? error->GetErrorMessage() : QString();
                                  // The error is kept by the alert and marked as handled only when
                                  // the user accepts it, not when the alert appears.
                                  alert->AcceptAction = [error] {
                                    if (error) error->FinishedHandlingError();
                                  };
                                  Screens().ShowAlert(alert);
                                }});
}

namespace {
// Shared by the buttons below. The settings may be left out; only Spend and Reward pass them,
// because they open the same screen.
void Open(PanelScreens type, const ScreenSettingsPtr& settings = nullptr) {
  ScreenManager::Instance().ShowScreenOnContentPanel(type, ShowType::Right, true, settings);
}
}  // namespace

void AllowanceScreen::OnEditClick() {
  // With -1 no child's key is offered, whatever the profile lets children do with their own
  // passcode.
  Screens().DoWithPermission({this, [] { Open(PanelScreens::AllowanceUpdate); }}, {}, {}, -1, true);
}

void AllowanceScreen::OnAccountsGoalsClick() { Open(PanelScreens::AllowanceAccountsGoals); }

void AllowanceScreen::OnGraphClick() { Open(PanelScreens::Graph); }

void AllowanceScreen::OnChoresClick() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // If the profile allows chores by child passcode, a child with key 7 gives 7 here; if it
  // doesn't, or no child is loaded, the result is -1.
  const int childKey = profile && profile->IsChildPassChores() && _allowance ? _allowance->allowancepk : -1;
  Screens().DoWithPermission({this, [] { Open(PanelScreens::Chores); }}, {}, {}, childKey, false);
}

void AllowanceScreen::OnApproveClick() {
  Screens().DoWithPermission({this, [] { Open(PanelScreens::Approve); }}, {}, {}, -1, true);
}

void AllowanceScreen::OnLedgerClick() { Open(PanelScreens::Ledger); }

void AllowanceScreen::OnSpendClick() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // Rests on the same profile setting that lets UpdateControls show the button to a child, so the
  // two have to change together.
  const int childKey = profile && profile->IsChildPassSpend() && _allowance ? _allowance->allowancepk : -1;
  Screens().DoWithPermission({this,
                              [] {
                                auto settings = std::make_shared<SpendRewardScreenSettings>();
                                settings->Type = SpendRewardScreenSettings::ImpactScreenType::Spend;
                                Open(PanelScreens::SpendReward, settings);
                              }},
                             {}, {}, childKey, true);
}

void AllowanceScreen::OnRewardClick() {
  Screens().DoWithPermission({this,
                              [] {
                                auto settings = std::make_shared<SpendRewardScreenSettings>();
                                // The type is all that sets this apart from Spend; the permission
                                // differs too, as no child's key is passed.
                                settings->Type = SpendRewardScreenSettings::ImpactScreenType::Reward;
                                Open(PanelScreens::SpendReward, settings);
                              }},
                             {}, {}, -1, true);
}

void AllowanceScreen::OnPunishClick() {
  Screens().DoWithPermission({this, [] { Open(PanelScreens::Punish); }}, {}, {}, -1, true);
}

std::vector<HelpInfo> AllowanceScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos = {
      HelpInfo::Make(Edit, Tr("ALLOWANCE_SCREEN_HELP_EDIT"), HelpInfoType::ARROW_UP).WhitenText().WhitenImages(),
      HelpInfo::Make(Speak, Tr("ALLOWANCE_SCREEN_HELP_SPEAK"), HelpInfoType::ARROW_UP).WhitenText().WhitenImages(),
      HelpInfo::Make(AccountGoalsButton, Tr("ALLOWANCE_SCREEN_HELP_ACCOUNTS_GOALS"), HelpInfoType::ARROW_UP)
          .WhitenText()
          .WhitenImages(),
      HelpInfo::Make(Graph, Tr("ALLOWANCE_SCREEN_HELP_GRAPH"), HelpInfoType::ARROW_RIGHT),
      HelpInfo::Make(Chores, Tr("ALLOWANCE_SCREEN_HELP_CHORES"), HelpInfoType::ARROW_RIGHT),
      HelpInfo::Make(Approve, Tr("ALLOWANCE_SCREEN_HELP_APPROVE"), HelpInfoType::ARROW_RIGHT),
      HelpInfo::Make(Spend, Tr("ALLOWANCE_SCREEN_HELP_SPEND"), HelpInfoType::ARROW_RIGHT),
      HelpInfo::Make(Reward, Tr("ALLOWANCE_SCREEN_HELP_REWARD"), HelpInfoType::ARROW_RIGHT),
      HelpInfo::Make(Punish, Tr("ALLOWANCE_SCREEN_HELP_PUNISH"), HelpInfoType::ARROW_RIGHT),
  };
  // The card is explained only while it is in view, as the arrow would otherwise point at an empty
  // place. It is added after the buttons and before the links, which stay last.
  if (ChorePanel->IsShowing()) {
    infos.push_back(
        HelpInfo::Make(ChorePanel->ChoreEventPanel, Tr("ALLOWANCE_SCREEN_HELP_CHORE_PANEL"), HelpInfoType::ARROW_DOWN));
  }
  infos.push_back(HelpInfo::MakeWebHelpLinks(this, Tr("ALLOWANCE_SCREEN_MORE_HELP_LINKS")));
  return infos;
}

}  // namespace kelvo
