#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "controls/button.h"
#include "controls/day_of_week_selector.h"
#include "controls/days_of_month_selector.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Asks a new family, once, how often allowance falls due: every day, weekly on one weekday, or monthly on chosen days.
// Save sends the choice and hands back to the start-up flow. A weekly or monthly choice without its day is refused.
class PeriodSetupScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PeriodSetupScreenBase)
  Q_PROPERTY(kelvo::Label* caption MEMBER Caption REQUIRED)
  Q_PROPERTY(kelvo::Toggle* day MEMBER Day REQUIRED)
  Q_PROPERTY(kelvo::Toggle* week MEMBER Week REQUIRED)
  Q_PROPERTY(kelvo::Toggle* byDate MEMBER ByDate REQUIRED)
  Q_PROPERTY(kelvo::Label* tapChangeForWeek MEMBER TapChangeForWeek REQUIRED)
  Q_PROPERTY(kelvo::Label* tapChangeForByDate MEMBER TapChangeForByDate REQUIRED)
  Q_PROPERTY(kelvo::Button* save MEMBER Save REQUIRED)
  Q_PROPERTY(QQmlComponent* dayOfWeekTemplate MEMBER DayOfWeekTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* daysOfMonthTemplate MEMBER DaysOfMonthTemplate REQUIRED)

 public:
  explicit PeriodSetupScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::SetupPeriod; }

  Q_INVOKABLE void OnDailyClick();
  Q_INVOKABLE void OnWeekClick();
  Q_INVOKABLE void OnByDateClick();

  Label* Caption = nullptr;
  Toggle* Day = nullptr;
  Toggle* Week = nullptr;
  Toggle* ByDate = nullptr;
  Label* TapChangeForWeek = nullptr;
  Label* TapChangeForByDate = nullptr;
  Button* Save = nullptr;
  QQmlComponent* DayOfWeekTemplate = nullptr;
  QQmlComponent* DaysOfMonthTemplate = nullptr;
  // Made from the templates once the screen starts.
  QPointer<DayOfWeekSelector> DayOfWeek;
  QPointer<DaysOfMonthSelector> DaysOfMonth;

 protected:
  void SetLocalization() override;
  void OnStart() override;

 private:
  void UpdateCaptions();
  void UpdateWeeklyName();
  void UpdateByDateName();
  static void UpdateToggleTitle(Toggle* toggle, const QString& name, const QString& pick);
  void OnSaveClick();

  QString _weeklyName;
  QString _weeklyOnName;
  QString _byDateName;
  QString _byDateOnName;
};

}  // namespace kelvo
