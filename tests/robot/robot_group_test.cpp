/*
 * Checks which clips the robot plays and in what order, where it stands, and what it sounds and
 * says. The fixture notes the name of each clip as it starts, and a helper runs frames until the
 * robot rests and then hands over the list and empties it, so each list covers what happened since
 * the last one. Requests are queued behind the clip that has to finish first, the intro above all,
 * so tests that need a resting robot let the intro play out before asking for more.
 */
#include "robot/robot_group.h"

#include <gmock/gmock.h>

#include "controls/label.h"
#include "core/local_data_keeper.h"
#include "support/fake_audio_player.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = RobotGroup::BotAnimationState;

// Chore families are numbered from 1 in the order of the names listed in the tests: animals is 1,
// clean 2, homework 4.
constexpr int kClean = 2;
constexpr int kHomework = 4;
constexpr QPointF kHome(190, 1400);

class Robot : public testing::Test {
 protected:
  Robot() {
    robot->Screen = stage.window.Canvas();
    // Has to be set before the first frame, as the intro walks to the spot where the group was
    // put.
    robot->setPosition(kHome);
    QObject::connect(robot, &RobotGroup::AnimationStartedEvent,
                     [this](auto animation) { started << RobotGroup::NameForAnimation(animation); });
  }

  // The clips that start from now on, up to the first one that repeats.
  QStringList PlayUntilIdle() {
    // The robot can count as idle before a new request has begun, so at least one clip must have
    // started too. The limit of 3000 frames ends the loop if it never comes to rest.
    for (int frame = 0; frame < 3000 && (started.isEmpty() || !robot->IsRobotIdle()); ++frame) stage.device.RunFrames();
    return std::exchange(started, {});
  }

  static QString ClipOf(const FigureItem* figure) { return figure->Player().Track(0)->clip->name; }
  double BubbleAlpha() const { return robot->SpeachBubble->Fader->opacity(); }

  // The wait of 0.4 seconds lets the bubble fade in. The pieces are read from the labels laid out
  // in the bubble, so they are what is shown and not the text that was passed.
  QStringList Say(const QString& text) {
    robot->SpeachBubbleSetText(text);
    stage.device.Advance(0.4);
    stage.finger.LayOut();
    QStringList pieces;
    for (const Label* label : stage.finger.All<Label>(robot->SpeachBubble->Bubble->childItems().first())) {
      pieces << label->Text();
    }
    return pieces;
  }

  Stage stage;
  LocalDataKeeper settings;
  // Declared after the stage because its initialiser needs the canvas.
  RobotGroup* robot = Templates::Make<RobotGroup>("Robot/RobotGroup", stage.window.Canvas());
  QStringList started;
};

TEST_F(Robot, WalksInFromOutsideTheScreenAndStopsWhereItWasPut) {
  for (const double scale : {1.0, 0.6}) {
    auto* other = Templates::Make<RobotGroup>("Robot/RobotGroup", stage.window.Canvas());
    other->Screen = stage.window.Canvas();
    other->setPosition(kHome);
    other->setScale(scale);
    stage.device.RunFrames();
    // The right edge is at or left of 0, so nothing of the robot shows before it walks in.
    EXPECT_LE(other->x() + other->width(), 0);
    EXPECT_EQ(other->AnimationState(), State::INTRO);
    stage.device.Advance(20);
    EXPECT_NEAR(other->x(), kHome.x(), 1e-6);
    EXPECT_EQ(other->y(), kHome.y());
  }
}

TEST_F(Robot, FinishesItsIntroBeforeAnythingAskedForEarly) {
  robot->ShowSad();
  EXPECT_THAT(PlayUntilIdle(),
              ElementsAre("intro_walk", "intro_walk", "intro_walk", "intro_walk", "intro_stop", "sad", "main_idle"));
  EXPECT_NEAR(robot->x(), kHome.x(), 1e-6);
}

TEST(RobotIntro, HasNoWalkCyclesWhenTheWalkGetsNowhereOrTheStopIsEnough) {
  // A walk that covers nothing must not be divided by, and a stop that is longer than the way
  // needs no walk before it.
  EXPECT_EQ(RobotGroup::IntroWalkRepeat(900, 0, 90), 0);
  EXPECT_EQ(RobotGroup::IntroWalkRepeat(90, 260, 900), 0);
  // Two walks and the stop cover 2 * 260 + 90 = 610, one short of 611, so the count is rounded up
  // to 3.
  EXPECT_EQ(RobotGroup::IntroWalkRepeat(611, 260, 90), 3);
}

