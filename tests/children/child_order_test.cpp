/*
 * Drives the screen that orders the children with taps and drags in a running app, and checks its
 * rows against what the local service has stored. The fixture signs in, opens the screen and keeps
 * a pointer to it. The tests then compare the names read from the rows with the order and the sort
 * choice read from the service, before and after a save. A refused save must leave both sides as
 * they were, and a family with one child must get neither the hint nor the help about dragging.
 */
#include <gmock/gmock.h>

#include "controls/lists/drag_reorder.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/children/child_order_screen.h"
#include "screens/framework/alert_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family with the order screen open, as the family settings open it.
struct ChildOrder : testing::Test {
  void SetUp() override {
    app.Start();
    ProfileManager::Instance().Unlock("1234");
    app.screens->ShowScreenOnMainPanel(PanelScreens::ChildOrder, ShowType::Right, false);
    app.Settle();
    // The cast gives null if another panel is on top; the ASSERT then ends the set-up and the test
    // body is not run.
    screen = qobject_cast<ChildOrderScreen*>(app.screens->MainNavigationPanel->CurrentPanel());
    ASSERT_TRUE(screen);
  }

  QStringList Names() {
    QStringList names;
    for (const ChildOrderItem* row : screen->Rows()) names << row->Name->Text();
    return names;
  }
  // The family's own order as the service holds it.
  QStringList StoredOrder() {
    // The sort is stable, so equal order numbers keep the sequence written here. With orders 2, 0
    // and 1 the result is Leo, Nora, Maya.
    QStringList names = {"Maya", "Leo", "Nora"};
    std::ranges::stable_sort(names, {}, [this](const QString& name) { return service.Child(name)["order"].toInt(); });
    return names;
  }
  int StoredSort() { return service.Do("/login").toObject()["childsort"].toInt(); }
  // The finger rests for 0.6 seconds so that the row lifts before it moves. Each of the ten moves
  // is measured from the press point: a distance of 20 gives offsets 2, 4 and so on up to 20. The
  // finger is still down on return, so the caller decides how the drag ends.
  void LiftAndDrag(ChildOrderItem* row, double distance) {
    const QPointF from = Finger::Middle(row);
    app.finger.Press(from);
    app.device.Advance(0.6);
    for (int step = 1; step <= 10; ++step) app.finger.MoveTo(from + QPointF(0, distance * step / 10));
  }

  RunningApp app;
  // Binds to a member of app, so it has to be declared after it.
  LocalService& service = app.service;
  ChildOrderScreen* screen = nullptr;
};

TEST_F(ChildOrder, ShowsTheFamilysOwnOrderWhicheverOrderIsChosenAndDimsItUnlessThatOneIs) {
  EXPECT_EQ(Names(), StoredOrder());
  ASSERT_EQ(screen->SortOrder(), ChildOrderScreen::kCustomOrder) << "the sample family's choice";
  EXPECT_EQ(screen->ScrollChildrenFader->opacity(), 1);
  EXPECT_TRUE(screen->HowToReorder->isVisible());
  EXPECT_FALSE(screen->SaveButton->isEnabled());

  app.finger.Tap(screen->TotalHighestFirst);
  EXPECT_EQ(screen->SortOrder(), 0);
  EXPECT_EQ(screen->ScrollChildrenFader->opacity(), 0.5);
  EXPECT_FALSE(screen->ScrollChildrenFader->isEnabled());
  EXPECT_FALSE(screen->HowToReorder->isVisible());
  EXPECT_TRUE(screen->SaveButton->isEnabled());
  EXPECT_EQ(Names(), StoredOrder()) << "the rows keep the family's own order";

  // Clears the mark left by the first tap, so the check below can pass only through the second
  // one.
  screen->SetChangesMade(false);
  app.finger.Tap(screen->TotalHighestFirst);
  EXPECT_TRUE(screen->ChangesMade()) << "choosing again the order that is on counts too";

  app.finger.Tap(screen->NameDescending);
  // Read before the save, because a successful save takes the screen off its panel.
  const QStringList shown = Names();
  app.finger.Tap(screen->SaveButton);
  app.Settle();
  EXPECT_EQ(StoredSort(), 3);
  EXPECT_EQ(StoredOrder(), shown) << "the rows' order goes along with a named order too";
  EXPECT_NE(app.screens->MainNavigationPanel->CurrentPanel(), screen);
}

