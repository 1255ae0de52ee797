#pragma once

#include "controls/captioned_item.h"

namespace kelvo {

// Anything that is tapped. A press takes the keyboard focus, which ends the editing of a text field; a scroll view that
// takes the press over for a drag cancels the click.
class Button : public CaptionedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonBase)
  Q_PROPERTY(QString glyph READ Glyph WRITE SetGlyph NOTIFY glyphChanged)
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  Q_PROPERTY(bool keyboardFocus MEMBER m_keyboardFocus NOTIFY keyboardFocusChanged)

 public:
  explicit Button(QQuickItem* parent = nullptr);

  // The name of a Material icon, or empty.
  QString Glyph() const { return m_glyph; }
  void SetGlyph(const QString& glyph);
  bool IsPressed() const { return m_pressed; }

 signals:
  void Clicked();
  void glyphChanged();
  void pressedChanged();
  void keyboardFocusChanged();

 protected:
  // What a tap does. The button may be gone when Clicked returns.
  virtual void OnClick();
  // What Space or Enter does.
  virtual void OnSubmit() { OnClick(); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetPressed(bool pressed);

  QString m_glyph;
  bool m_pressed = false;
  bool m_keyboardFocus = false;
};

}  // namespace kelvo
