/*
 * Drives the ledger screen inside the running app, mostly by taps, keys and drags, against a test
 * service whose records and requests can be read back. The History fixture opens the ledger from
 * Maya's screen, finds entries among the screen's visible rows and acts on them through their
 * views and menus. Tests that change an entry compare what the service then holds with the sum of
 * all balances and with the balance on the newest row. Rows are built anew after a change, so a
 * test looks an entry up again by its key instead of keeping the old row.
 */
#include "screens/ledger/ledger_screen.h"
#include "controls/canvas_utility.h"
#include "screens/ledger/approve_partial_allowance_screen.h"
#include "screens/ledger/ledger_allowance_event_editor_screen.h"
#include "screens/ledger/ledger_item.h"
#include "screens/ledger/ledger_popup_menu_screen.h"
#include "support/contrast.h"
#include "support/model_values.h"
#include "tests/ledger/ledger_family.h"

namespace kelvo {
namespace {

using Code = AllowanceEvent::EventCodes;

struct History : LedgerFamily {
  LedgerScreen* OpenLedger() {
    app.finger.Tap("Ledger");
    app.Settle();
    return Shown<LedgerScreen>();
  }
  // Rows stand newest first, so this gives the newest match. A row hidden by the filter can't be
  // found, and the loader row is passed over because it holds no entry.
  LedgerInfoPtr Find(LedgerScreen* screen, const std::function<bool(const LedgerInfo&)>& match) {
    for (const LedgerInfoPtr& row : screen->VisibleRows())
      if (!row->IsDataLoader() && match(*row)) return row;
    return nullptr;
  }
  LedgerInfoPtr OfCode(LedgerScreen* screen, Code code) {
    return Find(screen, [code](const LedgerInfo& row) {
      return row.IsLiveData() && row.AsAllowanceEvent() && row.AsAllowanceEvent()->code == code;
    });
  }
  // The kind is tested along with the key, because an entry and a chore may carry the same number.
  LedgerInfoPtr Entry(LedgerScreen* screen, int pk) {
    return Find(screen, [pk](const LedgerInfo& row) { return row.IsAllowanceEvent() && row.EventPK() == pk; });
  }
  // The view of `row`, scrolled into sight.
  LedgerItem* ViewOf(LedgerScreen* screen, const LedgerInfoPtr& row) {
    // The row must be among the visible ones, since its place there is the index to scroll to. A
    // row out of sight may have no view, hence the scroll before the search.
    const auto& rows = screen->VisibleRows();
    screen->LedgerScroll->SetScrollToIndex(static_cast<int>(std::ranges::find(rows, row) - rows.begin()));
    screen->LedgerScroll->UpdateContent();
    app.Settle();
    // A view may go on showing an equal row of an earlier building.
    for (LedgerItem* view : app.finger.All<LedgerItem>())
      if (view->Info() && *view->Info() == *row) return view;
    return nullptr;
  }
  // Opens the row's menu with its button and picks `choice`.
  void Choose(LedgerScreen* screen, const LedgerInfoPtr& row, const QString& choice) {
    LedgerItem* view = ViewOf(screen, row);
    ASSERT_TRUE(view && view->ShowsControls());
    Tap(view->EditButton);
    auto* menu = Over<LedgerPopupMenuScreen>();
    ASSERT_TRUE(menu);
    Button* button = choice == "Edit"      ? menu->EditButton
                     : choice == "Approve" ? menu->ApproveButton
                     : choice == "Delete"  ? menu->DeleteButton
                                           : menu->UnapproveButton;
    ASSERT_TRUE(button->isVisible()) << choice.toStdString();

    Tap(button);
  }
  // Selects and deletes the old text before typing, so the new text replaces it and an empty one
  // leaves the field empty.
  void Retype(TQ_RichInputField* field, const QString& text) {
    app.finger.Tap(field);
    app.finger.Key(Qt::Key_A, Qt::ControlModifier);
    app.finger.Key(Qt::Key_Backspace);
    app.finger.Type(text);
    app.device.Advance(0.1);
  }
  // The balance after the newest row of the main account, which is what the child's screen shows.
  void ExpectNewestBalances(LedgerScreen* screen) {
    // The sum spans all accounts, so this holds while the ledger shows all of them. Under a
    // filter, the top row left must be the last one that moved a balance.
    const LedgerInfoPtr newest = Find(screen, [](const LedgerInfo&) { return true; });
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->BalanceDV(), AllAccounts()) << "the newest balance of all accounts";
  }
};

TEST_F(History, OpensOnAllAccountsWithTheBalancesThatTheServiceHolds) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->SelectAccount->Value(), 0);
  EXPECT_EQ(screen->GetSelectedAccountPK(), Allowance::ALL_ACCOUNTS_PK);
  ExpectNewestBalances(screen);
  // The main account alone ends at its own balance.
  screen->SelectAccount->SetValue(1);
  app.Settle();
  const LedgerInfoPtr newest = Find(screen, [](const LedgerInfo&) { return true; });
  ASSERT_TRUE(newest);
  // The selector counts positions, not keys: position 0 is all accounts and position 1 the main
  // account, whose key is 0. The row's balance is formatted first because the service holds its
  // balances as text.
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbolUSLocale(newest->BalanceDV()), Balances()[0]);
}

