#include <malloc.h>

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "controls/templates.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "figure.h"
#include "model/allowance.h"
#include "platform/http_client.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/framework/screen_settings.h"
#include "start_up.h"
#include "support/fake_audio_player.h"
#include "support/local_service.h"
#include "support/test_device.h"

namespace kelvo::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// What the screens that show one thing are opened with: Maya's records.
ScreenSettingsPtr SettingsFor(PanelScreens type) {
  const AllowancePtr child = AllowancesManager::Instance().CurrentAllowance();
  switch (type) {
    case PanelScreens::AssignChore: {
      auto settings = std::make_shared<AssignChoreScreenSettings>();
      settings->Allowance = child;
      return settings;
    }
    case PanelScreens::MultiChoreEdit:
      return std::make_shared<MultiChoreEditScreenSettings>(child->ChoreAssignments, true);
    case PanelScreens::MultiChoreSelectAssignees: {
      auto settings = std::make_shared<MultiChoreSelectAssigneesScreenSettings>();
      settings->Allowances = AllowancesManager::Instance().Allowances();
      return settings;
    }
    case PanelScreens::AdditionalAccountUpdate: {
      auto settings = std::make_shared<AdditionalAccountUpdateScreenSettings>();
      if (!child->extraaccounts.empty()) {
        settings->AccountIndex = 0;
        settings->Account = *child->extraaccounts.front();
      }
      return settings;
    }
    case PanelScreens::AllowanceEventEdit: {
      auto settings = std::make_shared<LedgerAllowanceEventEditorScreenSettings>();
      if (!child->Events.empty()) settings->Allowance_Event = child->Events.front();
      return settings;
    }
    case PanelScreens::ChoreItemCheck: {
      auto settings = std::make_shared<ChoreItemCheckScreenSettings>();
      settings->AllowancePk = child->allowancepk;
      if (!child->ChoreEvents.empty()) {
        settings->ChoreEventPk = child->ChoreEvents.front()->pk;
        settings->ChoreName = child->ChoreEvents.front()->chorename;
      }
      return settings;
    }
    case PanelScreens::ApprovePartialAllowance: {
      auto settings = std::make_shared<ApprovePartialAllowanceScreenSettings>();
      settings->whole = Decimal(8);
      settings->totalchores = 7;
      settings->donechores = 5;
      settings->totalpoints = Decimal(7);
      settings->donepoints = Decimal(5);
      return settings;
    }
    case PanelScreens::TextEntry: {
      auto settings = std::make_shared<TextEntryScreenSettings>();
      settings->Title = child->name;
      settings->Message = child->name;
      settings->InitialText = child->name;
      return settings;
    }
    case PanelScreens::SendChoreReminder: {
      auto settings = std::make_shared<SendChoreReminderScreenSettings>();
      settings->name = child->name;
      return settings;
    }
    case PanelScreens::ShareIt: {
      auto settings = std::make_shared<ShareItScreenSettings>();
      settings->Message = settings->TwitterMsg = child->name;
      return settings;
    }
    // Pictures of the size of a phone's screen, as the store's pages and the viewer are given.
    case PanelScreens::ScreenShot: {
      auto settings = std::make_shared<ScreenShotScreenSettings>();
      for (const QColor color : {Qt::darkCyan, Qt::darkYellow, Qt::darkGreen}) {
        settings->Textures.emplace_back(1080, 1920, QImage::Format_ARGB32_Premultiplied);
        settings->Textures.back().fill(color);
      }
      return settings;
    }
    case PanelScreens::Image: {
      auto settings = std::make_shared<ImageScreenSettings>();
      settings->ImageSprite = QImage(1080, 1920, QImage::Format_ARGB32_Premultiplied);
      settings->ImageSprite.fill(Qt::darkCyan);
      return settings;
    }
    default: return nullptr;
  }
}

// The class that a screen's template is rooted in, without the name that QML gives the template's own type.
QByteArray NameOf(const BaseScreen& screen) {
  const QMetaObject* type = screen.metaObject();
  while (type->superClass() && QByteArray(type->className()).contains("_QMLTYPE_")) type = type->superClass();
  return QByteArray(type->className()).replace("kelvo::", "");
}

// The processor time that the app has had, on all of its threads: the network's and the picture decoders' too.
double AppSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Adds up the time that the work it is handed takes.
class Stopwatch {
 public:
  template <typename Work>
  decltype(auto) Time(Work&& work) {
    QElapsedTimer clock;
    clock.start();
    const auto add = qScopeGuard([&] { m_seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9; });
    return work();
  }

