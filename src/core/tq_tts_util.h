#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/polly_voice.h"
#include "platform/audio.h"
#include "service/error_response.h"

// Chooses among the voices that the service offers, and has texts spoken.
namespace kelvo::TQTTSUtil {

QString GetCurrentLanguageDefaultVoice();
// The offered voices of the interface language, sorted; empty when there is none. A neural voice hides the standard
// voices of its sex.
std::vector<PollyVoice> GetLanguageVoices();
// The chosen voice, else the language's first.
std::optional<PollyVoice> GetSelectedPollyVoice();

// Without a voice it fails at once, with a null error.
void GetSpokenText(const QString& text, Callback<const AudioClipPtr&> onSuccess, FailureCallback onFailure);

}  // namespace kelvo::TQTTSUtil
