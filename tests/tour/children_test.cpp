#include <functional>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in on this kind of device, after whatever `before` does to the family on the service.
struct FamilyTour {
  explicit FamilyTour(DeviceKind kind, const std::function<void(LocalService&)>& before = {})
      : app(LocalService::Content::Sample, Options{.device = kind}) {
    if (before) before(app.service);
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
  OpenChild(tour.app, "Maya");
  Save(tour.app.finger, "Allowance");
}

TEST_P(Tour, Chores) {
  FamilyTour tour(GetParam());
  OpenChores(tour.app, "Maya");
  Save(tour.app.finger, "Chores");
}

// Ivy is new: she has no chores yet, a balance of millions and an emoji in her name, which the colour emoji font
// draws.
void AddIvy(LocalService& service) { service.Do("/addallowance", {{"name", "Ivy 🦄"}, {"total", "9999999.99"}}); }

TEST_P(Tour, AllowancesEmoji) {
  FamilyTour tour(GetParam(), AddIvy);
  Save(tour.app.finger, "Allowances-emoji");
}

TEST_P(Tour, AllowanceLongBalance) {
  FamilyTour tour(GetParam(), AddIvy);
  OpenChild(tour.app, "Ivy 🦄");
  Save(tour.app.finger, "Allowance-long-balance");
}

TEST_P(Tour, ChoresEmpty) {
  FamilyTour tour(GetParam(), AddIvy);
  OpenChores(tour.app, "Ivy 🦄");
  Save(tour.app.finger, "Chores-empty");
}

}  // namespace
}  // namespace kelvo
