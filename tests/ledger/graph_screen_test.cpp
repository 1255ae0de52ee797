/*
 * Runs the app against a simulated service and checks the graph screen as a user meets it:
 * opening, dragging, zooming, switching accounts, tooltips and the loading of older days. The
 * Graph tests share Maya's ledger and reach the screen through OpenGraph; NewChild and Month set
 * up their own service state before the app starts. Gestures go through the app's finger, and
 * app.Settle() has to follow before results are read, because answers and animations take time.
 * Expected values come from the service or the ledger, so the graph is compared with a second
 * source and not with itself.
 */
#include "screens/ledger/graph_screen.h"

#include <QJsonDocument>
#include <QTest>
#include <array>
#include <set>

#include "controls/canvas_utility.h"
#include "controls/templates.h"
#include "screens/ledger/ledger_book.h"
#include "support/contrast.h"
#include "support/model_values.h"
#include "tests/ledger/ledger_family.h"

namespace kelvo {
namespace {

// Helpers for a test that starts in the ledger. Columns are day numbers counted from StartDate,
// and points read from the chart must pass through OnCanvas before the finger can use them.
struct Graph : LedgerFamily {
  GraphScreen* OpenGraph() {
    app.finger.Tap("Graph");
    app.Settle();
    return Shown<GraphScreen>();
  }
  // The index is the place in HistoryAccountOptions, not the account's key; GetSelectedAccountPK
  // gives the key after the pick.
  void Pick(GraphScreen* screen, int index) {
    screen->SelectAccount->SetValue(index);
    app.Settle();
  }
  // A date and not a column, because the start date can move when the view is built again, and
  // equal columns would then mean different days.
  std::optional<TQDate> FirstVisibleDate(GraphScreen* screen) {
    if (!screen->StartDate()) return std::nullopt;
    return *screen->StartDate() + screen->Chart->CurrentIndex();
  }
  QPointF OnCanvas(GraphScreen* screen, QPointF point) {
    return screen->Chart->mapToItem(&CanvasUtility::Instance(), point);
  }
  // A positive distance pulls earlier days into view, so CurrentIndex falls; a negative one goes
  // towards the projection.
  void DragChart(GraphScreen* screen, double across) {
    app.finger.Drag(Finger::Middle(screen->Chart), QPointF(across, 0));
    app.Settle();
  }
  // The newest day with an approved entry that changed the balance, brought into view.
  std::optional<int> DayWithEntries(GraphScreen* screen) {
    const GraphScale& scale = screen->Chart->Scale();
    // The scale is a reference to the chart's own, so the index read in the loop below follows
    // each drag.
    for (int column = scale.TodayIndex(); column >= 0; --column) {
      const GraphColumnData* data = scale.Column(column);
      const auto day = screen->DayAllowanceEvents().find(column);
      if (!data || !data->info || day == screen->DayAllowanceEvents().end()) continue;
      for (const AllowanceEventPtr& entry : day->second) {
        using Code = AllowanceEvent::EventCodes;
        const bool listed = std::ranges::count(std::vector{Code::DAILY_ALLOWANCE, Code::WEEKLY_ALLOWANCE, Code::SPEND,
                                                           Code::REWARD, Code::EDIT_TOTAL},
                                               entry->code) > 0;
        // Entries that are unapproved or worth nothing are passed over, and so are codes outside
        // the list, such as shares sent to goals.
        if (!listed || !entry->IsApproved() || entry->valueDV.IsZero()) continue;
        while (!screen->Chart->DotOf(column) && scale.CurrentIndex() > 0) DragChart(screen, 250);
        // The drags may have loaded more days, so only the column number is used after them, not
        // the pointer or the iterator found before.
        return column;
      }
    }
    return std::nullopt;
  }
  QStringList TooltipLines(GraphScreen* screen) {
    QStringList lines;
    if (!screen->Tooltip()) return lines;
    // An entry without a value still gets the separator, so the date line ends in " | ".
    for (GraphTooltipEntry* entry : screen->Tooltip()->Entries()) lines << entry->Text() + " | " + entry->Value();
    return lines;
  }
};

TEST_F(Graph, OpensOnTodayAndEveryPastDayEndsWithTheLedgersBalance) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen && screen->Child() && screen->StartDate());
  const GraphScale& scale = screen->Chart->Scale();
  EXPECT_EQ(scale.TodayIndex(), *screen->TodayDate() - *screen->StartDate());
  // Half of the days in view lie before today, which puts today in the middle.
  EXPECT_EQ(scale.CurrentIndex(), scale.TodayIndex() - scale.ItemCount() / 2);
  EXPECT_EQ(scale.DateLabels().at(scale.TodayIndex()).text, "Today");
  const std::map<int, QString> served = Balances();
  const int options = static_cast<int>(HistoryAccountOptions(*screen->Child()).size());
  // At least all accounts, the savings and one goal, so that each kind of view below is tried.
  ASSERT_GE(options, 3);
  int days = 0;
  for (int option = 0; option < options; ++option) {
    Pick(screen, option);
    const int key = screen->GetSelectedAccountPK();
    // The ledger's newest row of each day holds the day's closing balance.
    LedgerBook book;
    // The book is filled for the chosen account alone, as the graph's columns are for that account
    // too.
    book.InsertLive(*screen->Child(), key);
    std::map<TQDate, Decimal> closing;
    for (const LedgerInfoPtr& row : book.All()) {
      const std::optional<TQDate> day = row->EventItem()->GetAdjustmentDate();
      // Rows come newest first, so the first one met for a date is its last of the day; the
      // contains check keeps older rows from replacing it.
      if (day && !closing.contains(*day)) closing[*day] = row->BalanceDV();
    }
    // Counted so that the comparison can't pass by having found no days; the total is checked
    // after the loop.
    days += static_cast<int>(closing.size());
    for (const auto& [day, balance] : closing) {
      const GraphColumnData* column = scale.Column(day - *screen->StartDate());
      ASSERT_TRUE(column) << day.ToIsoDateString().toStdString();
      EXPECT_FALSE(column->future);
      EXPECT_EQ(column->v2, balance) << "account " << key << " on " << day.ToIsoDateString().toStdString();
    }
    // The days tell only of chores that paid: in a goal's view, only those that sent it a share.
    std::set<int> sources;
    for (const auto& [column, entries] : screen->DayAllowanceEvents()) {
      for (const AllowanceEventPtr& entry : entries) {
        // A share moved between the child's own accounts leaves their sum as it was, so it has no
        // place in the view of all accounts.
        EXPECT_TRUE(key != Allowance::ALL_ACCOUNTS_PK || entry->code != AllowanceEvent::EventCodes::AUTO_TRANSFER);
        // Collects the chores named by this account's entries; the chores loop needs the full set,
        // so it runs second.
        if (entry->parentchoreeventpk > 0) sources.insert(entry->parentchoreeventpk);
      }
    }
    for (const auto& [column, chores] : screen->DayChoreEvents()) {
      for (const ChoreEventPtr& chore : chores) {
        EXPECT_NE(chore->choretype, ChoreTypes::Required);
        EXPECT_FALSE(chore->valueDV.IsZero());
        EXPECT_TRUE(chore->done == 1 || chore->IsApproved());
        // Keys above 0 are goals. The savings and the view of all accounts may also tell of chores
        // without a matching entry here.
        if (key > 0) {
          EXPECT_TRUE(sources.contains(chore->pk)) << chore->chorename.toStdString();
        }
      }
    }
    // Today ends on the balance the service holds, and the projection goes on from there.
    Decimal now;
    // In the view of all accounts each total is added up; otherwise just the one whose key
    // matches.
    for (const auto& [account, total] : served) {
      if (key == Allowance::ALL_ACCOUNTS_PK || key == account) now += Amount(total);
    }
    ASSERT_TRUE(scale.Column(scale.TodayIndex()));
    EXPECT_EQ(scale.Column(scale.TodayIndex())->v2, now) << "account " << key;
    EXPECT_EQ(HistoryAccountOptions(*screen->Child())[option].TotalDV(), now) << "the picker shows another balance";
    // The first projected day must start at today's closing balance, or the line would jump
    // between the known and the projected part.
    const GraphColumnData* tomorrow = scale.Column(scale.TodayIndex() + 1);
    ASSERT_TRUE(tomorrow && tomorrow->future);
    EXPECT_EQ(tomorrow->v1, now);
  }
  EXPECT_GT(days, 10);
}

