/*
 * Drives drop-downs through simulated taps, keys, drags and device time, and checks what is shown,
 * what is announced and what stays on the canvas. The fixture builds a control from QML, records
 * the indices it announces and counts the lists and blockers left over. A list hangs on the canvas
 * rather than under its control, so many tests close, hide or destroy the control and then look
 * for leftovers. Closing takes effect at once but the list fades for a moment, which is why tests
 * advance the device before they tap again. The last tests run the same fixture on a drop-down
 * with entry and caption views of its own.
 */
#include <gmock/gmock.h>

#include "controls/lists/pool.h"
#include "controls/tq_drop_down.h"
#include "controls/ui_set_extensions.h"
#include "support/sample_drop_down.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kRow = Theme::RowHeight;
// The same distance that the direct calls of PlaceDropDownList below pass as a plain 10.
constexpr double kGap = 10;

struct DropDownTest : testing::Test, Stage {
  // Puts the control in place of "%1" in the surrounding QML. The options go in before Listen, so
  // heard starts with what the test itself does.
  TQDropDown* ShowDropDown(const QStringList& options, const QString& around = "%1") {
    root = Show(QString(around).arg("DropDown { objectName: 'dropDown'; width: 800 }"));
    auto* dropDown = Named<TQDropDown>("dropDown");
    dropDown->AddOptions(options);
    Listen(dropDown);
    return dropDown;
  }

  // The connection has no context object, so it lasts as long as the drop-down does, and the
  // fixture must outlive every announcement. Indices of several drop-downs shown in one test would
  // run together in the same list.
  void Listen(DropDownBase* dropDown) {
    QObject::connect(dropDown, &DropDownBase::onValueChanged, [this](int index) { heard.push_back(index); });
  }

  // The drop-down's rectangle in the canvas's space.
  QRectF OnCanvas(const QQuickItem* item) { return item->mapRectToItem(window.Canvas(), item->boundingRect()); }

  // Lists and blockers that are still on the canvas.
  int Leftovers() {
    // Only direct children of the canvas are looked at. Each cast gives a pointer or null, and the
    // "or" of the two adds 1 or 0, so an open drop-down with its list and blocker counts as 2.
    int found = 0;
    for (QQuickItem* child : window.Canvas()->childItems()) {
      found += qobject_cast<DropDownList*>(child) || qobject_cast<InputBlocker*>(child);
    }
    return found;
  }

  // Announced indices in order, repeats included; nothing clears it within a test.
  std::vector<int> heard;
  // What ShowDropDown showed last. Deleting it takes down the control with its surroundings; the
  // pointer is not reset, so it must not be used again until the next ShowDropDown.
  QQuickItem* root = nullptr;
};

TEST_F(DropDownTest, ATapOpensTheListOverEverythingAndAPickIsAnnouncedOnce) {
  auto* dropDown = ShowDropDown({"Daily", "Weekly", "Monthly"});
  EXPECT_EQ(dropDown->ShownText(), "Daily");
  finger.Tap(dropDown);
  ASSERT_TRUE(dropDown->IsOpen());
  DropDownList* list = dropDown->List();
  EXPECT_EQ(list->parentItem(), window.Canvas());
  EXPECT_EQ(list->objectName(), "TQDropDown List");
  EXPECT_GT(list->z(), dropDown->Blocker()->z());
  // An entry that is on top has neither the blocker nor other items over it, so a tap at it
  // reaches it.
  EXPECT_TRUE(UISetExtensions::IsTop(dropDown->Items()[1]));
  device.Advance(0.2);
  EXPECT_NEAR(list->opacity(), 1, 1e-3);

  finger.Tap("Weekly");
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(dropDown->ShownText(), "Weekly");
  EXPECT_FALSE(dropDown->IsOpen());
  EXPECT_EQ(dropDown->List(), list) << "it fades out first";

  // Still in the middle of the fade: the list object exists though IsOpen is already false. After
  // another 0.2 the list and its blocker are both gone.
  device.Advance(0.05);
  finger.Tap(dropDown);
  EXPECT_EQ(dropDown->List(), list) << "a tap while it fades out does nothing";
  EXPECT_FALSE(dropDown->IsOpen());
  device.Advance(0.2);
  EXPECT_EQ(dropDown->List(), nullptr);
  EXPECT_EQ(Leftovers(), 0);

  finger.Tap(dropDown);
  device.Advance(0.2);
  // The reopened list marks the entry chosen before, which is the one tapped next.
  EXPECT_TRUE(dropDown->Items()[1]->property("isOn").toBool());
  finger.Tap("Weekly");
  EXPECT_FALSE(dropDown->IsOpen());
  EXPECT_THAT(heard, ElementsAre(1)) << "the chosen entry again is no change";
}

