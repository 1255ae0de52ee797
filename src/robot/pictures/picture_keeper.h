#pragma once

#include "robot/pictures/resource_load_manager.h"

namespace kelvo {

class Picture;

// The uploaded pictures of chores and accounts, at full size. A screen that only shows one uses RemotePicture.
class PictureKeeper {
 public:
  static constexpr QLatin1StringView picturesFolder{"Pictures"};

  // An empty address gives no picture, at once. A failure doesn't call back.
  static void GetPicture(const QString& address, const PictureCallback& callback);
  // The control stays as it is until there is a picture.
  static void SetPicture(const QString& address, Picture* control);
  static void CreatePictureFolder();
};

}  // namespace kelvo
