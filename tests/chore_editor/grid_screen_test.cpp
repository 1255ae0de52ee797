#include <gmock/gmock.h>

#include <QJsonArray>

#include "controls/fields/amount_field.h"
#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "platform/jpeg.h"
#include "platform/text_table.h"
#include "screens/chore_editor/assign_chore_screen.h"
#include "screens/chore_editor/multi_chore_assign_screen.h"
#include "screens/chore_editor/multi_chore_edit_screen.h"
#include "screens/chore_editor/multi_chore_reward_edit_screen.h"
#include "screens/chore_editor/multi_chore_select_assignees_screen.h"
#include "screens/chores/chore_edit_popup_menu_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

// The sample family signed in and unlocked on a phone, with the grid opened as the home tab's button opens it. Its
// columns are Maya, Leo and Nora.
struct GridScreen : testing::Test {
  void SetUp() override {
    app.Start();
    if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
  }

  MultiChoreAssignScreen* Open() {
    app.screens->ShowAssignChoresScreen();
    app.Settle();
    return Grid();
  }
  MultiChoreAssignScreen* Grid() const {
    return qobject_cast<MultiChoreAssignScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  template <typename Screen>
  Screen* Over() const {
    return qobject_cast<Screen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  }
  void Tap(QQuickItem* item) {
    app.finger.ScrollTo(item);
    app.device.Advance(1);
    app.finger.Tap(item);
    app.Settle();
  }
  void Answer(bool yes) {
    auto* question = Over<AlertScreen>();
    ASSERT_TRUE(question);
    Tap(yes ? question->ConfirmViewItem->ConfirmButton : question->ConfirmViewItem->AbortButton);
  }

  // The row view of the chore of that name; the n-th when several have it.
  MultiChoreAssignItem* Row(MultiChoreAssignScreen* grid, const QString& name, int nth = 0) {
    for (int index = 0; index < static_cast<int>(grid->Rows().size()); ++index) {
      if (grid->Rows()[index]->Name() != name || nth-- > 0) continue;
      grid->AssignScroll->SetScrollToIndex(index);
      app.Settle();
      return qobject_cast<MultiChoreAssignItem*>(grid->AssignScroll->GetViewItemForIndex(index));
    }
    return nullptr;
  }
  void Tick(MultiChoreAssignScreen* grid, const QString& name, int column) {
    MultiChoreAssignItem* row = Row(grid, name);
    ASSERT_TRUE(row);
    Tap(row->CheckBoxes()[column]->CheckBox);
  }
  // What the grid shows ticked for a chore, by column.
  std::vector<bool> Ticks(MultiChoreAssignScreen* grid, const QString& name, int nth = 0) {
    std::vector<bool> ticks;
    if (MultiChoreAssignItem* row = Row(grid, name, nth))
      for (const auto& box : row->CheckBoxes()) ticks.push_back(box->CheckBox->IsOn());
    return ticks;
  }

  // Each group of that name as the service holds it: the children's names in turn order.
  std::vector<QStringList> Held(const QString& name) {
    std::map<int, std::vector<QJsonObject>> groups;
    for (const QJsonValue value : app.service.Do("/getallchoreassignments")["choreassignments"].toArray())
      if (value["chorename"].toString() == name) groups[value["groupid"].toInt()].push_back(value.toObject());
    std::vector<QStringList> held;
    for (auto& [id, group] : groups) {
      std::ranges::sort(group, {}, [](const QJsonObject& a) { return a["grouporder"].toInt(); });
      QStringList names;
      for (const QJsonObject& assignment : group) names << ChildName(assignment["allowancepk"].toInt());
      held.push_back(names);
    }
    return held;
  }
  QString ChildName(int pk) const {
    const AllowancePtr child = AllowancesManager::Instance().GetAllowance(pk);
    return child ? child->name : QString();
  }
  // A child's chores as the service orders them.
  QStringList HeldOrder(const QString& child) {
    std::vector<QJsonObject> chores;
    for (const QJsonValue value : app.service.Do("/getallchoreassignments")["choreassignments"].toArray())
      if (value["allowancepk"].toInt() == app.service.ChildKey(child)) chores.push_back(value.toObject());
    std::ranges::stable_sort(chores, {}, [](const QJsonObject& a) { return a["order"].toInt(); });
    QStringList names;
    for (const QJsonObject& chore : chores) names << chore["chorename"].toString();
    return names;
  }
  static QStringList Shown(AssignChoreScreen* screen) {
    QStringList names;
    for (AssignChoreItem* row : screen->AssignScroll->Items()) names << row->Name->Text();
    return names;
  }

  // Hands the group's turns over in the reverse order, as the editor would save it.
  void ReverseTurns(const QString& name) {
    AllowancesManager& children = AllowancesManager::Instance();
    bool loaded = false;
    children.LoadAllChoreAssignments([&] { loaded = true; }, {});
    app.Settle();
    ASSERT_TRUE(loaded);
    for (const AllowancePtr& child : children.SortedAllowances())
      for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
        if (assignment->chorename != name) continue;
        std::vector<ChoreAssignmentPtr> group = children.GetChoreAssignmentsForGroup(assignment->groupid);
        std::ranges::sort(group, std::greater{}, &ChoreAssignment::grouporder);
        std::vector<AssigneeInfo> turns;
        for (const ChoreAssignmentPtr& member : group) {
          turns.emplace_back();
          turns.back().allowancepk = member->allowancepk;
          turns.back().rewardDV = member->valueDV;
        }
        children.SetSingleMultiChoreAssignment(MultiAssignmentDetails(turns, *group.front()), std::nullopt, {}, {});
        app.Settle();
        return;
      }
  }

