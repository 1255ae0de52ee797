/*
 * Declares a screen that plugs into the loading and visibility hooks of BaseScreen. On each show
 * BaseScreen::LoadView asks ViewHasData first, then AppHasDataForView, and only if both say no
 * does it call LoadData; SetViewData and CreateView follow once data is there. The chores are kept
 * by date, next to the chosen day and that day's own list.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "model/allowance.h"
#include "platform/frame_loop.h"
#include "screens/chores/chore_event_item.h"
#include "screens/chores/day_chore_item.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// One child's chores day by day: a strip of days a week either side of today, and below it the chosen day's chores
// to tick off. A parent can send the child a reminder from here.
class ChoresScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoresScreenBase)
  Q_PROPERTY(kelvo::ChoreDayScrollList* daysScroll MEMBER DaysScroll REQUIRED)
  Q_PROPERTY(kelvo::ChoresForDayScrollList* choresScroll MEMBER ChoresScroll REQUIRED)
  Q_PROPERTY(kelvo::Button* sendReminder MEMBER SendReminder REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* choreTitle MEMBER ChoreTitle REQUIRED)
  Q_PROPERTY(kelvo::Label* date MEMBER Date REQUIRED)
  Q_PROPERTY(kelvo::Label* done MEMBER Done REQUIRED)
  Q_PROPERTY(kelvo::Label* noChoreTitle MEMBER NoChoreTitle REQUIRED)

 public:
  explicit ChoresScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Chores; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;
  std::vector<HelpInfo> GetHelpInfos() override;

  // Scrolls the strip to `day`, which shows its chores.
  void SetCurrentDayChores(const TQDate& day, bool animate);
  Q_INVOKABLE void OnHyperlinkClicked(const QString& linkId);
  void OnSendReminderClick();
  void CheckComplete(ChoreEventInfo& info);

  // Empty while no day has been chosen, so test it before reading the date.
  const std::optional<TQDate>& CurrentDate() const { return m_currentDate; }
  // Hands out the member itself, not a copy: a caller that keeps the reference sees the list
  // change with the chosen day.
  const std::vector<ChoreEventInfoPtr>& ShownChores() const { return _selectedDaysChores; }
  std::pair<TQDate, TQDate> DayRange() const { return {m_firstDate, m_lastDate}; }

  // QML fills these pointers through the REQUIRED properties, so they are still null in the
  // constructor.
  ChoreDayScrollList* DaysScroll = nullptr;
  ChoresForDayScrollList* ChoresScroll = nullptr;
  Button* SendReminder = nullptr;
  Label* Name = nullptr;
  Label* ChoreTitle = nullptr;
  Label* Date = nullptr;
  Label* Done = nullptr;
  Label* NoChoreTitle = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  // Runs on each show after LoadView has returned, which can be before a request has answered, so
  // UpdateControls must cope with missing data.
  void DoPanelShowing() override { UpdateControls(); }
  void DoPanelPopped() override;
  bool ViewHasData() const override;
  bool AppHasDataForView() const override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  // Each path must end in the callback: until it runs, BaseScreen counts the load as under way and
  // starts no other.
  void LoadData(bool background, Callback<bool> callback) override;

 private:
  void UpdateControls();
  void ChildChanged(int allowancePk);
  void ReloadInBackground();
  void CreateAllDays();
  void RequestSelection(const TQDate& day);
  void OnDayScrollItemSelected(const RowDataPtr& data);
  void UpdateDayScrollItems();
  void SetChoresStateTitle(const DayChoreInfo& day);

  std::shared_ptr<Allowance> _allowance;
  // Ordered by date; reading a day with operator[] would add an empty entry for it.
  std::map<TQDate, std::vector<ChoreEventInfoPtr>> m_dataChores;
  TQDate m_firstDate;
  TQDate m_lastDate;
  std::optional<TQDate> m_todayDate;
  std::optional<TQDate> m_currentDate;
  TQDate m_dateToSelect;
  std::vector<ChoreEventInfoPtr> _selectedDaysChores;
  bool _needToSelectDay = false;
  double _timeToSelectDay = 0;
  static constexpr double _selectDayDelay = 0.1;
  bool _dayScrollFilled = false;
  bool _creatingView = false;
  Routine m_selecting;
  Routine m_reload;
  // Dropping a QMetaObject::Connection does not disconnect it, so each handle has to be
  // disconnected explicitly.
  std::vector<QMetaObject::Connection> m_subscriptions;
  std::vector<QMetaObject::Connection> m_stripConnections;
};

}  // namespace kelvo
