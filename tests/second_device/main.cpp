// Another phone of the sample family, in a process of its own, for tests that need two devices at once. It runs the
// whole app against the service given on its command line and is driven by lines on standard input; each command is
// answered by one line on standard output:
//
//   tap TEXT     taps the first item in sight showing TEXT    -> "tapped TEXT", or "missing TEXT" after 30 s
//   tick CHORE   taps the box of a chore in the list on show   -> "ticked CHORE", or "missing CHORE" after 30 s
//   type TEXT    types into whatever has the focus             -> "typed"
//   texts        the visible texts                             -> "texts" and the texts, separated by tabs
//   wait TEXT    waits, without a tap, until TEXT is in sight  -> "shown TEXT", or "missing TEXT" after 30 s
//   quit
//
// It says "ready" once the family is on its screen, and "warning TEXT" for any Qt or QML warning.
//
// Usage: kelvo-second-device HOST CERTIFICATE

#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "core/local_data_keeper.h"
#include "screens/chores/chores_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/environment.h"
#include "support/finger.h"
#include "support/local_service.h"
#include "support/running_app.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

void Say(const QString& line) {
  std::fprintf(stdout, "%s\n", qUtf8Printable(line));
  std::fflush(stdout);
}

void ReportWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) Say("warning " + message.simplified());
}

class SecondDevice {
 public:
  SecondDevice(const QString& host, const QString& certificate) : device(MakeOptions(host, certificate)) {
    finger.LayOut();
    RememberSampleSignIn(device);
    app.Start();
    WaitFor("ready", "Maya", [this] { return Shows("Maya"); });

    QObject::connect(&m_input, &QSocketNotifier::activated, [this] { ReadInput(); });
    // The app's time goes on at about the pace of the wall clock.
    QObject::connect(&m_pump, &QTimer::timeout, [this] { Pump(); });
    m_pump.start(20);
  }

 private:
  static constexpr int kPatienceMs = 30'000;
  // An answer given once `ready` holds, after `then`; "missing" and the text once the patience has run out.
  struct Wait {
    QString answer;
    QString text;
    std::function<bool()> ready;
    std::function<void()> then;
    QDeadlineTimer deadline;
  };

  void WaitFor(
      const QString& answer, const QString& text, std::function<bool()> ready, std::function<void()> then = [] {}) {
    m_waits.push_back({answer, text, std::move(ready), std::move(then), QDeadlineTimer(kPatienceMs)});
    CheckWaits();
  }

  static Options MakeOptions(const QString& host, const QString& certificate) {
    Options options;
    options.host = options.webHost = host;
    options.caFile = certificate;
    return options;
  }

  void ReadInput() {
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) return QCoreApplication::quit();
    m_pending.append(buffer, static_cast<qsizetype>(count));
    RunPending();
  }

  // A tap or a frame lets Qt deliver what came in meanwhile, the next command too; that waits until the step under
  // way is over, so that commands and the waits run one at a time.
  void RunPending() {
    if (m_busy) return;
    m_busy = true;
    for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
      const QString line = QString::fromUtf8(m_pending.left(end));
      m_pending.remove(0, end + 1);
      Run(line);
    }
    m_busy = false;
  }

  void Run(const QString& line) {
    const QString verb = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1);
    if (verb == "quit") return QCoreApplication::quit();
    if (verb == "wait") return WaitFor("shown " + rest, rest, [this, rest] { return Shows(rest); });
    if (verb == "texts") return Say("texts " + finger.Texts().join('\t'));
    if (verb == "type") {
      finger.Type(rest);
      return Say("typed");
    }
    // A finger waits for the screens to stop moving, and for what it is to tap to come, as a person's would.
    if (verb == "tap" || verb == "tick") {
      device.WaitForAnswers();
      device.Advance(1);
    }
    if (verb == "tap") {
      return WaitFor(
          "tapped " + rest, rest, [this, rest] { return Shows(rest); },
          [this, rest] { finger.Tap(finger.Find(rest)); });
    }
    if (verb == "tick") {
      return WaitFor(
          "ticked " + rest, rest, [this, rest] { return ChoreRow(rest) != nullptr; },
          [this, rest] { finger.Tap(ChoreRow(rest)->Done); });
    }
    Say("unknown " + line);
  }

  // Whether an item showing `text` is in sight, and not on its way in or out.
  bool Shows(const QString& text) {
    QQuickItem* item = finger.Find(text);
    return item && item->isVisible() && Finger::InSight(item);
  }

  ChoreEventItem* ChoreRow(const QString& name) {
    auto* chores = qobject_cast<ChoresScreen*>(app.Screens().ContentNavigationPanel->CurrentPanel());
    ChoreEventItem* found = nullptr;
    if (!chores) return nullptr;
    chores->ChoresScroll->ForEachItemDo([&](BaseScrollItem* item) {
      if (auto* row = qobject_cast<ChoreEventItem*>(item); row && row->isVisible() && row->Title->Text() == name) {
        found = row;
      }
    });
    return found;
  }

  void Pump() {
    if (m_busy) return;
    m_busy = true;
    device.Advance(0.02);
    CheckWaits();
    m_busy = false;
    RunPending();
  }

  // Answers the waits that are over. A wait is taken off the list before its tap, which may deliver events.
  void CheckWaits() {
    for (std::size_t index = 0; index < m_waits.size();) {
      const bool ready = m_waits[index].ready();
      if (!ready && !m_waits[index].deadline.hasExpired()) {
        ++index;
        continue;
      }
      const Wait wait = std::move(m_waits[index]);
      m_waits.erase(m_waits.begin() + static_cast<std::ptrdiff_t>(index));
      if (!ready) {
        Say("missing " + wait.text);
        continue;
      }
      wait.then();
      Say(wait.answer);
    }
  }

  TestDevice device;
  App app;
  Finger finger{device, app.Window()};
  QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
  QTimer m_pump;
  QByteArray m_pending;
  std::vector<Wait> m_waits;
  bool m_busy = false;
};

}  // namespace
}  // namespace kelvo

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: %s HOST CERTIFICATE\n", argv[0]);
    return 2;
  }
  const kelvo::TestEnvironment environment(argc, argv);
  qInstallMessageHandler(kelvo::ReportWarning);
  kelvo::SecondDevice device(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  return QCoreApplication::exec();
}
