#include "app/screen_flow.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "robot/pictures/image_search_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The picture screens on the content stack, as the app opens them.
struct PictureTour {
  explicit PictureTour(DeviceKind kind) : stage(kind) {
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
    RegisterScreens(*screens);
    stage.finger.LayOut();
  }

  void Open(PanelScreens type, const ScreenSettingsPtr& settings) {
    screens->ShowScreenAloneOnContentPanel(type, ShowType::Right, true, true, settings);
    stage.device.Advance(1.5);
  }

  Stage stage;
  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
};

TEST_P(Tour, Avatars) {
  PictureTour tour(GetParam());
  tour.Open(PanelScreens::Avatars, std::make_shared<AvatarScreenSettings>());
  Save(tour.stage.finger, "Avatars");
}

TEST_P(Tour, ImageEditor) {
  PictureTour tour(GetParam());
  auto record = std::make_shared<ImageEditorScreenSettings>();
  record->Image = SamplePhoto("themes/theme_bedroom_mess.svg", {1200, 800});
  tour.Open(PanelScreens::ImageEditor, record);
  Save(tour.stage.finger, "ImageEditor");
}

TEST_P(Tour, Image) {
  PictureTour tour(GetParam());
  tour.Open(PanelScreens::Avatars, std::make_shared<AvatarScreenSettings>());
  auto record = std::make_shared<ImageScreenSettings>();
  record->ImageSprite = SamplePhoto("themes/theme_bathroom_clean.svg", {1200, 800});
  // Over the screen that it was opened from, as a tapped picture opens it.
  tour.screens->ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, record);
  tour.stage.device.Advance(1);
  Save(tour.stage.finger, "Image");
}

TEST_P(Tour, PhotoSelect) {
  PictureTour tour(GetParam());
  tour.Open(PanelScreens::Avatars, std::make_shared<AvatarScreenSettings>());
  auto record = std::make_shared<PhotoSelectScreenSettings>();
  record->ShowRemovePhoto = true;
  tour.screens->ShowScreenOnContentPanel(PanelScreens::PhotoSelect, ShowType::Over, false, record);
  tour.stage.device.Advance(1.5);
  Save(tour.stage.finger, "PhotoSelect");
}

TEST_P(Tour, ImageSearch) {
  PictureTour tour(GetParam());
  tour.Open(PanelScreens::ImageSearch, std::make_shared<ImageSearchScreenSettings>());
  Save(tour.stage.finger, "ImageSearch");
}

// A search that was run against the local service, once its thumbnails have all come in. The search needs the
// parent, so the lock is open.
TEST_P(Tour, ImageSearchResults) {
  RunningApp app(LocalService::Content::Sample, Options{.device = GetParam()});
  app.Start();
  if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
  app.screens->ShowScreenAloneOnContentPanel(PanelScreens::ImageSearch, ShowType::Right, false, true,
                                             std::make_shared<ImageSearchScreenSettings>());
  app.Settle();
  auto* screen = qobject_cast<ImageSearchScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(screen);
  app.finger.Tap(screen->SearchField);
  app.finger.Type("kite");
  app.finger.Tap(screen->SearchButton);
  app.Settle();
  ASSERT_FALSE(screen->Rows().empty());
  const auto rows = app.finger.All<ImageSearchItem>(screen);
  ASSERT_FALSE(rows.empty());
  for (ImageSearchItem* row : rows) {
    EXPECT_FALSE(row->IsLoading(false) || row->IsLoading(true));
    EXPECT_FALSE(row->ImageA->Image().isNull());
    if (row->ButtonB->isVisible()) {
      EXPECT_FALSE(row->ImageB->Image().isNull());
    }
  }
  EXPECT_TRUE(app.finger.WaitUntilStill());
  Save(app.finger, "ImageSearch-results");
}

}  // namespace
}  // namespace kelvo
