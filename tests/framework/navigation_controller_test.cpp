/*
 * Drives a stack of sliding panels and checks where they come to rest, what each panel is told and
 * what the stack announces. Panels write their notices into one list that the completion callbacks
 * also write to, so a single comparison fixes the order between the two; the stack's own signals
 * go to a second list. Tests move the clock by hand, which lets them look at a slide halfway or
 * break it off.
 */
#include "screens/framework/navigation_controller.h"

#include <gmock/gmock.h>

#include "controls/input_blocker.h"
#include "screens/framework/navigation_child_panel.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each notice that reaches it.
class Panel : public NavigationChildPanel {
 public:
  Panel(QString name, QStringList& heard) : m_heard(heard) { setObjectName(name); }

  void onPanelShowing() override { Hear("showing"); }
  void onPanelShown() override { Hear("shown"); }
  void onPanelHiding() override { Hear("hiding"); }
  void onPanelHidden() override { Hear("hidden"); }
  void onPanelPopped() override { Hear("popped"); }

 private:
  // Notes whether the panel is blocked at the very moment of the notice. "A hiding blocked"
  // therefore proves that the blocker is up before the panel hears it is hiding, and "A hidden
  // blocked" that it is lifted only after that notice.
  void Hear(const char* what) { m_heard << objectName() + " " + what + (GetTheBlocker() ? " blocked" : ""); }

  QStringList& m_heard;
};

struct NavigationTest : testing::Test, Stage {
  NavigationTest() {
    stack.setParentItem(window.Canvas());
    stack.setSize({1242, 2208});
    const auto hear = [this](const char* what) {
      // The stack can announce a null panel, when none is left or when the panel has been
      // destroyed; it is written as "none".
      return [this, what](QQuickItem* panel) { events << QString(what) + (panel ? panel->objectName() : "none"); };
    };
    QObject::connect(&stack, &NavigationController::onPanelShown, hear("shown "));
    QObject::connect(&stack, &NavigationController::onPanelPopped, hear("popped "));
  }

  Panel* Make(const QString& name) {
    panels.push_back(std::make_unique<Panel>(name, heard));
    return panels.back().get();
  }

  // Pushes panels from the right without a slide, and forgets what they heard.
  void PushAtOnce(std::initializer_list<Panel*> pushed) {
    // The last panel in the list ends on top. Clearing both lists afterwards lets a test compare
    // only what its own step caused.
    for (Panel* panel : pushed) stack.pushPanelFromRight(panel, 0, false);
    heard.clear();
    events.clear();
  }

  Callback<> Note(const char* what) {
    return [this, what] { heard << what; };
  }

  NavigationController stack;
  std::vector<std::unique_ptr<Panel>> panels;
  QStringList heard;
  QStringList events;
};

TEST_F(NavigationTest, APushSlidesInAndBlocksThePanelBelowForTheLengthOfTheSlide) {
  Panel* a = Make("A");
  Panel* b = Make("B");
  PushAtOnce({a});
  stack.pushPanelFromRight(b, 0, true, Note("pushed"));
  EXPECT_THAT(heard, ElementsAre("A hiding blocked", "B showing"));
  // With a distance of 0 the panel starts exactly one stack width to the right, just out of sight.
  EXPECT_EQ(b->x(), 1242);
  ASSERT_NE(a->GetTheBlocker(), nullptr);
  EXPECT_EQ(a->GetTheBlocker()->size(), a->size());

  device.Advance(NavigationController::AnimateTime / 2);
  EXPECT_GT(b->x(), 0);
  EXPECT_LT(b->x(), 1242);
  // Half a slide and then a whole one make one and a half, so the slide is surely over here.
  device.Advance(NavigationController::AnimateTime);
  EXPECT_EQ(b->position(), QPointF(0, 0)) << "a panel comes to rest exactly in place";
  // The order at the end of a slide: the lower panel is hidden, the upper one is shown, and the
  // callback comes last.
  EXPECT_THAT(heard, ElementsAre("A hiding blocked", "B showing", "A hidden blocked", "B shown", "pushed"));
  EXPECT_EQ(a->GetTheBlocker(), nullptr);
  EXPECT_EQ(stack.CurrentPanel(), b);
  EXPECT_TRUE(b->Visible());
  EXPECT_FALSE(a->Visible());

  window.Canvas()->setSize({2000, 1500});
  stack.setSize({2000, 1500});
  EXPECT_EQ(b->size(), QSizeF(2000, 1500)) << "pushed panels follow the stack's size";
}

