/*
 * Reads and judges amounts typed into input fields and tells of a failed save; each helper that
 * takes fields accepts null ones.
 */
#include "screens/children/money_form.h"

#include "controls/fields/tq_rich_input_field.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo::MoneyForm {

void EndEditing(std::initializer_list<TQ_RichInputField*> fields) {
  for (TQ_RichInputField* field : fields) {
    if (field && field->IsFocused()) field->DeactivateInputField();
  }
}

Decimal Amount(const TQ_RichInputField* field) {
  Decimal value;
  if (field) ProfileLocale::TryParse(field->Text(), value);
  return value;
}

bool NoValueEntered(const TQ_RichInputField* field) {
  // Amount gives 0 for text that is no number, so "abc" and "0" are caught by the same comparison.
  return !field || field->Text().trimmed().isEmpty() || Amount(field) <= 0;
}

void ShowZero(TQ_RichInputField* field) {
  if (field) field->SetText(ProfileLocale::AsCurrencyNoSymbol(0, true));
}

void ShowSavingFailed(const ErrorResponsePtr& error) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("COMMON_SAVING_CHANGES_FAILED");
  alert->Text = error ? error->GetErrorMessage() : QString();
  // The action keeps hold of the error until the alert is accepted; only then is it marked as
  // handled.
  alert->AcceptAction = [error] {
    if (error) error->FinishedHandlingError();
  };
  ScreenManager::Instance().ShowAlert(alert);
}

}  // namespace kelvo::MoneyForm
