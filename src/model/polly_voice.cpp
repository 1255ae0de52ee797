/*
 * Reads the service's voices and gives them an order that starts with the device's own country.
 */
#include "model/polly_voice.h"

#include <tuple>

#include "model/json_reader.h"
#include "model/locale.h"

namespace kelvo {

QString PollyVoice::country() { return Locale::GetSystemCountry().toUpper(); }

void PollyVoice::Read(JsonReader& reader) {
  reader.Read("sex", sex);
  reader.Read("ID", ID);
  reader.Read("lname", lname);
  reader.Read("name", name);
  reader.Read("neural", neural);
  reader.Read("lang", lang);
  reader.Read("ctry", ctry);
}

bool PollyVoice::IsMale() const { return sex.toLower() == "male"; }

int PollyVoice::CompareTo(const PollyVoice* other) const {
  if (!other) return 1;
  // False sorts before true, so both tests are worded to be false for what should lead. On a
  // device in "US", a "US" voice comes ahead of an "AU" one despite the alphabet.
  const auto rank = [home = country()](const PollyVoice& voice) {
    return std::tuple(voice.ctry != home, voice.ctry, voice.sex, !voice.HasNeural(), voice.name);
  };
  const auto order = rank(*this) <=> rank(*other);
  return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

void PollyVoices::Read(JsonReader& reader) { reader.Read("voices", voices); }

}  // namespace kelvo
