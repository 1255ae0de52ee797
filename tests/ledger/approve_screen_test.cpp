/*
 * Plays a parent who works through the approval list in the running app: approving, ignoring,
 * taking back, filtering and applying. A decision stays on its row until Apply sends it, so the
 * tests look at the row and the change text first, and then at the requests and records of the
 * service. Rows are picked by their state from VisibleRows, and ViewOf scrolls to the view that
 * shows one. The hide-approved setting lives outside the fixture, so tests that switch it on put
 * it back at the end.
 */
#include "screens/ledger/approve_screen.h"
#include "controls/canvas_utility.h"
#include "controls/fields/amount_field.h"
#include "controls/label.h"
#include "controls/scene_object_ext.h"
#include "controls/theme.h"
#include "screens/ledger/approve_item.h"
#include "screens/ledger/approve_partial_allowance_screen.h"
#include "tests/ledger/ledger_family.h"

namespace kelvo {
namespace {

using testing::Contains;

// Tests hold on to rows, not views: which row a view shows is known only from its Info, so ViewOf
// is asked again before each tap.
struct Approval : LedgerFamily {
  ApproveScreen* OpenApproval() {
    app.finger.Tap("Approve");
    app.Settle();
    return Shown<ApproveScreen>();
  }
  // The first row of a payment that waits for approval.
  ApproveInfoPtr WaitingPayment(ApproveScreen* screen) {
    // A payment of nothing is passed over, because approving it would change no balance. The
    // result is null when no payment waits, and callers assert on it.
    for (const ApproveInfoPtr& row : screen->VisibleRows())
      if (row->IsAllowanceEvent() && !row->EventItem()->IsApproved() && row->Whole() > 0) return row;
    return nullptr;
  }
  // Takes the first row of the kind; with payment false that is a chore. The state comes from the
  // event's record, not from a decision just ticked on the row.
  ApproveInfoPtr Row(ApproveScreen* screen, bool payment, bool approved) {
    for (const ApproveInfoPtr& row : screen->VisibleRows())
      if (row->IsAllowanceEvent() == payment && row->EventItem()->IsApproved() == approved) return row;
    return nullptr;
  }
  // The view that shows `row`, scrolled into sight.
  ApproveItem* ViewOf(ApproveScreen* screen, const ApproveInfoPtr& row) {
    const auto& rows = screen->VisibleRows();
    // The row must be among the visible ones; for a hidden row the index would be one past the
    // end.
    const int index = static_cast<int>(std::ranges::find(rows, row) - rows.begin());
    // The list has to scroll and fill its views before they are searched, or a row further down
    // would have no view yet.
    screen->ApproveScroll->SetScrollToIndex(index);
    screen->ApproveScroll->UpdateContent();
    app.Settle();
    for (ApproveItem* view : app.finger.All<ApproveItem>())
      if (view->Info() == row.get()) return view;
    return nullptr;
  }
  void TypeInto(TQ_RichInputField* field, const QString& text) {
    app.finger.Tap(field);
    app.finger.Key(Qt::Key_A, Qt::ControlModifier);
    // Clears the suggested amount, so that only the typed text is left.
    app.finger.Key(Qt::Key_Backspace);
    app.finger.Type(text);
    app.device.Advance(0.1);
  }
};

// A long column head shrinks to fit, and its neighbour comes out at the same size.
TEST_F(Approval, TheColumnHeadsShrinkTogether) {
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  screen->Approve->SetText("Bestätigen und auszahlen");
  app.Settle();
  const auto shown = [](const Label* label) {
    // The size really drawn belongs to the text item inside the label, so it is read from there.
    return label->property("textItem").value<QQuickItem*>()->property("font").value<QFont>().pixelSize();
  };
  EXPECT_LT(shown(screen->Approve), Theme::SmallSize) << "the long head shrinks";
  EXPECT_EQ(shown(screen->Ignore), shown(screen->Approve));
}

TEST_F(Approval, PartlyApprovingIgnoringAndUnapprovingBookTheChangeShownAndTheBalancesAgree) {
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  // All three rows are picked before the first tap, while their states still tell them apart.
  const ApproveInfoPtr payment = WaitingPayment(screen);
  const ApproveInfoPtr approved = Row(screen, true, true);
  const ApproveInfoPtr chore = Row(screen, false, false);
  ASSERT_TRUE(payment && approved && chore);
  const Decimal before = AllAccounts();

  // Approve opens the dialog, which suggests what the chores earned; the parent types 5 instead.
  Tap(ViewOf(screen, payment)->Approve);
  auto* dialog = Over<ApprovePartialAllowanceScreen>();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(qobject_cast<AmountField*>(dialog->AmountApproveEntry)) << "a money field, with the currency beside it";
  EXPECT_EQ(dialog->AmountApproveEntry->property("symbol").toString(), "$");
  TypeInto(dialog->AmountApproveEntry, "5");
  Tap(dialog->OKButton);
  ASSERT_FALSE(Over<ApprovePartialAllowanceScreen>());
  EXPECT_TRUE(payment->isApproved());
  EXPECT_EQ(payment->ValueDV(), 5);
  EXPECT_TRUE(ViewOf(screen, payment)->Approve->IsOn());

  Tap(ViewOf(screen, chore)->Ignore);
  Tap(ViewOf(screen, approved)->Approve);
  EXPECT_FALSE(approved->isApproved());
  EXPECT_TRUE(screen->ChangesMade());
  // The event still carries its booked value after the row was taken back. If that was 8.00, the
  // change is 5 - 8 = -3.00; the ignored chore adds nothing.
  const Decimal change = 5 - approved->EventItem()->valueDV;
  EXPECT_EQ(screen->ChangeText->Text(), "Change: " + ProfileLocale::AsCurrency(change));

  Tap(screen->Apply);
  EXPECT_FALSE(Shown<ApproveScreen>()) << "Apply closes the screen once the service took it";
  EXPECT_EQ(ServedEvent(payment->EventPK())["value"].toString(), "5.00");
  EXPECT_EQ(ServedEvent(approved->EventPK())["approved"].toInt(), 0);
  EXPECT_EQ(ServedEvent(chore->EventPK(), "choreevents")["ignored"].toInt(), 1);
  EXPECT_EQ(app.service.Requests("/allowanceapproveevent").back().at("sendnotification"), "1");
  // The balances must move by exactly the change that the screen announced before Apply.
  EXPECT_EQ(AllAccounts(), before + change);
}

TEST_F(Approval, AfterAChangeNoticeTicksLandOnTheRowsThatApplySends) {
  // With this option a tick approves the whole payment at once, without the dialog for a part of
  // it.
  LocalDataKeeper::Instance().SetApproveAllowanceOption(1);
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  // Another device changes something of Maya's; the screen builds its rows again from the new record.
  app.service.Do(
      "/allowancespend",
      {{"allowancepk", QString::number(MayaKey())}, {"spend", "1.00"}, {"accountpk", "0"}, {"description", "Gum"}});
  // The notice has to arrive before the top screens are told to update, and the rows are looked up
  // only after that, since earlier pointers would belong to the old list.
  app.Settle();
  app.screens->UpdateTopScreens();
  app.Settle();
  const ApproveInfoPtr payment = WaitingPayment(screen);
  ASSERT_TRUE(payment);
  Tap(ViewOf(screen, payment)->Approve);
  EXPECT_TRUE(payment->isApproved()) << "the tick went to a row of the old building";
  EXPECT_TRUE(screen->ChangesMade());
  Tap(screen->Apply);
  ASSERT_FALSE(app.service.Requests("/allowanceapproveevent").empty());
  // Each approved payment is sent as its key and its amount with two decimals: key 12 with 8 to
  // pay gives "12:8.00".
  EXPECT_EQ(app.service.Requests("/allowanceapproveevent").back().at("approvevalueevents"),
            QString("%1:%2").arg(payment->EventPK()).arg(payment->Whole().ToFixed(2)));
}

TEST_F(Approval, ApplyAfterTheChildWasDroppedSaysSoBuildsTheRowsAgainAndSendsNothing) {
  LocalDataKeeper::Instance().SetApproveAllowanceOption(1);
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  const ApproveInfoPtr payment = WaitingPayment(screen);
  ASSERT_TRUE(payment);
  Tap(ViewOf(screen, payment)->Approve);
  // A change on this device that no refresh follows drops the copy of Maya under the ticks.
  emit AllowancesManager::Instance().AllowanceUpdated(MayaKey());
  // The ticks were made on rows built from the dropped copy, so Apply must discard them instead of
  // sending them.
  Tap(screen->Apply);
  EXPECT_EQ(Sent("/allowanceapproveevent"), 0u) << "decisions about rows that may have moved on";
  EXPECT_THAT(TakeAlert().toStdString(), testing::HasSubstr("list changed")) << "the parent is told why the ticks went";
  EXPECT_EQ(Shown<ApproveScreen>(), screen) << "the screen stays, built again";
  EXPECT_FALSE(screen->ChangesMade());
  const ApproveInfoPtr again = WaitingPayment(screen);
  ASSERT_TRUE(again);
  // The old row is still held by payment, so a new row can't take over its address and the
  // comparison is meaningful.
  EXPECT_NE(again, payment);
  Tap(ViewOf(screen, again)->Approve);
  Tap(screen->Apply);
  EXPECT_EQ(Sent("/allowanceapproveevent"), 1u);
}

TEST_F(Approval, APaymentsChoresFoldOutOverAMoment) {
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  ApproveItem* view = nullptr;
  // Takes the first visible payment that can fold out and is still closed.
  for (ApproveItem* candidate : app.finger.All<ApproveItem>())
    if (!view && candidate->isVisible() && candidate->Expandable() && !candidate->Expanded()) view = candidate;
  ASSERT_TRUE(view);
  const double folded = view->height();
  // Open, it shows each of the payment's chores with its name and whether it was done.
  const auto shownChores = [view] {
    // Pairs each visible box's caption with its tick, in the order of the panel's children, so the
    // comparison below also covers the order. A hidden panel counts as showing nothing.
    std::vector<std::pair<QString, bool>> shown;
    for (QQuickItem* child : view->RequiredChoresPanel->childItems()) {
      auto* box = qobject_cast<Toggle*>(child);
      if (box && box->isVisible() && view->RequiredChoresPanel->isVisible())
        shown.emplace_back(SceneObjectExt::FindCaption(box)->Text(), box->IsOn());
    }
    return shown;
  };
  EXPECT_TRUE(shownChores().empty());
  Tap(view->ExpandButton);
  // -1 means that no height change is running; while one runs the value is zero or more.
  EXPECT_EQ(view->TweenHeight(), -1);
  const double open = view->height();
  EXPECT_GT(open, folded);
  std::vector<std::pair<QString, bool>> chores;
  for (const ChoreEventPtr& chore : view->Info()->choreEvents) chores.emplace_back(chore->chorename, chore->done == 1);
  EXPECT_EQ(shownChores(), chores);
  // The finger taps directly here because the fixture's Tap would let the movement finish; 0.05
  // catches the view between its two heights.
  app.finger.Tap(view->ExpandButton);
  app.device.Advance(0.05);
  EXPECT_GE(view->TweenHeight(), 0) << "on its way";
  EXPECT_LT(view->height(), open);
  EXPECT_GT(view->height(), folded);
  app.Settle();
  EXPECT_EQ(view->height(), folded);
}

TEST_F(Approval, APaymentsNoteStandsUnderItsDayAndAListEmptiedByTheFilterShowsItsDrawing) {
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  // The items have different parents, so their rectangles are compared in scene coordinates.
  const auto scene = [](const QQuickItem* item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); };
  ApproveItem* payment = ViewOf(screen, WaitingPayment(screen));
  ASSERT_TRUE(payment && payment->AllowanceInfo->isVisible());
  ASSERT_FALSE(payment->AllowanceInfo->Text().isEmpty());
  // "Mar 08 18 of 18 required chores done" once ran on as one line.
  EXPECT_GE(scene(payment->AllowanceInfo).top(), scene(payment->Date).bottom());
  EXPECT_TRUE(scene(payment).contains(scene(payment->AllowanceInfo)));
  // A name as long as the German one takes a second line rather than lose its amount.
  payment->Name->SetText("Taschengeld pro Woche für die ganze Woche: 8,00 $");
  app.Settle();
  EXPECT_FALSE(payment->Name->IsTruncated());
  EXPECT_TRUE(scene(payment).contains(scene(payment->Name)));

