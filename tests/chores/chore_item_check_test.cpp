/*
 * Drives the check-off dialog by taps in a running app and watches what its opener is told, after
 * checking the photo scaling alone. Open shows the dialog with callbacks that each write a line
 * into `heard`, and Take hands those lines over and empties the list, so a check sees only what
 * came since the last one. The fake camera gives photos when a test offers them, and the app's
 * service can hold back an answer to fix the order of arrival.
 */
#include "screens/chores/chore_item_check_screen.h"

#include <gmock/gmock.h>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/framework/top_panel.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The longer side becomes 1024 and the other follows in proportion: 2000 * 1024 / 3000 is 682.67,
// kept as 683. Exact halves go to the even number, so 1001 / 2 = 500.5 gives 500 and 1003 / 2 =
// 501.5 gives 502. A photo whose longer side is already 1024 stays as it is.
TEST(ChoreItemCheckPhoto, IsBroughtDownToItsLongerSideWithHalvesToTheEvenSide) {
  struct Case {
    QSize taken, kept;
  };
  for (const Case& c : {Case{{3000, 2000}, {1024, 683}},
                        {{2000, 3000}, {683, 1024}},
                        {{1000, 1024}, {1000, 1024}},
                        {{2048, 2048}, {1024, 1024}},
                        {{2048, 1001}, {1024, 500}},
                        {{2048, 1003}, {1024, 502}},
                        {{1003, 2048}, {502, 1024}}}) {
    EXPECT_EQ(ChoreItemCheckScreen::ScaledPhotoSize(c.taken), c.kept) << c.taken.width() << "x" << c.taken.height();
  }
}

// The dialog over the sample family's screens, in a family that wants a photo of every chore done, and what its
// opener hears.
struct ChoreItemCheck : testing::Test {
  void SetUp() override {
    app.Start();
    // With this set, Apply on a done chore without a photo brings up an alert and leaves the
    // dialog open.
    ProfileManager::Instance().CurrentUser()->chorephotos = ChorePhotoType::REQUIRE_PHOTOS;
  }

  // `settle` waits for every answer; a test that holds one at the service only lets the slides end.
  ChoreItemCheckScreen* Open(bool done, bool changes, const QString& photoPath = {}, bool settle = true) {
    // As over a child's chores.
    app.screens->ShowContentPanel(false);
    auto settings = std::make_shared<ChoreItemCheckScreenSettings>();
    settings->ChoreName = "Feed the <b>cat</b>";
    settings->Done = done;
    settings->Changes = changes;
    settings->PhotoPath = photoPath;
    settings->DoneClickedAction = [this](bool on) { heard << QString("box %1").arg(on); };
    // A line such as "apply 1 '' 1024x683" holds the box, the path and the size of the new photo.
    // A null image is written 0x0, and an absent path looks the same as an empty one.
    settings->ApplyAction = [this](bool on, const std::optional<QString>& path, const QImage& photo) {
      heard << QString("apply %1 '%2' %3x%4").arg(on).arg(path.value_or("")).arg(photo.width()).arg(photo.height());
    };
    settings->CancelAction = [this] { heard << "cancel"; };
    auto* screen = qobject_cast<ChoreItemCheckScreen*>(
        app.screens->ShowScreenOnContentPanel(PanelScreens::ChoreItemCheck, ShowType::Over, false, settings));
    if (settle) {
      app.Settle();
    } else {
      app.device.Advance(1);
    }
    return screen;
  }
  // Alerts open on a different panel from the dialog, which sits on the content panel, so the
  // dialog can stay current underneath.
  bool AlertShows() const {
    return qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()) != nullptr;
  }
  QStringList Take() { return std::exchange(heard, {}); }

  RunningApp app;
  // Members are set up in the order they are declared, so this has to stay below app, which it
  // refers into.
  FakeCameraAndGallery& camera = app.device.Camera();
  QStringList heard;
};

