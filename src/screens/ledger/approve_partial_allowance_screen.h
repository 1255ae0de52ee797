/*
 * Declares the C++ base of a QML dialog: QML hands in the controls through required properties,
 * and the class fills them and reacts to them. The slider and the two fields each lead through a
 * thin public handler to a private method, which brings the other controls into line. Quietly
 * disconnects the handlers during those writes, so the controls don't set each other off.
 */
#pragma once

#include <optional>

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/slider.h"
#include "screens/framework/result_dialog.h"
#include "screens/ledger/partial_approval.h"

namespace kelvo {

// How much of one payment to approve: a slider from nothing to all, the amount and the percentage to type, and what
// the child's required chores suggest, with its explanation. OK hands back the amount in the amount field.
class ApprovePartialAllowanceScreen : public BaseFadeInFadeOutResultDialog {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApprovePartialAllowanceScreenBase)
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* allowanceAmountText MEMBER AllowanceAmountText REQUIRED)
  Q_PROPERTY(kelvo::Label* approvePartialPercent MEMBER ApprovePartialPercent REQUIRED)
  Q_PROPERTY(kelvo::Label* approvePartialSuggestion MEMBER ApprovePartialSuggestion REQUIRED)
  Q_PROPERTY(kelvo::Label* explanationText MEMBER ExplanationText REQUIRED)
  Q_PROPERTY(kelvo::Button* moreInformationButton MEMBER MoreInformationButton REQUIRED)
  Q_PROPERTY(kelvo::Label* amountApproveLabel MEMBER AmountApproveLabel REQUIRED)
  Q_PROPERTY(kelvo::Label* percentApproveLabel MEMBER PercentApproveLabel REQUIRED)
  Q_PROPERTY(kelvo::Label* noneText MEMBER NoneText REQUIRED)
  Q_PROPERTY(kelvo::Label* allText MEMBER AllText REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* amountApproveEntry MEMBER AmountApproveEntry REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* percentApproveEntry MEMBER PercentApproveEntry REQUIRED)
  Q_PROPERTY(kelvo::Slider* approvePartialSlider MEMBER ApprovePartialSlider REQUIRED)
  // Whether the explanation is open.
  Q_PROPERTY(bool explained READ Explained NOTIFY explainedChanged)

 public:
  explicit ApprovePartialAllowanceScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ApprovePartialAllowance; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  bool Explained() const { return m_explained; }

  // The argument is dropped because the slider is read again through Value(). That lets ShowStart
  // use the same method without an event.
  void OnApprovePartialSliderChanged(double) { UpdateApprovePartialValue(); }
  // The flag tells typing from the end of an edit: false leaves the field's text alone, true
  // rewrites it in its held form.
  void OnAmountApproveChanged(const QString& text) { AmountTyped(text, false); }
  void OnAmountApproveEndEdit(const QString& text) { AmountTyped(text, true); }
  void OnPercentApproveChanged(const QString& text) { PercentTyped(text, false); }
  void OnPercentApproveEndEdit(const QString& text) { PercentTyped(text, true); }
  void OnMoreInfoClick();
  // The amount that OK would hand back now.
  Decimal Result() const;

  // QML has to assign these pointers. They are null until then, and the methods use them without a
  // check.
  Label* TitleText = nullptr;
  Label* AllowanceAmountText = nullptr;
  Label* ApprovePartialPercent = nullptr;
  Label* ApprovePartialSuggestion = nullptr;
  Label* ExplanationText = nullptr;
  Button* MoreInformationButton = nullptr;
  Label* AmountApproveLabel = nullptr;
  Label* PercentApproveLabel = nullptr;
  Label* NoneText = nullptr;
  Label* AllText = nullptr;
  TQ_RichInputField* AmountApproveEntry = nullptr;
  TQ_RichInputField* PercentApproveEntry = nullptr;
  Slider* ApprovePartialSlider = nullptr;

 signals:
  void explainedChanged();

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void OnStart() override;
  void CreateView() override;
  void InvokeResultBlock() override;
  bool EnableBackgroundTapCancel() override { return false; }

 private:
  // The lines about the payment and its chores.
  void ShowSums();
  // The share and amount the dialog opens with.
  void ShowStart();
  // Takes the slider's position as the source and rewrites both fields from it.
  void UpdateApprovePartialValue();
  void AmountTyped(const QString& text, bool ended);
  void PercentTyped(const QString& text, bool ended);
  // Takes an amount that has already been through HeldAmount and updates the percentage and the
  // slider, but not the amount field.
  void UpdateFromAmount(const Decimal& amount);
  // Takes a percentage from 'HeldPercent' and updates the amount and the slider, but not the
  // percentage field.
  void UpdateFromPercent(const Decimal& percent);
  // Writes to the controls without their handlers hearing it.
  template <typename Write>
  void Quietly(Write write) {
    // The write runs at once, so lambdas may capture locals by reference. Afterwards the handlers
    // are connected, even if they weren't before, so calls must not be nested.
    UnsubscribeEvents();
    write();
    SubscribeEvents();
  }

  int m_donechores = 0;
  int m_totalchores = 0;
  Decimal m_donepoints;
  Decimal m_totalpoints;
  Decimal m_value;
  // Never below zero, as Setup raises a negative payment to 0.
  Decimal m_whole;
  bool m_approved = false;
  bool m_useeditlanguage = false;
  bool m_explained = false;
  // Set by the first CreateView and not cleared again. SetLocalization reads it to know whether
  // there are sums to refresh.
  bool m_viewCreated = false;
  // Receives a reference to a temporary from InvokeResultBlock, so a receiver that needs the
  // amount later has to copy it.
  Callback<const Decimal&> m_blockResult;
  // Holds the slider and field connections only. Empty means that they aren't connected.
  std::vector<QMetaObject::Connection> m_listeners;
};

}  // namespace kelvo