TEST_F(Graph, TheChartLiesOnTheAppsCardInALightFrameUnderItsLine) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  // The card is the chart's parent in QML, so its colour is read as a property by name.
  EXPECT_EQ(screen->Chart->parentItem()->property("color").value<QColor>(), Theme::Background_Light);
  const GraphScale::Drawing drawing = screen->Chart->Scale().Build();
  ASSERT_FALSE(drawing.plot.isEmpty());
  const QImage picture = app.finger.Picture();
  const double scale = picture.width() / screen->Chart->window()->width();
  // Goes from chart coordinates to the item, then to the scene, then to pixels of the picture.
  const auto pixel = [&](QPointF chart) {
    const QPointF at = screen->Chart->mapToScene(screen->Chart->ToItem(chart)) * scale;
    return picture.pixelColor(at.toPoint());
  };
  // The middle of the left and the bottom edge of the frame: seen, but far quieter than the balance line.
  const QRectF plot = drawing.plot.normalized();
  for (const QPointF edge : {QPointF(plot.left(), plot.center().y()), QPointF(plot.center().x(), plot.top())}) {
    const double contrast = ContrastRatio(pixel(edge), Theme::Background_Light);
    EXPECT_GT(contrast, 1.1);
    EXPECT_LT(contrast, 1.6);
  }
  EXPECT_GE(ContrastRatio(Theme::Button_Normal, Theme::Background_Light), 3) << "the line itself stands out";
}

