#pragma once

#include <QQuickWindow>
#include <memory>

#include "controls/canvas_utility.h"
#include "controls/selection.h"
#include "controls/templates.h"

namespace kelvo {

class SceneObjectPool;

// The app's window, shaped like the device. Minimising it sends the app to the background, and Escape is the back key.
class CanvasWindow : public QQuickWindow {
  Q_OBJECT

 public:
  CanvasWindow();
  ~CanvasWindow() override;

  CanvasUtility* Canvas() const { return m_canvas.get(); }

 signals:
  void BackKeyReleased();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Templates m_templates;
  SelectionInput m_selectionInput{*this};
  std::unique_ptr<CanvasUtility> m_canvas;
  // Before the canvas goes, and after what is shown.
  std::unique_ptr<SceneObjectPool> m_pool;
  bool m_backKeyTaken = false;
};

}  // namespace kelvo
