/*
 * Walks the approval and history screens of one child in the sample family and saves their
 * pictures. Each test builds a LedgerTour, opens a screen by its button's caption and then taps
 * the screen's own controls, letting the app settle between steps. Rows are chosen by what their
 * data says, not by position, so the tests depend on the sample family holding such entries.
 * Filters are kept in LocalDataKeeper, a shared instance, so the tests that change them set them
 * again at the end.
 */
#include <algorithm>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "screens/framework/screen_manager.h"
#include "screens/ledger/approve_item.h"
#include "screens/ledger/approve_screen.h"
#include "screens/ledger/ledger_item.h"
#include "screens/ledger/ledger_screen.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// Maya's screen of the sample family, with the parental lock open, on this kind of device.
struct LedgerTour {
  explicit LedgerTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    Tour::OpenChild(app, "Maya");
    // The lock is opened only once the child's screen is up, and before a test opens any screen
    // from it.
    ProfileManager::Instance().Unlock(QStringLiteral("1234"));
  }
  template <typename Screen>
  Screen* Open(const QString& button) {
    app.finger.Tap(button);
    app.Settle();
    // The cast gives null when the button led to some other kind of screen, which is why the
    // callers assert the result before using it.
    return qobject_cast<Screen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    app.Settle();
  }

  RunningApp app;
};

TEST_P(Tour, Approve) {
  LedgerTour tour(GetParam());
  ApproveScreen* screen = tour.Open<ApproveScreen>(Tr("ALLOWANCE_SCREEN_APPROVE"));
  ASSERT_TRUE(screen);
  Save(tour.app.finger, "Approve");

  // A payment opened to its chores, and its partial approval.
  const auto rows = tour.app.finger.All<ApproveItem>();
  // The payment must be unapproved and have chores of its own: without chores there is nothing to
  // expand, and a partial approval needs a payment still waiting.
  const auto payment = std::ranges::find_if(rows, [](ApproveItem* row) {
    return row->Info()->IsAllowanceEvent() && !row->Info()->choreEvents.empty() && !row->Info()->isApproved();
  });
  ASSERT_NE(payment, rows.end()) << "the sample family has no payment waiting with its chores";
  tour.Tap((*payment)->ExpandButton);
  Save(tour.app.finger, "ApproveChores");
  // The row is still open from the tap before, so this one approves the payment with its chores in
  // view.
  tour.Tap((*payment)->Approve);
  Save(tour.app.finger, "ApprovePartial");
}

// The approval screen's help on a row's approve box, whitened so that the box reads on the dimming.
TEST_P(Tour, ApproveHelp) {
  LedgerTour tour(GetParam());
  ApproveScreen* screen = tour.Open<ApproveScreen>(Tr("ALLOWANCE_SCREEN_APPROVE"));
  ASSERT_TRUE(screen);
  const auto rows = tour.app.finger.All<ApproveItem>();
  // Any row's box will do, matched by address. The rows are captured by value, so the lambda has
  // its own list to search while the help is stepped through.
  const auto approveBox = [rows](const QQuickItem* lit) {
    return std::ranges::any_of(rows, [lit](ApproveItem* row) { return lit == row->Approve; });
  };
  EXPECT_TRUE(SaveHelpOn(
      tour.app.finger, [&tour] { tour.app.Settle(); }, approveBox, "Approve-help"))
      << "a row's approve box is explained";
}

TEST_P(Tour, ApproveFilter) {
  LedgerTour tour(GetParam());
  ApproveScreen* screen = tour.Open<ApproveScreen>(Tr("ALLOWANCE_SCREEN_APPROVE"));
  ASSERT_TRUE(screen);
  tour.Tap(screen->Filter);
  Save(tour.app.finger, "ApproveFilter");
  tour.Tap(screen->HideApprovedToggle);
  tour.Tap(screen->HideIgnoredToggle);
  tour.Tap(screen->HideNotDoneToggle);
  Save(tour.app.finger, "ApproveFilterHides");
  // Puts the three filters back, so that the hidden rows don't carry over to whatever reads these
  // settings next.
  LocalDataKeeper::Instance().SetApproveHideApproved(false);
  LocalDataKeeper::Instance().SetApproveHideIgnored(false);
  LocalDataKeeper::Instance().SetApproveHideNotDone(false);
}

