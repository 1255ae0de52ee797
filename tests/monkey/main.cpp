/*
 * Drives the whole app with random input chosen by a seed, and tells how to replay whatever goes
 * wrong. The Monkey takes the steps while Qt's messages are passed to it through Hear. A problem
 * that it finds itself comes back from Run, whereas a crash is reported by OnDeath, reached from a
 * signal or a sanitizer's callback. Both ways print the last actions and a replay command. The
 * exit code is 0 when nothing was found, 1 for a find and 2 for bad arguments.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <optional>

#include "monkey/monkey.h"
#include "support/environment.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#define KELVO_MONKEY_SANITIZED 1
#endif

namespace {

// These are globals because signal handlers and death callbacks are given no context. The pointer
// is set only while the monkey can be asked for its trail.
kelvo::Monkey* g_monkey = nullptr;
quint64 g_seed = 0;
int g_step = 0;
bool g_verbose = false;

void PrintTrail(const QStringList& trail) {
  std::fprintf(stderr, "the last %lld actions:\n", static_cast<long long>(trail.size()));
  for (const QString& action : trail) std::fprintf(stderr, "  %s\n", qUtf8Printable(action));
  std::fprintf(stderr, "replay: scripts/monkey --seed %llu --steps %d\n", static_cast<unsigned long long>(g_seed),
               g_step);
}

// A crash ends the process: say what led to it on the way out.
void OnDeath() {
  if (!g_monkey) return;
  std::fprintf(stderr, "monkey: seed %llu, step %d: the app crashed\n", static_cast<unsigned long long>(g_seed),
               g_step);
  PrintTrail(g_monkey->Trail());
  std::fflush(stderr);
}

void OnSignal(int number) {
  OnDeath();
  // Cleared so that a second call of OnDeath on the way out prints nothing.
  g_monkey = nullptr;
  // With the default action back, raising the signal again ends the process as that signal would,
  // instead of coming back here.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The monkey hears every message, including debug ones that are not printed.
  kelvo::Monkey::Hear(type, context.category, message);
  if (g_verbose || type != QtDebugMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  if (type == QtFatalMsg) {
#ifdef KELVO_MONKEY_SANITIZED
    __sanitizer_print_stack_trace();
#endif
    // Qt would abort once this handler returned; going there directly prints the trail first.
    OnSignal(SIGABRT);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first because QCoreApplication::arguments() needs an application object, and nothing
  // else in main makes one.
  const kelvo::TestEnvironment environment(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Sends random input to the whole app against a service that sometimes fails.");
  const QCommandLineOption seed("seed", "Chooses the run; the same seed gives the same run.", "N", "1");
  const QCommandLineOption steps("steps", "How many actions to take.", "M", "1000");
  const QCommandLineOption picture("picture", "Save what the window shows at the end as a PNG.", "FILE");
  const QCommandLineOption verbose("verbose", "Print every action and every message.");
  parser.addHelpOption();
  parser.addOptions({seed, steps, picture, verbose});
  parser.process(QCoreApplication::arguments());
  bool isSeed = false;
  bool isCount = false;
  g_seed = parser.value(seed).toULongLong(&isSeed);
  const int stepCount = parser.value(steps).toInt(&isCount);
  if (!isSeed || !isCount || stepCount < 0) {
    std::fprintf(stderr, "--seed and --steps take whole numbers\n");
    return 2;
  }
  g_verbose = parser.isSet(verbose);

  qInstallMessageHandler(Hear);
#ifdef KELVO_MONKEY_SANITIZED
  // The sanitizers catch crashes such as SIGSEGV themselves, so their callback is used here and
  // the handlers for those signals are left to the other build.
  __sanitizer_set_death_callback(OnDeath);
  // UBSan may be a library of its own, with its own list of callbacks.
  if (void* ubsan = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD)) {
    using SetCallback = void (*)(void (*)());
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this loads
    // nothing new.
    if (auto set = reinterpret_cast<SetCallback>(dlsym(ubsan, "__sanitizer_set_death_callback"))) set(OnDeath);
  }
#else
  std::signal(SIGSEGV, OnSignal);
  std::signal(SIGFPE, OnSignal);
#endif
  std::signal(SIGABRT, OnSignal);

  std::optional<kelvo::MonkeyFind> find;
  {
    // The block ends the monkey's life before the message handler is removed, so messages from its
    // destructor are still heard.
    kelvo::Monkey monkey(g_seed);
    g_monkey = &monkey;
    monkey.EchoActions(g_verbose);
    int lastShown = 0;
    find = monkey.Run(stepCount, [&](int step) {
      g_step = step;
      if (step - lastShown >= 5000) {
        lastShown = step;
        std::fprintf(stderr, "monkey: seed %llu, step %d\n", static_cast<unsigned long long>(g_seed), step);
      }
    });
    if (find) {
      // The replay command prints g_step, so it must be the step of the find.
      g_step = find->step;
      std::fprintf(stderr, "monkey: seed %llu, step %d: %s\n", static_cast<unsigned long long>(g_seed), find->step,
                   qUtf8Printable(find->what));
      PrintTrail(find->trail);
    }
    for (const QString& line : monkey.Summary()) std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    if (parser.isSet(picture)) monkey.Picture().save(parser.value(picture));
    // Must come before the destructor runs, or a crash there would read the trail of an object
    // half gone.
    g_monkey = nullptr;
  }
  qInstallMessageHandler(nullptr);
  if (find) return 1;
  std::printf("monkey: seed %llu, %d steps, nothing found\n", static_cast<unsigned long long>(g_seed), stepCount);
  return 0;
}
