#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/component_ext.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "controls/tq_drop_down.h"
#include "core/reminder_options.h"
#include "platform/callback.h"

namespace kelvo {

// One time of day of a timed reminder: hour, minute and AM or PM, with buttons that add a time after it or take it
// away.
class ReminderTimeItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReminderTimeItemBase)
  Q_PROPERTY(kelvo::TQDropDown* hourDropDown MEMBER hourDropDown REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* minutesDropDown MEMBER minutesDropDown REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* ampmDropDown MEMBER ampmDropDown REQUIRED)
  Q_PROPERTY(kelvo::Button* addButton MEMBER addButton REQUIRED)
  Q_PROPERTY(kelvo::Button* removeButton MEMBER removeButton REQUIRED)

 public:
  using Callback = kelvo::Callback<ReminderTimeItem*>;
  using ComponentExt::ComponentExt;

  // Fills and selects in silence, then listens.
  void Setup(const ReminderOptions::TimeOfDay& time, Callback onChange, Callback onTimeAdd, Callback onTimeRemove);
  ReminderOptions::TimeOfDay TimeOfDay() const { return {Hour(), Minute()}; }
  int Hour() const;
  int Minute() const;
  // A kind takes at most a few times; the add button says so.
  void SetAddEnabled(bool enabled);

  TQDropDown* hourDropDown = nullptr;
  TQDropDown* minutesDropDown = nullptr;
  TQDropDown* ampmDropDown = nullptr;
  Button* addButton = nullptr;
  Button* removeButton = nullptr;

 private:
  Callback m_onChange;
  Callback m_onTimeAdd;
  Callback m_onTimeRemove;
};

// A kind of reminder or notice with its switch and, for the timed kinds while it is on, its times of day.
class ReminderTypeTimesItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReminderTypeTimesItemBase)
  Q_PROPERTY(kelvo::Label* title MEMBER title REQUIRED)
  Q_PROPERTY(kelvo::Toggle* toggle MEMBER toggle REQUIRED)
  Q_PROPERTY(QQuickItem* timesParent MEMBER timesParent REQUIRED)
  Q_PROPERTY(QQmlComponent* reminderTimeItemTemplate MEMBER reminderTimeItemTemplate REQUIRED)

 public:
  static constexpr int kMostTimes = 5;

  using ComponentExt::ComponentExt;

  void Setup(const ReminderOptions::Notification& notification, bool on, const QString& titleText,
             kelvo::Callback<> onChange);
  // Makes a row for each time the kind has, while it is on and takes times.
  void InitTimes(const std::vector<ReminderOptions::TimeOfDay>& times);
  // None while the kind is off.
  std::optional<ReminderOptions::Notification> GetNotifyOption() const;
  ReminderTimeItem* FirstTimeItem() const;
  std::vector<ReminderTimeItem*> TimeItems() const;
  ReminderOptions::NotifyType NotifyType() const { return m_notifytype; }
  bool isOn() const { return toggle->IsOn(); }
  // Raises no change.
  void SetIsOn(bool on);

  Label* title = nullptr;
  Toggle* toggle = nullptr;
  QQuickItem* timesParent = nullptr;
  QQmlComponent* reminderTimeItemTemplate = nullptr;

 private:
  ReminderTimeItem* MakeTime(const ReminderOptions::TimeOfDay& time, int index);
  void OnToggled();
  void OnTimeChanged();
  void OnTimeAdd(ReminderTimeItem* item);
  void OnTimeRemove(ReminderTimeItem* item);
  void UpdateTimesVisible();
  void RefreshButtons();

  ReminderOptions::NotifyType m_notifytype = ReminderOptions::NotifyType::NONE;
  bool m_canhavetimes = false;
  kelvo::Callback<> m_onChange;
  std::vector<QPointer<ReminderTimeItem>> m_times;
};

// A child whose news this device hears, or all of them (key 0).
class ReminderReceiverItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReminderReceiverItemBase)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Toggle* toggle MEMBER Toggle REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  void Setup(int allowancePk, const QString& name, bool on, kelvo::Callback<ReminderReceiverItem*, bool> onChange);
  bool isOn() const { return Toggle->IsOn(); }
  // Raises no change.
  void SetIsOn(bool on) { Toggle->Set(on, false); }
  int AllowancePK() const { return m_allowancePk; }

  Label* Title = nullptr;
  kelvo::Toggle* Toggle = nullptr;

 private:
  int m_allowancePk = 0;
  kelvo::Callback<ReminderReceiverItem*, bool> m_onChange;
};

// A kind of notice with only its switch, for a list without times.
class ReminderTypeItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReminderTypeItemBase)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Toggle* toggle MEMBER Toggle REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  void Setup(ReminderOptions::NotifyType type, bool on, const QString& titleText, kelvo::Callback<> onChange);
  ReminderOptions::NotifyType NotifyType() const { return m_type; }
  bool isOn() const { return Toggle->IsOn(); }

  Label* Title = nullptr;
  kelvo::Toggle* Toggle = nullptr;

 private:
  ReminderOptions::NotifyType m_type = ReminderOptions::NotifyType::NONE;
  kelvo::Callback<> m_onChange;
};

}  // namespace kelvo
