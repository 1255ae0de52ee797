/*
 * Puts device checks, permission questions and a worker between the screens and the camera or
 * gallery. WithCamera and WithGallery end in WithPermission, which runs the caller's action at
 * once or after the user's answer; Load and SaveToGallery then handle the picture itself. Nothing
 * is kept here between calls.
 */
#include "robot/pictures/photo_sources.h"

#include <QPainter>

#include "platform/clock.h"
#include "platform/image_worker.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo::PhotoSources {
namespace {

using Permission = CameraAndGallery::Permission;
using Source = CameraAndGallery::Source;

QString NameOf(Permission answer) {
  switch (answer) {
    case Permission::Denied: return "Denied";
    case Permission::Granted: return "Granted";
    case Permission::ShouldAsk: return "ShouldAsk";
  }
  return {};
}

void Alert(const QString& titleKey, const QString& textKey) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr(titleKey);
  alert->Text = Tr(textKey);
  ScreenManager::Instance().ShowAlert(alert);
}

void WithPermission(Source source, const QString& deniedTitleKey, const QString& deniedTextKey, const Callback<>& use) {
  CameraAndGallery& device = CameraAndGallery::Instance();
  if (device.HasPermission(source)) return use();
  // The answer may come after this call has returned, so the text keys and the action are captured
  // by value.
  device.RequestPermission(source, [deniedTitleKey, deniedTextKey, use](Permission answer) {
    Log::Info("Permission result: " + NameOf(answer));
    if (answer == Permission::Granted) return use();
    // ShouldAsk ends here without a word; only a denial leads to the question that opens the
    // settings. The action isn't run from there, so the user has to start over.
    if (answer != Permission::Denied) return;
    auto question = std::make_shared<AlertConfirmationScreenSettings>();
    question->Title = Tr(deniedTitleKey);
    question->Question = Tr(deniedTextKey);
    question->ConfirmAction = [] { CameraAndGallery::Instance().OpenSettings(); };
    ScreenManager::Instance().ShowAlert(question);
  });
}

}  // namespace

void WithCamera(const Callback<>& use) {
  const CameraAndGallery& device = CameraAndGallery::Instance();
  // Both device checks come before the permission, so nobody is asked for access to a camera that
  // is missing or busy.
  if (!device.HasCamera()) return Alert("PHOTO_SELECT_NO_CAMERA_ALERT_TITLE", "PHOTO_SELECT_NO_CAMERA_ALERT_INFO");
  if (device.IsCameraBusy()) {
    return Alert("PHOTO_SELECT_CAMERA_BUSY_ALERT_TITLE", "PHOTO_SELECT_CAMERA_BUSY_ALERT_INFO");
  }
  WithPermission(Source::Camera, "PHOTO_SELECT_CAMERA_PERMISSION_DENIED_TITLE",
                 "PHOTO_SELECT_CAMERA_PERMISSION_DENIED_TEXT", use);
}

void WithGallery(const Callback<>& use) {
  WithPermission(Source::Gallery, "PHOTO_SELECT_PHOTO_LIBRARY_PERMISSION_DENIED_TITLE",
                 "PHOTO_SELECT_PHOTO_LIBRARY_PERMISSION_DENIED_TEXT", use);
}

void Load(const QString& path, int maxSide, const PictureCallback& onLoaded) {
  ImageWorker::Instance().Run([path, maxSide] { return ReadImageFile(path, maxSide); }, onLoaded);
}

void SaveToGallery(const QImage& picture) {
  if (picture.isNull()) return;
  // JPEG has no transparency: what is see-through shows white, as it did on screen.
  QImage opaque(picture.size(), QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the fill must come before the drawing.
  opaque.fill(Qt::white);
  // The temporary painter ends with this statement, which finishes the drawing before the picture
  // is saved.
  QPainter(&opaque).drawImage(0, 0, picture);
  // Read once, so that the parts of the name belong to the same moment.
  const QDateTime now = Clock::Instance().LocalNow();
  const QString name = QString("KLVO_%1%2%3%4%5%6.jpg")
                           .arg(now.date().year())
                           .arg(now.date().month())
                           .arg(now.date().day())
                           .arg(now.time().hour())
                           .arg(now.time().minute())
                           .arg(now.time().second());
  CameraAndGallery::Instance().SaveToAlbum(opaque, "Kelvo", name);
}

}  // namespace kelvo::PhotoSources