  // Holds the row at `index`, drags it by `rows` rows' heights and lets go.
  void Drag(AssignChoreScreen* screen, int index, double rows) {
    AssignChoreItem* row = screen->AssignScroll->Items()[index];
    app.finger.ScrollTo(row);
    app.Settle();
    const QPointF from = Finger::Middle(row) - QPointF(row->width() / 4, 0);
    const double distance = rows * (row->height() + Theme::SpaceSmall);
    app.finger.Press(from);
    app.device.Advance(0.6);
    for (int i = 1; i <= 10; ++i) app.finger.MoveTo(from + QPointF(0, distance * i / 10));
    app.device.Advance(0.2);
    app.finger.Release();
    app.Settle();
  }

  mutable RunningApp app;
};

TEST_F(GridScreen, TicksAppliedAndACopyReachTheServiceAsShownAndAChildsOrderToo) {
  // Leo takes the trash out first; his column comes after Maya's.
  ReverseTurns("Take out the trash");
  ASSERT_THAT(Held("Take out the trash"), ElementsAre(QStringList{"Leo", "Maya"}));
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->Headers().size(), 3u);
  EXPECT_FALSE(grid->Apply->isEnabled());
  EXPECT_THAT(Ticks(grid, "Take out the trash"), ElementsAre(true, true, false));

  Tick(grid, "Take out the trash", 2);
  Tick(grid, "Feed the cat", 0);
  EXPECT_TRUE(grid->ChangesMade());
  EXPECT_EQ(grid->ChangedRows().size(), 2u);
  // Ticked and unticked again, a row is as the service has it.
  Tick(grid, "Walk the dog", 2);
  Tick(grid, "Walk the dog", 2);
  EXPECT_EQ(grid->ChangedRows().size(), 2u);
  EXPECT_TRUE(Row(grid, "Feed the cat")->CheckBoxes()[0]->ChangeMark->isVisible());

  Tap(grid->Apply);
  EXPECT_FALSE(grid->ChangesMade());
  // Leo keeps his turn; Nora, newly ticked, comes last.
  EXPECT_THAT(Held("Take out the trash"), ElementsAre(QStringList{"Leo", "Maya", "Nora"}));
  EXPECT_THAT(Held("Feed the cat"), ElementsAre(QStringList{"Nora", "Maya"}));
  EXPECT_THAT(Ticks(grid, "Take out the trash"), ElementsAre(true, true, true));
  EXPECT_THAT(Ticks(grid, "Feed the cat"), ElementsAre(true, false, true));
  EXPECT_FALSE(Row(grid, "Feed the cat")->CheckBoxes()[0]->ChangeMark->isVisible());

  // A copy by the row's menu, while another row waits for Apply: the copy has the stored children in their turns.
  Tick(grid, "Walk the dog", 0);
  Tap(Row(grid, "Take out the trash")->EditButton);
  auto* menu = Over<ChoreEditPopupMenuScreen>();
  ASSERT_TRUE(menu);
  Tap(menu->DuplicateButton);
  Answer(true);
  EXPECT_THAT(Held("Take out the trash"),
              ElementsAre(QStringList{"Leo", "Maya", "Nora"}, QStringList{"Leo", "Maya", "Nora"}));
  EXPECT_THAT(Ticks(grid, "Take out the trash", 1), ElementsAre(true, true, true));
  EXPECT_TRUE(Row(grid, "Walk the dog")->CheckBoxes()[0]->CheckBox->IsOn());
  EXPECT_TRUE(grid->ChangesMade());
  Tap(grid->Apply);
  EXPECT_THAT(Held("Walk the dog"), ElementsAre(QStringList{"Leo", "Maya"}));

  // Maya's name opens her chores; the third is dragged to the top, and the service has them as they stand.
  Tap(grid->Headers()[0]->button);
  auto* order = qobject_cast<AssignChoreScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(order);
  EXPECT_EQ(order->NameText->Text(), "Maya");
  const QStringList before = Shown(order);
  ASSERT_GE(before.size(), 4);
  EXPECT_EQ(before, HeldOrder("Maya"));
  Drag(order, 2, -2.2);
  const QStringList after = Shown(order);
  EXPECT_EQ(after.front(), before[2]);
  EXPECT_EQ(HeldOrder("Maya"), after);
}

