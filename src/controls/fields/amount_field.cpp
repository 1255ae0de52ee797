/*
 * Carries an amount between the field's text and a Decimal by way of ProfileLocale, and keeps the
 * currency symbol beside it up to date.
 */
#include "controls/fields/amount_field.h"

#include "controls/set_property.h"
#include "model/locale.h"
#include "model/profile_locale.h"
#include "platform/culture.h"

namespace kelvo {

AmountField::AmountField(QQuickItem* parent) : TQ_RichInputField(parent) {
  SetContentType(ContentType::DecimalNumber);
  UpdateSymbol();
}

Decimal AmountField::Value() const {
  Decimal value;
  ProfileLocale::TryParse(Text(), value);
  return value;
}

void AmountField::SetValue(const Decimal& value) {
  // Read again with each amount, because nothing here listens for a change of currency.
  UpdateSymbol();
  SetText(ProfileLocale::AsCurrencyNoSymbol(value, true));
}

void AmountField::OnEditingEnded() {
  // Parsing and writing back is what tidies the text; text that is no number comes back as a
  // formatted 0.
  if (m_formatsOnEndEdit) SetValue(Value());
}

void AmountField::UpdateSymbol() {
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrency();
  const QString symbol = currency ? currency->symbol : Locale::GetCultureInfo().NumberFormat().currencySymbol;
  SetProperty(this, m_symbol, symbol, &AmountField::symbolChanged);
}

}  // namespace kelvo
