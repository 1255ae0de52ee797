/*
 * Turns the avatar number or photo address of a child into a picture. A number becomes a name
 * through one fixed list, the name becomes a path in the avatar folder, and ResourceLoadManager
 * hands the image to the callback. A number above 0 wins over a photo, and with neither a drawing
 * nor a photo the default is used.
 */
#include "robot/pictures/avatar.h"

#include <QRandomGenerator>

namespace kelvo {
namespace {

// A number outside the list, negative ones included, gives the first name.
QString NameOf(int avatar) { return Avatar::AvatarNames().value(avatar, Avatar::AvatarNames().first()); }

QString ResourcePath(const QString& name) { return QString("%1/%2").arg(Avatar::avatarFolder, name); }

}  // namespace

const QStringList& Avatar::AvatarNames() {
  // Numbers are positions in this list, so a name put in the middle would give children with a
  // later number another drawing.
  static const QStringList avatars = {"generic_avatar",         "avatar_girl_student",  "avatar_boy_skateboarder",
                                      "avatar_girl_basketball", "avatar_boy_batman",    "avatar_girl_jockey",
                                      "avatar_boy_aviator",     "avatar_girl_artist",   "avatar_boy_detective",
                                      "avatar_girl_professor",  "avatar_boy_jedi",      "avatar_girl_baker",
                                      "avatar_boy_football",    "avatar_girl_withdoll", "avatar_boy_pirate",
                                      "avatar_girl_ballerina",  "avatar_boy_snorkler"};
  return avatars;
}

// Neither the default nor the last one is ever drawn.
int Avatar::RandomAvatarIndex() {
  // The upper bound is exclusive: 17 names give bounded(1, 16), which yields 1 to 15.
  return QRandomGenerator::global()->bounded(1, static_cast<int>(AvatarNames().size()) - 1);
}

QString Avatar::Source(int avatar) { return ResourceLoadManager::ResourceSource(ResourcePath(NameOf(avatar))); }

QString Avatar::PhotoAddress(const Allowance::BasicDisplayInfo& child) {
  return child.avatar > 0 ? QString() : child.image;
}

void Avatar::GetAvatar(const QString& name, const PictureCallback& callback) {
  ResourceLoadManager::ResourcesImage(ResourcePath(name), callback);
}

void Avatar::SetDefault(const PictureCallback& callback) { GetAvatar(NameOf(0), callback); }

void Avatar::SetPicture(const std::optional<Allowance::BasicDisplayInfo>& child, const PictureCallback& callback) {
  if (!child) return SetDefault(callback);
  const QString address = PhotoAddress(*child);
  // An empty address means a number above 0 or no photo; in the second case NameOf falls back to
  // the default.
  if (address.isEmpty()) return GetAvatar(NameOf(child->avatar), callback);
  ResourceLoadManager::Instance().GetCachedImage(avatarFolder, address, kMaxImageSide, callback);
}

void Avatar::CreateAvatarFolder() { ResourceLoadManager::CreateFolder(avatarFolder); }

}  // namespace kelvo