TEST_F(NavigationTest, PanelsSlideInFromTheSideTheyAreNamedAfter) {
  const struct {
    // Default arguments don't come through a member pointer, so the call below has to spell out
    // all three callbacks.
    void (NavigationController::*push)(QQuickItem*, double, bool, Callback<>, Callback<>, Callback<>);
    // The start lies one stack size plus the distance of 10 away: 2208 + 10 = 2218 up or down,
    // 1242 + 10 = 1252 to the sides.
    QPointF start;
  } cases[] = {
      {&NavigationController::pushPanelFromAbove, {0, -2218}},
      {&NavigationController::pushPanelFromBelow, {0, 2218}},
      {&NavigationController::pushPanelFromLeft, {-1252, 0}},
      {&NavigationController::pushPanelFromRight, {1252, 0}},
  };
  for (const auto& [push, start] : cases) {
    Panel* panel = Make("P");
    (stack.*push)(panel, 10, true, {}, {}, {});
    EXPECT_EQ(panel->position(), start);
    device.Advance(1);
    EXPECT_EQ(panel->position(), QPointF(0, 0));
    stack.popPanel(panel, true);
    // Halfway the panel must have not yet reached its start; a pop that jumped there would pass
    // the last check but fail this one.
    device.Advance(NavigationController::AnimateTime / 2);
    EXPECT_NE(panel->position(), start) << "a pop slides too";
    device.Advance(1);
    EXPECT_EQ(panel->position(), start) << "and ends where the push began";
  }
}