TEST_F(History, TheBackKeyClosesTheOpenFilterBeforeItLeavesTheLedger) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  app.finger.Tap(screen->FilterButton);
  app.Settle();
  ASSERT_TRUE(screen->FilterVisible());
  // Escape plays the back key. The open filter uses up the first press, so the ledger must still
  // be shown after it; the second press leaves the ledger.
  app.finger.Key(Qt::Key_Escape);
  app.Settle();
  EXPECT_FALSE(screen->FilterVisible());
  EXPECT_EQ(Shown<LedgerScreen>(), screen);
  app.finger.Key(Qt::Key_Escape);
  app.Settle();
  EXPECT_FALSE(Shown<LedgerScreen>());
}

TEST_F(History, EditingASpendingKeepsItASpendingAndDeletingARewardMovesEveryBalance) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  const LedgerInfoPtr spend = OfCode(screen, Code::SPEND);
  ASSERT_TRUE(spend);
  const int spendPk = spend->EventPK();
  const QString description = spend->AsAllowanceEvent()->desc;
  Choose(screen, spend, "Edit");
  auto* editor = Over<LedgerAllowanceEventEditorScreen>();
  ASSERT_TRUE(editor);
  // The editor shows a spending without its minus, which is put back on saving. So "-7" typed
  // below stands as 7 in the field and arrives at the service as -7.00.
  EXPECT_FALSE(editor->AmountEdit->Text().startsWith('-'));
  // Nothing, or no number, is refused and leaves the editor open.
  for (const QString& typed : {QString(), QStringLiteral("abc")}) {
    Retype(editor->AmountEdit, typed);
    Tap(editor->OKButton);
    EXPECT_EQ(TakeAlert(), "Please type an amount, such as 2.50.") << typed.toStdString();
    ASSERT_EQ(Over<LedgerAllowanceEventEditorScreen>(), editor);
  }
  Retype(editor->AmountEdit, "-7");
  EXPECT_FALSE(editor->AmountEdit->Text().contains('-')) << "the field takes no sign";
  Tap(editor->OKButton);
  EXPECT_EQ(ServedEvent(spendPk)["value"].toString(), "-7.00");
  EXPECT_EQ(ServedEvent(spendPk)["desc"].toString(), description);
  EXPECT_EQ(app.service.Requests("/allowanceapproveevent").back().at("sendnotification"), "0");
  ExpectNewestBalances(screen);

  const LedgerInfoPtr edited = Entry(screen, spendPk);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->AdjustmentDV(), -7);
  const Decimal before = AllAccounts();
  Choose(screen, edited, "Delete");
  ASSERT_TRUE(Confirm());
  EXPECT_TRUE(ServedEvent(spendPk).isEmpty());
  // The spending had taken 7 away, so without it the sum rises by 7.
  EXPECT_EQ(AllAccounts(), before + 7);
  ExpectNewestBalances(screen);
}

