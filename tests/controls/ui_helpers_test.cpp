/*
 * Checks smaller helpers of the interface on a Stage: links and emoji in labels, titles, fitted
 * sizes, covered items, and buttons that answer at the press. Most cases show a piece of QML, find
 * its items by objectName, act on them by finger or direct call and read the result. Two tests at
 * the end cover the Escape key as a way back and quick repeated taps.
 */
#include <gmock/gmock.h>

#include "controls/constrained_content_fitter.h"
#include "controls/pointer_down_button.h"
#include "controls/rich_text.h"
#include "controls/scene_object_ext.h"
#include "controls/selectable_button.h"
#include "controls/ui_set_extensions.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

struct UiHelpers : testing::Test, Stage {
  QStringList heard;
};

// The tap on the link is heard once and does not reach the button below, while the tap beside it
// is reported by the links and then clicks the button. The id holds an ampersand and a quote, so
// it must survive being escaped into markup and read back.
TEST_F(UiHelpers, ALinkTakesItsPressAndTheRestOfTheLabelPassesItOn) {
  auto* under = Show<Button>(
      "ButtonBase { width: 1200; height: 200; Label { objectName: 'label'; anchors.fill: parent;"
      "markup: true; RichTextHyperlinks { objectName: 'links' } } }");
  Named<Label>("label")->SetText(RichTextUtility::Link("a&\"b", "<img src=x>") + " and more");
  auto* links = Named<RichTextHyperlinks>("links");
  QObject::connect(links, &RichTextHyperlinks::onLinkClicked, [this](Label*, const QString& id) { heard << id; });
  QObject::connect(links, &RichTextHyperlinks::onNonLinkClicked, [this] { heard << "beside"; });
  QObject::connect(under, &Button::Clicked, [this] { heard << "under"; });
  for (int pass = 0; pass < 2; ++pass) {
    heard.clear();
    finger.Tap(QPointF(100, 100));
    finger.Tap(QPointF(1000, 100));
    EXPECT_THAT(heard, ElementsAre("a&\"b", "beside", "under"));
    // The first pass is by mouse, the second by touch.
    finger.UseTouch();
  }
}

TEST_F(UiHelpers, AnEmojiInALabelIsDrawnInColour) {
  // In black, so that any colour in the picture comes from the emoji font, not from the text colour or a box.
  Show("Label { x: 0; y: 0; text: 'Ivy \\u{1F984}'; size: 160; color: 'black' }");
  const QImage picture = finger.Picture();
  int coloured = 0;
  for (int y = 0; y < picture.height() / 4; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      // Both limits are needed: grey from smoothed edges has no saturation, while a nearly black
      // pixel can have a high one by rounding.
      if (pixel.hsvSaturation() > 100 && pixel.value() > 100) ++coloured;
    }
  }
  EXPECT_GT(coloured, 200) << "a colour emoji font is installed and chosen for the emoji";
}

TEST_F(UiHelpers, LinesGetOneBreakBetweenThem) {
  auto* label = Show<Label>("Label {}");
  // The "b" brings its own line break, and AddLine must not add another before "c". The first line
  // gets none in front of it.
  for (const char* line : {"a", "b\n", "c"}) RichTextUtility::AddLine(label, line);
  EXPECT_EQ(label->Text(), "a\nb\nc");
}

// The plain label wins although it is nested deeper and comes later than the marked-up one. Hidden
// labels are passed over for the title, yet still counted by GetInterfacesInChildren, which gives
// 3.
TEST_F(UiHelpers, ATitleGoesToAPlainLabelFirstAndIsEscapedInAMarkedUpOne) {
  QQuickItem* box = Show(
      "Item { Icon {} Label { objectName: 'rich'; markup: true } Label { visible: false }"
      "Item { Label { objectName: 'plain' } } }");
  UISetExtensions::SetObjectTitle(box, "<b>");
  EXPECT_EQ(Named<Label>("plain")->Text(), "<b>");
  EXPECT_EQ(SceneObjectExt::GetInterfacesInChildren<Label>(box).size(), 3);
  Named("plain")->setVisible(false);
  UISetExtensions::SetObjectTitle(box, "<b>");
  EXPECT_EQ(Named<Label>("rich")->Text(), "&lt;b&gt;");
}

TEST_F(UiHelpers, ALabelCanBeKeptAsWideAsItsText) {
  Show(
      "RowLayout { width: 300; Label { text: 'A long name'; Layout.fillWidth: true }"
      "Label { objectName: 'total'; text: '$1,000.00'; Layout.fillWidth: true } }");
  QQuickItem* total = Named("total");
  // The label must be squeezed below its text's width at first, or the check at the end would
  // prove nothing.
  ASSERT_LT(total->width(), total->implicitWidth());
  UISetExtensions::SetTextMinWidth(total);
  finger.LayOut();
  EXPECT_EQ(total->width(), total->implicitWidth());
}

