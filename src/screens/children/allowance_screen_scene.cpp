// The robot and the room behind it on a child's screen: when the robot comes and goes, what it acts out and says, when
// the next-chore card rises, and how the room fades from one chore's mess to its tidy state and on to the next.

#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/setting_key.h"
#include "model/user_profile.h"
#include "platform/frame_loop.h"
#include "platform/text_table.h"
#include "screens/children/allowance_screen.h"
#include "screens/framework/navigation_controller.h"

namespace kelvo {

namespace {
constexpr double kRobotUpdateDelay = 0.1;
constexpr double kRobotResetDelay = 1;
// From the middle of the bottom edge, in layout units, y up.
constexpr QPointF kRobotOffset{-130, 69};
}  // namespace

using Anim = RobotGroup::BotAnimation;

// Does nothing when the setting is off, no child is loaded or a robot already stands, so callers
// need not check first. It can also return without a robot, and the other methods therefore test
// m_robot.
void AllowanceScreen::InstantiateRobot() {
  if (!LocalDataKeeper::Instance().IsShowRobotEnabled() || !_allowance || m_robot) return;
  // The stage's layouts may not have run yet, and the robot is placed by the size they give.
  std::vector<QQuickItem*> chain;
  // Collected from the robot's parent outwards and then polished in reverse, so that an outer
  // layout has sized its children before an inner one shares out that size.
  for (QQuickItem* item = RobotParent; item && item != this; item = item->parentItem()) chain.push_back(item);
  for (auto item = chain.rbegin(); item != chain.rend(); ++item) (*item)->ensurePolished();
  // Without a height there is no bottom edge to stand on; m_robot stays null and a later call may
  // try again.
  if (RobotParent->height() <= 0) return;
  m_robot = Templates::Make<RobotGroup>(RobotTemplate, RobotParent);
  if (!m_robot) return;
  m_robot->Screen = this;
  // Bottom-centred and shifted; the robot moves itself from there, so it is placed rather than anchored.
  m_robot->setX((RobotParent->width() - m_robot->width()) / 2 + kRobotOffset.x());
  // The offset counts upwards while Qt's y grows downwards, so it is subtracted: a parent 1000
  // high and a robot 300 high give 1000 - 300 - 69 = 631.
  m_robot->setY(RobotParent->height() - m_robot->height() - kRobotOffset.y());
  connect(m_robot, &RobotGroup::AnimationStartedEvent, this, &AllowanceScreen::OnAnimationStarted);
  connect(m_robot, &RobotGroup::Tapped, this, &AllowanceScreen::OnRobotTapped);
}

void AllowanceScreen::RemoveRobot() {
  if (!m_robot) return;
  // Losing its parent takes the robot off the scene at once, while deleteLater keeps the object
  // until control is back in the event loop, so a signal it is still sending can finish. Clearing
  // the pointer lets InstantiateRobot build a new one straight away.
  m_robot->setParentItem(nullptr);
  m_robot->deleteLater();
  m_robot = nullptr;
}

void AllowanceScreen::ScheduleUpdateRobot() {
  FrameLoop::Instance().After(kRobotUpdateDelay, this, [this] { UpdateRobot(); });
}

void AllowanceScreen::ResetRobotWithDelay() {
  RemoveRobot();
  if (!LocalDataKeeper::Instance().IsShowRobotEnabled()) return;
  const int event = ++m_nSizeOrientationEvent;
  // A burst of size changes builds the robot once, after the last of them.
  DelayAction(kRobotResetDelay, [this, event] {
    // Of three quick calls numbered 1, 2 and 3, each wakes to find the counter at 3, so only the
    // third goes on.
    if (event != m_nSizeOrientationEvent) return;
    InstantiateRobot();
    ScheduleUpdateRobot();
  });
}

void AllowanceScreen::OnLocalSettingChanged(const QString& key) {
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  if (key == SettingKey::kShowRobot) {
    if (!device.IsShowRobotEnabled()) return RemoveRobot();
    InstantiateRobot();
    ScheduleUpdateRobot();
  } else if (key == SettingKey::kShowChoreBackground) {
    ShowBackgrounds();
  }
}

void AllowanceScreen::ShowBackgrounds() {
  const bool shown = LocalDataKeeper::Instance().IsShowChoreBackgroundEnabled();
  ThemeBackFader->setVisible(shown);
  ThemeFrontFader->setVisible(shown);
}

// Picks what the robot acts out, first match first: a chore due today that has a theme, an account
// at its goal, a negative level, chores assigned today, and otherwise neutral. Each branch stores
// the animation that the speech bubble waits for before it starts the robot, so that
// OnAnimationStarted can already match a start reported during the call.
void AllowanceScreen::UpdateRobot() {
  if (!LocalDataKeeper::Instance().IsShowRobotEnabled()) {
    // With no robot there is no animation start to raise the card, so it is raised here.
    ShowChorePanel();
    return RemoveRobot();
  }
  if (!m_robot) return;
  m_speachUpdateAnimation = Anim::NONE;
  if (!_allowance) return;
  m_robot->setVisible(true);
  const Allowance& child = *_allowance;
  const std::optional<ChoreThemes::ThemeData> todo = m_themeStateCurrent ? m_themeStateCurrent->todo : std::nullopt;
  if (child.chorestoday >= 1 && todo) {
    const int family = static_cast<int>(todo->bot_animation);
    if (family != 0) {
      // The bubble waits for the start of this chore's own family, which is what the robot plays first.
      m_speachUpdateAnimation = RobotGroup::StartAnimationOf(family);
      return m_robot->ShowChore(family);
    }
    // Family 0 has no chore act to wait for, so the card rises now instead of from
    // OnAnimationStarted.
    ShowChorePanel();
    m_speachUpdateAnimation = Anim::MAIN_IDLE;
    return m_robot->GotoNeutral();
  }
  if (child.GetAccountsAtGoalCount() > 0) {
    m_speachUpdateAnimation = Anim::MONEY_START;
    return m_robot->ShowMoney();
  }
  if (child.chorecount > 0) {
    if (child.level < 0) {
      m_speachUpdateAnimation = Anim::SAD;
      return m_robot->ShowSad();
    }
    if (child.HasChoresAssignedToday()) {
      m_speachUpdateAnimation = Anim::MONEY_START;
      return m_robot->ShowMoney();
    }
  }
  m_speachUpdateAnimation = Anim::MAIN_IDLE;
  m_robot->GotoNeutral();
}

void AllowanceScreen::OnAnimationStarted(RobotGroup::BotAnimation animation) {
  if (!LocalDataKeeper::Instance().IsShowRobotEnabled()) return;
  // During a chore act the card waits until the robot has reached its chore idle.
  if (m_robot && m_robot->IsRobotChoreIdle()) ShowChorePanel();
  if (m_speachUpdateAnimation != Anim::NONE && m_speachUpdateAnimation == animation) UpdateSpeachBubble();
}

// A tap plays the current act again, by way of neutral. Taps while the robot is not idle are
// ignored, so an act is not cut short.
void AllowanceScreen::OnRobotTapped() {
  if (!m_robot || !m_robot->IsRobotIdle()) return;
  m_robot->GotoNeutral();
  UpdateRobot();
}

// Returns a text key and the value to put into that text; an empty key empties the bubble. The
// order of the tests is the priority: chores still to do, then reached goals, then missed
// allowance, then the general lines.
std::pair<QString, QString> AllowanceScreen::SpeachFor(const Allowance& child, int period, bool anyChildHasChores) {
  const auto goals = [&child]() -> std::pair<QString, QString> {
    const std::vector<ExtraAccountPtr> atGoal = child.GetAccountsAtGoal();
    if (atGoal.size() == 1) return {"ALLOWANCE_SCREEN_GOAL_REACHED_ONE", atGoal.front()->name};
    // One account at its goal is called by name, several by their number.
    if (atGoal.size() > 1) return {"ALLOWANCE_SCREEN_GOAL_REACHED_MULTI", QString::number(atGoal.size())};
    return {};
  };
  if (child.HasChoreAssignments()) {
    if (child.chorestoday > 0) return {"ALLOWANCE_SCREEN_CHORES_TODO", {}};
    if (auto goal = goals(); !goal.first.isEmpty()) return goal;
    if (child.level < 0) {
      // The level counts missed periods below zero: with a weekly allowance, -1 gives the "this
      // week" text without a number, and -3 gives the "n weeks" text with "3".
      const bool one = child.level == -1;
      const QString count = QString::number(-child.level);
      switch (static_cast<AllowanceRepeatTypes>(period)) {
        case AllowanceRepeatTypes::Daily:
          return one ? std::pair<QString, QString>{"ALLOWANCE_SCREEN_NO_ALLOWANCE_TODAY", {}}
                     : std::pair<QString, QString>{"ALLOWANCE_SCREEN_NO_ALLOWANCE_N_DAYS", count};
        case AllowanceRepeatTypes::Weekly:
          return one ? std::pair<QString, QString>{"ALLOWANCE_SCREEN_NO_ALLOWANCE_THIS_WEEK", {}}
                     : std::pair<QString, QString>{"ALLOWANCE_SCREEN_NO_ALLOWANCE_N_WEEKS", count};
        case AllowanceRepeatTypes::Monthly:
          return one ? std::pair<QString, QString>{"ALLOWANCE_SCREEN_NO_ALLOWANCE_THIS_PERIOD", {}}
                     : std::pair<QString, QString>{"ALLOWANCE_SCREEN_NO_ALLOWANCE_N_PERIODS", count};
        default: return {"", {}};
      }
    }
    return {child.HasChoresAssignedToday() ? "ALLOWANCE_SCREEN_CHORES_ALL_DONE" : "ALLOWANCE_SCREEN_NO_CHORES_TODAY",
            {}};
  }
  if (anyChildHasChores) {
    if (auto goal = goals(); !goal.first.isEmpty()) return goal;
    return {"ALLOWANCE_SCREEN_NO_CHORES_ASSIGNED", {}};
  }
  return {"ALLOWANCE_SCREEN_TAP_THE_CHORES_BUTTON", {}};
}

void AllowanceScreen::UpdateSpeachBubble() {
  if (!Profiles().CurrentUser() || !m_robot) return;
  if (!LocalDataKeeper::Instance().IsShowRobotEnabled() || !_allowance) return m_robot->SpeachBubbleHide();
  const auto [key, value] = SpeachFor(*_allowance, _period, Allowances().AnyChildHasChoreAssignments());
  m_robot->SpeachBubbleSetText(key.isEmpty() ? QString() : Tr(key, value));
}

// Hides the card when its setting is off. Otherwise it only ever raises it, and only with a next
// chore and while the screen is visible.
void AllowanceScreen::ShowChorePanel() {
  if (!LocalDataKeeper::Instance().IsShowNextChoreEnabled()) return ChorePanel->Hide(false);
  if (_allowance && _allowance->nextchore && Visible()) ChorePanel->Show();
}

void AllowanceScreen::StartThemeTransition() {
  if (!m_themeStateNext) return;
  // An equal state is dropped, so a refresh that changes nothing does not fade the room again.
  if (ChoreThemes::State::Equal(m_themeStateNext, m_themeStateCurrent)) {
    m_themeStateNext.reset();
    return;
  }
  // Read before the current state is overwritten. The very first state has no earlier room to
  // finish, so it skips the messy-to-tidy part.
  const bool hadState = m_themeStateCurrent.has_value();
  m_themeStateCurrent = std::exchange(m_themeStateNext, std::nullopt);
  ShowBackgrounds();
  if (hadState && m_themeStateCurrent->done) return DoDoneThemeFadeIn();
  DoTodoThemeFadeIn();
}

void AllowanceScreen::DoDoneThemeFadeIn() {
  const ChoreThemes::ThemeData& done = *m_themeStateCurrent->done;
  const double time = NavigationController::AnimateTime;
  // The fades here all run as tweens on ThemeBackFader, even those that also drive the front, so
  // this one call stops a running chain before it can write opacities or start its next step.
  TQTween::RemoveAll(ThemeBackFader);
  ThemeBackFader->setOpacity(1);
  ThemeBack->SetSource(done.messy);
  ThemeFrontFader->setOpacity(0);
  ThemeFront->SetSource(done.clean);
  TQTween::Tween(ThemeBackFader, time, time)
      .OnUpdate([this](double p) {
        ThemeBackFader->setOpacity(1 - p);
        ThemeFrontFader->setOpacity(p);
      })
      .OnComplete([this] {
        // The back layer takes over the tidy picture before the opacities swap, so the room looks
        // the same while the front layer becomes free.
        ThemeBack->SetSource(ThemeFront->Source());
        ThemeBackFader->setOpacity(1);
        ThemeFrontFader->setOpacity(0);
        DoDoneThemeFadeOut();
      });
}

void AllowanceScreen::DoDoneThemeFadeOut() {
  // Without a next chore the finished one's tidy room stays.
  if (!m_themeStateCurrent || !m_themeStateCurrent->todo) return;
  const double time = NavigationController::AnimateTime;
  TQTween::Tween(ThemeBackFader, time, time)
      .OnUpdate([this](double p) { ThemeBackFader->setOpacity(1 - p); })
      .OnComplete([this] { DoTodoThemeFadeIn(); });
}

// Resets both layers first, so it works after the fade-out as well as when called directly by
// StartThemeTransition.
void AllowanceScreen::DoTodoThemeFadeIn() {
  TQTween::RemoveAll(ThemeBackFader);
  ThemeBackFader->setOpacity(0);
  ThemeFrontFader->setOpacity(0);
  if (m_themeStateCurrent && m_themeStateCurrent->todo) {
    ThemeBack->SetSource(m_themeStateCurrent->todo->messy);
    TQTween::Tween(ThemeBackFader, 0, NavigationController::AnimateTime).OnUpdate([this](double p) {
      ThemeBackFader->setOpacity(p);
    });
    return;
  }
  // Nothing to do next: the room appears without a fade, as the finished chore's tidy picture or
  // else a random clean one.
  ThemeBackFader->setOpacity(1);
  ThemeBack->SetSource(m_themeStateCurrent && m_themeStateCurrent->done ? m_themeStateCurrent->done->clean
                                                                        : ChoreThemes::GetRandomCleanImage());
}

}  // namespace kelvo
