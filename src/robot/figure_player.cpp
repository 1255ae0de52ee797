/*
 * Plays clips on numbered tracks and combines them into one pose. SetAnimation and Advance change
 * the tracks, and ApplyClips then rebuilds the pose from rest, so nothing is left over from a clip
 * that was replaced; where two tracks set the same channel, the one applied later wins.
 */
#include "robot/figure_player.h"

#include <algorithm>

namespace kelvo {

FigurePlayer::FigurePlayer(const Figure& figure) : m_figure(figure), m_pose(figure.rest) {}

const FigurePlayer::TrackEntry* FigurePlayer::Track(int track) const {
  const auto found = m_tracks.find(track);
  return found == m_tracks.end() ? nullptr : &found->second;
}

bool FigurePlayer::IsMoving() const {
  return m_timeScale > 0 && std::ranges::any_of(m_tracks, [](const auto& track) { return !track.second.complete; });
}

const FigurePlayer::TrackEntry* FigurePlayer::SetAnimation(int track, const QString& name) {
  const Clip* clip = m_figure.FindClip(name);
  if (!clip) return nullptr;
  m_tracks[track] = {.clip = clip};
  emit Started(track);
  ApplyClips();
  return Track(track);
}

void FigurePlayer::SetTimeScale(double scale) {
  m_timeScale = std::max(0.0, scale);
  emit Changed();
}

void FigurePlayer::Advance(double seconds) {
  if (!IsMoving()) return;

  // Listeners start new clips, so they are told only when every track has moved on.
  QStringList events;
  std::vector<int> completed;
  for (auto& [track, entry] : m_tracks) {
    if (entry.complete) continue;
    const Clip& clip = *entry.clip;
    // Stops at the end of the clip: at 0.9 of a clip of length 1, a step of 0.2 gives 1, which
    // also completes it.
    entry.time = std::min(entry.time + seconds * m_timeScale, clip.length);
    while (entry.nextEvent < clip.events.size() && clip.events[entry.nextEvent].time <= entry.time) {
      events << clip.events[entry.nextEvent++].name;
    }
    entry.complete = entry.time >= clip.length;
    if (entry.complete) completed.push_back(track);
  }
  ApplyClips();
  for (const QString& name : std::as_const(events)) emit EventReached(name);
  for (const int track : completed) {
    // A listener to the events or to an earlier completion may have put a new clip on this track,
    // which isn't complete.
    if (m_tracks[track].complete) emit Completed(track);
  }
}

void FigurePlayer::ApplyClips() {
  m_pose = m_figure.rest;
  for (const auto& [track, entry] : m_tracks) entry.clip->Apply(entry.time, m_pose);
  emit UpdateLocal(m_pose);
  emit Changed();
}

}  // namespace kelvo
