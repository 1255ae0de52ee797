#include "support/test_device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "model/locale.h"
#include "platform/desktop/desktop_http_client.h"
#include "platform/desktop/desktop_web_socket_client.h"
#include "platform/frame_loop.h"
#include "platform/image_worker.h"
#include "platform/preferences.h"
#include "platform/text_table.h"
#include "support/fake_audio_player.h"
#include "support/fake_camera_and_gallery.h"
#include "support/fake_web_socket_client.h"

namespace kelvo {
namespace {

// Only a failing test waits this long.
constexpr int kPatienceMs = 30'000;

void DeliverEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
  QCoreApplication::processEvents(flags);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TestDevice::TestDevice(Options given) : Platform(std::move(given)) {
  if (options.dataDir.isEmpty()) options.dataDir = path();
  log = std::make_shared<RecordedLog>();
  preferences = std::make_shared<Preferences>(options.dataDir);
  credentials = std::make_shared<FakeCredentialStore>();
  android = std::make_shared<FakeAndroid>();
  push = std::make_shared<FakePushClient>();
  clock = std::make_shared<SteppedClock>();
  http = std::make_shared<DesktopHttpClient>(options.caFile);
  webSockets = std::make_shared<DesktopWebSocketClient>(options.caFile);
  audio = std::make_shared<FakeAudioPlayer>();
  camera = std::make_shared<FakeCameraAndGallery>();
  addresses = std::make_shared<FakeAddressOpener>();
  keyboard = std::make_shared<FakeKeyboard>();
  // A language forced on the culture holds for the texts too, so that a test without an app can show them in it.
  if (!Locale::FORCE_LANGUAGE.isEmpty()) texts->SetLanguage(Locale::FORCE_LANGUAGE);
}

FakeAudioPlayer& TestDevice::Audio() { return static_cast<FakeAudioPlayer&>(*audio); }

FakeCameraAndGallery& TestDevice::Camera() { return static_cast<FakeCameraAndGallery&>(*camera); }

FakeWebSocketClient& TestDevice::UseFakeWebSockets() {
  // The old one goes first, or it would stay the instance.
  webSockets.reset();
  webSockets = std::make_shared<FakeWebSocketClient>();
  return static_cast<FakeWebSocketClient&>(*webSockets);
}

void TestDevice::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrameAt(clock->Now() + FrameLoop::kFrameSeconds);
}

void TestDevice::Advance(double seconds) {
  const double end = clock->Now() + seconds;
  // The last frame falls exactly on the end, whatever rounding has made of the steps before it.
  for (bool isLast = false; !isLast;) {
    const double next = std::max(frameLoop->NextFrameDue().value_or(end), clock->Now() + FrameLoop::kFrameSeconds);
    isLast = next >= end - 1e-6;
    RunFrameAt(isLast ? end : next);
  }
}

void TestDevice::PauseFor(double seconds) {
  frameLoop->Pause(clock->Now());
  Time().Jump(seconds);
  frameLoop->Resume();
}

bool TestDevice::WaitUntil(const std::function<bool()>& condition) {
  QTimer wakeUp;
  wakeUp.start(2);
  const QDeadlineTimer deadline(kPatienceMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    DeliverEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

bool TestDevice::WaitForAnswers() {
  return WaitUntil([this] { return http->IsIdle() && images->IsIdle(); });
}

void TestDevice::RunFrameAt(double time) {
  Time().Jump(time - clock->Now());
  frameLoop->RunFrame();
  DeliverEvents();
}

}  // namespace kelvo
