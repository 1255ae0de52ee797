#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "figure.h"
#include "platform/frame_loop.h"
#include "support/local_service.h"
#include "support/test_device.h"

namespace kelvo::bench {
namespace {

constexpr double kStill = 5;

void WaitReally(double seconds) {
  QEventLoop wait;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &wait, &QEventLoop::quit);
  wait.exec();
}

// The frames that the app asks for in five seconds of its own clock on the sign-in screen, once that has come to rest
// with no field focused, and those that Qt draws by itself in five seconds of the real one.
double IdleFrames() {
  LocalService service(LocalService::Content::Empty);
  TestDevice device(service.AppOptions());
  App app;
  app.Start();
  device.WaitForAnswers();
  device.Advance(3);
  // What the window still owes the screen is drawn before the counting starts.
  WaitReally(1);

  // Runs the frames that anything asks for, one at a time, and counts them.
  int frames = 0;
  FrameLoop& loop = FrameLoop::Instance();
  const double end = device.Time().Now() + kStill;
  for (std::optional<double> due = loop.NextFrameDue(); due && *due < end; due = loop.NextFrameDue()) {
    ++frames;
    device.Time().Jump(std::max(*due, device.Time().Now() + FrameLoop::kFrameSeconds) - device.Time().Now());
    loop.RunFrame();
  }
  const QMetaObject::Connection drawn = QObject::connect(
      &app.Window(), &QQuickWindow::afterRendering, &app.Window(), [&frames] { ++frames; }, Qt::DirectConnection);
  WaitReally(kStill);
  QObject::disconnect(drawn);
  return frames;
}

const Figure idleFrames("idle_frames", 0, IdleFrames);

}  // namespace
}  // namespace kelvo::bench