TEST_F(GridScreen, AnsweringNoOnTheWayOutThrowsTheTicksAway) {
  MultiChoreAssignScreen* grid = Open();
  Tick(grid, "Feed the cat", 0);
  ASSERT_TRUE(grid->ChangesMade());
  Tap(grid->Add);
  Answer(false);
  ASSERT_TRUE(qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel()));
  qobject_cast<BaseScreen*>(app.screens->ContentNavigationPanel->CurrentPanel())->BackAction();
  app.Settle();
  ASSERT_EQ(Grid(), grid);
  EXPECT_FALSE(grid->ChangesMade());
  EXPECT_THAT(Ticks(grid, "Feed the cat"), ElementsAre(false, false, true));
  EXPECT_THAT(Held("Feed the cat"), ElementsAre(QStringList{"Nora"}));
}

TEST_F(GridScreen, UntickingTheLastChildWarnsAndApplyDeletesTheChore) {
  MultiChoreAssignScreen* grid = Open();
  Tick(grid, "Walk the dog", 1);
  auto* warning = Over<AlertScreen>();
  ASSERT_TRUE(warning);
  Tap(warning->AlertViewItem->ConfirmButton);
  EXPECT_FALSE(Row(grid, "Walk the dog")->EditButton->isEnabled());
  Tap(grid->Apply);
  EXPECT_TRUE(Held("Walk the dog").empty());
  EXPECT_FALSE(Row(grid, "Walk the dog"));
}

TEST_F(GridScreen, DeleteFromTheRowMenuAsksAndLeavesTheOtherRowsTicks) {
  MultiChoreAssignScreen* grid = Open();
  Tick(grid, "Feed the cat", 0);
  Tap(Row(grid, "Walk the dog")->EditButton);
  Tap(Over<ChoreEditPopupMenuScreen>()->DeleteButton);
  Answer(true);
  EXPECT_TRUE(Held("Walk the dog").empty());
  EXPECT_FALSE(Row(grid, "Walk the dog"));
  EXPECT_THAT(Ticks(grid, "Feed the cat"), ElementsAre(true, false, true));
  EXPECT_TRUE(grid->ChangesMade());
}

