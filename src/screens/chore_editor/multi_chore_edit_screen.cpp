/*
 * Edits one chore for a group of children. Every edit goes into m_rules and the controls are drawn
 * back from it, so the rules and not the widgets hold the state. Setup loads the rules, CreateView
 * fills the form from them, and OnStart connects the controls. A handler leaves at once while
 * m_filling is set, since the drawing code is then the one writing; otherwise it changes the
 * rules, flags the change and redraws what depends on it. Schedule edits also ask the server for a
 * new preview. Saving and deleting both send the rules' document through the allowances manager.
 */
#include "screens/chore_editor/multi_chore_edit_screen.h"

#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "model/string_ext.h"
#include "platform/jpeg.h"
#include "platform/text_table.h"
#include "robot/chore_themes.h"
#include "robot/pictures/picture_keeper.h"
#include "screens/chores/chore_schedule_text.h"
#include "screens/framework/screen_manager.h"
#include "service/allowance_server.h"
#include "service/error_response.h"

namespace kelvo {

namespace {

// How many days the schedule preview asks the server for, counted from the preview's start.
constexpr int kPreviewDays = 60;

// The option at index i stands for a period of i + 1: index 0 is the single form, index 2 is
// "every 3". DrawSchedule and the RepeatPeriod handler both count on this shift by one.
QStringList PeriodOptions(const QString& single, const QString& many) {
  QStringList options{Tr(single)};
  for (int n = 2; n <= kMaxRepeatPeriod; ++n) options << Tr(many, n);
  return options;
}

}  // namespace

MultiChoreEditScreen::MultiChoreEditScreen(QQuickItem* parent) : BaseScreen(parent) {}

MultiChoreEditScreen::~MultiChoreEditScreen() = default;

void MultiChoreEditScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
}

// Without a current user nothing is loaded and m_hasView is not set here, so CreateView has
// nothing to draw from this call.
void MultiChoreEditScreen::Setup(const ScreenSettingsPtr& settings) {
  if (!Profiles().CurrentUser()) return;
  const auto edit = std::dynamic_pointer_cast<MultiChoreEditScreenSettings>(settings);
  m_loadAllAssignmentsAndEvents = edit && edit->LoadAllAssignmentsAndEvents();
  // Settings of another type, or without a first assignment, give an empty list; the rules are
  // then loaded with no assignments, and they decide whether this is a new chore.
  const std::vector<ChoreAssignmentPtr> assignments =
      edit && edit->FirstAssignment() ? edit->ChoreAssignments() : std::vector<ChoreAssignmentPtr>{};
  m_rules.Load(assignments, Allowances().SortedAllowances(), FamilyToday().ToIsoDateString());
  SetTitleStringId(m_rules.IsNewChore() ? QStringLiteral("NEW_CHORE_SCREEN_NEW")
                                        : QStringLiteral("NEW_CHORE_SCREEN_EDIT"));
  Delete->setVisible(!m_rules.IsNewChore());
  m_hasView = true;
}

// The day toggles of a schedule kind are made when that kind first shows: most chores never show the month's days.
void MultiChoreEditScreen::MakeWeekToggles() {
  // The toggles are made once and then kept; DrawSchedule runs after nearly every edit and would
  // otherwise add seven more each time.
  if (!_daysOfWeek.empty()) return;
  for (int i = 0; i < 7; ++i) {
    // A row gets its weekday later, from setup() in DrawSchedule, because the row order moves with
    // the first day of the week. That is why the handler takes the weekday from the row and not
    // from i.
    auto* row = Templates::Make<DayOfWeekToggle>(WeekdayItemTemplate, WeekContainer);
    row->OnChanged = {this, [this](int weekday, bool on) { OnDayToggled(weekday, on); }};
    _daysOfWeek.push_back(row);
  }
}

void MultiChoreEditScreen::MakeMonthToggles() {
  if (!_daysOfMonth.empty()) return;
  // Offsets count from 0 while captions count from 1: the toggle titled "1" carries offset 0, the
  // last one, "28", carries 27. Every month has these 28 days.
  for (int day = 0; day < 28; ++day) {
    auto* toggle = Templates::Make<Toggle>(DayItemTemplate, MonthContainer);
    UISetExtensions::SetObjectTitle(toggle, QString::number(day + 1));
    connect(toggle, &Toggle::onValueChanged, this, [this, day](bool on) { OnDayToggled(day, on); });
    _daysOfMonth.push_back(toggle);
  }
}

// A weekday of a weekly chore or a day of a monthly one; the schedule line names the days, so it is drawn again.
void MultiChoreEditScreen::OnDayToggled(int offset, bool on) {
  if (m_filling) return;
  // The toggle already shows its new state, so only the notes and the preview are refreshed and
  // not the whole schedule.
  m_rules.SetOffset(offset, on);
  SetChangesMade(true);
  DrawNotes();
  UpdateQuickSchedule();
}