TEST_F(DropDownTest, ATapBesideTheListClosesItAndReachesNothingElse) {
  auto* dropDown = ShowDropDown({"Daily", "Weekly"},
                                "ColumnLayout { width: 1000; %1 Button { objectName: 'button'; text: 'Other' } }");
  int clicks = 0;
  QObject::connect(Named<Button>("button"), &Button::Clicked, [&] { ++clicks; });
  const QPointF other = Finger::Middle(Named("button"));
  finger.UseTouch();
  finger.Tap(dropDown);
  finger.Tap(other + QPointF(0, 600));
  EXPECT_FALSE(dropDown->IsOpen());
  device.Advance(0.2);

  // With rows this low the two entries cannot cover the button, so the tap at its middle falls
  // beside the list. The assertion below makes sure of that, since a tap on an entry would close
  // the list as well and prove nothing.
  dropDown->SetDropDownItemHeight(1);
  finger.Tap(dropDown);
  ASSERT_FALSE(dropDown->List()->contains(dropDown->List()->mapFromScene(other)));
  finger.Tap(other);
  EXPECT_FALSE(dropDown->IsOpen());
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(heard, IsEmpty());
  device.Advance(0.2);
  // Beside the last tap, which a second one on the spot would double.
  finger.Tap(other + QPointF(40, 0));
  // The same button does answer once the list is gone, so the zero above was the blocker's doing
  // and not a tap that missed.
  EXPECT_EQ(clicks, 1);
}

