#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "figure.h"
#include "screens/children/allowances_screen.h"
#include "screens/framework/screen_manager.h"
#include "start_up.h"
#include "support/local_service.h"
#include "support/test_device.h"

namespace kelvo::bench {

long ResidentKilobytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// The app signed in as the sample family, until its home list holds every child and has been drawn.
int ShowHome(const QString& host, const QString& caFile) {
  Options options;
  options.host = options.webHost = host;
  options.caFile = caFile;
  TestDevice device(options);
  App app;
  LocalDataKeeper& settings = LocalDataKeeper::Instance();
  settings.SetLogin(devserver::kSampleLogin);
  settings.SetPassword(LocalService::kPassword);
  settings.SetHasEverLoggedIn(true);
  // A device that has greeted the family today: the home list, and no tip or question over it.
  const QString today = device.Time().LocalNow().date().toString(Qt::ISODate);
  settings.SetLastAskForReview(today);
  settings.SetTipOfDayLastShownDate(today);
  app.Start();
  const auto filled = [&app] {
    auto* home = qobject_cast<AllowancesScreen*>(app.Screens().MainNavigationPanel->CurrentPanel());
    return home && !AllowancesManager::Instance().Allowances().empty() &&
           home->AllowancesScroll->Items().size() == AllowancesManager::Instance().Allowances().size();
  };
  // The list fills a row a frame, and frames run as the clock moves.
  for (int step = 0; !filled(); ++step) {
    if (step == 60) return 1;
    device.WaitForAnswers();
    device.Advance(0.5);
  }
  device.Advance(2);
  app.Window().grabWindow();
  std::printf("rss %ld\n", ResidentKilobytes());
  return 0;
}

namespace {

// Starts this program in the given role and reads the resident memory that it reports, in kilobytes. The caller's
// event loop keeps running meanwhile, for a service in this process to answer the child.
double ResidentOf(const QStringList& role) {
  QProcess child;
  QEventLoop loop;
  QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
  child.start(QCoreApplication::applicationFilePath(), QStringList{"--show"} + role);
  loop.exec();
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (line.startsWith("rss ")) return line.mid(4).toDouble();
  }
  return std::numeric_limits<double>::infinity();
}

const Figure homeMemory("home_memory_vs_empty_window", 2.5, [] {
  const LocalService service;
  const Options app = service.AppOptions();
  return ResidentOf({"home", app.host, app.caFile}) / ResidentOf({"empty"});
});

}  // namespace
}  // namespace kelvo::bench
