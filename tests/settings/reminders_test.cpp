/*
 * Drives the reminders screen from taps through to the stored options and the registration sent to
 * the service. Saving stores the options first and registers the device afterwards; the screen
 * closes once the service accepts, and stays open with its changes when the service refuses or no
 * child is chosen. Tests that write options straight to the store must call Reopen, because the
 * screen has to be built again to show them.
 */
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "screens/settings/reminders_screen.h"
#include "settings_fixture.h"

namespace kelvo {
namespace {

using testing::HasSubstr;
using Type = ReminderOptions::NotifyType;

LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

// The reminders of this device, opened from the device settings.
struct Reminders : SettingsTest {
  Reminders() { Open(); }
  void Open() {
    Tap(Tr("SETTINGS_SCREEN_DEVICE_SETTINGS"));
    app.Settle();
    Tap(Tr("DEVICE_SETTINGS_SCREEN_REMINDERS"));
    app.Settle();
    screen = Main<RemindersScreen>();
  }
  // Leaves for the tab screen and comes in again, which points the screen field at a new screen.
  // Rows and items taken from the old one must not be used after this.
  void Reopen() {
    app.screens->PopToTabScreen();
    app.Settle();
    Open();
  }
  // GoogleTest allows no fatal assertion in a constructor, so the check stands here. If it fails,
  // the test body doesn't run and can't touch a null screen.
  void SetUp() override { ASSERT_TRUE(screen); }
  void OpenSection(ExpandableToggle* section) {
    Tap(section);
    app.Settle();
  }
  std::vector<devserver::Fields> Registrations() { return app.service.Requests("/adddevicetoken"); }

  RemindersScreen* screen = nullptr;
};

TEST_F(Reminders, SaveStoresTheOptionsAndRegistersTheDeviceWithThemInTheirCompactForm) {
  ASSERT_FALSE(NotificationManager::Instance().Token().isEmpty());
  EXPECT_FALSE(screen->ChangesMade()) << "the stored options read as they are written";
  Tap(screen->RowOf(Type::TYPE_CHILD_SPENT)->toggle);
  EXPECT_TRUE(screen->ChangesMade());
  const size_t before = Registrations().size();
  // A QPointer turns null when its object is destroyed, which makes the closing visible. The plain
  // screen pointer is left dangling by the save and isn't used again in this test.
  const QPointer<RemindersScreen> saved(screen);
  Tap(screen->SaveButton);
  app.Settle();
  EXPECT_FALSE(saved) << "Save closes the screen";

  // No child was switched off, so all of them are expected, in the app's sorted order, as {"pk":n}
  // joined by commas.
  QString receivers;
  for (const AllowancePtr& child : AllowancesManager::Instance().SortedAllowances()) {
    receivers += (receivers.isEmpty() ? "" : ",") + QString("{\"pk\":%1}").arg(child->allowancepk);
  }
  const QString eight = "\"times\":[{\"hour\":8,\"minute\":0}]";
  // The text is compared whole, so the order of the entries and the lack of spaces count too. Two
  // kinds carry the default time of eight o'clock, and the others listed have an empty list of
  // times.
  const QString expected =
      "{\"notifications\":[{\"type\":1,\"times\":[]},{\"type\":2," + eight +
      "},{\"type\":4,\"times\":[]},{\"type\":5,\"times\":[]},{\"type\":6,\"times\":[]},"
      "{\"type\":7,\"times\":[]},{\"type\":9,\"times\":[]},{\"type\":0," +
      eight + "},{\"type\":8,\"times\":[]}],\"nosound\":false,\"receiversset\":true,\"receivers\":[" + receivers + "]}";
  EXPECT_EQ(Store().ReminderOptionsJSON(), expected);
  ASSERT_EQ(Registrations().size(), before + 1);
  // The service must get the very text that was stored, not another form of it.
  EXPECT_EQ(Registrations().back().at("reminders"), expected);
}

TEST_F(Reminders, TimesShowAsTwelveHourChoicesAndSaveAsTheHourOfTheDay) {
  struct Case {
    int hour, minute;
    QString shown;
    int savedHour, savedMinute;
  };
  // Hour 0 shows as 12 AM and hour 12 as 12 PM, the two places where taking 12 away or adding it
  // goes wrong easily; 23 shows as 11 PM. A minute that isn't offered falls back to the full hour,
  // so 9:10 shows and saves as 9:00.
  const Case cases[] = {
      {0, 0, "12:00 AM", 0, 0},
      {12, 0, "12:00 PM", 12, 0},
      {23, 45, "11:45 PM", 23, 45},
      {9, 10, "9:00 AM", 9, 0},  // a minute the list doesn't offer
  };
  for (const Case& c : cases) {
    ReminderOptions options = ReminderOptions::GetDefaultReminderOptions();
    for (auto& notification : options.notifications) {
      if (notification.type == Type::TYPE_CHORE_TODAY) notification.times = {{c.hour, c.minute}};
    }
    Store().SetReminderOptions(options);
    Reopen();
    OpenSection(screen->childNotificationsGroup);
    ReminderTimeItem* time = screen->RowOf(Type::TYPE_CHORE_TODAY)->FirstTimeItem();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->hourDropDown->ShownText() + ":" + time->minutesDropDown->ShownText() + " " +
                  time->ampmDropDown->ShownText(),
              c.shown);
    // Read from the screen's own choices without saving, so this checks the way back from
    // twelve-hour lists to the hour of the day, not what the store still holds.
    const auto saved = screen->GetReminderOptions().GetNotifyOption(Type::TYPE_CHORE_TODAY).notification.times;
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].hour, c.savedHour) << c.shown.toStdString();
    EXPECT_EQ(saved[0].minute, c.savedMinute) << c.shown.toStdString();
  }
}

