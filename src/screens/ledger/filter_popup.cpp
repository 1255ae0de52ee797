/*
 * Grows a panel out of its button's centre and shrinks it again while the shade fades along with
 * it. Open and Close both run their tweens on the button and first remove those still there, so
 * that two movements don't pull at the same holder. The shade is enabled once opening has finished
 * and disabled as soon as closing starts.
 */
#include "screens/ledger/filter_popup.h"

#include <algorithm>

#include "controls/tq_tween.h"

namespace kelvo {

namespace {

void SetShadeActive(QQuickItem* shade, bool active) { shade->setEnabled(active); }

}  // namespace

void FilterPopup::Reset() {
  if (!m_holder || !m_shade) return;
  m_open = false;
  m_holder->setSize({0, 0});
  m_shade->setOpacity(0);
  m_shade->setVisible(false);
  SetShadeActive(m_shade, false);
}

void FilterPopup::Open() {
  if (!m_button || !m_holder || !m_panel || !m_shade) return;
  TQTween::RemoveAll(m_button);
  m_open = true;
  m_shade->setVisible(true);
  m_shade->setZ(10);
  m_holder->setZ(11);
  const QSizeF end(m_panel->width(), m_panel->implicitHeight());
  // The panel stands under its button, but keeps its distance from the screen's sides.
  QQuickItem* frame = m_holder->parentItem();
  const double centre = frame->mapFromItem(m_button, QPointF(m_button->width() / 2, 0)).x();
  double x = centre - end.width() / 2;
  if (!m_keepRight) {
    x = std::max(x, kEdge);
  } else {
    // In a frame 800 wide, a panel 300 wide under a button centred at 700 would start at 550 and
    // is pulled back to 450.
    x = std::min(x, frame->width() - kEdge - end.width());
  }
  // The step above minds one side; this one holds both inside the frame, and a panel wider than
  // the frame starts at its left.
  x = std::max(0.0, std::min(x, frame->width() - end.width()));
  const double y = frame->mapFromItem(m_button, QPointF(0, m_button->height())).y() + 4;
  const QPointF startPos(centre, y);
  const QPointF endPos(x, y);
  TQTween::Tween(m_button, 0, kTime).EaseFunc(TQTween::Ease::InOutCubic).OnUpdate([shade = m_shade](double p) {
    if (shade) shade->setOpacity(p);
  });
  TQTween::Tween(m_button, 0, kTime)
      .EaseFunc(TQTween::Ease::OutBack3)
      .OnUpdate([holder = m_holder, end, startPos, endPos](double p) {
        if (!holder) return;
        // The easing can leave the range 0 to 1: the size may overshoot but not turn negative,
        // while the position stops at its ends.
        holder->setSize(end * std::max(0.0, p));
        holder->setPosition(startPos + (endPos - startPos) * std::clamp(p, 0.0, 1.0));
      })
      .OnComplete([this] {
        if (m_open && m_shade) SetShadeActive(m_shade, true);
      });
}

void FilterPopup::Close() {
  if (!m_button || !m_holder || !m_shade) return;
  TQTween::RemoveAll(m_button);
  m_open = false;
  SetShadeActive(m_shade, false);
  // Shrinking starts from the size reached so far, so a half-open panel doesn't jump to full size
  // first.
  const QSizeF start = m_holder->size();
  TQTween::Tween(m_button, 0, kTime)
      .OnUpdate([holder = m_holder, shade = m_shade, start](double p) {
        if (holder) holder->setSize(start * (1 - p));
        if (shade) shade->setOpacity(1 - p);
      })
      .OnComplete([shade = m_shade] {
        if (shade) shade->setVisible(false);
      });
}

}  // namespace kelvo
