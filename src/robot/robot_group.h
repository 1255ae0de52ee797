#pragma once

#include <QPointer>
#include <QQuickItem>
#include <deque>
#include <map>

#include "controls/button.h"
#include "platform/audio.h"
#include "robot/figure_item.h"
#include "robot/robot_speach_bubble.h"

namespace kelvo {

// The robot with its mop, its bucket and its speech bubble. It walks in during its first frames and then works through
// a queue of animations whose last one repeats. It moves itself, so place it by x and y, not with anchors.
class RobotGroup : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(RobotGroupBase)
  Q_PROPERTY(kelvo::FigureItem* robotSkeleton MEMBER RobotSkeleton REQUIRED)
  Q_PROPERTY(kelvo::FigureItem* mopSkeleton MEMBER MopSkeleton REQUIRED)
  Q_PROPERTY(kelvo::FigureItem* bucketSkeleton MEMBER BucketSkeleton REQUIRED)
  Q_PROPERTY(kelvo::RobotSpeachBubble* speachBubble MEMBER SpeachBubble)
  Q_PROPERTY(kelvo::Button* tapArea MEMBER TapArea REQUIRED)

 public:
  enum class BotAnimation {
    NONE,
    ANIMALS_START,
    ANIMALS_MAIN,
    ANIMALS_END,
    CLEAN_START,
    CLEAN_MAIN,
    CLEAN_END,
    EVENING_START,
    EVENING_MAIN,
    EVENING_END,
    HOMEWORK_START,
    HOMEWORK_MAIN,
    HOMEWORK_END,
    INTRO_WALK,
    INTRO_STOP,
    MAIN_IDLE,
    MONEY_START,
    MONEY_MAIN,
    MONEY_END,
    MORNING_START,
    MORNING_MAIN,
    MORNING_END,
    SAD,
    WASH_CAR_START,
    WASH_CAR_MAIN,
    WASH_CAR_END,
    YARD_START,
    YARD_MAIN,
    YARD_END,
    HIDDEN,
  };
  Q_ENUM(BotAnimation)

  enum class BotAnimationState { NONE, INTRO, CHORES, MONEY, SAD };
  Q_ENUM(BotAnimationState)

  using QQuickItem::QQuickItem;

  // The name of the animation's clip; null when it has none.
  static QString NameForAnimation(BotAnimation animation);
  // How many walk cycles and one stop cover the distance; none when the walk gets nowhere.
  static int IntroWalkRepeat(double distance, double walk, double stop);

  // The animation with which a chore of this family begins; NONE for a number that is no family.
  static BotAnimation StartAnimationOf(int family);
  // Acts out a chore of this family (a `ChoreThemes::ThemeBotAnimation`) until something else is asked for.
  void ShowChore(int family);
  void ShowMoney();
  void ShowSad();
  // Puts the chore away, once the animation that is playing has ended.
  void GotoNeutral();

  BotAnimationState AnimationState() const { return m_animationState; }
  bool IsRobotIdle() const;
  bool IsRobotChoreIdle() const;
  bool IsRobotChoreStart() const;

  void SpeachBubbleSetText(const QString& text);
  void SpeachBubbleHide();

  // The screen across which the robot walks in. Set it, and the group's position, before the first frame.
  QPointer<QQuickItem> Screen;
  FigureItem* RobotSkeleton = nullptr;
  FigureItem* MopSkeleton = nullptr;
  FigureItem* BucketSkeleton = nullptr;
  RobotSpeachBubble* SpeachBubble = nullptr;
  Button* TapArea = nullptr;

 signals:
  void AnimationStartedEvent(kelvo::RobotGroup::BotAnimation animation);
  void Tapped();

 protected:
  void componentComplete() override;

 private:
  struct AnimationQueueItem {
    BotAnimation animation = BotAnimation::NONE;
    // Stays and plays again until something is queued behind it.
    bool repeat = false;
  };

  std::array<FigureItem*, 3> Skeletons() const { return {RobotSkeleton, MopSkeleton, BucketSkeleton}; }
  double RobotScale() const;
  QPointF GetTotalRootMotion(const QString& name) const;
  QPointF GetRootMotionAtTime(double time) const;

  void Start();
  void ShowRobotIfHidden();
  void AddIntroWalk();
  bool PrepareFor(BotAnimationState state);
  void PlayThenIdle(BotAnimationState state, const std::vector<BotAnimation>& animations);
  void AddAnimation(AnimationQueueItem item);
  void StartNextAnimation();
  void StartAnimation(BotAnimation animation);

  void OnRobotStart(int track);
  void OnRobotEvent(const QString& name);
  void OnRobotComplete();
  void OnUpdateLocal(Pose& pose);

  std::deque<AnimationQueueItem> m_listStates;
  BotAnimation m_currentAnimation = BotAnimation::NONE;
  BotAnimationState m_animationState = BotAnimationState::NONE;
  const FigurePlayer::TrackEntry* m_currentTrack = nullptr;
  const Clip* m_rootMotionClip = nullptr;
  QPointF m_groupTrackStartPos;
  int m_introWalkRepeat = 0;
  bool m_startedEntry = false;
  // Read when first heard.
  std::map<QString, AudioClipPtr> m_sounds;
};

}  // namespace kelvo
