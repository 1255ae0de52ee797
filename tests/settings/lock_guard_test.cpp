/*
 * Checks that changes only a parent may make are held back by the passcode once the lock has
 * closed. Each row of a table supplies the steps for one change, and a single test runs them all
 * in the same order: open the screen, close the lock, try and cancel, then try again with the
 * passcode. Whether the change was kept is read from the service's requests or the local store,
 * apart from what the screen shows, so a screen that only looks right doesn't pass.
 */
#include "controls/fields/tq_rich_input_field.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/tq_tts_util.h"
#include "model/locale.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/change_password_screen.h"
#include "screens/settings/currency_picker_screen.h"
#include "screens/settings/device_settings_screen.h"
#include "screens/settings/language_picker_screen.h"
#include "screens/settings/timezone_picker_screen.h"
#include "screens/settings/visibility_screen.h"
#include "settings_fixture.h"

namespace kelvo {
namespace {

LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

// One parent-only change of the settings screens: how to reach it, make it, and see whether it was kept and whether
// the screen shows it.
struct Guarded {
  const char* name;
  std::function<void(SettingsTab&)> open;
  // Runs twice in a case, so it has to work from the screen as a cancelled attempt leaves it.
  std::function<void(SettingsTab&)> change;
  // Has to be false before the change, or the check after the cancel fails for the wrong reason.
  std::function<bool(SettingsTab&)> kept;
  std::function<bool(SettingsTab&)> shown;
};

void OpenFamily(SettingsTab& tab) {
  tab.Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
  tab.app.Settle();
  // The scroll makes the Account card, whose buttons several rows tap. If the page didn't open,
  // this does nothing and the row fails later.
  if (auto* family = tab.Main<AccountSettingsScreen>()) tab.app.finger.ScrollThroughParts(family);
}

void OpenDevice(SettingsTab& tab) {
  tab.Tap(Tr("SETTINGS_SCREEN_DEVICE_SETTINGS"));
  tab.app.Settle();
}

void OpenLanguages(SettingsTab& tab) {
  OpenDevice(tab);
  tab.Tap(tab.Main<DeviceSettingsScreen>()->LanguageButton);
  tab.app.Settle();
}

PickerItem* Row(ScrollListAdvancedVertical* list, int index) {
  return qobject_cast<PickerItem*>(list->GetViewItemForIndex(index));
}

int Leo(SettingsTab& tab) { return tab.app.service.ChildKey("Leo"); }

// Null if Leo has no row. The callers use the result at once, so the sample family must have him.
VisibilityItem* LeoRow(SettingsTab& tab) {
  for (VisibilityItem* row : tab.Main<VisibilityScreen>()->ChildRows())
    if (row->AllowancePk() == Leo(tab)) return row;
  return nullptr;
}

const Guarded kChanges[] = {
    {"currency",
     [](SettingsTab& tab) {
       OpenFamily(tab);
       tab.Tap(tab.Main<AccountSettingsScreen>()->Account->CurrencyButton);
       tab.app.Settle();
     },
     [](SettingsTab& tab) { tab.Tap(Row(tab.Main<CurrencyPickerScreen>()->ScrollCurrencies, 1)); },
     [](SettingsTab& tab) { return !tab.Sent().empty(); },
     [](SettingsTab& tab) {
       auto* picker = tab.Main<CurrencyPickerScreen>();
       // A picker that has closed counts as showing the change; one still open has to mark the
       // row.
       return !picker || Row(picker->ScrollCurrencies, 1)->Selected->IsOn();
     }},
    {"time zone",
     [](SettingsTab& tab) {
       OpenFamily(tab);
       tab.Tap(tab.Main<AccountSettingsScreen>()->Account->TimeZoneButton);
       tab.app.Settle();
       // The time zone screen opens with an alert, which has to go before its rows can be tapped.
       tab.Tap(Tr("ALERT_SCREEN_OK"));
     },
     [](SettingsTab& tab) {
       auto* row = qobject_cast<PickerItem*>(tab.Main<TimeZonePickerScreen>()->ScrollView->GetFirstVisibleItem());
       // A row that is already selected would be no change, and the passcode might never be asked
       // for.
       ASSERT_TRUE(row && !row->Choice()->selected);
       tab.Tap(row);
     },
     [](SettingsTab& tab) { return !tab.Sent().empty(); },
     [](SettingsTab& tab) { return !tab.Main<TimeZonePickerScreen>(); }},
    {"children shown",
     [](SettingsTab& tab) {
       OpenDevice(tab);
       tab.Tap(tab.Main<DeviceSettingsScreen>()->Visibility);
       tab.app.Settle();
     },
     [](SettingsTab& tab) {
       // Tapped only while Leo is still on. After the cancel his switch is still off, so the
       // second run just saves; another tap would show him again.
       if (LeoRow(tab)->IsOn()) tab.Tap(LeoRow(tab)->visibleToggle);
       tab.Tap(tab.Main<VisibilityScreen>()->SaveButton);
     },
     [](SettingsTab& tab) { return !Store().IsVisibilityChild(Leo(tab)); },
     // Refused, the screen keeps the unsaved choice for another Save.
     [](SettingsTab& tab) { return !tab.Main<VisibilityScreen>(); }},
    {"voice", OpenLanguages,
     [](SettingsTab& tab) {
       // Option 1 is the second voice, so with fewer than two there is nothing to change to.
       ASSERT_GE(tab.Main<LanguagePickerScreen>()->TextToSpeechVoice->OptionCount(), 2);
       tab.Main<LanguagePickerScreen>()->TextToSpeechVoice->SetValue(1);
       tab.app.Settle();
     },
     [](SettingsTab&) { return Store().SelectedVoiceID() == TQTTSUtil::GetLanguageVoices().at(1).ID; },
     [](SettingsTab& tab) { return tab.Main<LanguagePickerScreen>()->TextToSpeechVoice->Value() == 1; }},
    {"password",
     [](SettingsTab& tab) {
       OpenFamily(tab);
       tab.Tap(tab.Main<AccountSettingsScreen>()->Account->Password);
       tab.app.Settle();
     },
     [](SettingsTab& tab) {
       auto* screen = tab.Main<ChangePasswordScreen>();
       for (TQ_RichInputField* field : {screen->Password, screen->PasswordConfirm}) {
         tab.app.finger.Tap(field);
         // Selects the old text so that typing replaces it. On the second run the fields may still
         // hold the first attempt, and the password would be doubled.
         tab.app.finger.Key(Qt::Key_A, Qt::ControlModifier);
         tab.app.finger.Type("better-secret");
       }
       tab.Tap(screen->Save);
     },
     [](SettingsTab& tab) { return !tab.app.service.Requests("/changepassword").empty(); },
     [](SettingsTab& tab) { return !tab.Main<ChangePasswordScreen>(); }},
    {"language", OpenLanguages,
     [](SettingsTab& tab) {
       tab.Main<LanguagePickerScreen>()->UserInteraceLanguage->SetValue(1);
       tab.app.Settle();
     },
     [](SettingsTab&) { return !Store().SelectedLanguageCode().isEmpty(); },
     [](SettingsTab& tab) { return tab.Main<LanguagePickerScreen>()->UserInteraceLanguage->Value() == 1; }},
};

TEST(SettingsLock, EveryParentOnlyChangeWaitsForThePasscodeOnceTheLockIsClosed) {
  for (const Guarded& c : kChanges) {
    SCOPED_TRACE(c.name);
    // A new app for every row, so neither an open lock nor sent requests carry over.
    SettingsTab tab;
    // The store is shared by all rows, and a voice left in it could make the voice row look kept
    // before it starts.
    Store().SetSelectedVoiceID({});
    c.open(tab);
    // Closed only after the screen is open, so what is guarded is the change itself and not the
    // way to the screen.
    tab.Lock();
    c.change(tab);
    EXPECT_EQ(tab.app.Top(), PanelScreens::PasscodeEntry);
    EXPECT_FALSE(c.kept(tab));
    tab.Tap(Tr("COMMON_CANCEL"));
    tab.app.Settle();
    EXPECT_FALSE(c.kept(tab)) << "sent or stored without the passcode";
    EXPECT_FALSE(c.shown(tab)) << "the screen shows a change that wasn't made";

    // Repeats the whole change, because the cancel dropped the first attempt.
    c.change(tab);
    tab.EnterPasscode();
    EXPECT_TRUE(c.kept(tab));
    EXPECT_TRUE(c.shown(tab)) << "the screen shows what was kept";
    // The language row leaves another language behind. The stored code is cleared and the text
    // table loaded again, so that later tests find their captions.
    Store().SetSelectedLanguageCode({});
    TextTable::Instance().SetLanguage(Locale::GetCurrentLanguage());
  }
}

}  // namespace
}  // namespace kelvo