TEST_F(DropDownTest, KeysOpenWalkPickAndCancel) {
  auto* dropDown = ShowDropDown({"Daily", "Weekly", "Monthly"});
  finger.Key(Qt::Key_Tab);
  finger.Key(Qt::Key_Space);
  ASSERT_TRUE(dropDown->IsOpen());
  // Opening moves the selection to the chosen entry, here the first. Two steps down then lead from
  // 0 to 2, and picking hands the selection back to the control.
  EXPECT_EQ(Selection::Current(&window), dropDown->Items()[0]);
  finger.Key(Qt::Key_Down);
  finger.Key(Qt::Key_Down);
  EXPECT_EQ(Selection::Current(&window), dropDown->Items()[2]);
  finger.Key(Qt::Key_Return);
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_EQ(Selection::Current(&window), dropDown);
  device.Advance(0.2);

  finger.Key(Qt::Key_Return);
  EXPECT_EQ(Selection::Current(&window), dropDown->Items()[2]);
  // From entry 2, Up leads to 1 and Left to 0; the next Left stays at 0 because the walk does not
  // wrap or leave the list, and Right goes to 1. Escape then drops that position without
  // announcing it.
  finger.Key(Qt::Key_Up);
  finger.Key(Qt::Key_Left);
  EXPECT_EQ(Selection::Current(&window), dropDown->Items()[0]) << "left and right walk the list too";
  finger.Key(Qt::Key_Left);
  EXPECT_EQ(Selection::Current(&window), dropDown->Items()[0]);
  finger.Key(Qt::Key_Right);
  EXPECT_EQ(Selection::Current(&window), dropDown->Items()[1]);
  finger.Key(Qt::Key_Escape);
  EXPECT_FALSE(dropDown->IsOpen());
  EXPECT_EQ(Selection::Current(&window), dropDown);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(DropDownTest, CodeChangesTheValueOnlyForARealChangeAndOptionsNever) {
  auto* dropDown = ShowDropDown({"A", "B", "C"});
  // With three options, 0 is already the value and is silent. 7 comes to 2 and is heard, and the
  // second 7 is heard again although the value stays 2. -1 comes to 0 and is heard, which gives 2,
  // 2, 0.
  dropDown->SetValue(0);
  dropDown->SetValue(7);
  dropDown->SetValue(7);
  dropDown->SetValue(-1);
  EXPECT_THAT(heard, ElementsAre(2, 2, 0)) << "an index out of range is announced as the one it comes to";
  EXPECT_EQ(dropDown->Value(), 0);
  dropDown->SetValue(0);
  EXPECT_THAT(heard, ElementsAre(2, 2, 0));

  // Sets the value without announcing it: heard is still 2, 2, 0 at the end of the test.
  UISetExtensions::Set(dropDown, 1);
  EXPECT_EQ(dropDown->ShownText(), "B");
  // Clearing empties the caption but keeps the index 1, so the next options show their second
  // entry, "E".
  dropDown->ClearOptions();
  EXPECT_EQ(dropDown->ShownText(), "");
  dropDown->SetValue(2);
  EXPECT_EQ(dropDown->Value(), 1) << "without options nothing is set";
  dropDown->AddOptions(QStringList{"D", "E", "F"});
  EXPECT_EQ(dropDown->Value(), 1);
  EXPECT_EQ(dropDown->ShownText(), "E");
  dropDown->ClearOptions();
  dropDown->AddOptions(QStringList{"G"});
  EXPECT_EQ(dropDown->ShownText(), "G") << "an index beyond the options shows the last";
  EXPECT_THAT(heard, ElementsAre(2, 2, 0));
}

TEST_F(DropDownTest, OptionTextsAndPicturesShowAsTheyAre) {
  const QString tag = "<img src=\"avatars/avatar_girl_baker.svg\">";
  auto* dropDown = ShowDropDown({});
  dropDown->AddOptions(std::vector<TQDropDown::OptionData>{
      TQDropDown::OptionData(tag), TQDropDown::OptionData("Maya", {"avatars/avatar_girl_baker.svg"})});
  EXPECT_FALSE(dropDown->HasPicture());
  finger.Tap(dropDown);
  // The first option is the chosen one, so its text stands both in the caption and in the open
  // list, and both have to show it literally.
  for (QQuickItem* shown : {finger.Find(tag, dropDown), finger.Find(tag, dropDown->List())}) {
    ASSERT_NE(shown, nullptr);
    auto* glyphs = shown->property("textItem").value<QQuickItem*>();
    // The tag has about forty characters, so as plain text it is well over five body sizes wide.
    EXPECT_GT(glyphs->implicitWidth(), 10 * Theme::BodySize / 2) << "the tag is shown and not taken as a picture";
  }
  finger.Tap("Maya");
  EXPECT_TRUE(dropDown->HasPicture());
  EXPECT_TRUE(dropDown->CaptionImage()->isVisible());
  EXPECT_EQ(dropDown->CaptionImage()->Source(), "avatars/avatar_girl_baker.svg");
}

TEST_F(DropDownTest, TheListHangsBelowTheControlWhereverItStandsAndFlipsAboveNearTheBottom) {
  struct Case {
    const char* around;
    double scroll;
  };
  // A control inside nested offsets, one in a scrolled view, and one too low for the list to fit
  // beneath it.
  for (const Case& c : std::initializer_list<Case>{
           {"Item { x: 100; y: 300; Item { x: 50; y: 200; %1 } }", 0},
           {"ScrollView { width: 1242; height: 2208; contentHeight: 4000; Item { y: 1500; height: 200; %1 } }", 900},
           {"Item { y: 1800; %1 }", 0},
       }) {
    SCOPED_TRACE(c.around);
    auto* dropDown = ShowDropDown({"A", "B", "C"}, c.around);
    // The drag need not scroll by an exact distance, as the rectangles are measured after it; the
    // two seconds let the view come to rest first.
    if (c.scroll > 0) {
      finger.Drag({600, 1800}, {0, -c.scroll}, 1);
      device.Advance(2);
    }
    finger.Tap(dropDown);
    ASSERT_TRUE(dropDown->IsOpen());
    const QRectF control = OnCanvas(dropDown);
    const QRectF list = OnCanvas(dropDown->List());
    EXPECT_NEAR(list.left(), control.left(), 1e-6);
    EXPECT_NEAR(list.width(), control.width(), 1e-6);
    EXPECT_NEAR(list.height(), 3 * kRow, 1e-6);
    // The expected side is worked out from the room that is left, so a case holds for either
    // outcome.
    if (control.bottom() + kGap + list.height() <= window.Canvas()->height()) {
      EXPECT_NEAR(list.top(), control.bottom() + kGap, 1e-6);
    } else {
      EXPECT_NEAR(list.bottom(), control.top() - kGap, 1e-6);
    }
    // The list is still open here and is no child of root, so it has to be removed by the
    // drop-down's own end.
    delete root;
    device.Advance(0.01);
    EXPECT_EQ(Leftovers(), 0);
  }
  // Below, the list would reach 2000 + 100 + 10 + 300 = 2410, past 2208, so it goes above with its
  // top at 2000 - 10 - 300 = 1690. The second fits below at 200 + 100 + 10 = 310, and keeps its
  // left edge though its right one, 1400, is past the canvas's 1242.
  EXPECT_EQ(PlaceDropDownList({100, 2000, 300, 100}, 300, 10, {1242, 2208}), QRectF(100, 1690, 300, 300));
  EXPECT_EQ(PlaceDropDownList({1100, 200, 300, 100}, 300, 10, {1242, 2208}), QRectF(1100, 310, 300, 300));
}

TEST_F(DropDownTest, ALongListShowsItsRowsAndOpensOnTheChosenOne) {
  auto* dropDown = ShowDropDown({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  finger.Tap(dropDown);
  TQ2DScrollRect* view = dropDown->List()->ScrollView;
  EXPECT_NEAR(dropDown->List()->height(), 4 * kRow, 1e-6);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 1) << "the first is chosen, and the list starts at its top";
  finger.Tap("3");
  device.Advance(0.2);

  dropDown->SetValue(7);
  dropDown->SetVisibleRows(2.5);
  finger.Tap(dropDown);
  // Each opening makes a new list, so the view taken from the first one must not be used any more.
  view = dropDown->List()->ScrollView;
  EXPECT_NEAR(dropDown->List()->height(), 2.5 * kRow, 1e-6);
  const QRectF eighth = dropDown->Items()[7]->mapRectToItem(view->Viewport(), {{}, QSizeF(800, kRow)});
  // The eighth row ends 0.3 of a row above the view's lower edge. With 2.5 rows in view it starts
  // 1.2 rows below the upper edge, so it is wholly visible.
  EXPECT_NEAR(view->Viewport()->height() - eighth.bottom(), 0.3 * kRow, 1e-3);
  finger.Drag(Finger::Middle(view), {0, -300}, 0.3);
  device.Advance(2);
  finger.Tap("10");
  // 2 comes from the tap on "3", 7 from SetValue and 9 from the tap on "10".
  EXPECT_THAT(heard, ElementsAre(2, 7, 9)) << "a drag in the list scrolls it and picks nothing";
}

TEST_F(DropDownTest, AControlThatIsHiddenOrGoesTakesItsListAlongAndCanOpenAgain) {
  enum class Step { Hide, HideWhileFading, Destroy, DestroyWhileFading, HideParent };
  for (const Step step :
       {Step::Hide, Step::HideWhileFading, Step::Destroy, Step::DestroyWhileFading, Step::HideParent}) {
    SCOPED_TRACE(static_cast<int>(step));
    auto* dropDown = ShowDropDown({"A", "B"}, "Item { objectName: 'holder'; width: 900; height: 200; %1 }");
    // Turns null by itself when a step destroys the control, which tells the two kinds of step
    // apart further down.
    QPointer<DropDownBase> alive(dropDown);
    finger.Tap(dropDown);
    // Picking "B" starts the fade, and the short advance after it leaves the list half gone when
    // the control is hidden or destroyed.
    if (step == Step::HideWhileFading || step == Step::DestroyWhileFading) finger.Tap("B");
    device.Advance(0.05);
    switch (step) {
      case Step::Hide:
      case Step::HideWhileFading: dropDown->setVisible(false); break;
      case Step::HideParent: Named("holder")->setVisible(false); break;
      case Step::Destroy:
      case Step::DestroyWhileFading: delete dropDown; break;
    }
    finger.LayOut();
    device.Advance(0.01);
    EXPECT_EQ(Leftovers(), 0);
    if (alive) {
      EXPECT_EQ(alive->List(), nullptr);
      // Whichever of the two was hidden, both are shown again; for the other one the call changes
      // nothing.
      alive->setVisible(true);
      Named("holder")->setVisible(true);
      finger.Tap(alive.data());
      EXPECT_TRUE(alive->IsOpen());
      finger.Tap("A");
      EXPECT_FALSE(alive->IsOpen());
    }
    delete root;
    device.Advance(0.2);
    EXPECT_EQ(Leftovers(), 0);
  }
}

TEST_F(DropDownTest, BorrowsItsWorkingListsFromThePoolAndGivesEveryOneBack) {
  // The pools are shared by the whole process, so counts are compared with those at the start and
  // not with zero.
  const int entriesLent = ListPool<QQuickItem*>::countActive();
  const int optionsLent = ListPool<TQDropDown::OptionData>::countActive();
  auto* dropDown = ShowDropDown({"Daily", "Weekly", "Monthly"});
  dropDown->AddOptions(std::vector<TQDropDown::OptionPicture>{{"avatars/avatar_girl_baker.svg"}});
  ASSERT_EQ(dropDown->OptionCount(), 4);
  EXPECT_EQ(ListPool<TQDropDown::OptionData>::countActive(), optionsLent);

  finger.Tap(dropDown);
  finger.Tap("Weekly");
  finger.Tap(dropDown);
  EXPECT_FALSE(dropDown->IsOpen()) << "refused while the list fades out";
  device.Advance(0.2);
  finger.Tap(dropDown);
  finger.Key(Qt::Key_Escape);
  device.Advance(0.2);
  finger.Tap(dropDown);
  ASSERT_TRUE(dropDown->IsOpen());
  // Taken down with the list open, which has to give the borrowed entry list back just as closing
  // does.
  delete root;
  EXPECT_EQ(ListPool<QQuickItem*>::countActive(), entriesLent);

  // The lists it borrowed held its entries, and keep the room for them.
  std::vector<QQuickItem*>* list = ListPool<QQuickItem*>::Get();
  EXPECT_TRUE(list->empty());
  // Clearing a vector keeps its capacity, so a list that once held the four entries still has room
  // for them when the pool lends it again.
  EXPECT_GE(list->capacity(), 4u);
  ListPool<QQuickItem*>::Release(list);
}

TEST_F(DropDownTest, WithoutTheirTemplatesTheySayWhatIsMissingAndStayClosed) {
  RegisterSampleDropDown();
  struct Case {
    const char* qml;
    const char* logged;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"TQDropDownBase { width: 600; height: 150 }", "list template is not assigned"},
           {"DropDown { width: 600; itemTemplate: null }", "no entry template"},
           {"import Kelvo.Samples; SampleDropDownBase { width: 600; height: 150 }", "caption template is not set"},
       }) {
    SCOPED_TRACE(c.qml);
    // The cases show different types, so they are handled through their common base.
    auto* dropDown = qobject_cast<DropDownBase*>(Show(c.qml));
    finger.Tap(dropDown);
    EXPECT_FALSE(dropDown->IsOpen());
    EXPECT_EQ(Leftovers(), 0);
    EXPECT_THAT(device.LogLines().join('\n').toStdString(), testing::HasSubstr(c.logged));
    delete dropDown;
  }
}

