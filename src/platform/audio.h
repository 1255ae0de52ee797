#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/single_instance.h"

namespace kelvo {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

enum class AudioType { Mpeg, Wav };

// A sound that is ready to play. Its length is read from the file's own headers, so it is known without a sound device.
class AudioClip {
 public:
  // Null when the bytes are not a sound of that type.
  static AudioClipPtr FromBytes(const QByteArray& bytes, AudioType type);
  // A ".wav" or ".mp3" file, such as ":/assets/sounds/notice.wav". Null when it is missing or unreadable.
  static AudioClipPtr FromFile(const QString& path);

  const QByteArray& Bytes() const { return m_bytes; }
  // In seconds.
  double Length() const { return m_length; }

 private:
  AudioClip(QByteArray bytes, double length);

  QByteArray m_bytes;
  double m_length;
};

// The device's loudspeaker. Without one, everything here is silent and nothing fails.
class AudioPlayer : public SingleInstance<AudioPlayer> {
 public:
  virtual ~AudioPlayer() = default;

  // Plays the clip once, over whatever is playing already. A null clip plays nothing.
  virtual void Play(const AudioClipPtr& clip) = 0;
  // Cuts short every running play of this clip.
  virtual void Stop(const AudioClipPtr& clip) = 0;
};

}  // namespace kelvo
