#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// Nothing opens the library yet; it shows here as a parent would see it.
TEST_P(Tour, DefinitionsChore) {
  RunningApp app(LocalService::Content::Sample, Options{.device = GetParam()});
  app.Start();
  auto settings = std::make_shared<ChoreDefinitionScreenSetting>();
  settings->OnDefinitionSelect = [](const std::shared_ptr<ChoreDefinition>&) {};
  app.screens->ShowScreenAloneOnContentPanel(PanelScreens::DefinitionsChore, ShowType::Right, true, true, settings);
  app.Settle();
  Save(app.finger, "DefinitionsChore");
}

// The chart and the grid open it on a row's edit button.
TEST_P(Tour, ChoreEditPopupMenu) {
  RunningApp app(LocalService::Content::Sample, Options{.device = GetParam()});
  app.Start();
  auto settings = std::make_shared<ChoreEditPopupMenuScreenSettings>();
  settings->ScreenRect = QRectF(app.window.width() * 0.7, app.window.height() * 0.3, 40, 40);
  app.screens->ShowScreenFullScreen(PanelScreens::ChoreEditPopupMenu, ShowType::Over, false, settings);
  app.device.Advance(1);
  Save(app.finger, "ChoreEditPopupMenu");
}

}  // namespace
}  // namespace kelvo
