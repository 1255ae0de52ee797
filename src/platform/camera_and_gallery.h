#pragma once

#include <QImage>
#include <QString>

#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

// The device's camera and its photo gallery.
class CameraAndGallery : public SingleInstance<CameraAndGallery> {
 public:
  enum class Source { Camera, Gallery };
  enum class Permission { Denied, Granted, ShouldAsk };
  // Gets a picture's file, or an empty path when the user backed out.
  using PathCallback = Callback<const QString&>;

  virtual ~CameraAndGallery() = default;

  virtual bool HasCamera() const = 0;
  virtual bool IsCameraBusy() const = 0;

  virtual bool HasPermission(Source source) const = 0;
  virtual void RequestPermission(Source source, Callback<Permission> onAnswer) = 0;
  // Opens the app's page in the system's settings.
  virtual void OpenSettings() = 0;

  // A JPEG at full size from the default camera. The file lasts until the next one is taken.
  virtual void TakePicture(PathCallback onDone) = 0;
  virtual void PickPicture(PathCallback onDone) = 0;
  // As JPEG. A name that is taken gets a number; nothing is overwritten.
  virtual void SaveToAlbum(const QImage& picture, const QString& album, const QString& fileName) = 0;
};

}  // namespace kelvo
