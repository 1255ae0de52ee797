/*
 * Run lays the row out at its content's height, then feeds the heights between the old one and
 * that through Set, which tells the template and lays the row out again. A height of -1 leaves the
 * row to its content.
 */
#include "controls/lists/row_height_tween.h"

#include <QQuickItem>
#include <cmath>

#include "controls/component_ext.h"
#include "controls/tq_tween.h"

namespace kelvo {
namespace {

constexpr double kSeconds = 0.3;

}  // namespace

RowHeightTween::RowHeightTween(QQuickItem* row, std::function<void()> changed)
    : m_row(row), m_changed(std::move(changed)) {}

void RowHeightTween::Run(double from, bool opening) {
  // Comes before the measuring, or a height left by an earlier tween would be taken for the
  // content's.
  Stop();
  LayOutNow(m_row);
  const double to = m_row->height();
  if (std::abs(to - from) < 0.5) return;
  Set(from);
  m_tween = &TQTween::Tween(m_row, 0, kSeconds)
                 .EaseFunc(opening ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
                 .OnUpdate([this, from, to](double p) { Set(std::lerp(from, to, p)); })
                 .OnComplete([this] { Set(-1); });
}

void RowHeightTween::Stop() {
  if (m_tween) m_tween->Remove();
  m_tween = nullptr;
  if (m_height == -1) return;
  m_height = -1;
  m_changed();
}

void RowHeightTween::Set(double height) {
  if (height == m_height) return;
  m_height = height;
  m_changed();
  LayOutNow(m_row);
}

}  // namespace kelvo