// Every payment ticked, then the filter set to hide what is approved: the list has nothing left to show.
TEST_P(Tour, ApproveFilteredOut) {
  LedgerTour tour(GetParam());
  ApproveScreen* screen = tour.Open<ApproveScreen>(Tr("ALLOWANCE_SCREEN_APPROVE"));
  ASSERT_TRUE(screen);
  // Approves through the row data, not by tapping, so that rows scrolled out of view are covered
  // too.
  for (const ApproveInfoPtr& row : screen->AllRows()) row->SetIsApproved(true);
  tour.Tap(screen->Filter);
  tour.Tap(screen->HideApprovedToggle);
  // The second tap on the filter button comes before the check, so the picture shows the list
  // itself.
  tour.Tap(screen->Filter);
  // EXPECT, not ASSERT: after a failure the test still saves the picture and goes on to reset the
  // filter.
  EXPECT_TRUE(screen->VisibleRows().empty());
  Save(tour.app.finger, "Approve-filteredOut");
  LocalDataKeeper::Instance().SetApproveHideApproved(false);
}

TEST_P(Tour, ApproveOptions) {
  LedgerTour tour(GetParam());
  ApproveScreen* screen = tour.Open<ApproveScreen>(Tr("ALLOWANCE_SCREEN_APPROVE"));
  ASSERT_TRUE(screen);
  tour.Tap(screen->Options);
  Save(tour.app.finger, "ApproveOptions");
}

TEST_P(Tour, Ledger) {
  LedgerTour tour(GetParam());
  LedgerScreen* screen = tour.Open<LedgerScreen>(Tr("ALLOWANCE_SCREEN_LEDGER"));
  ASSERT_TRUE(screen);
  Save(tour.app.finger, "Ledger");
  tour.Tap(screen->FilterButton);
  Save(tour.app.finger, "LedgerFilter");
  tour.Tap(screen->HideUnapprovedToggle);
  // The shade's handler is called directly, without a finger, so the settling that Tap does has to
  // follow by hand.
  screen->OnFilterShadeTapped();
  tour.app.Settle();
  Save(tour.app.finger, "LedgerUnapproved");
  // This filter is left on at the end, unlike the approval filters, which are left off.
  LocalDataKeeper::Instance().SetLedgerHideUnapproved(true);
}

// Words that no entry holds: the history has nothing left to show.
TEST_P(Tour, LedgerFilteredOut) {
  LedgerTour tour(GetParam());
  LedgerScreen* screen = tour.Open<LedgerScreen>(Tr("ALLOWANCE_SCREEN_LEDGER"));
  ASSERT_TRUE(screen);
  tour.app.finger.Tap(screen->FilterKeywords);
  tour.app.finger.Type("zebra");
  // Return ends the entry, so that the keywords are applied before the list is checked.
  tour.app.finger.Key(Qt::Key_Return);
  tour.app.Settle();
  EXPECT_TRUE(screen->EmptyMessage->isVisible());
  Save(tour.app.finger, "Ledger-filteredOut");
}

TEST_P(Tour, LedgerMenuAndEditor) {
  LedgerTour tour(GetParam());
  LedgerScreen* screen = tour.Open<LedgerScreen>(Tr("ALLOWANCE_SCREEN_LEDGER"));
  ASSERT_TRUE(screen);
  const auto rows = tour.app.finger.All<LedgerItem>();
  const auto spend = std::ranges::find_if(rows, [](LedgerItem* row) {
    // A row may have no info, and info that isn't an allowance event gives null, so both are
    // checked before the code is read. The row must also show its controls, since its edit button
    // is tapped next.
    const AllowanceEvent* entry = row->Info() ? row->Info()->AsAllowanceEvent() : nullptr;
    return entry && entry->code == AllowanceEvent::EventCodes::SPEND && row->ShowsControls();
  });
  ASSERT_NE(spend, rows.end()) << "the sample family's history shows no spending";
  tour.Tap((*spend)->EditButton);
  Save(tour.app.finger, "LedgerMenu");
  tour.app.finger.Tap(Tr("COMMON_EDIT"));
  tour.app.Settle();
  Save(tour.app.finger, "LedgerEditor");
}

TEST_P(Tour, LedgerArchive) {
  LedgerTour tour(GetParam());
  LedgerScreen* screen = tour.Open<LedgerScreen>(Tr("ALLOWANCE_SCREEN_LEDGER"));
  ASSERT_TRUE(screen);
  // Older entries load as the list reaches its end, and new rows move that end. So the position is
  // set again after each settling, six times in all, to get well into the archive.
  for (int i = 0; i < 6; ++i) {
    screen->LedgerScroll->SetNormalizedPosition(0);
    tour.app.Settle();
  }
  // Rows of the archive, one of them opened.
  for (LedgerItem* row : tour.app.finger.All<LedgerItem>()) {
    // Leaves out live entries and the row that stands for loading. One opened row is enough, and
    // the loop stops there because opening it can change the rows on screen.
    if (row->Info() && !row->Info()->IsLiveData() && !row->Info()->IsDataLoader() && row->Expandable()) {
      tour.Tap(row->ExpandButton);
      break;
    }
  }
  Save(tour.app.finger, "LedgerArchive");
}

}  // namespace
}  // namespace kelvo
