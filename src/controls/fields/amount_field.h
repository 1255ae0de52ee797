#pragma once

#include "controls/fields/tq_rich_input_field.h"
#include "model/decimal.h"

namespace kelvo {

// A field for a sum of money, beside the symbol of the family's currency. When editing ends it rewrites what was typed
// as a proper amount, before it raises onEndEdit. It refuses negative amounts unless `allowNegativeValue` is set.
class AmountField : public TQ_RichInputField {
  Q_OBJECT
  QML_NAMED_ELEMENT(AmountFieldBase)
  Q_PROPERTY(QString symbol MEMBER m_symbol NOTIFY symbolChanged)
  // Turn this off where a screen must see the text as it was typed, an empty one included.
  Q_PROPERTY(bool formatsOnEndEdit MEMBER m_formatsOnEndEdit)

 public:
  explicit AmountField(QQuickItem* parent = nullptr);

  // 0 when the text is no number.
  Decimal Value() const;
  void SetValue(const Decimal& value);

 signals:
  void symbolChanged();

 protected:
  void OnEditingEnded() override;

 private:
  void UpdateSymbol();

  QString m_symbol;
  bool m_formatsOnEndEdit = true;
};

}  // namespace kelvo