TEST_F(History, ApprovingAWaitingPaymentSuggestsFromItsChoresAndUnapprovingTakesItBack) {
  // While this setting is on, waiting payments are hidden and Find couldn't see them. So it is
  // turned off before the ledger opens and on again at the end.
  LocalDataKeeper::Instance().SetLedgerHideUnapproved(false);
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  const LedgerInfoPtr waiting = Find(screen, [](const LedgerInfo& row) {
    // Null for a row that isn't an allowance entry, so it is tested before it is read. The whole
    // must be above zero, or half of it would be nothing to approve.
    const AllowanceEvent* entry = row.AsAllowanceEvent();
    return row.IsLiveData() && entry && entry->IsAllowancePayment() && !entry->IsApproved() && entry->wholeDV > 0;
  });
  ASSERT_TRUE(waiting);
  ASSERT_FALSE(waiting->choreEvents.empty()) << "its required chores belong to it before it is approved";
  const int pk = waiting->EventPK();
  const Decimal whole = waiting->AsAllowanceEvent()->wholeDV;
  const Decimal before = AllAccounts();
  Choose(screen, waiting, "Approve");
  auto* dialog = Over<ApprovePartialAllowanceScreen>();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->ExplanationText->Text().contains(QString(" of %1 ").arg(waiting->choreEvents.size())))
      << dialog->ExplanationText->Text().toStdString();
  Retype(dialog->PercentApproveEntry, "50");
  Tap(dialog->OKButton);
  // Half of an odd number of cents is no full cent, so the expected amount is rounded with Cents
  // too.
  const Decimal half = PartialApproval::Cents(whole / 2);
  EXPECT_EQ(ServedEvent(pk)["value"].toString(), ProfileLocale::AsCurrencyNoSymbolUSLocale(half));
  EXPECT_EQ(AllAccounts(), before + half);
  ExpectNewestBalances(screen);

  // An amount whose share doesn't come back to it exactly: edited again, an untouched OK keeps it to the cent, also
  // after the language was set again while the dialog stood open.
  Choose(screen, Entry(screen, pk), "Edit");
  ASSERT_TRUE(Over<ApprovePartialAllowanceScreen>());
  Retype(Over<ApprovePartialAllowanceScreen>()->AmountApproveEntry, "2.67");
  Tap(Over<ApprovePartialAllowanceScreen>()->OKButton);
  ASSERT_EQ(ServedEvent(pk)["value"].toString(), "2.67");
  Choose(screen, Entry(screen, pk), "Edit");
  ASSERT_TRUE(Over<ApprovePartialAllowanceScreen>());
  // The change reaches the open dialog as well. Were the amount worked out again from its rounded
  // share, it could come back a few cents off, as 3.33 of 10.00 turns into 3.30 by way of 0.33.
  app.screens->SendLanguageChangedEvent();
  app.Settle();
  EXPECT_EQ(Over<ApprovePartialAllowanceScreen>()->AmountApproveEntry->Text(), "2.67");
  Tap(Over<ApprovePartialAllowanceScreen>()->OKButton);
  EXPECT_EQ(ServedEvent(pk)["value"].toString(), "2.67");
  const Decimal kept = Decimal::Parse(u"2.67").value();
  // The second approval replaces the first: the sum is the starting one plus 2.67, without the
  // half approved before.
  EXPECT_EQ(AllAccounts(), before + kept);

  // With unapproved rows shown, no warning comes first.
  Choose(screen, Entry(screen, pk), "Unapprove");
  EXPECT_EQ(ServedEvent(pk)["approved"].toInt(), 0);
  EXPECT_EQ(AllAccounts(), before);
  LocalDataKeeper::Instance().SetLedgerHideUnapproved(true);
}

