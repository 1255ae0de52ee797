/*
 * Sets up the process for Qt without a display, and reads and writes files for tests. The
 * constructor's order matters: environment first, then the application, then the message handler.
 */
#include "support/environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>

namespace kelvo {
namespace {

// Debug and info messages go to stderr and fail nothing.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    ADD_FAILURE() << "Warning: " << message.toStdString();
  } else {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  }
}

}  // namespace

TestEnvironment::TestEnvironment(int& argc, char** argv) {
  // Qt reads these while the application starts, so they have to be in place before it is made.
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(name, m_home.path().toUtf8());
    // Qt Quick would hold touch moves back until it next draws.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
  }
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QML_DISK_CACHE_PATH", m_home.path().toUtf8());
  // Chromium refuses to start as root with its sandbox on.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  m_application = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(FailOnWarning);
}

// Runs before the members are destroyed, so messages from the application's own teardown go to
// Qt's default handler.
TestEnvironment::~TestEnvironment() { qInstallMessageHandler(nullptr); }

QString SourcePath(const QString& relativePath) { return QDir(KELVO_SOURCE_DIR).filePath(relativePath); }

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "Can't read " << path.toStdString();
  // A file that can't be opened gives empty bytes besides the failure, and the caller runs on.
  return file.isOpen() ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

}  // namespace kelvo
