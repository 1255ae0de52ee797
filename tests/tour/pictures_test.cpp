#include "core/profile_manager.h"
#include "robot/pictures/image_search_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The picture screens over Maya's screen of the sample family, unlocked, opened as the app opens them: the chooser
// over her screen and the picture screens beside it, so that a tablet shows the children next to them and their bars
// lead back.
struct PictureTour {
  explicit PictureTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    Tour::OpenChild(app, "Maya");
    ProfileManager::Instance().Unlock(QStringLiteral("1234"));
  }

  void ShowChooser() {
    auto record = std::make_shared<PhotoSelectScreenSettings>();
    record->ShowRemovePhoto = true;
    Open(PanelScreens::PhotoSelect, ShowType::Over, record);
  }
  // A screen that the chooser opens.
  void OpenFromChooser(PanelScreens type, const ScreenSettingsPtr& settings) {
    ShowChooser();
    Open(type, ShowType::Right, settings);
  }
  void Open(PanelScreens type, ShowType showType, const ScreenSettingsPtr& settings) {
    app.screens->ShowScreenOnContentPanel(type, showType, true, settings);
    app.Settle();
  }

  RunningApp app;
};

TEST_P(Tour, Avatars) {
  PictureTour tour(GetParam());
  tour.OpenFromChooser(PanelScreens::Avatars, std::make_shared<AvatarScreenSettings>());
  Save(tour.app.finger, "Avatars");
}

TEST_P(Tour, ImageEditor) {
  PictureTour tour(GetParam());
  auto record = std::make_shared<ImageEditorScreenSettings>();
  record->Image = SamplePhoto("themes/theme_bedroom_mess.svg", {1200, 800});
  tour.OpenFromChooser(PanelScreens::ImageEditor, record);
  Save(tour.app.finger, "ImageEditor");
}

TEST_P(Tour, Image) {
  PictureTour tour(GetParam());
  auto record = std::make_shared<ImageScreenSettings>();
  record->ImageSprite = SamplePhoto("themes/theme_bathroom_clean.svg", {1200, 800});
  // Over the screen that it was opened from, as a tapped photo opens it.
  tour.Open(PanelScreens::Image, ShowType::Over, record);
  Save(tour.app.finger, "Image");
}

TEST_P(Tour, PhotoSelect) {
  PictureTour tour(GetParam());
  tour.ShowChooser();
  Save(tour.app.finger, "PhotoSelect");
}

TEST_P(Tour, ImageSearch) {
  PictureTour tour(GetParam());
  tour.OpenFromChooser(PanelScreens::ImageSearch, std::make_shared<ImageSearchScreenSettings>());
  Save(tour.app.finger, "ImageSearch");
}

// A search run against the local service, once its thumbnails have all come in.
TEST_P(Tour, ImageSearchResults) {
  PictureTour tour(GetParam());
  tour.OpenFromChooser(PanelScreens::ImageSearch, std::make_shared<ImageSearchScreenSettings>());
  auto* screen = qobject_cast<ImageSearchScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(screen);
  tour.app.finger.Tap(screen->SearchField);
  tour.app.finger.Type("kite");
  tour.app.finger.Tap(screen->SearchButton);
  tour.app.Settle();
  const auto rows = tour.app.finger.All<ImageSearchItem>(screen);
  ASSERT_FALSE(rows.empty());
  for (ImageSearchItem* row : rows) {
    EXPECT_FALSE(row->IsLoading(false) || row->IsLoading(true));
    EXPECT_FALSE(row->ImageA->Image().isNull());
    if (row->ButtonB->isVisible()) {
      EXPECT_FALSE(row->ImageB->Image().isNull());
    }
  }
  EXPECT_TRUE(tour.app.finger.WaitUntilStill());
  Save(tour.app.finger, "ImageSearch-results");
}

}  // namespace
}  // namespace kelvo
