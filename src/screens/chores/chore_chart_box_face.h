#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QRectF>
#include <vector>

#include "controls/rounded_box.h"
#include "controls/theme.h"

namespace kelvo {

// A chart box's face over the days it lasts: the rounded box with its edge, and a soft slot in each day's column,
// drawn in one piece. A box of a week would otherwise be an item for each of its days, and a chart shows dozens of
// boxes as it opens; the slots are boxes of one look, whose corners every face shares.
class ChoreChartBoxFace : public RoundedBox {
  Q_OBJECT
  QML_ELEMENT
  // The first day's slot, within the box; the others stand a day's width apart. Set from the template only.
  Q_PROPERTY(QRectF slot MEMBER m_slot NOTIFY slotsChanged)
  Q_PROPERTY(double dayWidth MEMBER m_dayWidth NOTIFY slotsChanged)
  Q_PROPERTY(double slotRadius MEMBER m_slotRadius NOTIFY slotsChanged)
  Q_PROPERTY(QColor slotColor MEMBER m_slotColor NOTIFY slotsChanged)

 public:
  explicit ChoreChartBoxFace(QQuickItem* parent = nullptr);

  // Where the slots stand, a day each, in the face's own units.
  std::vector<QRectF> Slots() const;

 signals:
  void slotsChanged();

 protected:
  std::vector<Inlay> Inlays() const override;

 private:
  QRectF m_slot;
  double m_dayWidth = 0;
  double m_slotRadius = 0;
  QColor m_slotColor = Theme::Clear;
};

}  // namespace kelvo
