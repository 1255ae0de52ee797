/*
 * Holds the controls, rows and loaded data of a settings screen whose layout lives in QML. QML
 * hands in the controls, containers and row templates through required properties, while the rows
 * themselves are tracked in guarded pointers that turn null when a row is destroyed. The list
 * accessors filter those pointers through Live, so callers get just the rows that still exist.
 * Whether the screen has data depends on m_allowances alone, which ViewHasData tests and
 * ClearViewData empties.
 */
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/expandable_toggle.h"
#include "controls/toggles/toggle.h"
#include "model/allowance.h"
#include "screens/framework/base_screen.h"
#include "screens/settings/reminder_items.h"

namespace kelvo {

// Which reminders and notices this device gets by push message, at what times, about which children, and whether
// the notice banner sounds. Save stores the choice and registers the device with it.
class RemindersScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(RemindersScreenBase)
  Q_PROPERTY(kelvo::ExpandableToggle* parentalNotificationsGroup MEMBER parentalNotificationsGroup REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* childNotificationsGroup MEMBER childNotificationsGroup REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* selectChildrenGroup MEMBER selectChildrenGroup REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* optionsGroup MEMBER optionsGroup REQUIRED)
  Q_PROPERTY(kelvo::Label* parentalHeading MEMBER parentalHeading REQUIRED)
  Q_PROPERTY(kelvo::Label* childHeading MEMBER childHeading REQUIRED)
  Q_PROPERTY(kelvo::Label* selectChildrenHeading MEMBER selectChildrenHeading REQUIRED)
  Q_PROPERTY(QQuickItem* parentalContent MEMBER parentalContent REQUIRED)
  Q_PROPERTY(QQuickItem* childContent MEMBER childContent REQUIRED)
  Q_PROPERTY(QQuickItem* selectChildrenContent MEMBER selectChildrenContent REQUIRED)
  Q_PROPERTY(kelvo::Toggle* notificationSoundEnabler MEMBER notificationSoundEnabler REQUIRED)
  Q_PROPERTY(kelvo::Button* saveButton MEMBER SaveButton REQUIRED)
  Q_PROPERTY(QQmlComponent* reminderTypeTimesTemplate MEMBER reminderTypeTimesTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* reminderReceiverTemplate MEMBER reminderReceiverTemplate REQUIRED)

 public:
  explicit RemindersScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Reminders; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  bool IsEditScreen() const override { return true; }
  std::vector<HelpInfo> GetHelpInfos() override;
  void SaveChanges(Callback<> onSaved) override;
  Q_INVOKABLE void OnSavePressed();

  // The options as the screen shows them.
  ReminderOptions GetReminderOptions() const;
  // Serialises a fresh GetReminderOptions() result on each call, so a string taken earlier does
  // not follow later changes on the screen.
  QString GetReminderOptionsString() const { return GetReminderOptions().ToJson(); }

  // These three return new vectors, not views of the members. Positions can shift: if the second
  // of three rows has been destroyed, the third comes back at index 1. The raw pointers returned
  // are no longer guarded, so don't keep them across anything that may destroy rows.
  std::vector<ReminderTypeTimesItem*> ParentRows() const { return Live(m_listParentNotificationItems); }
  std::vector<ReminderTypeTimesItem*> ChildRows() const { return Live(m_listChildNotificationItems); }
  std::vector<ReminderReceiverItem*> ReceiverRows() const { return Live(m_receiverItems); }
  // Null until the row is made, and null again once it has been destroyed.
  ReminderReceiverItem* AllChildrenRow() const { return m_allChildrenItem; }
  // The row of a kind, in either section.
  ReminderTypeTimesItem* RowOf(ReminderOptions::NotifyType type) const;

  // QML assigns these after the constructor has run, so constructor code must not dereference
  // them. They are plain pointers that the class does not delete.
  ExpandableToggle* parentalNotificationsGroup = nullptr;
  ExpandableToggle* childNotificationsGroup = nullptr;
  ExpandableToggle* selectChildrenGroup = nullptr;
  ExpandableToggle* optionsGroup = nullptr;
  Label* parentalHeading = nullptr;
  Label* childHeading = nullptr;
  Label* selectChildrenHeading = nullptr;
  QQuickItem* parentalContent = nullptr;
  QQuickItem* childContent = nullptr;
  QQuickItem* selectChildrenContent = nullptr;
  Toggle* notificationSoundEnabler = nullptr;
  Button* SaveButton = nullptr;
  QQmlComponent* reminderTypeTimesTemplate = nullptr;
  QQmlComponent* reminderReceiverTemplate = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  // An empty list still counts as data.
  bool ViewHasData() const override { return m_allowances.has_value(); }
  void SetViewData() override;
  // Resetting the optional is what makes ViewHasData() false; clearing the vector inside it would
  // leave it true.
  void ClearViewData() override { m_allowances.reset(); }
  void CreateView() override;

 private:
  // A template because kind rows and receiver rows are different types; the order of the list is
  // kept.
  template <typename Row>
  static std::vector<Row*> Live(const std::vector<QPointer<Row>>& rows) {
    std::vector<Row*> live;
    for (const auto& row : rows) {
      // A QPointer reads as null once its object is destroyed, which makes this test enough to
      // drop dead rows.
      if (row) live.push_back(row);
    }
    return live;
  }
  void DestroyRows();
  ReminderTypeTimesItem* MakeKindRow(QQuickItem* content, ReminderOptions& options, ReminderOptions::NotifyType type);
  ReminderReceiverItem* MakeReceiverRow(int allowancePk, const QString& name, bool on);
  void OnChanged();
  void OnAllChildrenChanged(bool on);
  void MarkAllChildren();

  // The pointers watch the rows without owning them, so emptying a list destroys no row.
  std::vector<QPointer<ReminderTypeTimesItem>> m_listParentNotificationItems;
  std::vector<QPointer<ReminderTypeTimesItem>> m_listChildNotificationItems;
  QPointer<ReminderReceiverItem> m_allChildrenItem;
  std::vector<QPointer<ReminderReceiverItem>> m_receiverItems;
  // No value means nothing is loaded, which differs from a loaded list without entries.
  std::optional<std::vector<AllowancePtr>> m_allowances;
};

}  // namespace kelvo
