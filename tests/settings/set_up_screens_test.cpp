/*
 * Checks two steps of the start-up: choosing the allowance period and asking about notifications.
 * The period tests tap through the screen and its pickers, then read from the service which fields
 * the save sent. The notifications test builds its own app instead of using the fixture, because
 * the device has to be prepared before the app starts.
 */
#include <gmock/gmock.h>

#include "core/local_data_keeper.h"
#include "core/start_up_flow.h"
#include "platform/text_table.h"
#include "screens/settings/notifications_setup_screen.h"
#include "screens/settings/period_setup_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The period set-up over a family that has signed in.
struct PeriodSetup : testing::Test {
  PeriodSetup() {
    app.Start();
    screen = qobject_cast<PeriodSetupScreen*>(
        app.screens->ShowScreenFullScreen(PanelScreens::SetupPeriod, ShowType::Right, true));
    app.Settle();
  }
  // If the screen didn't open, the device's log goes into the failure message, and the test body
  // is skipped.
  void SetUp() override { ASSERT_TRUE(screen) << app.device.LogLines().join("\n").toStdString(); }

  std::vector<devserver::Fields> Sent() { return app.service.Requests("/setuserdetails"); }
  // The second after each tap lets a picker open or close before the next tap looks for its
  // target.
  void Tap(const QString& text) {
    app.finger.Tap(text);
    app.device.Advance(1);
  }
  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    app.device.Advance(1);
  }

  RunningApp app;
  PeriodSetupScreen* screen = nullptr;
};

TEST_F(PeriodSetup, SendsTheChosenPeriodWithOnlyTheFieldsItNeedsAndHandsBackToTheStartUp) {
  struct Case {
    const char* what;
    std::function<void(PeriodSetup&)> choose;
    QString period;
    std::optional<QString> weekday;
    std::optional<QString> days;
    QString caption;
  };
  // Days are sent counted from 0: Sunday goes out as 6, the last of the week, and the 1st and 15th
  // as "0,14", while the captions keep the numbers people read. In the daily case a Friday was
  // picked first, and nothing of it may be sent.
  const Case cases[] = {
      {"weekly on Sunday",
       [](PeriodSetup& t) {
         t.Tap(t.screen->Week);
         t.Tap("Sunday");
       },
       "1", "6", std::nullopt, "Weekly on Sunday"},
      {"monthly on the 1st and the 15th",
       [](PeriodSetup& t) {
         t.Tap(t.screen->ByDate);
         t.Tap("1");
         t.Tap("15");
         t.Tap(t.screen->DaysOfMonth->SaveButton);
       },
       "2", std::nullopt, "0,14", "Monthly on 1, 15"},
      {"daily after a weekday was picked",
       [](PeriodSetup& t) {
         t.Tap(t.screen->Week);
         t.Tap("Friday");
         t.Tap(t.screen->Day);
       },
       "0", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    c.choose(*this);
    // The daily case has no caption to check. Otherwise, having days tells the monthly case from
    // the weekly one.
    if (!c.caption.isEmpty()) {
      const Toggle* chosen = c.days ? screen->ByDate : screen->Week;
      EXPECT_EQ(chosen->Text(), c.caption) << c.what;
      EXPECT_TRUE((c.days ? screen->TapChangeForByDate : screen->TapChangeForWeek)->isVisible()) << c.what;
    }
    const size_t before = Sent().size();
    Tap(screen->Save);
    app.Settle();
    ASSERT_EQ(Sent().size(), before + 1) << c.what;
    // Sent() returns a new list at each call, so the entry is copied; a reference into that list
    // would outlive it.
    const devserver::Fields sent = Sent().back();
    EXPECT_EQ(sent.at("allowanceperiod"), c.period) << c.what;
    // A missing field becomes nullopt, so a field that was sent empty doesn't pass for one that
    // was left out.
    EXPECT_EQ(sent.contains("allowanceoffset") ? std::optional(sent.at("allowanceoffset")) : std::nullopt, c.weekday)
        << c.what;
    EXPECT_EQ(sent.contains("allowanceoffsets") ? std::optional(sent.at("allowanceoffsets")) : std::nullopt, c.days)
        << c.what;
    EXPECT_NE(app.Top(), PanelScreens::SetupPeriod) << c.what << ": the start-up goes on";
    // Saving has left the old screen, so the field gets a new one; the next case's taps go through
    // it.
    screen = qobject_cast<PeriodSetupScreen*>(
        app.screens->ShowScreenFullScreen(PanelScreens::SetupPeriod, ShowType::Right, true));
    app.Settle();
  }
}

TEST_F(PeriodSetup, RefusesAWeekWithoutItsDayAndAMonthWithoutPayDays) {
  // Nothing has been chosen yet, and the complaint is about the weekday, so the screen opens set
  // to weekly.
  Tap(screen->Save);
  EXPECT_THAT(app.finger.Texts(), Contains(Tr("PERIOD_SETUP_SCREEN_SELECT_WEEKDAY_TEXT")));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_TRUE(screen->DayOfWeek->WeekPanel->isVisible()) << "the weekday picker comes back";
  EXPECT_EQ(screen->DayOfWeek->Offset(), -1) << "with nothing picked";
  // Puts the picker away without a choice, so that the button for the month can be tapped.
  screen->DayOfWeek->SmoothHide();
  app.Settle();

  // Closing the month's picker without a day leaves a month that would never pay.
  Tap(screen->ByDate);
  Tap(screen->DaysOfMonth->SaveButton);
  EXPECT_EQ(screen->ByDate->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_BY_DATE") + " ");
  EXPECT_FALSE(screen->TapChangeForByDate->isVisible());
  Tap(screen->Save);
  EXPECT_THAT(app.finger.Texts(), Contains(Tr("PERIOD_SETUP_SCREEN_SELECT_MONTH_DAYS_TEXT")));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_TRUE(screen->DaysOfMonth->MonthPanel->isVisible()) << "the day picker comes back";
  // Neither of the two refused saves reached the service.
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(app.Top(), PanelScreens::SetupPeriod);
}

TEST(NotificationsSetup, AsksOnceOnADeviceThatNeedsThePermissionAndThenGoesOn) {
  RunningApp app;
  // The permission and the stored answer must be set before Start, since the start-up decides on
  // them whether to show this step.
  app.device.Android().NeedNotificationPermission();
  LocalDataKeeper::Instance().SetNotificationsAskedAbout(false);
  app.Start();
  ASSERT_EQ(app.Top(), PanelScreens::SetupNotifications);
  EXPECT_THAT(app.finger.Texts(), Contains(Tr("NOTIFICATIONS_SETUP_SCREEN_TITLE")));
  // Counted after the start, so that only what Continue sets off can raise the number.
  const int fetches = app.device.Push().fetches;
  app.finger.Tap(Tr("COMMON_CONTINUE"));
  app.Settle();
  EXPECT_NE(app.Top(), PanelScreens::SetupNotifications);
  EXPECT_TRUE(LocalDataKeeper::Instance().NotificationsAskedAbout());
  EXPECT_GT(app.device.Push().fetches, fetches) << "the phone is asked and the device registers";

  // Sends the start-up on once more with the permission still marked as needed; the stored answer
  // is what keeps the step away.
  StartUpFlow::Instance().MoveOnFlow();
  app.Settle();
  EXPECT_NE(app.Top(), PanelScreens::SetupNotifications) << "never again on this device";
}

}  // namespace
}  // namespace kelvo