TEST_F(ChildOrder, ARowDraggedToAnotherPlaceIsSavedThereAndOneThatComesBackChangesNothing) {
  const QStringList before = Names();

  LiftAndDrag(screen->Rows()[1], 20);
  ASSERT_TRUE(screen->Reorder()->IsDragging());
  app.finger.Release();
  app.device.Advance(1);
  EXPECT_EQ(Names(), before);
  EXPECT_FALSE(screen->ChangesMade());

  // However the drag ends, the row lands: here the touch is taken away by the system.
  app.finger.UseTouch();
  ChildOrderItem* first = screen->Rows()[0];
  // From the middle of the first row, at half a height, the finger ends at about 3.5 heights, past
  // the last of three rows.
  LiftAndDrag(first, 3 * first->height());
  ASSERT_TRUE(screen->Reorder()->IsDragging());
  const auto devices = QInputDevice::devices();
  const auto touch = std::ranges::find(devices, QInputDevice::DeviceType::TouchScreen, &QInputDevice::type);
  ASSERT_NE(touch, devices.end());
  QTouchEvent cancel(QEvent::TouchCancel, static_cast<const QPointingDevice*>(*touch));
  // sendEvent returns after delivery, so the event can live on the stack.
  QCoreApplication::sendEvent(&app.window, &cancel);
  app.device.Advance(1);
  EXPECT_FALSE(screen->Reorder()->IsDragging());
  const QStringList moved = {before[1], before[2], before[0]};
  EXPECT_EQ(Names(), moved) << "below the last row is the end";
  EXPECT_TRUE(screen->ChangesMade());

  // Only the next call is refused; the second save further down goes through.
  service.RefuseNext("/setchildsort", -104);
  app.finger.Tap(screen->SaveButton);
  app.Settle();
  auto* alert = qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(alert);
  app.finger.Tap("OK");
  app.Settle();
  EXPECT_EQ(app.screens->MainNavigationPanel->CurrentPanel(), screen) << "a failed save leaves the screen as it was";
  EXPECT_TRUE(screen->ChangesMade());
  EXPECT_EQ(StoredOrder(), before);

  app.finger.Tap(screen->SaveButton);
  app.Settle();
  EXPECT_EQ(StoredOrder(), moved);
  EXPECT_EQ(StoredSort(), ChildOrderScreen::kCustomOrder);
}

TEST_F(ChildOrder, WithOneChildThereIsNothingToDragAndNoWordAboutIt) {
  EXPECT_EQ(screen->GetHelpInfos().size(), 3u);
  for (const char* name : {"Leo", "Nora"}) {
    service.Do("/deleteallowance", {{"allowancepk", QString::number(service.ChildKey(name))}});
  }
  // The deletions went straight to the service, so the app has to load its list again.
  AllowancesManager::Instance().LoadAllowances({}, {});
  app.Settle();
  app.screens->ShowScreenOnMainPanel(PanelScreens::ChildOrder, ShowType::Right, false);
  app.Settle();
  // The screen was opened anew, so the pointer from SetUp is replaced before it is used.
  screen = qobject_cast<ChildOrderScreen*>(app.screens->MainNavigationPanel->CurrentPanel());
  ASSERT_EQ(Names(), QStringList{"Maya"});
  EXPECT_EQ(screen->SortOrder(), ChildOrderScreen::kCustomOrder);
  EXPECT_FALSE(screen->HowToReorder->isVisible());
  const std::vector<HelpInfo> help = screen->GetHelpInfos();
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].view, screen->SortOptions);
  EXPECT_EQ(help[1].view, screen->SaveButton);
}

}  // namespace
}  // namespace kelvo
