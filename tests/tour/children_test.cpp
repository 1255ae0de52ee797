#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in on this kind of device.
struct FamilyTour {
  explicit FamilyTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    app.Settle();
  }

  RunningApp app;
};

TEST_P(Tour, Allowances) {
  FamilyTour tour(GetParam());
  ProfileManager::Instance().CurrentUser()->showribbon = 1;
  emit ProfileManager::Instance().RefreshedProfile();
  tour.app.screens->UpdateTopScreens();
  tour.app.Settle();
  Save(tour.app.finger, "Allowances");
}

TEST_P(Tour, Allowance) {
  FamilyTour tour(GetParam());
  tour.app.finger.Tap("Maya");
  // The robot walks in and starts on the chore before the card rises.
  tour.app.device.Advance(6);
  Save(tour.app.finger, "Allowance");
}

TEST_P(Tour, Chores) {
  FamilyTour tour(GetParam());
  tour.app.finger.Tap("Maya");
  tour.app.device.Advance(2);
  tour.app.finger.Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
  tour.app.Settle();
  Save(tour.app.finger, "Chores");
}

}  // namespace
}  // namespace kelvo
