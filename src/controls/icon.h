#pragma once

#include <QGlyphRun>
#include <QQmlEngine>
#include <QRectF>
#include <memory>
#include <vector>

#include "controls/label.h"

namespace kelvo {

// An icon of the icon font; `text` is its name, such as "check", and `size` its height and width. It draws its
// glyph itself, centred, as a text item would: the glyphs of a name are worked out once for each size and shared by
// every icon that shows it, since a screen holds dozens of icons and a text item lays out its text for each one.
class Icon : public Label {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int size READ Size WRITE SetSize NOTIFY sizeChanged)

 public:
  explicit Icon(QQuickItem* parent = nullptr);

  int Size() const { return m_size; }
  void SetSize(int size);

  // The glyphs of `name` in the icon font at `pixelSize`, laid out as one line from its top left, and the line's
  // box, by which it is centred.
  struct Glyphs {
    std::vector<QGlyphRun> runs;
    QSizeF line;
    QRectF inked;
  };
  static std::shared_ptr<const Glyphs> GlyphsOf(const QString& name, int pixelSize);
  // Where the line of glyphs starts, in the icon's own units: centred on whole units, as an anchored item stands.
  QPointF Origin() const;

 signals:
  void sizeChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  int m_size = 0;
};

}  // namespace kelvo
