#pragma once

#include <QQmlComponent>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"

namespace kelvo {

class InputBlocker;

// Picks the pay days of a monthly allowance, 1 to 28, on a panel that slides up from the bottom of its screen. Days
// are given and read as the day minus one. Once the user has touched the days, at least one stays picked.
class DaysOfMonthSelector : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(DaysOfMonthSelectorBase)
  Q_PROPERTY(QQuickItem* monthPanel MEMBER MonthPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Button* saveButton MEMBER SaveButton REQUIRED)
  Q_PROPERTY(QQmlComponent* btnDayOfMonthTemplate MEMBER BtnDayOfMonthTemplate REQUIRED)
  Q_PROPERTY(QQuickItem* buttonsContainer MEMBER ButtonsContainer REQUIRED)

 public:
  static constexpr int kDays = 28;
  static constexpr double kSlideSeconds = 0.7;

  using ComponentExt::ComponentExt;

  // The picked days minus one, in order.
  std::vector<int> Offsets() const;
  // The picked days as "1, 15, 28".
  QString SelectedDays() const { return DaysText(Offsets()); }
  // The days that `offsets` stand for, as the picker would show them picked: "1, 15, 28".
  static QString DaysText(const std::vector<int>& offsets);
  void Setup();
  // Presets the days in silence.
  void SetCurrentOffsets(const std::vector<int>& offsets);
  void Show(const std::vector<int>& offsets);
  // At once and without a word.
  void Hide();
  // Slides out, and then says that nothing was saved.
  Q_INVOKABLE void SmoothHide() { Close(); }
  const std::vector<Toggle*>& DayToggles() const { return _daysToogle; }

  QQuickItem* MonthPanel = nullptr;
  kelvo::Label* Title = nullptr;
  kelvo::Button* SaveButton = nullptr;
  QQmlComponent* BtnDayOfMonthTemplate = nullptr;
  QQuickItem* ButtonsContainer = nullptr;

 signals:
  // After every change of a day by the user.
  void SelectedChangeEvent();
  // Once the panel has closed through Save.
  void SaveSelectEvent();
  // Once the panel has closed any other way.
  void OutPanelSelectEvent();

 protected:
  void OnRectDimensionsChange() override;

 private:
  void SetLocalization();
  void OnSaveButtonClick();
  void MarkChanged(bool on);
  void Close();
  // 0 lies in place, 1 lies a panel's height further down, out of sight.
  void SetLowered(double share);

  std::vector<Toggle*> _daysToogle;
  bool _isSaveComplete = false;
  bool _isSetup = false;
  InputBlocker* m_closingBlocker = nullptr;
  double m_lowered = 1;
};

}  // namespace kelvo