TEST_F(Graph, TwoFingersZoomAndOneDragsAndTaps) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  // Static, so that one touch device serves the whole run instead of a new one being registered
  // each time.
  static QPointingDevice* const touch = QTest::createTouchDevice();
  const QPointF middle = Finger::Middle(screen->Chart);
  // Touch events are sent to the window, so points on the canvas are turned into window pixels
  // first.
  const auto at = [](QPointF point) { return CanvasUtility::Instance().mapToScene(point).toPoint(); };
  // The arguments are half distances: pinch(100, 300) starts with the fingers 200 apart and ends
  // at 600, passing 300, 400 and 500 on the way.
  const auto pinch = [&](double from, double to) {
    // The sequence is sent when the temporary dies at the end of the statement, so both presses
    // arrive in one event.
    QTest::touchEvent(&app.window, touch)
        .press(0, at(middle - QPointF(from, 0)))
        .press(1, at(middle + QPointF(from, 0)));
    for (int step = 1; step <= 4; ++step) {
      const double half = from + (to - from) * step / 4;
      QTest::touchEvent(&app.window, touch)
          .move(0, at(middle - QPointF(half, 0)))
          .move(1, at(middle + QPointF(half, 0)));
      // Frames run between the steps so that the chart sees a movement and not a single jump.
      app.device.RunFrames();
    }
    QTest::touchEvent(&app.window, touch)
        .release(0, at(middle - QPointF(to, 0)))
        .release(1, at(middle + QPointF(to, 0)));
    app.Settle();
  };
  const int days = screen->Chart->ItemCount();
  pinch(100, 300);
  EXPECT_LT(screen->Chart->ItemCount(), days) << "fingers apart show fewer days";
  // Closing from 300 to 60 is a factor of 5 against the 3 opened before, so the view ends up wider
  // than it began.
  pinch(300, 60);
  EXPECT_GT(screen->Chart->ItemCount(), days);
  EXPECT_FALSE(screen->Tooltip());
  // Three fingers neither move nor zoom it.
  const int shown = screen->Chart->CurrentIndex();
  const double wide = screen->Chart->Scale().ItemWidth();
  // The right finger moves half as fast again as the others. At dx 240 the outer two are 420 apart
  // instead of 300, so either a drag or a zoom would show.
  const auto three = [&](double dx) {
    return std::array{at(middle + QPointF(dx - 150, 0)), at(middle + QPointF(dx, 40)),
                      at(middle + QPointF(1.5 * dx + 150, 0))};
  };
  QTest::touchEvent(&app.window, touch).press(0, three(0)[0]).press(1, three(0)[1]).press(2, three(0)[2]);
  for (int step = 1; step <= 4; ++step) {
    const auto points = three(60.0 * step);
    QTest::touchEvent(&app.window, touch).move(0, points[0]).move(1, points[1]).move(2, points[2]);
    app.device.RunFrames();
  }
  const auto last = three(240);
  QTest::touchEvent(&app.window, touch).release(0, last[0]).release(1, last[1]).release(2, last[2]);
  app.Settle();
  EXPECT_EQ(screen->Chart->CurrentIndex(), shown);
  // Compared exactly: even the slightest zoom would change the width.
  EXPECT_EQ(screen->Chart->Scale().ItemWidth(), wide);
  EXPECT_FALSE(screen->Tooltip());

  // From here the finger sends touches, so that dragging and tapping are tried with one finger on
  // the same screen.
  app.finger.UseTouch();
  const int first = screen->Chart->CurrentIndex();
  DragChart(screen, 300);
  EXPECT_LT(screen->Chart->CurrentIndex(), first);
  const std::optional<int> column = DayWithEntries(screen);
  ASSERT_TRUE(column);
  app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(*column)));
  EXPECT_TRUE(screen->Tooltip());
}

TEST_F(Graph, DraggingToTheEndOfTheProjectionProjectsAtLeastAMonthMore) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const GraphScale& scale = screen->Chart->Scale();
  const int today = scale.TodayIndex();
  // The projection starts out 30 days long; the loop below relies on this number to notice that it
  // has grown.
  ASSERT_EQ(scale.Columns().rbegin()->first, today + 30);
  // Stops as soon as the last column changes. The limit of 10 drags keeps a projection that never
  // grows from hanging the test.
  for (int i = 0; i < 10 && scale.Columns().rbegin()->first == today + 30; ++i) DragChart(screen, -400);
  const int last = scale.Columns().rbegin()->first;
  EXPECT_GE(last, today + 60);
  EXPECT_GE(last, scale.CurrentIndex() + scale.ItemCount());
  for (int column = today + 1; column <= last; ++column) {
    const GraphColumnData* day = scale.Column(column);
    ASSERT_TRUE(day && day->future) << column;
    // Each day opens where the one before closed, also across the seam at which the new days were
    // added. The first day compared with is today.
    EXPECT_EQ(day->v1, scale.Column(column - 1)->v2) << column;
  }
}

TEST_F(Graph, SwitchingAccountsKeepsTheFirstDayInView) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  DragChart(screen, 600);
  const std::optional<TQDate> first = FirstVisibleDate(screen);
  ASSERT_TRUE(first);
  // Makes sure that the drag really left the starting view; otherwise keeping the day would prove
  // nothing.
  EXPECT_LT(screen->Chart->CurrentIndex(), screen->Chart->TodayIndex() - screen->Chart->ItemCount() / 2);
  Pick(screen, 1);
  EXPECT_EQ(screen->GetSelectedAccountPK(), Allowance::SAVINGS_ACCOUNT_PK);
  EXPECT_EQ(FirstVisibleDate(screen), first);
  // Change notices build the view again, on the same days.
  screen->CheckUpdateView(MayaKey());
  EXPECT_FALSE(screen->Child());
  app.screens->UpdateTopScreens();
  app.Settle();
  ASSERT_TRUE(screen->Child());
  EXPECT_EQ(FirstVisibleDate(screen), first);
}

