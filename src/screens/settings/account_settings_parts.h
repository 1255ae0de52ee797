/*
 * Gives C++ typed access to controls that are laid out in QML. Each class registers a base element
 * whose required properties take the controls, and MEMBER stores them straight into the public
 * pointers, which the screen then wires, names and fills. The classes have no handlers of their
 * own, so a new control needs its property and pointer here as well as its wiring, title and value
 * in the screen.
 */
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"

// The lower cards of the family's settings, each made once the page is scrolled to it. They only hand their controls
// over; the screen does the rest.
namespace kelvo {

// Chore photos, the order of chores, and which days and ticks are open to whom.
class AccountSettingsChores : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(AccountSettingsChoresBase)
  Q_PROPERTY(kelvo::Label* chorePhotosTitle MEMBER ChorePhotosTitle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkNoChorePhotos MEMBER CheckNoChorePhotos REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkAllowChorePhotos MEMBER CheckAllowChorePhotos REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkRequireChorePhotos MEMBER CheckRequireChorePhotos REQUIRED)
  Q_PROPERTY(kelvo::Label* choreOrderTitle MEMBER ChoreOrderTitle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkChoresAnyOrder MEMBER CheckChoresAnyOrder REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkRequiredChoresFirst MEMBER CheckRequiredChoresFirst REQUIRED)
  Q_PROPERTY(
      kelvo::Toggle* checkHideRewardChoresUntilRequiredDone MEMBER CheckHideRewardChoresUntilRequiredDone REQUIRED)
  Q_PROPERTY(kelvo::Label* moreChoreOptionsTitle MEMBER MoreChoreOptionsTitle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkPastChores MEMBER CheckPastChores REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkFutureChores MEMBER CheckFutureChores REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkParentUncheckChores MEMBER CheckParentUncheckChores REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkParentCheckChores MEMBER CheckParentCheckChores REQUIRED)

 public:
  // The pointers are still null during construction; QML assigns the required properties
  // afterwards.
  explicit AccountSettingsChores(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  Label* ChorePhotosTitle = nullptr;
  // The three photo options act as one choice: the screen turns on the one that matches the
  // profile's chorephotos. This one also stands for any value that is neither allow nor require.
  Toggle* CheckNoChorePhotos = nullptr;
  Toggle* CheckAllowChorePhotos = nullptr;
  Toggle* CheckRequireChorePhotos = nullptr;
  Label* ChoreOrderTitle = nullptr;
  // One choice of three again, but stored as two flags: this option is on when neither of the
  // other two holds.
  Toggle* CheckChoresAnyOrder = nullptr;
  Toggle* CheckRequiredChoresFirst = nullptr;
  // Shows as on only if required-first is off, as the screen tests that flag first.
  Toggle* CheckHideRewardChoresUntilRequiredDone = nullptr;
  Label* MoreChoreOptionsTitle = nullptr;
  // From here on each toggle is a flag of its own, saved separately through the screen's flag
  // table.
  Toggle* CheckPastChores = nullptr;
  Toggle* CheckFutureChores = nullptr;
  Toggle* CheckParentUncheckChores = nullptr;
  Toggle* CheckParentCheckChores = nullptr;
};

// What a child may do only with their own passcode.
class AccountSettingsPasscodes : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(AccountSettingsPasscodesBase)
  Q_PROPERTY(kelvo::Label* childPasscodeTitle MEMBER ChildPasscodeTitle REQUIRED)
  Q_PROPERTY(kelvo::Label* childPasscodeNote MEMBER ChildPasscodeNote REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeAvatar MEMBER ChildPasscodeAvatar REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeImageSearch MEMBER ChildPasscodeImageSearch REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeChildScreen MEMBER ChildPasscodeChildScreen REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeChores MEMBER ChildPasscodeChores REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeSpend MEMBER ChildPasscodeSpend REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeTransfer MEMBER ChildPasscodeTransfer REQUIRED)
  Q_PROPERTY(kelvo::Toggle* childPasscodeEditAccounts MEMBER ChildPasscodeEditAccounts REQUIRED)

 public:
  // QML refuses to create the item if a required property isn't set, so the screen adopts it
  // without checking each pointer.
  explicit AccountSettingsPasscodes(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  Label* ChildPasscodeTitle = nullptr;
  Label* ChildPasscodeNote = nullptr;
  // Each of the seven toggles mirrors one childpass field of the profile and is on when that field
  // is 1.
  Toggle* ChildPasscodeAvatar = nullptr;
  Toggle* ChildPasscodeImageSearch = nullptr;
  Toggle* ChildPasscodeChildScreen = nullptr;
  Toggle* ChildPasscodeChores = nullptr;
  Toggle* ChildPasscodeSpend = nullptr;
  Toggle* ChildPasscodeTransfer = nullptr;
  Toggle* ChildPasscodeEditAccounts = nullptr;
};

// The family's options (the children's order, currency, time zone, what the home list shows) and the account's
// security.
class AccountSettingsAccount : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(AccountSettingsAccountBase)
  Q_PROPERTY(kelvo::Label* optionsTitle MEMBER OptionsTitle REQUIRED)
  Q_PROPERTY(kelvo::Button* childOrderButton MEMBER ChildOrderButton REQUIRED)
  Q_PROPERTY(kelvo::Button* currencyButton MEMBER CurrencyButton REQUIRED)
  Q_PROPERTY(kelvo::Button* timeZoneButton MEMBER TimeZoneButton REQUIRED)
  Q_PROPERTY(kelvo::Toggle* showSavings MEMBER ShowSavings REQUIRED)
  Q_PROPERTY(kelvo::Toggle* showRibbon MEMBER ShowRibbon REQUIRED)
  Q_PROPERTY(kelvo::Label* securityTitle MEMBER SecurityTitle REQUIRED)
  Q_PROPERTY(kelvo::Button* password MEMBER Password REQUIRED)
  Q_PROPERTY(kelvo::Button* passcode MEMBER Passcode REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteAccount MEMBER DeleteAccount REQUIRED)

 public:
  explicit AccountSettingsAccount(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  Label* OptionsTitle = nullptr;
  // This button and the next two carry present values in their captions, so the screen sets them
  // again whenever the captions are updated, not just with the fixed titles.
  Button* ChildOrderButton = nullptr;
  Button* CurrencyButton = nullptr;
  Button* TimeZoneButton = nullptr;
  // Both toggles go through the same flag table as those of the other cards.
  Toggle* ShowSavings = nullptr;
  Toggle* ShowRibbon = nullptr;
  Label* SecurityTitle = nullptr;
  Button* Password = nullptr;
  // Passcode and account deletion have handler methods of their own in the screen, while the
  // password button just opens a panel.
  Button* Passcode = nullptr;
  Button* DeleteAccount = nullptr;
};

}  // namespace kelvo