void MultiChoreEditScreen::SetLocalization() {
  // Clearing and refilling the drop-downs below can move their selection; the flag keeps that from
  // being written into the rules as a choice of the parent.
  m_filling = true;
  TitleInfo->SetText(Tr("NEW_CHORE_SCREEN_MAIN_TITLE"));
  SetButtonTitle(Delete, Tr("COMMON_DELETE"));
  SetButtonTitle(Save, Tr("COMMON_SAVE"));
  SetObjectTitle(NameDescriptionToggle, Tr("NEW_CHORE_SCREEN_TITLE_NAME_DESCRIPTION"));
  SetObjectTitle(AssigneesToggle, Tr("NEW_CHORE_SCREEN_ASSIGNEES_HEADER"));
  SetObjectTitle(ScheduleToggle, Tr("COMMON_SCHEDULE"));
  SetInputFieldMark(Name, Tr("NEW_CHORE_SCREEN_ENTER_NAME"));
  SetInputFieldMark(Description, Tr("NEW_CHORE_SCREEN_ENTER_DESCRIPTION"));
  PictureInfo->SetText(Tr("NEW_CHORE_SCREEN_ADD_PHOTO"));
  SetToggleTitle(PauseChore, Tr("NEW_CHORE_SCREEN_PAUSE_CHORE"));
  SetToggleTitle(Required, Tr("COMMON_REQUIRED_FOR_ALLOWANCE"));
  SetToggleTitle(Reward, Tr("NEW_CHORE_SCREEN_REWARD"));
  SetToggleTitle(UpForGrabs, Tr("NEW_CHORE_SCREEN_UPFORGRABS"));
  SetObjectTitle(ChoreValueFader, Tr("NEW_CHORE_SCREEN_REQUIRED_CHORE_VALUE_TEXT"));
  RewardVariousOverlay->SetText(Tr("NEW_CHORE_SCREEN_REWARD_VARIOUS"));
  RewardEditWarning->SetText(Tr("CHORE_ASSIGNMENT_SCREEN_EDIT_REWARD_SAME"));
  AssigneesEmptyMessage->SetText(Tr("NEW_CHORE_SCREEN_ASSIGNEES_EMPTY_MESSAGE"));
  ReorderAssigneesMessage->SetText(Tr("NEW_CHORE_SCREEN_REORDER_ASSIGNEES"));
  SetButtonTitle(SelectAssignees, Tr("NEW_CHORE_SCREEN_SELECT_ASSIGNEES"));
  SetToggleTitle(KeepUndone, Tr("NEW_CHORE_SCREEN_SCHED_KEEP_UNDONE"));
  SetToggleTitle(ScheduleAllSame, Tr("NEW_CHORE_SCREEN_SCHED_TYPE_ALL_SAME"));
  SetToggleTitle(ScheduleRotate, Tr("NEW_CHORE_SCREEN_SCHED_TYPE_ROTATING"));

  // The options stand in the order of ThemeInfos(), and the index picked is handed to PickTheme as
  // it is, so the list must not be sorted or filtered here.
  std::vector<TQDropDown::OptionData> themes;
  for (const auto& theme : ChoreThemes::ThemeInfo::ThemeInfos())
    themes.emplace_back(theme.name, TQDropDown::OptionPicture{theme.ThumbSprite()});
  ThemeSelector->ClearOptions();
  ThemeSelector->AddOptions(themes);
  RepeatType->ClearOptions();
  // "once" also ends the schedule line's sentence, so it is written in lower case; as an option it stands alone.
  QStringList repeats;
  // The order of the keys must match the values of ChoreScheduleRepeatType: the enum is cast to an
  // index when drawn, and the index back to the enum when picked.
  for (const char* key : {"COMMON_ONCE", "COMMON_DAILY", "COMMON_WEEKLY", "COMMON_MONTHLY"})
    repeats << StringExt::UpperFirst(Tr(key));
  RepeatType->AddOptions(repeats);
  QStringList weekdays;
  // 2 January 2000 was a Sunday; the options start there.
  for (int i = 0; i < 7; ++i) weekdays << TQDate(2000, 1, 2 + i).WeekdayName();
  FirstWeekdaySelect->ClearOptions();
  FirstWeekdaySelect->AddOptions(weekdays);
  if (Profiles().CurrentUser()) StartDatePicker->SetToday(FamilyToday());
  m_filling = false;
  // Refilling the options lost the selections, so a form that already has data is drawn again. The
  // flag is dropped first because Draw sets and clears it by itself.
  if (ViewHasData()) Draw();
}

void MultiChoreEditScreen::CreateView() {
  if (!m_hasView) return;
  // A picture picked for an earlier chore must not stay here, or Send would upload it with this
  // one.
  _selectedTexture = {};
  Picture->Clear();
  PictureInfo->setVisible(true);
  m_shownImage = m_rules.Common().image;
  // The stored picture may come late; it is shown without counting as an edit, unless it is no longer wanted.
  PictureKeeper::GetPicture(m_shownImage, {this, [this, image = m_shownImage](const QImage& picture) {
                                             // Two tests are needed. A removed picture leaves
                                             // _selectedTexture null, but OnPictureChosen has
                                             // cleared m_shownImage, so the names differ. Where
                                             // the chore had no stored image both names are empty,
                                             // and then only the picked texture tells that this
                                             // answer is too late.
                                             if (image != m_shownImage || !_selectedTexture.isNull()) return;
                                             Picture->SetImage(picture);
                                             PictureInfo->setVisible(picture.isNull());
                                           }});
  // The name and description handlers would otherwise store these texts as edits and flag a
  // change. The flag is lowered again before Draw, which handles it on its own.
  m_filling = true;
  Name->SetText(m_rules.Common().chorename);
  Description->SetText(m_rules.Common().choredesc);
  m_filling = false;
  Draw();
  UpdateAssigneesList();
  // A chore that was just loaded starts with nothing to save.
  SetChangesMade(false);
}

void MultiChoreEditScreen::OnStart() {
  Attach();
  // The drag helper is made only here, so an OnAssigneesFilled that ran earlier, while the view
  // was created, skipped its rows.
  m_reorder =
      std::make_unique<DragReorderOf<AssigneesOrderItem>>(*AssigneesScrollList, *this, DragIndicatorTemplate, *this);
  // The rows were made with the view, before the drag could listen to them.
  OnAssigneesFilled();
  // The form opens with the name section showing.
  NameDescriptionToggle->SetIsOn(true);
}

