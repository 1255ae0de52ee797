/*
 * Drives the list of children on the home tab, and the tab bar's bell, through a running app with
 * the sample family, and compares what the rows show with what the managers hold. Most tests
 * change the model directly, through profile flags, totals, passcodes or local visibility, and the
 * rows follow only after the top screens have loaded again and settled. Rows and the screen are
 * looked up anew at each use instead of being kept across such a reload. The status line test
 * needs no family, since it calls static text functions, and the tab bar test starts its own app
 * with notices in it.
 */
#include <gmock/gmock.h>

#include "controls/allowance_selectable_button.h"
#include "controls/edge_slider.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "screens/children/allowances_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

TEST(HomeListRow, StatusLinesSayWhatIsLeftForToday) {
  TestDevice device;
  struct Chores {
    int today, required;
    const char* text;
  };
  // Required chores are taken out of today's count to get the reward chores: {3, 1} reads 1
  // required and 3 - 1 = 2 reward chores. A part that counts zero is left out together with its
  // comma, and -1 gives the same empty text as 0.
  for (const Chores& c : std::initializer_list<Chores>{{0, 0, ""},
                                                       {-1, 0, ""},
                                                       {1, 1, "1 required chore"},
                                                       {3, 1, "1 required chore, 2 reward chores"},
                                                       {2, 0, "2 reward chores"},
                                                       {1, 0, "1 reward chore"},
                                                       {4, 4, "4 required chores"}}) {
    EXPECT_EQ(AllowanceItemView::ChoresText(c.today, c.required), c.text) << c.today << " " << c.required;
  }
  // Withheld allowances come in as negative numbers and are shown as positive ones, -3 as "3
  // allowances withheld". A single one, -1, is worded without a number.
  EXPECT_EQ(AllowanceItemView::PunishText(0), "");
  EXPECT_EQ(AllowanceItemView::PunishText(-1), "Allowance withheld");
  EXPECT_EQ(AllowanceItemView::PunishText(-3), "3 allowances withheld");
  EXPECT_EQ(AllowanceItemView::UnapprovedText(0), "");
  EXPECT_EQ(AllowanceItemView::UnapprovedText(1), "1 payment to approve");
  EXPECT_EQ(AllowanceItemView::UnapprovedText(5), "5 payments to approve");
}

// The sample family signed in on a phone, on its home tab.
struct HomeList : testing::Test {
  void SetUp() override { app.Start(); }

  // Null while the home tab has another panel on top. Rows() dereferences the result unchecked, so
  // tests must be on the list when they ask for rows.
  AllowancesScreen* Screen() const {
    return qobject_cast<AllowancesScreen*>(app.screens->MainNavigationPanel->CurrentPanel());
  }
  std::vector<AllowanceItemView*> Rows() const { return Screen()->AllowancesScroll->Rows(); }
  QStringList Names() const {
    QStringList names;
    for (const AllowanceItemView* row : Rows()) names << row->Name->Text();
    return names;
  }
  QStringList Marked() const {
    QStringList names;
    for (const AllowanceItemView* row : Rows()) {
      if (row->HasMaxMark()) names << row->Name->Text();
    }
    return names;
  }
  // What another device did, as the next answer brings it: the view is dropped and the top screens load again.
  void Refresh() {
    emit ProfileManager::Instance().RefreshedProfile();
    app.screens->UpdateTopScreens();
    app.Settle();
  }
  // Null for a name that no child has, so assert on it first where the child may be absent, as the
  // test that adds Ada does.
  AllowancePtr Child(const QString& name) const {
    for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
      if (child->name == name) return child;
    }
    return nullptr;
  }
  // A reference to the live profile: assigning a flag through it changes the app's own state, but
  // the rows show it only after Refresh().
  UserProfile& Profile() const { return *ProfileManager::Instance().CurrentUser(); }
  int Selected() const { return AllowancesManager::Instance().SelectedAllowancePk(); }

  RunningApp app;
};

