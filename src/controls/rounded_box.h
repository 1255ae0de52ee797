#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQmlEngine>

#include "controls/painted_item.h"
#include "controls/theme.h"

namespace kelvo {

// A rounded box, filled and outlined, painted in one piece. The software painter builds a rectangle's round corners
// from separate pieces, and where a scaled canvas puts their edges between pixels they part by a hairline. Tick
// boxes, which stand at every fraction of a pixel in grids and scrolled lists, are painted with this instead.
class RoundedBox : public PaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY lookChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
  // Inside the box, as a rectangle's border lies.
  Q_PROPERTY(double borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY lookChanged)
  Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor NOTIFY lookChanged)

 public:
  explicit RoundedBox(QQuickItem* parent = nullptr);

  double Radius() const { return m_radius; }
  void SetRadius(double radius);
  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  double BorderWidth() const { return m_borderWidth; }
  void SetBorderWidth(double width);
  QColor BorderColor() const { return m_borderColor; }
  void SetBorderColor(const QColor& color);

  void paint(QPainter* painter) override;

  // `rect` with round corners of `radius`, which is held to half its shorter side.
  static QPainterPath RoundedPath(const QRectF& rect, double radius);
  // Fills `box` with `color`, its corners round by `radius`, with an outline `border` wide inside its edge.
  static void Paint(QPainter* painter, const QRectF& box, double radius, double border, const QColor& color,
                    const QColor& borderColor);

 signals:
  void lookChanged();

 private:
  double m_radius = 0;
  QColor m_color = Theme::Clear;
  double m_borderWidth = 0;
  QColor m_borderColor = Theme::Clear;
};

}  // namespace kelvo
