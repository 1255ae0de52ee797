#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family with Ivy, who is new: she has no chores yet, a balance of millions and an emoji in her name,
// which the colour emoji font draws.
struct NewChildTour {
  explicit NewChildTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.service.Do("/addallowance", {{"name", "Ivy 🦄"}, {"total", "9999999.99"}});
    app.Start();
  }

  RunningApp app;
};

TEST_P(Tour, AllowancesEmoji) {
  NewChildTour tour(GetParam());
  Save(tour.app.finger, "Allowances-emoji");
}

TEST_P(Tour, AllowanceLongBalance) {
  NewChildTour tour(GetParam());
  tour.app.finger.Tap("Ivy 🦄");
  tour.app.device.Advance(6);
  Save(tour.app.finger, "Allowance-long-balance");
}

TEST_P(Tour, ChoresEmpty) {
  NewChildTour tour(GetParam());
  tour.app.finger.Tap("Ivy 🦄");
  tour.app.device.Advance(2);
  tour.app.finger.Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
  tour.app.Settle();
  Save(tour.app.finger, "Chores-empty");
}

}  // namespace
}  // namespace kelvo