TEST_F(HomeList, ShowsTheFamilyInItsOrderAndOpensTheFirstChild) {
  ASSERT_TRUE(Screen());
  QStringList sorted;
  for (const AllowancePtr& child : AllowancesManager::Instance().SortedAllowances()) sorted << child->name;
  ASSERT_EQ(sorted.size(), 3);
  EXPECT_EQ(Names(), sorted);
  EXPECT_EQ(Selected(), Child(sorted[0])->allowancepk);
  const AllowanceItemView* first = Rows().front();
  EXPECT_EQ(first->Total->Text(), ProfileLocale::AsCurrency(Child(sorted[0])->GetAllAccountsTotal()))
      << "every account counts";
  EXPECT_FALSE(Screen()->IsEmpty());

  Profile().showsavings = 0;
  Refresh();
  EXPECT_EQ(Rows().front()->Total->Text(), "") << "a family that hides the money";
}

// Back on a phone slides the child's screen away over the home list; a quick tap on another child meanwhile lands on
// nothing, and once the list stands still it opens that child.
TEST_F(HomeList, ATapWhileAChildsScreenSlidesAwayOpensNoOtherChild) {
  app.finger.Tap(Rows()[0]);
  app.Settle();
  ASSERT_TRUE(app.screens->ContentPanelVisible());
  app.finger.Key(Qt::Key_Escape);
  // A short step instead of Settle(), which would let the slide finish and leave nothing to test.
  app.device.Advance(0.3);
  AllowanceItemView* other = Rows()[1];
  // The panel's left edge must already be to the right of the tapped point. Otherwise the tap
  // would land on the panel, and the test would pass without touching the row.
  ASSERT_GT(app.screens->ContentPanel->x(), Finger::Middle(other).x()) << "the row is out in the open";
  app.finger.Tap(other);
  app.Settle();
  EXPECT_FALSE(app.screens->ContentPanelVisible());

  app.finger.Tap(Rows()[1]);
  app.Settle();
  EXPECT_TRUE(app.screens->ContentPanelVisible());
  EXPECT_EQ(Selected(), Child(Rows()[1]->Name->Text())->allowancepk);
}

TEST_F(HomeList, TheRichestChildOfTheWholeFamilyWearsTheRibbon) {
  Profile().showribbon = 1;
  Refresh();
  AllowancePtr richest;
  for (const AllowancePtr& child : AllowancesManager::Instance().SortedAllowances()) {
    // The strict comparison keeps the earlier child when two are equal, the same tie rule that is
    // checked below.
    if (!richest || child->GetAllAccountsTotal() > richest->GetAllAccountsTotal()) richest = child;
  }
  EXPECT_EQ(Marked(), QStringList{richest->name});

  // Equal money: the one that comes first in the family's order.
  const std::vector<AllowancePtr> sorted = AllowancesManager::Instance().SortedAllowances();
  // The copied vector holds shared pointers to the manager's children, so these edits reach the
  // list. With the extra accounts gone, each child's total over all accounts comes from the same
  // 10.
  for (const AllowancePtr& child : sorted) {
    child->totalDV = 10;
    child->extraaccounts.clear();
  }
  Refresh();
  EXPECT_EQ(Marked(), QStringList{sorted[0]->name});

  // Hidden on this device only: the child remains in the family, so it still counts when the
  // richest is looked for.
  LocalDataKeeper::Instance().SetVisibilityChild(sorted[0]->allowancepk, false);
  Refresh();
  EXPECT_EQ(Names().size(), 2);
  EXPECT_THAT(Marked(), testing::IsEmpty()) << "the richest is hidden here, and nobody else takes the ribbon";

  // Shown again before the ribbon is turned off, so that the empty result below comes from the
  // setting alone.
  LocalDataKeeper::Instance().SetVisibilityChild(sorted[0]->allowancepk, true);
  Profile().showribbon = 0;
  Refresh();
  EXPECT_THAT(Marked(), testing::IsEmpty());
}