// The question names a group; when another device takes that group away before the parent answers, neither a copy
// nor a deletion sends anything, and the grid's other ticks stay.
TEST_F(GridScreen, AGroupTakenAwayWhileTheQuestionIsOpenIsNeitherCopiedNorDeleted) {
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  Tick(grid, "Feed the cat", 0);
  for (const auto& [chore, duplicate] : {std::pair{"Walk the dog", true}, std::pair{"Water the garden", false}}) {
    SCOPED_TRACE(chore);
    Tap(Row(grid, chore)->EditButton);
    auto* menu = Over<ChoreEditPopupMenuScreen>();
    ASSERT_TRUE(menu);
    Tap(duplicate ? menu->DuplicateButton : menu->DeleteButton);
    ASSERT_TRUE(Over<AlertScreen>());
    for (const QJsonValue value : app.service.Do("/getallchoreassignments")["choreassignments"].toArray()) {
      if (value["chorename"].toString() != chore) continue;
      app.service.Do("/deletechoreassignment", {{"allowancepk", QString::number(value["allowancepk"].toInt())},
                                                {"choreassignmentpk", QString::number(value["pk"].toInt())}});
    }
    app.Settle();
    Answer(true);
    EXPECT_FALSE(Over<AlertScreen>()) << "nothing went wrong to tell of";
    EXPECT_TRUE(Held(chore).empty());
    EXPECT_FALSE(Row(grid, chore));
    EXPECT_THAT(Ticks(grid, "Feed the cat"), ElementsAre(true, false, true));
    EXPECT_TRUE(grid->ChangesMade());
  }
}

TEST_F(GridScreen, ChangesWaitForTheParentalPasscodeOnceLocked) {
  MultiChoreAssignScreen* grid = Open();
  Tick(grid, "Feed the cat", 0);
  ProfileManager::Instance().Lock();
  Tap(grid->Apply);
  EXPECT_TRUE(Over<PasscodeScreen>());
  EXPECT_THAT(Held("Feed the cat"), ElementsAre(QStringList{"Nora"}));
  EXPECT_TRUE(grid->ChangesMade());
}

