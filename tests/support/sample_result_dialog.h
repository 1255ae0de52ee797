#pragma once

#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

// What a sample dialog is opened with: whose reward it is, and what hears the typed one.
class SampleResultDialogSettings : public BaseScreenSettings {
 public:
  QString name;
  Callback<const QString&> ResultAction;
};

// A result dialog as the screens build them: a reward to type, which OK takes only when it isn't empty.
class SampleResultDialog : public BaseFadeInFadeOutResultDialog {
  Q_OBJECT
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText)
  Q_PROPERTY(kelvo::TQ_RichInputField* reward MEMBER Reward)

 public:
  using BaseFadeInFadeOutResultDialog::BaseFadeInFadeOutResultDialog;

  PanelScreens ScreenType() const override { return PanelScreens::MultiChoreRewardEdit; }

  Label* TitleText = nullptr;
  TQ_RichInputField* Reward = nullptr;
  // How often OK was refused.
  int refusals = 0;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void InvokeResultBlock() override { m_result(Reward->Text()); }
  bool CanInvokeResultBlock() override;

 private:
  Callback<const QString&> m_result;
};

// Makes the dialog known as SampleResultDialogBase in "import Kelvo.Samples". `qml` is the body of its template; by
// default the one in tests/support, which has a box.
BaseScreen* MakeSampleResultDialog(const QByteArray& qml = {});

}  // namespace kelvo
