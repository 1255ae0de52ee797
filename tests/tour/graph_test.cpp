#include "controls/canvas_utility.h"
#include "core/profile_manager.h"
#include "screens/framework/screen_manager.h"
#include "screens/ledger/graph_screen.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// Maya's balance graph in the sample family, on this kind of device.
struct GraphTour {
  explicit GraphTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    Tour::OpenChild(app, "Maya");
    app.finger.Tap(Tr("ALLOWANCE_SCREEN_GRAPH"));
    app.Settle();
    screen = qobject_cast<GraphScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  // Taps the dot of the newest day in view that has something to tell.
  bool OpenTooltip() {
    const GraphScale& scale = screen->Chart->Scale();
    for (int column = scale.TodayIndex(); column >= scale.CurrentIndex(); --column) {
      const GraphColumnData* data = scale.Column(column);
      const std::optional<QPointF> dot = screen->Chart->DotOf(column);
      if (!data || !data->info || !dot) continue;
      app.finger.Tap(screen->Chart->mapToItem(&CanvasUtility::Instance(), *dot));
      app.Settle();
      if (screen->Tooltip() && screen->Tooltip()->Entries().size() > 2) return true;
    }
    return false;
  }

  RunningApp app;
  GraphScreen* screen = nullptr;
};

TEST_P(Tour, Graph) {
  GraphTour tour(GetParam());
  ASSERT_TRUE(tour.screen);
  Save(tour.app.finger, "Graph");
  // A week back, where the payments were approved, and one day's story.
  tour.app.finger.Drag(Finger::Middle(tour.screen->Chart), QPointF(7 * tour.screen->Chart->Scale().ItemWidth(), 0));
  tour.app.Settle();
  ASSERT_TRUE(tour.OpenTooltip());
  Save(tour.app.finger, "GraphTooltip");
}

TEST_P(Tour, GraphHelp) {
  GraphTour tour(GetParam());
  ASSERT_TRUE(tour.screen);
  // The whole chart is explained, whitened, with its tip beside it.
  const QQuickItem* chart = tour.screen->Chart;
  EXPECT_TRUE(SaveHelpOn(
      tour.app.finger, [&tour] { tour.app.Settle(); }, [chart](const QQuickItem* lit) { return lit == chart; },
      "Graph-help"));
}

TEST_P(Tour, GraphGoal) {
  GraphTour tour(GetParam());
  ASSERT_TRUE(tour.screen);
  // The first extra account, which saves towards a goal.
  tour.screen->SelectAccount->SetValue(2);
  tour.app.Settle();
  tour.app.finger.Wheel(Finger::Middle(tour.screen->Chart), -6);
  tour.app.Settle();
  Save(tour.app.finger, "GraphGoal");
}

}  // namespace
}  // namespace kelvo