TEST_F(Graph, AnAccountOpensNoMoreThanTwoDaysBeforeItsFirstDay) {
  // A new account, begun today on another device.
  QJsonArray accounts = app.service.Child("Maya")["extraaccounts"].toArray();
  // Added at the end of the list read from the service, which is sent back whole with the accounts
  // that were there before.
  accounts.push_back(QJsonObject{
      {"pk", 0}, {"name", "Kite"}, {"goal", "0.00"}, {"autodeposit", "0.00"}, {"image", ""}, {"stopatgoal", 0}});
  app.service.Do("/setallowanceparams",
                 {{"allowancepk", QString::number(MayaKey())},
                  {"extraaccounts", QJsonDocument(QJsonObject{{"accounts", accounts}}).toJson()}});
  app.Settle();
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const int options = static_cast<int>(HistoryAccountOptions(*screen->Child()).size());
  // One more than the three options of the first test, for the account just added.
  ASSERT_GE(options, 4);
  ASSERT_EQ(screen->Child()->extraaccounts.back()->name, "Kite");
  // From the graph's first day, which lies before every account's first day, to each account in turn.
  for (int option : {1, 2, options - 1, 0}) {
    // Placed one column short of the start, so that the last stretch is a real drag and loads what
    // is missing there.
    screen->Chart->SetCurrentIndex(1);
    app.Settle();
    DragChart(screen, 300);
    ASSERT_EQ(screen->Chart->CurrentIndex(), 0);
    // Option 1 is the first in the list, so this looks at the days that scrolling brought, before
    // any account is picked in this loop.
    if (option == 1) {
      // Every archive page has come, back to the first day with data.
      EXPECT_EQ(screen->Chart->Scale().Columns().begin()->first,
                *screen->Child()->GetDataStartDate(Allowance::ALL_ACCOUNTS_PK) - *screen->StartDate());
      EXPECT_EQ(screen->DayAllowanceEvents().begin()->first, screen->Chart->Scale().Columns().begin()->first);
    }
    Pick(screen, option);
    const std::optional<TQDate> first = screen->Child()->GetDataStartDate(screen->GetSelectedAccountPK());
    ASSERT_TRUE(first);
    // The view stood at column 0, too early for a later account. One whose first day is column 40
    // opens at 38; one that begins at column 1 would give -1 and is held at 0.
    EXPECT_EQ(screen->Chart->CurrentIndex(), std::max(*first - *screen->StartDate() - 2, 0)) << "option " << option;
    if (option == options - 1) {
      // The new account has its first day today, so two days before today is as far back as it may
      // open.
      EXPECT_EQ(screen->Chart->CurrentIndex(), screen->Chart->TodayIndex() - 2);
    }
  }
}

TEST_F(Graph, ATooltipTellsTheDayAndGoesWithALateTap) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const std::optional<int> column = DayWithEntries(screen);
  ASSERT_TRUE(column);
  app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(*column)));
  ASSERT_TRUE(screen->Tooltip() && screen->Tooltip()->IsShown());
  const QStringList lines = TooltipLines(screen);
  // The least there can be: the date, one entry and the balance.
  ASSERT_GE(lines.size(), 3) << lines.join('\n').toStdString();
  EXPECT_EQ(lines.front(), (*screen->StartDate() + *column).ToLocaleShortDateString() + " | ");
  const GraphColumnData* data = screen->Chart->Scale().Column(*column);
  EXPECT_TRUE(lines.contains("Balance | " + ProfileLocale::AsCurrency(data->v2))) << lines.join('\n').toStdString();
  // The panel lies inside the screen.
  const QRectF panel = screen->Tooltip()->mapRectToItem(screen, screen->Tooltip()->boundingRect());
  EXPECT_TRUE(QRectF(0, 0, screen->width(), screen->height()).contains(panel));

  const QPointF beside = OnCanvas(screen, {10, 10});
  // Half a second after opening a tap is ignored; with the further second below, 1.5 in all, the
  // same tap closes the tooltip. The limit lies between.
  app.device.Advance(0.5);
  app.finger.Tap(Finger::Middle(screen->GraphHint));
  EXPECT_TRUE(screen->Tooltip()) << "a tap soon after opening keeps it";
  app.device.Advance(1);
  app.finger.Tap(Finger::Middle(screen->GraphHint));
  EXPECT_FALSE(screen->Tooltip());
  // A tap beside every dot closes it at once; a drag too.
  app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(*column)));
  ASSERT_TRUE(screen->Tooltip());
  // This tap lands on the chart itself, and no time has to pass before it closes the tooltip,
  // unlike a tap on the hint.
  app.finger.Tap(beside);
  EXPECT_FALSE(screen->Tooltip());
}

