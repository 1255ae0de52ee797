#include "platform/desktop/desktop_keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace kelvo {

DesktopKeyboard::DesktopKeyboard() {
  connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &OnScreenKeyboard::VisibleChanged);
}

bool DesktopKeyboard::IsVisible() const { return QGuiApplication::inputMethod()->isVisible(); }

}  // namespace kelvo
