/*
 * Shows a picture from an address at a resolution that suits the item, with a fallback in its
 * place until it arrives. ShowFrom stores the address, Load asks for the picture, and an item that
 * outgrows it loads again. The address and side kept in the fields decide whether a late answer is
 * still wanted.
 */
#include "robot/pictures/remote_picture.h"

#include <QQuickWindow>
#include <bit>

#include "controls/canvas_utility.h"
#include "controls/theme.h"
#include "robot/chore_themes.h"
#include "robot/pictures/avatar.h"
#include "robot/pictures/picture_keeper.h"

namespace kelvo {
namespace {

constexpr unsigned kSmallestSide = 128;

}  // namespace

RemotePicture::RemotePicture(QQuickItem* parent) : Picture(parent) {
  setProperty("crop", true);
  setProperty("radius", Theme::RadiusSmall);
}

void RemotePicture::Show(const QString& address, const QString& fallback) {
  ShowFrom(PictureKeeper::picturesFolder, address, fallback);
}

void RemotePicture::ShowFrom(const QString& folder, const QString& address, const QString& fallback) {
  if (address == m_address && HasPhoto() && !address.isEmpty()) return;
  // Must come before the new address is stored, because SetSource clears m_address.
  SetSource(fallback);
  m_folder = folder;
  m_address = address;
  Load();
}

void RemotePicture::SetSource(const QString& source) {
  // With the address gone, an answer still on its way no longer matches and is dropped.
  m_address.clear();
  Picture::SetSource(source);
}

void RemotePicture::SetImage(const QImage& image) {
  m_address.clear();
  Picture::SetImage(image);
}

void RemotePicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  Picture::geometryChange(newGeometry, oldGeometry);
  if (!m_address.isEmpty() && SideNeeded() > m_side) Load();
}

// In powers of two, so that items of about the same size share a decoded picture and a growing one seldom loads again.
int RemotePicture::SideNeeded() const {
  const double scale = CanvasUtility::HasInstance() ? CanvasUtility::Instance().scale() : 1;
  const double pixels = std::max(width(), height()) * scale * (window() ? window()->effectiveDevicePixelRatio() : 1);
  // An item 100 wide at scale 1 on a display of ratio 2 needs 200 pixels and gets 256; one that
  // needs 40 gets 128.
  return static_cast<int>(std::bit_ceil(std::max(kSmallestSide, static_cast<unsigned>(std::max(0.0, pixels)))));
}

void RemotePicture::Load() {
  if (m_address.isEmpty()) return;
  m_side = SideNeeded();
  const auto show = [this, address = m_address, side = m_side](const QImage& picture) {
    // The base method is called because the override would clear m_address, and later growth would
    // then load nothing.
    if (address == m_address && side == m_side) Picture::SetImage(picture);
  };
  ResourceLoadManager::Instance().GetCachedImage(m_folder, m_address, m_side, {this, show});
}

// A radius is held to half the item's size.
ChildPicture::ChildPicture(QQuickItem* parent) : RemotePicture(parent) { setProperty("radius", kMaxImageSide); }

void ChildPicture::Show(const std::optional<Allowance::BasicDisplayInfo>& child) {
  const Allowance::BasicDisplayInfo info = child.value_or(Allowance::BasicDisplayInfo());
  ShowFrom(Avatar::avatarFolder, Avatar::PhotoAddress(info), Avatar::Source(info.avatar));
}

void ChorePicture::Show(const QString& image, int theme, const QString& name) {
  using ThemeInfo = ChoreThemes::ThemeInfo;
  const ThemeInfo* info = ThemeInfo::GetThemeInfo(theme);
  // The name is tried only when the theme number gives nothing; if that fails too, the fallback is
  // empty.
  if (!info && !name.isEmpty()) info = ThemeInfo::GetThemeInfo(ThemeInfo::GetBestThemeIndexForText(name));
  RemotePicture::Show(image, info ? info->ThumbSprite() : QString());
}

}  // namespace kelvo
