/*
 * Saves pictures of a page of toggles, one of them held down until the shot is taken, and of a
 * page of fields after a name has been typed into one.
 */
#include "support/environment.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

TEST_P(Tour, Toggles) {
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/TogglesPage.qml")));
  stage.finger.Press(Finger::Middle(stage.finger.Find("Pressed")));
  Save(stage.finger, "Controls-toggles");
  stage.finger.Release();
}

TEST_P(Tour, Fields) {
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/FieldsPage.qml")));
  stage.finger.Tap("Name");
  stage.finger.Type("Maya");
  stage.device.Advance(1);
  Save(stage.finger, "Controls-fields");
}

}  // namespace
}  // namespace kelvo
