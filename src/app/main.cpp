#include <QApplication>
#include <cstdio>

#include "app/app.h"
#include "platform/desktop/desktop_platform.h"

namespace {

// Reads the options under a windowless application, so that --help and mistakes need no display.
std::variant<kelvo::Options, kelvo::Options::Exit> ReadOptions(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  return kelvo::Options::Parse(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ReadOptions(argc, argv);
  if (const auto* exit = std::get_if<kelvo::Options::Exit>(&options)) {
    std::fprintf(exit->code == 0 ? stdout : stderr, "%s\n", qUtf8Printable(exit->message));
    return exit->code;
  }

  // The web view is loaded on first use, and needs this from the start.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Widgets, for the file dialog of the gallery.
  const QApplication application(argc, argv);
  QGuiApplication::setApplicationName("Kelvo");
  QGuiApplication::setApplicationVersion(kelvo::BuildVersion());

  const kelvo::DesktopPlatform platform(std::get<kelvo::Options>(options));
  kelvo::App app;
  app.Start();
  return QGuiApplication::exec();
}
