/*
 * Offers a ready-made message for editing and hands the edited text to the callback that came with
 * the settings. Setup has to run before OnStart, which puts the stored name into the text.
 */
#include "screens/settings/send_chore_reminder_screen.h"

#include "platform/text_table.h"

namespace kelvo {

SendChoreReminderScreen::SendChoreReminderScreen(QQuickItem* parent) : BaseFadeInFadeOutResultDialog(parent) {}

void SendChoreReminderScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto reminder = std::dynamic_pointer_cast<SendChoreReminderScreenSettings>(settings);
  if (!reminder) return;
  m_name = reminder->name;
  m_blockResult = reminder->ResultAction;
}

void SendChoreReminderScreen::SetLocalization() {
  BaseFadeInFadeOutResultDialog::SetLocalization();
  Heading->SetText(Tr("SEND_CHORE_REMINDER_SCREEN_TITLE"));
  if (OKButton) OKButton->SetText(Tr("COMMON_SEND"));
}

void SendChoreReminderScreen::OnStart() { MessageEdit->SetText(Tr("NOTIFICATION_CHORES_NOW_REMINDER", m_name)); }

bool SendChoreReminderScreen::CanInvokeResultBlock() {
  // Counts UTF-16 units, so many emoji take two or more. 200 units pass and 201 are refused;
  // blanks are not trimmed, so a single space passes as a message.
  const qsizetype length = MessageEdit->Text().size();
  if (length >= 1 && length <= kLongestMessage) return true;
  ShowAlert(Tr("SEND_CHORE_REMINDER_SCREEN_ERROR_TITLE"), length == 0
                                                              ? Tr("SEND_CHORE_REMINDER_SCREEN_NOMESSAGE_TEXT")
                                                              : Tr("SEND_CHORE_REMINDER_SCREEN_MESSAGE_TOO_LONG"));
  return false;
}

// Passes on the text as it stands in the field at this moment, so edits made after the ready-made
// text was set are included.
void SendChoreReminderScreen::InvokeResultBlock() { m_blockResult(MessageEdit->Text()); }

}  // namespace kelvo
