/*
 * Asks for one amount of money and hands it to a callback. Setup copies the name, the opening
 * amount and the callback out of the settings, so it has to run before SetLocalization and OnStart
 * use them. The amount is not stored while typing: Typed parses the field afresh whenever it is
 * needed.
 */
#include "screens/chore_editor/multi_chore_reward_edit_screen.h"

#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {

MultiChoreRewardEditScreen::MultiChoreRewardEditScreen(QQuickItem* parent) : BaseFadeInFadeOutResultDialog(parent) {}

void MultiChoreRewardEditScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<MultiChoreRewardEditScreenSettings>(settings);
  if (!record) return;
  m_name = record->allowancename;
  m_openingReward = ProfileLocale::AsCurrencyNoSymbol(record->reward, true);
  m_blockResult = record->ResultAction;
}

void MultiChoreRewardEditScreen::SetLocalization() {
  BaseFadeInFadeOutResultDialog::SetLocalization();
  Message->SetText(Tr("NEW_CHORE_SCREEN_EDIT_REWARD_MESSAGE", m_name));
  SetInputFieldMark(Reward, Tr("NEW_CHORE_SCREEN_ENTER_REWARD"));
}

void MultiChoreRewardEditScreen::SubscribeEvents() {
  // A second call without UnsubscribeEvents in between adds nothing; otherwise one end of editing
  // would run the handler twice.
  if (!m_listeners.empty()) return;
  m_listeners = {
      connect(Reward, &TQ_RichInputField::onEndEdit, this, &MultiChoreRewardEditScreen::OnInputFieldEndEdit)};
}

void MultiChoreRewardEditScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& listener : m_listeners) disconnect(listener);
  m_listeners.clear();
}

void MultiChoreRewardEditScreen::OnStart() {
  BaseFadeInFadeOutResultDialog::OnStart();
  Reward->SetText(m_openingReward);
}

Decimal MultiChoreRewardEditScreen::Typed() const {
  Decimal amount;
  // Text that cannot be parsed counts as zero, not as the opening amount, both in the field and in
  // the result.
  if (!ProfileLocale::TryParse(Reward->Text(), amount)) amount = Decimal(0);
  return amount;
}

void MultiChoreRewardEditScreen::OnInputFieldEndEdit(const QString&) {
  Reward->SetText(ProfileLocale::AsCurrencyNoSymbol(Typed(), true));
  SetChangesMade(true);
}

void MultiChoreRewardEditScreen::InvokeResultBlock() {
  // Parses the field itself, so the result does not depend on OnInputFieldEndEdit having run
  // first.
  if (m_blockResult) m_blockResult(Typed());
}

}  // namespace kelvo
