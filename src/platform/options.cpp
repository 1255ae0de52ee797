/*
 * Gathers the app's start-up settings from the command line, the environment and built-in
 * defaults, and hands back either a full Options or an Exit for the caller to print. Each setting
 * is settled by the same lookup, and the checks run only once all the settings are in place.
 */
#include "platform/options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace kelvo {
namespace {

constexpr int kUsageError = 2;

// The option "data-dir" is read from KELVO_DATA_DIR.
QString VariableOf(const QString& option) { return QString("kelvo-" + option).toUpper().replace('-', '_'); }

bool IsHost(const QString& text) {
  const QUrl url("https://" + text, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && url.path().isEmpty() &&
         !url.hasQuery() && !url.hasFragment();
}

}  // namespace

std::variant<Options, Options::Exit> Options::Parse(const QStringList& arguments,
                                                    const QProcessEnvironment& environment) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Kelvo: a family's allowances and chores.");
  parser.addOption({{"h", "help"}, "Show this help."});
  const auto add = [&parser](const QString& name, const QString& value, const QString& description) {
    parser.addOption({name, description + " [" + VariableOf(name) + "]", value});
  };
  add("host", "HOST[:PORT]", "The web service.");
  add("web-host", "HOST[:PORT]", "Where the terms and help pages are; by default the service's host.");
  add("ca-file", "FILE", "One more certificate to trust.");
  add("data-dir", "DIR", "Where this device keeps its settings and pictures.");
  add("device", "phone|tablet", "The shape of the window; phone by default.");
  parser.addOption({"verbose", "Print the debug lines of the log too. [" + VariableOf("verbose") + "=1]"});

  // parse() reports an error where process() would end the program itself, so exiting stays with
  // the caller.
  if (!parser.parse(arguments)) return Exit{parser.errorText(), kUsageError};
  // Answered before any check, so help can be had without a host.
  if (parser.isSet("help")) return Exit{parser.helpText().trimmed()};
  const auto value = [&](const QString& name, const QString& fallback = {}) {
    // An argument given as an empty text still hides its variable, and the fallback is used.
    const QString given = parser.isSet(name) ? parser.value(name) : environment.value(VariableOf(name));
    return given.isEmpty() ? fallback : given;
  };

  Options options;
  options.host = value("host");
  options.webHost = value("web-host", options.host);
  options.caFile = value("ca-file");
  const QString defaultDataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kelvo";
  options.dataDir = QDir(value("data-dir", defaultDataDir)).absolutePath();
  const QString device = value("device", "phone");
  // Any word but "tablet" gives Phone here; wrong words are turned away below.
  options.device = device == "tablet" ? DeviceKind::Tablet : DeviceKind::Phone;
  const QString verbose = environment.value(VariableOf("verbose"));
  // The variable counts as on for any text but "0", so even "false" turns it on.
  options.verbose = parser.isSet("verbose") || (!verbose.isEmpty() && verbose != "0");

  if (options.host.isEmpty()) {
    return Exit{"Kelvo needs its web service: pass --host HOST[:PORT] or set " + VariableOf("host") + ".", kUsageError};
  }
  for (const QString& host : {options.host, options.webHost}) {
    if (!IsHost(host)) return Exit{"\"" + host + "\" is not a HOST[:PORT].", kUsageError};
  }
  if (device != "phone" && device != "tablet") return Exit{"--device is phone or tablet.", kUsageError};
  if (!options.caFile.isEmpty() && !QFileInfo(options.caFile).isReadable()) {
    return Exit{"Can't read the certificate " + options.caFile + ".", kUsageError};
  }
  return options;
}

QString BuildVersion() { return KELVO_VERSION; }

}  // namespace kelvo