TEST_F(History, ScrollsBackThroughTheArchiveAndAFailedPageWaitsForTheNextScroll) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  const AllowancePtr child = screen->Child();
  ASSERT_GE(child->getHistoryCount(), 2);
  // Pages are fetched from the end of the child's history list, so its last element is the page
  // that the book counts as index 0.
  const QString firstPage = QUrl(child->history.back()->url).path();
  app.service.FailNext(firstPage, devserver::Fault::HttpError, 1);
  // Position 0 is the bottom. Rows that arrive push the bottom further down, so it is gone to
  // several times, and one call need not reach the end of the archive.
  const auto toEnd = [&] {
    for (int i = 0; i < 8; ++i) {
      screen->LedgerScroll->SetNormalizedPosition(0);
      app.Settle();
    }
  };
  toEnd();
  // Just one failure was arranged, so a second request would have succeeded and moved the index
  // on. Setting the position from code must therefore not count as a scroll; the drag further down
  // does.
  EXPECT_EQ(screen->Book().NextHistoryIndex(), 0);
  const size_t asked = app.service.Requests(firstPage).size();
  EXPECT_GE(asked, 1u);
  // In sight, the loader row doesn't ask again by itself.
  app.device.Advance(2);
  app.Settle();
  EXPECT_EQ(app.service.Requests(firstPage).size(), asked);
  // A scroll does.
  app.finger.Drag(Finger::Middle(screen->LedgerScroll), QPointF(0, 300));
  toEnd();
  EXPECT_GT(screen->Book().NextHistoryIndex(), 0);
  // Without the assertion, a round that brings no new page would keep this loop going forever.
  while (screen->Book().NextHistoryIndex() < child->getHistoryCount()) {
    const int before = screen->Book().NextHistoryIndex();
    toEnd();
    ASSERT_GT(screen->Book().NextHistoryIndex(), before) << "the archive stopped at page " << before;
  }
  EXPECT_FALSE(screen->VisibleRows().back()->IsDataLoader());
  // An archived row can't be changed, and says why.
  const LedgerInfoPtr archived = Find(screen, [](const LedgerInfo& row) { return !row.IsLiveData(); });
  ASSERT_TRUE(archived);
  LedgerItem* view = ViewOf(screen, archived);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->EditColm->isVisible());
  EXPECT_DOUBLE_EQ(view->BackgroundFader->opacity(), 0.85);
  // The archived row has no edit button to press, so a tap on its background is what brings the
  // reason.
  Tap(view->BackgroundButton);
  EXPECT_EQ(TakeAlert(), "This entry is old and has been archived. It can no longer be changed.");

  // Another account asks for the pages again, which are kept by now and answer at once.
  screen->SelectAccount->SetValue(1);
  app.Settle();
  toEnd();
  // Choosing an account starts the book again at page 0, so an index above 0 means that pages were
  // taken in for this account as well.
  EXPECT_GT(screen->Book().NextHistoryIndex(), 0);
}

TEST_F(History, AFilterAfterAChangeDroppedTheChildBuildsTheLedgerAgainFromTheNewRecord) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  // Spending straight through the service stands for another device: the app didn't make the
  // change, so its own record of Maya lacks the entry until it is read again.
  app.service.Do("/allowancespend", {{"allowancepk", QString::number(MayaKey())},
                                     {"spend", "2.50"},
                                     {"accountpk", "0"},
                                     {"description", "Kite string"}});
  app.Settle();
  // A change on this device that no refresh follows, here of another child, drops the screen's copy of Maya.
  emit AllowancesManager::Instance().AllowanceUpdated(app.service.ChildKey("Leo"));
  // What this test rests on: the screen has no child when the keyword is typed, so it must get the
  // new record before it can filter.
  ASSERT_FALSE(screen->Child());
  Retype(screen->FilterKeywords, "kite");
  app.Settle();
  ASSERT_TRUE(screen->Child());
  EXPECT_FALSE(screen->EmptyMessage->isVisible());
  const LedgerInfoPtr kite = Find(screen, [](const LedgerInfo& row) {
    return row.AsAllowanceEvent() && row.AsAllowanceEvent()->desc == "Kite string";
  });
  EXPECT_TRUE(kite) << "the ledger shows the spending made elsewhere";
  // The kite spending is the latest change to a balance, so the top row carries the new sum even
  // with the filter on.
  ExpectNewestBalances(screen);
}