void MultiChoreEditScreen::Attach() {
  // The preview is not kept up while its section is closed, so it is fetched when the section's
  // toggle changes. UpdateQuickSchedule looks by itself whether the section is open and empties
  // the panel if not.
  connect(MainToggleGroup, &AbstractToggleGroup::onToggleChanged, this, [this](int, AbstractToggle* toggle) {
    if (toggle == ScheduleToggle) UpdateQuickSchedule();
  });
  connect(Delete, &Button::Clicked, this, &MultiChoreEditScreen::OnDeleteClick);
  connect(Save, &Button::Clicked, this, &MultiChoreEditScreen::OnSaveClick);
  connect(Name, &TQ_RichInputField::onValueChanged, this, [this](const QString& text) {
    if (m_filling) return;
    m_rules.SetName(text);
    SetChangesMade(true);
    // A new name can change the theme the rules suggest, so the selector is drawn again; the same
    // goes for the description below.
    DrawTheme();
  });
  connect(Description, &TQ_RichInputField::onValueChanged, this, [this](const QString& text) {
    if (m_filling) return;
    m_rules.SetDescription(text);
    SetChangesMade(true);
    DrawTheme();
  });
  connect(PictureButton, &Button::Clicked, this, &MultiChoreEditScreen::OnPictureClick);
  connect(PictureTitleButton, &Button::Clicked, this, &MultiChoreEditScreen::OnPictureClick);
  connect(ThemeSelector, &DropDownBase::onValueChanged, this, [this](int index) {
    if (m_filling) return;
    m_rules.PickTheme(index);
    SetChangesMade(true);
  });
  connect(PauseChore, &Toggle::onValueChanged, this, [this](bool on) {
    if (m_filling) return;
    m_rules.SetPaused(on);
    SetChangesMade(true);
    // Pausing also changes the title of the options section and the notes, so the whole form is
    // drawn again and not the toggle alone.
    Draw();
    UpdateAssigneesList();
  });
  connect(Required, &Toggle::onValueChanged, this, &MultiChoreEditScreen::OnRequireClick);
  connect(Reward, &Toggle::onValueChanged, this, &MultiChoreEditScreen::OnRewardClick);
  connect(UpForGrabs, &Toggle::onValueChanged, this, &MultiChoreEditScreen::OnUpForGrabsClick);
  connect(ChoreValueSlider, &Slider::onValueChanged, this, [this](double value) {
    if (m_filling) return;
    // The slider reports a double; it is rounded to the nearest whole step, so 2.6 becomes 3.
    m_rules.MoveDifficulty(static_cast<int>(std::lround(value)));
    // A slider movement need not change the difficulty, so the rules are asked before the screen
    // is flagged as changed.
    if (m_rules.ChangesMade()) SetChangesMade(true);
    DrawKind();
    UpdateAssigneesList();
  });
  // The reward has no handler for each keystroke, unlike the name and description. Focus remembers
  // the text and the end of the edit hands the amount to the rules, so a half-typed amount never
  // gets there.
  connect(RewardValue, &TQ_RichInputField::onFocusEvent, this,
          [this](TQ_RichInputField*, bool focused) { OnRewardValueFocus(focused); });
  connect(RewardValue, &TQ_RichInputField::onEndEdit, this, &MultiChoreEditScreen::OnRewardValueEndEdit);
  connect(SelectAssignees, &Button::Clicked, this, &MultiChoreEditScreen::OnSelectAssignees);
  connect(RepeatType, &DropDownBase::onValueChanged, this, &MultiChoreEditScreen::OnRepeatTypeChange);
  connect(RepeatPeriod, &DropDownBase::onValueChanged, this, [this](int index) {
    if (m_filling) return;
    // Turns the option's index back into a period: index 0 is 1, index 2 is 3.
    m_rules.SetRepeatPeriod(index + 1);
    SetChangesMade(true);
    DrawSchedule();
    UpdateQuickSchedule();
  });
  connect(StartDatePicker, &DatePicker::DaySelected, this, [this](const QString& iso) {
    if (m_filling) return;
    m_rules.SetStart(iso);
    SetChangesMade(true);
    DrawSchedule();
    UpdateQuickSchedule();
  });
  connect(FirstWeekdaySelect, &DropDownBase::onValueChanged, this, [this](int index) {
    if (m_filling) return;
    // The options start with Sunday, while the rules count Monday as 0 and Sunday as 6. So index 0
    // gives 6, index 1 (Monday) gives 0 and index 6 (Saturday) gives 5. DrawSchedule does the
    // reverse.
    m_rules.SetFirstWeekday(index == 0 ? 6 : index - 1);
    SetChangesMade(true);
    DrawSchedule();
    // The rotation's weeks begin on this day, so the turns may fall differently.
    UpdateQuickSchedule();
  });
  connect(ScheduleAllSame, &Toggle::onValueChanged, this, [this](bool on) {
    // Picking one schedule type switches the other off; only the toggle that goes on carries the
    // choice, so the change is applied once.
    if (m_filling || !on) return;
    m_rules.TurnOnAllTheSame();
    SetChangesMade(true);
    DrawSchedule();
    UpdateQuickSchedule();
  });
  connect(ScheduleRotate, &Toggle::onValueChanged, this, &MultiChoreEditScreen::OnScheduleRotateClick);
  connect(RotPeriod, &DropDownBase::onValueChanged, this, [this](int index) {
    if (m_filling) return;
    // The options are added in the order of the enum's first two values: 0 for the start of the
    // week or month, 1 for the scheduled day.
    m_rules.SetRotPeriod(static_cast<ChoreRotPeriod>(index));
    SetChangesMade(true);
    UpdateQuickSchedule();
  });
  connect(KeepUndone, &Toggle::onValueChanged, this, &MultiChoreEditScreen::OnKeepUndoneClick);
  connect(KeepMaxDays, &DropDownBase::onValueChanged, this, [this](int index) {
    if (m_filling) return;
    // A repeating chore has "unlimited" as its first option, so the index is itself the number of
    // days and 0 means no limit. A chore done once lacks that option and its list starts at 1 day.
    // Index 2 thus means 2 days for the first and 3 days for the second.
    m_rules.SetKeepMaxDays(IsRepeating(m_rules.Common().repeattype) ? index : index + 1);
    SetChangesMade(true);
    UpdateQuickSchedule();
  });
  connect(AssigneesScrollList, &ScrollList::SetupDataDoneEvent, this, &MultiChoreEditScreen::OnAssigneesFilled);
}

// ---- Drawing ----

// The theme follows the name and description until it is picked by hand; showing it is no pick.
void MultiChoreEditScreen::DrawTheme() {
  // This flag is a plain bool and does not nest: a draw method that calls another one while it is
  // set gets it back cleared. Draw methods therefore call each other only before setting it or
  // after clearing it.
  m_filling = true;
  // A negative theme has no option of its own, so the first one is shown for it; the rules keep
  // their value.
  UISetExtensions::Set(ThemeSelector, std::max(m_rules.Common().theme, 0));
  m_filling = false;
}

// Draws all of the form except the name, the description, the picture and the list of children.
// Callers that change the children or their rewards call UpdateAssigneesList as well.
void MultiChoreEditScreen::Draw() {
  DrawTheme();
  m_filling = true;
  const ChoreAssignment& common = m_rules.Common();
  PauseChore->Set(common.IsPaused(), false);
  QString options = Tr("NEW_CHORE_SCREEN_TITLE_OPTIONS");
  if (common.IsPaused()) options += QLatin1Char(' ') + Tr("NEW_CHORE_SCREEN_PAUSED_MARKER");
  // The paused marker goes into the section's title, so a paused chore can be told even with the
  // section closed.
  SetObjectTitle(OptionsToggle, options);
  m_filling = false;
  DrawKind();
  DrawSchedule();
}

// The three toggles are set from the one chore type, so at most one of them is on whatever was
// clicked. DrawReward comes last because the reward panel depends on the same type.
void MultiChoreEditScreen::DrawKind() {
  m_filling = true;
  const ChoreTypes type = m_rules.Common().choretype;
  Required->Set(type == ChoreTypes::Required, false);
  Reward->Set(type == ChoreTypes::Reward, false);
  UpForGrabs->Set(type == ChoreTypes::UpForGrabs, false);
  const bool required = type == ChoreTypes::Required;
  ChoreValueFader->setOpacity(required ? 1 : 0.7);
  ChoreValueSlider->setEnabled(required);
  // A money chore has no difficulty; its dimmed slider rests at the start.
  ChoreValueSlider->Set(required ? m_rules.Difficulty() : 1, false);
  ChoreValue->SetText(required ? QString::number(m_rules.Difficulty()) : QString());
  m_filling = false;
  DrawReward();
}

