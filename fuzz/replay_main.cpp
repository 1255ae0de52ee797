// Runs a fuzz program's inputs once each, where libFuzzer is not linked: the files named, and every file in the
// folders named. It fails with the fuzz program itself, on the input that broke it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Run(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(path));
    return 1;
  }
  const QByteArray bytes = file.readAll();
  std::fprintf(stderr, "%s\n", qUtf8Printable(path));
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int failures = 0;
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    if (!QFileInfo(path).isDir()) {
      failures += Run(path);
      ++count;
      continue;
    }
    for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files, QDir::Name)) {
      failures += Run(entry.filePath());
      ++count;
    }
  }
  std::fprintf(stderr, "%d inputs ran\n", count);
  return failures == 0 && count > 0 ? 0 : 1;
}