TEST_F(History, OnAListTooShortToScrollAFailedPageIsAskedForAgainByATap) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  const QString firstPage = QUrl(screen->Child()->history.back()->url).path();
  app.service.FailNext(firstPage, devserver::Fault::HttpError, 1);
  // Nothing matches, so the loader row is all there is and the list can't scroll.
  Retype(screen->FilterKeywords, "zebra");
  app.Settle();
  ASSERT_EQ(screen->VisibleRows().size(), 1u);
  // The keyword hides the entries but not the loader row, which comes into sight and asks for its
  // page at once. That is the request that fails.
  ASSERT_EQ(app.service.Requests(firstPage).size(), 1u);
  LedgerItem* loader = nullptr;
  for (LedgerItem* view : app.finger.All<LedgerItem>())
    if (view->Info() && view->Info()->IsDataLoader() && view->isVisible()) loader = view;
  ASSERT_TRUE(loader);
  EXPECT_TRUE(loader->Retry->isVisible());
  EXPECT_EQ(loader->Retry->Text(), "Older entries couldn't be loaded. Tap to try again.");
  app.device.Advance(2);
  app.Settle();
  EXPECT_EQ(app.service.Requests(firstPage).size(), 1u) << "the failed page is not asked for again by itself";
  // The tap does here what a scroll does on a longer list. The arranged failure is used up by now,
  // so this second request succeeds and the book moves on.
  Tap(loader->BackgroundButton);
  EXPECT_EQ(app.service.Requests(firstPage).size(), 2u);
  EXPECT_GT(screen->Book().NextHistoryIndex(), 0);
}

TEST_F(History, ARowOpensAndClosesOverAMomentAndTheRowsBelowFollow) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  LedgerItem* view = nullptr;
  for (LedgerItem* candidate : app.finger.All<LedgerItem>())
    if (!view && candidate->isVisible() && candidate->Expandable() && !candidate->Expanded()) view = candidate;
  ASSERT_TRUE(view);
  const auto below = [&]() -> double {
    double next = std::numeric_limits<double>::max();
    for (LedgerItem* other : app.finger.All<LedgerItem>())
      if (other->isVisible() && other->y() > view->y()) next = std::min(next, other->y());
    return next;
  };
  const double folded = view->height();
  const double gap = below() - view->y() - folded;
  // The finger taps directly and not through the fixture's Tap, which also settles the app. The
  // row has to be caught 0.05 s into its movement, taller than folded but not yet at rest.
  app.finger.Tap(view->ExpandButton);
  app.device.Advance(0.05);
  EXPECT_GT(view->height(), folded);
  EXPECT_GE(view->TweenHeight(), 0) << "still on its way";
  app.device.Advance(1);
  // TweenHeight is -1 at rest and zero or more while the row is moving.
  EXPECT_EQ(view->TweenHeight(), -1);
  const double open = view->height();
  EXPECT_GT(open, folded);
  EXPECT_DOUBLE_EQ(below() - view->y() - open, gap) << "the next row moved down with it";
  app.finger.Tap(view->ExpandButton);
  app.device.Advance(0.05);
  EXPECT_LT(view->height(), open);
  EXPECT_GT(view->height(), folded);
  app.device.Advance(1);
  EXPECT_EQ(view->height(), folded);
}

