#pragma once

#include "platform/camera_and_gallery.h"
#include "robot/pictures/resource_load_manager.h"

// The camera and the gallery as screens use them, with the alerts and the permissions that go with them.

namespace kelvo::PhotoSources {

// Run `use` once the source may be used. Otherwise they tell the user why not, where there is something to tell.
void WithCamera(const Callback<>& use);
void WithGallery(const Callback<>& use);

// Reads what was taken or picked, upright and with no side above `maxSide`. Gives a null picture when it can't.
void Load(const QString& path, int maxSide, const PictureCallback& onLoaded);
// Into the app's album, under a name made of the local time.
void SaveToGallery(const QImage& picture);

}  // namespace kelvo::PhotoSources