// The reward field has four states: hidden for a required chore, left alone while it is being
// typed in, showing the amount all children share, or empty under the "various" overlay when the
// amounts differ.
void MultiChoreEditScreen::DrawReward() {
  m_filling = true;
  const ChoreTypes type = m_rules.Common().choretype;
  const bool money = type != ChoreTypes::Required;
  RewardPanel->setVisible(money);
  QQuickItem* row = type == ChoreTypes::UpForGrabs ? UpForGrabsTopRow : RewardTopRow;
  // There is a single reward panel for both money kinds. It is moved under the row of the kind
  // chosen, and only when it is not there already.
  if (money && RewardPanel->parentItem() != row) RewardPanel->setParentItem(row);
  RewardEditWarning->setVisible(money && !m_rules.AllAssignmentsSameReward());
  if (!money) {
    RewardValue->SetText({});
    RewardVariousOverlay->setVisible(false);
  } else if (RewardValue->IsFocused()) {
    // The text is not touched while the field has the focus; a redraw from here would overwrite
    // what the parent is typing. Only the overlay gives way.
    RewardVariousOverlay->setVisible(false);
  } else if (const auto shared = m_rules.SharedReward()) {
    RewardVariousOverlay->setVisible(false);
    // The amount is written without its currency symbol, in the profile's format, since the
    // field's text is later read back with ProfileLocale::TryParse.
    RewardValue->SetText(ProfileLocale::AsCurrencyNoSymbol(*shared, true));
  } else {
    RewardVariousOverlay->setVisible(true);
    RewardValue->SetText({});
  }
  m_filling = false;
  DrawNotes();
}

// Redraws every schedule control from the rules. The option lists are rebuilt each time because
// their content depends on the repeat type; the selection must be set after the options are added.
void MultiChoreEditScreen::DrawSchedule() {
  m_filling = true;
  const ChoreAssignment& common = m_rules.Common();
  const ChoreScheduleRepeatType repeat = common.repeattype;
  UISetExtensions::Set(RepeatType, static_cast<int>(repeat));

  const bool weekly = repeat == ChoreScheduleRepeatType::RepeatsWeekly;
  const bool monthly = repeat == ChoreScheduleRepeatType::RepeatsMonthly;
  RepeatPeriod->setVisible(IsRepeating(repeat));
  // The list is cleared for a chore done once too, so no periods of the former repeat type stay
  // behind the hidden control.
  RepeatPeriod->ClearOptions();
  if (repeat == ChoreScheduleRepeatType::RepeatsDaily)
    RepeatPeriod->AddOptions(PeriodOptions("COMMON_EVERY_DAY", "COMMON_EVERY_N_DAYS"));
  else if (weekly)
    RepeatPeriod->AddOptions(PeriodOptions("COMMON_EVERY_WEEK", "COMMON_EVERY_N_WEEKS"));
  else if (monthly)
    RepeatPeriod->AddOptions(PeriodOptions("COMMON_EVERY_MONTH", "COMMON_EVERY_N_MONTHS"));
  // A period outside the list is shown as its nearest option: 0 shows index 0, "every one", and 3
  // shows index 2. The clamp is for display only and does not change the rules.
  if (IsRepeating(repeat)) UISetExtensions::Set(RepeatPeriod, std::clamp(common.repeatperiod, 1, kMaxRepeatPeriod) - 1);

  // The toggles have to exist before the loops below, which set their state from the rules.
  if (weekly) MakeWeekToggles();
  if (monthly) MakeMonthToggles();
  FirstWeekdayPanel->setVisible(weekly);
  WeekContainer->setVisible(weekly);
  MonthContainer->setVisible(monthly);
  // The reverse of the handler's mapping: Sunday, 6, goes to index 0, Monday, 0, to index 1 and
  // Saturday, 5, to index 6.
  UISetExtensions::Set(FirstWeekdaySelect, common.firstweekday >= 6 ? 0 : common.firstweekday + 1);
  // Entry i is the weekday that stands in row i, so the offset looked up is rows[i] and not i.
  // With weeks starting on Sunday the first row would hold weekday 6. The loop runs over the
  // toggles and does nothing until a weekly schedule has made them.
  const std::vector<int> rows = m_rules.WeekdayRows();
  for (size_t i = 0; i < _daysOfWeek.size(); ++i) {
    _daysOfWeek[i]->setup(rows[i]);
    _daysOfWeek[i]->toggle->Set(m_rules.HasOffset(rows[i]), false);
  }
  for (size_t day = 0; day < _daysOfMonth.size(); ++day)
    _daysOfMonth[day]->Set(m_rules.HasOffset(static_cast<int>(day)), false);

  const auto start = TQDate::FromIsoDateString(common.start);
  // The calendar's weeks start where the weekday rows do.
  if (!rows.empty()) StartDatePicker->SetFirstWeekday(rows.front());
  // A start that is no valid date leaves the picker's selection as it was and shows an empty date
  // text.
  if (start) StartDatePicker->SetSelectedDate(*start);
  StartDateText->SetText(start ? start->ToLocaleLongDateString() : QString());

  ScheduleAllSame->Set(common.scheduletype == ChoreScheduleTypes::AllTheSame, false);
  ScheduleRotate->Set(common.scheduletype == ChoreScheduleTypes::Rotating, false);
  RotPeriod->ClearOptions();
  const bool rotates = m_rules.RotPeriodEnabled();
  if (rotates) {
    RotPeriod->AddOptions(QStringList{
        Tr(weekly ? "NEW_CHORE_SCREEN_ROTATE_PERIOD_START_OF_WEEK" : "NEW_CHORE_SCREEN_ROTATE_PERIOD_START_OF_MONTH"),
        Tr("NEW_CHORE_SCREEN_ROTATE_PERIOD_SCHEDULED_DAY")});
    // Only two options exist; a rotation period with a higher value selects none of them and stays
    // in the rules untouched.
    if (static_cast<int>(common.rotperiod) < 2) UISetExtensions::Set(RotPeriod, static_cast<int>(common.rotperiod));
  }
  RotPeriodPanel->setEnabled(rotates);
  RotPeriodPanel->setOpacity(rotates ? 1 : 0.5);
  RotPeriod->ShowCaptionText(rotates);

  KeepUndone->Set(common.IsKeepUndone(), false);
  KeepMaxDays->ClearOptions();
  QStringList keep;
  // This extra first option shifts the whole list by one, which the selection below and the
  // KeepMaxDays handler both allow for.
  if (IsRepeating(repeat)) keep << Tr("NEW_CHORE_SCREEN_SCHED_KEEP_MAX_DAYS_UNLIMITED");
  for (int days = 1; days <= kMaxKeepDays; ++days) keep << QString::number(days);
  KeepMaxDays->AddOptions(keep);
  // For a repeating chore the stored number is the index: 0 is "unlimited", 3 is "3". For a chore
  // done once 0 has no option, so it is raised to 1 first: both 0 and 1 give index 0, and 3 gives
  // index 2.
  UISetExtensions::Set(KeepMaxDays, IsRepeating(repeat) ? common.keepmaxdays : std::max(1, common.keepmaxdays) - 1);
  KeepMaxDaysFader->setEnabled(common.IsKeepUndone());
  KeepMaxDaysFader->setOpacity(common.IsKeepUndone() ? 1 : 0.5);
  KeepMaxDays->ShowCaptionText(common.IsKeepUndone());
  m_filling = false;
  DrawNotes();
}

