/*
 * Passes requests for uploaded pictures to the shared resource loader with one folder and one size
 * limit, and puts the result into a control when asked.
 */
#include "robot/pictures/picture_keeper.h"

#include "controls/picture.h"

namespace kelvo {

void PictureKeeper::GetPicture(const QString& address, const PictureCallback& callback) {
  if (address.isEmpty()) return callback({});
  ResourceLoadManager::Instance().GetCachedImage(picturesFolder, address, kMaxImageSide, callback);
}

void PictureKeeper::SetPicture(const QString& address, Picture* control) {
  const auto show = [control](const QImage& picture) {
    // An empty address arrives here as a null picture and changes nothing.
    if (!picture.isNull()) control->SetImage(picture);
  };
  GetPicture(address, {control, show});
}

void PictureKeeper::CreatePictureFolder() { ResourceLoadManager::CreateFolder(picturesFolder); }

}  // namespace kelvo