TEST_F(Robot, ActsOutEachFamilyWithItsFriendsAndPutsItAway) {
  PlayUntilIdle();
  int family = 0;
  for (const QString name : {"animals", "clean", "evening", "homework", "morning", "washcar", "yard"}) {
    robot->ShowChore(++family);
    EXPECT_FALSE(robot->IsRobotIdle());
    while (started.isEmpty()) stage.device.RunFrames();
    EXPECT_TRUE(robot->IsRobotChoreStart());
    // The list ends with the main clip because a chore's repeating clip counts as rest. The robot
    // stays in it until it is sent elsewhere.
    EXPECT_THAT(PlayUntilIdle(), ElementsAre(name + "_start", name + "_main"));
    EXPECT_TRUE(robot->IsRobotChoreIdle());

    stage.device.RunFrames(20);
    for (const FigureItem* helper : {robot->MopSkeleton, robot->BucketSkeleton}) {
      EXPECT_EQ(ClipOf(helper), family == kHomework ? "hidden" : name + "_main");
      // The times must be exactly equal, after 20 frames too, or the mop and the bucket would
      // drift away from the hands that hold them.
      EXPECT_EQ(helper->Player().Track(0)->time, robot->RobotSkeleton->Player().Track(0)->time);
    }

    robot->GotoNeutral();
    EXPECT_THAT(PlayUntilIdle(), ElementsAre(name + "_end", "main_idle"));
    EXPECT_FALSE(robot->IsRobotChoreIdle());
  }
  EXPECT_NEAR(robot->x(), kHome.x(), 1e-6);
}

// Each run of a repeating clip starts from where the last one left the group, so any step left in a clip would add up.
TEST_F(Robot, StandsOnTheSameSpotAfterEveryRunOfARepeatingClip) {
  const auto expectHomeAfterRuns = [this](const QString& clip) {
    for (int run = 0; run < 3; ++run) {
      while (started.isEmpty()) stage.device.RunFrames();
      // The note is emptied after each run, so exactly one clip must have started, and the same
      // one.
      EXPECT_EQ(std::exchange(started, {}), QStringList{clip});
      EXPECT_NEAR(robot->x(), kHome.x(), 1e-6) << qPrintable(clip);
      EXPECT_NEAR(robot->y(), kHome.y(), 1e-6) << qPrintable(clip);
    }
  };
  PlayUntilIdle();
  expectHomeAfterRuns("main_idle");
  int family = 0;
  for (const QString name : {"animals", "clean", "evening", "homework", "morning", "washcar", "yard"}) {
    robot->ShowChore(++family);
    PlayUntilIdle();
    expectHomeAfterRuns(name + "_main");
    robot->GotoNeutral();
    PlayUntilIdle();
  }
}

TEST_F(Robot, KeepsToItsChoreUntilSomethingElseIsShown) {
  robot->ShowChore(kClean);
  PlayUntilIdle();
  robot->ShowChore(kHomework);
  // A second chore doesn't replace the one being acted out, so the clip simply repeats.
  EXPECT_THAT(PlayUntilIdle(), ElementsAre("clean_main"));

  robot->ShowMoney();
  robot->ShowMoney();
  // Money was asked for twice but plays once, after the chore has been put away.
  EXPECT_THAT(PlayUntilIdle(), ElementsAre("clean_end", "money_start", "money_main", "money_end", "main_idle"));
  EXPECT_EQ(robot->AnimationState(), State::MONEY);

  // Families run from 1 to 7. The values just outside that range and a negative one leave the
  // robot in its neutral state.
  for (const int noFamily : {0, 8, -1}) robot->ShowChore(noFamily);
  EXPECT_EQ(robot->AnimationState(), State::NONE);
  EXPECT_THAT(PlayUntilIdle(), ElementsAre("main_idle"));
}

TEST_F(Robot, ComplainsOfAnEmptyQueue) {
  // No frame has run yet, so nothing is queued.
  robot->GotoNeutral();
  EXPECT_THAT(stage.device.LogLines(), testing::Contains("Queue should never be empty"));
}

TEST_F(Robot, RunsNoFramesWhileHidden) {
  PlayUntilIdle();
  robot->setVisible(false);
  stage.device.RunFrames(2);
  EXPECT_FALSE(FrameLoop::Instance().NextFrameDue());
  robot->setVisible(true);
  EXPECT_THAT(PlayUntilIdle(), ElementsAre("main_idle"));
}

TEST_F(Robot, IsDrawnWhereItStandsAndAnswersATap) {
  PlayUntilIdle();
  // Measured from the middle of the group's lower edge: 60 to the right and 120 up.
  const QPointF chest = robot->mapToScene({robot->width() / 2 + 60, robot->height() - 120});
  EXPECT_EQ(stage.finger.Picture().pixelColor(chest.toPoint()), Theme::Button_Normal);

  // Parts that appear after the first picture land in the right place too.
  robot->ShowChore(kClean);
  PlayUntilIdle();
  const QPointF bucket = robot->mapToScene({robot->width() / 2 - 292, robot->height() - 24});
  EXPECT_EQ(stage.finger.Picture().pixelColor(bucket.toPoint()), Theme::Sky);

  int taps = 0;
  QObject::connect(robot, &RobotGroup::Tapped, [&taps] { ++taps; });
  stage.finger.Tap(robot);
  EXPECT_EQ(taps, 1);
}