// Writes the summary lines of the options and schedule sections. It sets only these notes and
// leaves m_filling alone, so it can be called after any change.
void MultiChoreEditScreen::DrawNotes() {
  const ChoreAssignment& common = m_rules.Common();
  const auto shared = m_rules.SharedReward();
  OptionsNote->SetText(ChoreScheduleText::Status(
      &common, shared ? ProfileLocale::AsCurrency(*shared) : Tr("NEW_CHORE_SCREEN_REWARD_VARIOUS")));
  // Children whose allowance can't be found are not counted, matching UpdateAssigneesList, which
  // shows no row for them. With three assignees of which one is not found, the schedule line is
  // written for two.
  int children = 0;
  for (const auto& assignee : m_rules.Assignees())
    if (Allowances().GetAllowance(assignee.allowancepk)) ++children;
  ScheduleNote->SetText(ChoreScheduleText::Schedule(&common, children));
}

// Builds the rows anew from the rules, in the order of the assignees. When the list has made its
// views it reports SetupDataDoneEvent, and OnAssigneesFilled does the rest.
void MultiChoreEditScreen::UpdateAssigneesList() {
  DrawNotes();
  m_listChildOrderInfos.clear();
  const ChoreTypes type = m_rules.Common().choretype;
  for (const auto& assignee : m_rules.Assignees()) {
    const AllowancePtr child = Allowances().GetAllowance(assignee.allowancepk);
    if (!child) continue;
    auto info = std::make_shared<AssigneesOrderInfo>(*child, type, assignee.rewardDV);
    // The row passes only the child's key; the reward is looked up again at the tap.
    info->EditRewardAction = {this, [this](int pk) { OnEditReward(pk); }};
    m_listChildOrderInfos.push_back(info);
  }
  AssigneesScrollList->ClearData();
  const bool empty = m_listChildOrderInfos.empty();
  AssigneesScrollList->setVisible(!empty);
  AssigneesEmptyMessage->setVisible(empty);
  ReorderAssigneesMessage->setVisible(!empty);
  // An empty list is only cleared and hidden, with the empty message in its place.
  if (!empty) AssigneesScrollList->SetupData(m_listChildOrderInfos);
  RewardHeaderBlock->setVisible(type != ChoreTypes::Required);
}

// Every row has its views now: the drag listens to them, and the reward column takes the widest reward.
void MultiChoreEditScreen::OnAssigneesFilled() {
  if (m_reorder) m_reorder->AttachRows();
  double width = 0;
  const auto rows = AssigneesScrollList->Items();
  // Two passes are needed, since the widest text is known only after every row was measured: rows
  // of 40 and 64 both get 64. With no rows the width falls back to 0.
  for (AssigneesOrderItem* row : rows) width = std::max(width, row->getRewardTextWidth());
  for (AssigneesOrderItem* row : rows) row->setRewardWidth(width);
  // The signal goes out only for a real change, so bindings on the column width are not run again
  // after each refill.
  if (width != m_rewardColumnWidth) {
    m_rewardColumnWidth = width;
    emit rewardColumnWidthChanged();
  }
}

// ---- Kind and reward ----

void MultiChoreEditScreen::OnRequireClick(bool on) {
  if (m_filling || !on) return;
  ShowRuleAlert(m_rules.TurnOnRequired());
  SetChangesMade(true);
  DrawKind();
  UpdateAssigneesList();
}

void MultiChoreEditScreen::OnRewardClick(bool on) {
  if (m_filling || !on) return;
  ShowRuleAlert(m_rules.TurnOnReward());
  SetChangesMade(true);
  DrawKind();
  UpdateAssigneesList();
}

void MultiChoreEditScreen::OnUpForGrabsClick(bool on) {
  if (m_filling || !on) return;
  const auto alert = m_rules.TurnOnUpForGrabs();
  SetChangesMade(true);
  // The whole form is drawn from the rules here, schedule included, and the alert is shown last,
  // over a form that already has its new state.
  Draw();
  UpdateAssigneesList();
  ShowRuleAlert(alert);
}

void MultiChoreEditScreen::OnRewardValueFocus(bool focused) {
  // Kept to tell at the end of the edit whether anything was typed. Under the "various" overlay
  // the text is empty, so passing through the field does not count as giving all children one
  // reward.
  if (focused) m_rewardTextAtFocus = RewardValue->Text();
  // Gaining the focus takes the overlay away; losing it brings back the shared amount or the
  // overlay.
  DrawReward();
}

void MultiChoreEditScreen::OnRewardValueEndEdit(const QString& text) {
  if (m_filling) return;
  const bool changed = text != m_rewardTextAtFocus;
  // The text becomes the new base, so a second end of the same edit changes nothing: from "5" to
  // "7" counts once, and "7" reported again equals the base.
  m_rewardTextAtFocus = text;
  Decimal amount;
  // Text that can't be read as an amount counts as zero.
  if (!ProfileLocale::TryParse(text, amount)) amount = Decimal(0);
  // The rules hear of the end of an edit even when the text is the same; only a changed text flags
  // the screen and rebuilds the rows.
  m_rules.EndRewardEdit(amount, changed);
  if (changed) SetChangesMade(true);
  DrawReward();
  if (changed) UpdateAssigneesList();
}

// ---- Schedule ----

void MultiChoreEditScreen::OnRepeatTypeChange(int index) {
  if (m_filling) return;
  m_rules.SetRepeatType(static_cast<ChoreScheduleRepeatType>(index));
  SetChangesMade(true);
  DrawSchedule();
  UpdateQuickSchedule();
  // With the section closed there is nothing to glide to, and the scroll position belongs to
  // another section.
  if (!ScheduleToggle->IsOn()) return;
  // The fields of the new repeat stand at the foot of the form; it glides down to them.
  TQTween::RemoveAll(scrollrect);
  const double from = scrollrect->VerticalNormalizedPosition();
  // The tween can outlive the form, so its steps hold a guarded pointer that turns null when the
  // form is destroyed.
  QPointer<TQ2DScrollRect> form = scrollrect;
  TQTween::Tween(scrollrect, 0.1, 0.3)
      .OnUpdate([form, from](double eased) {
        // Position 0 is the foot. Starting from 0.8, an eased value of 0.25 gives 0.6 and a value
        // of 1 gives 0.
        if (form) form->SetVerticalNormalizedPosition(from * (1 - eased));
      })
      .OnComplete([form] {
        // Sets the exact end position, whatever the last step came to.
        if (form) form->SetVerticalNormalizedPosition(0);
      });
}

void MultiChoreEditScreen::OnScheduleRotateClick(bool on) {
  if (m_filling || !on) return;
  const auto alert = m_rules.TurnOnRotating();
  SetChangesMade(true);
  // Everything is drawn again, the kind of chore and the children as well as the schedule, before
  // the alert is shown over it.
  Draw();
  UpdateAssigneesList();
  UpdateQuickSchedule();
  ShowRuleAlert(alert);
}

