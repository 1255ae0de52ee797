#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <vector>

namespace kelvo {

// A box's outline, drawn inside its edge. Like a rectangle's border it shows once its width or colour is set.
class BoxBorder : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double width READ Width WRITE SetWidth NOTIFY changed)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)

 public:
  using QObject::QObject;

  double Width() const { return m_width; }
  void SetWidth(double width);
  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  // The width that is drawn: none until the outline is asked for, or while it is clear.
  double Shown() const { return m_set && m_color.alpha() > 0 ? std::max(m_width, 0.0) : 0; }

 signals:
  void changed();

 private:
  double m_width = 1;
  QColor m_color = Qt::black;
  bool m_set = false;
};

// A filled box with round corners and an optional outline: what a rectangle draws, at a fraction of the cost of
// making one. A rectangle paints its corners afresh for each box, at the size of the layout's units rather than of
// the screen's pixels; here the corners of every box of one look are painted once, in screen pixels, and shared.
// The box's edges stand on whole pixels, so its pieces meet without a seam wherever a scaled canvas puts it.
class Box : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
  Q_PROPERTY(kelvo::BoxBorder* border READ Border CONSTANT)

 public:
  explicit Box(QQuickItem* parent = nullptr);

  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  double Radius() const { return m_radius; }
  void SetRadius(double radius);
  BoxBorder* Border() { return &m_border; }
  const BoxBorder* Border() const { return &m_border; }

  // What a box looks like: its colours, and its radius and outline in units or, once drawn, in pixels.
  struct Look {
    QColor color;
    QColor borderColor;
    double radius = 0;
    double border = 0;
  };
  Look Units() const { return {m_color, m_border.Color(), m_radius, m_border.Shown()}; }
  // `units` at `scale` pixels to the unit on a box of `pixels`: radius and outline held to half its shorter side,
  // an outline of at least one whole pixel.
  static Look InPixels(const Look& units, double scale, QSize pixels);
  // A smaller box drawn over this one, in its units and of its own look: the slots of a chart's box, say.
  struct Inlay {
    QRectF rect;
    Look look;
  };

 signals:
  void colorChanged();
  void radiusChanged();

 protected:
  // The inlays, asked for as the box is drawn again; update() asks for that.
  virtual std::vector<Inlay> Inlays() const { return {}; }

  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QColor m_color = Qt::white;
  double m_radius = 0;
  BoxBorder m_border;
};

}  // namespace kelvo
