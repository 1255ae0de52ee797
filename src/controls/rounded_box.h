#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQmlEngine>

#include "controls/box.h"

namespace kelvo {

// A box with its outline given as two plain values, for tick boxes and the like, and the painting that every rounded
// box shares: a rounded path, and a box filled and outlined in one piece.
class RoundedBox : public Box {
  Q_OBJECT
  QML_ELEMENT
  // Inside the box, as a rectangle's border lies.
  Q_PROPERTY(double borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY borderChanged)
  Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor NOTIFY borderChanged)
  // A tick box's box is as much its drawing as the tick: the help overlay whitens it as a stroke, not as ground.
  Q_PROPERTY(bool drawing READ Drawing CONSTANT)

 public:
  explicit RoundedBox(QQuickItem* parent = nullptr);

  double BorderWidth() const { return Border()->Width(); }
  void SetBorderWidth(double width) { Border()->SetWidth(width); }
  QColor BorderColor() const { return Border()->Color(); }
  void SetBorderColor(const QColor& color) { Border()->SetColor(color); }
  static bool Drawing() { return true; }

  // `rect` with round corners of `radius`, which is held to half its shorter side.
  static QPainterPath RoundedPath(const QRectF& rect, double radius);
  // Fills `box` with `color`, its corners round by `radius`, with an outline `border` wide inside its edge. An opaque
  // inside is laid over the whole box, so that no pale seam runs where the two soft edges meet.
  static void Paint(QPainter* painter, const QRectF& box, double radius, double border, const QColor& color,
                    const QColor& borderColor);

 signals:
  void borderChanged();
};

}  // namespace kelvo
