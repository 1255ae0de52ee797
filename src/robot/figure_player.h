#pragma once

#include <QObject>
#include <map>

#include "robot/figure.h"

namespace kelvo {

// Plays the clips of one figure, without a window or a clock of its own. Each track plays one clip once and then holds
// its last pose; a higher track overrides the channels that it keys.
class FigurePlayer : public QObject {
  Q_OBJECT

 public:
  struct TrackEntry {
    const Clip* clip = nullptr;
    double time = 0;
    size_t nextEvent = 0;
    bool complete = false;
  };

  // The figure must outlive the player.
  explicit FigurePlayer(const Figure& figure);

  const Figure& Data() const { return m_figure; }
  const Pose& CurrentPose() const { return m_pose; }
  // Null until the track has been given a clip. The entry's address stays the same from clip to clip.
  const TrackEntry* Track(int track) const;
  bool IsMoving() const;

  // Null, with nothing changed, when the figure has no such clip.
  const TrackEntry* SetAnimation(int track, const QString& name);
  void SetTimeScale(double scale);
  void Advance(double seconds);

 signals:
  void Started(int track);
  void EventReached(const QString& name);
  void Completed(int track);
  // The clips have been applied to the joints. A listener may still alter the pose before it is drawn.
  void UpdateLocal(kelvo::Pose& pose);
  // The pose or `IsMoving` may be different now.
  void Changed();

 private:
  void ApplyClips();

  const Figure& m_figure;
  Pose m_pose;
  std::map<int, TrackEntry> m_tracks;
  double m_timeScale = 1;
};

}  // namespace kelvo