// A row is measured from its record before it is ever shown. If that height were wrong, the rows below would jump
// as it came into sight, and more so while scrolling back up. Long titles and second lines take two lines folded.
TEST_F(History, EveryRowIsAsTallAsTheListWorkedOutBeforeShowingItFoldedOrOpen) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  // The list's prototype measures rows from their data and is itself a LedgerItem. It turns up
  // among the views, so the loops below leave it out.
  const BaseScrollItem* measure = screen->LedgerScroll->ProtoType();
  // The counters show that the checks really ran, since a loop that finds no view would pass
  // without testing anything.
  int checked = 0;
  int taller = 0;
  const auto check = [&](const char* where) {
    for (LedgerItem* view : app.finger.All<LedgerItem>()) {
      if (view == measure || !view->isVisible() || !view->Info() || view->Info()->IsDataLoader()) continue;
      const QString title = view->Name->Text() + " / " + view->InfoLine2->Text();
      EXPECT_DOUBLE_EQ(measure->GetItemHeightForData(view->Data().get()), view->height())
          << where << ": " << title.toStdString();
      ++checked;
      if (view->height() > measure->height()) ++taller;
      const bool cut = view->Name->IsTruncated() || view->InfoLine2->IsTruncated();
      EXPECT_TRUE(!cut || view->Expandable()) << "a line cut short opens: " << title.toStdString();
    }
  };
  check("newest");
  for (const double position : {0.6, 0.3, 0.0}) {
    screen->LedgerScroll->SetNormalizedPosition(position);
    app.Settle();
    check("further down");
  }
  EXPECT_GT(checked, 20);
  EXPECT_GT(taller, 0) << "some lines take two on a phone";

  LedgerItem* opened = nullptr;
  for (LedgerItem* view : app.finger.All<LedgerItem>())
    if (!opened && view != measure && view->isVisible() && view->Expandable()) opened = view;
  ASSERT_TRUE(opened);
  Tap(opened->ExpandButton);
  // The row grows over a moment, so the clock runs on until it stands still; on the way its height
  // would fit neither state.
  app.device.Advance(1);
  ASSERT_TRUE(opened->Expanded());
  check("opened");
}

TEST_F(History, AReusedRowShowsItsOwnStatusAndTheHelpFitsWhatIsShown) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  std::vector<LedgerItem*> views = app.finger.All<LedgerItem>();
  ASSERT_FALSE(views.empty());
  // One view is filled by hand several times over, as happens when the list reuses it for another
  // row. What one record set must not show through in the next.
  LedgerItem* view = views.front();
  const auto row = [](const QByteArray& json) {
    return std::make_shared<LedgerInfo>(RecordFrom<AllowanceEvent>(json), 0, true);
  };
  view->SetupContent(row(R"({"pk":900001,"code":1,"value":"0","whole":"8.00","ignored":1})"));
  EXPECT_EQ(view->UnapprovedStatus->Text(), "Ignored");
  // Approved for nothing: it changes no balance, and says so rather than keep the last row's word.
  view->SetupContent(row(R"({"pk":900002,"code":1,"value":"0","whole":"8.00","approved":1})"));
  EXPECT_TRUE(view->UnapprovedBlock->isVisible());
  EXPECT_EQ(view->UnapprovedStatus->Text(), "No change");
  // The row before this one had a status, so the loader row has to put the status block away and
  // hide the edit column too.
  view->SetupContent(std::make_shared<LedgerInfo>(3, LedgerInfo::RowCallback([](const LedgerInfo&) {})));
  EXPECT_FALSE(view->UnapprovedBlock->isVisible());
  EXPECT_FALSE(view->EditColm->isVisible());
  screen->LedgerScroll->UpdateContent();
  app.Settle();

  EXPECT_EQ(screen->GetHelpInfos().size(), 3u);
  Retype(screen->FilterKeywords, "zebra, unicorn");
  app.Settle();
  EXPECT_TRUE(screen->EmptyMessage->isVisible());
  EXPECT_EQ(screen->EmptyMessage->Text(), "Everything is hidden by the filter.");
  EXPECT_EQ(screen->GetHelpInfos().size(), 2u);
}

