/*
 * Turns bundled drawings, files and web addresses into images, with the ImageWorker decoding what
 * was downloaded. CoLoadImage is the plain download. The cached route builds on it, but looks in
 * memory and then on disk first, and shrinks the result to the side asked for. The temporary route
 * sends requests of its own, which can be retried, followed and cancelled. Callers that need the
 * same cache file meet in m_waiting, and their entry has to go whether the download succeeds or
 * fails.
 */
#include "robot/pictures/resource_load_manager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QUrl>

#include "platform/image_worker.h"
#include "platform/jpeg.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace kelvo {
namespace {

constexpr int kCacheQuality = 100;
constexpr double kTimeOut = 60;
// Weighed in bytes, not in pictures: 12582912 bytes hold 48 pictures of 256 by 256 pixels at four
// bytes each.
constexpr qsizetype kRecentBytes = qsizetype{12} * 1024 * 1024;
constexpr QLatin1StringView kNotAPicture{"Not a picture"};

QString FolderPath(const QString& folder) { return Platform::Instance().options.dataDir + "/" + folder; }

// The digest covers the whole address, the extension just its path: cat.png with the query v=2
// becomes 64 hex digits and .png, and another query gives another name. Without a fitting
// extension nothing is appended.
QString HashedName(const QString& address) {
  const QByteArray digest = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256);
  static const QRegularExpression extension(R"(\.[A-Za-z0-9]{1,16}\z)");
  return QString::fromLatin1(digest.toHex().toUpper()) + extension.match(QUrl(address).path()).captured();
}

// Either the whole file appears or none of it.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) file.commit();
}

void LogFailure(const QString& address, const QString& error) {
  Log::Error(QString("Download Image '%1' - %2").arg(address, error));
}

PictureCallback UnlessMissing(const PictureCallback& callback) {
  return [callback](const QImage& picture) {
    if (!picture.isNull()) callback(picture);
  };
}

// Has to be the outer wrapper around UnlessMissing, as in LoadImage; the other way round a null
// picture would be dropped before it could be logged.
PictureCallback LoggingFailure(const QString& address, const PictureCallback& callback) {
  return [address, callback](const QImage& picture) {
    if (picture.isNull()) LogFailure(address, kNotAPicture);
    callback(picture);
  };
}

}  // namespace

void TempDownload::Cancel() {
  // Once the answer is in and being decoded, cancelling the request is not enough; the flag makes
  // onDecoded stop there.
  m_cancelled = true;
  HttpClient::Instance().Cancel(m_request);
}

ResourceLoadManager::ResourceLoadManager() : m_recent(kRecentBytes) {
  if (&Instance() != this) Log::Error("ERROR: We have two ResourceLoadManager on scene");
}

bool ResourceLoadManager::IsExist(const QString& path) { return QFileInfo(path).isFile(); }

QString ResourceLoadManager::FileProtocol(bool local) {
  if (!local) return {};
  // A Windows path begins with a drive letter, so the third slash has to come from here; elsewhere
  // an absolute path brings its own.
  return QSysInfo::productType() == "windows" ? "file:///" : "file://";
}

QString ResourceLoadManager::ResourceSource(const QString& resourcePath) { return resourcePath.toLower() + ".svg"; }