TEST_F(Reminders, AKindTakesUpToFiveTimesAndRemovingTheLastSwitchesItOffButKeepsTheTime) {
  ReminderTypeTimesItem* today = screen->RowOf(Type::TYPE_PAYMENTS_WAITING);
  // Each new time first lays itself out, and its section unfolds to take it in.
  const auto tap = [this](QQuickItem* button) {
    app.finger.LayOut();
    app.device.Advance(1);
    Tap(button);
  };
  // The kind starts with one time, so four more make five. At that limit the add buttons of all
  // the times go off, not just the last one's.
  for (int i = 0; i < 4; ++i) tap(today->TimeItems().back()->addButton);
  EXPECT_EQ(today->TimeItems().size(), 5U);
  for (const ReminderTimeItem* time : today->TimeItems()) EXPECT_FALSE(time->addButton->isEnabled());
  for (int i = 0; i < 4; ++i) tap(today->TimeItems().front()->removeButton);
  ASSERT_EQ(today->TimeItems().size(), 1U);
  EXPECT_TRUE(today->TimeItems().front()->addButton->isEnabled());

  // Removing the only time takes nothing away: it switches the kind off and hides its times. The
  // item itself stays, so switching the kind on again brings it back.
  tap(today->TimeItems().front()->removeButton);
  EXPECT_FALSE(today->isOn());
  EXPECT_FALSE(today->timesParent->isVisible());
  EXPECT_FALSE(screen->GetReminderOptions().IsNotifyOptionSet(Type::TYPE_PAYMENTS_WAITING));
  Tap(today->toggle);
  EXPECT_TRUE(today->timesParent->isVisible());
  EXPECT_EQ(today->TimeItems().size(), 1U) << "the last time waits for the kind to come back";
}

TEST_F(Reminders, ChildNoticesWithoutAChildAreStoredAndTheAlertOpensTheChildren) {
  OpenSection(screen->selectChildrenGroup);
  Tap(screen->AllChildrenRow()->Toggle);
  for (const ReminderReceiverItem* row : screen->ReceiverRows()) EXPECT_FALSE(row->isOn());
  const size_t before = Registrations().size();
  // Leaves the children's section for another before saving, as the alert's OK has to lead back to
  // it.
  OpenSection(screen->optionsGroup);
  Tap(screen->SaveButton);
  EXPECT_EQ(app.Top(), PanelScreens::Alert);
  EXPECT_TRUE(Shows(Tr("REMINDERS_NO_CHILDREN_SELECTED_MESSAGE")));
  // The options are already stored when the alert comes, with an empty list of receivers. The
  // registration is held back, though, so the count of requests below hasn't moved and the screen
  // still counts as changed.
  EXPECT_THAT(Store().ReminderOptionsJSON().toStdString(), HasSubstr("\"receiversset\":true,\"receivers\":[]"));
  Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  EXPECT_TRUE(screen->selectChildrenGroup->IsOn());
  EXPECT_TRUE(screen->ChangesMade());
  EXPECT_EQ(Registrations().size(), before);
  EXPECT_EQ(Main<RemindersScreen>(), screen);
}

