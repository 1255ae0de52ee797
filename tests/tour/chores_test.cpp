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

}  // namespace
}  // namespace kelvo
