/*
 * Draws a faint ring under a stronger arc placed by the clock, and asks for a repaint each frame
 * while visible.
 */
#include "controls/spinner.h"

#include <QPainter>
#include <cmath>

#include "platform/clock.h"

namespace kelvo {

Spinner::Spinner(QQuickItem* parent) : PaintedItem(parent) {
  setImplicitSize(Theme::IconSize, Theme::IconSize);
  connect(this, &QQuickItem::visibleChanged, this, &Spinner::TurnWhileVisible);
  // The signal tells only of changes, so the first state is taken up here.
  TurnWhileVisible();
}

void Spinner::TurnWhileVisible() {
  m_turning.Cancel();
  if (!isVisible()) return;
  m_turning = FrameLoop::Instance().EachFrame(this, [this] {
    update();
    return true;
  });
}

void Spinner::paint(QPainter* painter) {
  constexpr int kFullTurn = 360 * 16;
  const double stroke = width() / 8;
  const QRectF ring = boundingRect().adjusted(stroke, stroke, -stroke, -stroke);
  QColor track = m_color;
  track.setAlphaF(0.2F);
  painter->setPen(QPen(track, stroke));
  painter->drawEllipse(ring);
  painter->setPen(QPen(m_color, stroke, Qt::SolidLine, Qt::RoundCap));
  // Qt measures arcs in sixteenths of a degree, anticlockwise: at a clock fraction of 0.25 the
  // start is -1440, a quarter turn clockwise.
  painter->drawArc(ring, -static_cast<int>(std::fmod(Clock::Instance().Now(), 1) * kFullTurn), kFullTurn / 3);
}

}  // namespace kelvo