TEST_F(GridScreen, ChildsOrderFollowsNewAssignmentsOnceTheLiftedRowLandsAndAsksWhenLocked) {
  MultiChoreAssignScreen* grid = Open();
  Tap(grid->Headers()[1]->button);
  auto* order = qobject_cast<AssignChoreScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(order);
  const QStringList before = Shown(order);
  ASSERT_GE(before.size(), 3);

  // Another device puts Leo's chores in the reverse order while a row is lifted here.
  std::vector<int> reversed;
  for (AssignChoreItem* shown : order->AssignScroll->Items()) reversed.insert(reversed.begin(), shown->AssignmentPk());
  AssignChoreItem* row = order->AssignScroll->Items()[0];
  app.finger.Press(Finger::Middle(row) - QPointF(row->width() / 4, 0));
  app.device.Advance(0.6);
  ASSERT_TRUE(order->Reorder()->IsDragging());
  AllowancesManager::Instance().SetChoreOrder(app.service.ChildKey("Leo"), reversed, {}, {});
  app.device.WaitForAnswers();
  app.device.Advance(0.5);
  EXPECT_TRUE(order->Reorder()->IsDragging());
  // The rows under the lifted one stay as they were.
  EXPECT_EQ(Shown(order), before.mid(1));
  app.finger.Release();
  app.Settle();
  QStringList backwards = before;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(Shown(order), backwards);

  // Locked, a drop asks for the passcode; given up, the rows go back to what the service holds.
  ProfileManager::Instance().Lock();
  Drag(order, 0, 1.2);
  auto* passcode = Over<PasscodeScreen>();
  ASSERT_TRUE(passcode);
  EXPECT_EQ(HeldOrder("Leo"), backwards);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(GridScreen, EditorFromTheRowMenuAsksRewardsAndChildrenInItsDialogs) {
  MultiChoreAssignScreen* grid = Open();
  Tap(Row(grid, "Wash the car")->EditButton);
  Tap(Over<ChoreEditPopupMenuScreen>()->EditButton);
  auto* editor = qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(editor);
  Tap(editor->AssigneesToggle);
  const int maya = app.service.ChildKey("Maya");
  const int leo = app.service.ChildKey("Leo");
  const int nora = app.service.ChildKey("Nora");
  editor->OnRewardChosen(maya, Decimal(-3));
  app.Settle();
  ASSERT_FALSE(editor->AssigneesScrollList->Items().empty());

  // The reward: shown as plain digits, read back after each edit, 0 for what reads as no number.
  for (AssigneesOrderItem* row : editor->AssigneesScrollList->Items())
    if (row->AllowancePk() == maya) Tap(row->rewardButton);
  auto* reward = Over<MultiChoreRewardEditScreen>();
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->Reward->Text(), "-3.00");
  // Like every money field, it shows the family's currency beside the digits.
  ASSERT_TRUE(qobject_cast<AmountField*>(reward->Reward));
  EXPECT_EQ(reward->Reward->property("symbol").toString(), "$");
  Tap(reward->Reward);
  reward->Reward->SetText({});
  app.finger.Type("lots");
  reward->Reward->DeactivateInputField();
  app.Settle();
  EXPECT_EQ(reward->Reward->Text(), "0.00");
  Tap(reward->Reward);
  reward->Reward->SetText({});
  app.finger.Type("4.5");
  Tap(reward->OKButton);
  EXPECT_FALSE(Over<MultiChoreRewardEditScreen>());
  for (const AssigneeInfo& assignee : editor->Rules().Assignees())
    if (assignee.allowancepk == maya) {
      EXPECT_EQ(assignee.rewardDV, Decimal::FromUnits(450, 2));
    }

  // The children: ticked as the group has them; a tick changes the set, OK hands it back, Cancel nothing.
  Tap(editor->SelectAssignees);
  auto* children = Over<MultiChoreSelectAssigneesScreen>();
  ASSERT_TRUE(children);
  ASSERT_EQ(children->Items().size(), 3u);
  for (MultiChoreSelectAssigneeItem* item : children->Items()) EXPECT_TRUE(item->check->IsOn());
  Tap(children->Items()[1]->check);
  Tap(children->OKButton);
  std::vector<int> keys;
  for (const AssigneeInfo& assignee : editor->Rules().Assignees()) keys.push_back(assignee.allowancepk);
  EXPECT_THAT(keys, ElementsAre(maya, nora));
  Tap(editor->SelectAssignees);
  children = Over<MultiChoreSelectAssigneesScreen>();
  ASSERT_TRUE(children);
  EXPECT_FALSE(children->Items()[1]->check->IsOn());
  Tap(children->Items()[1]->check);
  Tap(children->CancelButton);
  EXPECT_EQ(editor->Rules().Assignees().size(), 2u);
  EXPECT_NE(editor->Rules().Assignees().back().allowancepk, leo);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(GridScreen, NamesShowAsTheyAreAndALatePhotoStaysWithItsOwnChore) {
  // A photo on one chore, and a name that looks like markup.
  AllowancesManager& children = AllowancesManager::Instance();
  children.LoadAllChoreAssignments({}, {});
  app.Settle();
  for (const AllowancePtr& child : children.SortedAllowances())
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments)
      if (assignment->chorename == "Walk the dog") {
        QImage photo(64, 64, QImage::Format_RGB32);
        photo.fill(Qt::red);
        std::vector<AssigneeInfo> turns(1);
        turns[0].allowancepk = assignment->allowancepk;
        turns[0].rewardDV = assignment->valueDV;
        children.SetSingleMultiChoreAssignment(MultiAssignmentDetails(turns, *assignment), EncodeJpeg(photo), {}, {});
      }
  app.Settle();
  for (const AllowancePtr& child : children.Allowances())
    if (child->name == "Leo") child->name = "<b>Leo</b> & Co";
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Headers()[1]->nameText->Text(), "<b>Leo</b> & Co");
  EXPECT_FALSE(grid->Headers()[1]->nameText->HasMarkup());
  MultiChoreAssignItem* row = Row(grid, "Walk the dog");
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->GotPicture());

  // The view is given another chore while a photo is still on its way: the photo doesn't follow it there.
  RowDataPtr other;
  for (const MultiChoreAssignInfoPtr& info : grid->Rows())
    if (info->Name() == "Feed the cat") other = std::make_shared<MultiChoreAssignInfo>(*info);
  const auto again = std::make_shared<MultiChoreAssignInfo>(*row->DataAs<MultiChoreAssignInfo>());
  row->Picture->Clear();
  row->SetupContent(again);
  row->SetupContent(other);
  app.Settle();
  EXPECT_FALSE(row->GotPicture());
  EXPECT_EQ(row->Name->Text(), "Feed the cat");
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(GridScreen, TickBoxesMoveSidewaysWithTheChildrensNames) {
  for (const char* name : {"Ava", "Ben", "Cleo"})
    AllowancesManager::Instance().CreateAllowance(name, Decimal(0), {}, {});
  app.Settle();
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->Headers().size(), 6u);
  ASSERT_LT(grid->StripWidth(), 6 * Theme::ControlHeight);
  MultiChoreAssignItem* row = Row(grid, "Make your bed");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetFirstVisibleCheckbox(), row->CheckBoxes()[0]);
  const auto help = grid->GetHelpInfos();
  ASSERT_EQ(help.size(), 7u);
  EXPECT_EQ(help[4].text, Tr("ASSIGNMENTS_SCREEN_HELP_CHECKBOXES"));

  app.finger.Drag(Finger::Middle(grid->HeaderScroll), QPointF(-2 * Theme::ControlHeight, 0));
  app.Settle();
  const double x = grid->HeaderScroll->Content()->x();
  ASSERT_LT(x, -Theme::ControlHeight);
  EXPECT_EQ(row->CheckBoxesParent->x(), x);
  EXPECT_NE(row->GetFirstVisibleCheckbox(), row->CheckBoxes()[0]);
  // A row filled after the scroll stands under the names too.
  MultiChoreAssignItem* later = Row(grid, "Wash the car");
  ASSERT_TRUE(later);
  EXPECT_EQ(later->CheckBoxesParent->x(), x);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// Where the columns don't all fit, the strip shows whole ones and half of the next, and fades at each end that has more