TEST_F(Reminders, OpensChangedWhenTheStoredTextNamesAChildWhoHasLeft) {
  ReminderOptions options = ReminderOptions::GetDefaultReminderOptions();
  // The key 99999 belongs to no child here. The screen would write only the children it knows, so
  // its text differs from the stored one and it opens as changed with nothing touched. The missing
  // child gets no row either.
  options.SetNotified({AllowancesManager::Instance().AllowancePKs().front(), 99999});
  Store().SetReminderOptions(options);
  Reopen();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->ChangesMade());
  EXPECT_EQ(screen->ReceiverRows().size(), AllowancesManager::Instance().AllowancePKs().size());
}

TEST_F(Reminders, EditsOutliveAnOverlayThatClosesOverTheScreen) {
  Tap(screen->RowOf(Type::TYPE_CHORE_DONE)->toggle);
  OpenSection(screen->optionsGroup);
  Tap(screen->notificationSoundEnabler);
  // The alert covers the screen and then leaves. Coming back into view must not read the stored
  // options again, as that would undo both unsaved edits.
  BaseScreen::ShowAlert("Hello", "An alert over the screen");
  app.Settle();
  Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  EXPECT_FALSE(screen->RowOf(Type::TYPE_CHORE_DONE)->isOn());
  EXPECT_TRUE(screen->ChangesMade());
  EXPECT_TRUE(screen->GetReminderOptions().nosound);
}

TEST_F(Reminders, AChildsNameShowsAsItIsWritten) {
  const QString name = "<b>Max</b> & <a href=\"1\">Co</a>";
  // The name is changed at the service, so the app has to hear of it before the screen is opened
  // again and its rows are made with the new name.
  app.service.Do("/setallowanceparams",
                 {{"allowancepk", QString::number(app.service.ChildKey("Maya"))}, {"name", name}});
  app.Settle();
  Reopen();
  OpenSection(screen->selectChildrenGroup);
  const auto rows = screen->ReceiverRows();
  ASSERT_TRUE(
      std::ranges::any_of(rows, [&name](const ReminderReceiverItem* row) { return row->Title->Text() == name; }));
  for (const ReminderReceiverItem* row : rows) EXPECT_FALSE(row->Title->HasMarkup());
  EXPECT_TRUE(Shows(name));
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(Reminders, ARefusedRegistrationIsOnlyLoggedAndTheScreenStaysChanged) {
  Tap(screen->RowOf(Type::TYPE_CHILD_SPENT)->toggle);
  // Makes the service turn down the next registration only. The options were stored before the
  // request went out, so the refusal doesn't take them back.
  app.service.RefuseNext("/adddevicetoken", -509);
  Tap(screen->SaveButton);
  app.Settle();
  EXPECT_EQ(Main<RemindersScreen>(), screen);
  EXPECT_TRUE(screen->ChangesMade());
  EXPECT_NE(app.Top(), PanelScreens::Alert);
  EXPECT_FALSE(Store().ReminderOptions().IsNotifyOptionSet(Type::TYPE_CHILD_SPENT)) << "stored all the same";
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(Reminders, AnAddedTimeComesRightAfterTheOneItCopies) {
  ReminderOptions options = ReminderOptions::GetDefaultReminderOptions();
  for (auto& notification : options.notifications) {
    // Two different times show where the copy goes: adding at the first must give 8, 8, 21,
    // whereas adding at the end would give 8, 21, 8.
    if (notification.type == Type::TYPE_PAYMENTS_WAITING) notification.times = {{8, 0}, {21, 30}};
  }
  Store().SetReminderOptions(options);
  Reopen();
  ReminderTypeTimesItem* row = screen->RowOf(Type::TYPE_PAYMENTS_WAITING);
  ASSERT_EQ(row->TimeItems().size(), 2U);
  app.finger.LayOut();
  Tap(row->TimeItems().front()->addButton);
  // The new item needs a layout and time to unfold before its height on the screen can be
  // compared.
  app.finger.LayOut();
  app.device.Advance(1);
  const std::vector<ReminderTimeItem*> times = row->TimeItems();
  ASSERT_EQ(times.size(), 3U);
  const int hours[] = {8, 8, 21};
  for (size_t i = 0; i < times.size(); ++i) {
    EXPECT_EQ(times[i]->Hour(), hours[i]) << i;
    if (i > 0) {
      // The list's order and the order on the screen are separate things, so each item must also
      // lie below the one before it.
      EXPECT_GT(times[i]->y(), times[i - 1]->y()) << "shown in the order in which they are saved";
    }
  }
}

}  // namespace
}  // namespace kelvo
