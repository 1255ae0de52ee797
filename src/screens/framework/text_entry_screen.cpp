/*
 * Carries a request from the settings object to the input field, and the answer back through
 * m_blockResult. Setup keeps the field's options in members, and OnStart applies them. The enabled
 * state of Fader is the gate for answers: it opens when the fade-in completes, and Close checks it
 * before shutting it for good. m_bFadedIn and m_bClosing let each fade start only once.
 */
#include "screens/framework/text_entry_screen.h"

#include "controls/tq_tween.h"
#include "model/decimal.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {

TextEntryScreen::TextEntryScreen(QQuickItem* parent) : BaseScreen(parent) {}

void TextEntryScreen::Init() {
  _showHelp = false;
  _showLock = false;
  connect(OKButton, &Button::Clicked, this, &TextEntryScreen::PressedOK);
  connect(CancelButton, &Button::Clicked, this, &TextEntryScreen::PressedCancel);
}

void TextEntryScreen::Setup(const ScreenSettingsPtr& settings) {
  // Null settings or settings of another type give null here, and the texts and members keep what
  // they had.
  const auto entry = std::dynamic_pointer_cast<TextEntryScreenSettings>(settings);
  if (!entry) return;
  TitleText->SetText(entry->Title);
  MessageText->SetTextOrHide(entry->Message);
  m_initialText = entry->InitialText;
  m_InputFieldMark = entry->InputFieldMark;
  m_ContentType = static_cast<TQ_RichInputField::ContentType>(entry->ContentType);
  m_CharacterLimit = entry->CharacterLimit;
  m_bItsCurrency = entry->ItsCurrency;
  m_blockResult = entry->ResultAction;
}

void TextEntryScreen::SetLocalization() {
  CancelButton->SetText(Tr("COMMON_CANCEL"));
  OKButton->SetText(Tr("COMMON_OK"));
}

void TextEntryScreen::SubscribeEvents() {
  connect(InputField, &TQ_RichInputField::onEndEdit, this, &TextEntryScreen::OnInputFieldEndEdit);
}

// The null receiver drops every connection to this signal, including those made by other objects.
void TextEntryScreen::UnsubscribeEvents() { disconnect(InputField, &TQ_RichInputField::onEndEdit, nullptr, nullptr); }

void TextEntryScreen::OnStart() {
  InputField->SetContentType(m_ContentType);
  InputField->SetCharacterLimit(m_CharacterLimit);
  InputField->SetPlaceholder(m_InputFieldMark);
  // The text goes in last, when the field already has its content type and limit.
  InputField->SetText(m_initialText);
}

// Nothing in the dialog takes a tap or a key while it fades.
void TextEntryScreen::DoPanelShowing() {
  if (m_bFadedIn) return;
  Fader->setOpacity(0);
  Fader->setEnabled(false);
}

void TextEntryScreen::DoPanelShown() {
  // Only the first showing fades; later ones leave the opacity and the enabled state alone.
  if (std::exchange(m_bFadedIn, true)) return;
  TQTween::Tween(Fader, 0, TIME_SHOW).OnUpdate([this](double p) { Fader->setOpacity(p); }).OnComplete([this] {
    Fader->setOpacity(1);
    if (!m_bClosing) Fader->setEnabled(true);
  });
}

// An amount is written back in the device's own way, without grouping; what can't be read counts as nothing.
void TextEntryScreen::OnInputFieldEndEdit(const QString& text) {
  if (!m_bItsCurrency) return;
  Decimal amount;
  if (!ProfileLocale::TryParse(text, amount)) amount = Decimal();
  InputField->SetText(ProfileLocale::AsCurrencyNoSymbol(amount, true));
  SetChangesMade(true);
}

void TextEntryScreen::Close(bool ok) {
  // Covers direct calls from QML as well as clicks: an answer during the fade-in is dropped, and
  // so is a second one after the first.
  if (m_bClosing || !Fader->isEnabled()) return;
  m_bClosing = true;
  m_bOK = ok;
  // Read before the dialog is disabled and captured by value, so whatever happens to the field
  // during the fade can't change the answer.
  const QString text = InputField->Text();
  Fader->setEnabled(false);
  TQTween::RemoveAll(Fader);
  TQTween::Tween(Fader, 0, TIME_HIDE).OnUpdate([this](double p) { Fader->setOpacity(1 - p); }).OnComplete([this, text] {
    Fader->setOpacity(0);
    // The opener is called before the pop, while this screen has yet to ask for its own removal.
    m_blockResult(m_bOK, text);
    PopPanel(false);
  });
}

}  // namespace kelvo
