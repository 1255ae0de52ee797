#pragma once

#include <QSGRenderNode>

class QPainter;
class QQuickWindow;

namespace kelvo {

// What an item draws on the software painter straight onto the window's picture, without a texture of its own: the
// painter comes clipped to what is to be drawn again and at the item's opacity, with no transform of the item's.
class PainterNode : public QSGRenderNode {
 public:
  explicit PainterNode(QQuickWindow* window) : m_window(window) {}

  void render(const RenderState* state) final;
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }

 protected:
  // `toWindow` takes the item's units to the window's.
  virtual void Paint(QPainter* painter, const QTransform& toWindow) = 0;

 private:
  QQuickWindow* m_window;
};

}  // namespace kelvo