  // The drawing shows only with the words, and stands inside the list's room.
  QQuickItem* drawing = screen->EmptyMessage->parentItem();
  EXPECT_EQ(drawing->opacity(), 0);
  // Every row is marked approved straight on the data, so hiding approved rows must leave the list
  // empty.
  for (const ApproveInfoPtr& row : screen->AllRows()) row->SetIsApproved(true);
  Tap(screen->Filter);
  Tap(screen->HideApprovedToggle);
  Tap(screen->Filter);
  ASSERT_TRUE(screen->VisibleRows().empty());
  EXPECT_TRUE(screen->EmptyMessage->isVisible());
  EXPECT_EQ(screen->EmptyMessage->Text(), "Everything is hidden by the filter.");
  EXPECT_EQ(drawing->opacity(), 1);
  EXPECT_TRUE(scene(drawing->parentItem()).contains(scene(drawing)));
  // The toggle stored its state in LocalDataKeeper, which other tests read too.
  LocalDataKeeper::Instance().SetApproveHideApproved(false);
}

TEST_F(Approval, AHiddenDecisionStillCountsAndSavingAsksForThePasscode) {
  LocalDataKeeper::Instance().SetApproveAllowanceOption(1);
  ApproveScreen* screen = OpenApproval();
  ASSERT_TRUE(screen);
  const ApproveInfoPtr payment = WaitingPayment(screen);
  ASSERT_TRUE(payment);
  Tap(ViewOf(screen, payment)->Approve);
  Tap(screen->Filter);
  Tap(screen->HideApprovedToggle);
  EXPECT_THAT(screen->VisibleRows(), testing::Not(Contains(payment)));
  EXPECT_TRUE(screen->ChangesMade()) << "Apply still sends the hidden row";
  // The hidden payment still counts with its whole amount, as the option set above approves
  // without asking for a part.
  EXPECT_EQ(screen->ChangeText->Text(), "Change: " + ProfileLocale::AsCurrency(payment->Whole()));
  // A tap beside the panel closes it.
  app.finger.Tap(screen->FilterShade->mapToItem(&CanvasUtility::Instance(),
                                                QPointF(Theme::Margin, screen->FilterShade->height() - Theme::Margin)));
  app.Settle();
  EXPECT_FALSE(screen->FilterVisible());

  // Locking after the tick shows that the decision survives the passcode screen.
  ProfileManager::Instance().Lock();
  Tap(screen->Apply);
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_EQ(Sent("/allowanceapproveevent"), 0u);
  app.finger.Type("1234");
  app.Settle();
  // The right passcode carries on with the held request by itself; Apply isn't tapped again, and
  // just one request goes out.
  EXPECT_EQ(Sent("/allowanceapproveevent"), 1u);
  EXPECT_EQ(ServedEvent(payment->EventPK())["approved"].toInt(), 1);
  LocalDataKeeper::Instance().SetApproveHideApproved(false);
}

}  // namespace
}  // namespace kelvo
