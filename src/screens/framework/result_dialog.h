#pragma once

#include <QPointer>

#include "controls/button.h"
#include "controls/input_blocker.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Keeps every tap and key from `dialog` from now on: a blocker lies over it and its focused control lets go.
void BlockInput(QQuickItem* dialog);

// The base of the small dialogs that ask for one value above the current screen. The dialog fades in, waits for OK,
// Cancel or a tap beside its box, fades out and only then, and only for OK, hands its value on. The first of those
// taps decides: nothing typed or tapped after it counts, and the value is delivered once.
class BaseFadeInFadeOutResultDialog : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(BaseFadeInFadeOutResultDialogBase)
  QML_UNCREATABLE("A result dialog is a subclass.")
  // The visible box; a tap beside it cancels.
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel)
  Q_PROPERTY(kelvo::Button* okButton MEMBER OKButton)
  Q_PROPERTY(kelvo::Button* cancelButton MEMBER CancelButton)

 public:
  static constexpr double kFadeTime = 0.4;

  explicit BaseFadeInFadeOutResultDialog(QQuickItem* parent = nullptr);

  // Closes with the value, when CanInvokeResultBlock allows.
  void OK() { Close(true); }
  void Cancel() { Close(false); }
  bool IsClosing() const { return m_closing; }

  QQuickItem* DialogPanel = nullptr;
  Button* OKButton = nullptr;
  Button* CancelButton = nullptr;

 protected:
  // Hands the value to the record's callback.
  virtual void InvokeResultBlock() = 0;
  // Whether OK may close the dialog now; a dialog that says no tells the user why.
  virtual bool CanInvokeResultBlock() { return true; }
  virtual bool EnableBackgroundTapCancel() { return true; }

  void Init() override;
  void SetLocalization() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void FinishShowing();
  void Close(bool withResult);

  QPointer<InputBlocker> m_background;
  bool m_NeedToFadeInDialog = true;
  bool m_closing = false;
};

}  // namespace kelvo
