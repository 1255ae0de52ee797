/*
 * Takes pictures with the computer's camera, picks them in a file dialog and saves them as JPEG
 * files in album folders. A shot runs as a chain of signals: TakePicture sets up the camera, the
 * capture fires once it is ready, and a saved picture or an error leads to EndCapture, which calls
 * back. As long as m_camera is set the camera counts as busy. An empty path tells the caller that
 * there is no picture.
 */
#include "platform/desktop/desktop_camera_and_gallery.h"

#include <QCamera>
#include <QDir>
#include <QFileDialog>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QSaveFile>

#include "platform/jpeg.h"
#include "platform/log.h"

namespace kelvo {
namespace {

constexpr int kAlbumQuality = 90;

}  // namespace

DesktopCameraAndGallery::DesktopCameraAndGallery(QString picturesFolder)
    : m_picturesFolder(std::move(picturesFolder)) {}

DesktopCameraAndGallery::~DesktopCameraAndGallery() = default;

bool DesktopCameraAndGallery::HasCamera() const { return !QMediaDevices::videoInputs().isEmpty(); }

void DesktopCameraAndGallery::OpenSettings() {
  Log::Info("The desktop has no settings page for the app's permissions.");
}

void DesktopCameraAndGallery::TakePicture(PathCallback onDone) {
  // A second request during a shot is answered at once and leaves the first one's callback alone.
  if (m_camera || !HasCamera()) return onDone(QString());
  m_onShot = std::move(onDone);
  m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
  m_session = std::make_unique<QMediaCaptureSession>();
  m_capture = std::make_unique<QImageCapture>();
  m_session->setCamera(m_camera.get());
  m_session->setImageCapture(m_capture.get());
  m_capture->setFileFormat(QImageCapture::JPEG);

  // A capture asked for before the camera is ready would fail. The file lies in a temporary folder
  // that goes with this object, so a caller who needs it longer has to copy it.
  connect(m_capture.get(), &QImageCapture::readyForCaptureChanged, this, [this](bool ready) {
    if (ready) m_capture->captureToFile(m_shots.filePath("shot.jpg"));
  });
  connect(m_capture.get(), &QImageCapture::imageSaved, this, [this](int, const QString& path) { EndCapture(path); });
  connect(m_capture.get(), &QImageCapture::errorOccurred, this,
          [this](int, QImageCapture::Error, const QString& problem) {
            Log::Error("The camera took no picture: " + problem);
            EndCapture({});
          });
  connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& problem) {
    Log::Error("The camera didn't start: " + problem);
    EndCapture({});
  });
  m_camera->start();
}

// The camera is let go after the callback has run, outside the signal that brought the picture.
void DesktopCameraAndGallery::EndCapture(const QString& path) {
  const PathCallback onShot = std::exchange(m_onShot, {});
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The reverse of the order in which they were made, so the camera outlives the session
        // that uses it.
        m_capture.reset();
        m_session.reset();
        m_camera.reset();
      },
      Qt::QueuedConnection);
  // m_camera is still set at this point, so a TakePicture from inside the callback gets an empty
  // path.
  onShot(path);
}

void DesktopCameraAndGallery::PickPicture(PathCallback onDone) {
  // The dialog has no parent and deletes itself when closed. open() returns at once, and the
  // answer comes later through one of the two signals.
  auto* dialog =
      new QFileDialog(nullptr, QString(), m_picturesFolder, "Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  connect(dialog, &QFileDialog::fileSelected, this, [onDone](const QString& path) { onDone(path); });
  connect(dialog, &QFileDialog::rejected, this, [onDone] { onDone(QString()); });
  dialog->open();
}

// With "cat.jpg" taken it tries "cat (2).jpg", then "cat (3).jpg". Only the last suffix is split
// off, so "a.b.jpg" becomes "a.b (2).jpg".
QString DesktopCameraAndGallery::FreePath(const QString& folder, const QString& fileName) {
  const QDir dir(folder);
  const QFileInfo name(fileName);
  QString path = dir.filePath(name.fileName());
  for (int number = 2; QFileInfo::exists(path); ++number) {
    path = dir.filePath(QString("%1 (%2).%3").arg(name.completeBaseName()).arg(number).arg(name.suffix()));
  }
  return path;
}

void DesktopCameraAndGallery::SaveToAlbum(const QImage& picture, const QString& album, const QString& fileName) {
  // Neither name may lead outside the pictures folder.
  const QString folder = QDir(m_picturesFolder).filePath(QFileInfo(album).fileName());
  QString file = QFileInfo(fileName).fileName();
  // The bytes are JPEG whatever the name says, so "cat.png" becomes "cat.png.jpg", while "cat.JPG"
  // stays.
  if (!file.endsWith(".jpg", Qt::CaseInsensitive)) file += ".jpg";
  if (!QDir().mkpath(folder)) return Log::Error("Couldn't make the album " + folder);
  // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
  // half picture in the album.
  QSaveFile out(FreePath(folder, file));
  const QByteArray bytes = EncodeJpeg(picture, kAlbumQuality);
  if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    Log::Error("Couldn't save the picture in " + folder);
  }
}

}  // namespace kelvo
