/*
 * Tests a small text language for jointed figures, and the player that moves them. A script is
 * read into a Cast of figures, poses and clips; a clip changes a pose in place for a given time,
 * and the figure turns that pose into sprites. FigurePlayer does this over time on numbered tracks
 * and signals events along the way. The last tests hold the robot's real files to the same reader
 * and check that its clips join without a jump.
 */
#include <gmock/gmock.h>

#include <QSvgRenderer>

#include "robot/cast.h"
#include "robot/figure_player.h"
#include "support/printers.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// At rest the arm is turned by 90, and "raised" turns it to 0, so a clip from rest to raised runs
// from 90 down to 0. The text ends with a line break, so that appended clips start on their own
// line, and "pet" is the last figure declared before them.
const QString kPuppet = R"(
figure puppet
joint arm puppet at=10,0 turn=90 alpha=0.5
joint hand arm at=20,0 show=fist
figure pet
joint tail pet

pose raised
  arm.turn 0
)";
// Joints are numbered in the order they are declared, after the figure's own root; the pet's tail
// is 1 as well.
constexpr int kArm = 1;

Cast Read(const QString& clips) { return Cast::Read(kPuppet + clips, "parts"); }

TEST(Figure, KeysFollowTheirCurvesBetweenTheClipsTwoPoses) {
  // The clip lasts 2 and turns from 90 to 0. Linear at 0.5 is a quarter of the way: 90 - 22.5 =
  // 67.5. With a key 1:10, time 1.5 lies halfway from 10 to 0, so 5. A step holds 90 until its
  // key's time is reached. Keys at 0 and 2 replace the poses' values, and times outside the clip
  // stay at the nearer end. With "every 0.5", 1.625 is 0.125 into a round, halfway to 40; a round
  // starts from 0, not from rest's 90.
  const struct {
    const char* keys;
    double time;
    double turn;
  } cases[] = {
      {"", 1, 45},
      {"arm.turn linear", 0.5, 67.5},
      {"arm.turn linear 1:10", 1.5, 5},
      {"arm.turn step 1:10", 0.99, 90},
      {"arm.turn step 1:10", 1, 10},
      {"arm.turn 0:5 2:7", -1, 5},
      {"arm.turn 0:5 2:7", 3, 7},
      {"arm.turn in", 1, 68.5},
      {"arm.turn out", 1, 21.5},
      {"arm.turn every 0.5 linear 0.25:40", 1.625, 20},
  };
  for (const auto& test : cases) {
    const Cast cast = Read(QString("clip wave 2 rest raised\n") + test.keys);
    const Figure& puppet = cast.figures.at("puppet");
    Pose pose = puppet.rest;
    puppet.FindClip("wave")->Apply(test.time, pose);
    EXPECT_NEAR(pose[kArm][Channel::Turn], test.turn, 0.5) << test.keys << " at " << test.time;
  }
}

TEST(Figure, ChildrenFollowTheirParents) {
  const Cast cast = Read("");
  const Figure& puppet = cast.figures.at("puppet");
  Pose pose = puppet.rest;
  const std::vector<Sprite> sprites = puppet.Sprites(pose);
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(puppet.pictures[sprites[0].picture], "parts/fist.svg");
  // The hand's point (1, 0) is (21, 0) on the arm, which the turn by 90 makes (0, 21) and the
  // arm's place (10, 21). The arm's alpha reaches the hand too.
  EXPECT_EQ(sprites[0].transform.map(QPointF(1, 0)), QPointF(10, 21));
  EXPECT_EQ(sprites[0].opacity, 0.5);

  // A size of 0 hides a joint along with its children: the fist belongs to the hand, not to the
  // arm.
  pose[kArm][Channel::Size] = 0;
  EXPECT_THAT(puppet.Sprites(pose), IsEmpty());
}

TEST(Cast, GivesAClipToTheFiguresThatItMoves) {
  // "wave" differs from rest only in the puppet's arm, so the pet doesn't get it. "wag" keys a
  // joint of each figure and goes to both.
  const Cast cast = Read("clip wave 1 rest raised\nclip wag 1 rest rest\n arm,tail.at 0.5:3,4");
  EXPECT_THAT(cast.errors, IsEmpty());
  EXPECT_FALSE(cast.figures.at("pet").FindClip("wave"));
  Pose pose = cast.figures.at("pet").rest;
  cast.figures.at("pet").FindClip("wag")->Apply(0.5, pose);
  EXPECT_EQ(QPointF(pose[1][Channel::X], pose[1][Channel::Y]), QPointF(3, 4));
}

TEST(Cast, ReportsLinesThatMakeNoSense) {
  for (const QString line :
       {"leg.turn 0.5:1", "arm.spin 0.5:1", "arm.at 0.5:1", "arm.x 0.6:1 0.4:2", "arm.x 2:1", "arm.x every 0.3 0.1:1",
        "arm.x every 0", "event bang 2", "clip other 0 rest rest", "clip other 1 rest lying", "joint paw arm",
        "joint tail pet", "hose tail paw 5 0,1 tube"}) {
    EXPECT_THAT(Read("clip wave 1 rest rest\n" + line).errors, ElementsAre(line));
  }
}

