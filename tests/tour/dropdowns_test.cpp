/*
 * Fills the drop-downs of a QML page with sample choices and saves the page twice, first closed
 * with the focus on one of them, then with the child's list open. The page has to be shown before
 * Fill, which looks up its controls by name.
 */
#include "controls/tq_drop_down.h"
#include "support/environment.h"
#include "support/sample_drop_down.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

using Option = TQDropDown::OptionData;

void Fill(Stage& stage) {
  stage.Named<TQDropDown>("repeats")->AddOptions(
      QStringList{"Every day", "Every week", "Every two weeks", "Every month", "Once", "On school days"});
  stage.Named<TQDropDown>("repeats")->SetValue(1);
  stage.Named<TQDropDown>("child")->AddOptions(std::vector<Option>{
      Option("Maya", {"avatars/avatar_girl_baker.svg"}), Option("Leo", {"avatars/avatar_boy_pirate.svg"}),
      Option("Ada", {"avatars/avatar_girl_artist.svg"}), Option("Sam", {"avatars/avatar_boy_detective.svg"}),
      Option("Everyone taking turns")});
  stage.Named<TQDropDown>("focused")->AddOptions(QStringList{"Monday", "Tuesday"});
  stage.Named<TQDropDown>("locked")->AddOptions(QStringList{"Two weeks"});
  stage.Named<SampleDropDown>("account")->AddOptions(
      {{"Spending", "pictures/coin.svg"}, {"Savings", "pictures/piggy_bank.svg"}, {"Giving", "pictures/ribbon.svg"}});
  // New options can change the sizes on the page, so it is laid out again before anything is
  // tapped or saved.
  stage.finger.LayOut();
}

TEST_P(Tour, DropDowns) {
  // The page holds a control of this type, so it must be registered before the QML is loaded.
  RegisterSampleDropDown();
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/DropDownsPage.qml")));
  Fill(stage);
  stage.Named("focused")->forceActiveFocus(Qt::TabFocusReason);
  Save(stage.finger, "Controls-dropdowns");

  stage.finger.Tap(stage.Named("child"));
  stage.device.Advance(0.3);
  Save(stage.finger, "Controls-dropdowns-open");
}

}  // namespace
}  // namespace kelvo
