/*
 * Declares a screen whose drop-down rows are matched by position to the codes and voices it holds,
 * and whose handlers take that row number.
 */
#pragma once

#include <QStringList>
#include <vector>

#include "controls/label.h"
#include "controls/speaker_button.h"
#include "controls/tq_drop_down.h"
#include "model/polly_voice.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The interface language and the voice that speaks on this device. A choice takes effect at once.
class LanguagePickerScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LanguagePickerScreenBase)
  Q_PROPERTY(kelvo::Label* userInterfaceTitleText MEMBER UserInterfaceTitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* textToSpeechTitleText MEMBER TextToSpeechTitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* testVoiceText MEMBER TestVoiceText REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* userInteraceLanguage MEMBER UserInteraceLanguage REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* textToSpeechVoice MEMBER TextToSpeechVoice REQUIRED)
  Q_PROPERTY(kelvo::SpeakerButton* speaker MEMBER Speaker REQUIRED)

 public:
  explicit LanguagePickerScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::LanguagePicker; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  // Not an override: the speaker button reaches it through the function that OnStart hands over.
  std::optional<QString> GetTextToSpeak() const;

  // The QML form supplies these six controls through REQUIRED properties, and the code uses them
  // without null checks.
  Label* UserInterfaceTitleText = nullptr;
  Label* TextToSpeechTitleText = nullptr;
  Label* TestVoiceText = nullptr;
  TQDropDown* UserInteraceLanguage = nullptr;
  TQDropDown* TextToSpeechVoice = nullptr;
  SpeakerButton* Speaker = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;

 private:
  void FillLanguages();
  void FillVoices();
  void OnLanguageChosen(int index);
  void OnVoiceChosen(int index);

  // Codes of the language rows from row 1 on; row 0, the device's language, isn't in here.
  QStringList m_langcodes;
  // In row order with no extra first row, unlike m_langcodes: row 2 is m_voices[2].
  std::vector<PollyVoice> m_voices;
};

}  // namespace kelvo
