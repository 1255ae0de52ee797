#pragma once

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "platform/camera_and_gallery.h"

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace kelvo {

// The computer's camera when it has one, a file dialog for the gallery, and albums as folders under the user's
// pictures. The desktop asks for no permissions.
class DesktopCameraAndGallery : public QObject, public CameraAndGallery {
  Q_OBJECT

 public:
  // Albums are made inside `picturesFolder`.
  explicit DesktopCameraAndGallery(QString picturesFolder);
  ~DesktopCameraAndGallery() override;

  bool HasCamera() const override;
  bool IsCameraBusy() const override { return static_cast<bool>(m_camera); }
  bool HasPermission(Source) const override { return true; }
  void RequestPermission(Source, Callback<Permission> onAnswer) override { onAnswer(Permission::Granted); }
  void OpenSettings() override;
  void TakePicture(PathCallback onDone) override;
  void PickPicture(PathCallback onDone) override;
  void SaveToAlbum(const QImage& picture, const QString& album, const QString& fileName) override;

  // Where a picture of this name would go in the album: the name itself, or with a number while that is taken.
  static QString FreePath(const QString& folder, const QString& fileName);

 private:
  void EndCapture(const QString& path);

  QString m_picturesFolder;
  QTemporaryDir m_shots;
  std::unique_ptr<QCamera> m_camera;
  std::unique_ptr<QMediaCaptureSession> m_session;
  std::unique_ptr<QImageCapture> m_capture;
  PathCallback m_onShot;
};

}  // namespace kelvo
