#pragma once

#include <QObject>
#include <QTimer>

namespace kelvo {

class FrameLoop;

// Drives the frame loop from Qt's event loop, sleeping for as long as nothing is due, and tells it when the machine
// has been suspended.
class FrameDriver : public QObject {
 public:
  explicit FrameDriver(FrameLoop& loop);

 private:
  void Schedule();
  void NoticeSuspend();

  FrameLoop& m_loop;
  QTimer m_frameTimer;
  QTimer m_suspendWatch;
  double m_lastFrame = 0;
  double m_suspendedSeconds;
};

}  // namespace kelvo
