#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A small dialog that asks for one line of text, or an amount, and hands it back to its opener with whether it was
// confirmed. The first tap on OK or Cancel decides: the dialog takes the text then, ignores everything while it fades
// away, and reports once, just before it goes. The opener checks what came back.
class TextEntryScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextEntryScreenBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* messageText MEMBER MessageText REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* inputField MEMBER InputField REQUIRED)
  Q_PROPERTY(kelvo::Button* cancelButton MEMBER CancelButton REQUIRED)
  Q_PROPERTY(kelvo::Button* okButton MEMBER OKButton REQUIRED)

 public:
  static constexpr double TIME_SHOW = 0.4;
  static constexpr double TIME_HIDE = 0.4;

  explicit TextEntryScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::TextEntry; }

  Q_INVOKABLE void PressedOK() { Close(true); }
  Q_INVOKABLE void PressedCancel() { Close(false); }

  QQuickItem* Fader = nullptr;
  QQuickItem* DialogPanel = nullptr;
  Label* TitleText = nullptr;
  Label* MessageText = nullptr;
  TQ_RichInputField* InputField = nullptr;
  Button* CancelButton = nullptr;
  Button* OKButton = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void OnStart() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void OnInputFieldEndEdit(const QString& text);
  void Close(bool ok);

  QString m_initialText;
  QString m_InputFieldMark;
  TQ_RichInputField::ContentType m_ContentType = TQ_RichInputField::ContentType::Standard;
  int m_CharacterLimit = 0;
  bool m_bItsCurrency = false;
  Callback<bool, const QString&> m_blockResult;
  bool m_bOK = false;
  bool m_bFadedIn = false;
  bool m_bClosing = false;
};

}  // namespace kelvo