void MultiChoreEditScreen::OnKeepUndoneClick(bool on) {
  // Going off is a choice of its own here, as this toggle has no partner, so both directions reach
  // the rules.
  if (m_filling) return;
  const auto alert = m_rules.SetKeepUndone(on);
  // When the rules answer with an alert the click is not flagged as an edit. DrawSchedule then
  // sets the toggle to what the rules hold, which may differ from what was clicked.
  if (!alert) SetChangesMade(true);
  DrawSchedule();
  UpdateQuickSchedule();
  ShowRuleAlert(alert);
}

// Runs after each change that can move a chore day. It ends early, with an empty panel or a
// message, where no preview can be asked for; otherwise it sends the unsaved document to the
// server, so the preview shows the edits before they are saved.
void MultiChoreEditScreen::UpdateQuickSchedule() {
  if (!Profiles().CurrentUser()) return;
  // The rules may adjust themselves before a preview; that counts as an edit, and the controls are
  // drawn again to show it.
  if (m_rules.BeforePreview()) {
    SetChangesMade(true);
    DrawSchedule();
  }
  if (!ScheduleToggle->IsOn()) return SchedulePanel->Set(std::nullopt, {}, false);
  if (const QString message = m_rules.PreviewMessage(); !message.isEmpty())
    return SchedulePanel->Set(std::nullopt, Tr(message), false);

  const QString start = m_rules.PreviewStart(FamilyToday().ToIsoDateString());
  // Each request gets the next number, and only the answer to the latest one is drawn. If requests
  // 4 and 5 are both under way, the answer to 4 is dropped even when it comes last.
  const int sequence = ++m_quick_schedule_sequence;
  AllowanceServer::Instance().GetQuickChoreCalendar(
      m_rules.Document(), TQDate::FromIsoDateString(start).value_or(FamilyToday()), kPreviewDays, sequence,
      {this,
       [this, sequence](const QuickChoreScheduleResponse& answer) {
         // The server's answer carries a sequence too. If it isn't the number this request was
         // sent with, -1 is passed on, so the answer is not taken for this request's.
         OnQuickScheduleAnswer(answer.data.sequence == sequence ? sequence : -1, answer.data, false);
       }},
      {this, [this, sequence](const ErrorResponsePtr&) { OnQuickScheduleAnswer(sequence, std::nullopt, true); }});
}

void MultiChoreEditScreen::OnQuickScheduleAnswer(int sequence, const std::optional<QCSSchedule>& schedule,
                                                 bool failed) {
  // An answer to a request that a newer one replaced draws nothing, whether it brought a schedule or a failure.
  if (sequence != m_quick_schedule_sequence) return;
  if (failed) return SchedulePanel->Set(std::nullopt, Tr("NEW_CHORE_SCREEN_SCHEDULE_MSG_SERVER_ERROR"), false);
  // The section may have been closed while the request was under way; the panel is then emptied
  // instead of filled.
  SchedulePanel->Set(ScheduleToggle->IsOn() ? schedule : std::nullopt, {}, false);
}

// ---- Children ----

void MultiChoreEditScreen::OnSelectAssignees() {
  auto settings = std::make_shared<MultiChoreSelectAssigneesScreenSettings>();
  settings->Allowances = m_rules.Children();
  for (const auto& assignee : m_rules.Assignees()) settings->Selected.insert(assignee.allowancepk);
  settings->ResultAction = {this, [this](const std::set<int>& chosen) { OnAssigneesChosen(chosen); }};
  Screens().ShowScreenFullScreen(PanelScreens::MultiChoreSelectAssignees, ShowType::Over, false, settings);
}

void MultiChoreEditScreen::OnAssigneesChosen(const std::set<int>& chosen) {
  Decimal typed;
  // The reward standing in the field goes to the rules along with the choice, as zero if it can't
  // be read.
  if (!ProfileLocale::TryParse(RewardValue->Text(), typed)) typed = Decimal(0);
  m_rules.SelectAssignees(chosen, typed);
  SetChangesMade(true);
  Draw();
  UpdateAssigneesList();
  UpdateQuickSchedule();
}

void MultiChoreEditScreen::OnEditReward(int allowancePk) {
  const AllowancePtr child = Allowances().GetAllowance(allowancePk);
  const auto& assignees = m_rules.Assignees();
  auto it = std::find_if(assignees.begin(), assignees.end(),
                         [&](const AssigneeInfo& info) { return info.allowancepk == allowancePk; });
  // The tap may come from a row whose child is no longer there or no longer assigned; nothing
  // opens then.
  if (!child || it == assignees.end()) return;
  auto settings = std::make_shared<MultiChoreRewardEditScreenSettings>();
  settings->allowancename = child->name;
  settings->reward = it->rewardDV;
  // Only the key is captured. The iterator points into the rules' list, which may change while the
  // other screen is open.
  settings->ResultAction = {this, [this, allowancePk](const Decimal& reward) { OnRewardChosen(allowancePk, reward); }};
  Screens().ShowScreenFullScreen(PanelScreens::MultiChoreRewardEdit, ShowType::Over, false, settings);
}

void MultiChoreEditScreen::OnRewardChosen(int allowancePk, const Decimal& reward) {
  m_rules.SetAssigneeReward(allowancePk, reward);
  SetChangesMade(true);
  DrawReward();
  UpdateAssigneesList();
}

// The moved row and its positions are not used: the full order is read from the rows as they stand
// now. The list is not rebuilt, since the rows already show the new order.
void MultiChoreEditScreen::OnRowMoved(AssigneesOrderItem&, int, int) {
  std::vector<int> order;
  for (AssigneesOrderItem* row : AssigneesScrollList->Items()) order.push_back(row->AllowancePk());
  m_rules.Reorder(order);
  SetChangesMade(true);
  UpdateQuickSchedule();
}

// ---- Picture ----

void MultiChoreEditScreen::OnPictureClick() {
  auto settings = std::make_shared<PhotoSelectScreenSettings>();
  settings->ShowAvatarSelect = false;
  // Removing is offered only when a picture is showing.
  settings->ShowRemovePhoto = !Picture->IsEmpty();
  settings->SuccessAction = {this, [this](const QImage& picture, int) { OnPictureChosen(picture); }};
  Screens().ShowScreenOnContentPanel(PanelScreens::PhotoSelect, ShowType::Over, false, settings);
}

// A null image means that the picture was removed: the placeholder text comes back, and Send has
// no new picture to encode.
void MultiChoreEditScreen::OnPictureChosen(const QImage& picture) {
  _selectedTexture = picture;
  // Turns away a stored picture that is still being fetched, which would otherwise cover the new
  // choice or bring a removed picture back.
  m_shownImage.clear();
  m_rules.PictureChanged();
  Picture->SetImage(picture);
  PictureInfo->setVisible(picture.isNull());
  SetChangesMade(true);
}