  double Seconds() const { return m_seconds; }

 private:
  double m_seconds = 0;
};

// What opening a screen cost: the app's own work of making, filling and drawing it, and apart from that the time spent
// waiting for the service's answers. The service runs in another process, so whatever the app works while it waits, on
// any thread, is its own: reading and handling the answers, and decoding the pictures that the screen asked for.
struct OpenCost {
  double own = 0;
  double waiting = 0;
};

// The sample family's app on a phone, signed in at the service that `options` name, with Maya chosen and the parental
// lock open. Every kind of screen is opened on the full-screen stack, over the home list.
class SampleApp {
 public:
  explicit SampleApp(const Options& options) : m_device(options) {
    // Nothing here reads what the fake phone and speaker note, which would grow with every screen opened.
    m_device.Android().notes = false;
    m_device.Audio().notes = false;
    LocalDataKeeper& settings = LocalDataKeeper::Instance();
    settings.SetLogin(devserver::kSampleLogin);
    settings.SetPassword(LocalService::kPassword);
    settings.SetHasEverLoggedIn(true);
    // A device that has greeted the family today: no tip or question comes up by itself.
    const QString today = m_device.Time().LocalNow().date().toString(Qt::ISODate);
    settings.SetLastAskForReview(today);
    settings.SetTipOfDayLastShownDate(today);
    m_app.Start();
    Settle();
    ProfileManager::Instance().Unlock(QStringLiteral("1234"));
    AllowancesManager& children = AllowancesManager::Instance();
    if (!children.Allowances().empty())
      children.SetSelectedAllowanceNoNotify(children.Allowances().front()->allowancepk);
    Settle();
  }

  // Every kind of screen that the app registers.
  std::vector<PanelScreens> AllKinds() { return m_app.Screens().Kinds(); }

  // Makes the screen, lets it fill from the managers and the service, and draws it once. Gives its name, or nothing
  // for a kind that no screen has, and what it cost when `cost` is given.
  QByteArray Open(PanelScreens type, OpenCost* cost = nullptr) {
    // What it is opened with is at hand before: the pictures of a phone's size are no work of the screen's.
    const ScreenSettingsPtr settings = SettingsFor(type);
    Stopwatch own;
    Stopwatch waiting;
    BaseScreen* screen =
        own.Time([&] { return m_app.Screens().ShowScreenFullScreen(type, ShowType::Over, false, settings); });
    if (!screen) return {};
    QByteArray name = NameOf(*screen);
    // Filled means no request in flight and every picture it asked for decoded.
    double handling = 0;
    do {
      own.Time([this] { m_device.RunFrames(); });
      const double worked = AppSeconds();
      waiting.Time([this] { m_device.WaitForAnswers(); });
      handling += AppSeconds() - worked;
    } while (!HttpClient::Instance().IsIdle());
    own.Time([this] {
      m_device.RunFrames();
      m_app.Window().grabWindow();
    });
    if (cost) *cost = {own.Seconds() + handling, std::max(0.0, waiting.Seconds() - handling)};
    return name;
  }

  void Close() {
    m_app.Screens().PopAllFullScreenScreens(false);
    m_device.WaitForAnswers();
    m_device.RunFrames();
  }

  // The least disturbed of `runs` openings: the one in which the app's own work took least.
  OpenCost LeastCostToOpen(PanelScreens type, int runs) {
    OpenCost least{std::numeric_limits<double>::infinity(), 0};
    for (int run = 0; run < runs; ++run) {
      OpenCost cost;
      Open(type, &cost);
      Close();
      if (cost.own < least.own) least = cost;
    }
    return least;
  }

  // One frame of the app in which the home list in sight is drawn again whole: it moves by a unit each time, to and
  // fro, since a window at rest draws nothing.
  void DrawHomeFrame() {
    QQuickItem* home = m_app.Screens().MainNavigationPanel->CurrentPanel();
    home->setX(home->x() + (m_nudged ? -1 : 1));
    m_nudged = !m_nudged;
    m_device.RunFrames();
    m_app.Window().grabWindow();
  }

 private:
  void Settle() {
    for (int i = 0; i < 4; ++i) {
      m_device.WaitForAnswers();
      m_device.Advance(1);
    }
  }

  TestDevice m_device;
  App m_app;
  bool m_nudged = false;
};

struct Opened {
  PanelScreens type;
  QByteArray name;
  OpenCost cost;
  int runs;
};