TEST_F(Graph, ADaysTooltipTellsTransfersAndApprovedPaymentsAndWithholdingsLast) {
  const QJsonArray goals = app.service.Child("Maya")["extraaccounts"].toArray();
  ASSERT_FALSE(goals.isEmpty());
  // From key 0, the savings, to the first goal. In the savings view chosen below the amount is
  // therefore negative.
  app.service.Do("/allowancetransfer", {{"allowancepk", QString::number(MayaKey())},
                                        {"frompk", "0"},
                                        {"topk", QString::number(goals[0]["pk"].toInt())},
                                        {"amount", "2.00"},
                                        {"description", "For the kite"}});
  app.service.Do("/allowancesetlevel",
                 {{"allowancepk", QString::number(MayaKey())}, {"newlevel", "-2"}, {"description", "Messy room"}});
  app.Settle();
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  Pick(screen, 1);
  const int today = screen->Chart->TodayIndex();
  app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(today)));
  ASSERT_TRUE(screen->Tooltip());
  const std::vector<GraphTooltipEntry*>& entries = screen->Tooltip()->Entries();
  // The date, the transfer, the balance and the withheld payments.
  ASSERT_GE(entries.size(), 4u);
  // A transfer tells where the money went and why, on two lines.
  const auto transfer = std::ranges::find_if(entries, [](GraphTooltipEntry* e) { return e->Text() == "Transfer"; });
  ASSERT_NE(transfer, entries.end()) << TooltipLines(screen).join('\n').toStdString();
  EXPECT_EQ((*transfer)->Subtext(), "To " + goals[0]["name"].toString() + "\nFor the kite");
  EXPECT_EQ((*transfer)->Value(), ProfileLocale::AsCurrency(Amount("-2.00")));
  EXPECT_EQ(entries.back()->Text(), "Payments withheld");
  EXPECT_EQ(entries.back()->Value(), "2");
  EXPECT_EQ(entries.back()->Subtext(), "Messy room");
  EXPECT_EQ(entries.back()->TopPadding(), 20);
  // The balance closes every other tooltip; here it comes last but one, as the withheld payments
  // go below it.
  EXPECT_EQ(entries.end()[-2]->Text(), "Balance");
  // The newest day with a payment that waits for approval: only the approved ones tell.
  using Code = AllowanceEvent::EventCodes;
  const auto payments = [&](int column, bool approved) {
    const auto day = screen->DayAllowanceEvents().find(column);
    // Written as a long to match what count_if returns below, because a lambda must deduce one
    // type from all its returns.
    if (day == screen->DayAllowanceEvents().end()) return 0L;
    return std::ranges::count_if(day->second, [&](const AllowanceEventPtr& entry) {
      const bool payment = entry->code == Code::DAILY_ALLOWANCE || entry->code == Code::WEEKLY_ALLOWANCE ||
                           entry->code == Code::MONTHLY_ALLOWANCE;
      // With approved false this also counts approved payments worth nothing, as neither kind is
      // to be told.
      return payment && (entry->approved == 1 && !entry->valueDV.IsZero()) == approved;
    });
  };
  // Goes back from today to the newest such day; if there is none, the count runs to -1 and the
  // assertion below stops the test.
  int waiting = today;
  while (waiting >= 0 && payments(waiting, false) == 0) --waiting;
  ASSERT_GE(waiting, 0) << "Maya has payments to approve";
  // Puts the day three columns in from the left, or less near the start, so that its dot can be
  // tapped.
  screen->Chart->SetCurrentIndex(std::max(waiting - 3, 0));
  app.Settle();
  app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(waiting)));
  ASSERT_TRUE(screen->Tooltip());
  const QStringList lines = TooltipLines(screen);
  // Matches on the text and the separator together, so a longer title that merely begins with the
  // same word isn't counted.
  EXPECT_EQ(std::ranges::count_if(lines, [](const QString& line) { return line.startsWith("Allowance | "); }),
            payments(waiting, true))
      << lines.join('\n').toStdString();
}

TEST_F(Graph, ATooltipStaysOnTheScreenPointsAtItsDotAndScrollsWhenTall) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const double w = screen->width();
  const double h = screen->height();
  // The point to show at, the number of lines, and whether the panel is expected below that point
  // or above it.
  struct Case {
    double x, y;
    int lines;
    bool below;
  };
  // By the left and the right edge in the upper half, and a tall one in the lower half.
  for (const Case& c :
       std::vector<Case>{{20, h * 0.3, 3, true}, {w - 15, h * 0.3, 3, true}, {w / 2, h * 0.8, 40, false}}) {
    // Made directly from the template, so place and length can be chosen freely instead of
    // depending on the ledger's entries.
    auto* tip = Templates::Make<GraphTooltip>(screen->TooltipTemplate, screen);
    ASSERT_TRUE(tip);
    // Starts from an empty panel, so that the number of lines is the one the case asks for.
    tip->ClearText();
    for (int i = 0; i < c.lines; ++i)
      tip->AddEntry(QString("Chore number %1").arg(i), {}, "$1.00", false, false, false, 0, 0, 0);
    tip->Show(c.x, c.y);
    // Sizes and places are settled by the layout, so frames have to run before they are measured.
    app.device.RunFrames();
    const QRectF panel = tip->mapRectToItem(screen, tip->boundingRect());
    EXPECT_TRUE(QRectF(0, 0, w, h).contains(panel)) << c.x;
    // Near an edge the panel is pushed inwards and is no longer centred on the point, so the arrow
    // has to move within it.
    EXPECT_NEAR(panel.x() + tip->ArrowX(), c.x, 0.5) << "the arrow points at the dot";
    EXPECT_EQ(panel.top() > c.y, c.below) << c.x;
    EXPECT_EQ(panel.bottom() < c.y, !c.below) << c.x;
    // The arrow sits on the side that faces the dot: at the top when the panel lies below it.
    EXPECT_EQ(tip->TooltipArrowTop->isVisible(), c.below);
    EXPECT_EQ(tip->TooltipArrowBottom->isVisible(), !c.below);
    if (c.lines > 10) {
      // Forty lines don't fit, so the scroll area stops at 0.4 of the screen's height while its
      // content goes on beyond.
      EXPECT_NEAR(tip->Scroll->height(), 0.4 * h, 0.5);
      EXPECT_GT(tip->TextParent->implicitHeight(), tip->Scroll->height());
    }
    tip->Dismiss();
  }
}

