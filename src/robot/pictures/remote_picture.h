#pragma once

#include <optional>

#include "controls/picture.h"
#include "model/allowance.h"

namespace kelvo {

// Shows an uploaded picture, decoded at about the size it has on screen. One that arrives late is dropped once the item
// has been cleared or given anything else to show, so a recycled row needs no care.
class RemotePicture : public Picture {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hasPhoto READ HasPhoto NOTIFY contentChanged)

 public:
  explicit RemotePicture(QQuickItem* parent = nullptr);

  // The drawing `fallback` stands in while the picture loads, when it fails and when the address is empty.
  void Show(const QString& address, const QString& fallback = {});
  // Whether it shows more than a drawing.
  bool HasPhoto() const { return !Image().isNull(); }

  void SetSource(const QString& source) override;
  void SetImage(const QImage& image) override;

 protected:
  void ShowFrom(const QString& folder, const QString& address, const QString& fallback);
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  int SideNeeded() const;
  void Load();

  QString m_folder;
  QString m_address;
  int m_side = 0;
};

// A child's avatar or photo. It is round unless the template gives it a radius.
class ChildPicture : public RemotePicture {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ChildPicture(QQuickItem* parent = nullptr);

  // Takes an Allowance too. Without a child it shows the default avatar.
  void Show(const std::optional<Allowance::BasicDisplayInfo>& child);
};

// A chore's own picture, or else its theme's thumbnail.
class ChorePicture : public RemotePicture {
  Q_OBJECT
  QML_ELEMENT

 public:
  using RemotePicture::RemotePicture;

  // When `theme` is none of the themes, the one that suits `name` is taken; with no name either, there is no thumbnail.
  void Show(const QString& image, int theme, const QString& name = {});
};

}  // namespace kelvo