TEST_F(NavigationTest, PoppingAllTakesTheLowerPanelsAwayInSilenceAndSlidesOnlyTheTop) {
  Panel* a = Make("A");
  Panel* b = Make("B");
  Panel* c = Make("C");
  PushAtOnce({a, b, c});
  EXPECT_TRUE(stack.popAllPanels(true, Note("done")));
  // The count drops to 0 at once, although C is still on its way out.
  EXPECT_EQ(stack.PanelCount(), 0);
  EXPECT_EQ(a->x(), 1242) << "lower panels jump back at once";
  EXPECT_EQ(c->x(), 0) << "the top one slides";
  // A and B hear neither hiding nor hidden, just that they were popped; C, the visible one, gets
  // the full sequence.
  EXPECT_THAT(heard, ElementsAre("A popped", "B popped", "C hiding blocked"));
  EXPECT_THAT(events, ElementsAre("popped A", "shown none", "popped B", "shown none"));

  heard.clear();
  events.clear();
  device.Advance(1);
  // The callback waits for the top panel's slide and comes after its last notice.
  EXPECT_THAT(heard, ElementsAre("C hidden blocked", "C popped", "done"));
  EXPECT_THAT(events, ElementsAre("popped C", "shown none"));

  heard.clear();
  events.clear();
  // On an empty stack there is nothing to slide, so the callback runs at once and no signal is
  // sent.
  stack.popAllPanels(true, Note("done again"));
  EXPECT_THAT(heard, ElementsAre("done again"));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(NavigationTest, PushingAPanelAgainMovesItToTheTop) {
  Panel* a = Make("A");
  Panel* b = Make("B");
  // A is pushed twice. Its first entry must go, which leaves two entries with B at the bottom and
  // A on top.
  PushAtOnce({a, b, a});
  EXPECT_EQ(stack.PanelCount(), 2);
  EXPECT_EQ(stack.CurrentPanel(), a);
  EXPECT_EQ(stack.Panels().last(), a);
  EXPECT_EQ(stack.PushedPanels().front()->Panel(), b);
}

TEST_F(NavigationTest, MultiplePopsFindTheirPanelOrSayTheyCouldNot) {
  Panel* a = Make("A");
  Panel* b = Make("B");
  Panel* c = Make("C");
  Panel* stranger = Make("X");
  PushAtOnce({a, b, c});

  // The return value tells whether the panel was found, but the callback follows another rule: it
  // is dropped for a panel that isn't on the stack, yet runs for a null panel and for a list
  // without a match.
  EXPECT_FALSE(stack.popToPanel(stranger, false, Note("not run")));
  EXPECT_FALSE(stack.popToPanel(nullptr, false, Note("no panel")));
  EXPECT_FALSE(stack.popToAnyPanel({stranger}, false, Note("none on the stack")));
  stranger->PopPanel(false, Note("never pushed"));
  EXPECT_THAT(heard, ElementsAre("no panel", "none on the stack"));

  heard.clear();
  // Both A and B are on the stack. The match nearest the top wins, so only C is popped and B
  // stays.
  EXPECT_TRUE(stack.popToAnyPanel({a, b, stranger}, false, Note("down to B")));
  EXPECT_EQ(stack.CurrentPanel(), b);
  EXPECT_TRUE(stack.popAllExceptPanel(b, false, Note("only B")));
  // Panels counts what still sits in the stack's item, popped or not, while PanelCount counts what
  // is pushed: 3 against 1.
  EXPECT_EQ(stack.Panels().size(), 3) << "popped panels stay until their owner destroys them";
  EXPECT_EQ(stack.PanelCount(), 1);
  // A lay under B, so its removal changes nothing on view: A hears that it was popped, and B hears
  // nothing more.
  EXPECT_THAT(heard, ElementsAre("C hiding blocked", "B showing", "C hidden blocked", "C popped", "B shown",
                                 "down to B", "A popped", "only B"));
}

TEST_F(NavigationTest, AHiddenStackTellsOnlyOfPopsUntilItShowsAgain) {
  Panel* a = Make("A");
  Panel* b = Make("B");
  PushAtOnce({a});
  // The stack passes its own hiding on to its top panel, so A hears it just as if another panel
  // had covered it.
  stack.SetHiding();
  stack.SetHidden();
  EXPECT_FALSE(a->Visible());
  // B becomes the top panel while the stack is hidden. Neither A nor B is told, and once the
  // slide's time is over no blocker is left on A.
  stack.pushPanelFromRight(b, 0, true);
  device.Advance(1);
  EXPECT_EQ(a->GetTheBlocker(), nullptr);
  EXPECT_THAT(heard, ElementsAre("A hiding blocked", "A hidden blocked"));

  heard.clear();
  // The notices held back go to the panel that is on top by now, which is B, not to A, which was
  // on top when the stack hid.
  stack.SetShowing();
  stack.SetShown();
  EXPECT_THAT(heard, ElementsAre("B showing", "B shown"));
}

TEST_F(NavigationTest, APanelPushedInPlaceCountsAsShownOnlyAfterTheStacksTime) {
  Panel* a = Make("A");
  stack.pushPanelOver(a, true, Note("pushed"));
  EXPECT_EQ(a->position(), QPointF(0, 0));
  // Nothing moves here, yet the push still takes its time: at 0.9 of it the panel is merely
  // showing, at 1.9 it is shown and the callback has run.
  device.Advance(NavigationController::AnimateTime * 0.9);
  EXPECT_THAT(heard, ElementsAre("A showing"));
  device.Advance(NavigationController::AnimateTime);
  EXPECT_THAT(heard, ElementsAre("A showing", "A shown", "pushed"));
}

TEST_F(NavigationTest, APopDuringThePushFirstFinishesThePush) {
  Panel* a = Make("A");
  stack.pushPanelFromRight(a, 0, true, Note("pushed"), Note("popping"), Note("popped"));
  device.Advance(0.1);
  stack.popPanel(a, true, Note("done"));
  device.Advance(1);
  // The push's end, "A shown" and "pushed", comes before the pop's beginning, so a panel isn't
  // told to hide before it was told it is shown. At the close the pop's own callback runs before
  // the one handed over with the push.
  EXPECT_THAT(heard, ElementsAre("A showing", "A shown", "pushed", "popping", "A hiding blocked", "A hidden blocked",
                                 "A popped", "done", "popped"));
  EXPECT_EQ(a->x(), 1242);
}

// Its owner may destroy a panel while it slides; what the slide owed the others still comes, and nothing reaches it.
TEST_F(NavigationTest, APanelDestroyedWhileItSlidesStillEndsItsPushOrPop) {
  Panel* a = Make("A");
  PushAtOnce({a});
  stack.pushPanelFromRight(Make("B"), 0, true, Note("pushed"));
  device.Advance(0.1);
  // Destroys B, the last one made, in the middle of its slide. The checks that follow don't
  // advance the clock, so the rest of the push has to be settled by the destruction itself.
  panels.pop_back();
  EXPECT_THAT(heard, ElementsAre("A hiding blocked", "B showing", "A hidden blocked", "pushed"));
  EXPECT_FALSE(InputBlocker::Covers(a)) << "the panel below takes taps again";

  EXPECT_EQ(stack.CurrentPanel(), a);
  // C is now the last panel in the list, so the pop_back below destroys C and leaves A alone.
  PushAtOnce({Make("C")});
  stack.popTopPanel(true, Note("done"));
  device.Advance(0.1);
  panels.pop_back();
  EXPECT_THAT(heard, ElementsAre("C hiding blocked", "A showing", "A shown", "done"));
  // The signal for the destroyed panel carries null, as there is no panel left to hand out.
  EXPECT_THAT(events, ElementsAre("popped none", "shown A"));
  device.Advance(1);
  // The slide's former end passes within this second; a count still at 4 shows that nothing is
  // reported twice.
  EXPECT_EQ(heard.size(), 4);
  EXPECT_EQ(a->GetTheBlocker(), nullptr);
}

}  // namespace
}  // namespace kelvo