// ---- Sections and alerts ----

void MultiChoreEditScreen::OpenSection(ChoreEditSection section) {
  // The order must follow the values of ChoreEditSection, as the section is used as an index. A
  // value outside the four, such as one that names no section, opens nothing.
  ExpandableToggle* toggles[] = {NameDescriptionToggle, AssigneesToggle, OptionsToggle, ScheduleToggle};
  const int index = static_cast<int>(section);
  if (index >= 0 && index < 4) toggles[index]->SetIsOn(true);
}

ChoreEditSection MultiChoreEditScreen::OpenSectionNow() const {
  if (NameDescriptionToggle->IsOn()) return ChoreEditSection::NameDescription;
  if (AssigneesToggle->IsOn()) return ChoreEditSection::Assignees;
  if (OptionsToggle->IsOn()) return ChoreEditSection::Options;
  if (ScheduleToggle->IsOn()) return ChoreEditSection::Schedule;
  return ChoreEditSection::None;
}

// Takes what a rule change returned: no alert means nothing to show. Accepting the alert opens the
// section the rule points to.
void MultiChoreEditScreen::ShowRuleAlert(const std::optional<ChoreEditAlert>& alert) {
  if (!alert) return;
  auto settings = std::make_shared<AlertScreenSettings>();
  settings->Title = Tr(alert->title);
  settings->Text = Tr(alert->text);
  settings->DontShowAgainKey = alert->dontShowAgainKey;
  // The section is copied into the action, because the alert object belongs to the caller and is
  // gone by the time the parent accepts.
  settings->AcceptAction = {this, [this, section = alert->openOnAccept] { OpenSection(section); }};
  Screens().ShowAlert(settings);
}

// ---- Save and delete ----

void MultiChoreEditScreen::EndEditing() {
  for (TQ_RichInputField* field : {Name, Description, RewardValue})
    if (field->IsFocused()) field->DeactivateInputField();
}

void MultiChoreEditScreen::OnSaveClick() {
  EndEditing();
  // The screen is left only through this callback, so a refused or failed save keeps the editor
  // open with its edits.
  SaveChanges({this, [this] { BackAction(); }});
}

void MultiChoreEditScreen::RequestLeaveScreen(Callback<bool> canLeave) {
  // Comes before the base class decides about leaving: a reward still being typed becomes a
  // pending change first and is not lost without a question.
  EndEditing();
  BaseScreen::RequestLeaveScreen(std::move(canLeave));
}

void MultiChoreEditScreen::SaveChanges(Callback<> onSaved) {
  // Needed here too, because a save can start from elsewhere than the Save button. With no field
  // in focus it does nothing.
  EndEditing();
  // Every way to save, the leave question's Yes included, asks for the parental passcode once the lock is closed.
  Screens().DoWithPermission({this, [this, onSaved] { CheckAndSend(onSaved); }});
}

// The rules decide between three ways: refuse with an alert, ask whether to delete the chore
// instead, or send. In the first two onSaved is not called; a confirmed deletion leaves the screen
// by itself through RemoveChoreGroup.
void MultiChoreEditScreen::CheckAndSend(Callback<> onSaved) {
  const ChoreEditSaveCheck check = m_rules.CheckSave();
  if (check.outcome == ChoreEditSaveCheck::Outcome::Refuse) return ShowRuleAlert(check.alert);
  if (check.outcome == ChoreEditSaveCheck::Outcome::AskDelete) {
    auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
    confirm->Title = Tr(check.alert.title);
    confirm->Question = Tr(check.alert.text);
    confirm->ConfirmAction = {this, [this] { RemoveChoreGroup(); }};
    return Screens().ShowAlert(confirm);
  }
  Send(std::move(onSaved));
}

void MultiChoreEditScreen::Send(Callback<> onSaved) {
  std::optional<QByteArray> picture;
  // Without a newly picked picture the optional stays empty and no image data is sent.
  if (!_selectedTexture.isNull()) picture = EncodeJpeg(_selectedTexture);
  Screens().ShowLoadingScreen();
  Allowances().SetSingleMultiChoreAssignment(m_rules.Document(), picture,
                                             {this,
                                              [this, onSaved] {
                                                // The screen and the rules each keep their own flag;
                                                // both are cleared, and before onSaved, which may
                                                // leave the screen and would otherwise meet pending
                                                // changes.
                                                SetChangesMade(false);
                                                m_rules.SetChangesMade(false);
                                                if (!m_loadAllAssignmentsAndEvents) {
                                                  Screens().HideLoadingScreen();
                                                  return onSaved();
                                                }
                                                // A failed reload is no failure of the save: the editor leaves all the
                                                // same.
                                                const auto done = [onSaved] {
                                                  // Reached through the static instance because this
                                                  // lambda holds only onSaved and not the screen.
                                                  ScreenManager::Instance().HideLoadingScreen();
                                                  onSaved();
                                                };
                                                Allowances().LoadAllEventsAndChoreAssignments(
                                                    {this, done}, {this, [done](const ErrorResponsePtr&) { done(); }});
                                              }},
                                             {this, [](const ErrorResponsePtr& error) {
                                                // The change flags are left as they are, so the
                                                // edits stay pending and can be sent again.
                                                ScreenManager::Instance().HideLoadingScreen();
                                                ShowError(Tr("COMMON_SAVING_CHANGES_FAILED"), error);
                                              }});
}

void MultiChoreEditScreen::OnDeleteClick() {
  EndEditing();
  // The permission is asked before the question, so the confirmation shows only to someone who may
  // delete.
  Screens().DoWithPermission({this, [this] {
                                auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
                                confirm->Title = Tr("CHORE_ASSIGNMENT_SCREEN_CONFIRM_DELETE_TITLE");
                                confirm->Question = Tr("CHORE_ASSIGNMENT_SCREEN_CONFIRM_DELETE_TEXT");
                                confirm->ConfirmAction = {this, [this] { RemoveChoreGroup(); }};
                                Screens().ShowAlert(confirm);
                              }});
}

void MultiChoreEditScreen::RemoveChoreGroup() {
  Screens().ShowLoadingScreen();
  // Deletion uses the same call as saving; Document(false) is what sets it apart, and no picture
  // goes with it.
  Allowances().SetSingleMultiChoreAssignment(m_rules.Document(false), std::nullopt,
                                             {this,
                                              [this] {
                                                Screens().HideLoadingScreen();
                                                // Cleared before BackAction, so that leaving does
                                                // not ask to save edits of a chore that was just
                                                // deleted.
                                                SetChangesMade(false);
                                                m_rules.SetChangesMade(false);
                                                BackAction();
                                              }},
                                             {this, [](const ErrorResponsePtr& error) {
                                                ScreenManager::Instance().HideLoadingScreen();
                                                auto alert = std::make_shared<AlertScreenSettings>();
                                                alert->Title = Tr("CHORE_ASSIGNMENT_SCREEN_DELETE_FAILED");
                                                alert->Text = error ? error->GetErrorMessage() : QString();
                                                // The error is captured so that it lives until the
                                                // alert is accepted; only then is its handling
                                                // finished. It may be null, which leaves the alert
                                                // with a title and no text.
                                                alert->AcceptAction = [error] {
                                                  if (error) error->FinishedHandlingError();
                                                };
                                                ScreenManager::Instance().ShowAlert(alert);
                                              }});
}