struct SuperDropDownTest : DropDownTest {
  // The count must be at least 1, because the first option is given a picture without a check.
  // Unlike ShowDropDown it leaves root null.
  SampleDropDown* ShowPeople(int count) {
    RegisterSampleDropDown();
    Show("import Kelvo.Samples; SampleDropDown { objectName: 'people'; width: 900 }");
    auto* people = Named<SampleDropDown>("people");
    std::vector<SampleOption> options;
    options.reserve(count);
    for (int i = 0; i < count; ++i) options.push_back({"Person " + QString::number(i + 1), {}});
    options[0].picture = "avatars/avatar_girl_baker.svg";
    people->AddOptions(options);
    Listen(people);
    return people;
  }

  // Needs an open or fading list, as List() is null otherwise.
  static double ContentHeight(const SampleDropDown* people) { return people->List()->Content->height(); }
};

TEST_F(SuperDropDownTest, OpensAsHighAsItsRowsAndPicksByTapAndCode) {
  auto* people = ShowPeople(3);
  EXPECT_EQ(people->CaptionView()->Option()->name, "Person 1");
  finger.Tap(people);
  ASSERT_TRUE(people->IsOpen());
  EXPECT_EQ(people->List()->objectName(), "TQSuperDropDown List");
  EXPECT_EQ(people->List()->height(), ContentHeight(people));
  EXPECT_NEAR(OnCanvas(people->List()).top(), OnCanvas(people).bottom() + kGap, 1e-6);
  finger.Tap("Person 2");
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(people->CaptionView()->Option()->name, "Person 2");
  device.Advance(0.2);

  // 5 comes to 2, the last of three, and is announced as 2.
  people->SetValue(5);
  EXPECT_THAT(heard, ElementsAre(1, 2));
  const int fills = people->CaptionView()->Fills();
  people->RefreshShownValue();
  EXPECT_EQ(people->CaptionView()->Fills(), fills) << "an equal option is not drawn again";

  finger.Tap(people);
  // Two rows down from the middle is beside the list only while the list is less than four rows
  // high.
  finger.Tap(Finger::Middle(people->List()) + QPointF(0, 2 * kRow));
  EXPECT_FALSE(people->IsOpen()) << "a tap beside the list";
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(SuperDropDownTest, ALongListScrollsToTheChosenRowAndEscapeClosesIt) {
  auto* people = ShowPeople(10);
  people->SetValue(8);
  finger.Tap(people);
  ASSERT_TRUE(people->IsOpen());
  // Four of the ten rows are in view, whatever height the sample's rows have.
  EXPECT_NEAR(people->List()->height(), 4 * ContentHeight(people) / 10, 1e-6);
  // The cast is unchecked and relies on the sample's entries being of this type.
  auto* ninth = static_cast<SamplePersonRow*>(people->Items()[8]);
  EXPECT_TRUE(ninth->selected());
  // Index 8 lies beyond the first four rows, so it can only be on top if the list scrolled to it
  // on opening.
  EXPECT_TRUE(UISetExtensions::IsTop(ninth->selectable()));
  EXPECT_EQ(Selection::Current(&window), ninth->selectable());

  finger.Key(Qt::Key_Escape);
  EXPECT_FALSE(people->IsOpen());
  EXPECT_THAT(heard, ElementsAre(8));
}

}  // namespace
}  // namespace kelvo
