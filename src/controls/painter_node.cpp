#include "controls/painter_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace kelvo {

void PainterNode::render(const RenderState* state) {
  auto* painter = static_cast<QPainter*>(
      m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
  // The region given is what is to be drawn again, within any clip: nothing at all when it is empty.
  const QRegion* region = state->clipRegion();
  if (!painter || (region && region->isEmpty())) return;
  painter->save();
  painter->resetTransform();
  if (region) painter->setClipRegion(*region, Qt::IntersectClip);
  painter->setOpacity(inheritedOpacity());
  Paint(painter, matrix()->toTransform());
  painter->restore();
}

}  // namespace kelvo