TEST_F(ChoreItemCheck, TellsItsOpenerTheBoxAndWaitsForAChangeBeforeApplying) {
  ChoreItemCheckScreen* screen = Open(false, false);
  EXPECT_THAT(Take(), ElementsAre("box 0")) << "the opener's box follows the dialog's at once";
  EXPECT_EQ(screen->ChoreName->Text(), "Feed the <b>cat</b>") << "shown as it is";
  EXPECT_TRUE(screen->NoPhoto->isVisible());
  EXPECT_FALSE(screen->ApplyButton->isEnabled());
  EXPECT_FALSE(screen->RemovePhotoButton->isEnabled());
  EXPECT_EQ(screen->CameraMark->opacity(), 0);

  app.finger.Tap(screen->TakePhotoButton);
  app.Settle();
  EXPECT_FALSE(screen->HasChanges()) << "back from the camera without a photo, nothing has changed";
  EXPECT_FALSE(screen->ApplyButton->isEnabled());
  EXPECT_TRUE(screen->NoPhoto->isVisible());

  app.finger.Tap(screen->DoneToggle);
  EXPECT_THAT(Take(), ElementsAre("box 1"));
  EXPECT_TRUE(screen->ApplyButton->isEnabled());
  app.finger.Tap(screen->ApplyButton);
  app.Settle();
  EXPECT_TRUE(AlertShows()) << "this family wants a photo of a chore that is done";
  app.finger.Tap("OK");
  app.Settle();
  EXPECT_THAT(Take(), IsEmpty());

  camera.Offer(SamplePhoto("themes/theme_bedroom_clean.svg", {3000, 2000}));
  app.finger.Tap(screen->TakePhotoButton);
  app.Settle();
  EXPECT_EQ(screen->PhotoTexture().size(), QSize(1024, 683));
  EXPECT_FALSE(screen->NoPhoto->isVisible());
  EXPECT_EQ(screen->CameraMark->opacity(), 1);
  EXPECT_TRUE(screen->RemovePhotoButton->isEnabled());
  app.finger.Tap(screen->ApplyButton);
  app.device.Advance(ChoreItemCheckScreen::kFadeTime / 2);
  EXPECT_THAT(Take(), IsEmpty()) << "the dialog goes first";
  app.Settle();
  EXPECT_THAT(Take(), ElementsAre("apply 1 '' 1024x683"));
  // The screen may have been deleted by now, so its pointer is compared but not followed.
  EXPECT_NE(app.screens->ContentNavigationPanel->CurrentPanel(), screen);
}

TEST_F(ChoreItemCheck, RemovingEmptiesTheStoredPathAndCancelHandsNothingBack) {
  ChoreItemCheckScreen* screen = Open(true, true, "/pictures/nowhere.jpg");
  Take();
  EXPECT_FALSE(screen->NoPhoto->isVisible()) << "a stored photo has its place while it loads";
  screen->PressedRemovePhoto();
  EXPECT_TRUE(screen->NoPhoto->isVisible());
  // The family still wants photos, so with a camera this Apply would end in the alert, as in the
  // test before.
  camera.hasCamera = false;
  app.finger.Tap(screen->ApplyButton);
  app.Settle();
  EXPECT_FALSE(AlertShows()) << "without a camera no photo can be asked for";
  EXPECT_THAT(Take(), ElementsAre("apply 1 '' 0x0"));

  screen = Open(false, true, "/pictures/nowhere.jpg");
  Take();
  app.finger.Tap(screen->CancelButton);
  app.Settle();
  EXPECT_THAT(Take(), ElementsAre("cancel"));
  EXPECT_NE(app.screens->ContentNavigationPanel->CurrentPanel(), screen);
}

TEST_F(ChoreItemCheck, DimsTheBarAboveItWhichTakesNoTapsUntilItHasGone) {
  ChoreItemCheckScreen* screen = Open(false, false);
  Take();
  TopPanel* bar = app.screens->ContentTopPanel;
  EXPECT_TRUE(bar->Dimmed());
  app.finger.Tap(bar->Cancel);
  app.Settle();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(app.screens->ContentNavigationPanel->CurrentPanel(), screen);

  app.finger.Tap(screen->CancelButton);
  app.Settle();
  EXPECT_THAT(Take(), ElementsAre("cancel"));
  EXPECT_FALSE(bar->Dimmed());
}

// The stored photo is slow to come; the one taken meanwhile is what the dialog goes on showing.
TEST_F(ChoreItemCheck, AStoredPhotoThatComesLateGivesWayToTheOneJustTaken) {
  AllowancesManager& children = AllowancesManager::Instance();
  const AllowancePtr nora = children.GetAllowance(app.service.ChildKey("Nora"));
  // Gives the child a picture held by the service, so that there is a real path whose answer can
  // be stalled.
  children.UpdateAllowance(*nora, SamplePhoto("themes/theme_bedroom_mess.svg", {400, 400}), {}, {}, {});
  app.Settle();
  const QString stored = app.service.Child("Nora")["image"].toString();
  ASSERT_FALSE(stored.isEmpty());
  // Set before the dialog opens, so that its request for the stored photo is the one held back.
  app.service.FailNext(QUrl(stored).path(), devserver::Fault::Stall);

  ChoreItemCheckScreen* screen = Open(true, false, stored, false);
  camera.Offer(SamplePhoto("themes/theme_bedroom_clean.svg", {3000, 2000}));
  app.finger.Tap(screen->TakePhotoButton);
  // The taken photo has to be in place while the stored one is still held; otherwise the late
  // arrival wouldn't be put to the test.
  ASSERT_TRUE(app.device.WaitUntil([screen] { return screen->Photo->Image().size() == QSize(1024, 683); }));
  // The request may still be on its way to the service; it has to be held there before it is let go.
  ASSERT_TRUE(app.device.WaitUntil([this] { return app.service.StalledCount() == 1; }));
  app.service.ReleaseStalled();
  app.Settle();
  // The stored photo came from a square sample, so the size tells which of the two is shown.
  EXPECT_EQ(screen->Photo->Image().size(), QSize(1024, 683));
}

}  // namespace
}  // namespace kelvo