TEST_F(History, MoneyInAndOutReadApartAndEachAmountStandsClearOfItsBalance) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  int in = 0;
  int out = 0;
  for (const double position : {1.0, 0.5, 0.0}) {
    screen->LedgerScroll->SetNormalizedPosition(position);
    app.Settle();
    for (LedgerItem* view : app.finger.All<LedgerItem>()) {
      if (!view->isVisible() || !view->Info() || !view->Info()->HasAdjustment()) continue;
      const bool spent = view->Info()->AdjustmentDV() < 0;
      const std::string what = view->Amount->Text().toStdString();
      (spent ? out : in)++;
      // The dark pair of colours belongs to the amount on the light card, the light pair to the
      // balance on its chip.
      EXPECT_EQ(view->Amount->Color(), spent ? Theme::Neg_Balance_Dark : Theme::Pos_Balance_Dark) << what;
      EXPECT_EQ(view->Balance->Color(),
                view->Info()->BalanceDV() < 0 ? Theme::Neg_Balance_Light : Theme::Pos_Balance_Light);
      // Each is readable on what it stands on: the amount on the row's card, which is cream as every card is, and
      // the balance on its chip.
      const auto ground = [](QQuickItem* label) { return label->parentItem()->property("color").value<QColor>(); };
      auto* card = view->findChild<QQuickItem*>("rowCard");
      ASSERT_TRUE(card);
      EXPECT_EQ(card->property("color").value<QColor>(), Theme::Background_Light) << what;
      EXPECT_GE(ContrastRatio(view->Amount->Color(), Theme::Background_Light), 4.5) << what;
      const QColor chip = ground(view->Balance);
      // Both balance colours are tested on each chip, whichever of them the row shows, so a
      // negative balance is covered even if no row has one.
      EXPECT_GE(ContrastRatio(Theme::Pos_Balance_Light, chip), 4.5);
      EXPECT_GE(ContrastRatio(Theme::Neg_Balance_Light, chip), 4.5);
      // The labels sit in different parents, so their rectangles are compared in scene
      // coordinates. For the balance the whole chip counts, not just its text.
      const auto scene = [](QQuickItem* item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); };
      const QRectF amount = scene(view->Amount);
      const QRectF balance = scene(view->Balance->parentItem());
      EXPECT_FALSE(amount.intersects(balance)) << what;
      EXPECT_TRUE(scene(view).contains(amount.united(balance))) << what;
    }
  }
  EXPECT_GT(in, 0);
  EXPECT_GT(out, 0);
}

TEST_F(History, TheRowMenuStaysOnTheScreenWhereverItOpens) {
  LedgerScreen* screen = OpenLedger();
  ASSERT_TRUE(screen);
  const LedgerInfoPtr spend = OfCode(screen, Code::SPEND);
  ASSERT_TRUE(spend);
  const QSizeF window = app.window.size();
  // Three places to open from: the top left corner, the bottom right one, and an empty rectangle
  // that names no place at all.
  for (const QRectF& from : {QRectF(0, 0, 4, 4), QRectF(window.width() - 4, window.height() - 4, 4, 4), QRectF()}) {
    auto settings = std::make_shared<LedgerPopupMenuScreenSettings>();
    settings->Info = spend;
    settings->ScreenRect = from;
    // Just editing and deleting are handed in, so the menu has to leave its Approve button out.
    settings->EditAction = [](const LedgerInfo&) {};
    settings->DeleteAction = [](const LedgerInfo&) {};
    app.screens->ShowScreenFullScreen(PanelScreens::LedgerPopupMenu, ShowType::Over, false, settings);
    app.Settle();
    auto* menu = Over<LedgerPopupMenuScreen>();
    ASSERT_TRUE(menu);
    // Menu and bounds are compared in the blocker panel's coordinates, with half a unit allowed on
    // each side.
    const QRectF shown = menu->MenuPanel->mapRectToItem(menu->BlockerPanel, menu->MenuPanel->boundingRect());
    EXPECT_TRUE(QRectF(QPointF(), menu->BlockerPanel->size()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
        << "from " << from.x() << "," << from.y() << " the menu stands at " << shown.x() << "," << shown.y();
    EXPECT_FALSE(menu->ApproveButton->isVisible());
    menu->Dismiss({});
    app.Settle();
    EXPECT_FALSE(Over<LedgerPopupMenuScreen>());
  }
}

}  // namespace
}  // namespace kelvo
