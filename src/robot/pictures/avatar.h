#pragma once

#include <QStringList>
#include <optional>

#include "model/allowance.h"
#include "robot/pictures/resource_load_manager.h"

namespace kelvo {

// A child's picture: one of the built-in avatars, or an uploaded photo. A screen shows it with ChildPicture.
class Avatar {
 public:
  static constexpr QLatin1StringView avatarFolder{"Avatars"};

  // A name's position is the number that the service stores with a child. The first is the default picture.
  static const QStringList& AvatarNames();
  // For a new child.
  static int RandomAvatarIndex();
  // The drawing of that number as `Picture` takes it, or the default's for a number that has none.
  static QString Source(int avatar);
  // The photo that stands for the child, or an empty text when a drawing does.
  static QString PhotoAddress(const Allowance::BasicDisplayInfo& child);

  static void GetAvatar(const QString& name, const PictureCallback& callback);
  static void SetDefault(const PictureCallback& callback);
  static void SetPicture(const std::optional<Allowance::BasicDisplayInfo>& child, const PictureCallback& callback);
  static void CreateAvatarFolder();
};

}  // namespace kelvo
