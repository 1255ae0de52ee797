/*
 * Keeps a slider, an amount field and a percentage field in step while part of a payment is being
 * approved. Setup copies the settings into members, and methods that need the arithmetic build a
 * short-lived PartialApproval from them. A change in one control is turned into a share or an
 * amount and written to the others inside Quietly, so the update doesn't come back as a new event.
 * In the end the amount field decides, because Result parses its text.
 */
#include "screens/ledger/approve_partial_allowance_screen.h"

#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {

ApprovePartialAllowanceScreen::ApprovePartialAllowanceScreen(QQuickItem* parent)
    : BaseFadeInFadeOutResultDialog(parent) {}

void ApprovePartialAllowanceScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<ApprovePartialAllowanceScreenSettings>(settings);
  // Null settings or settings of another type leave the members as they were.
  if (!record) return;
  m_donechores = record->donechores;
  m_totalchores = record->totalchores;
  m_donepoints = record->donepoints;
  m_totalpoints = record->totalpoints;
  m_value = record->value;
  // A negative payment is held as 0, so -5 becomes 0 and amounts are worked out against that.
  m_whole = std::max(record->whole, Decimal(0));
  m_approved = record->approved;
  m_useeditlanguage = record->useeditlanguage;
  m_blockResult = record->ResultAction;
}

void ApprovePartialAllowanceScreen::SubscribeEvents() {
  // A filled list means the handlers are connected. Quietly ends by subscribing, so a later call
  // has to stop here, or one edit would be handled twice.
  if (!m_listeners.empty()) return;
  m_listeners = {
      connect(ApprovePartialSlider, &Slider::onValueChanged, this,
              &ApprovePartialAllowanceScreen::OnApprovePartialSliderChanged),
      connect(AmountApproveEntry, &TQ_RichInputField::onEndEdit, this,
              &ApprovePartialAllowanceScreen::OnAmountApproveEndEdit),
      connect(AmountApproveEntry, &TQ_RichInputField::onValueChanged, this,
              &ApprovePartialAllowanceScreen::OnAmountApproveChanged),
      connect(PercentApproveEntry, &TQ_RichInputField::onEndEdit, this,
              &ApprovePartialAllowanceScreen::OnPercentApproveEndEdit),
      connect(PercentApproveEntry, &TQ_RichInputField::onValueChanged, this,
              &ApprovePartialAllowanceScreen::OnPercentApproveChanged),
  };
}

void ApprovePartialAllowanceScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& listener : m_listeners) disconnect(listener);
  // The list has to be emptied too, or the next SubscribeEvents would take the dead connections
  // for live ones and connect nothing.
  m_listeners.clear();
}

