/*
 * Edits the amount and description of one ledger entry in a dialog and hands the outcome to a
 * callback, leaving the entry itself untouched. Setup takes the entry and the callback, and
 * SetLocalization fills the fields and notes the entry's sign. PressedOK and PressedCancel store a
 * result and go through Dismiss, which fades the dialog out, calls back and then pops the screen.
 */
#include "screens/ledger/ledger_allowance_event_editor_screen.h"

#include "controls/tq_tween.h"
#include "model/profile_locale.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

using Code = AllowanceEvent::EventCodes;

namespace {

// The amount typed, when it is one. An empty field is no amount: it must not pass for 0.
std::optional<Decimal> ReadAmount(const QString& text) {
  Decimal value;
  if (text.trimmed().isEmpty() || !ProfileLocale::TryParse(text, value)) return std::nullopt;
  return value;
}

}  // namespace

LedgerAllowanceEventEditorScreen::LedgerAllowanceEventEditorScreen(QQuickItem* parent) : BaseScreen(parent) {}

void LedgerAllowanceEventEditorScreen::Setup(const ScreenSettingsPtr& settings) {
  // Settings of another type are ignored, and SetLocalization then stops after the title and
  // buttons if there is no entry.
  const auto record = std::dynamic_pointer_cast<LedgerAllowanceEventEditorScreenSettings>(settings);
  if (!record) return;
  m_allowance_event = record->Allowance_Event;
  m_blockResult = record->ResultAction;
}

void LedgerAllowanceEventEditorScreen::SubscribeEvents() {
  m_endEdit =
      connect(AmountEdit, &TQ_RichInputField::onEndEdit, this, &LedgerAllowanceEventEditorScreen::OnInputFieldEndEdit);
}

void LedgerAllowanceEventEditorScreen::UnsubscribeEvents() { disconnect(m_endEdit); }

void LedgerAllowanceEventEditorScreen::SetLocalization() {
  TitleText->SetText(Tr("LEDGER_SCREEN_EDIT_TITLE"));
  SetButtonTitle(CancelButton, Tr("COMMON_CANCEL"));
  SetButtonTitle(OKButton, Tr("COMMON_OK"));
  if (!m_allowance_event) return;
  QString tip;
  // Other codes are logged and return early, before the sign is noted or the fields are filled.
  switch (m_allowance_event->code) {
    case Code::SPEND:
    case Code::REWARD:
    case Code::PUNISH_TOTAL:
    case Code::AUTO_TRANSFER:
    case Code::MANUAL_TRANSFER: tip = Tr("LEDGER_SCREEN_EDIT_AMOUNT_TIP_TEXT"); break;
    case Code::EDIT_TOTAL: tip = Tr("LEDGER_SCREEN_EDIT_ADJUSTMENT_TIP_TEXT"); break;
    default: return Log::Error("that type of event cannot be edited this way.");
  }
  SetInputFieldMark(AmountEdit, tip);
  AmountLabel->SetText(tip);
  // The amount is shown and typed without its sign; a negative entry stays negative.
  m_bNegativeAmount = m_allowance_event->valueDV < 0;
  AmountEdit->allowNegativeValue = false;
  // OnInputFieldEndEdit marks the change, so localizing again doesn't put the old amount over an
  // edited one.
  if (!ChangesMade()) {
    AmountEdit->SetTextWithoutNotify(ProfileLocale::AsCurrencyNoSymbol(m_allowance_event->valueDV.Abs(), true));
    DescriptionEdit->SetTextWithoutNotify(m_allowance_event->desc);
  }
  DescriptionLabel->SetText(Tr("LEDGER_SCREEN_DESCRIPTION_LABEL"));
  SetInputFieldMark(DescriptionEdit, Tr("LEDGER_SCREEN_DESCRIPTION_LABEL"));
}

void LedgerAllowanceEventEditorScreen::OnStart() {
  connect(OKButton, &Button::Clicked, this, &LedgerAllowanceEventEditorScreen::PressedOK);
  connect(CancelButton, &Button::Clicked, this, &LedgerAllowanceEventEditorScreen::PressedCancel);
}

void LedgerAllowanceEventEditorScreen::DoPanelShowing() { Fader->setOpacity(0); }

void LedgerAllowanceEventEditorScreen::DoPanelShown() {
  // A fade still running would set the same opacity, so it is removed first.
  TQTween::RemoveAll(Fader);
  TQTween::Tween(Fader, 0, kFadeTime).OnUpdate([fader = Fader](double p) { fader->setOpacity(p); });
}

// What can't be read stays as typed, for OK to refuse; an amount is shown as money.
void LedgerAllowanceEventEditorScreen::OnInputFieldEndEdit(const QString& text) {
  SetChangesMade(true);
  if (const std::optional<Decimal> amount = ReadAmount(text))
    AmountEdit->SetTextWithoutNotify(ProfileLocale::AsCurrencyNoSymbol(amount->Abs(), true));
}

// An unreadable amount returns before Dismiss, so the dialog stays open with the typed text. The
// field is read afresh because ending an edit leaves such text in place.
void LedgerAllowanceEventEditorScreen::PressedOK() {
  if (m_dismissing) return;
  AmountEdit->DeactivateInputField();
  const std::optional<Decimal> amount = ReadAmount(AmountEdit->Text());
  if (!amount) return ShowErrorMessage(Tr("LEDGER_SCREEN_VALUE_PARSE_ERROR"));
  m_bOK = true;
  // For an entry of -5.00, shown as 5.00, typing 7 gives -7, and so does typing -7, since Abs
  // drops the typed sign.
  m_amount_result = m_bNegativeAmount ? -amount->Abs() : amount->Abs();
  m_desciption_result = DescriptionEdit->Text();
  Dismiss();
}

// The callback runs on cancel too, with false, 0 and an empty description.
void LedgerAllowanceEventEditorScreen::PressedCancel() {
  if (m_dismissing) return;
  m_bOK = false;
  m_amount_result = 0;
  m_desciption_result.clear();
  Dismiss();
}

void LedgerAllowanceEventEditorScreen::ShowErrorMessage(const QString& text) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("COMMON_SAVING_CHANGES_FAILED");
  alert->Text = text;
  ScreenManager::Instance().ShowAlert(alert);
}

void LedgerAllowanceEventEditorScreen::Dismiss() {
  // Set before the fade starts, so that another press of either button can't replace the result or
  // call back twice.
  m_dismissing = true;
  TQTween::RemoveAll(Fader);
  TQTween::Tween(Fader, 0, kFadeTime)
      .OnUpdate([fader = Fader](double p) { fader->setOpacity(1 - p); })
      .OnComplete([this] {
        // Called before the pop, while the screen that owns the referenced results is still in
        // place.
        m_blockResult(m_bOK, m_amount_result, m_desciption_result);
        PopPanel(false);
      });
}

}  // namespace kelvo