// beyond it: in the names and in every row under them.
TEST_F(GridScreen, ColumnsCutAtAnEdgeShowHalfOfOneAndFadeThere) {
  for (const char* name : {"Ava", "Ben", "Cleo"})
    AllowancesManager::Instance().CreateAllowance(name, Decimal(0), {}, {});
  app.Settle();
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  MultiChoreAssignItem* row = Row(grid, "Make your bed");
  ASSERT_TRUE(row);
  const double columns = grid->StripWidth() / Theme::ControlHeight;
  EXPECT_EQ(columns - std::floor(columns), 0.5) << columns;
  const auto fades = [&](const char* side) {
    return std::pair(grid->findChild<QQuickItem*>(side)->isVisible(), row->findChild<QQuickItem*>(side)->isVisible());
  };
  EXPECT_EQ(fades("moreRight"), std::pair(true, true));
  EXPECT_EQ(fades("moreLeft"), std::pair(false, false));

  app.finger.Drag(Finger::Middle(grid->HeaderScroll), QPointF(-6 * Theme::ControlHeight, 0));
  app.Settle();
  EXPECT_EQ(fades("moreRight"), std::pair(false, false)) << "scrolled to the last column";
  EXPECT_EQ(fades("moreLeft"), std::pair(true, true));
}

