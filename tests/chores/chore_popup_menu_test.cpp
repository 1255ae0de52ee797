/*
 * Checks that a row's popup menu reports one choice with the row's index, stays within the
 * window's right edge and closes on a tap beside it. SetUp leaves the menu just begun to unfold,
 * so each test moves the clock itself by TIME_SHOW and TIME_HIDE.
 */
#include <gmock/gmock.h>

#include "screens/chores/chore_edit_popup_menu_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// A chore row's menu, opened as the chart opens it on a row's edit button.
struct ChorePopupMenu : testing::Test {
  void SetUp() override {
    app.Start();
    auto settings = std::make_shared<ChoreEditPopupMenuScreenSettings>();
    settings->Index = 7;
    // Ends ten pixels short of the right edge, so a menu unfolding from here would run out of the
    // window unless it moved left.
    settings->ScreenRect = QRectF(app.window.width() - 40, 100, 30, 30);
    settings->EditAction = [this](int index) { heard << "edit " + QString::number(index); };
    settings->DuplicateAction = [this](int index) { heard << "duplicate " + QString::number(index); };
    settings->DeleteAction = [this](int index) { heard << "delete " + QString::number(index); };
    menu = qobject_cast<ChoreEditPopupMenuScreen*>(
        app.screens->ShowScreenFullScreen(PanelScreens::ChoreEditPopupMenu, ShowType::Over, false, settings));
    ASSERT_TRUE(menu);
    app.device.RunFrames(2);
  }
  bool Open() const { return app.Top() == PanelScreens::ChoreEditPopupMenu; }

  RunningApp app;
  QPointer<ChoreEditPopupMenuScreen> menu;
  QStringList heard;
};

TEST_F(ChorePopupMenu, AChoiceRunsOnceWithTheRowsIndexBeforeTheMenuGoes) {
  app.device.Advance(ChoreEditPopupMenuScreen::TIME_SHOW + 0.1);
  const QRectF unfolded = menu->MenuPanel->mapRectToScene(menu->MenuPanel->boundingRect());
  EXPECT_LE(unfolded.right(), app.window.width()) << "an edit button at the right edge pushes the menu left";
  app.finger.Tap(menu->DuplicateButton);
  // The menu is already closing after the first choice, so this second tap must not be heard.
  app.finger.Tap(menu->DeleteButton);
  app.device.Advance(ChoreEditPopupMenuScreen::TIME_HIDE + 0.1);
  EXPECT_EQ(heard, QStringList{"duplicate 7"});
  EXPECT_FALSE(Open());
}

TEST_F(ChorePopupMenu, ATapBesideItClosesItOnlyOnceItHasUnfolded) {
  app.finger.Tap(QPointF(10, app.window.height() - 10));
  app.device.Advance(0.05);
  EXPECT_TRUE(Open()) << "still unfolding";
  // Added to the 0.05 before, a full TIME_SHOW takes the clock past the end of the unfolding.
  app.device.Advance(ChoreEditPopupMenuScreen::TIME_SHOW);
  app.finger.Tap(QPointF(10, app.window.height() - 10));
  app.device.Advance(ChoreEditPopupMenuScreen::TIME_HIDE + 0.1);
  EXPECT_FALSE(Open());
  EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
}  // namespace kelvo
