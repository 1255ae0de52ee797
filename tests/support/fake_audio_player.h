#pragma once

#include <vector>

#include "platform/audio.h"

namespace kelvo {

// Notes what was played and stopped, in order.
class FakeAudioPlayer : public AudioPlayer {
 public:
  void Play(const AudioClipPtr& clip) override {
    if (clip) played.push_back(clip);
  }
  void Stop(const AudioClipPtr& clip) override { stopped.push_back(clip); }

  std::vector<AudioClipPtr> played;
  std::vector<AudioClipPtr> stopped;
};

// A silent MP3 file; each frame lasts 24 ms.
inline QByteArray SilentMp3(int frames) {
  return QByteArray("\xFF\xFB\x14\xC0").leftJustified(96, '\0').repeated(frames);
}

}  // namespace kelvo