TEST_F(Graph, APaymentsSharesFollowItInTheMainViewAndArriveBySourceInTheGoalsView) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  Pick(screen, 1);
  ASSERT_EQ(screen->GetSelectedAccountPK(), Allowance::SAVINGS_ACCOUNT_PK);
  // The newest day on which an approved payment sent a share to a goal.
  using Code = AllowanceEvent::EventCodes;
  std::optional<int> column;
  AllowanceEventPtr payment;
  AllowanceEventPtr share;
  // Walks from the newest day back and ends at the first match, since the inner break leaves only
  // the inner loop.
  for (auto day = screen->DayAllowanceEvents().rbegin(); !column && day != screen->DayAllowanceEvents().rend(); ++day) {
    for (const AllowanceEventPtr& entry : day->second) {
      // A share names the payment it came from by key; entries without such a key, or worth
      // nothing, are of no use here.
      if (entry->code != Code::AUTO_TRANSFER || entry->parentallowanceeventpk <= 0 || entry->valueDV.IsZero()) continue;
      const auto parent = std::ranges::find_if(day->second, [&](const AllowanceEventPtr& e) {
        return e->pk == entry->parentallowanceeventpk && e->IsApproved() && !e->valueDV.IsZero();
      });
      // The payment must lie on the same day and be approved, as the tooltip nests a share under
      // it.
      if (parent == day->second.end()) continue;
      column = day->first;
      payment = *parent;
      share = entry;
      break;
    }
  }
  ASSERT_TRUE(column) << "Maya's payments send shares to her goals";
  const auto open = [&] {
    screen->Chart->SetCurrentIndex(std::max(*column - 3, 0));
    app.Settle();
    app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(*column)));
    QStringList lines;
    for (GraphTooltipEntry* entry : screen->Tooltip()->Entries())
      lines << QString("%1 %2 %3").arg(entry->LeftPadding()).arg(entry->Text(), entry->Value());
    return lines;
  };
  const QString goal = screen->Child()->GetAccountName(share->otheraccountpk);
  const QStringList main = open();
  // The date, the payment, the heading for shares, the goal and the balance.
  ASSERT_GE(main.size(), 5) << main.join('\n').toStdString();
  EXPECT_EQ(main[1], "0 Allowance " + ProfileLocale::AsCurrency(payment->valueDV));
  EXPECT_TRUE(main[2] == "30 Share to a goal " || main[2] == "30 Shares to goals ") << main[2].toStdString();
  EXPECT_TRUE(main.contains("60 To " + goal + " " + ProfileLocale::AsCurrency(share->valueDV)))
      << main.join('\n').toStdString();
  EXPECT_TRUE(main.back().startsWith("0 Balance ")) << main.join('\n').toStdString();

  const auto options = HistoryAccountOptions(*screen->Child());
  // The goal's place in the list is needed, because the picker takes an index and the share holds
  // a key.
  const auto option = std::ranges::find_if(options, [&](const auto& o) { return o.Pk() == share->otheraccountpk; });
  ASSERT_NE(option, options.end());
  Pick(screen, static_cast<int>(option - options.begin()));
  const QStringList saved = open();
  // The day's own entries come first; then the shares, by the account they came from.
  const qsizetype shares = saved.indexOf("0 Shares to goals ");
  ASSERT_GT(shares, 0) << saved.join('\n').toStdString();
  // The heading, the account, the payment and then at least the balance must follow one another.
  ASSERT_GT(saved.size(), shares + 3);
  EXPECT_EQ(saved[shares + 1], "30 From Savings ");
  // The savings hold the share as money that left, so the sign is turned for the goal that
  // received it.
  EXPECT_EQ(saved[shares + 2], "60 Allowance " + ProfileLocale::AsCurrency(-share->valueDV));
  EXPECT_TRUE(saved.back().startsWith("0 Balance ")) << saved.join('\n').toStdString();
}

TEST_F(Graph, ATapOrAnAnswerAfterTheViewWasClearedBuildsItFirst) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const std::optional<int> column = DayWithEntries(screen);
  ASSERT_TRUE(column);
  // Taken while the view is still there; the tap further down then hits the place where the dot
  // was.
  const QPointF dot = OnCanvas(screen, *screen->Chart->DotOf(*column));
  screen->CheckUpdateView(MayaKey());
  ASSERT_FALSE(screen->Child());
  app.finger.Tap(dot);
  EXPECT_FALSE(screen->Tooltip()) << "nothing is told from data that may be old";
  app.Settle();
  ASSERT_TRUE(screen->Child());
  // The dot's place is asked for anew, since the chart was built again in between.
  app.finger.Tap(OnCanvas(screen, *screen->Chart->DotOf(*column)));
  EXPECT_TRUE(screen->Tooltip());
  // Today, pressed on a cleared view away from today, builds it again and then comes back to today.
  DragChart(screen, 600);
  screen->CheckUpdateView(MayaKey());
  app.finger.Tap(screen->Today);
  app.Settle();
  ASSERT_TRUE(screen->Child());
  EXPECT_EQ(screen->Chart->CurrentIndex(), screen->Chart->TodayIndex() - screen->Chart->ItemCount() / 2);
  // An archive page that comes for a cleared view adds nothing.
  screen->CheckUpdateView(MayaKey());
  // The page is valid and 400 days old, so its state gives no cause to drop it; the cleared view
  // alone does.
  auto page = std::make_shared<HistoryData>(HistoryData::State::VALID);
  page->DateStart = page->DateEnd = *screen->TodayDate() - 400;
  screen->addHistoricalData(page);
  EXPECT_FALSE(screen->Child());
}

