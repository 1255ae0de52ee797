#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family's chart as a parent opens it from the home tab.
struct ChartTour {
  explicit ChartTour(DeviceKind kind, int grouping = 0) : app(LocalService::Content::Sample, Options{.device = kind}) {
    LocalDataKeeper::Instance().SetChoreChartGroupByOption(grouping);
    app.Start();
    ProfileManager::Instance().Unlock(QString("1234"));
    app.finger.Tap(Tr("ALLOWANCES_SCREEN_CHORE_CHART"));
    app.Settle();
  }

  RunningApp app;
};

TEST_P(Tour, ChoreChart) {
  ChartTour tour(GetParam());
  Save(tour.app.finger, "ChoreChart");
}

TEST_P(Tour, ChoreChartByChild) {
  ChartTour tour(GetParam(), 1);
  Save(tour.app.finger, "ChoreChart-children");
}

// A row opened by a tap on its name, showing its description.
TEST_P(Tour, ChoreChartOpenedRow) {
  ChartTour tour(GetParam());
  tour.app.finger.Tap("Feed the cat");
  tour.app.device.Advance(1);
  // The opened row's new height reaches the list with a layout pass, and the rows below follow a frame later.
  tour.app.finger.LayOut();
  tour.app.device.Advance(1);
  Save(tour.app.finger, "ChoreChart-opened");
}

TEST_P(Tour, ChoreChartOptions) {
  ChartTour tour(GetParam());
  tour.app.finger.Tap(Tr("APPROVE_SCREEN_OPTIONS"));
  tour.app.device.Advance(1);
  Save(tour.app.finger, "ChoreChart-options");
}

}  // namespace
}  // namespace kelvo
