#pragma once

#include <QQuickItem>

#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "platform/callback.h"

namespace kelvo {

// One weekday of a weekly chore: the day's short name and a toggle. It tells of every change with the weekday it
// stands for (Monday 0 to Sunday 6), so the editor doesn't care in which order the rows are shown.
class DayOfWeekToggle : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(DayOfWeekToggleBase)
  Q_PROPERTY(kelvo::Toggle* toggle MEMBER toggle REQUIRED)
  Q_PROPERTY(kelvo::Label* text MEMBER text REQUIRED)

 public:
  explicit DayOfWeekToggle(QQuickItem* parent = nullptr);

  void setup(int weekday);
  int Weekday() const { return m_pyWeekday; }

  Toggle* toggle = nullptr;
  Label* text = nullptr;
  Callback<int, bool> OnChanged;

 protected:
  void componentComplete() override;

 private:
  int m_pyWeekday = 0;
};

}  // namespace kelvo