TEST(FigurePlayer, TellsOfEachEventOnceAndThenOfTheEnd) {
  const Cast cast = Read("clip wave 2 rest raised\n event late 2\n event early 0 0.5");
  FigurePlayer player(cast.figures.at("puppet"));
  QStringList heard;
  QObject::connect(&player, &FigurePlayer::Started, [&] { heard << "started"; });
  QObject::connect(&player, &FigurePlayer::EventReached, [&](const QString& name) { heard << name; });
  QObject::connect(&player, &FigurePlayer::Completed, [&] { heard << "completed"; });

  EXPECT_FALSE(player.SetAnimation(0, "unknown"));
  player.SetAnimation(0, "wave");
  player.SetTimeScale(2);
  player.Advance(0.25);
  // At double speed 0.25 is 0.5 of clip time, and an event exactly at the time reached is
  // included. So "early" is heard for both 0 and 0.5, and the unknown clip has added no "started".
  EXPECT_THAT(heard, ElementsAre("started", "early", "early"));
  player.Advance(10);
  player.Advance(10);
  EXPECT_THAT(heard, ElementsAre("started", "early", "early", "late", "completed"));
  EXPECT_FALSE(player.IsMoving());
  // A finished clip holds its last pose, here "raised", and doesn't fall back to rest.
  EXPECT_EQ(player.CurrentPose()[kArm][Channel::Turn], 0);
}

TEST(FigurePlayer, AHigherTrackOverridesOnlyWhatItKeys) {
  const Cast cast = Read("clip wave 1 raised raised\n arm.x 0:1\nclip poke 1 rest rest\n arm.x 0:2");
  FigurePlayer player(cast.figures.at("puppet"));
  // The higher track is set first, so its number decides and not the order of the calls. "poke"
  // overrides x but leaves the turn to "wave", although its own poses have the arm at 90.
  player.SetAnimation(1, "poke");
  player.SetAnimation(0, "wave");
  EXPECT_EQ(player.CurrentPose()[kArm][Channel::X], 2);
  EXPECT_EQ(player.CurrentPose()[kArm][Channel::Turn], 0);
}

TEST(RobotAssets, AreReadWithoutErrorsAndEveryPictureExists) {
  const Cast cast = Cast::ReadFolder(":/assets/robot");
  EXPECT_THAT(cast.errors, IsEmpty());
  EXPECT_EQ(cast.figures.size(), 3u);
  for (const auto& [name, figure] : cast.figures) {
    for (const QString& path : figure.pictures) EXPECT_TRUE(QSvgRenderer(path).isValid()) << qPrintable(path);
  }
}

// What is drawn at that time, leaving root motion aside.
QStringList Looks(const Figure& figure, const Clip& clip, double time) {
  Pose pose = figure.rest;
  clip.Apply(time, pose);
  pose[kRootJoint][Channel::X] = 0;
  QStringList looks;
  for (const Sprite& sprite : figure.Sprites(pose)) {
    // A point away from the origin shows turning and scaling as well as shifting. Rounding to
    // whole pixels lets tiny differences pass.
    const QPoint corner = sprite.transform.map(QPointF(100, 100)).toPoint();
    looks << QString("%1 %2,%3").arg(figure.pictures[sprite.picture]).arg(corner.x()).arg(corner.y());
  }
  return looks;
}

TEST(RobotAssets, EveryClipBeginsWhereTheOneBeforeItEnds) {
  // Each pair is a clip and one that may follow it. A clip paired with itself is a loop, and a
  // family's start may go straight to its end, skipping the main part.
  std::vector<std::pair<QString, QString>> joins = {{"intro_walk", "intro_walk"}, {"intro_walk", "intro_stop"},
                                                    {"intro_stop", "main_idle"},  {"main_idle", "main_idle"},
                                                    {"main_idle", "sad"},         {"sad", "main_idle"}};
  for (const QString family : {"animals", "clean", "evening", "homework", "money", "morning", "washcar", "yard"}) {
    joins.insert(joins.end(), {{"main_idle", family + "_start"},
                               {family + "_start", family + "_main"},
                               {family + "_main", family + "_main"},
                               {family + "_main", family + "_end"},
                               {family + "_start", family + "_end"},
                               {family + "_end", "main_idle"}});
  }
  // Looping over the member itself keeps the temporary Cast alive until the loop ends.
  for (const auto& [name, each] : Cast::ReadFolder(":/assets/robot").figures) {
    const auto& figure = each;
    const auto clipOrHidden = [&figure](const QString& clip) -> const Clip& {
      // A figure without the clip plays "hidden" instead, so each figure needs that clip: the
      // pointer is followed without a check.
      return *figure.FindClip(figure.FindClip(clip) ? clip : "hidden");
    };
    for (const auto& [first, second] : joins) {
      const Clip& before = clipOrHidden(first);
      EXPECT_EQ(Looks(figure, before, before.length), Looks(figure, clipOrHidden(second), 0))
          << qPrintable(name + ": " + first + ", " + second);
      if (!first.startsWith("intro")) {
        // Looks sets the root's x to 0, so a sideways drift would pass there; this catches it. The
        // intro clips are excepted and may end elsewhere.
        EXPECT_EQ(before.RootMotionAt(before.length), QPointF()) << qPrintable(first);
      }
    }
  }
}

}  // namespace
}  // namespace kelvo
