#pragma once

#include <QPointer>
#include <QQuickItem>

#include "controls/button.h"

namespace kelvo {

// A small panel of options that grows out of the button that opens it, over a shade that closes it when tapped.
// `holder` is the clipping frame that grows, `panel` the options inside it at their full size.
class FilterPopup {
 public:
  FilterPopup() = default;
  FilterPopup(Button* button, QQuickItem* holder, QQuickItem* panel, QQuickItem* shade, bool keepRight)
      : m_button(button), m_holder(holder), m_panel(panel), m_shade(shade), m_keepRight(keepRight) {}

  static constexpr double kTime = 0.3;
  // Nearest that a panel comes to the screen's sides.
  static constexpr double kEdge = 50;

  bool IsOpen() const { return m_open; }
  void Toggle() { m_open ? Close() : Open(); }
  void Open();
  void Close();
  // Closes the panel when it is open, and says whether it was.
  bool CloseIfOpen() {
    if (!m_open) return false;
    Close();
    return true;
  }
  // Shut without animation, as the screen first shows.
  void Reset();

 private:
  QPointer<Button> m_button;
  QPointer<QQuickItem> m_holder;
  QPointer<QQuickItem> m_panel;
  QPointer<QQuickItem> m_shade;
  bool m_keepRight = false;
  bool m_open = false;
};

}  // namespace kelvo
