#pragma once

#include <QColor>

#include "controls/button.h"
#include "controls/theme.h"

namespace kelvo {

// A button with a selected look, such as a tab. Its templates draw it with a TabFace.
class SelectableButton : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(SelectableButtonBase)
  Q_PROPERTY(QQuickItem* label MEMBER Label REQUIRED)
  Q_PROPERTY(QColor selectedForeground MEMBER OnForgroundColor NOTIFY lookChanged)
  Q_PROPERTY(QColor selectedBackground MEMBER OnBackgroundColor NOTIFY lookChanged)
  Q_PROPERTY(QColor idleForeground MEMBER OffForgroundColor NOTIFY lookChanged)
  Q_PROPERTY(QColor idleBackground MEMBER OffBackgroundColor NOTIFY lookChanged)
  Q_PROPERTY(bool selected READ IsSelected WRITE SetIsSelected NOTIFY lookChanged)
  Q_PROPERTY(QColor foreground READ Foreground NOTIFY lookChanged)
  Q_PROPERTY(QColor background READ Background NOTIFY lookChanged)
  Q_PROPERTY(int fontSize READ TextFontSize NOTIFY lookChanged)

 public:
  using Button::Button;

  bool IsSelected() const { return m_isSelected; }
  void SetIsSelected(bool selected);
  QColor Foreground() const { return m_isSelected ? OnForgroundColor : OffForgroundColor; }
  QColor Background() const { return m_isSelected ? OnBackgroundColor : OffBackgroundColor; }

  // The largest size from 10 up at which the text fits nine tenths of its label, 10 when none does, and 0 while the
  // label has no room at all.
  int getBestFitFontSize() const;
  int TextFontSize() const { return m_fontSize; }
  void setTextFontSize(int size);

  QQuickItem* Label = nullptr;
  QColor OnForgroundColor = Theme::Text_Normal;
  QColor OnBackgroundColor = Theme::Tint_Pressed;
  QColor OffForgroundColor = Theme::Text_Muted;
  QColor OffBackgroundColor = Theme::Clear;

 signals:
  void lookChanged();

 protected:
  // After every SetIsSelected, changed or not.
  virtual void OnSelectedChanged() {}

 private:
  bool m_isSelected = false;
  int m_fontSize = Theme::SmallSize;
};

}  // namespace kelvo
