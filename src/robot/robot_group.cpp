/*
 * Drives the robot through a queue of clips and moves the whole group by the root motion of the
 * clip that plays. A request first goes through PrepareFor, which sees to the intro and puts a
 * chore away, then queues its clips and calls StartNextAnimation. From there on the player's
 * Completed signal brings up the next item. Requests don't cut a clip short: while m_currentTrack
 * is set, they just change what comes after it.
 */
#include "robot/robot_group.h"

#include <algorithm>
#include <cmath>

#include "core/local_data_keeper.h"
#include "platform/frame_loop.h"
#include "platform/log.h"

namespace kelvo {
namespace {

using BotAnimation = RobotGroup::BotAnimation;
using enum RobotGroup::BotAnimation;

constexpr int kTrack = 0;
// The intro takes two thirds of its normal time. The distance stays the same, as it comes from the
// clips' root motion.
constexpr double kIntroTimeScale = 1.5;

// In the order of `BotAnimation`.
constexpr std::array<const char*, 30> kClipNames = {
    nullptr,          "animals_start", "animals_main",  "animals_end",   "clean_start",
    "clean_main",     "clean_end",     "evening_start", "evening_main",  "evening_end",
    "homework_start", "homework_main", "homework_end",  "intro_walk",    "intro_stop",
    "main_idle",      "money_start",   "money_main",    "money_end",     "morning_start",
    "morning_main",   "morning_end",   "sad",           "washcar_start", "washcar_main",
    "washcar_end",    "yard_start",    "yard_main",     "yard_end",      "hidden"};

struct Family {
  BotAnimation start;
  BotAnimation main;
  BotAnimation end;
  // When false, the mop and the bucket play the hidden clip; otherwise they play the clip of the
  // same name as the robot's.
  bool withMopAndBucket = true;
};

// Family 1 comes first.
constexpr std::array<Family, 7> kFamilies = {{{ANIMALS_START, ANIMALS_MAIN, ANIMALS_END},
                                              {CLEAN_START, CLEAN_MAIN, CLEAN_END},
                                              {EVENING_START, EVENING_MAIN, EVENING_END},
                                              {HOMEWORK_START, HOMEWORK_MAIN, HOMEWORK_END, false},
                                              {MORNING_START, MORNING_MAIN, MORNING_END},
                                              {WASH_CAR_START, WASH_CAR_MAIN, WASH_CAR_END},
                                              {YARD_START, YARD_MAIN, YARD_END}}};

// From the name of a clip's event to that of its sound file. Two events may share a sound, and one
// that isn't listed is silent.
const std::map<QString, QString> kSoundOfEvent = {
    {"step_left", "step_left"},         {"step_right", "step_right"}, {"step_soft", "step_soft"},
    {"bucket_rattle", "bucket_rattle"}, {"mop_shake", "mop_shake"},   {"bucket_end", "money_down"},
    {"money_down", "money_down"},       {"money_up", "money_up"},     {"sad", "sad"},
    {"safe_close", "safe_close"},       {"safe_open", "safe_open"}};

const Family* FamilyOf(BotAnimation animation) {
  const auto found = std::ranges::find_if(kFamilies, [animation](const Family& family) {
    return animation == family.start || animation == family.main || animation == family.end;
  });
  return found == kFamilies.end() ? nullptr : &*found;
}

}  // namespace

QString RobotGroup::NameForAnimation(BotAnimation animation) {
  // The enum's value is the index into kClipNames, so a new animation needs its name at the same
  // place: SAD is 22, and so is "sad".
  const auto index = static_cast<size_t>(animation);
  return index < kClipNames.size() ? QString(kClipNames[index]) : QString();
}

// For a distance of 600, a walk of 200 and a stop of 100, 500 / 200 = 2.5 is rounded up to 3
// cycles, which cover 700 with the stop. A distance shorter than the stop gives 0.
int RobotGroup::IntroWalkRepeat(double distance, double walk, double stop) {
  return walk > 0 ? std::max(0, static_cast<int>(std::ceil((distance - stop) / walk))) : 0;
}

RobotGroup::BotAnimation RobotGroup::StartAnimationOf(int family) {
  return family >= 1 && family <= std::ssize(kFamilies) ? kFamilies[family - 1].start : BotAnimation::NONE;
}

// While a chore is being shown, another call changes nothing, whatever its family; the state has
// to leave CHORES first. A number that is no family adds no clips and leaves the state at NONE.
void RobotGroup::ShowChore(int family) {
  if (!PrepareFor(BotAnimationState::CHORES)) return;
  if (family >= 1 && family <= std::ssize(kFamilies)) {
    AddAnimation({kFamilies[family - 1].start});
    AddAnimation({kFamilies[family - 1].main, true});
    m_animationState = BotAnimationState::CHORES;
  }
  StartNextAnimation();
}

// The state outlasts the clips: it is still MONEY when the robot is back in MAIN_IDLE, so a second
// call does nothing until GotoNeutral or another request has changed it. ShowSad works the same
// way.
void RobotGroup::ShowMoney() {
  if (PrepareFor(BotAnimationState::MONEY))
    PlayThenIdle(BotAnimationState::MONEY, {MONEY_START, MONEY_MAIN, MONEY_END});
}

void RobotGroup::ShowSad() {
  if (PrepareFor(BotAnimationState::SAD)) PlayThenIdle(BotAnimationState::SAD, {SAD});
}

void RobotGroup::GotoNeutral() {
  if (m_listStates.empty()) {
    Log::Error("Queue should never be empty");
    return;
  }
  const BotAnimation last = m_listStates.back().animation;
  if (const Family* family = FamilyOf(last); family && last == family->main) {
    // The end clip takes the place of the repeating main clip, so a queue of CLEAN_MAIN becomes
    // CLEAN_END, MAIN_IDLE. The playing clip reaches them when it completes.
    AddAnimation({family->end});
    AddAnimation({MAIN_IDLE, true});
  }
  m_animationState = BotAnimationState::NONE;
}

bool RobotGroup::IsRobotIdle() const {
  // A repeating item stays in the queue while it plays, so a size of 1 means that nothing else is
  // waiting.
  return IsRobotChoreIdle() || (m_currentAnimation == MAIN_IDLE && m_listStates.size() < 2);
}

bool RobotGroup::IsRobotChoreIdle() const {
  const Family* family = FamilyOf(m_currentAnimation);
  return family && m_currentAnimation == family->main && m_listStates.size() < 2;
}

bool RobotGroup::IsRobotChoreStart() const {
  const Family* family = FamilyOf(m_currentAnimation);
  return family && m_currentAnimation == family->start;
}

void RobotGroup::SpeachBubbleSetText(const QString& text) {
  if (SpeachBubble) SpeachBubble->SetText(text);
}

void RobotGroup::SpeachBubbleHide() {
  if (SpeachBubble) SpeachBubble->Hide();
}

void RobotGroup::componentComplete() {
  QQuickItem::componentComplete();
  for (FigureItem* skeleton : Skeletons()) skeleton->setVisible(false);
  connect(TapArea, &Button::Clicked, this, &RobotGroup::Tapped);
  // Waiting a frame leaves time to set the screen and the position, from which Start works out
  // where the walk begins.
  FrameLoop::Instance().NextFrame(this, [this] { Start(); });
}

// Layout units of the parent for each stride of root motion.
double RobotGroup::RobotScale() const { return FigureItem::kUnitsPerStride * scale(); }

QPointF RobotGroup::GetTotalRootMotion(const QString& name) const {
  const Clip* clip = RobotSkeleton->Player().Data().FindClip(name);
  return clip ? clip->RootMotionAt(clip->length) - clip->RootMotionAt(0) : QPointF();
}

QPointF RobotGroup::GetRootMotionAtTime(double time) const {
  return m_rootMotionClip ? m_rootMotionClip->RootMotionAt(time) : QPointF();
}

void RobotGroup::Start() {
  if (std::exchange(m_startedEntry, true)) return;
  const FigurePlayer* player = &RobotSkeleton->Player();
  // These connections come before ShowRobotIfHidden, which starts the first clip; without its
  // Started signal that clip would have no root motion.
  connect(player, &FigurePlayer::Started, this, &RobotGroup::OnRobotStart);
  connect(player, &FigurePlayer::EventReached, this, &RobotGroup::OnRobotEvent);
  connect(player, &FigurePlayer::Completed, this, &RobotGroup::OnRobotComplete);
  connect(player, &FigurePlayer::UpdateLocal, this, &RobotGroup::OnUpdateLocal);
  // A text that is set during the walk must not stay pushed aside.
  if (SpeachBubble) connect(this, &QQuickItem::xChanged, SpeachBubble, &RobotSpeachBubble::KeepOnScreen);
  SpeachBubbleHide();
  ShowRobotIfHidden();
}

// Steps back so far that a whole number of walk cycles and the stop end where the group stands now.
void RobotGroup::ShowRobotIfHidden() {
  const double walk = GetTotalRootMotion(NameForAnimation(INTRO_WALK)).x() * RobotScale();
  const double stop = GetTotalRootMotion(NameForAnimation(INTRO_STOP)).x() * RobotScale();
  // Half of both widths is the least that takes a group centred on the screen wholly out of view.
  m_introWalkRepeat = IntroWalkRepeat((width() + (Screen ? Screen->width() : 0)) / 2, walk, stop);
  setX(x() - (stop + walk * m_introWalkRepeat));
  for (FigureItem* skeleton : Skeletons()) skeleton->setVisible(true);
  AddIntroWalk();
}

void RobotGroup::AddIntroWalk() {
  std::vector<BotAnimation> intro(m_introWalkRepeat, INTRO_WALK);
  intro.push_back(INTRO_STOP);
  PlayThenIdle(BotAnimationState::INTRO, intro);
}

// Leaves whatever else is being shown. False when the robot is in that state already.
bool RobotGroup::PrepareFor(BotAnimationState state) {
  // What is asked for ahead of the first frame still comes after the intro.
  Start();
  if (m_animationState == state) return false;
  // Even when this queues an end clip, MAIN_IDLE is last afterwards, and the caller's first clip
  // replaces it. The caller also sets the new state.
  if (m_animationState != BotAnimationState::NONE) GotoNeutral();
  return true;
}

void RobotGroup::PlayThenIdle(BotAnimationState state, const std::vector<BotAnimation>& animations) {
  m_animationState = state;
  for (const BotAnimation animation : animations) AddAnimation({animation});
  AddAnimation({MAIN_IDLE, true});
  StartNextAnimation();
}

void RobotGroup::AddAnimation(AnimationQueueItem item) {
  // Keeps a repeating item from standing anywhere but at the end. If its clip is playing, it still
  // plays to its end.
  if (!m_listStates.empty() && m_listStates.back().repeat) m_listStates.pop_back();
  m_listStates.push_back(item);
}

void RobotGroup::StartNextAnimation() {
  if (m_listStates.empty() || m_currentTrack) return;
  const AnimationQueueItem next = m_listStates.front();
  // A repeating item stays in front and starts again at each completion. Any other is removed, so
  // it needs a successor, or the robot would have nothing left to play.
  if (!next.repeat) {
    if (m_listStates.size() == 1) {
      Log::Error("The last item in the queue should always be a repeat animation");
      return;
    }
    m_listStates.pop_front();
  }
  StartAnimation(next.animation);
}

void RobotGroup::StartAnimation(BotAnimation animation) {
  const bool isIntro = animation == INTRO_WALK || animation == INTRO_STOP;
  for (FigureItem* skeleton : Skeletons()) skeleton->Player().SetTimeScale(isIntro ? kIntroTimeScale : 1);

  m_currentAnimation = animation;
  // Motion is counted from where the group stands as the clip begins, so successive walk cycles
  // add up.
  m_groupTrackStartPos = position();
  m_currentTrack = RobotSkeleton->Player().SetAnimation(kTrack, NameForAnimation(animation));
  const Family* family = FamilyOf(animation);
  const QString friendsClip = NameForAnimation(family && family->withMopAndBucket ? animation : HIDDEN);
  MopSkeleton->Player().SetAnimation(kTrack, friendsClip);
  BucketSkeleton->Player().SetAnimation(kTrack, friendsClip);
  // Sent last, so that a listener sees the new state and whatever it asks for is queued behind
  // this clip.
  emit AnimationStartedEvent(animation);
}

void RobotGroup::OnRobotStart(int track) { m_rootMotionClip = RobotSkeleton->Player().Track(track)->clip; }

void RobotGroup::OnRobotEvent(const QString& name) {
  const auto sound = kSoundOfEvent.find(name);
  if (sound == kSoundOfEvent.end() || !LocalDataKeeper::Instance().IsSoundEffectsEnable()) return;
  AudioClipPtr& clip = m_sounds[sound->second];
  if (!clip) clip = AudioClip::FromFile(":/assets/sounds/" + sound->second + ".wav");
  AudioPlayer::Instance().Stop(clip);
  AudioPlayer::Instance().Play(clip);
}

void RobotGroup::OnRobotComplete() {
  // Has to be cleared first, as StartNextAnimation does nothing while a track is set.
  m_currentTrack = nullptr;
  m_rootMotionClip = nullptr;
  StartNextAnimation();
}

// The figure stays in its rectangle and the whole group travels instead.
void RobotGroup::OnUpdateLocal(Pose& pose) {
  if (!m_currentTrack) return;
  // From x = 100, a motion of 0.5 strides at 80 units each leads to 140. The root joint is then
  // set to 0, or the figure would move inside the moving group as well.
  setPosition(m_groupTrackStartPos + GetRootMotionAtTime(m_currentTrack->time) * RobotScale());
  pose[kRootJoint][Channel::X] = 0;
  pose[kRootJoint][Channel::Y] = 0;
}

}  // namespace kelvo
