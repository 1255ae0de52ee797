#include "controls/canvas_window.h"

#include "controls/drag_receiver.h"
#include "controls/fallback_fonts.h"
#include "controls/lists/pool.h"
#include "controls/theme.h"
#include "core/utility.h"
#include "platform/clock.h"
#include "platform/screen_metrics.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

constexpr QSize kSmallestWindow(240, 320);

}  // namespace

CanvasWindow::CanvasWindow() {
  setTitle("Kelvo");
  setColor(Theme::Background);
  setMinimumSize(kSmallestWindow);
  resize(ScreenMetrics::Instance().size);
  SetDragThresholdFor(Utility::GetScreenDPI());
  m_canvas = std::make_unique<CanvasUtility>(*this);
  m_pool = std::make_unique<SceneObjectPool>(m_canvas.get());
  if (TextTable::HasInstance()) {
    const auto useFonts = [] { FallbackFonts::Use(TextTable::Instance().Language()); };
    useFonts();
    connect(&TextTable::Instance(), &TextTable::LanguageChanged, this, useFonts);
  }

  connect(this, &QWindow::windowStateChanged, this, [](Qt::WindowState state) {
    if (state == Qt::WindowMinimized) {
      FrameLoop::Instance().Pause(Clock::Instance().Now());
    } else {
      FrameLoop::Instance().Resume();
    }
  });
}

// What is shown goes before the canvas, so that no binding finds its parent missing.
CanvasWindow::~CanvasWindow() {
  while (auto* item = m_canvas->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly)) delete item;
}

void CanvasWindow::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  m_canvas->FitToWindow();
}

namespace {

bool IsBackKey(const QKeyEvent* event) { return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back; }

}  // namespace

// A control that takes the press itself, such as an open drop-down that closes, keeps it from being a back key.
void CanvasWindow::keyPressEvent(QKeyEvent* event) {
  QQuickWindow::keyPressEvent(event);
  if (!IsBackKey(event) || event->isAutoRepeat()) return;
  m_backKeyTaken = event->isAccepted();
  event->accept();
}

void CanvasWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!IsBackKey(event)) return QQuickWindow::keyReleaseEvent(event);
  if (!event->isAutoRepeat() && !std::exchange(m_backKeyTaken, false)) emit BackKeyReleased();
}

}  // namespace kelvo
