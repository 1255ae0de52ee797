/*
 * Saves pictures of the chore editor for a new chore and for rotating, up-for-grabs and weekly
 * ones from the sample family. ChoreEditorTour signs in, loads the assignments and then drives the
 * editor: Open puts a chore in it, while Tap and Show act on a control and settle afterwards.
 * Sections are opened by their toggles before the controls inside them are scrolled to.
 */
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "screens/chore_editor/multi_chore_edit_screen.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in and unlocked on this kind of device, with the chore editor opened straight away.
struct ChoreEditorTour {
  explicit ChoreEditorTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
    // Open searches the children's assignments in memory, so they have to be loaded and settled
    // first.
    AllowancesManager::Instance().LoadAllChoreAssignments({}, {});
    Settle();
  }

  // Finds the first assignment with this name and hands its whole group to the editor; once the
  // group is filled, later matches are passed over. If no assignment has the name, as with the
  // empty one in ChoreEditorNew, the group stays empty and the editor starts a new chore.
  MultiChoreEditScreen* Open(const QString& chore) {
    std::vector<ChoreAssignmentPtr> group;
    for (const AllowancePtr& child : AllowancesManager::Instance().SortedAllowances())
      for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments)
        if (group.empty() && assignment->chorename == chore)
          group = AllowancesManager::Instance().GetChoreAssignmentsForGroup(assignment->groupid);
    app.screens->ShowScreenAloneOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, false, true,
                                               std::make_shared<MultiChoreEditScreenSettings>(group, false));
    Settle();
    return qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    Settle();
  }
  void Show(QQuickItem* item) {
    app.finger.ScrollTo(item);
    Settle();
  }
  // Lets the answers come and every section finish opening or closing, so that each run saves the same picture.
  void Settle() {
    app.Settle();
    EXPECT_TRUE(app.finger.WaitUntilStill());
  }

  RunningApp app;
};

TEST_P(Tour, ChoreEditorNew) {
  ChoreEditorTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Open({});
  ASSERT_TRUE(editor);
  Save(tour.app.finger, "ChoreEditorNew");
  tour.Show(editor->ThemeSelector);
  tour.Tap(editor->ThemeSelector);
  Save(tour.app.finger, "ChoreEditorThemes");
  // Puts the themes away before the options toggle is tapped.
  tour.app.finger.Key(Qt::Key_Escape);
  tour.Settle();
  tour.Tap(editor->OptionsToggle);
  Save(tour.app.finger, "ChoreEditorNewOptions");
}

TEST_P(Tour, ChoreEditorRotating) {
  ChoreEditorTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Open("Set the dinner table");
  ASSERT_TRUE(editor);
  tour.Tap(editor->AssigneesToggle);
  Save(tour.app.finger, "ChoreEditorRotating");
  editor->Reward->SetIsOn(true);
  tour.Tap(editor->OptionsToggle);
  Save(tour.app.finger, "ChoreEditorRotatingOptions");
}

TEST_P(Tour, ChoreEditorUpForGrabs) {
  ChoreEditorTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Open("Wash the car");
  ASSERT_TRUE(editor);
  // Calling front() on an empty list is undefined, so the test stops here if the chore has no
  // assignees.
  ASSERT_FALSE(editor->Rules().Assignees().empty());
  // Gives the first assignee a reward of 12.50, written as 1250 units with two decimals, by
  // calling the handler directly.
  editor->OnRewardChosen(editor->Rules().Assignees().front().allowancepk, Decimal::FromUnits(1250, 2));
  tour.Tap(editor->AssigneesToggle);
  Save(tour.app.finger, "ChoreEditorUpForGrabsChildren");
  tour.Tap(editor->OptionsToggle);
  tour.Show(editor->RewardEditWarning);
  Save(tour.app.finger, "ChoreEditorUpForGrabsOptions");
}

TEST_P(Tour, ChoreEditorPreview) {
  ChoreEditorTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Open("Take out the trash");
  ASSERT_TRUE(editor);
  tour.Tap(editor->ScheduleToggle);
  Save(tour.app.finger, "ChoreEditorPreview");
  tour.Show(editor->ScheduleRotate);
  Save(tour.app.finger, "ChoreEditorSchedule");
}

// The help on a weekly chore's days, whose names are lightened on the dimming.
TEST_P(Tour, ChoreEditorHelpDays) {
  ChoreEditorTour tour(GetParam());
  MultiChoreEditScreen* editor = tour.Open("Take out the trash");
  ASSERT_TRUE(editor);
  tour.Tap(editor->ScheduleToggle);
  tour.Show(editor->WeekContainer);
  const QQuickItem* days = editor->WeekContainer;
  // The predicate compares addresses, so it accepts the weekday container itself and not an item
  // inside it. A false result fails the test with the message below.
  EXPECT_TRUE(SaveHelpOn(
      tour.app.finger, [&tour] { tour.Settle(); }, [days](const QQuickItem* lit) { return lit == days; },
      "ChoreEditorHelpDays"))
      << "the weekdays are explained";
}

}  // namespace
}  // namespace kelvo
