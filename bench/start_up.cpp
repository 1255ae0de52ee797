#include "start_up.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "figure.h"
#include "platform/desktop/desktop_platform.h"
#include "screens/framework/screen_manager.h"

namespace kelvo::bench {
namespace {

constexpr int kRuns = 5;

// The whole app in a process of its own, until it has drawn the sign-in screen.
int ShowSignIn(QGuiApplication& application) {
  QTemporaryDir data;
  Options options;
  options.host = options.webHost = "localhost:9";
  options.dataDir = data.path();
  const DesktopPlatform platform(options);
  App app;
  QObject::connect(&app.Window(), &QQuickWindow::afterRendering, &application, [&app] {
    const auto* top = BaseScreen::FromTransform(app.Screens().ScreenNavigationPanel->CurrentPanel());
    if (top && top->ScreenType() == PanelScreens::Login) QCoreApplication::exit(0);
  });
  app.Start();
  return QGuiApplication::exec();
}

// An empty Qt Quick window in a process of its own, until it has been drawn once.
int ShowEmptyWindow(QGuiApplication& application) {
  QQuickWindow window;
  QQuickItem item(window.contentItem());
  QObject::connect(&window, &QQuickWindow::afterRendering, &application, [] {
    std::printf("rss %ld\n", ResidentKilobytes());
    QCoreApplication::exit(0);
  });
  window.resize(414, 736);
  window.show();
  return QGuiApplication::exec();
}

// The best of a few runs of this program in the given role, from its start to its end.
double SecondsToShow(const QString& role) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < kRuns; ++run) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {"--show", role});
    if (!child.waitForFinished(60'000) || child.exitCode() != 0) return std::numeric_limits<double>::infinity();
    best = std::min(best, clock.nsecsElapsed() / 1e9);
  }
  return best;
}

const Figure startVsEmptyWindow("start_vs_empty_window", 4.0,
                                [] { return SecondsToShow("sign-in") / SecondsToShow("empty"); });

}  // namespace

std::optional<int> RunChild(int argc, char** argv) {
  if (argc < 3 || QByteArray(argv[1]) != "--show") return std::nullopt;
  // The same backend as the benchmark's own window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QGuiApplication application(argc, argv);
  const QByteArray role = argv[2];
  if (role == "home" && argc == 5) return ShowHome(argv[3], argv[4]);
  if (role == "open" && argc == 5) return OpenScreens(argv[3], argv[4]);
  if (role == "reopen" && argc >= 5) return ReopenScreens(argv[3], argv[4], QCoreApplication::arguments().mid(5));
  return role == "sign-in" ? ShowSignIn(application) : ShowEmptyWindow(application);
}

}  // namespace kelvo::bench
