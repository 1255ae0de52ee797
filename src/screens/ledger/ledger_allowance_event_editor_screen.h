/*
 * Declares the dialog that edits one ledger entry and reports through a callback instead of
 * changing the entry. The fields from m_bOK on carry the outcome from the button press to the end
 * of the fade out, when the callback gets it.
 */
#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "model/events.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The amount and the description of one ledger entry that moved money by hand: a spending, a reward, a deduction, a
// transfer or a correction of the total. The amount is typed without its sign; the entry keeps its direction.
class LedgerAllowanceEventEditorScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerAllowanceEventEditorScreenBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* amountLabel MEMBER AmountLabel REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* amountEdit MEMBER AmountEdit REQUIRED)
  Q_PROPERTY(kelvo::Label* descriptionLabel MEMBER DescriptionLabel REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* descriptionEdit MEMBER DescriptionEdit REQUIRED)
  Q_PROPERTY(kelvo::Button* cancelButton MEMBER CancelButton REQUIRED)
  Q_PROPERTY(kelvo::Button* okButton MEMBER OKButton REQUIRED)

 public:
  // Used for both fades; the caller hears the result only after the closing one.
  static constexpr double kFadeTime = 0.4;

  explicit LedgerAllowanceEventEditorScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::AllowanceEventEdit; }
  bool IsEditScreen() const override { return true; }

  void PressedOK();
  void PressedCancel();
  void OnInputFieldEndEdit(const QString& text);

  QQuickItem* Fader = nullptr;
  QQuickItem* DialogPanel = nullptr;
  Label* TitleText = nullptr;
  Label* AmountLabel = nullptr;
  TQ_RichInputField* AmountEdit = nullptr;
  Label* DescriptionLabel = nullptr;
  TQ_RichInputField* DescriptionEdit = nullptr;
  Button* CancelButton = nullptr;
  Button* OKButton = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void OnStart() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void Dismiss();
  void ShowErrorMessage(const QString& text);

  // Null until Setup gets settings of the right type; const, so the dialog can read the entry but
  // not alter it.
  std::shared_ptr<const AllowanceEvent> m_allowance_event;
  // Gets whether OK was pressed, the signed amount and the description.
  Callback<bool, const Decimal&, const QString&> m_blockResult;
  bool m_bOK = false;
  // Taken from the entry in SetLocalization, which therefore has to run before PressedOK applies
  // it.
  bool m_bNegativeAmount = false;
  // Set by Dismiss and not cleared again, so one screen object delivers one result.
  bool m_dismissing = false;
  // Carries the entry's sign again, unlike the text in the field.
  Decimal m_amount_result;
  QString m_desciption_result;
  QMetaObject::Connection m_endEdit;
};

}  // namespace kelvo
