/*
 * Resizes a target item when its implicit size or a setting changes. The setters and the target's
 * own signals lead to Fit, which takes a size from SizeFor for each constrained axis and writes it
 * to the target. The target is held by a weak pointer, so Fit does nothing once it has been
 * destroyed.
 */
#include "controls/constrained_content_fitter.h"

#include <QQmlProperty>
#include <algorithm>

#include "controls/set_property.h"

namespace kelvo {

void ConstrainedContentFitter::SetTarget(QQuickItem* target) {
  if (m_target == target) return;
  // Otherwise size changes of the old target would go on refitting the new one.
  if (m_target) m_target->disconnect(this);
  m_target = target;
  if (target) {
    connect(target, &QQuickItem::implicitWidthChanged, this, &ConstrainedContentFitter::Fit);
    connect(target, &QQuickItem::implicitHeightChanged, this, &ConstrainedContentFitter::Fit);
  }
  emit settingsChanged();
  Fit();
}

void ConstrainedContentFitter::SetHorizontalFit(FitMode fit) {
  if (SetProperty(this, m_horizontalFit, fit, &ConstrainedContentFitter::settingsChanged)) Fit();
}

void ConstrainedContentFitter::SetHorizontalMaxSize(double size) {
  if (SetProperty(this, m_horizontalMaxSize, size, &ConstrainedContentFitter::settingsChanged)) Fit();
}

void ConstrainedContentFitter::SetVerticalFit(FitMode fit) {
  if (SetProperty(this, m_verticalFit, fit, &ConstrainedContentFitter::settingsChanged)) Fit();
}

void ConstrainedContentFitter::SetVerticalMaxSize(double size) {
  if (SetProperty(this, m_verticalMaxSize, size, &ConstrainedContentFitter::settingsChanged)) Fit();
}

void ConstrainedContentFitter::Fit() {
  if (!m_target) return;
  if (m_horizontalFit != FitMode::Unconstrained) m_target->setWidth(SizeFor(Qt::Horizontal));
  if (m_verticalFit != FitMode::Unconstrained) m_target->setHeight(SizeFor(Qt::Vertical));
}

double ConstrainedContentFitter::SizeFor(Qt::Orientation axis) const {
  const bool across = axis == Qt::Horizontal;
  const FitMode fit = across ? m_horizontalFit : m_verticalFit;
  if (fit == FitMode::MinSize) {
    // An attached property, looked up by name in the target's own QML context. If it can't be
    // resolved, or is negative, the minimum is 0.
    const QQmlProperty minimum(m_target, across ? "Layout.minimumWidth" : "Layout.minimumHeight", qmlContext(m_target));
    return minimum.isValid() ? std::max(minimum.read().toDouble(), 0.0) : 0;
  }
  const double preferred = across ? m_target->implicitWidth() : m_target->implicitHeight();
  // With a maximum of 200, a preferred 260 becomes 200 and a preferred 120 stays 120.
  return fit == FitMode::PreferredSizeWithMax ? std::min(preferred, across ? m_horizontalMaxSize : m_verticalMaxSize)
                                              : preferred;
}

}  // namespace kelvo
