/*
 * Takes a button through Waiting, Fetching and Playing: a tap claims the shared turn and asks for
 * speech, the answer plays the clip, and a timer ends it. SetStatus alone changes the status, and
 * its return to Waiting drops the request, the timer, the clip and the turn, whatever led there. A
 * change of turn raises an event on which the completed buttons redraw, dimmed or not. Redraw
 * works out the look from the status and the time since it began.
 */
#include "controls/speaker_button.h"

#include <cmath>

#include "core/application_controller.h"
#include "core/tq_native.h"
#include "core/tq_tts_util.h"
#include "platform/clock.h"
#include "service/error_response.h"

namespace kelvo {
namespace {

constexpr double kShortestClip = 0.01;
// Stands in for the length of a clip that is missing or shorter than kShortestClip, so that the
// button still has a time to end.
constexpr double kSilentClipWait = 2;
constexpr double kLongestBusy = 300;
constexpr double kSpritesPerSecond = 20;
constexpr double kDimmed = 0.5;

// What all speaker buttons share. It empties itself when the last of them goes, so each app starts afresh.
struct Shared {
  QPointer<SpeakerButton> active;
  QStringList sprites;
  int live = 0;
};

Shared& Speakers() {
  static Shared shared;
  return shared;
}

double Now() { return Clock::Instance().Now(); }

}  // namespace

SpeakerButton::~SpeakerButton() {
  // Only componentComplete adds to the live count, so a button that never got that far must not
  // take from it.
  if (!isComponentComplete()) return;
  if (TheButton) disconnect(TheButton, &Button::Clicked, this, nullptr);
  disconnect(&SpeakerButtonActiveEvent(), nullptr, this, nullptr);
  if (m_clip && AudioPlayer::HasInstance()) AudioPlayer::Instance().Stop(m_clip);
  // Gives the turn back if this button holds it. The QPointer would turn null by itself, but
  // without the event that undims the others.
  SetStatus(SpeakerButtonStatus::Waiting);
  if (--Speakers().live == 0) Speakers() = {};
}

SpeakerButton* SpeakerButton::ActiveSpeaker() { return Speakers().active; }

SpeakerButtonEvent& SpeakerButton::SpeakerButtonActiveEvent() {
  static SpeakerButtonEvent event;
  return event;
}

void SpeakerButton::SetActiveSpeaker(SpeakerButton* speaker) {
  if (Speakers().active == speaker) return;
  Speakers().active = speaker;
  emit SpeakerButtonActiveEvent().Raised();
}

void SpeakerButton::componentComplete() {
  ComponentExt::componentComplete();
  ++Speakers().live;
  if (Speakers().sprites.isEmpty()) {
    // One swell from silent to loudest and back, taken from the first button to complete and used
    // by all. Picture 0 is not repeated at the end, as the next round starts with it: seven steps
    // at 20 a second last 0.35 seconds.
    Speakers().sprites = {PictureAt(0), PictureAt(1), PictureAt(2), PictureAt(3),
                          PictureAt(3), PictureAt(2), PictureAt(1)};
  }
  connect(TheButton, &Button::Clicked, this, &SpeakerButton::SpeakIt);
  connect(&SpeakerButtonActiveEvent(), &SpeakerButtonEvent::Raised, this, &SpeakerButton::Redraw);
  if (s_status == SpeakerButtonStatus::None) {
    SetStatus(SpeakerButtonStatus::Waiting);
  } else {
    Redraw();
  }
}

void SpeakerButton::itemChange(ItemChange change, const ItemChangeData& value) {
  ComponentExt::itemChange(change, value);
  // A hidden button can't be seen to speak, so it gives the others back at once, and forgets what it asked for.
  if (change == ItemVisibleHasChanged && !value.boolValue && isComponentComplete() &&
      s_status != SpeakerButtonStatus::Waiting) {
    // Stopping comes before SetStatus, which lets go of m_clip.
    if (m_clip && AudioPlayer::HasInstance()) AudioPlayer::Instance().Stop(m_clip);
    SetStatus(SpeakerButtonStatus::Waiting);
  }
}

void SpeakerButton::SetStatus(SpeakerButtonStatus status) {
  if (status == s_status) return;
  // Time and status are both set before the turn is given back, since that event makes this button
  // redraw from them.
  s_status_time = Now();
  s_status = status;
  if (status == SpeakerButtonStatus::Waiting) {
    // Makes any answer still on its way out of date. A fetch started as request 1 and then hidden
    // leaves the number at 2, so its late answer is dropped even if a second fetch is running by
    // then.
    ++m_request;
    m_playing.Cancel();
    m_clip.reset();
    if (ActiveSpeaker() == this) SetActiveSpeaker(nullptr);
  }
  emit statusChanged();
  Redraw();
  RedrawWhileBusy();
}

void SpeakerButton::SpeakIt() {
  if (s_status != SpeakerButtonStatus::Waiting || ActiveSpeaker()) return;
  const std::optional<QString> text = GetTextToSpeakEvent ? GetTextToSpeakEvent() : std::nullopt;
  if (!text || text->isEmpty()) return;
  SetActiveSpeaker(this);
  SetStatus(SpeakerButtonStatus::Fetching);
  const int request = m_request;
  TQTTSUtil::GetSpokenText(*text,
                           {this,
                            [this, request](const AudioClipPtr& clip) {
                              if (request == m_request && s_status == SpeakerButtonStatus::Fetching) OnSpoken(clip);
                            }},
                           {this, [this, request](const ErrorResponsePtr& error) {
                              if (request != m_request || s_status != SpeakerButtonStatus::Fetching) return;
                              TQNative::Log("audioclip error " + (error ? error->ToString() : QString()));
                              SetStatus(SpeakerButtonStatus::Waiting);
                            }});
}

void SpeakerButton::OnSpoken(const AudioClipPtr& clip) {
  const double length = clip ? clip->Length() : 0;
  m_clip = clip;
  SetStatus(SpeakerButtonStatus::Playing);
  ApplicationController::Instance().PlayAudioClip(clip);
  // Not tied to being visible: the others must get their turn back whatever becomes of this one.
  m_playing = FrameLoop::Instance().After(length < kShortestClip ? kSilentClipWait : length, this,
                                          [this] { SetStatus(SpeakerButtonStatus::Waiting); });
}

void SpeakerButton::RedrawWhileBusy() {
  // Each change of status starts afresh, so no two redraw loops run side by side.
  m_redrawing.Cancel();
  if (s_status != SpeakerButtonStatus::Fetching && s_status != SpeakerButtonStatus::Playing) return;
  m_redrawing = FrameLoop::Instance().EachFrame(this, [this] {
    Redraw();
    return s_status == SpeakerButtonStatus::Fetching || s_status == SpeakerButtonStatus::Playing;
  });
}

void SpeakerButton::Redraw() {
  if (!isComponentComplete()) return;
  const SpeakerButton* active = ActiveSpeaker();
  if (active && active != this) {
    SpeakerImage->setVisible(true);
    SpeakerImage->SetSource(PictureAt(0));
    LoadingMask->setVisible(false);
    SpeakerFader->setOpacity(kDimmed);
    SpeakerFader->setEnabled(false);
    return;
  }
  SpeakerFader->setOpacity(1);
  SpeakerFader->setEnabled(true);
  const double elapsed = Now() - s_status_time;
  switch (s_status) {
    case SpeakerButtonStatus::None:
    case SpeakerButtonStatus::Waiting:
      SpeakerImage->setVisible(true);
      SpeakerImage->SetSource(PictureAt(2));
      LoadingMask->setVisible(false);
      break;
    case SpeakerButtonStatus::Fetching:
      SpeakerImage->setVisible(false);
      LoadingMask->setVisible(true);
      // One turn a second: 2.25 seconds in, the fraction 0.25 gives 90 degrees.
      LoadingSpinner->setRotation(std::fmod(elapsed, 1) * 360);
      break;
    case SpeakerButtonStatus::Playing: {
      SpeakerImage->setVisible(true);
      LoadingMask->setVisible(false);
      const QStringList& sprites = Speakers().sprites;
      // After 0.5 seconds the step is 10, and 10 % 7 = 3 picks the loudest picture. The list has
      // seven entries once a button has completed, even if some are blank, so the divisor isn't
      // zero.
      const auto index = static_cast<qsizetype>(std::floor(elapsed * kSpritesPerSecond)) % sprites.size();
      SpeakerImage->SetSource(sprites.value(index));
      break;
    }
  }
  // A fetch that is never answered would keep the others dimmed for good, so the turn ends after
  // kLongestBusy. This comes last because SetStatus redraws: drawing after it would cover the
  // waiting look with a busy one.
  if ((s_status == SpeakerButtonStatus::Fetching || s_status == SpeakerButtonStatus::Playing) &&
      elapsed > kLongestBusy) {
    TQNative::Log("elapsed " + QString::number(elapsed));
    SetStatus(SpeakerButtonStatus::Waiting);
  }
}

}  // namespace kelvo