void ResourceLoadManager::ResourcesImage(const QString& resourcePath, const PictureCallback& callback) {
  const QString file = ":/assets/" + ResourceSource(resourcePath);
  if (!IsExist(file)) return Log::Error(QString("Resource Image '%1' not found").arg(resourcePath));

  QSvgRenderer drawing(file);
  QImage picture(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, which would show wherever the drawing paints nothing.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  drawing.render(&painter);
  painter.end();
  TryCallback(callback, picture);
}

void ResourceLoadManager::LoadImage(const QString& filePath, const PictureCallback& callback) {
  ImageWorker::Instance().Run([filePath] { return ReadImageFile(filePath); },
                              LoggingFailure(FileProtocol(true) + filePath, UnlessMissing(callback)));
}

void ResourceLoadManager::DownloadImage(const QString& address, const PictureCallback& callback) {
  DownloadAndSaveImage(address, {}, callback);
}

void ResourceLoadManager::DownloadAndSaveImage(const QString& address, const QString& filePath,
                                               const PictureCallback& callback) {
  CoLoadImage(address, filePath, UnlessMissing(callback));
}

void ResourceLoadManager::SaveImage(const QString& filePath, const QImage& picture) {
  if (!picture.isNull()) WriteFile(filePath, EncodeJpeg(picture, kCacheQuality));
}

// On failure onDone gets a null picture, which FillCacheFile needs to clear its waiting list. The
// file is written before onDone runs and isn't shrunk to a side, so it can serve requests for
// other sides later.
void ResourceLoadManager::CoLoadImage(const QString& address, const QString& savePath, const PictureCallback& onDone) {
  const auto onAnswer = [address, savePath, onDone](const HttpExchange& exchange) {
    if (exchange.result != HttpExchange::Result::Success) {
      LogFailure(address, exchange.error);
      return onDone({});
    }
    const auto decode = [bytes = exchange.body, savePath] {
      QImage picture = DecodeImage(bytes);
      if (!savePath.isEmpty()) SaveImage(savePath, picture);
      return picture;
    };
    ImageWorker::Instance().Run(decode, LoggingFailure(address, onDone));
  };
  HttpClient::Instance().Send({.url = address, .timeOut = kTimeOut}, {this, onAnswer});
}

QString ResourceLoadManager::CachePath(const QString& folder, const QString& address) {
  // The first character can't be a dot, which rules out ".." and hidden files. A name with a query
  // or a percent sign, or one of more than 128 characters, gives way to the hash.
  static const QRegularExpression plainName(R"(\A[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}\z)");
  const QString name = address.section('/', -1);
  return FolderPath(folder) + "/" + (plainName.match(name).hasMatch() ? name : HashedName(address));
}

void ResourceLoadManager::CreateFolder(const QString& folder) { QDir().mkpath(FolderPath(folder)); }

void ResourceLoadManager::GetCachedImage(const QString& folder, const QString& address, int side,
                                         const PictureCallback& callback) {
  const QString path = CachePath(folder, address);
  // The cache may delete its own picture on a later insert, so the callback gets a copy, which
  // shares the pixels.
  if (const QImage* recent = m_recent.object({path, side})) return callback(QImage(*recent));

  const PictureCallback deliver(this, [this, path, side, callback](const QImage& picture) {
    // QCache owns the new QImage and deletes it at once if it costs more than the whole cache may
    // hold, so the callback gets `picture` instead.
    m_recent.insert({path, side}, new QImage(picture), picture.sizeInBytes());
    callback(picture);
  });
  const PictureCallback shrink(this, [side, deliver](const QImage& picture) {
    ImageWorker::Instance().Run([picture, side] { return ShrinkToCover(picture, side); }, deliver);
  });
  if (!IsExist(path)) {
    CreateFolder(folder);
    return FillCacheFile(address, path, shrink);
  }

  const auto onRead = [this, address, path, deliver, shrink](const QImage& picture) {
    if (!picture.isNull()) return deliver(picture);
    // Left in place, an unreadable file would be found again by each later request.
    QFile::remove(path);
    FillCacheFile(address, path, shrink);
  };
  ImageWorker::Instance().Run([path, side] { return ShrinkToCover(ReadImageFile(path), side); }, {this, onRead});
}

// The rows of a list often show the same picture, and share one download of it.
void ResourceLoadManager::FillCacheFile(const QString& address, const QString& path, const PictureCallback& callback) {
  std::vector<PictureCallback>& waiting = m_waiting[path];
  waiting.push_back(UnlessMissing(callback));
  // The first caller starts the download and later ones just wait. Each waiter then shrinks the
  // shared picture to its own side.
  if (waiting.size() > 1) return;
  const auto tellAll = [this, path](const QImage& picture) {
    // The list leaves the map before its waiters are called, so one that asks for the same path
    // again starts a new download. After a failure it is gone too, and the next request tries
    // again.
    for (const PictureCallback& waiter : m_waiting.take(path)) waiter(picture);
  };
  CoLoadImage(address, path, {this, tellAll});
}

TempDownloadPtr ResourceLoadManager::DownloadFetchTempImageFile(const QString& address, int retries,
                                                                const TempCallback& onComplete,
                                                                const Callback<int, int>& onProgress, int maxSide) {
  CreateTempFileFolder();
  if (const QString path = TempFilePathFromURL(address); IsExist(path)) {
    if (const QImage picture = ReadImageFile(path, maxSide); !picture.isNull()) {
      onComplete(address, picture, {});
      return nullptr;
    }
    QFile::remove(path);
  }

  auto download = std::make_shared<TempDownload>();
  download->m_address = address;
  download->m_retries = retries;
  download->m_maxSide = maxSide;
  download->m_onComplete = onComplete;
  download->m_onProgress = onProgress;
  TryTempDownload(download);
  return download;
}

void ResourceLoadManager::TryTempDownload(const TempDownloadPtr& download) {
  const HttpRequest request{
      .url = download->m_address,
      .headers = {{"User-Agent", "Mozilla/5.0"}},
      .timeOut = kTimeOut,
      .onProgress = [download](int percent) { download->m_onProgress(percent, download->m_tryCount); }};
  const auto onAnswer = [this, download](const HttpExchange& exchange) { OnTempAnswer(download, exchange); };
  // The callbacks share ownership of the download, which keeps it alive when the caller lets go.
  // The request changes with each try, so Cancel reaches the current one.
  download->m_request = HttpClient::Instance().Send(request, {this, onAnswer});
}

void ResourceLoadManager::OnTempAnswer(const TempDownloadPtr& download, const HttpExchange& exchange) {
  if (exchange.result != HttpExchange::Result::Success) return OnTempFailure(download, exchange.error);

  const auto decode = [bytes = exchange.body, path = TempFilePathFromURL(download->m_address),
                       maxSide = download->m_maxSide] {
    QImage picture = DecodeImage(bytes, maxSide);
    // Stores the bytes as they came, not the reduced picture, so a later call with a larger
    // maxSide can still get more detail from them.
    if (!picture.isNull()) WriteFile(path, bytes);
    return picture;
  };
  const auto onDecoded = [this, download](const QImage& picture) {
    if (download->m_cancelled) return;
    if (picture.isNull()) return OnTempFailure(download, kNotAPicture);
    download->m_onComplete(download->m_address, picture, {});
  };
  ImageWorker::Instance().Run(decode, {this, onDecoded});
}

void ResourceLoadManager::OnTempFailure(const TempDownloadPtr& download, const QString& error) {
  Log::Info(error);
  // With 2 retries, the failures at counts 0 and 1 lead to another try and the one at 2 is final,
  // so there are three requests at most.
  if (download->m_tryCount >= download->m_retries) return download->m_onComplete(download->m_address, {}, error);
  Log::Info(QString("retry %1").arg(++download->m_tryCount));
  TryTempDownload(download);
}

QString ResourceLoadManager::TempFilePathFromURL(const QString& address) {
  return address.isEmpty() ? QString() : FolderPath(TempFileDir) + "/" + HashedName(address);
}

void ResourceLoadManager::CreateTempFileFolder() { CreateFolder(TempFileDir); }

void ResourceLoadManager::ClearTempFileFolder() {
  CreateTempFileFolder();
  QDir folder(FolderPath(TempFileDir));
  // Hidden files have to be asked for, or entryList leaves them out. Subfolders stay.
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) folder.remove(name);
}

}  // namespace kelvo