TEST_F(Robot, RestartsASoundForEachEventWhileSoundEffectsAreOn) {
  const FakeAudioPlayer& audio = stage.device.Audio();
  stage.device.RunFrames();
  const auto hear = [this](const QString& event) { emit robot->RobotSkeleton->Player().EventReached(event); };
  for (const char* event : {"money_down", "bucket_end", "step_left", "step_right", "step_soft", "bucket_rattle",
                            "mop_shake", "money_up", "sad", "safe_close", "safe_open", "unknown"}) {
    hear(event);
  }
  // Twelve events are sent and the unknown one plays nothing. The first two share a sound, which
  // leaves 10 different ones among the 11.
  ASSERT_EQ(audio.played.size(), 11u);
  EXPECT_EQ(audio.played[0], audio.played[1]);
  EXPECT_EQ(std::set(audio.played.begin(), audio.played.end()).size(), 10u);
  // Every sound is stopped before it is played, so an event that comes again starts it from the
  // beginning.
  EXPECT_EQ(audio.stopped, audio.played);

  settings.SetIsSoundEffectsEnable(false);
  PlayUntilIdle();
  EXPECT_EQ(audio.played.size(), 11u);
}

// A misspelt event in a clip would play nothing and say nothing.
TEST_F(Robot, EveryEventInItsClipsPlaysASound) {
  const FakeAudioPlayer& audio = stage.device.Audio();
  stage.device.RunFrames();
  for (const auto& [name, clip] : robot->RobotSkeleton->Player().Data().clips) {
    for (const Clip::Event& event : clip.events) {
      const size_t before = audio.played.size();
      emit robot->RobotSkeleton->Player().EventReached(event.name);
      EXPECT_EQ(audio.played.size(), before + 1) << qPrintable(name + ": " + event.name);
    }
  }
  // Without this the loops would pass even if the clips had no events at all.
  EXPECT_GT(audio.played.size(), 20u);
}

TEST_F(Robot, SaysWordsOrElseLetters) {
  PlayUntilIdle();
  // Any run of white space separates two words, and markup is shown as it was written.
  EXPECT_THAT(Say(" All\tdone,\r\n<b>Mia</b>! "), ElementsAre("All", "done,", "<b>Mia</b>!"));
  // A single word is split into letters as a reader sees them: the accent stays with its e, and
  // the emoji, two units in a QString, stays whole.
  EXPECT_THAT(Say("Ole\u0301\U0001F44D "), ElementsAre("O", "l", "e\u0301", "\U0001F44D", " "));
  EXPECT_EQ(BubbleAlpha(), 1);
  EXPECT_THAT(Say(" "), IsEmpty());
  EXPECT_EQ(BubbleAlpha(), 0);
}

TEST_F(Robot, TheSameTextFadesInAgainOnlyAfterHide) {
  PlayUntilIdle();
  // The text is set again every 0.1 seconds. If each call restarted the fade, the bubble would not
  // be fully visible at the end.
  for (int i = 0; i < 4; ++i) {
    robot->SpeachBubbleSetText("Well done");
    stage.device.Advance(0.1);
  }
  EXPECT_EQ(BubbleAlpha(), 1);

  robot->SpeachBubbleHide();
  EXPECT_EQ(BubbleAlpha(), 0);
  EXPECT_EQ(robot->SpeachBubble->GetRobotTextToSpeak(), "Well done");
  Say("Well done");
  EXPECT_EQ(BubbleAlpha(), 1);

  robot->SpeachBubbleSetText("Hidden while fading in");
  robot->SpeachBubbleHide();
  // Hiding also has to stop a fade that is under way, or the bubble would come back during this
  // second.
  stage.device.Advance(1);
  EXPECT_EQ(BubbleAlpha(), 0);
}

TEST_F(Robot, ItsBubbleKeepsClearOfTheLeftEdge) {
  robot->setX(0);
  stage.device.RunFrames();
  Say("This is said during the walk, and is long enough to fill the bubble");
  PlayUntilIdle();
  const QQuickItem* bubble = robot->SpeachBubble->Bubble;
  // The robot stands at the very left, where a centred wide bubble would leave the screen, so it
  // is held 40 from the edge. The short text fits and is centred again.
  EXPECT_NEAR(bubble->mapToItem(stage.window.Canvas(), {}).x(), 40, 0.01);
  Say("Hi you");
  EXPECT_EQ(bubble->x(), -bubble->width() / 2);
}

}  // namespace
}  // namespace kelvo
