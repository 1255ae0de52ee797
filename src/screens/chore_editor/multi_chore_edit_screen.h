/*
 * Declares the C++ half of a QML form. The QML side hands over its controls through the REQUIRED
 * properties, which write straight into the public pointer fields, and the C++ side draws into
 * them. The values being edited are held by m_rules, and Draw carries them to the controls.
 * Clicks, finished typing and dialog results come back through the On... methods. A save passes
 * through CheckAndSend, which decides whether Send follows. Requests for the schedule preview are
 * numbered, so a late answer can be told from the current one.
 */
#pragma once

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <memory>
#include <vector>

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/lists/drag_reorder.h"
#include "controls/picture.h"
#include "controls/slider.h"
#include "controls/toggles/expandable_toggle.h"
#include "controls/toggles/toggle.h"
#include "controls/tq_drop_down.h"
#include "screens/chore_editor/assignees_order_item.h"
#include "screens/chore_editor/chore_edit_rules.h"
#include "screens/chore_editor/date_picker.h"
#include "screens/chore_editor/day_of_week_toggle.h"
#include "screens/chore_editor/quick_schedule_panel.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Creates, changes or deletes one chore group: a chore given to one or several children, who share everything but
// their reward and their turn. The form has four sections (name, children, kind and reward, schedule); the rules
// between the fields live in ChoreEditRules, and the screen draws what they leave. Nothing is sent before Save.
class MultiChoreEditScreen : public BaseScreen, public ReorderHandler<AssigneesOrderItem> {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreEditScreenBase)
  Q_PROPERTY(kelvo::TQ2DScrollRect* scrollrect MEMBER scrollrect REQUIRED)
  Q_PROPERTY(kelvo::AbstractToggleGroup* mainToggleGroup MEMBER MainToggleGroup REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* nameDescriptionToggle MEMBER NameDescriptionToggle REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* assigneesToggle MEMBER AssigneesToggle REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* optionsToggle MEMBER OptionsToggle REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* scheduleToggle MEMBER ScheduleToggle REQUIRED)
  Q_PROPERTY(kelvo::Label* titleInfo MEMBER TitleInfo REQUIRED)
  // What a folded section holds, in a line under its title.
  Q_PROPERTY(kelvo::Label* optionsNote MEMBER OptionsNote REQUIRED)
  Q_PROPERTY(kelvo::Label* scheduleNote MEMBER ScheduleNote REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER Delete REQUIRED)
  Q_PROPERTY(kelvo::Button* save MEMBER Save REQUIRED)
  // Name and look.
  Q_PROPERTY(kelvo::TQ_RichInputField* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* description MEMBER Description REQUIRED)
  Q_PROPERTY(kelvo::Picture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureButton MEMBER PictureButton REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureTitleButton MEMBER PictureTitleButton REQUIRED)
  Q_PROPERTY(kelvo::Label* pictureInfo MEMBER PictureInfo REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* themeSelector MEMBER ThemeSelector REQUIRED)
  // Children.
  Q_PROPERTY(kelvo::AssigneesOrderScrollList* assigneesScrollList MEMBER AssigneesScrollList REQUIRED)
  Q_PROPERTY(kelvo::Label* assigneesEmptyMessage MEMBER AssigneesEmptyMessage REQUIRED)
  Q_PROPERTY(kelvo::Label* reorderAssigneesMessage MEMBER ReorderAssigneesMessage REQUIRED)
  Q_PROPERTY(QQuickItem* rewardHeaderBlock MEMBER RewardHeaderBlock REQUIRED)
  Q_PROPERTY(kelvo::Button* selectAssignees MEMBER SelectAssignees REQUIRED)
  Q_PROPERTY(QQmlComponent* dragIndicatorTemplate MEMBER DragIndicatorTemplate REQUIRED)
  // Kind and reward.
  Q_PROPERTY(kelvo::Toggle* pauseChore MEMBER PauseChore REQUIRED)
  Q_PROPERTY(kelvo::Toggle* required MEMBER Required REQUIRED)
  Q_PROPERTY(kelvo::Toggle* reward MEMBER Reward REQUIRED)
  Q_PROPERTY(kelvo::Toggle* upForGrabs MEMBER UpForGrabs REQUIRED)
  Q_PROPERTY(QQuickItem* choreValueFader MEMBER ChoreValueFader REQUIRED)
  Q_PROPERTY(kelvo::Label* choreValue MEMBER ChoreValue REQUIRED)
  Q_PROPERTY(kelvo::Slider* choreValueSlider MEMBER ChoreValueSlider REQUIRED)
  Q_PROPERTY(QQuickItem* rewardPanel MEMBER RewardPanel REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* rewardValue MEMBER RewardValue REQUIRED)
  Q_PROPERTY(kelvo::Label* rewardVariousOverlay MEMBER RewardVariousOverlay REQUIRED)
  Q_PROPERTY(kelvo::Label* rewardEditWarning MEMBER RewardEditWarning REQUIRED)
  // Schedule.
  Q_PROPERTY(kelvo::TQDropDown* repeatType MEMBER RepeatType REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* repeatPeriod MEMBER RepeatPeriod REQUIRED)
  Q_PROPERTY(kelvo::DatePicker* startDatePicker MEMBER StartDatePicker REQUIRED)
  Q_PROPERTY(kelvo::Label* startDateText MEMBER StartDateText REQUIRED)
  Q_PROPERTY(QQuickItem* firstWeekdayPanel MEMBER FirstWeekdayPanel REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* firstWeekdaySelect MEMBER FirstWeekdaySelect REQUIRED)
  Q_PROPERTY(QQuickItem* weekContainer MEMBER WeekContainer REQUIRED)
  Q_PROPERTY(QQmlComponent* weekdayItemTemplate MEMBER WeekdayItemTemplate REQUIRED)
  Q_PROPERTY(QQuickItem* monthContainer MEMBER MonthContainer REQUIRED)
  Q_PROPERTY(QQmlComponent* dayItemTemplate MEMBER DayItemTemplate REQUIRED)
  Q_PROPERTY(kelvo::Toggle* scheduleAllSame MEMBER ScheduleAllSame REQUIRED)
  Q_PROPERTY(kelvo::Toggle* scheduleRotate MEMBER ScheduleRotate REQUIRED)
  Q_PROPERTY(QQuickItem* rotPeriodPanel MEMBER RotPeriodPanel REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* rotPeriod MEMBER RotPeriod REQUIRED)
  Q_PROPERTY(kelvo::Toggle* keepUndone MEMBER KeepUndone REQUIRED)
  Q_PROPERTY(QQuickItem* keepMaxDaysFader MEMBER KeepMaxDaysFader REQUIRED)
  Q_PROPERTY(kelvo::TQDropDown* keepMaxDays MEMBER KeepMaxDays REQUIRED)
  Q_PROPERTY(kelvo::QuickSchedulePanel* schedulePanel MEMBER SchedulePanel REQUIRED)
  // Where the reward field stands: under the kind that earns it.
  Q_PROPERTY(QQuickItem* rewardTopRow MEMBER RewardTopRow REQUIRED)
  Q_PROPERTY(QQuickItem* upForGrabsTopRow MEMBER UpForGrabsTopRow REQUIRED)
  // The width of the rows' reward column, for its header.
  Q_PROPERTY(double rewardColumnWidth READ RewardColumnWidth NOTIFY rewardColumnWidthChanged)

 public:
  explicit MultiChoreEditScreen(QQuickItem* parent = nullptr);
  ~MultiChoreEditScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::MultiChoreEdit; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  void SaveChanges(Callback<> onSaved) override;
  // The answer arrives through the callback and not as a return value, so it may come later, for
  // instance after a question to the user. A caller must not leave merely because this call has
  // returned.
  void RequestLeaveScreen(Callback<bool> canLeave) override;

  const ChoreEditRules& Rules() const { return m_rules; }
  bool IsNewChore() const { return m_rules.IsNewChore(); }
  // Number of the latest preview request, matched with the sequence an answer brings to
  // OnQuickScheduleAnswer. With 5 as the current number, an answer carrying 4 belongs to an older
  // state of the form and is not drawn.
  int QuickScheduleSequence() const { return m_quick_schedule_sequence; }
  // Entries are QPointers: when a toggle is destroyed its entry turns null but stays in the
  // vector, so the size does not shrink and each entry needs a null check before use.
  const std::vector<QPointer<DayOfWeekToggle>>& DaysOfWeek() const { return _daysOfWeek; }
  const std::vector<QPointer<Toggle>>& DaysOfMonth() const { return _daysOfMonth; }
  // Lends a pointer that m_reorder goes on owning, so callers must not delete it. It is null while
  // m_reorder is empty.
  DragReorderOf<AssigneesOrderItem>* Reorder() const { return m_reorder.get(); }

  // What the dialogs hand back; public for the dialogs and their tests.
  void OnAssigneesChosen(const std::set<int>& chosen);
  // The key says whose reward changes, because the children of a group share everything but reward
  // and turn; an amount alone would not be enough.
  void OnRewardChosen(int allowancePk, const Decimal& reward);
  void OnPictureChosen(const QImage& picture);
  void OnSaveClick();
  void OnDeleteClick();
  // Draws the preview's answer, when it answers the latest request.
  void OnQuickScheduleAnswer(int sequence, const std::optional<QCSSchedule>& schedule, bool failed);

  // This field and the control pointers after it are null until QML assigns the properties, which
  // happens after the C++ constructor has run, so constructor code cannot use them. They are plain
  // pointers: they carry no ownership and, unlike the QPointers further down, do not turn null
  // when an item is destroyed.
  TQ2DScrollRect* scrollrect = nullptr;
  AbstractToggleGroup* MainToggleGroup = nullptr;
  ExpandableToggle* NameDescriptionToggle = nullptr;
  ExpandableToggle* AssigneesToggle = nullptr;
  ExpandableToggle* OptionsToggle = nullptr;
  ExpandableToggle* ScheduleToggle = nullptr;
  Label* TitleInfo = nullptr;
  Label* OptionsNote = nullptr;
  Label* ScheduleNote = nullptr;
  Button* Delete = nullptr;
  Button* Save = nullptr;
  TQ_RichInputField* Name = nullptr;
  TQ_RichInputField* Description = nullptr;
  // The type is written with its namespace because the field bears the same name. An unqualified
  // Picture would mean the type first and the field afterwards within one class, which the
  // language does not allow.
  kelvo::Picture* Picture = nullptr;
  Button* PictureButton = nullptr;
  Button* PictureTitleButton = nullptr;
  Label* PictureInfo = nullptr;
  TQDropDown* ThemeSelector = nullptr;
  AssigneesOrderScrollList* AssigneesScrollList = nullptr;
  Label* AssigneesEmptyMessage = nullptr;
  Label* ReorderAssigneesMessage = nullptr;
  QQuickItem* RewardHeaderBlock = nullptr;
  Button* SelectAssignees = nullptr;
  // A QQmlComponent is a recipe and not an item. Nothing appears until create() is called on it,
  // and the item it makes also needs a visual parent before it is drawn. The same goes for the
  // weekday and day templates below.
  QQmlComponent* DragIndicatorTemplate = nullptr;
  Toggle* PauseChore = nullptr;
  Toggle* Required = nullptr;
  Toggle* Reward = nullptr;
  Toggle* UpForGrabs = nullptr;
  QQuickItem* ChoreValueFader = nullptr;
  Label* ChoreValue = nullptr;
  Slider* ChoreValueSlider = nullptr;
  QQuickItem* RewardPanel = nullptr;
  TQ_RichInputField* RewardValue = nullptr;
  Label* RewardVariousOverlay = nullptr;
  Label* RewardEditWarning = nullptr;
  TQDropDown* RepeatType = nullptr;
  TQDropDown* RepeatPeriod = nullptr;
  DatePicker* StartDatePicker = nullptr;
  Label* StartDateText = nullptr;
  QQuickItem* FirstWeekdayPanel = nullptr;
  TQDropDown* FirstWeekdaySelect = nullptr;
  QQuickItem* WeekContainer = nullptr;
  QQmlComponent* WeekdayItemTemplate = nullptr;
  QQuickItem* MonthContainer = nullptr;
  QQmlComponent* DayItemTemplate = nullptr;
  Toggle* ScheduleAllSame = nullptr;
  Toggle* ScheduleRotate = nullptr;
  QQuickItem* RotPeriodPanel = nullptr;
  TQDropDown* RotPeriod = nullptr;
  Toggle* KeepUndone = nullptr;
  QQuickItem* KeepMaxDaysFader = nullptr;
  TQDropDown* KeepMaxDays = nullptr;
  QuickSchedulePanel* SchedulePanel = nullptr;
  // There are two rows but a single RewardPanel, so one amount field serves both kinds and is
  // placed under whichever row applies.
  QQuickItem* RewardTopRow = nullptr;
  QQuickItem* UpForGrabsTopRow = nullptr;
  double RewardColumnWidth() const { return m_rewardColumnWidth; }

 signals:
  // Must be emitted whenever m_rewardColumnWidth changes. QML bindings re-read the property only
  // on this signal, so without it the header would keep the old width while the rows use the new
  // one.
  void rewardColumnWidthChanged();

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void OnStart() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_hasView; }
  // Only lowers the flag: the controls and m_rules keep their contents, while ViewHasData answers
  // false until m_hasView is set again.
  void ClearViewData() override { m_hasView = false; }
  void CreateView() override;
  void OnRowMoved(AssigneesOrderItem& row, int from, int to) override;

 private:
  void Attach();
  void MakeWeekToggles();
  void MakeMonthToggles();
  void OnDayToggled(int offset, bool on);
  // Draws every field from the rules without running a handler.
  void Draw();
  void DrawTheme();
  void DrawNotes();
  void DrawKind();
  void DrawReward();
  void DrawSchedule();
  void UpdateAssigneesList();
  void OnAssigneesFilled();
  void UpdateQuickSchedule();
  // Takes an optional so that a rule's outcome can be passed in as it is; an empty one means the
  // rules raised no alert.
  void ShowRuleAlert(const std::optional<ChoreEditAlert>& alert);
  void OpenSection(ChoreEditSection section);
  // The screen has no field of its own for the open section, so the answer has to be worked out at
  // each call and cannot go stale.
  ChoreEditSection OpenSectionNow() const;
  // Ends the typing in whichever field has it, so its text is read and rounded before anything is sent.
  void EndEditing();
  // The rules' last word on a save: refused, a question whether to delete the group, or sent.
  void CheckAndSend(Callback<> onSaved);
  // CheckAndSend is the way in. Calling this directly would skip the rules' last word, including
  // the question whether to delete the group.
  void Send(Callback<> onSaved);
  void RemoveChoreGroup();

  // This handler and those after it stand back while m_filling is set. Drawing sets the controls,
  // which can raise the same signals as a user's click; a handler that acted then would feed
  // half-drawn values back into m_rules. A new handler needs the same check.
  void OnRequireClick(bool on);
  void OnRewardClick(bool on);
  void OnUpForGrabsClick(bool on);
  void OnRewardValueFocus(bool focused);
  void OnRewardValueEndEdit(const QString& text);
  void OnRepeatTypeChange(int index);
  void OnScheduleRotateClick(bool on);
  void OnKeepUndoneClick(bool on);
  void OnSelectAssignees();
  void OnEditReward(int allowancePk);
  void OnPictureClick();

  ChoreEditRules m_rules;
  bool m_hasView = false;
  // While set, the form is being drawn and no handler acts.
  bool m_filling = false;
  bool m_loadAllAssignmentsAndEvents = false;
  int m_quick_schedule_sequence = 0;
  double m_rewardColumnWidth = 0;
  // A copy of the text, so further typing in the field leaves it untouched and the two can still
  // be compared when editing ends.
  QString m_rewardTextAtFocus;
  QString m_shownImage;
  // A default QImage is null, so isNull() tells whether a picture has been put here. Assigning one
  // is cheap, since QImage shares its pixels until one of the copies is modified.
  QImage _selectedTexture;
  std::vector<QPointer<DayOfWeekToggle>> _daysOfWeek;
  std::vector<QPointer<Toggle>> _daysOfMonth;
  std::vector<AssigneesOrderInfoPtr> m_listChildOrderInfos;
  // Declared last, so it is destroyed first among the members, while the row infos and toggle
  // lists still exist. All members go before the QObject base deletes its remaining children.
  // Moving this declaration changes that order.
  std::unique_ptr<DragReorderOf<AssigneesOrderItem>> m_reorder;
};

}  // namespace kelvo
