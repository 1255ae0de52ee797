/*
 * Turns the command line into an Options value, starts the server with it and then runs the event
 * loop until the program ends. Each option is checked before the server is built, and the first
 * bad one ends the program with a message on stderr. Exit code 2 means the command line was wrong,
 * 1 that the server couldn't start. What a person needs to sign in and connect goes to stdout once
 * the start has succeeded.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTimeZone>

#include "devserver/server.h"

using namespace kelvo::devserver;

namespace {

// Hands the exit code back so that main can report and return in one statement.
int Complain(const QString& problem, int exitCode) {
  QTextStream(stderr) << "kelvo-devserver: " << problem << Qt::endl;
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  Options options;
  const QCommandLineOption dataDir("data-dir", "Where the data, the certificate and the outbox are kept.", "DIR");
  const QCommandLineOption port("port", "The port to listen on; 0 picks a free one.", "N", "8443");
  const QCommandLineOption sample("sample", "Add the sample family, unless it is there already.");
  const QCommandLineOption password("sample-password", "The sample family's password.", "TEXT", options.samplePassword);
  const QCommandLineOption today("today", "Move the clock by whole days so that it starts on this date.", "YYYY-MM-DD");
  QCommandLineParser parser;
  parser.setApplicationDescription("A local web service to run and test Kelvo against.");
  parser.addHelpOption();
  parser.addOptions({dataDir, port, sample, password, today});
  // Ends the program by itself for --help and for an option it doesn't know, so the lines below
  // see known options alone.
  parser.process(application);

  if (!parser.positionalArguments().isEmpty()) return Complain("unexpected " + parser.positionalArguments().first(), 2);
  if (!parser.isSet(dataDir)) return Complain("--data-dir is needed; see --help", 2);
  options.dataDir = parser.value(dataDir);
  bool isPort = false;
  // The conversion fails for text, for negative numbers and for anything over 65535, so 70000 is
  // refused rather than cut down to 4464.
  options.port = parser.value(port).toUShort(&isPort);
  if (!isPort) return Complain("--port takes a number from 0 to 65535", 2);
  options.sample = parser.isSet(sample);
  options.samplePassword = parser.value(password);
  if (options.samplePassword.size() < 6) return Complain("--sample-password takes six characters or more", 2);
  options.sampleZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
  if (parser.isSet(today)) {
    const QDate date = QDate::fromString(parser.value(today), "yyyy-MM-dd");
    if (!date.isValid()) return Complain("--today takes a date like 2025-03-14", 2);
    // The shift is worked out once, at the start, and added to each later reading, so the clock
    // keeps running. Started on 10 March with --today set to 14 March, it stays 4 days ahead and
    // passes midnight when the real clock does. The days are added in local time, before the
    // change to UTC, which keeps the local time of day.
    options.now = [days = QDate::currentDate().daysTo(date)] {
      return QDateTime::currentDateTime().addDays(days).toUTC();
    };
  }

  Server server(options);
  if (const QString problem = server.Start(); !problem.isEmpty()) return Complain(problem, 1);
  QTextStream out(stdout);
  if (server.MadeSample()) {
    // A password that somebody chose is theirs to remember, and stays out of the output.
    const QString shown = parser.isSet(password) ? "the one you gave" : options.samplePassword;
    out << "sample family: " << kSampleLogin << ", password " << shown << ", parental passcode " << kSamplePasscode
        << '\n';
  } else if (options.sample) {
    // Its password and passcode may have been changed since, so they aren't repeated.
    out << "sample family: as it was left in " << QDir::toNativeSeparators(options.dataDir)
        << "; delete that folder to start afresh\n";
  }
  // Qt::endl also flushes, so a program reading this through a pipe gets it before the event loop
  // takes over.
  out << "listening on https://" << server.Host() << Qt::endl;
  return QCoreApplication::exec();
}