TEST_F(UiHelpers, AFitterSizesItsTargetAsAskedUpToItsMaximum) {
  Show(
      "Item { Rectangle { objectName: 'box'; id: box; width: 10; height: 10; implicitWidth: 150;"
      "  implicitHeight: 40; Layout.minimumWidth: 60 }"
      "ConstrainedContentFitter { objectName: 'fitter'; target: box; horizontalMaxSize: 200 } }");
  QQuickItem* box = Named("box");
  auto* fitter = window.contentItem()->findChild<ConstrainedContentFitter*>("fitter");
  ASSERT_NE(fitter, nullptr);
  using Fit = ConstrainedContentFitter::FitMode;
  const struct {
    Fit fit;
    double wants;
    double width;
  } cases[] = {
      {Fit::Unconstrained, 150, 10},         {Fit::PreferredSize, 150, 150},        {Fit::PreferredSize, 450, 450},
      {Fit::PreferredSizeWithMax, 150, 150}, {Fit::PreferredSizeWithMax, 450, 200}, {Fit::MinSize, 450, 60},
  };
  for (const auto& [fit, wants, width] : cases) {
    box->setWidth(10);
    // The fit is switched off while the size asked for changes, so the width comes from setting
    // the mode and not from the mode of the case before.
    fitter->SetHorizontalFit(Fit::Unconstrained);
    box->setImplicitWidth(wants);
    fitter->SetHorizontalFit(fit);
    EXPECT_EQ(box->width(), width) << static_cast<int>(fit) << " " << wants;
  }
  box->setImplicitWidth(180);
  EXPECT_EQ(box->width(), 60) << "a change of the size asked for is followed at once";
  EXPECT_EQ(box->height(), 10) << "the other axis is left alone";
}

// IsTopUnder leaves the given overlay out of account, so with the cover hidden the label counts as
// on top beneath it. IsTop makes no such exception, and the overlay still makes it false.
TEST_F(UiHelpers, TellsWhatIsCoveredOrOffTheCanvas) {
  Show(
      "Item { anchors.fill: parent; Label { objectName: 'label'; text: 'A' } Scrim { objectName: 'cover' }"
      "Scrim { objectName: 'overlay'; Button { text: 'Close' } } }");
  QQuickItem* label = Named("label");
  EXPECT_FALSE(UISetExtensions::IsTopUnder(label, Named("overlay")));
  Named("cover")->setVisible(false);
  EXPECT_TRUE(UISetExtensions::IsTopUnder(label, Named("overlay")));
  EXPECT_FALSE(UISetExtensions::IsTop(label));

  EXPECT_TRUE(UISetExtensions::IsInCanvasBounds(label));
  // Moved left by its whole width, the label has no part left on the canvas.
  label->setX(-label->width());
  EXPECT_FALSE(UISetExtensions::IsInCanvasBounds(label));
}

TEST_F(UiHelpers, ATabFindsTheLargestSizeAtWhichItsTextFits) {
  auto* tab = Show<SelectableButton>("SelectableButton { text: 'Hi' }");
  const int byHeight = tab->getBestFitFontSize();
  tab->SetText("Familieneinstellungen");
  // The fitted size must be set before measuring, because getBestFitFontSize returns a size and
  // implicitWidth follows the one in use. The text should fill about 0.88 of the tab, give or take
  // 0.03.
  tab->setTextFontSize(tab->getBestFitFontSize());
  EXPECT_LT(tab->TextFontSize(), byHeight);
  EXPECT_NEAR(tab->Label->implicitWidth(), tab->width() * 0.88, tab->width() * 0.03);
  tab->SetText(QString(400, 'W'));
  EXPECT_EQ(tab->getBestFitFontSize(), 10) << "no text is fitted below the smallest size";
}

TEST_F(UiHelpers, APointerDownButtonAnswersAtThePress) {
  auto* button = Show<PointerDownButton>("PointerDownButton { width: 200; height: 200 }");
  QObject::connect(button, &PointerDownButton::onDown, [this] { heard << "down"; });
  finger.Press({100, 100});
  // Checked before the release, so the signal can only come from the press.
  EXPECT_THAT(heard, ElementsAre("down"));
  finger.Release();
  EXPECT_FALSE(button->hasActiveFocus());
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST(BackKey, IsBackOnlyWhenNoControlTookItsPress) {
  Stage stage;
  int backs = 0;
  QObject::connect(&stage.window, &CanvasWindow::BackKeyReleased, [&backs] { ++backs; });
  stage.finger.Key(Qt::Key_Escape);
  EXPECT_EQ(backs, 1);

  QQuickItem* closer = stage.Show("Item { focus: true; Keys.onEscapePressed: (event) => event.accepted = true }");
  // The item sees the key only while it has the focus. By accepting the press it keeps
  // BackKeyReleased from being sent, although that signal is named for the release.
  closer->forceActiveFocus();
  stage.finger.Key(Qt::Key_Escape);
  EXPECT_EQ(backs, 1) << "a control that closes on Escape keeps it";
  // With the focus gone nothing accepts Escape, and it means back again.
  closer->setFocus(false);
  stage.finger.Key(Qt::Key_Escape);
  EXPECT_EQ(backs, 2);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST(ButtonTaps, TwoQuickTouchTapsOnOneSpotAreTwoClicks) {
  Stage stage;
  stage.finger.UseTouch();
  auto* button = stage.Show<Button>("Button { text: 'Again' }");
  int clicks = 0;
  QObject::connect(button, &Button::Clicked, [&clicks] { ++clicks; });
  // No time is advanced between the taps, so the second must not be swallowed as part of a double
  // tap.
  stage.finger.Tap("Again");
  stage.finger.Tap("Again");
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace kelvo