TEST_F(HomeList, ADeletedChildHandsTheSelectionToTheFirstOneNotBehindAPasscode) {
  // Taken before the removal, so the old order and the removed child's key can still be read
  // afterwards.
  const std::vector<AllowancePtr> sorted = AllowancesManager::Instance().SortedAllowances();
  Profile().childpass_childscreen = 1;
  // The first child goes and the second is now behind a passcode, which leaves the third as the
  // first one that can be opened without asking.
  sorted[1]->pin = "4321";
  bool removed = false;
  AllowancesManager::Instance().RemoveAllowance(sorted[0]->allowancepk, {[&] { removed = true; }}, {});
  app.Settle();
  ASSERT_TRUE(removed);
  app.screens->UpdateTopScreens();
  app.Settle();
  EXPECT_EQ(Selected(), sorted[2]->allowancepk);

  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    LocalDataKeeper::Instance().SetVisibilityChild(child->allowancepk, false);
  }
  // Has the selection looked at again in the next load, so the check below covers more than a
  // selection that nobody touched.
  Screen()->SetNeedToSelectAllowance(true);
  Refresh();
  EXPECT_TRUE(Screen()->IsEmpty()) << "every child hidden on this device";
  EXPECT_EQ(Selected(), sorted[2]->allowancepk) << "the selected child stays selected while it exists";
}

TEST_F(HomeList, ANewChildIsOpenedUnlessItArrivesWithAPasscodeThatGuardsItsScreen) {
  bool created = false;
  AllowancesManager::Instance().CreateAllowance("Ada", 0, {[&] { created = true; }}, {});
  app.Settle();
  ASSERT_TRUE(created);
  app.screens->UpdateTopScreens();
  app.Settle();
  ASSERT_TRUE(Child("Ada"));
  EXPECT_EQ(Selected(), Child("Ada")->allowancepk);
  EXPECT_TRUE(Names().contains("Ada"));

  // From another device: the list that the service sends already holds a child with a passcode.
  Profile().childpass_childscreen = 1;
  const int before = Selected();
  std::vector<AllowancePtr> children = AllowancesManager::Instance().Allowances();
  // Copied from a real child so that the other fields hold plausible values. The key must differ
  // from those in the family, or this wouldn't be a new child.
  auto guarded = std::make_shared<Allowance>(*children.front());
  guarded->allowancepk = 9999;
  guarded->name = "Zed";
  guarded->pin = "1111";
  children.push_back(guarded);
  // The list is handed over whole, as the service sends it, so the existing children have to be in
  // it too.
  AllowancesManager::Instance().SetAllowances(children);
  app.screens->UpdateTopScreens();
  app.Settle();
  EXPECT_TRUE(Names().contains("Zed"));
  EXPECT_EQ(Selected(), before);
}

TEST(TabBar, LeavesNoBadgeAtTheEdgeOfAScreenWithoutIt) {
  RunningApp app(LocalService::Content::SampleWithNotices);
  app.Start();
  ProfileManager::Instance().Unlock(QString("1234"));
  app.finger.Tap("Settings");
  app.Settle();
  const auto* tab = qobject_cast<AllowanceSelectableButton*>(app.screens->MainTabbarPanel->Allowances);
  ASSERT_TRUE(tab);
  ASSERT_GT(tab->Bell->UnseenCount(), 0);
  const QRectF canvas(QPointF(), app.window.size());
  // Drawn: visible, not faded out, itself or by what it lies in, and within the window.
  const auto seen = [&](QQuickItem* item) {
    // An item's opacity() is its own value and doesn't include that of its parents, hence the walk
    // upwards. isVisible() already takes the parents into account.
    for (const QQuickItem* around = item; around; around = around->parentItem()) {
      if (around->opacity() <= 0) return false;
    }
    // Compared in scene coordinates. An item that only touches the window's edge, or has no size,
    // doesn't intersect and counts as unseen.
    return item->isVisible() && canvas.intersects(item->mapRectToScene(item->boundingRect()));
  };
  ASSERT_TRUE(seen(tab->Bell)) << "the bell shows on another tab";

  app.finger.Tap("About Kelvo");
  app.Settle();
  ASSERT_EQ(app.screens->MainTabbarPanel->Slider->Showing(), 0) << "the screen has no tab bar";
  // Children are checked one by one because Qt Quick draws them outside their parent's rectangle
  // too, unless it clips.
  for (QQuickItem* item : tab->Bell->findChildren<QQuickItem*>()) EXPECT_FALSE(seen(item)) << item;
  EXPECT_FALSE(seen(tab->Bell));
}

}  // namespace
}  // namespace kelvo
