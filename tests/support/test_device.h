#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "support/fake_phone.h"
#include "support/printers.h"

namespace kelvo {

class FakeAudioPlayer;
class FakeCameraAndGallery;
class FakeWebSocketClient;

// A clock that moves only when it is told to. It starts on a Wednesday morning, 12 March 2025, in UTC.
class SteppedClock : public Clock {
 public:
  double Now() const override { return m_now; }
  QDateTime UtcNow() const override { return m_start.addMSecs(qRound64(m_now * 1000)); }
  QTimeZone LocalZone() const override { return zone; }

  // Moves the time without running a frame.
  void Jump(double seconds) { m_now += seconds; }
  // Sets the wall clock, as a user would; Now() stays.
  void SetUtcNow(const QDateTime& utc) { m_start = utc.toUTC().addMSecs(-qRound64(m_now * 1000)); }

  QTimeZone zone = QTimeZone::utc();

 private:
  double m_now = 0;
  QDateTime m_start{QDate(2025, 3, 12), QTime(10, 0), Qt::UTC};
};

// Keeps what is logged.
class RecordedLog : public Log {
 public:
  QStringList lines;

 private:
  void Write(Level, const QString& line) override { lines << line; }
};

// A whole device for a test: a stepped clock, fakes, and a data folder of its own unless the options name one.
class TestDevice : private QTemporaryDir, public Platform {
 public:
  explicit TestDevice(Options options = {});

  FakeAndroid& Android() { return static_cast<FakeAndroid&>(*android); }
  FakePushClient& Push() { return static_cast<FakePushClient&>(*push); }
  SteppedClock& Time() { return static_cast<SteppedClock&>(*clock); }
  const QStringList& LogLines() const { return static_cast<RecordedLog&>(*log).lines; }
  FakeAudioPlayer& Audio();
  FakeCameraAndGallery& Camera();
  FakeAddressOpener& Addresses() { return static_cast<FakeAddressOpener&>(*addresses); }
  FakeKeyboard& Keyboard() { return static_cast<FakeKeyboard&>(*keyboard); }
  // HTTP and websockets are the real ones, for servers on loopback. Call this before anything uses the latter.
  FakeWebSocketClient& UseFakeWebSockets();

  // Runs frames one sixtieth of a second apart.
  void RunFrames(int count = 1);
  // Lets `seconds` pass, running the frames that anything asks for and skipping the rest.
  void Advance(double seconds);
  // Sends the app to the background for `seconds`.
  void PauseFor(double seconds);
  // Serves sockets and threads, with the clock standing still, until `condition` holds. False if it never does.
  bool WaitUntil(const std::function<bool()>& condition);
  // Waits until no HTTP request is in flight and no picture is being decoded, those that the answers set off included.
  bool WaitForAnswers();

 private:
  void RunFrameAt(double time);
};

}  // namespace kelvo
