/*
 * Saves pictures of the child editor, the ordering of children and the check of a chore, opening
 * the screens through the screen manager instead of tapping through the app. OpenFamily signs in
 * and unlocks. Where a screen needs a certain state, such as the selected child, a passcode or the
 * photo setting, the test puts it into the shared managers before opening the screen. Settling
 * after an opening lets it finish before a picture is saved.
 */
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/children/allowance_update_screen.h"
#include "screens/children/child_order_screen.h"
#include "screens/chores/chore_item_check_screen.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in on this kind of device, with the parental lock open.
struct OpenFamily {
  explicit OpenFamily(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    ProfileManager::Instance().Unlock("1234");
    app.Settle();
  }

  AllowanceUpdateScreen* OpenEditor(const QString& child) {
    // The call that shows the screen names no child, so the choice is made here first. An empty
    // name selects -1, which opens the editor for a new child.
    AllowancesManager::Instance().SetSelectedAllowance(child.isEmpty() ? -1 : app.service.ChildKey(child), false);
    app.screens->ShowScreenAloneOnContentPanel(PanelScreens::AllowanceUpdate, ShowType::Right, false, true);
    app.Settle();
    return qobject_cast<AllowanceUpdateScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }

  RunningApp app;
};

TEST_P(Tour, AllowanceUpdate) {
  OpenFamily tour(GetParam());
  AllowanceUpdateScreen* editor = tour.OpenEditor("Maya");
  ASSERT_TRUE(editor);
  Save(tour.app.finger, "AllowanceUpdate");
  tour.app.screens->ShowHelpScreen();
  tour.app.Settle();
  Save(tour.app.finger, "AllowanceUpdate-help");
  tour.app.screens->PopAllFullScreenScreens(false);
  tour.app.Settle();

  const int maya = tour.app.service.ChildKey("Maya");
  LocalDataKeeper::Instance().SetChildPasscodeBiometricPK(maya);
  // Changes the PIN in the loaded record, not on the service; the editor is then opened again so
  // that it starts from the new values.
  AllowancesManager::Instance().GetAllowance(maya)->pin = "1357";
  editor = tour.OpenEditor("Maya");
  tour.app.finger.Tap(editor->ChildPasscodeToggle);
  tour.app.Settle();
  Save(tour.app.finger, "AllowanceUpdate-passcode");

  editor = tour.OpenEditor({});
  ASSERT_TRUE(editor);
  Save(tour.app.finger, "AllowanceUpdate-new");
}

TEST_P(Tour, ChildOrder) {
  OpenFamily tour(GetParam());
  tour.app.screens->ShowScreenOnMainPanel(PanelScreens::ChildOrder, ShowType::Right, false);
  tour.app.Settle();
  auto* screen = qobject_cast<ChildOrderScreen*>(tour.app.screens->MainNavigationPanel->CurrentPanel());
  ASSERT_TRUE(screen);
  Save(tour.app.finger, "ChildOrder");
  tour.app.screens->ShowHelpScreen();
  tour.app.Settle();
  Save(tour.app.finger, "ChildOrder-help");
  tour.app.screens->PopAllFullScreenScreens(false);
  tour.app.Settle();

  const QPointF from = Finger::Middle(screen->Rows().front());
  tour.app.finger.Press(from);
  // The finger rests before it moves so that the press counts as a hold on the row; the IsDragging
  // check below confirms that a drag began.
  tour.app.device.Advance(0.6);
  // Eight moves of 8 across and 29 down end 64 across and 232 down from the start.
  for (int step = 1; step <= 8; ++step) tour.app.finger.MoveTo(from + QPointF(8, 29) * step);
  tour.app.device.Advance(0.4);
  ASSERT_TRUE(screen->Reorder()->IsDragging());
  Save(tour.app.finger, "ChildOrder-dragging");
  tour.app.finger.Release();
  tour.app.device.Advance(1);

  tour.app.finger.Tap(screen->NameAscending);
  tour.app.device.Advance(1);
  Save(tour.app.finger, "ChildOrder-named");
}

TEST_P(Tour, ChoreItemCheck) {
  OpenFamily tour(GetParam());
  // Set before the screen opens, because the second picture needs its photo button.
  ProfileManager::Instance().CurrentUser()->chorephotos = ChorePhotoType::ALLOW_PHOTOS;
  const auto open = [&tour] {
    auto settings = std::make_shared<ChoreItemCheckScreenSettings>();
    settings->ChoreName = "Water the garden";
    settings->Done = true;
    settings->Changes = true;
    tour.app.screens->ShowContentPanel(false);
    auto* screen = qobject_cast<ChoreItemCheckScreen*>(
        tour.app.screens->ShowScreenOnContentPanel(PanelScreens::ChoreItemCheck, ShowType::Over, false, settings));
    tour.app.Settle();
    return screen;
  };
  ChoreItemCheckScreen* screen = open();
  ASSERT_TRUE(screen);
  Save(tour.app.finger, "ChoreItemCheck");

  // The picture has to be waiting in the fake camera before the tap asks for one.
  tour.app.device.Camera().Offer(SamplePhoto("themes/theme_bedroom_clean.svg", {1600, 1200}));
  tour.app.finger.Tap(screen->TakePhotoButton);
  tour.app.Settle();
  Save(tour.app.finger, "ChoreItemCheck-photo");
}

}  // namespace
}  // namespace kelvo