TEST_F(Graph, AFailedArchivePageIsAskedForAgainOnlyAtTheNextScroll) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const AllowancePtr child = screen->Child();
  ASSERT_GE(child->getHistoryCount(), 1);
  // Only the path is kept, because the service's requests and faults are looked up by it.
  const QString newest = QUrl(child->history.back()->url).path();
  // A page is asked for once a question, so one failure is all it takes. More would be used up by the next scroll
  // only as fast as the service answers its steps, which a busy machine slows.
  app.service.FailNext(newest, devserver::Fault::HttpError);
  // The earliest column known before any archive page has come; a view that crosses it needs a
  // page.
  const int firstLive = screen->Chart->Scale().Columns().begin()->first;
  // Stops within 8 columns of the first known day without crossing it, so no page is asked for
  // yet.
  for (int i = 0; i < 60 && screen->Chart->CurrentIndex() > firstLive + 8; ++i) DragChart(screen, 300);
  ASSERT_GE(screen->Chart->CurrentIndex(), firstLive);
  // One move across the first known day, so that only one question goes out.
  const QPointF middle = Finger::Middle(screen->Chart);
  // Ends one and a half columns beyond that day: with the view 5 columns after it, the drag is 6.5
  // widths long.
  const double across = (screen->Chart->CurrentIndex() - firstLive + 1.5) * screen->Chart->Scale().ItemWidth();
  app.finger.Press(middle - QPointF(across / 2, 0));
  // A single move instead of Drag, whose steps could each ask again.
  app.finger.MoveTo(middle + QPointF(across / 2, 0));
  app.finger.Release();
  ASSERT_LT(screen->Chart->CurrentIndex(), firstLive);
  app.Settle();
  const size_t asked = app.service.Requests(newest).size();
  EXPECT_EQ(asked, 1u);
  EXPECT_TRUE(screen->Chart->Scale().LoadingRanges().empty()) << "the failed page keeps no loading mark";
  EXPECT_EQ(screen->Chart->Scale().Columns().begin()->first, firstLive);
  // Time alone must not repeat the request; the count is compared with the one taken before.
  app.device.Advance(3);
  app.Settle();
  EXPECT_EQ(app.service.Requests(newest).size(), asked) << "asked again without a scroll";
  // The fault was set for one request, so the one that this scroll sends is answered.
  DragChart(screen, 100);
  app.Settle();
  EXPECT_GT(app.service.Requests(newest).size(), asked);
  EXPECT_LT(screen->Chart->Scale().Columns().begin()->first, firstLive);
}

TEST_F(Graph, ScrollingBackFetchesTheArchiveUnderALoadingMark) {
  GraphScreen* screen = OpenGraph();
  ASSERT_TRUE(screen);
  const QString newest = QUrl(screen->Child()->history.back()->url).path();
  const int firstLive = screen->Chart->Scale().Columns().begin()->first;
  for (int i = 0; i < 60 && screen->Chart->CurrentIndex() > firstLive + 8; ++i) DragChart(screen, 300);
  app.service.FailNext(newest, devserver::Fault::Stall);
  // Across the first known day; the page is then held by the service.
  const QPointF middle = Finger::Middle(screen->Chart);
  // Half of a move of 12 widths. The view is at most 8 columns after the first known day, so the
  // move crosses it.
  const QPointF half(6 * screen->Chart->Scale().ItemWidth(), 0);
  app.finger.Press(middle - half);
  app.finger.MoveTo(middle + half);
  app.finger.Release();
  // Long enough for the chart to take the move, while the page is still held back and the loading
  // mark stays.
  app.device.Advance(0.5);
  ASSERT_LT(screen->Chart->CurrentIndex(), firstLive);
  EXPECT_FALSE(screen->Chart->Scale().LoadingRanges().empty());
  EXPECT_TRUE(screen->Chart->Scale().Build().loadingBar) << "the days on their way show a bar";
  // The request may still be on its way to the service; it has to be held there before it is let go.
  ASSERT_TRUE(app.device.WaitUntil([this] { return app.service.StalledCount() == 1; }));
  app.service.ReleaseStalled();
  app.Settle();
  EXPECT_TRUE(screen->Chart->Scale().LoadingRanges().empty());
  // Both the columns and the entries must reach further back, as the chart draws the first and the
  // tooltip tells the second.
  EXPECT_LT(screen->Chart->Scale().Columns().begin()->first, firstLive);
  EXPECT_LT(screen->DayAllowanceEvents().begin()->first, firstLive) << "the archived entries are there to tell";
}

// A child who joined three days ago: the graph starts ten days before today, so on the next day its first column is
// another date. Her name looks like markup.
struct NewChild : testing::Test {
  static constexpr char kName[] = "Ann <b>&amp;</b>";

  // The child is added before the app starts, and three days then pass while it runs, so she
  // joined on column 7 if today is column 10.
  void SetUp() override {
    app.service.Do("/addallowance", {{"name", kName}, {"total", "10.00"}});
    app.Start();
    app.service.NextDay(3);
    app.Settle();
    app.finger.Tap(kName);
    app.device.Advance(6);
    app.finger.Tap("Graph");
    app.Settle();
    // The cast gives null when another panel is on top, which the test checks before it uses the
    // screen.
    screen = qobject_cast<GraphScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }

