#pragma once

#include <vector>

#include "platform/audio.h"

namespace kelvo {

// Notes what was played and stopped, in order, unless told not to: a long run that never asks, such as the
// benchmarks', would only keep every clip alive.
class FakeAudioPlayer : public AudioPlayer {
 public:
  void Play(const AudioClipPtr& clip) override {
    if (clip && notes) played.push_back(clip);
  }
  void Stop(const AudioClipPtr& clip) override {
    if (notes) stopped.push_back(clip);
  }

  bool notes = true;
  std::vector<AudioClipPtr> played;
  std::vector<AudioClipPtr> stopped;
};

// A silent MP3 file; each frame lasts 24 ms.
inline QByteArray SilentMp3(int frames) {
  return QByteArray("\xFF\xFB\x14\xC0").leftJustified(96, '\0').repeated(frames);
}

}  // namespace kelvo
