#include "app/screen_flow.h"
#include "core/local_data_keeper.h"
#include "screens/framework/screen_manager.h"
#include "support/fake_camera_and_gallery.h"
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

}  // namespace
}  // namespace kelvo
