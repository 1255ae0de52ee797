/*
 * Loads a QML page of controls on a bare stage and saves its picture, holding one piece pressed
 * for the first shot and letting go before the dialog is revealed for the last.
 */
#include "support/environment.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

TEST_P(Tour, Theme) {
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/ThemePage.qml")));
  Save(stage.finger, "Controls-theme");
}

TEST_P(Tour, Pieces) {
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/PiecesPage.qml")));
  stage.finger.Press(Finger::Middle(stage.finger.Find("Pressed")));
  Save(stage.finger, "Controls-pieces");
  stage.finger.Release();
  stage.Named("dialog")->setVisible(true);
  Save(stage.finger, "Controls-dialog");
}

}  // namespace
}  // namespace kelvo
