#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

#include "controls/button.h"
#include "controls/picture.h"
#include "platform/audio.h"

namespace kelvo {

// Raised when the speaker button that speaks changes.
class SpeakerButtonEvent : public QObject {
  Q_OBJECT

 signals:
  void Raised();
};

// Reads a text aloud through the service's speech. One speaker button speaks at a time; while it fetches or plays, the
// others are dimmed and take no taps.
class SpeakerButton : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(SpeakerButtonBase)
  Q_PROPERTY(kelvo::Button* theButton MEMBER TheButton REQUIRED)
  Q_PROPERTY(kelvo::Picture* speakerImage MEMBER SpeakerImage REQUIRED)
  Q_PROPERTY(QQuickItem* speakerFader MEMBER SpeakerFader REQUIRED)
  Q_PROPERTY(QQuickItem* loadingMask MEMBER LoadingMask REQUIRED)
  Q_PROPERTY(QQuickItem* loadingSpinner MEMBER LoadingSpinner REQUIRED)
  // The four pictures of the speaker, from silent to loudest.
  Q_PROPERTY(QStringList pictures MEMBER Pictures REQUIRED)
  Q_PROPERTY(SpeakerButtonStatus status READ Status NOTIFY statusChanged)

 public:
  enum class SpeakerButtonStatus { None, Waiting, Fetching, Playing };
  Q_ENUM(SpeakerButtonStatus)
  // Gives the text to speak; none or empty to speak nothing.
  using GetTextToSpeak = std::function<std::optional<QString>()>;

  using ComponentExt::ComponentExt;
  ~SpeakerButton() override;

  // The button that fetches or plays, if any.
  static SpeakerButton* ActiveSpeaker();
  // Told of every change of the active speaker.
  static SpeakerButtonEvent& SpeakerButtonActiveEvent();

  SpeakerButtonStatus Status() const { return s_status; }
  void SpeakIt();

  GetTextToSpeak GetTextToSpeakEvent;
  kelvo::Button* TheButton = nullptr;
  kelvo::Picture* SpeakerImage = nullptr;
  QQuickItem* SpeakerFader = nullptr;
  QQuickItem* LoadingMask = nullptr;
  QQuickItem* LoadingSpinner = nullptr;
  QStringList Pictures;

 signals:
  void statusChanged();

 protected:
  static void SetActiveSpeaker(SpeakerButton* speaker);
  void SetStatus(SpeakerButtonStatus status);

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void OnSpoken(const AudioClipPtr& clip);
  void Redraw();
  void RedrawWhileBusy();
  QString PictureAt(int index) const { return Pictures.value(index); }

  double s_status_time = 0;
  SpeakerButtonStatus s_status = SpeakerButtonStatus::None;
  // Tells a late answer from the one that is awaited.
  int m_request = 0;
  AudioClipPtr m_clip;
  Routine m_redrawing;
  Routine m_playing;
};

}  // namespace kelvo
