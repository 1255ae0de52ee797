/*
 * Opens the picture screens on a staged device, works them with a simulated finger and checks what
 * shows and what the callbacks hand back. The first two tests check the crop sums alone. The
 * others fill a settings record, open a panel on the content stack, tap or pinch, move the
 * device's clock on, and then look at the stack, the saved photos, the deliveries or the server's
 * requests. The fixtures build on each other: the plain one holds the stage and the screen
 * manager, the chooser adds a record of deliveries and failures, and the search adds a scripted
 * server. Camera offers and server answers have to be set up before the tap that uses them.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QPainter>
#include <QPointingDevice>
#include <QTest>

#include "app/screen_flow.h"
#include "app/services.h"
#include "controls/canvas_utility.h"
#include "controls/theme.h"
#include "robot/bad_pictures.h"
#include "robot/pictures/avatars_screen.h"
#include "robot/pictures/crop_frame.h"
#include "robot/pictures/image_editor_screen.h"
#include "robot/pictures/image_screen.h"
#include "robot/pictures/image_search_screen.h"
#include "robot/pictures/photo_select_screen.h"
#include "screens/framework/screen_manager.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "support/fake_camera_and_gallery.h"
#include "support/scripted_server.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAreArray;

// A picture in horizontal bands of these colours, top first.
QImage Bands(QSize size, const std::vector<QColor>& colours) {
  // QImage leaves its memory unset, so each row has to be painted. The band height is a whole
  // number: 800 rows in 4 colours give 200 each, and a height that doesn't divide evenly would
  // leave the last rows unpainted.
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  const int band = size.height() / static_cast<int>(colours.size());
  for (size_t i = 0; i < colours.size(); ++i) painter.fillRect(0, int(i) * band, size.width(), band, colours[i]);
  return picture;
}

// Whether two colours are the same band, allowing for smoothing.
bool Near(QColor a, QColor b) {
  // Each channel must differ by less than 40. Yellow and green differ by 255 in red alone, so
  // neighbouring bands can't be mistaken for each other.
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

// Stage is a base class, so its window, device and finger exist before the managers and are gone
// after them. Tests that derive from this can use them by their bare names.
struct PictureScreens : testing::Test, Stage {
  explicit PictureScreens(DeviceKind kind = DeviceKind::Phone) : Stage(kind) {
    // Made in the body, not in an initialiser, so that `services` already exists when the first
    // screen asks one of its managers for something.
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    RegisterScreens(*screens);
    finger.LayOut();
  }

  // Shows the panel with nothing else on the content stack, gives it a second to slide in and lays
  // it out so the finger can find its parts. The result is null when the top panel is of another
  // type, which is why tests assert it before use.
  template <typename Screen>
  Screen* Open(PanelScreens type, const ScreenSettingsPtr& settings) {
    screens->ShowScreenAloneOnContentPanel(type, ShowType::Right, true, true, settings);
    device.Advance(1);
    finger.LayOut();
    return dynamic_cast<Screen*>(screens->ContentNavigationPanel->CurrentPanel());
  }

  // Zero means that the last content panel has closed, which the tests use as the sign that a flow
  // is over.
  int ContentScreens() const { return screens->ContentNavigationPanel->PanelCount(); }

  // Two fingers that move apart (or together) by `spread` in all, in steps.
  void Pinch(QPointF middle, double from, double spread, int steps = 6) {
    // One touch device serves every pinch in the program, as a static is made on the first call
    // and kept.
    static QPointingDevice* const touch = QTest::createTouchDevice();
    // `side` is -1 for the left finger and 1 for the right. Touch events take window positions, so
    // the canvas point has to be mapped first.
    const auto at = [&](double half, int side) {
      return CanvasUtility::Instance().mapToScene(middle + QPointF(side * half, 0)).toPoint();
    };
    // Both points are chained in one statement because the sequence is sent when the temporary
    // ends. Two statements would send two events, with one finger down in the first.
    QTest::touchEvent(&window, touch).press(0, at(from / 2, -1)).press(1, at(from / 2, 1));
    device.RunFrames();
    // With `from` 100 and `spread` 400 in six steps, the fingers start 50 from the middle, stand
    // at (100 + 200) / 2 = 150 after step three and end at 250. Frames run between steps so that
    // the screen sees a movement and not one jump.
    for (int step = 1; step <= steps; ++step) {
      const double half = (from + spread * step / steps) / 2;
      QTest::touchEvent(&window, touch).move(0, at(half, -1)).move(1, at(half, 1));
      device.RunFrames();
    }
    // The fingers lift exactly where the last step left them, so the release adds no movement of
    // its own.
    const double half = (from + spread) / 2;
    QTest::touchEvent(&window, touch).release(0, at(half, -1)).release(1, at(half, 1));
    device.RunFrames();
  }

  // The managers that the screens ask, and the picture loader.
  Services services;
  ScreenManager* screens = nullptr;
};

// The frame's sums, without any screen.
TEST(CropFrame, StartsCoveringTheFrameAndNeverGrowsTooFastOrShrinksBelowTheFrame) {
  const QSizeF frame(300, 300);
  // The picture is scaled by the larger of the two ratios, so that it covers the frame. For 1200 x
  // 800 these are 300 / 1200 = 0.25 and 300 / 800 = 0.375, and 0.375 gives 450 x 300. The portrait
  // picture gives 300 x 450 in the same way.
  EXPECT_EQ(CropFrame::StartRect(frame, {1200, 800}), QRectF(0, 0, 450, 300));
  EXPECT_EQ(CropFrame::StartRect(frame, {800, 1200}), QRectF(0, 0, 300, 450));

  const QRectF start(0, 0, 450, 300);
  // The requested growth of 5000 is cut down to a doubling, from 450 x 300 to 900 x 600, and the
  // shape is kept.
  EXPECT_EQ(CropFrame::Zoom(start, frame, 0, 0, 5000).size(), QSizeF(900, 600)) << "one step at most doubles";
  EXPECT_EQ(CropFrame::Zoom(start, frame, 0, 0, 0), start);
  // Taking 400 off would leave a width of 50, so the shrinking stops at 300, the frame's width,
  // and the height follows to 200. That is less than the frame's height, which is allowed here.
  EXPECT_EQ(CropFrame::Zoom(start, frame, 0, 0, -400).size(), QSizeF(300, 200)) << "the longer side stays the frame's";
  // The point (225, 150) is the picture's own middle. Doubling about it moves the corner to 225 -
  // 2 * 225 = -225 and 150 - 2 * 150 = -150.
  const QRectF kept = CropFrame::Zoom(start, frame, 225, 150, 450);
  EXPECT_EQ(kept, QRectF(-225, -150, 900, 600)) << "the pinched point stays where it was";

  // An x of 40 would leave a strip of the frame bare, so it goes back to 0. The height equals the
  // frame's, so 0 is the one y that covers it.
  EXPECT_EQ(CropFrame::Clamp({40, -500, 450, 300}, frame), QRectF(0, 0, 450, 300)) << "no edge of the frame uncovered";
  // A picture 450 wide may slide between 300 - 450 = -150 and 0 in a frame of 300, so -900 stops
  // at -150.
  EXPECT_EQ(CropFrame::Clamp({-900, 10, 450, 300}, frame), QRectF(-150, 0, 450, 300));
  // A picture smaller than the frame both ways first grows until its longer side is 300, which
  // makes it 300 x 150. It then gets half of the spare height below and above: (300 - 150) / 2 =
  // 75.
  EXPECT_EQ(CropFrame::Clamp({0, 0, 200, 100}, frame), QRectF(0, 75, 300, 150)) << "narrower than the frame: centred";
}

TEST(CropFrame, NothingComesOutBelowOnePixel) {
  struct Case {
    QSizeF frame;
    QSizeF picture;
    double delta;
  };
  const Case cases[] = {
      {{300, 300}, {0, 0}, -1e6}, {{0, 0}, {1, 1}, -1e6}, {{300, 300}, {30000, 1}, -1e9}, {{1, 1}, {1, 30000}, 0}};
  for (const Case& c : cases) {
    QRectF rect = CropFrame::StartRect(c.frame, c.picture);
    // Runs the three steps in the order start, zoom, clamp, because the limit has to survive the
    // whole chain and not just one function.
    rect = CropFrame::Clamp(CropFrame::Zoom(rect, c.frame, 0, 0, c.delta), c.frame);
    EXPECT_GE(rect.width(), 1);
    EXPECT_GE(rect.height(), 1);
    // A QImage with a side of zero is a null image, so the empty picture is given one pixel to
    // leave something to crop. Its contents don't matter, as only sizes are checked.
    const QImage picture(c.picture.toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    const QImage cropped = CropFrame::Crop(picture, rect, c.frame);
    EXPECT_GE(cropped.width(), 1);
    EXPECT_GE(cropped.height(), 1);
  }
}

TEST_F(PictureScreens, TheCropEditorKeepsTheBandOfAPortraitPictureThatIsSeenAfterADrag) {
  const std::vector<QColor> colours = {Qt::red, Qt::yellow, Qt::green, Qt::blue};
  auto record = std::make_shared<ImageEditorScreenSettings>();
  // Each band is 200 rows high, a quarter of the picture. At the starting size the picture is
  // twice as high as the frame, so a band takes up half of the frame.
  record->Image = Bands({400, 800}, colours);
  QImage result;
  // `result` is captured by reference and so has to outlive the editor's use of the callback. A
  // null image after the tap means that the callback didn't run.
  record->DoneAction = [&result](const QImage& cropped) { result = cropped; };
  auto* editor = Open<ImageEditorScreen>(PanelScreens::ImageEditor, record);
  ASSERT_TRUE(editor);
  const QSizeF frame = editor->FrameSize();
  ASSERT_GT(frame.width(), 100);
  // The y of this rectangle counts upwards from the bottom of the frame. At 0 the picture's bottom
  // edge lies on the frame's, so its lower half is showing, and the drag downwards below makes y
  // negative.
  EXPECT_EQ(editor->PictureRect(), QRectF(0, 0, frame.width(), 2 * frame.height()));

  // Drag the picture down by a quarter of the frame: the frame then shows half of one band and all of the next.
  const QPointF middle = Finger::Middle(editor->FramePanel);
  finger.Drag(middle, {0, frame.height() / 4});
  device.Advance(0.2);
  EXPECT_NEAR(editor->PictureRect().y(), -frame.height() / 4, 3);

  // The screen is captured before the button is tapped, because the editor closes with that tap
  // and there would be nothing left to compare the crop with.
  const QImage seen = finger.Picture();
  // After the drag the band edges lie at 0.25 and 0.75 of the frame. These four points keep clear
  // of them: 0.1 is yellow, 0.4 and 0.6 are green, 0.9 is blue.
  const double fractions[] = {0.1, 0.4, 0.6, 0.9};
  std::vector<QColor> shown;
  for (const double fraction : fractions) {
    const QPointF point = editor->FramePanel->mapToScene({frame.width() / 2, frame.height() * fraction});
    // The captured picture can have more pixels than the window has units, so the point is scaled
    // by the ratio of the widths. In a picture twice as wide, 100 becomes pixel 200.
    shown.push_back(seen.pixelColor((point * seen.width() / window.width()).toPoint()));
  }
  finger.Tap(editor->UseImageButton);
  device.Advance(1);
  ASSERT_FALSE(result.isNull());
  EXPECT_EQ(ContentScreens(), 0) << "the editor closes";
  // The crop is cut from the picture's own pixels. The frame spans the full 400 columns whatever
  // its size on the screen, so a square of about 400 comes out.
  EXPECT_NEAR(result.width(), 400, 2);
  EXPECT_NEAR(result.height(), 400, 2);
  for (size_t i = 0; i < shown.size(); ++i) {
    const QColor kept = result.pixelColor(result.width() / 2, int(result.height() * fractions[i]));
    EXPECT_TRUE(Near(kept, shown[i])) << fractions[i] << " kept " << kept.name().toStdString() << " shown "
                                      << shown[i].name().toStdString();
  }
  // From the top: the lower half of the yellow band, the green one, the upper half of the blue one.
  EXPECT_TRUE(Near(result.pixelColor(200, 20), Qt::yellow));
  // The crop begins at picture row 300, three quarters of 400. Row 200 of the crop is therefore
  // picture row 500, inside the green band from 400 to 600, and row 380 is picture row 680, in the
  // blue one.
  EXPECT_TRUE(Near(result.pixelColor(200, 200), Qt::green));
  EXPECT_TRUE(Near(result.pixelColor(200, 380), Qt::blue));
}

TEST_F(PictureScreens, DraggingAndPinchingInTheEditorNeverUncoverTheFrame) {
  auto record = std::make_shared<ImageEditorScreenSettings>();
  record->Image = Bands({1200, 800}, {Qt::red, Qt::blue});
  auto* editor = Open<ImageEditorScreen>(PanelScreens::ImageEditor, record);
  ASSERT_TRUE(editor);
  const QSizeF frame = editor->FrameSize();
  const QPointF middle = Finger::Middle(editor->FramePanel);
  // Holds while the picture is at least as large as the frame both ways. The 0.01 absorbs
  // rounding. After the pinches inwards the shorter side is smaller than the frame, so the last
  // checks don't use it.
  const auto covers = [&] {
    const QRectF rect = editor->PictureRect();
    return rect.x() <= 0.01 && rect.y() <= 0.01 && rect.x() + rect.width() >= frame.width() - 0.01 &&
           rect.y() + rect.height() >= frame.height() - 0.01;
  };
  // The drags stay below half of the frame's side, so a finger that starts in the middle remains
  // inside. The picture is 1.5 frames wide and one frame high, so sideways it has half a frame to
  // give and up or down nothing.
  const double side = frame.width();
  for (const QPointF distance : {QPointF(0.45 * side, 0), QPointF(-0.45 * side, 0.4 * side), QPointF(-0.45 * side, 0),
                                 QPointF(0.3 * side, -0.45 * side)}) {
    finger.Drag(middle, distance);
    EXPECT_TRUE(covers()) << distance.x() << ", " << distance.y();
  }

  const double before = editor->PictureRect().width();
  Pinch(middle, 100, 400);
  EXPECT_GT(editor->PictureRect().width(), before);
  EXPECT_TRUE(covers());
  // Each pinch brings the fingers from 900 apart to 20. It is repeated because the picture has
  // just been enlarged, and the checks need it to be held at its smallest size.
  for (int pinch = 0; pinch < 3; ++pinch) Pinch(middle, 900, -880, 10);
  const QRectF small = editor->PictureRect();
  EXPECT_NEAR(small.width(), frame.width(), 0.01) << "pinching in stops when the longer side is the frame's";
  // The shape is kept: 800 / 1200 is two thirds of the width.
  EXPECT_NEAR(small.height(), frame.width() * 2 / 3, 0.01);
  EXPECT_NEAR(small.y(), (frame.height() - small.height()) / 2, 0.01) << "and the shorter side is centred";
}

TEST_F(PictureScreens, TheAvatarGridOffersSixteenAndHandsBackTheOneTapped) {
  auto record = std::make_shared<AvatarScreenSettings>();
  std::vector<int> chosen;
  record->SelectAction = [&chosen](int number) { chosen.push_back(number); };
  auto* grid = Open<AvatarsScreen>(PanelScreens::Avatars, record);
  ASSERT_TRUE(grid);
  std::vector<int> numbers;
  for (const AvatarItem* item : grid->Items()) {
    numbers.push_back(item->Number());
    // A number without artwork would still fill a cell, so the picture is checked along with the
    // number.
    EXPECT_FALSE(item->AvatarImage->IsEmpty());
  }
  std::vector<int> expected(16);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_THAT(numbers, ElementsAreArray(expected));

  // Numbers start at 1, so index 4 is avatar 5. That leaves 0 free to mean no avatar, as the
  // chooser's deliveries use it.
  finger.Tap(grid->Items()[4]);
  device.Advance(1);
  EXPECT_EQ(chosen, std::vector<int>{5});
  EXPECT_EQ(ContentScreens(), 0);
}

TEST_F(PictureScreens, TheViewerFadesInPinchesWithinItsLimitsAndATapJustAfterAPinchIsNoClose) {
  auto record = std::make_shared<ImageScreenSettings>();
  record->ImageSprite = Bands({800, 400}, {Qt::red, Qt::blue});
  auto* viewer = Open<ImageScreen>(PanelScreens::Image, record);
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->Fader->opacity(), 1);
  // The frame takes the viewer's width less 120, but no more than 1100. The picture is 800 x 400,
  // so the height is half of whatever that gives.
  EXPECT_DOUBLE_EQ(viewer->FrameRect->width(), std::min(viewer->width() - 120, 1100.0));
  EXPECT_DOUBLE_EQ(viewer->FrameRect->height(), viewer->FrameRect->width() / 2) << "the picture's shape";

  const QPointF middle = Finger::Middle(viewer);
  Pinch(middle, 100, 3000, 10);
  // The fingers end 3100 apart, far past what the picture may follow, and the width stops at 2400.
  // The pinches inwards further down stop at 600.
  EXPECT_DOUBLE_EQ(viewer->FrameRect->width(), 2400);
  // Lifting the fingers from a pinch can look like a tap. This one comes at once after the release
  // and has to be ignored, or each pinch would end by closing the viewer.
  finger.Tap(middle);
  device.Advance(1);
  EXPECT_EQ(ContentScreens(), 1) << "the fingers only just let go";

  for (int pinch = 0; pinch < 3; ++pinch) Pinch(Finger::Middle(viewer), 900, -880, 10);
  EXPECT_DOUBLE_EQ(viewer->FrameRect->width(), 600);
  const QPointF before = viewer->FrameRect->position();
  finger.Drag({200, 300}, {-60, 90});
  EXPECT_NEAR((viewer->FrameRect->position() - before).x(), -60, 2) << "one finger moves it";
  // Lets some time pass, so that the next tap isn't taken for the tail of the last touch as the
  // one above was.
  device.Advance(0.6);

  finger.Tap(Finger::Middle(viewer) + QPointF(0, viewer->height() / 3));
  // The clock stops at 0.2 seconds to catch the fade half done. With the 0.4 that follow, the fade
  // is over and the panel is gone.
  device.Advance(0.2);
  EXPECT_GT(viewer->Fader->opacity(), 0);
  EXPECT_LT(viewer->Fader->opacity(), 1) << "it fades out";
  device.Advance(0.4);
  EXPECT_EQ(ContentScreens(), 0);
}

// The content stack's bar stays over the viewer, so it must not stand there empty.
TEST_F(PictureScreens, TheViewerOverAScreenNamesItselfInTheBarWhoseBackClosesIt) {
  ASSERT_TRUE(Open<AvatarsScreen>(PanelScreens::Avatars, std::make_shared<AvatarScreenSettings>()));
  auto record = std::make_shared<ImageScreenSettings>();
  record->ImageSprite = Bands({800, 400}, {Qt::red, Qt::blue});
  // Shown over the grid and not alone, so the grid stays on the stack. That is why one panel is
  // left after Back, and why the bar has to get the grid's title again.
  screens->ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, record);
  device.Advance(1);
  ASSERT_TRUE(dynamic_cast<ImageScreen*>(screens->ContentNavigationPanel->CurrentPanel()));
  const TopPanel* bar = screens->ContentTopPanel;
  EXPECT_EQ(bar->Title->Text(), "Picture");
  EXPECT_TRUE(bar->Back->isVisible());
  EXPECT_FALSE(bar->Lock->isVisible() || bar->Help->isVisible() || bar->Cancel->isVisible());
  finger.Tap(bar->Back);
  device.Advance(1);
  EXPECT_EQ(ContentScreens(), 1);
  EXPECT_EQ(bar->Title->Text(), "Choose an avatar");
}

// What the chooser hands back, and the chooser itself.
struct Chooser : PictureScreens {
  // This hides the template of the same name in the base, so the base's one is called with its
  // full name below. The callbacks write into the fixture, so a test can open several choosers and
  // read all the results in one place.
  PhotoSelectScreen* Open(bool avatars = true, bool remove = false) {
    auto record = std::make_shared<PhotoSelectScreenSettings>();
    record->ShowAvatarSelect = avatars;
    record->ShowRemovePhoto = remove;
    record->SuccessAction = [this](const QImage& picture, int avatar) { delivered.push_back({picture, avatar}); };
    record->FailureAction = [this] { ++failures; };
    return PictureScreens::Open<PhotoSelectScreen>(PanelScreens::PhotoSelect, record);
  }

  // Null means that another type of panel, or none, is on top. Tests use this both to fetch a
  // screen and to show that the crop editor did not open.
  template <typename Screen>
  Screen* Top() {
    return dynamic_cast<Screen*>(screens->ContentNavigationPanel->CurrentPanel());
  }

  // Lets a picture that was taken or picked be read, and the crop editor slide in.
  void Settle() {
    // Twice over: what the answers set off (such as the rows' thumbnails) starts on the next frames.
    for (int round = 0; round < 2; ++round) {
      // A failed assertion in a helper leaves the helper and not the test, so the test's own
      // checks still run afterwards.
      ASSERT_TRUE(device.WaitForAnswers());
      device.Advance(1);
      finger.LayOut();
    }
  }

  // Each entry pairs a picture with an avatar number. A picture comes with 0, an avatar has a null
  // picture and its number, and a removed picture is null with 0.
  std::vector<std::pair<QImage, int>> delivered;
  int failures = 0;
};

// Half see-through, so that what becomes of the clear part shows.
QImage HalfClear(QSize size) {
  QImage picture(size, QImage::Format_ARGB32);
  // The memory of a new QImage is unset, so the clear half has to be filled before the blue one is
  // painted over it.
  picture.fill(Qt::transparent);
  // The painter is a temporary that ends with the statement, so it has let go of the picture
  // before the return.
  QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), Qt::blue);
  return picture;
}

TEST_F(Chooser, APhotoIsSavedOnWhiteCroppedAndDeliveredFittedOnWhite) {
  device.Camera().Offer(HalfClear({1000, 500}));
  PhotoSelectScreen* chooser = Open();
  ASSERT_TRUE(chooser);
  device.Advance(0.5);
  EXPECT_EQ(chooser->BackgroundFader->opacity(), 1) << "faded in";
  EXPECT_EQ(chooser->PanelFader->opacity(), 1);
  // The clock is set before the tap because the saved file's name is built from it.
  device.Time().SetUtcNow(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3), Qt::UTC));
  finger.Tap("Take a photo");
  Settle();

  ASSERT_EQ(device.Camera().saved.size(), 1u);
  const auto& [saved, path] = device.Camera().saved.front();
  // The digits are 2024, 3, 5, 9, 7 and 3 run together: year, month, day, hour, minute and second,
  // none with a leading zero.
  EXPECT_EQ(path, "Kelvo/KLVO_202435973.jpg") << "unpadded";
  EXPECT_EQ(saved.pixelColor(900, 250), QColor(Qt::white)) << "the clear half is white, not black";
  EXPECT_FALSE(saved.hasAlphaChannel());

  auto* editor = Top<ImageEditorScreen>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Picture->Image().size(), QSize(1000, 500));
  // Over to the clear half.
  finger.Drag(Finger::Middle(editor->FramePanel), {-0.6 * editor->FrameSize().width(), 0});
  finger.Tap("Use this picture");
  device.Advance(1);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].first.size(), QSize(512, 512));
  EXPECT_EQ(delivered[0].second, 0);
  // The frame covers 500 of the 1000 columns. Dragging by 0.6 of it moves the view by 300, to
  // columns 300 to 800. Blue ends at column 500, which is 40% across, or about pixel 205 of 512,
  // so pixel 20 is blue and pixel 480 white.
  EXPECT_EQ(delivered[0].first.pixelColor(20, 256), QColor(Qt::blue));
  EXPECT_EQ(delivered[0].first.pixelColor(480, 256), QColor(Qt::white));
  EXPECT_EQ(ContentScreens(), 0) << "the editor and the chooser have both gone";
}

TEST_F(Chooser, FittingScalesIntoTheMiddleOfAWhiteSquare) {
  PhotoSelectScreen* chooser = Open();
  ASSERT_TRUE(chooser);
  // Fitting 1000 x 500 into 512 gives 512 x 256. The spare 256 rows are split evenly, so the
  // picture takes rows 128 to 383 and the checks sit on both sides of each edge.
  const QImage fitted = chooser->ScaleAndMakeSquare(HalfClear({1000, 500}));
  ASSERT_EQ(fitted.size(), QSize(512, 512));
  EXPECT_EQ(fitted.pixelColor(100, 127), QColor(Qt::white)) << "128 white rows above";
  EXPECT_EQ(fitted.pixelColor(100, 128), QColor(Qt::blue));
  EXPECT_EQ(fitted.pixelColor(100, 383), QColor(Qt::blue));
  EXPECT_EQ(fitted.pixelColor(100, 384), QColor(Qt::white)) << "and below";
  EXPECT_EQ(fitted.pixelColor(400, 256), QColor(Qt::white)) << "the clear part is white";
  EXPECT_EQ(chooser->ScaleAndMakeSquare(HalfClear({10, 20})).size(), QSize(512, 512)) << "small ones grow";
  EXPECT_TRUE(chooser->ScaleAndMakeSquare({}).isNull());
  // Scaling 4000 x 2 to a width of 512 gives a height of 0.256, which would round to nothing. It
  // is kept at one row, and (512 - 1) / 2 puts that row at 255.
  const QImage sliver = chooser->ScaleAndMakeSquare(HalfClear({4000, 2}));
  EXPECT_EQ(sliver.pixelColor(100, 255), QColor(Qt::blue)) << "a sliver keeps a row of its own";
}

TEST_F(Chooser, AGalleryPictureIsReadAtTwiceTheSizeAndNotSavedAgain) {
  device.Camera().Offer(HalfClear({3000, 4000}));
  ASSERT_TRUE(Open());
  finger.Tap("Pick from your photos");
  Settle();
  EXPECT_TRUE(device.Camera().saved.empty());
  auto* editor = Top<ImageEditorScreen>();
  ASSERT_TRUE(editor);
  // The longer side is brought down to 1024, twice the 512 of the delivered square, and 3000 *
  // 1024 / 4000 is 768. The spare resolution leaves room for zooming in the editor.
  EXPECT_EQ(editor->Picture->Image().size(), QSize(768, 1024));
}

TEST_F(Chooser, BackingOutOfTheCameraOrABrokenFileLeavesTheChooserOpen) {
  PhotoSelectScreen* chooser = Open();
  ASSERT_TRUE(chooser);
  finger.Tap("Take a photo");
  // No picture was offered, so the camera comes back with none. That is not a failure: the count
  // below is 1 after the broken file, not 2.
  Settle();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(Top<PhotoSelectScreen>(), chooser);

  device.Camera().Offer(QByteArray("no picture at all"));
  finger.Tap("Pick from your photos");
  Settle();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Top<PhotoSelectScreen>(), chooser);
}

TEST_F(Chooser, AnEmptyOrEnormousPhotoIsAFailureAndTheChooserStays) {
#if defined(__SANITIZE_ADDRESS__)
  // Once these pictures have been read, the leak checker's own tracer now and then crashes at the program's end while
  // it walks the main thread's thread-local storage, after every test has passed. The plain build runs this.
  GTEST_SKIP() << "the leak checker can't finish after these pictures";
#endif
  PhotoSelectScreen* chooser = Open();
  ASSERT_TRUE(chooser);
  // Each round taps the same chooser again, so it has to be usable after every failure and not
  // just still open at the end.
  for (const QByteArray& bytes : {QByteArray(), EnormousPng(), EnormousJpeg()}) {
    device.Camera().Offer(bytes);
    finger.Tap("Take a photo");
    Settle();
  }
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(device.Camera().saved.empty()) << "nothing is saved to the gallery";
  EXPECT_EQ(Top<PhotoSelectScreen>(), chooser);
}

TEST_F(Chooser, WithoutACameraOrPermissionItSaysWhy) {
  FakeCameraAndGallery& camera = device.Camera();
  ASSERT_TRUE(Open());
  camera.hasCamera = false;
  finger.Tap("Take a photo");
  device.Advance(1);
  EXPECT_THAT(finger.Texts(), testing::Contains("No camera"));
  // The message is closed first, as the chooser's own buttons are needed for the second half.
  finger.Tap("OK");
  device.Advance(1);

  camera.hasCamera = true;
  // Permission isn't there yet, so the tap asks for it, and `answer` is what the user replies. Yes
  // then agrees to open the device's settings, which the fake counts.
  camera.permitted = false;
  camera.answer = CameraAndGallery::Permission::Denied;
  finger.Tap("Pick from your photos");
  device.Advance(1);
  EXPECT_THAT(finger.Texts(), testing::Contains("Photos not allowed"));
  finger.Tap("Yes");
  device.Advance(1);
  EXPECT_EQ(camera.settingsOpened, 1);
  EXPECT_THAT(device.LogLines(), testing::Contains("Permission result: Denied"));
}

TEST_F(Chooser, AnAvatarOrNoPictureComesBackWithoutAPicture) {
  PhotoSelectScreen* chooser = Open(true, true);
  ASSERT_TRUE(chooser);
  finger.Tap("Choose an avatar");
  device.Advance(1);
  auto* grid = Top<AvatarsScreen>();
  ASSERT_TRUE(grid);
  finger.Tap(grid->Items()[4]);
  device.Advance(1);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(delivered[0].first.isNull());
  EXPECT_EQ(delivered[0].second, 5);
  EXPECT_EQ(ContentScreens(), 0);

  ASSERT_TRUE(Open(false, true));
  // The two flags are checked in both states: this chooser has no avatar button, and the last one
  // has no button to remove the picture.
  EXPECT_EQ(finger.Find("Choose an avatar"), nullptr);
  finger.Tap("Remove the picture");
  device.Advance(1);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_TRUE(delivered[1].first.isNull());
  EXPECT_EQ(delivered[1].second, 0);

  ASSERT_TRUE(Open());
  EXPECT_EQ(finger.Find("Remove the picture"), nullptr);
}

TEST_F(Chooser, AfterCancellingTheCropOneTapOnTheDimClosesOnlyTheChooser) {
  device.Camera().Offer(HalfClear({800, 800}));
  PhotoSelectScreen* chooser = Open();
  ASSERT_TRUE(chooser);
  finger.Tap("Pick from your photos");
  Settle();
  ASSERT_TRUE(Top<ImageEditorScreen>());
  finger.Tap("Cancel");
  device.Advance(1);
  ASSERT_EQ(Top<PhotoSelectScreen>(), chooser);
  // Above the panel, where only the dimmed screen is.
  finger.Tap(chooser->mapToItem(window.Canvas(), QPointF(chooser->width() / 2, Theme::TouchSize)));
  device.Advance(1);
  // A single tap has to be enough. If the cancelled crop left the chooser busy, the tap would be
  // lost and the panel would still be there.
  EXPECT_EQ(ContentScreens(), 0);
  EXPECT_TRUE(delivered.empty());
}

TEST_F(Chooser, AfterTryingTheSearchBackStillClosesTheChooser) {
  PhotoSelectScreen* chooser = Open();
  ASSERT_TRUE(chooser);
  finger.Tap("Search the web");
  device.Advance(1);
  // Escape acts as Back and closes the search alone. The chooser underneath must be the same
  // object as before and must still react to a tap outside its panel.
  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  ASSERT_EQ(Top<PhotoSelectScreen>(), chooser);
  finger.Tap(chooser->mapToItem(window.Canvas(), QPointF(chooser->width() / 2, Theme::TouchSize)));
  device.Advance(1);
  EXPECT_EQ(ContentScreens(), 0);
}

// The search screen talking to a scripted server that also serves the pictures.
struct Search : Chooser {
  Search() {
    // These managers are shared by the whole process. They are set here, after the base has built
    // them and before a screen can send its first request.
    AllowanceServer::Instance().SetServerAddress(server.Url());
    AuthManager::Instance().SetToken("secret-token");
    for (int n = 0; n < 5; ++n) {
      // Each thumbnail has an address of its own, so requests can be counted picture by picture.
      // The five match the largest number of hits that a test asks for.
      server.Script(QString("/thumb%1.png").arg(n),
                    {ScriptedAnswer::Content("image/png", PngBytes(HalfClear({90, 60})))});
    }
    server.Script("/full.png", {ScriptedAnswer::Content("image/png", PngBytes(HalfClear({900, 600})))});
  }

  ImageSearchScreen* Open() {
    auto record = std::make_shared<ImageSearchScreenSettings>();
    record->SuccessAction = [this](const QString& address, const QImage& picture) {
      chosen << address;
      delivered.push_back({picture, 0});
    };
    return PictureScreens::Open<ImageSearchScreen>(PanelScreens::ImageSearch, record);
  }

  // Hits whose pictures are `full` and thumbnails are the server's, unless `thumb` says otherwise.
  void Hits(int count, const QString& full = {}, const QString& thumb = {}) {
    QStringList hits;
    for (int n = 0; n < count; ++n) {
      // Both values go into one call of arg, which fills the places in a single pass, so a percent
      // sign inside an address isn't taken for a place. Nothing is escaped for JSON, so addresses
      // must not contain quotes or backslashes.
      hits << QString(R"({"image": "%1", "thumb": "%2"})")
                  .arg(full.isEmpty() ? server.Url("/full.png") : full,
                       thumb.isEmpty() ? server.Url(QString("/thumb%1.png").arg(n)) : thumb);
    }
    server.Script("/imagesearch", QString(R"({"status": 0, "data": [%1]})").arg(hits.join(", ")).toUtf8());
  }

  // Settling runs two rounds, which this needs: the first brings the list of hits, the second the
  // thumbnails that the new rows ask for.
  void SearchFor(ImageSearchScreen* screen, const QString& words) {
    finger.Tap(screen->SearchField);
    finger.Type(words);
    finger.Tap(screen->SearchButton);
    Settle();
  }

  // Null when the list has no item for that index.
  ImageSearchItem* Row(ImageSearchScreen* screen, int index) {
    return qobject_cast<ImageSearchItem*>(screen->ScrollImages->GetViewItemForIndex(index));
  }

  ScriptedServer server;
  QStringList chosen;
};

TEST_F(Search, FiveHitsMakeThreeRowsAndTheSameWordsAreAskedOnce) {
  Hits(5);
  ImageSearchScreen* screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->SearchPromptText->isVisible());
  SearchFor(screen, "dog");
  EXPECT_FALSE(screen->SearchPromptText->isVisible());
  // A row holds two hits, so five need three rows, and the last has a first picture but no second.
  // The empty half must not show a progress sign, as nothing will ever arrive to end it.
  ASSERT_EQ(screen->Rows().size(), 3u);
  EXPECT_EQ(server.RequestsTo("/imagesearch").front().Field("search"), "dog");
  ImageSearchItem* last = Row(screen, 2);
  ASSERT_TRUE(last);
  EXPECT_FALSE(last->ImageA->Image().isNull()) << "the thumbnail came";
  EXPECT_TRUE(last->ImageB->Image().isNull());
  EXPECT_FALSE(last->ImageBProgress->isVisible());

  finger.Tap(screen->SearchButton);
  Settle();
  EXPECT_EQ(server.RequestsTo("/imagesearch").size(), 1u) << "the same words again send nothing";

  const size_t asked = server.RequestsTo("/imagesearch").size();
  server.Script("/imagesearch", {ScriptedAnswer::Status(500)});
  screen->SearchField->SetText("cat");
  finger.Tap(screen->SearchButton);
  Settle();
  EXPECT_THAT(finger.Texts(), testing::Contains("The search didn't work. Check the connection and try again."));
  finger.Tap("OK");
  device.Advance(1);
  Hits(2);
  finger.Tap(screen->SearchButton);
  Settle();
  // One request came from the first search and at least one from the failed one, which makes two.
  // A third shows that the failed words weren't remembered as already answered.
  EXPECT_GT(server.RequestsTo("/imagesearch").size(), asked + 1) << "after a failure the same words are sent again";
  EXPECT_EQ(server.RequestsTo("/imagesearch").back().Field("search"), "cat");
  EXPECT_EQ(screen->Rows().size(), 1u);
}

TEST_F(Search, ATappedHitIsFetchedOnceSavedCroppedAndHandedBackWithItsAddress) {
  Hits(2);
  ImageSearchScreen* screen = Open();
  ASSERT_TRUE(screen);
  SearchFor(screen, "rocket");
  ImageSearchItem* row = Row(screen, 0);
  ASSERT_TRUE(row);
  ASSERT_FALSE(row->ImageB->Image().isNull());
  finger.Tap(row->ButtonB);
  Settle();
  // Every hit shares this one address, so the count shows that the tap alone fetched it and that
  // saving and cropping used the copy already there.
  EXPECT_EQ(server.RequestsTo("/full.png").size(), 1u);
  EXPECT_EQ(device.Camera().saved.size(), 1u);
  auto* editor = Top<ImageEditorScreen>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Picture->Image().size(), QSize(900, 600));
  finger.Tap("Use this picture");
  device.Advance(1);
  // The address handed back is that of the full picture, not of the thumbnail that was tapped.
  EXPECT_EQ(chosen, QStringList{server.Url("/full.png")});
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(ContentScreens(), 0);
}

TEST_F(Search, TheTemporaryPicturesAreDeletedWhenTheScreenOpensAndWhenItIsHidden) {
  const QString folder = device.options.dataDir + "/" + ResourceLoadManager::TempFileDir;
  // Hidden files have to be asked for by name, as a plain listing of files leaves them out.
  const auto files = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden).size(); };
  ResourceLoadManager::CreateTempFileFolder();
  // Puts a file there before the screen opens, so that the zero below shows that opening empties
  // the folder and not that it was empty anyway.
  QFile old(folder + "/left-over.jpg");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  Hits(1);
  ImageSearchScreen* screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(files(), 0);
  SearchFor(screen, "owl");
  EXPECT_GT(files(), 0) << "the thumbnails are kept while they show";
  finger.Tap(Row(screen, 0)->ButtonA);
  Settle();
  ASSERT_TRUE(Top<ImageEditorScreen>());
  // The editor now covers the search, and hiding it has cleared the folder although the search is
  // still on the stack.
  EXPECT_EQ(files(), 0);
}

TEST_F(Search, ARowFilledAgainCancelsTheThumbnailsStillOnTheirWay) {
  Hits(2);
  // A held answer doesn't arrive by itself, so both downloads are certain to be under way when the
  // row is filled again.
  server.Script("/thumb0.png", {ScriptedAnswer::Hold()});
  server.Script("/thumb1.png", {ScriptedAnswer::Hold()});
  ImageSearchScreen* screen = Open();
  ASSERT_TRUE(screen);
  finger.Tap(screen->SearchField);
  finger.Type("kite");
  finger.Tap(screen->SearchButton);
  // Settle isn't used here, because its second round would wait for the thumbnails that the server
  // is holding back.
  ASSERT_TRUE(device.WaitForAnswers());
  device.Advance(0.5);
  // Both requests must have reached the server first, or the second search could overtake them and
  // there would be nothing to cancel.
  ASSERT_TRUE(device.WaitUntil([&] { return server.HeldCount() == 2; }));

  Hits(1, {}, server.Url("/thumb2.png"));
  server.Script("/thumb2.png", {ScriptedAnswer::Content("image/png", PngBytes(HalfClear({90, 60})))});
  screen->SearchField->SetText("owl");
  finger.Tap(screen->SearchButton);
  // The rows are filled again on the next frame; until then the held thumbnails keep the client busy.
  ASSERT_TRUE(device.WaitUntil([&] { return server.RequestsTo("/imagesearch").size() == 2; }));
  device.Advance(1);
  Settle();
  // Nobody releases the held answers, so the client can be idle only if it gave them up.
  EXPECT_TRUE(HttpClient::Instance().IsIdle()) << "both held thumbnails were cancelled";
  EXPECT_EQ(server.RequestsTo("/thumb0.png").size(), 1u) << "and not tried again";
  EXPECT_EQ(server.RequestsTo("/thumb1.png").size(), 1u);
  ImageSearchItem* row = Row(screen, 0);
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->ImageA->Image().isNull());
  EXPECT_FALSE(row->ImageBProgress->isVisible());
}

TEST_F(Search, AnAnswerThatPointsAtALocalFileShowsAndSendsNothing) {
  QTemporaryDir folder;
  const QString secret = folder.filePath("secret.png");
  // The file is a real picture that can be read, so an empty thumbnail means that the address was
  // turned down and not that reading failed.
  ASSERT_TRUE(HalfClear({90, 60}).save(secret));
  Hits(1, QUrl::fromLocalFile(secret).toString(), QUrl::fromLocalFile(secret).toString());
  ImageSearchScreen* screen = Open();
  ASSERT_TRUE(screen);
  SearchFor(screen, "secret");
  ImageSearchItem* row = Row(screen, 0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->ImageA->Image().isNull()) << "no thumbnail from a file";
  finger.Tap(row->ButtonA);
  Settle();
  EXPECT_TRUE(row->ImageA->Image().isNull());
  EXPECT_EQ(Top<ImageEditorScreen>(), nullptr);
  EXPECT_TRUE(delivered.empty());

  // A server that sends the picture's fetch on to a file is refused too.
  server.Script("/moved.png", {ScriptedAnswer::Redirect(QUrl::fromLocalFile(secret).toString())});
  // The thumbnail is an ordinary one this time, so the row takes the tap and the redirect is met
  // while the full picture is being fetched.
  Hits(1, server.Url("/moved.png"), server.Url("/thumb0.png"));
  screen->SearchField->SetText("moved");
  finger.Tap(screen->SearchButton);
  Settle();
  finger.Tap(Row(screen, 0)->ButtonA);
  Settle();
  EXPECT_THAT(finger.Texts(), testing::Contains("That picture couldn't be downloaded. Try another one."));
  EXPECT_EQ(Top<ImageEditorScreen>(), nullptr);
}

TEST_F(Search, AThumbnailStillOnItsWayTakesNoTap) {
  Hits(1);
  server.Script("/thumb0.png", {ScriptedAnswer::Hold()});
  ImageSearchScreen* screen = Open();
  ASSERT_TRUE(screen);
  finger.Tap(screen->SearchField);
  finger.Type("kite");
  finger.Tap(screen->SearchButton);
  ASSERT_TRUE(device.WaitForAnswers());
  device.Advance(0.5);
  ASSERT_TRUE(device.WaitUntil([&] { return server.HeldCount() == 1; }));
  ImageSearchItem* row = Row(screen, 0);
  ASSERT_TRUE(row);
  // The argument picks the half of the row: false is the first picture, the one hit that there is
  // here.
  EXPECT_TRUE(row->IsLoading(false));
  EXPECT_TRUE(row->ImageAProgress->isVisible());
  finger.Tap(row->ButtonA);
  device.Advance(1);
  // A tap during the loading must not even send a request. Once the thumbnail is released, the
  // same half stops loading and shows it.
  EXPECT_TRUE(server.RequestsTo("/full.png").empty());
  server.Release(ScriptedAnswer::Content("image/png", PngBytes(HalfClear({90, 60}))));
  Settle();
  EXPECT_FALSE(row->IsLoading(false));
  EXPECT_FALSE(row->ImageA->Image().isNull());
}

}  // namespace
}  // namespace kelvo