  RunningApp app;
  GraphScreen* screen = nullptr;
};

TEST_F(NewChild, DatesAndTodayStayOnTheirDaysWhenTheViewIsBuiltOnTheNextDay) {
  ASSERT_TRUE(screen && screen->StartDate());
  EXPECT_EQ(screen->TitleInfo->Text(), kName);
  EXPECT_FALSE(screen->TitleInfo->HasMarkup()) << "a name is shown as it is written";
  EXPECT_EQ(screen->Chart->TodayIndex(), 10);
  // Three days on, to the day before Ann joined.
  app.finger.Drag(Finger::Middle(screen->Chart), QPointF(-3.3 * screen->Chart->Scale().ItemWidth(), 0));
  app.Settle();
  // Well clear of column 0: on the next day the same date lies one column lower, and the view
  // needs room to follow it.
  EXPECT_GE(screen->Chart->CurrentIndex(), 6);
  const TQDate start = *screen->StartDate();
  const TQDate first = start + screen->Chart->CurrentIndex();
  const TQDate today = *screen->TodayDate();
  app.service.NextDay();
  app.Settle();
  // The new day may have cleared the view without building it again yet; in that case the update
  // is called for here.
  if (!screen->Child()) {
    app.screens->UpdateTopScreens();
    app.Settle();
  }
  ASSERT_TRUE(screen->Child() && screen->StartDate());
  EXPECT_EQ(*screen->TodayDate(), today + 1);
  // Today stays on column 10, so the start moves on by a day. A date that was on column 6 is then
  // on column 5.
  EXPECT_EQ(*screen->StartDate(), start + 1);
  EXPECT_EQ(*screen->StartDate() + screen->Chart->CurrentIndex(), first) << "the view slipped by a day";
  const std::map<int, GraphScale::Label> labels = screen->Chart->Scale().DateLabels();
  ASSERT_TRUE(labels.contains(10));
  EXPECT_EQ(labels.at(10).text, "Today");
  for (const auto& [column, label] : labels) {
    if (column != 10) {
      EXPECT_EQ(label.text, (*screen->StartDate() + column).ToLocaleShortDateString());
    }
  }
}

// With payments approved on their own, a month of the service's days brings every account to the balance that the
// graph projected for that day, also while some of the payments are withheld.
struct Month : testing::TestWithParam<int> {
  // The parameter is the child's level: 0 leaves it alone, a negative one withholds that many
  // payments. Both settings are made before the app starts, so the graph is built with them.
  void SetUp() override {
    app.service.Do("/setuserdetails", {{"autoapprove", "1"}});
    if (GetParam() != 0) {
      app.service.Do("/allowancesetlevel", {{"allowancepk", QString::number(app.service.ChildKey("Maya"))},
                                            {"newlevel", QString::number(GetParam())}});
    }
    app.Start();
    app.finger.Tap("Maya");
    app.device.Advance(6);
  }
  RunningApp app;
};

INSTANTIATE_TEST_SUITE_P(Withheld, Month, testing::Values(0, -2));

TEST_P(Month, TheServiceArrivesAtTheProjectedBalances) {
  app.finger.Tap("Graph");
  app.Settle();
  auto* screen = qobject_cast<GraphScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(screen && screen->Child());
  // Confirms that the level reached the app; otherwise the two runs would test the same thing.
  ASSERT_EQ(screen->Child()->level, GetParam());
  constexpr int kDays = 30;
  // Each account's projected balance at the end of each of the next 30 days.
  std::map<int, std::vector<Decimal>> promised;
  const int options = static_cast<int>(HistoryAccountOptions(*screen->Child()).size());
  for (int option = 0; option < options; ++option) {
    screen->SelectAccount->SetValue(option);
    app.Settle();
    // Creates the account's list on first use. The lists are keyed like those of the reached
    // balances, so that the two maps can be compared whole.
    std::vector<Decimal>& days = promised[screen->GetSelectedAccountPK()];
    for (int day = 1; day <= kDays; ++day) {
      const GraphColumnData* column = screen->Chart->Scale().Column(screen->Chart->TodayIndex() + day);
      ASSERT_TRUE(column && column->future);
      // The closing value of the day, as the service is asked for its balances once the day has
      // come.
      days.push_back(column->v2);
    }
  }

  // Day by day, so that a payment on the wrong day can't be made up for by another.
  std::map<int, std::vector<Decimal>> reached;
  Decimal all;
  for (int day = 1; day <= kDays; ++day) {
    app.service.NextDay();
    app.Settle();
    // Starts again each day, since it is the sum of that day's balances and not a running total.
    all = Decimal();
    for (const auto& [key, total] : AgreedBalances(app.service, "Maya")) {
      reached[key].push_back(Amount(total));
      all += Amount(total);
    }
    // The service gives single accounts, so the view of all accounts is compared with their sum.
    reached[Allowance::ALL_ACCOUNTS_PK].push_back(all);
  }
  // Equal only if both maps hold the same accounts with the same 30 values in the same order.
  EXPECT_EQ(reached, promised);
  // Keeps the test from passing on balances that are all zero.
  EXPECT_GT(all, Decimal(0));
}

}  // namespace
}  // namespace kelvo
