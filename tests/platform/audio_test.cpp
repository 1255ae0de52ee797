/*
 * Builds small sound files in memory and checks the length AudioClip works out from their bytes,
 * and that it gives no clip for bytes that hold no sound. The WAV files come from a helper whose
 * data chunk can claim another size than it has, and the MP3 files from whole frames, so each
 * expected length follows from counting frames or samples.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>

#include "support/fake_audio_player.h"

namespace kelvo {
namespace {

// Mono, 16 bits, 8000 samples a second, with an odd-sized chunk of no interest before the samples.
QByteArray Wav(quint32 claimedBytes, int actualBytes) {
  // The header is 52 bytes: 16 up to the format chunk's name, 16 for its size and the format but
  // for its last bytes, and so on up to the claimed data size.
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // The length is passed because the literal holds zero bytes, at which a plain C string would
  // end.
  out.writeRawData("RIFF\0\0\0\0WAVEfmt ", 16);
  out << quint32{16} << quint16{1} << quint16{1} << quint32{8000} << quint32{16000} << quint16{2} << quint16{16};
  // The chunk holds three bytes and a fourth to pad it to an even size; a reader that skips only
  // the three would miss the data chunk.
  out.writeRawData("note\3\0\0\0abc\0data", 16);
  out << claimedBytes;
  return file + QByteArray(actualBytes, '\0');
}

TEST(AudioClip, KnowsItsLength) {
  // The tag's size field holds seven bits a byte, so \1\2 is 1 * 128 + 2 = 130, the number of x
  // bytes that follow.
  const QByteArray tag = QByteArray("ID3\4\0\0\0\0\1\2", 10) + QByteArray(130, 'x');
  // 22,050 samples a second at 32 kbit/s, as speech is; the second frame is padded.
  const QByteArray speech =
      QByteArray("\xFF\xF3\x40\xC0").leftJustified(104) + QByteArray("\xFF\xF3\x42\xC0").leftJustified(105);
  const struct {
    const char* name;
    QByteArray bytes;
    AudioType type;
    double seconds;
  } cases[] = {
      {"MP3", SilentMp3(50), AudioType::Mpeg, 1.2},
      {"MP3 between tags", tag + SilentMp3(50) + QByteArray("TAG").leftJustified(128), AudioType::Mpeg, 1.2},
      {"MP3 cut short", SilentMp3(50).chopped(1), AudioType::Mpeg, 1.176},
      {"speech", speech.repeated(10), AudioType::Mpeg, 20 * 576 / 22050.0},
      {"WAV", Wav(8000, 8000), AudioType::Wav, 0.5},
      {"WAV that claims too much", Wav(0xFFFFFFFF, 4000), AudioType::Wav, 0.25},
  };
  // At 16,000 bytes a second, 8000 bytes last 0.5 s. The WAV that claims too much is measured by
  // the 4000 bytes it has, 0.25 s. An MP3 frame here lasts 0.024 s, so losing one byte costs the
  // whole last frame: 49 * 0.024 = 1.176.
  for (const auto& each : cases) {
    const AudioClipPtr clip = AudioClip::FromBytes(each.bytes, each.type);
    ASSERT_TRUE(clip) << each.name;
    EXPECT_NEAR(clip->Length(), each.seconds, 1e-9) << each.name;
  }
}

TEST(AudioClip, RefusesWhatIsNoSound) {
  // The WAV cut to 30 bytes ends inside its format chunk, and the ID3 tag claims far more bytes
  // than there are.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>Sorry</html>"), QByteArray(500, '\xFF'),
                                  QByteArray("ID3\4\1\1\x7F\x7F\x7F\x7F"), Wav(8000, 8000).left(30)}) {
    EXPECT_FALSE(AudioClip::FromBytes(bytes, AudioType::Mpeg));
    EXPECT_FALSE(AudioClip::FromBytes(bytes, AudioType::Wav));
  }
  EXPECT_FALSE(AudioClip::FromFile(":/assets/sounds/missing.wav"));
}

}  // namespace
}  // namespace kelvo
