/*
 * Fills two drop-downs, one of interface languages and one of speech voices, and keeps the picks
 * in LocalDataKeeper. SetLocalization fills both from the stored values. A row's position is the
 * only tie back to m_langcodes or m_voices, so each list is rebuilt together with its drop-down. A
 * pick goes through DoWithPermission with two callbacks: the first stores it and refreshes, the
 * second only refills the list, which puts the stored value back on show.
 */
#include "screens/settings/language_picker_screen.h"

#include "core/local_data_keeper.h"
#include "core/tq_tts_util.h"
#include "model/locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/allowance_server.h"

namespace kelvo {

LanguagePickerScreen::LanguagePickerScreen(QQuickItem* parent) : BaseScreen(parent) {}

void LanguagePickerScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = false;
}

void LanguagePickerScreen::OnStart() {
  Speaker->GetTextToSpeakEvent = [this] { return GetTextToSpeak(); };
  connect(UserInteraceLanguage, &TQDropDown::onValueChanged, this, &LanguagePickerScreen::OnLanguageChosen);
  connect(TextToSpeechVoice, &TQDropDown::onValueChanged, this, &LanguagePickerScreen::OnVoiceChosen);
}

std::optional<QString> LanguagePickerScreen::GetTextToSpeak() const { return Tr("APP_NAME"); }

void LanguagePickerScreen::SetLocalization() {
  SetTitleStringId("SELECT_LANGUAGE_TITLE");
  UserInterfaceTitleText->SetText(Tr("LANGUAGE_USER_INTERFACE_TITLE"));
  TextToSpeechTitleText->SetText(Tr("LANGUAGE_TEXT_TO_SPEECH"));
  TestVoiceText->SetText(Tr("LANGUAGE_TEST_VOICE"));
  FillLanguages();
  FillVoices();
}

void LanguagePickerScreen::FillLanguages() {
  const QString system = Locale::GetSystemLanguage();
  QStringList options{Tr("SELECT_LANGUAGE_DEFAULT", system.toLower() + " - " + Locale::GetLanguageName(system))};
  // Row 0, the device's own language, has no entry here, so row n stands for m_langcodes[n - 1].
  m_langcodes.clear();
  for (const QString& code : Locale::GetAvailableLanguages()) {
    options.push_back(code.toLower() + " - " + Locale::GetLanguageNativeName(code));
    m_langcodes.push_back(code);
  }
  UserInteraceLanguage->ClearOptions();
  UserInteraceLanguage->AddOptions(options);
  const QString stored = LocalDataKeeper::Instance().SelectedLanguageCode();
  // An empty code means no language was chosen, and indexOf gives -1 for a code that isn't on
  // offer, so both land on row 0. With codes en, fr, de, a stored de has index 2 and selects row
  // 3.
  const int index = stored.isEmpty() ? -1 : static_cast<int>(m_langcodes.indexOf(stored));
  UserInteraceLanguage->Set(index + 1, false);
}

void LanguagePickerScreen::FillVoices() {
  m_voices = TQTTSUtil::GetLanguageVoices();
  QStringList options;
  // Stays 0 when the stored ID matches no voice: the first row is then shown, and the stored ID is
  // left as it was.
  int selected = 0;
  const QString stored = LocalDataKeeper::Instance().SelectedVoiceID();
  for (size_t i = 0; i < m_voices.size(); ++i) {
    options.push_back(m_voices.at(i).lname + " - " + m_voices.at(i).name);
    if (m_voices.at(i).ID == stored) selected = static_cast<int>(i);
  }
  TextToSpeechVoice->ClearOptions();
  TextToSpeechVoice->AddOptions(options);
  if (!m_voices.empty()) TextToSpeechVoice->Set(selected, false);
}

void LanguagePickerScreen::OnLanguageChosen(int index) {
  Screens().DoWithPermission({this,
                              [this, index] {
                                LocalDataKeeper& store = LocalDataKeeper::Instance();
                                // Row 0 clears the stored code. An index past the list stores
                                // nothing, yet the refresh below still runs.
                                if (index == 0) {
                                  store.SetSelectedLanguageCode({});
                                } else if (index >= 1 && index <= m_langcodes.size()) {
                                  store.SetSelectedLanguageCode(m_langcodes.at(index - 1));
                                }
                                // Comes after the code is stored and before the event goes out, so
                                // whoever answers the event finds the new language set.
                                TextTable::Instance().SetLanguage(Locale::GetCurrentLanguage());
                                FillVoices();
                                Screens().SendLanguageChangedEvent();
                                // The service sends its notices in the device's language.
                                AllowanceServer::Instance().AddDeviceToken(store.ReminderOptionsJSON(), nullptr,
                                                                           nullptr);
                              }},
                             {this, [this] { FillLanguages(); }});
}

void LanguagePickerScreen::OnVoiceChosen(int index) {
  Screens().DoWithPermission(
      {this,
       [this, index] {
         // An index outside the list stores an empty ID, and FillVoices then shows the first
         // voice.
         const bool known = index >= 0 && index < static_cast<int>(m_voices.size());
         LocalDataKeeper::Instance().SetSelectedVoiceID(known ? m_voices.at(index).ID : QString());
         // The passcode screen's closing showed this screen again with the voice held before.
         FillVoices();
       }},
      {this, [this] { FillVoices(); }});
}

}  // namespace kelvo