// Runs this program as a child in the role that `arguments` name, and gives what it printed. The caller's event loop
// keeps running meanwhile, for the service to answer the child; what the child says of itself goes to our own errors.
QByteArray ChildOutput(const QStringList& arguments) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QEventLoop loop;
  QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
  child.start(QCoreApplication::applicationFilePath(), arguments);
  loop.exec();
  return child.readAllStandardOutput();
}

// The service runs here, the app in a child of its own, so that the service's work and the app's fall on different
// processors and the app's process works only for the app.
const Figure slowestScreenOpen("slowest_screen_open_frames", 2, [] {
  const LocalService service;
  const Options app = service.AppOptions();
  for (const QByteArray& line : ChildOutput({"--show", "open", app.host, app.caFile}).split('\n')) {
    if (line.startsWith("own ")) return line.mid(4).toDouble() / kFrameSeconds;
  }
  return std::numeric_limits<double>::infinity();
});

const Figure reopenMemory("reopen_memory_growth", 1.1, [] {
  const LocalService service;
  const Options app = service.AppOptions();
  std::vector<double> resident;
  for (const QByteArray& line : ChildOutput({"--show", "reopen", app.host, app.caFile, "5", "50"}).split('\n')) {
    if (line.startsWith("rss ")) resident.push_back(line.mid(4).toDouble());
  }
  if (resident.size() != 2) return std::numeric_limits<double>::infinity();
  std::fprintf(stderr, "resident after 5 rounds: %.0f kB, after 50: %.0f kB\n", resident[0], resident[1]);
  return resident[1] / resident[0];
});

Options SampleOptions(const QString& host, const QString& caFile) {
  Options options;
  options.host = options.webHost = host;
  options.caFile = caFile;
  return options;
}

}  // namespace

// Each screen is opened once to compile its template and to fetch what it shows, and then a few times more, the least
// disturbed opening counting. The few slowest are then opened in turns, so that a busy stretch of the machine falls on
// a few openings of each rather than on all of one's, until the slowest of all has been opened many times: one whose
// first openings were disturbed falls back, and the screen behind it is opened as often before it can count.
int OpenScreens(const QString& host, const QString& caFile) {
  constexpr int kFirstRuns = 3;
  constexpr int kCandidates = 3;
  constexpr int kRuns = 18;
  SampleApp sample(SampleOptions(host, caFile));
  std::vector<Opened> screens;
  for (const PanelScreens type : sample.AllKinds()) {
    const QByteArray name = sample.Open(type);
    if (name.isEmpty()) continue;
    sample.Close();
    screens.push_back({type, name, sample.LeastCostToOpen(type, kFirstRuns), kFirstRuns});
  }
  if (screens.empty()) return 1;
  const auto ownCost = [](const Opened& opened) { return opened.cost.own; };
  for (;;) {
    std::ranges::sort(screens, std::ranges::greater{}, ownCost);
    if (screens.front().runs >= kRuns) break;
    for (Opened& opened : std::span(screens).first(std::min<size_t>(screens.size(), kCandidates))) {
      if (opened.runs >= kRuns) continue;
      const OpenCost more = sample.LeastCostToOpen(opened.type, 1);
      ++opened.runs;
      if (more.own < opened.cost.own) opened.cost = more;
    }
  }
  const Opened& slowest = screens.front();
  const double frame = SecondsPerCall([&sample] { sample.DrawHomeFrame(); });
  std::fprintf(stderr,
               "slowest screen to open: %s, %.1f ms of its own, as long as %.1f drawn frames of the home list "
               "(%.1f ms each); it waited %.1f ms for the service besides\n",
               slowest.name.constData(), slowest.cost.own * 1e3, slowest.cost.own / frame, frame * 1e3,
               slowest.cost.waiting * 1e3);
  std::printf("own %.9f\n", slowest.cost.own);
  std::fflush(stdout);
  return 0;
}

int ReopenScreens(const QString& host, const QString& caFile, const QStringList& rounds) {
  SampleApp sample(SampleOptions(host, caFile));
  int done = 0;
  for (const QString& round : rounds) {
    for (; done < round.toInt(); ++done) {
      for (const PanelScreens type : sample.AllKinds()) {
        if (!sample.Open(type).isEmpty()) sample.Close();
      }
    }
    // What the rounds left alive, rather than what the script engine and the allocator have yet to give back.
    Templates::Instance().Engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    std::printf("rss %ld\n", ResidentKilobytes());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace kelvo::bench
