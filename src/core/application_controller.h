#pragma once

#include <QObject>
#include <QString>

#include "platform/audio.h"
#include "platform/frame_loop.h"
#include "platform/single_instance.h"

namespace kelvo {

class ErrorResponse;
class StartUpFlow;
class TQWebSocket;

// Starts the app and keeps it in touch with the service: it points the change-notice socket at the signed-in family,
// signs in afresh after a long pause, and decides where a failed call leads. It also runs the flash clock.
class ApplicationController : public QObject, public SingleInstance<ApplicationController> {
  Q_OBJECT

 public:
  // Minutes in the background after which the app signs in afresh and asks for passcodes again.
  static constexpr double DROP_TIME = 5;

  ApplicationController(const QString& serverDomain, TQWebSocket& webSocket);

  static QString getAppVersion();
  static QString GetBundleVersion() { return getAppVersion(); }

  // Call it once the screens are ready. The controller reacts to nothing before this, or after `flow` is gone.
  void Start(StartUpFlow& flow);

  void PlayAudioClip(const AudioClipPtr& clip);

 signals:
  // Every half second, with a count whose parity tells markers when to light up. The clock runs only while something
  // is connected, so disconnect when there is nothing to flash.
  void BlinkerEvent(int count);

 protected:
  void connectNotify(const QMetaMethod& signal) override;

 private:
  void ScheduleBlink();
  void OnPaused(double since);
  void OnResumed();
  void OnProfileRefreshed();
  void OnServerErrorResponseHandled(const ErrorResponse& error);

  QString m_webSocketUrl;
  TQWebSocket& m_webSocket;
  // Set from a pause that this controller saw until the return from it.
  bool m_isPaused = false;
  double m_startPause = 0;
  int m_blinkerCount = 0;
  Routine m_blinker;
};

}  // namespace kelvo
