/*
 * Narrows the signed-in user's voices to those of the interface language, picks one and hands it
 * with the text to the service. Each step builds on the one before, so an empty list ends as a
 * failure with no request sent.
 */
#include "core/tq_tts_util.h"

#include <algorithm>

#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/locale.h"
#include "service/allowance_server.h"

namespace kelvo::TQTTSUtil {

QString GetCurrentLanguageDefaultVoice() {
  static const QHash<QString, QString> kVoices{
      {"ko", "Seoyeon"},   {"zh", "Zhiyu"},  {"es", "Lucia"},   {"de", "Vicki"}, {"ja", "Takumi"},
      {"pt", "Cristiano"}, {"it", "Bianca"}, {"ru", "Tatyana"}, {"fr", "Léa"},
  };
  // A language outside the table, such as English, gets Kevin.
  return kVoices.value(Locale::GetCurrentLanguage().toLower(), "Kevin");
}

std::vector<PollyVoice> GetLanguageVoices() {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  if (!profile || !profile->PollyVoices()) return {};

  // A copy, since the erasing below must not touch the profile's own list.
  std::vector<PollyVoice> voices = *profile->PollyVoices();
  const QString language = Locale::GetCurrentLanguage().toLower();
  std::erase_if(voices, [&](const PollyVoice& voice) { return voice.lang != language; });
  // Each sex is judged by itself: with a neural and a standard male voice and only a standard
  // female one, the standard male goes and the female stays.
  for (const bool male : {true, false}) {
    const auto isNeural = [male](const PollyVoice& voice) { return voice.IsMale() == male && voice.HasNeural(); };
    const auto isStandard = [male](const PollyVoice& voice) { return voice.IsMale() == male && !voice.HasNeural(); };
    if (std::ranges::any_of(voices, isNeural)) std::erase_if(voices, isStandard);
  }
  std::stable_sort(voices.begin(), voices.end());
  return voices;
}

std::optional<PollyVoice> GetSelectedPollyVoice() {
  const std::vector<PollyVoice> voices = GetLanguageVoices();
  if (voices.empty()) return std::nullopt;
  // A stored choice that belongs to another language, or that a neural voice hides, isn't found
  // here, and the first voice stands in.
  const auto chosen = std::ranges::find(voices, LocalDataKeeper::Instance().SelectedVoiceID(), &PollyVoice::ID);
  return chosen != voices.end() ? *chosen : voices.front();
}

void GetSpokenText(const QString& text, Callback<const AudioClipPtr&> onSuccess, FailureCallback onFailure) {
  const std::optional<PollyVoice> voice = GetSelectedPollyVoice();
  if (!voice) return onFailure(nullptr);
  AllowanceServer::Instance().GetSpokenText(text, voice->ID, voice->HasNeural() ? "neural" : "standard",
                                            std::move(onSuccess), std::move(onFailure));
}

}  // namespace kelvo::TQTTSUtil