// A row opened by a tap shows the whole of its description, on the grid, where it wraps on a phone, and on a child's
// own list.
TEST_F(GridScreen, AnOpenedRowShowsItsWholeDescription) {
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  MultiChoreAssignItem* row = Row(grid, "Feed the cat");
  ASSERT_TRUE(row);
  // Long enough to take several lines on a phone's card, however the card lays its words out.
  const auto refilled = std::make_shared<MultiChoreAssignInfo>(*row->DataAs<MultiChoreAssignInfo>());
  refilled->FirstAssignment()->choredesc = QString("One scoop for Biscuit, and fresh water. ").repeated(3);
  row->SetupContent(refilled);
  Tap(row->Name);
  ASSERT_GT(row->DetailsHeight(), 0);
  EXPECT_GT(row->Description->height(), 1.5 * row->Name->implicitHeight()) << "it wraps on a phone";
  EXPECT_GE(row->DetailsHeight(), row->Description->height());

  Tap(grid->Headers()[2]->button);
  auto* order = qobject_cast<AssignChoreScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(order);
  AssignChoreItem* mine = nullptr;
  for (AssignChoreItem* shown : order->AssignScroll->Items())
    if (shown->Name->Text() == "Feed the cat") mine = shown;
  ASSERT_TRUE(mine);
  Tap(mine->Expander);
  ASSERT_GT(mine->DetailsHeight(), 0);
  EXPECT_GT(mine->Description->height(), 0);
  EXPECT_GE(mine->DetailsHeight(), mine->Description->height());
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// Each row marks its chore's kind before the status, and a paused chore after its name, which gives the mark its room;
// once the chore goes on again, the name has the whole width back.
TEST_F(GridScreen, ARowMarksItsKindAndAPausedChoreAfterItsName) {
  MultiChoreAssignScreen* grid = Open();
  ASSERT_TRUE(grid);
  using Kind = MultiChoreAssignItem::Kind;
  for (const auto& [name, kind] :
       {std::pair(QString("Feed the cat"), Kind::Required), std::pair(QString("Fold the laundry"), Kind::Reward),
        std::pair(QString("Wash the car"), Kind::UpForGrabs)}) {
    MultiChoreAssignItem* row = Row(grid, name);
    ASSERT_TRUE(row) << name.toStdString();
    EXPECT_EQ(row->CurrentKind(), kind) << name.toStdString();
    EXPECT_GT(row->Status->x(), 0) << "the status stands after the mark";
    EXPECT_FALSE(row->PausedShown()) << name.toStdString();
  }
  const double room = Row(grid, "Feed the cat")->Name->width();
  const auto pause = [&](bool paused) {
    for (const AllowancePtr& child : AllowancesManager::Instance().Allowances())
      for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments)
        if (assignment->chorename == "Feed the cat") assignment->paused = paused ? 1 : 0;
    emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
    grid->LoadView(false);
    app.Settle();
  };

  pause(true);
  MultiChoreAssignItem* row = Row(grid, "Feed the cat");
  ASSERT_TRUE(row && row->Paused);
  EXPECT_TRUE(row->Paused->isVisible());
  EXPECT_DOUBLE_EQ(row->MainFader->opacity(), 0.65);
  const auto scene = [](QQuickItem* item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); };
  EXPECT_FALSE(scene(row->Name).intersects(scene(row->Paused))) << "the mark stands clear of the name";
  EXPECT_TRUE(scene(row->Name->parentItem()).contains(scene(row->Paused)));
  EXPECT_FALSE(Row(grid, "Fold the laundry")->PausedShown());

  pause(false);
  row = Row(grid, "Feed the cat");
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->Paused && row->Paused->isVisible());
  EXPECT_DOUBLE_EQ(row->Name->width(), room);
}

}  // namespace
}  // namespace kelvo
