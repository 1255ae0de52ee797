#include "controls/lists/drag_reorder.h"
#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "screens/chore_editor/assign_chore_screen.h"
#include "screens/chore_editor/multi_chore_assign_screen.h"
#include "screens/chore_editor/multi_chore_edit_screen.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in and unlocked on this kind of device, with the assignment grid opened from the home tab.
struct ChoreGridTour {
  // `newChild` joins the family first, without any chores.
  explicit ChoreGridTour(DeviceKind kind, const QString& newChild = {})
      : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
    if (!newChild.isEmpty()) {
      AllowancesManager::Instance().CreateAllowance(newChild, Decimal(0), {}, {});
      app.Settle();
    }
    app.screens->ShowAssignChoresScreen();
    app.Settle();
  }

  MultiChoreAssignScreen* Grid() const {
    return qobject_cast<MultiChoreAssignScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  MultiChoreEditScreen* Editor(const QString& chore) {
    std::vector<ChoreAssignmentPtr> group;
    for (const MultiChoreAssignInfoPtr& row : Grid()->Rows())
      if (row->Name() == chore) group = row->ChoreAssignments();
    app.screens->ShowScreenOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, false,
                                          std::make_shared<MultiChoreEditScreenSettings>(group, false));
    app.Settle();
    return qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }

  RunningApp app;
};

TEST_P(Tour, MultiChoreAssign) {
  ChoreGridTour tour(GetParam());
  MultiChoreAssignScreen* grid = tour.Grid();
  ASSERT_TRUE(grid);
  Save(tour.app.finger, "MultiChoreAssign");
  // A pending tick, and a row with a description opened below it.
  auto* row = qobject_cast<MultiChoreAssignItem*>(grid->AssignScroll->GetViewItemForIndex(1));
  auto* described = qobject_cast<MultiChoreAssignItem*>(grid->AssignScroll->GetViewItemForIndex(2));
  ASSERT_TRUE(row && described);
  ASSERT_FALSE(described->DataAs<MultiChoreAssignInfo>()->FirstAssignment()->choredesc.isEmpty());
  tour.app.finger.Tap(row->CheckBoxes()[0]->CheckBox);
  tour.app.finger.Tap(described->Name);
  tour.app.Settle();
  // The opened row's new height reaches the list with a layout pass, and the rows below follow a frame later.
  tour.app.finger.LayOut();
  tour.app.device.Advance(1);
  Save(tour.app.finger, "MultiChoreAssign-changed");
}

// A paused chore: its row dimmed, with the mark after its name.
TEST_P(Tour, MultiChoreAssignPaused) {
  ChoreGridTour tour(GetParam());
  ASSERT_TRUE(tour.Grid());
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances())
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments)
      if (assignment->chorename == "Empty the dishwasher") assignment->paused = 1;
  emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
  tour.Grid()->LoadView(false);
  tour.app.Settle();
  Save(tour.app.finger, "MultiChoreAssign-paused");
}

TEST_P(Tour, AssignChore) {
  ChoreGridTour tour(GetParam());
  ASSERT_TRUE(tour.Grid());
  tour.app.finger.Tap(tour.Grid()->Headers()[0]->button);
  tour.app.Settle();
  auto* order = qobject_cast<AssignChoreScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(order);
  Save(tour.app.finger, "AssignChore");

  // A chore held and dragged a row and a half down, by its name, away from its buttons.
  const auto rows = order->AssignScroll->Items();
  ASSERT_GE(rows.size(), 2u);
  const QPointF from = Finger::Middle(rows[0]) - QPointF(rows[0]->width() / 4, 0);
  const double pitch = Finger::Middle(rows[1]).y() - Finger::Middle(rows[0]).y();
  tour.app.finger.Press(from);
  tour.app.device.Advance(0.6);
  for (int step = 1; step <= 8; ++step) tour.app.finger.MoveTo(from + QPointF(1, pitch * 1.15 / 8) * step);
  tour.app.device.Advance(0.4);
  ASSERT_TRUE(order->Reorder()->IsDragging());
  Save(tour.app.finger, "AssignChore-dragging");
  tour.app.finger.Release();
  tour.app.device.Advance(1);
}

TEST_P(Tour, MultiChoreSelectAssignees) {
  ChoreGridTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Editor("Set the dinner table");
  ASSERT_TRUE(editor);
  tour.app.finger.Tap(editor->AssigneesToggle);
  tour.app.Settle();
  tour.app.finger.Tap(editor->SelectAssignees);
  tour.app.Settle();
  ASSERT_EQ(tour.app.Top(), PanelScreens::MultiChoreSelectAssignees);
  Save(tour.app.finger, "MultiChoreSelectAssignees");
}

TEST_P(Tour, MultiChoreRewardEdit) {
  ChoreGridTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Editor("Wash the car");
  ASSERT_TRUE(editor);
  tour.app.finger.Tap(editor->AssigneesToggle);
  tour.app.Settle();
  ASSERT_FALSE(editor->AssigneesScrollList->Items().empty());
  tour.app.finger.Tap(editor->AssigneesScrollList->Items().front()->rewardButton);
  tour.app.Settle();
  ASSERT_EQ(tour.app.Top(), PanelScreens::MultiChoreRewardEdit);
  Save(tour.app.finger, "MultiChoreRewardEdit");
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_P(Tour, AssignChoreEmpty) {
  ChoreGridTour tour(GetParam(), "Ava");
  // On a tablet the new child's own screen comes up beside the list once it is made; the grid takes its place again.
  tour.app.screens->ShowAssignChoresScreen();
  tour.app.Settle();
  ASSERT_TRUE(tour.Grid());
  ASSERT_EQ(tour.Grid()->Headers().size(), 4u);
  Save(tour.app.finger, "MultiChoreAssign-four");
  for (const auto& header : tour.Grid()->Headers())
    if (header->nameText->Text() == "Ava") tour.app.finger.Tap(header->button);
  tour.app.Settle();
  auto* order = qobject_cast<AssignChoreScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(order);
  EXPECT_TRUE(order->NoChoresMessage->isVisible());
  Save(tour.app.finger, "AssignChore-empty");
}

TEST_P(Tour, MultiChoreAssignFourScrolled) {
  ChoreGridTour tour(GetParam(), "Ava");
  tour.app.screens->ShowAssignChoresScreen();
  tour.app.Settle();
  ASSERT_TRUE(tour.Grid());
  tour.app.finger.Drag(Finger::Middle(tour.Grid()->HeaderScroll), QPointF(-2 * Theme::ControlHeight, 0));
  tour.app.Settle();
  Save(tour.app.finger, "MultiChoreAssign-four-scrolled");
}

}  // namespace
}  // namespace kelvo
