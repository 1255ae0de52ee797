/*
 * Measures how long a sound lasts from its bytes alone and wraps both in a clip. MPEG data is
 * walked frame by frame, adding up durations; WAV data is walked chunk by chunk until the byte
 * rate and the sample data are known. Either walk gives no length when it finds nothing usable,
 * and then no clip is made.
 */
#include "platform/audio.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>

namespace kelvo {
namespace {

struct MpegFrame {
  qsizetype bytes;
  double seconds;
};

// The layer III frame whose four header bytes start here, if there is one.
std::optional<MpegFrame> ReadMpegFrame(const char* start) {
  constexpr std::array kKilobitsVersion1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array kKilobitsVersion2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array kSampleRatesVersion1{44100, 48000, 32000, 0};
  // By version field: 2.5, reserved, 2 and 1.
  constexpr std::array kSampleRateDivisors{4, 0, 2, 1};

  const auto header = qFromBigEndian<quint32>(start);
  // The top eleven bits must all be set, and a layer field of 1 stands for layer III.
  const bool isLayer3 = header >> 21 == 0x7FF && (header >> 17 & 3) == 1;
  const int divisor = kSampleRateDivisors[header >> 19 & 3];
  if (!isLayer3 || divisor == 0) return std::nullopt;

  const int kilobits = (divisor == 1 ? kKilobitsVersion1 : kKilobitsVersion2)[header >> 12 & 15];
  const int sampleRate = kSampleRatesVersion1[header >> 10 & 3] / divisor;
  if (kilobits == 0 || sampleRate == 0) return std::nullopt;

  const int samples = divisor == 1 ? 1152 : 576;
  const int padding = static_cast<int>(header >> 9 & 1);
  // At 128 kilobits and 44100 Hz, 1152 / 8 * 128 * 1000 / 44100 gives 417 bytes, or 418 with
  // padding, lasting about 0.026 seconds. The division must come last, since it rounds down.
  return MpegFrame{samples / 8 * kilobits * 1000 / sampleRate + padding, static_cast<double>(samples) / sampleRate};
}

qsizetype LeadingTagSize(const QByteArray& bytes) {
  constexpr qsizetype kHeaderSize = 10;
  if (bytes.size() < kHeaderSize || !bytes.startsWith("ID3")) return 0;
  qsizetype size = 0;
  // Each size byte carries seven bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the tag takes 267
  // bytes with its header.
  for (qsizetype i = 6; i < kHeaderSize; ++i) size = size << 7 | (bytes[i] & 0x7F);
  return kHeaderSize + size;
}

std::optional<double> MpegLength(const QByteArray& bytes) {
  qsizetype at = LeadingTagSize(bytes);
  while (at < bytes.size() && bytes[at] == '\0') ++at;

  std::optional<double> length;
  while (at + 4 <= bytes.size()) {
    const auto frame = ReadMpegFrame(bytes.constData() + at);
    // The walk ends at the first thing that is not a whole frame, such as a closing tag or a
    // cut-off frame, and keeps the length so far.
    if (!frame || at + frame->bytes > bytes.size()) break;
    length = length.value_or(0) + frame->seconds;
    at += frame->bytes;
  }
  return length;
}

std::optional<double> WavLength(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != "WAVE") return std::nullopt;
  quint32 bytesPerSecond = 0;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray name = bytes.sliced(at, 4);
    const qsizetype content = at + 8;
    // Capped at the bytes that are left, so a chunk that declares too much is measured by what is
    // there.
    const auto size =
        std::min<qsizetype>(qFromLittleEndian<quint32>(bytes.constData() + at + 4), bytes.size() - content);
    if (name == "fmt " && size >= 12) bytesPerSecond = qFromLittleEndian<quint32>(bytes.constData() + content + 8);
    // Counts only once the format chunk has given the rate: 176400 bytes at 88200 per second last
    // 2 seconds.
    if (name == "data" && bytesPerSecond > 0) return static_cast<double>(size) / bytesPerSecond;
    // Chunks start at even offsets, so one of 5 bytes is followed by a filler byte.
    at = content + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(QByteArray bytes, double length) : m_bytes(std::move(bytes)), m_length(length) {}

AudioClipPtr AudioClip::FromBytes(const QByteArray& bytes, AudioType type) {
  const auto length = type == AudioType::Mpeg ? MpegLength(bytes) : WavLength(bytes);
  return length ? AudioClipPtr(new AudioClip(bytes, *length)) : nullptr;
}

AudioClipPtr AudioClip::FromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return FromBytes(file.readAll(), path.endsWith(".wav") ? AudioType::Wav : AudioType::Mpeg);
}

}  // namespace kelvo
