/*
 * Photographs reminders, notifications, prompts, feedback and side screens of the sample family's
 * app. NoticesTour starts and unlocks an app, and its two open methods put a screen either on the
 * main panel or over the full screen, settling before they return. Tests that show unrelated
 * screens loop over a table of stops and build a new app for each, so no stop sees what an earlier
 * one left open. AppShots runs an app of its own to make pictures that are then fed to the
 * ScreenShot stop.
 */
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/feedback_screens.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in on this kind of device with the lock open.
struct NoticesTour {
  explicit NoticesTour(DeviceKind kind, LocalService::Content content = LocalService::Content::Sample)
      : app(content, Options{.device = kind}) {
    app.Start();
    // Unlocking follows Start and comes before the settling, so that a test begins with the lock
    // already open.
    ProfileManager::Instance().Unlock(QString("1234"));
    app.Settle();
  }
  void Main(PanelScreens type, ScreenSettingsPtr settings = nullptr) {
    app.screens->ShowScreenOnMainPanel(type, ShowType::Right, true, settings);
    app.Settle();
  }
  void Over(PanelScreens type, ScreenSettingsPtr settings = nullptr) {
    app.screens->ShowScreenFullScreen(type, ShowType::Over, false, settings);
    app.Settle();
  }

  RunningApp app;
};

// The pictures a store page would frame: the sample family's app on a phone, on a child's chores, the home list and
// the child's accounts and goals, so that the stop shows the screen as it is used rather than blank stand-ins.
std::vector<QImage> AppShots() {
  // The device is fixed here, so the tablet run of SideScreens also gets phone pictures.
  NoticesTour tour(DeviceKind::Phone);
  std::vector<QImage> shots;
  // Home has to be pictured before OpenChores leaves it, though it goes second in the result:
  // chores, home, then accounts and goals.
  const QImage home = tour.app.finger.Picture();
  Tour::OpenChores(tour.app, "Maya");
  shots.push_back(tour.app.finger.Picture());
  shots.push_back(home);
  tour.app.finger.Tap(Tr("COMMON_BACK"));
  tour.app.Settle();
  tour.app.finger.Tap(Tr("ALLOWANCE_SCREEN_ACCOUNTS_AND_GOALS"));
  tour.app.Settle();
  shots.push_back(tour.app.finger.Picture());
  return shots;
}

TEST_P(Tour, Reminders) {
  NoticesTour tour(GetParam());
  // The settings tab is shown first, then Reminders opens on the main panel.
  tour.app.screens->ShowTabScreen(PanelScreens::Settings);
  tour.Main(PanelScreens::Reminders);
  Save(tour.app.finger, "Reminders");
  tour.app.finger.Tap(Tr("REMINDERS_SCREEN_CHILD_NOTIF_TITLE"));
  tour.app.Settle();
  Save(tour.app.finger, "Reminders-children");
}

TEST_P(Tour, Notifications) {
  NoticesTour tour(GetParam(), LocalService::Content::SampleWithNotices);
  tour.app.device.Advance(5);
  tour.app.screens->ShowNotificationScreen(Tr("NOTIFICATION_DID_A_CHORE", QString("Maya"), QString("Make your bed")));
  // The clock moves by a fixed amount here instead of settling, so the picture shows the
  // notification at a set moment after it was asked for.
  tour.app.device.Advance(1);
  Save(tour.app.finger, "Notification");
  tour.app.device.Advance(5);
  tour.app.screens->ShowNotificationsScreen();
  tour.app.Settle();
  Save(tour.app.finger, "Notifications");
}

TEST_P(Tour, NotificationsEmpty) {
  // With no content given, the plain sample is used instead of SampleWithNotices, which gives the
  // list its empty state.
  NoticesTour tour(GetParam());
  tour.app.screens->ShowNotificationsScreen();
  tour.app.Settle();
  Save(tour.app.finger, "Notifications-empty");
}

TEST_P(Tour, Prompts) {
  const auto mustUpgrade = std::make_shared<NewVersionScreenSettings>();
  mustUpgrade->MustUpgrade = true;
  // The first two stops open the same screen type and differ only in MustUpgrade; a null pointer
  // means the screen opens without settings.
  const std::tuple<const char*, PanelScreens, ScreenSettingsPtr> stops[] = {
      {"NewVersion", PanelScreens::NewVersion, std::make_shared<NewVersionScreenSettings>()},
      {"NewVersion-must", PanelScreens::NewVersion, mustUpgrade},
      {"TipOfTheDay", PanelScreens::TipOfTheDay, nullptr},
      {"ReviewTheApp", PanelScreens::ReviewTheApp, nullptr},
  };
  for (const auto& [name, type, settings] : stops) {
    NoticesTour tour(GetParam());
    tour.Over(type, settings);
    Save(tour.app.finger, name);
  }
}

TEST_P(Tour, Feedback) {
  NoticesTour tour(GetParam());
  // The callback receives the screen as its base type, hence the cast to reach ShowUnpromptedUI.
  tour.app.screens->ShowTabScreen(PanelScreens::FeedbackQuestion, [](BaseScreen* screen) {
    qobject_cast<FeedbackQuestionScreen*>(screen)->ShowUnpromptedUI(true);
  });
  tour.app.Settle();
  Save(tour.app.finger, "FeedbackQuestion-unprompted");
  // The three pictures follow one path through a single app: each tap leads to the screen that the
  // next Save shows, so the order can't change.
  tour.app.finger.Tap(Tr("FEEDBACK_SCREEN_I_LIKE_THIS_APP"));
  tour.app.Settle();
  Save(tour.app.finger, "FeedbackRateOrShare");
  tour.app.finger.Tap(Tr("FEEDBACK_SCREEN_WRITE_TO_US"));
  tour.app.Settle();
  Save(tour.app.finger, "FeedbackSendMessage");
}

TEST_P(Tour, SideScreens) {
  const auto reminder = std::make_shared<SendChoreReminderScreenSettings>();
  reminder->name = "Maya";
  const auto share = std::make_shared<ShareItScreenSettings>();
  share->Message = "Kelvo keeps our family's chores and allowances in one place.";
  const auto shots = std::make_shared<ScreenShotScreenSettings>();
  // The app inside AppShots is gone when it returns, before the loop below starts one; the images
  // keep their own pixels.
  shots->Textures = AppShots();
  const std::tuple<const char*, PanelScreens, ScreenSettingsPtr, bool> stops[] = {
      {"SendChoreReminder", PanelScreens::SendChoreReminder, reminder, true},
      {"ShareIt", PanelScreens::ShareIt, share, true},
      {"ScreenShot", PanelScreens::ScreenShot, shots, true},
      {"More", PanelScreens::More, nullptr, false},
      {"SetupApproval", PanelScreens::SetupApproval, nullptr, true},
      {"SetupApproveChores", PanelScreens::SetupApproveChores, nullptr, true},
  };
  // The last field picks the way of opening: More is false and goes on the main panel, the others
  // go over the full screen.
  for (const auto& [name, type, settings, over] : stops) {
    NoticesTour tour(GetParam());
    if (over) {
      tour.Over(type, settings);
    } else {
      tour.Main(type, settings);
    }
    Save(tour.app.finger, name);
  }
}

}  // namespace
}  // namespace kelvo
