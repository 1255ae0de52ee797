#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace kelvo {

// Sound through Qt Multimedia, which is slow to start and so is left alone until the first clip plays.
class DesktopAudioPlayer : public QObject, public AudioPlayer {
 public:
  DesktopAudioPlayer();
  ~DesktopAudioPlayer() override;

  void Play(const AudioClipPtr& clip) override;
  void Stop(const AudioClipPtr& clip) override;

 private:
  struct Playback;

  std::vector<std::unique_ptr<Playback>> m_playbacks;
};

}  // namespace kelvo
