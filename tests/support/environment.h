#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QGuiApplication;

namespace kelvo {

// The headless Qt application under which tests, the tour and the benchmarks run. It has a home folder of its own, and
// turns every Qt or QML warning into a failure of the running test.
class TestEnvironment {
 public:
  TestEnvironment(int& argc, char** argv);
  ~TestEnvironment();

 private:
  QTemporaryDir m_home;
  std::unique_ptr<QGuiApplication> m_application;
};

// The absolute path of a file or folder of the repository.
QString SourcePath(const QString& relativePath);
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace kelvo
