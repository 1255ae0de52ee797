#pragma once

#include <QTemporaryDir>
#include <vector>

#include "platform/camera_and_gallery.h"

namespace kelvo {

// A camera and a gallery that hand over at once whatever a test has put in them.
class FakeCameraAndGallery : public CameraAndGallery {
 public:
  struct Saved {
    QImage picture;
    QString path;
  };

  // The file that the user takes or picks from now on. Until there is one, the user backs out.
  void Offer(const QByteArray& bytes);
  void Offer(const QImage& picture);

  bool HasCamera() const override { return hasCamera; }
  bool IsCameraBusy() const override { return busy; }
  bool HasPermission(Source) const override { return permitted; }
  void RequestPermission(Source, Callback<Permission> onAnswer) override { onAnswer(answer); }
  void OpenSettings() override { ++settingsOpened; }
  void TakePicture(PathCallback onDone) override { onDone(m_path); }
  void PickPicture(PathCallback onDone) override { onDone(m_path); }
  // A name that is taken gets a number, as on a device.
  void SaveToAlbum(const QImage& picture, const QString& album, const QString& fileName) override;

  bool hasCamera = true;
  bool busy = false;
  bool permitted = true;
  // What the user says when asked for a permission.
  Permission answer = Permission::Granted;
  int settingsOpened = 0;
  std::vector<Saved> saved;

 private:
  QTemporaryDir m_folder;
  QString m_path;
};

// One of the app's drawings as a photo of that size, such as "themes/theme_bed_clean.svg".
QImage SamplePhoto(const QString& drawing, QSize size = {1200, 800});
QByteArray PngBytes(const QImage& picture);

}  // namespace kelvo
