/*
 * Shows one account tile by splitting the work in two: the setters only store the name, balance
 * and ring values, and Draw puts them on the labels one frame after the component completes.
 * RingFill and ProgressFill read as 0 until Draw has run, so the setters have to be called before
 * that frame. A reached goal also ties the tile to the application's blinker, which flips the
 * check mark's opacity.
 */
#include "screens/children/allowance_screen_extra_account_panel.h"

#include <algorithm>

#include "controls/theme.h"
#include "controls/ui_set_extensions.h"
#include "core/application_controller.h"
#include "model/profile_locale.h"
#include "platform/frame_loop.h"

namespace kelvo {

AllowanceScreenExtraAccountPanel::AllowanceScreenExtraAccountPanel(QQuickItem* parent) : ComponentExt(parent) {}

AllowanceScreenExtraAccountPanel::~AllowanceScreenExtraAccountPanel() = default;

void AllowanceScreenExtraAccountPanel::componentComplete() {
  ComponentExt::componentComplete();
  SetCheckMarkFill(0);
  // Filled right after it is made, drawn on its first frame.
  FrameLoop::Instance().NextFrame(this, [this] { Draw(); });
}

float AllowanceScreenExtraAccountPanel::GoalProgress(const Decimal& total, const Decimal& goal) {
  // A zero or negative goal counts as no goal, which also keeps the division below from dividing
  // by zero.
  if (goal <= 0) return 0;
  // Saving 30 of 40 gives 0.75; 50 of 40 gives 1.25, held to 1; a negative total gives 0.
  return std::clamp(static_cast<float>((total / goal).ToDouble()), 0.0f, 1.0f);
}

void AllowanceScreenExtraAccountPanel::SetText(const QString& name, const Decimal& value, float progress) {
  m_name = name;
  m_valueDV = value;
  m_value = ProfileLocale::AsCurrency(value);
  m_progress = progress;
}

void AllowanceScreenExtraAccountPanel::SetExtraAccount(const ExtraAccount& account) {
  m_name = account.name;
  m_valueDV = account.totalDV;
  m_value = ProfileLocale::AsCurrency(account.totalDV);
  m_ring = account.HasGoal() ? 1 : 0;
  m_progress = account.HasGoal() ? GoalProgress(account.totalDV, account.goalDV) : 0;
  if (account.ReachedGoal()) return FollowBlinker(true);
  SetCheckMarkFill(0);
  FollowBlinker(false);
}

void AllowanceScreenExtraAccountPanel::FollowBlinker(bool follow) {
  // Asking for the state already held does nothing; a second connect would run OnBlink twice for
  // one blink.
  if (!ApplicationController::HasInstance() || m_blinking == follow) return;
  m_blinking = follow;
  if (follow) {
    connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this,
            &AllowanceScreenExtraAccountPanel::OnBlink);
  } else {
    disconnect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this,
               &AllowanceScreenExtraAccountPanel::OnBlink);
  }
}

void AllowanceScreenExtraAccountPanel::Draw() {
  Name->SetText(m_name);
  Balance->SetText(m_value);
  Balance->SetColor(m_valueDV >= 0 ? Theme::Pos_Balance_Dark : Theme::Neg_Balance_Dark);
  UISetExtensions::SetTextMinWidth(Balance);
  // Must be set before fillChanged, because bindings that read the fills again would otherwise
  // still get 0.
  m_shown = true;
  emit fillChanged();
  SetCheckMarkFill(0);
}

// Counts 0, 1, 2 give opacity 1, 0, 1.
void AllowanceScreenExtraAccountPanel::OnBlink(int count) { SetCheckMarkFill(count % 2 == 1 ? 0 : 1); }

void AllowanceScreenExtraAccountPanel::SetCheckMarkFill(double fill) {
  if (CheckMark) CheckMark->setOpacity(fill);
}

void AllowanceScreenExtraAccountSmallTextPanel::SetText(const QString& text) { m_smalltext = text; }

void AllowanceScreenExtraAccountSmallTextPanel::componentComplete() {
  ComponentExt::componentComplete();
  FrameLoop::Instance().NextFrame(this, [this] { SmallText->SetText(m_smalltext); });
}

}  // namespace kelvo
