#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QRectF>
#include <vector>

#include "controls/painted_item.h"
#include "controls/theme.h"

namespace kelvo {

// A chart box's face over the days it lasts: the rounded box with its edge, and a soft slot in each day's column,
// painted in one piece. A box of a week would otherwise be a painted item for each of its days, each with its own
// texture, and a chart shows dozens of boxes as it opens.
class ChoreChartBoxFace : public PaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
  // Inside the box, as a rectangle's border lies.
  Q_PROPERTY(double borderWidth MEMBER m_borderWidth NOTIFY lookChanged)
  Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY lookChanged)
  // The first day's slot, within the box; the others stand a day's width apart. Set from the template only.
  Q_PROPERTY(QRectF slot MEMBER m_slot NOTIFY lookChanged)
  Q_PROPERTY(double dayWidth MEMBER m_dayWidth NOTIFY lookChanged)
  Q_PROPERTY(double slotRadius MEMBER m_slotRadius NOTIFY lookChanged)
  Q_PROPERTY(QColor slotColor MEMBER m_slotColor NOTIFY lookChanged)

 public:
  explicit ChoreChartBoxFace(QQuickItem* parent = nullptr);

  double Radius() const { return m_radius; }
  QColor Color() const { return m_color; }
  double BorderWidth() const { return m_borderWidth; }
  QColor BorderColor() const { return m_borderColor; }
  // Where the slots stand, a day each, in the face's own units.
  std::vector<QRectF> Slots() const;

  void paint(QPainter* painter) override;

 signals:
  void lookChanged();

 private:
  double m_radius = 0;
  QColor m_color = Theme::Clear;
  double m_borderWidth = 0;
  QColor m_borderColor = Theme::Clear;
  QRectF m_slot;
  double m_dayWidth = 0;
  double m_slotRadius = 0;
  QColor m_slotColor = Theme::Clear;
};

}  // namespace kelvo
