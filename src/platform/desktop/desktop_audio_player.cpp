#include "platform/desktop/desktop_audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/log.h"

namespace kelvo {

// One play of one clip, with a player of its own so that plays can overlap.
struct DesktopAudioPlayer::Playback : QObject {
  AudioClipPtr clip;
  QBuffer source;
  QAudioOutput output;
  QMediaPlayer player;
};

DesktopAudioPlayer::DesktopAudioPlayer() = default;

DesktopAudioPlayer::~DesktopAudioPlayer() = default;

void DesktopAudioPlayer::Play(const AudioClipPtr& clip) {
  if (!clip || QMediaDevices::defaultAudioOutput().isNull()) return;

  Playback* playback = m_playbacks.emplace_back(std::make_unique<Playback>()).get();
  playback->clip = clip;
  playback->source.setData(clip->Bytes());
  playback->source.open(QIODevice::ReadOnly);

  const auto release = [this, playback] {
    std::erase_if(m_playbacks, [playback](const auto& other) { return other.get() == playback; });
  };
  const auto onStatus = [release](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) release();
  };
  const auto onError = [release](QMediaPlayer::Error, const QString& error) {
    Log::Error("A sound could not be played: " + error);
    release();
  };
  // Queued, because a player must not be destroyed from inside its own signal.
  connect(&playback->player, &QMediaPlayer::mediaStatusChanged, playback, onStatus, Qt::QueuedConnection);
  connect(&playback->player, &QMediaPlayer::errorOccurred, playback, onError, Qt::QueuedConnection);

  playback->player.setAudioOutput(&playback->output);
  // The GStreamer backend stays silent for a source without an address, although it never opens it.
  playback->player.setSourceDevice(&playback->source, QUrl("clip"));
  playback->player.play();
}

void DesktopAudioPlayer::Stop(const AudioClipPtr& clip) {
  std::erase_if(m_playbacks, [&clip](const auto& playback) { return playback->clip == clip; });
}

}  // namespace kelvo
