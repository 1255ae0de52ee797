/*
 * Offers a fixed list of voices and turns text into MP3 with eSpeak NG and LAME. Speak starts the
 * synthesiser once, selects the voice and cleans the text; the synthesiser then hands its sound
 * piece by piece to Collect, which gathers it in a buffer owned by Speak. EncodeMp3 compresses
 * that buffer in one go, and a failure at any stage gives an empty result.
 */
#include "devserver/content/speech.h"

#include <espeak-ng/espeak_ng.h>
#include <lame/lame.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvo::devserver {
namespace {

using Samples = std::vector<short>;

// The user data is the pointer that Speak passed to the synthesiser. A call without samples marks
// the end of the sound, and returning 0 asks for more.
int Collect(short* samples, int count, espeak_EVENT* events) {
  auto& all = *static_cast<Samples*>(events->user_data);
  if (samples) all.insert(all.end(), samples, samples + count);
  return 0;
}

// The synthesiser is one for the whole process.
bool StartSynthesiser() {
  espeak_ng_InitializePath(nullptr);
  if (espeak_ng_Initialize(nullptr) != ENS_OK) return false;
  // Synchronous mode delivers all the sound before the synthesis call returns, which is why Speak
  // can lend it a local buffer.
  if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return false;
  espeak_SetSynthCallback(Collect);
  return true;
}

QByteArray EncodeMp3(const Samples& samples, int sampleRate) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  if (!lame) return {};
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_in_samplerate(lame.get(), sampleRate);
  lame_set_brate(lame.get(), 48);
  // Without this, LAME puts a placeholder frame at the start, to be filled in once the length is
  // known.
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) return {};

  // The encoder's documented worst case, and as much again as it holds back until the flush.
  const int count = static_cast<int>(samples.size());
  // For 16000 samples this is 20000 + 14400 = 34400 bytes.
  const int room = count * 5 / 4 + 2 * 7200;
  QByteArray mp3(room, 0);
  auto* out = reinterpret_cast<unsigned char*>(mp3.data());
  const int size = lame_encode_buffer(lame.get(), samples.data(), samples.data(), count, out, room);
  // A negative size is an error code, so it must not be used as an offset. The flush writes behind
  // the first part, and the array is then cut to what was written.
  const int rest = size < 0 ? -1 : lame_encode_flush(lame.get(), out + size, room - size);
  return rest < 0 ? QByteArray() : mp3.first(size + rest);
}

}  // namespace

const std::vector<Voice>& Voices() {
  static const std::vector<Voice> voices = {
      {"Willow", false, "en", "US", "US English", "en-us+f3"},
      {"Jasper", true, "en", "US", "US English", "en-us+m3"},
      {"Poppy", false, "en", "GB", "British English", "en+f4"},
      {"Alfie", true, "en", "GB", "British English", "en+m2"},
      {"Frieda", false, "de", "DE", "Deutsch", "de+f3"},
      {"Anton", true, "de", "DE", "Deutsch", "de+m3"},
      {"Paloma", false, "es", "ES", "Español", "es+f3"},
      {"Mateo", true, "es", "ES", "Español", "es+m3"},
      {"Manon", false, "fr", "FR", "Français", "fr+f3"},
      {"Gaspard", true, "fr", "FR", "Français", "fr+m3"},
      {"Jiwoo", false, "ko", "KR", "한국어", "ko+f3"},
      {"Minjun", true, "ko", "KR", "한국어", "ko+m3"},
      {"Meilin", false, "zh", "CN", "中文", "cmn+f3"},
      {"Haoran", true, "zh", "CN", "中文", "cmn+m3"},
      {"Yui", false, "ja", "JP", "日本語", "ja+f3"},
      {"Haruto", true, "ja", "JP", "日本語", "ja+m3"},
      {"Luana", false, "pt", "BR", "Português", "pt-br+f3"},
      {"Rafael", true, "pt", "BR", "Português", "pt-br+m3"},
      {"Giulia", false, "it", "IT", "Italiano", "it+f3"},
      {"Lorenzo", true, "it", "IT", "Italiano", "it+m3"},
      {"Alyona", false, "ru", "RU", "Русский", "ru+f3"},
      {"Dmitri", true, "ru", "RU", "Русский", "ru+m3"},
  };
  return voices;
}

QString VoicesText() {
  QJsonArray voices;
  for (const Voice& voice : Voices()) {
    voices.push_back(QJsonObject{{"ID", voice.name},
                                 {"name", voice.name},
                                 {"sex", voice.male ? "Male" : "Female"},
                                 {"lang", voice.language},
                                 {"ctry", voice.country},
                                 {"lname", voice.languageName},
                                 {"neural", 0}});
  }
  // Swaps the quotes, so the result reads {'voices':[...]} and is no longer strict JSON. An
  // apostrophe in a name would look like a closing quote.
  return QString::fromUtf8(QJsonDocument(QJsonObject{{"voices", voices}}).toJson(QJsonDocument::Compact))
      .replace('"', '\'');
}

QByteArray Speak(const QString& text, const Voice& voice) {
  // The outcome is kept for the life of the process: after a failed start, every call returns
  // empty without another try.
  static const bool started = StartSynthesiser();
  if (!started || espeak_ng_SetVoiceByName(voice.synthesiserVoice.constData()) != ENS_OK) return {};
  // Control characters would be commands to the synthesiser.
  QString plain = text;
  // A space for each character keeps words apart where a line break stood between them.
  std::ranges::replace_if(
      plain, [](QChar c) { return c.category() == QChar::Other_Control; }, QChar(' '));
  const QByteArray bytes = plain.toUtf8();
  Samples samples;
  // The size includes the terminating zero, so "Hi" is passed as 3 bytes.
  const auto result = espeak_ng_Synthesize(bytes.constData(), bytes.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &samples);
  return result == ENS_OK && !samples.empty() ? EncodeMp3(samples, espeak_ng_GetSampleRate()) : QByteArray();
}

}  // namespace kelvo::devserver