void ApprovePartialAllowanceScreen::SetLocalization() {
  BaseFadeInFadeOutResultDialog::SetLocalization();
  TitleText->SetText(
      Tr(m_useeditlanguage ? "APPROVE_PARTIAL_ALLOWANCE_SCREEN_TITLE_EDIT" : "APPROVE_PARTIAL_ALLOWANCE_SCREEN_TITLE"));
  NoneText->SetText(Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_NONE"));
  AllText->SetText(Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_ALL"));
  AmountApproveLabel->SetText(Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_AMOUNT_APPROVE"));
  PercentApproveLabel->SetText(Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_PERCENT_APPROVE"));
  SetButtonTitle(MoreInformationButton, Tr(m_explained ? "COMMON_GOT_IT" : "COMMON_EXPLAIN"));
  // Until CreateView has run, the sums and the starting values are left to it.
  if (m_viewCreated) {
    ShowSums();
    // A new language leaves what the parent typed as it is, and an untouched dialog keeps the exact approval.
    if (!ChangesMade()) ShowStart();
  }
  // With the edit wording, the OK caption is left as it already is.
  if (!m_useeditlanguage) SetButtonTitle(OKButton, Tr("APPROVE_SCREEN_APPROVE"));
}

void ApprovePartialAllowanceScreen::OnStart() {
  BaseFadeInFadeOutResultDialog::OnStart();
  // This connection stays out of m_listeners, so Quietly doesn't drop it.
  connect(MoreInformationButton, &Button::Clicked, this, &ApprovePartialAllowanceScreen::OnMoreInfoClick);
}

void ApprovePartialAllowanceScreen::CreateView() {
  ShowSums();
  ShowStart();
  m_viewCreated = true;
  // The starting values aren't the parent's own input, so the dialog opens as unchanged.
  SetChangesMade(false);
}

void ApprovePartialAllowanceScreen::ShowSums() {
  const PartialApproval sums(m_value, m_whole, m_donepoints, m_totalpoints, m_approved);
  AllowanceAmountText->SetText(
      Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_ALLOWANCE_AMOUNT", ProfileLocale::AsCurrency(m_whole)));
  // The suggestion is a share, so 0.5 is shown as 50.
  const Decimal suggestion = PartialApproval::Cents(sums.Suggestion() * 100);
  ApprovePartialSuggestion->SetText(
      Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_SUGGESTION", ProfileLocale::AsLocaleString(suggestion)));
  // Points are rounded to whole numbers for this text only. The members keep their fractions for
  // the sums.
  ExplanationText->SetText(Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_EXPLANATION", m_donechores, m_totalchores,
                              QString::number(m_donepoints.Round(0).ToInt64()),
                              QString::number(m_totalpoints.Round(0).ToInt64())));
}

void ApprovePartialAllowanceScreen::ShowStart() {
  const PartialApproval sums(m_value, m_whole, m_donepoints, m_totalpoints, m_approved);
  Quietly([&] { ApprovePartialSlider->Set(sums.StartShare().ToDouble(), false); });
  // This stays outside Quietly, because a nested call would reconnect the handlers before the
  // outer one is done. It also fills the amount from the slider's share, so the exact starting
  // amount has to be written after it.
  UpdateApprovePartialValue();
  // What was approved before stays to the cent until the parent changes something.
  Quietly([&] { AmountApproveEntry->SetText(ProfileLocale::AsCurrencyNoSymbol(sums.StartAmount(), true)); });
}

void ApprovePartialAllowanceScreen::UpdateApprovePartialValue() {
  const PartialApproval sums(m_value, m_whole, m_donepoints, m_totalpoints, m_approved);
  // The slider's double goes through a text with four decimals, so 0.333333 reaches Decimal as
  // 0.3333. QString::number writes a dot whatever the profile's language, and a text that doesn't
  // parse counts as 0.
  const Decimal share = PartialApproval::Cents(
      Decimal::Parse(QString::number(ApprovePartialSlider->Value(), 'f', 4)).value_or(Decimal(0)));
  const Decimal amount = sums.AmountForShare(share);
  const Decimal percent = PartialApproval::PercentForShare(share);
  Quietly([&] {
    ApprovePartialPercent->SetText(
        Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_PERCENT_FORMAT", ProfileLocale::AsLocaleString(percent)));
    AmountApproveEntry->SetText(ProfileLocale::AsCurrencyNoSymbol(amount, true));
    PercentApproveEntry->SetText(ProfileLocale::AsLocaleString(percent));
  });
}

void ApprovePartialAllowanceScreen::AmountTyped(const QString& text, bool ended) {
  const PartialApproval sums(m_value, m_whole, m_donepoints, m_totalpoints, m_approved);
  Decimal typed;
  // Text that can't be parsed counts as 0, whatever TryParse left in typed.
  if (!ProfileLocale::TryParse(text, typed)) typed = 0;
  const Decimal amount = sums.HeldAmount(typed);
  // During typing the field is left alone, since a rewrite would replace a half-typed number. The
  // held amount goes in once the edit ends.
  if (ended) Quietly([&] { AmountApproveEntry->SetText(ProfileLocale::AsCurrencyNoSymbol(amount, true)); });
  UpdateFromAmount(amount);
}

void ApprovePartialAllowanceScreen::UpdateFromAmount(const Decimal& amount) {
  const PartialApproval sums(m_value, m_whole, m_donepoints, m_totalpoints, m_approved);
  SetChangesMade(true);
  // The amount field isn't written from here on, so the share's rounding can't alter what was
  // typed.
  const Decimal share = sums.ShareOfAmount(amount);
  const Decimal percent = PartialApproval::HeldPercent(share * 100);
  Quietly([&] {
    ApprovePartialPercent->SetText(
        Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_PERCENT_FORMAT", ProfileLocale::AsLocaleString(percent)));
    PercentApproveEntry->SetText(ProfileLocale::AsLocaleString(percent));
    ApprovePartialSlider->Set(share.ToDouble(), false);
  });
}

void ApprovePartialAllowanceScreen::PercentTyped(const QString& text, bool ended) {
  Decimal typed;
  if (!ProfileLocale::TryParse(text, typed)) typed = 0;
  const Decimal percent = PartialApproval::HeldPercent(typed);
  if (ended) Quietly([&] { PercentApproveEntry->SetText(ProfileLocale::AsLocaleString(percent)); });
  UpdateFromPercent(percent);
}

void ApprovePartialAllowanceScreen::UpdateFromPercent(const Decimal& percent) {
  SetChangesMade(true);
  // With 25 typed on a payment of 12.00, the share is 0.25 and the amount 3.00.
  const Decimal share = percent / 100;
  const Decimal amount = PartialApproval::Cents(share * m_whole);
  Quietly([&] {
    ApprovePartialPercent->SetText(
        Tr("APPROVE_PARTIAL_ALLOWANCE_SCREEN_PERCENT_FORMAT", ProfileLocale::AsLocaleString(percent)));
    AmountApproveEntry->SetText(ProfileLocale::AsCurrencyNoSymbol(amount, true));
    ApprovePartialSlider->Set(share.ToDouble(), false);
  });
}

// Parses and holds the text just as AmountTyped does, so pressing OK in mid-edit gives the held
// amount even while the field still shows the raw text. Reading the text and not the slider also
// keeps the exact starting amount.
Decimal ApprovePartialAllowanceScreen::Result() const {
  const PartialApproval sums(m_value, m_whole, m_donepoints, m_totalpoints, m_approved);
  Decimal typed;
  if (!ProfileLocale::TryParse(AmountApproveEntry->Text(), typed)) typed = 0;
  return sums.HeldAmount(typed);
}

void ApprovePartialAllowanceScreen::InvokeResultBlock() { m_blockResult(Result()); }

void ApprovePartialAllowanceScreen::OnMoreInfoClick() {
  m_explained = !m_explained;
  // The flag flips before the signal, so a QML binding that reads Explained again gets the new
  // state.
  emit explainedChanged();
  SetButtonTitle(MoreInformationButton, Tr(m_explained ? "COMMON_GOT_IT" : "COMMON_EXPLAIN"));
}

}  // namespace kelvo
