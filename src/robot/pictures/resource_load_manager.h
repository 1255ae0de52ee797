#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <memory>
#include <vector>

#include "platform/callback.h"
#include "platform/http_client.h"
#include "platform/images.h"

namespace kelvo {

// Gets a decoded picture, or a null one for none.
using PictureCallback = Callback<const QImage&>;

// A fetch into the temporary folder that is under way. Letting go of it doesn't end it.
class TempDownload {
 public:
  // It ends without another try and without calling back.
  void Cancel();

 private:
  friend class ResourceLoadManager;

  QString m_address;
  int m_retries = 0;
  int m_tryCount = 0;
  int m_maxSide = kMaxImageSide;
  Callback<const QString&, const QImage&, const QString&> m_onComplete;
  Callback<int, int> m_onProgress;
  HttpClient::RequestId m_request = 0;
  bool m_cancelled = false;
};

using TempDownloadPtr = std::shared_ptr<TempDownload>;

// Loads pictures from the app's assets, from files and from the web, and keeps the downloaded ones in the data folder.
// A load that fails is logged and doesn't call back. Only LoadImage reads a file; an address is http or https.
class ResourceLoadManager : public QObject, public SingleInstance<ResourceLoadManager> {
 public:
  // The address, then the picture or the error's text.
  using TempCallback = Callback<const QString&, const QImage&, const QString&>;

  static constexpr QLatin1StringView TempFileDir{"TempFiles"};

  ResourceLoadManager();

  static bool IsExist(const QString& path);
  static QString FileProtocol(bool local);
  static void TryCallback(const PictureCallback& callback, const QImage& picture) { callback(picture); }

  // A resource is named like "Avatars/generic_avatar". Its source is what `Picture` takes.
  static QString ResourceSource(const QString& resourcePath);
  static void ResourcesImage(const QString& resourcePath, const PictureCallback& callback);

  void LoadImage(const QString& filePath, const PictureCallback& callback);
  void DownloadImage(const QString& address, const PictureCallback& callback);
  void DownloadAndSaveImage(const QString& address, const QString& filePath, const PictureCallback& callback);
  static void SaveImage(const QString& filePath, const QImage& picture);

  // The picture at `address` by way of a cache folder, no larger than it takes to cover a square of `side` pixels. One
  // that was shown lately is delivered at once.
  void GetCachedImage(const QString& folder, const QString& address, int side, const PictureCallback& callback);
  static QString CachePath(const QString& folder, const QString& address);
  static void CreateFolder(const QString& folder);

  // Null when the picture was in the temporary folder and has been delivered already. `onProgress` gets the percentage
  // and the number of the retry.
  TempDownloadPtr DownloadFetchTempImageFile(const QString& address, int retries, const TempCallback& onComplete,
                                             const Callback<int, int>& onProgress = {}, int maxSide = kMaxImageSide);
  static QString TempFilePathFromURL(const QString& address);
  static void CreateTempFileFolder();
  static void ClearTempFileFolder();

 private:
  // Unlike the public loads, this one calls back on failure too.
  void CoLoadImage(const QString& address, const QString& savePath, const PictureCallback& onDone);
  void FillCacheFile(const QString& address, const QString& path, const PictureCallback& callback);
  void TryTempDownload(const TempDownloadPtr& download);
  void OnTempAnswer(const TempDownloadPtr& download, const HttpExchange& exchange);
  void OnTempFailure(const TempDownloadPtr& download, const QString& error);

  QCache<std::pair<QString, int>, QImage> m_recent;
  // Who waits for each cache file that is being downloaded.
  QHash<QString, std::vector<PictureCallback>> m_waiting;
};

}  // namespace kelvo
