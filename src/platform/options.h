#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <variant>

namespace kelvo {

enum class DeviceKind { Phone, Tablet };

// What the app is told when it starts. The running app's are Platform::Instance().options.
struct Options {
  // Instead of starting, print this and exit.
  struct Exit {
    QString message;
    int code = 0;
  };

  // An argument holds over its environment variable.
  static std::variant<Options, Exit> Parse(const QStringList& arguments, const QProcessEnvironment& environment);

  // The service, as HOST or HOST:PORT.
  QString host;
  // Where the terms, the privacy policy and the help pages are.
  QString webHost;
  // One more certificate to trust, or empty.
  QString caFile;
  // Everything that this device keeps. Two folders are two devices.
  QString dataDir;
  DeviceKind device = DeviceKind::Phone;
  // Print the debug lines of the log too.
  bool verbose = false;
};

// The version of this build, in three parts.
QString BuildVersion();

}  // namespace kelvo
