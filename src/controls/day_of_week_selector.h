#pragma once

#include <QStringList>
#include <optional>

#include "controls/label.h"
#include "controls/toggles/colored_toggle.h"

namespace kelvo {

class InputBlocker;

// Picks the weekday of a weekly allowance on a panel that slides up from the bottom of its screen. Weekdays count from
// Monday = 0. A tap on a day picks it and closes the panel; closing it any other way picks nothing.
class DayOfWeekSelector : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(DayOfWeekSelectorBase)
  Q_PROPERTY(QQuickItem* weekPanel MEMBER WeekPanel REQUIRED)
  Q_PROPERTY(kelvo::ColoredToggleGroup* daysOfWeekToggleGroup MEMBER DaysOfWeekToggleGroup REQUIRED)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)

 public:
  static constexpr double SHOW_TIME = 0.4;
  static constexpr double HIDE_TIME = 0.4;

  using ComponentExt::ComponentExt;

  // The picked weekday, -1 for none.
  int Offset() const { return _indexSelectDay; }
  // The picked weekday's name in the interface language.
  std::optional<QString> SelectedDay();
  // The name of a weekday, Monday 0 to Sunday 6, in the interface language; none outside that week.
  static std::optional<QString> NameOf(int weekday);
  void Setup();
  // Presets the weekday without counting it as a pick.
  void SetCurrentOffsets(int weekday);
  void Show(int weekday);
  // At once and without a word.
  void Hide();
  // Slides out, and then says that nothing was picked.
  Q_INVOKABLE void SmoothHide() { Close(0); }

  QQuickItem* WeekPanel = nullptr;
  kelvo::ColoredToggleGroup* DaysOfWeekToggleGroup = nullptr;
  kelvo::Label* Title = nullptr;

 signals:
  // Once the panel has closed after a tap on a day.
  void SuccessSelectEvent();
  // Once the panel has closed without one.
  void OutPanelSelectEvent();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void OnRectDimensionsChange() override;

 private:
  void SetLocalization();
  void OnDaySelect(int index);
  void Close(double wait);

  QStringList _dayOfWeeks;
  int _indexSelectDay = -1;
  bool _respondToSelection = false;
  bool _isSetupComplete = false;
  bool _isSelectComplete = false;
  bool m_presetting = false;
  Routine m_closing;
  InputBlocker* m_closingBlocker = nullptr;
};

}  // namespace kelvo