// ---- Help ----

std::vector<HelpInfo> MultiChoreEditScreen::GetHelpInfos() {
  using T = HelpInfoType;
  std::vector<HelpInfo> infos;
  // The returned reference points into the vector and holds only until the next add, which may
  // move the elements. It is meant for a call chained at once, as with WhitenImages below.
  const auto add = [&](QQuickItem* item, const char* key, T type, bool light = false) -> HelpInfo& {
    infos.push_back(HelpInfo::Make(item, Tr(key), type));
    if (light) infos.back().WhitenText();
    return infos.back();
  };
  // Hidden or disabled controls get no hint, here and in the schedule section: a new chore has no
  // Delete, and a daily one no weekdays.
  if (Delete->isVisible()) add(Delete, "NEW_CHORE_SCREEN_HELP_DELETE", T::ARROW_UP);
  // Only the open section's controls are explained. Of the other sections the titles are pointed
  // at, upwards for those above the open one and downwards for those below.
  switch (OpenSectionNow()) {
    case ChoreEditSection::NameDescription:
      add(Name, "NEW_CHORE_SCREEN_HELP_NAME", T::ARROW_UP);
      add(Description, "NEW_CHORE_SCREEN_HELP_DESCRIPTION", T::ARROW_UP);
      add(ThemeSelector, "NEW_CHORE_SCREEN_HELP_THEME_SELECT", T::ARROW_UP);
      add(Picture, "NEW_CHORE_SCREEN_HELP_PICTURE", T::ARROW_UP);
      add(AssigneesToggle, "NEW_CHORE_SCREEN_HELP_ASSIGNEES_SECTION", T::ARROW_DOWN);
      add(OptionsToggle, "NEW_CHORE_SCREEN_HELP_OPTIONS_SECTION", T::ARROW_DOWN);
      add(ScheduleToggle, "NEW_CHORE_SCREEN_HELP_SCHEDULE_SECTION", T::ARROW_DOWN);
      break;
    case ChoreEditSection::Assignees:
      add(NameDescriptionToggle, "NEW_CHORE_SCREEN_HELP_NAME_DESC_SECTION", T::ARROW_UP);
      add(SelectAssignees, "NEW_CHORE_SCREEN_HELP_SELECT_ASSIGNEES", T::ARROW_DOWN);
      add(OptionsToggle, "NEW_CHORE_SCREEN_HELP_OPTIONS_SECTION", T::ARROW_DOWN);
      add(ScheduleToggle, "NEW_CHORE_SCREEN_HELP_SCHEDULE_SECTION", T::ARROW_DOWN);
      break;
    case ChoreEditSection::Options:
      add(NameDescriptionToggle, "NEW_CHORE_SCREEN_HELP_NAME_DESC_SECTION", T::ARROW_UP);
      add(AssigneesToggle, "NEW_CHORE_SCREEN_HELP_ASSIGNEES_SECTION", T::ARROW_UP);
      add(PauseChore, "NEW_CHORE_SCREEN_HELP_PAUSE_CHORE", T::ARROW_UP, true);
      add(Required, "NEW_CHORE_SCREEN_HELP_REQUIRED", T::ARROW_UP, true);
      add(ChoreValueFader, "NEW_CHORE_SCREEN_HELP_CHORE_DIFFICULTY", T::ARROW_UP, true);
      add(Reward, "NEW_CHORE_SCREEN_HELP_REWARD", T::ARROW_UP, true);
      add(UpForGrabs, "NEW_CHORE_SCREEN_HELP_UPFORGRABS", T::ARROW_UP, true);
      add(ScheduleToggle, "NEW_CHORE_SCREEN_HELP_SCHEDULE_SECTION", T::ARROW_DOWN);
      break;
    case ChoreEditSection::Schedule:
      add(NameDescriptionToggle, "NEW_CHORE_SCREEN_HELP_NAME_DESC_SECTION", T::ARROW_UP);
      add(AssigneesToggle, "NEW_CHORE_SCREEN_HELP_ASSIGNEES_SECTION", T::ARROW_UP);
      add(OptionsToggle, "NEW_CHORE_SCREEN_HELP_OPTIONS_SECTION", T::ARROW_UP);
      add(SchedulePanel, "NEW_CHORE_SCREEN_HELP_SCHEDULE_PREVIEW", T::ARROW_DOWN, true);
      add(ScheduleAllSame, "NEW_CHORE_SCREEN_HELP_SELECT_ALL_SAME", T::ARROW_DOWN, true);
      add(ScheduleRotate, "NEW_CHORE_SCREEN_HELP_SELECT_ROTATE", T::ARROW_DOWN, true);
      if (RotPeriodPanel->isEnabled()) add(RotPeriod, "NEW_CHORE_SCREEN_HELP_ROTATE_ON_EACH", T::ARROW_DOWN, true);
      add(KeepUndone, "NEW_CHORE_SCREEN_HELP_KEEP_UNDONE", T::ARROW_DOWN, true);
      add(StartDatePicker, "NEW_CHORE_SCREEN_HELP_START", T::ARROW_DOWN, true);
      add(RepeatType, "NEW_CHORE_SCREEN_HELP_REPEAT_TYPE", T::ARROW_DOWN, true);
      if (FirstWeekdayPanel->isVisible())
        add(FirstWeekdaySelect, "NEW_CHORE_SCREEN_HELP_FIRST_DAY_OF_WEEK", T::ARROW_DOWN, true);
      if (WeekContainer->isVisible())
        add(WeekContainer, "NEW_CHORE_SCREEN_HELP_WEEK_DAYS", T::ARROW_DOWN, true).WhitenImages();
      if (MonthContainer->isVisible())
        add(MonthContainer, "NEW_CHORE_SCREEN_HELP_MONTH_DAYS", T::ARROW_DOWN, true).WhitenImages();
      break;
    case ChoreEditSection::None: break;
  }
  // These two are added whichever section is open, even when none is.
  add(Save, "COMMON_HELP_SAVE", T::ARROW_DOWN);
  infos.push_back(HelpInfo::MakeWebHelpLinks(this, Tr("NEW_CHORE_SCREEN_MORE_HELP_LINKS")));
  return infos;
}

}  // namespace kelvo
