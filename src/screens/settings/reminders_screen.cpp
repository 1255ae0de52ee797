/*
 * Lets the user choose which reminders this device gets, at what times and for which children. The
 * stored options are turned into rows when the view is made, and from then on the rows and
 * switches hold the user's edits. A change marks the screen as changed; saving reads the rows back
 * into new options, stores them as text on the device and then sends that same text to the server
 * with the registration. The switch for all children mirrors the children's own switches and isn't
 * itself saved.
 */
#include "screens/settings/reminders_screen.h"

#include <algorithm>

#include "controls/templates.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/allowance_server.h"

namespace kelvo {
namespace {

using Type = ReminderOptions::NotifyType;

// Title and help are keys into the text table, not texts to show. Help may be null, and the row
// then gets no help bubble.
struct Kind {
  Type type;
  const char* title;
  const char* help;
};

// The order here is the order of the rows and of their help. A kind added here gets its row, title
// and help without further code in this file.
const Kind kParentKinds[] = {
    {Type::TYPE_CHORE_DONE, "REMINDERS_SCREEN_TYPE_CHORE_DONE", "REMINDERS_SCREEN_HELP_CHORE_DONE"},
    {Type::TYPE_CHILD_SPENT, "REMINDERS_SCREEN_TYPE_CHILD_SPENT", "REMINDERS_SCREEN_HELP_CHILD_SPENT"},
    {Type::TYPE_PAYMENTS_WAITING, "REMINDERS_SCREEN_TYPE_PAYMENTS_WAITING", "REMINDERS_SCREEN_HELP_PAYMENTS_WAITING"},
};

const Kind kChildKinds[] = {
    {Type::TYPE_DEPOSIT, "REMINDERS_SCREEN_TYPE_DEPOSIT", "REMINDERS_SCREEN_HELP_DEPOSIT"},
    {Type::TYPE_DEDUCTION, "REMINDERS_SCREEN_TYPE_DEDUCTION", "REMINDERS_SCREEN_HELP_DEDUCTION"},
    {Type::TYPE_WITHHOLDING, "REMINDERS_SCREEN_TYPE_WITHHOLDING", "REMINDERS_SCREEN_HELP_WITHHOLDING"},
    {Type::TYPE_PAYMENT_APPROVED, "REMINDERS_SCREEN_TYPE_PAYMENT_APPROVED", "REMINDERS_SCREEN_HELP_PAYMENT_APPROVED"},
    {Type::TYPE_SAVINGS_GOAL_REACHED, "REMINDERS_SCREEN_TYPE_SAVINGS_GOAL_REACHED", nullptr},
    {Type::TYPE_CHORE_TODAY, "REMINDERS_SCREEN_TYPE_CHORE_TODAY", "REMINDERS_SCREEN_HELP_CHORE_TODAY"},
};

// Gives null for a kind in neither table, such as TYPE_RAW_MESSAGE. The callers use the result
// unchecked, which holds because rows are made from these two tables alone.
const Kind* KindOf(Type type) {
  for (const Kind& kind : kParentKinds) {
    if (kind.type == type) return &kind;
  }
  for (const Kind& kind : kChildKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

}  // namespace

RemindersScreen::RemindersScreen(QQuickItem* parent) : BaseScreen(parent) {}

void RemindersScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = true;
}

void RemindersScreen::OnStart() {
  // Goes straight to the changed mark, as the sound has no bearing on the switch for all children.
  connect(notificationSoundEnabler, &Toggle::onValueChanged, this, [this] { SetChangesMade(true); });
  connect(SaveButton, &Button::Clicked, this, &RemindersScreen::OnSavePressed);
}

void RemindersScreen::SetLocalization() {
  SetTitleStringId("REMINDERS_SCREEN");
  SetButtonTitle(SaveButton, Tr("CHILD_ORDER_SCREEN_SAVE"));
  SetObjectTitle(parentalNotificationsGroup, Tr("REMINDERS_SCREEN_PARENTAL_NOTIF_TITLE"));
  parentalHeading->SetText(Tr("REMINDERS_SCREEN_PARENTAL_NOTIF_HEADING"));
  SetObjectTitle(childNotificationsGroup, Tr("REMINDERS_SCREEN_CHILD_NOTIF_TITLE"));
  childHeading->SetText(Tr("REMINDERS_SCREEN_CHILD_NOTIF_HEADING"));
  SetObjectTitle(selectChildrenGroup, Tr("REMINDERS_SCREEN_SELECT_CHILDREN_TITLE"));
  selectChildrenHeading->SetText(Tr("REMINDERS_SCREEN_SELECT_CHILDREN_HEADING"));
  SetObjectTitle(optionsGroup, Tr("REMINDERS_SCREEN_OPTIONS_TITLE"));
  SetToggleTitle(notificationSoundEnabler, Tr("REMINDERS_SCREEN_NOTIFICATION_SOUND"));
  // Only the titles: the rows keep whatever the user has changed.
  for (ReminderTypeTimesItem* row : ParentRows()) row->title->SetText(Tr(KindOf(row->NotifyType())->title));
  for (ReminderTypeTimesItem* row : ChildRows()) row->title->SetText(Tr(KindOf(row->NotifyType())->title));
  // The row doesn't exist before the view is made, or when its template yields nothing.
  if (m_allChildrenItem) m_allChildrenItem->Title->SetText(Tr("COMMON_ALL_CHILDREN"));
}

// The children are taken here and turned into rows in CreateView, so this has to run first for
// them to appear.
void RemindersScreen::SetViewData() { m_allowances = Allowances().SortedAllowances(); }

void RemindersScreen::DestroyRows() {
  const auto destroy = [](auto& rows) {
    for (const auto& row : rows) {
      if (!row) continue;
      // Rows leave the layout now and are deleted later. CreateView makes new rows right after
      // this, and without the detaching the old ones would still stand among them.
      row->setParentItem(nullptr);
      row->deleteLater();
    }
    rows.clear();
  };
  destroy(m_listParentNotificationItems);
  destroy(m_listChildNotificationItems);
  destroy(m_receiverItems);
  if (m_allChildrenItem) {
    m_allChildrenItem->setParentItem(nullptr);
    m_allChildrenItem->deleteLater();
  }
  m_allChildrenItem = nullptr;
}

ReminderTypeTimesItem* RemindersScreen::MakeKindRow(QQuickItem* content, ReminderOptions& options, Type type) {
  auto* row = Templates::Make<ReminderTypeTimesItem>(reminderTypeTimesTemplate, content);
  // A template that yields nothing gives a null entry in the list, which is why DestroyRows checks
  // each one.
  if (!row) return nullptr;
  const ReminderOptions::NotifyOption option = options.GetNotifyOption(type);
  row->Setup(option.notification, option.isOn, Tr(KindOf(type)->title), {this, [this] { OnChanged(); }});
  return row;
}

ReminderReceiverItem* RemindersScreen::MakeReceiverRow(int allowancePk, const QString& name, bool on) {
  auto* row = Templates::Make<ReminderReceiverItem>(reminderReceiverTemplate, selectChildrenContent);
  if (row) row->Setup(allowancePk, name, on, {this, [this](ReminderReceiverItem*, bool) { OnChanged(); }});
  return row;
}

// A stored text that differs from what it reads as, say after a child left the family, is a change to send.
void RemindersScreen::CreateView() {
  // The filling below is silent, so this mark stays as the store gave it until the user changes
  // something.
  SetChangesMade(Store().ReminderOptionsNeedUpdate());
  DestroyRows();
  // A working copy to fill the rows from. Edits stay in the rows, so leaving without saving keeps
  // the stored options.
  ReminderOptions options = Store().ReminderOptions();
  for (const Kind& kind : kParentKinds) {
    m_listParentNotificationItems.emplace_back(MakeKindRow(parentalContent, options, kind.type));
  }
  for (const Kind& kind : kChildKinds) {
    m_listChildNotificationItems.emplace_back(MakeKindRow(childContent, options, kind.type));
  }
  m_allChildrenItem = Templates::Make<ReminderReceiverItem>(reminderReceiverTemplate, selectChildrenContent);
  if (m_allChildrenItem) {
    // Key 0 stands for all children. The row is kept apart from m_receiverItems, and the off given
    // here is provisional until MarkAllChildren works out the real state.
    m_allChildrenItem->Setup(0, Tr("COMMON_ALL_CHILDREN"), false,
                             {this, [this](ReminderReceiverItem*, bool on) { OnAllChildrenChanged(on); }});
  }
  for (const AllowancePtr& child : m_allowances.value_or(std::vector<AllowancePtr>{})) {
    m_receiverItems.emplace_back(
        MakeReceiverRow(child->allowancepk, child->name, options.IsNotifiedSet(child->allowancepk)));
  }
  // Has to follow the loop, since the state is worked out from the children's rows.
  MarkAllChildren();
  // The option says "no sound" while the switch says "sound", so the value is turned round here
  // and again in GetReminderOptions.
  notificationSoundEnabler->Set(!options.nosound, false);
}

ReminderTypeTimesItem* RemindersScreen::RowOf(Type type) const {
  for (ReminderTypeTimesItem* row : ParentRows()) {
    if (row->NotifyType() == type) return row;
  }
  for (ReminderTypeTimesItem* row : ChildRows()) {
    if (row->NotifyType() == type) return row;
  }
  return nullptr;
}

void RemindersScreen::OnChanged() {
  // Serves the rows of kinds and of children alike. For a kind the recount below changes nothing.
  SetChangesMade(true);
  MarkAllChildren();
}

void RemindersScreen::OnAllChildrenChanged(bool on) {
  SetChangesMade(true);
  // Set in silence, so the rows don't each call OnChanged, which would recount the switch for all
  // children while only some rows have been changed.
  for (ReminderReceiverItem* row : ReceiverRows()) row->SetIsOn(on);
}

// Also on for a family without children: nobody is left out.
void RemindersScreen::MarkAllChildren() {
  if (!m_allChildrenItem) return;
  const std::vector<ReminderReceiverItem*> rows = ReceiverRows();
  // With three children and one switched off this gives off; switching that one on gives on. The
  // silent set keeps it from calling OnAllChildrenChanged and so overwriting the rows.
  m_allChildrenItem->SetIsOn(std::ranges::all_of(rows, [](const ReminderReceiverItem* row) { return row->isOn(); }));
}

ReminderOptions RemindersScreen::GetReminderOptions() const {
  // Starts from empty options, not from the stored ones. A kind that is off gives no notification
  // and is simply not set, so its times aren't carried over.
  ReminderOptions options;
  for (const ReminderTypeTimesItem* row : ParentRows()) {
    if (const auto notification = row->GetNotifyOption()) options.SetNotifyOption(*notification);
  }
  for (const ReminderTypeTimesItem* row : ChildRows()) {
    if (const auto notification = row->GetNotifyOption()) options.SetNotifyOption(*notification);
  }
  // Messages that a parent writes always come through.
  options.SetNotifyOption(ReminderOptions::Notification(Type::TYPE_RAW_MESSAGE));
  // Children are listed one by one even when all are on; the key 0 of the common switch isn't used
  // here.
  std::vector<int> chosen;
  for (const ReminderReceiverItem* row : ReceiverRows()) {
    if (row->isOn()) chosen.push_back(row->AllowancePK());
  }
  options.SetNotified(chosen);
  options.nosound = !notificationSoundEnabler->IsOn();
  return options;
}

void RemindersScreen::SaveChanges(Callback<> onSaved) {
  // With nothing changed the screen just closes, and onSaved isn't called. A caller that needs the
  // callback can't count on it in this case.
  if (!ChangesMade()) return PopPanel(true);
  const QString json = GetReminderOptionsString();
  Log::Info("Reminder options: " + json);
  // Stored before the checks and the sending, so the choice is kept on the device even when one of
  // the alerts comes up or the server can't be reached.
  Store().SetReminderOptionsJSON(json);

  const auto isOn = [](const auto* row) { return row->isOn(); };
  const bool childKindOn = std::ranges::any_of(ChildRows(), isOn);
  const bool childChosen = std::ranges::any_of(ReceiverRows(), isOn);
  // Notices about children need at least one child to be about. With all the child kinds off,
  // having no child chosen is fine and the saving goes on.
  if (childKindOn && !childChosen) {
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("REMINDERS_NO_CHILDREN_SELECTED_TITLE");
    alert->Text = Tr("REMINDERS_NO_CHILDREN_SELECTED_MESSAGE");
    // Accepting opens the group of children so that one can be chosen. The changed mark stays on,
    // so the next press of save runs through here again.
    alert->AcceptAction = {this, [this] { selectChildrenGroup->SetIsOn(true); }};
    return Screens().ShowAlert(alert);
  }
  // Without a token there is nothing to register with the server. The options are already stored,
  // so the mark is cleared, and onSaved is handed to the alert as its accept action.
  if (NotificationManager::Instance().Token().isEmpty()) {
    SetChangesMade(false);
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("REMINDERS_NO_TOKEN_TITLE");
    alert->Text = Tr("REMINDERS_NO_TOKEN_MESSAGE");
    alert->AcceptAction = onSaved;
    return Screens().ShowAlert(alert);
  }
  // Every way out of the request has to hide this again, so both answers below do it.
  Screens().ShowLoadingScreen();
  AllowanceServer::Instance().AddDeviceToken(
      json,
      {this,
       [this, onSaved](const EmptyResponse&) {
         // The mark is cleared and the loading screen hidden before onSaved, which may close this
         // screen, as it does for the save button.
         SetChangesMade(false);
         Screens().HideLoadingScreen();
         onSaved();
       }},
      {this, [](const ErrorResponsePtr& error) {
         // Told to nobody: the options are stored and go out with the next registration.
         if (error) {
           Log::Error(error->messagetext + " status " + QString::number(static_cast<int>(error->server_status)));
         }
         // After a failure the changed mark stays on and onSaved isn't called, so the screen
         // remains open and saving can be tried again.
         Screens().HideLoadingScreen();
         if (error) error->FinishedHandlingError();
       }});
}

void RemindersScreen::OnSavePressed() {
  SaveChanges({this, [this] { PopPanel(true); }});
}

std::vector<HelpInfo> RemindersScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos;
  // Explains a whole group with one bubble on its header.
  const auto panel = [&infos](ExpandableToggle* group, const char* key) {
    infos.push_back(HelpInfo::Make(group, Tr(key), HelpInfoType::ARROW_DOWN));
  };
  // Explains the rows of an open group, then the plus and minus buttons once, on the first time of
  // the kind given as timed.
  const auto rows = [this, &infos](const auto& kinds, Type timed) {
    for (const Kind& kind : kinds) {
      ReminderTypeTimesItem* row = RowOf(kind.type);
      // Passes over a row that wasn't made and a kind without a help text, such as
      // TYPE_SAVINGS_GOAL_REACHED.
      if (!row || !kind.help) continue;
      infos.push_back(HelpInfo::Make(row, Tr(kind.help), HelpInfoType::ARROW_DOWN).WhitenText());
    }
    const ReminderTypeTimesItem* timedRow = RowOf(timed);
    // There is no time to point at while the kind is off, so the two button bubbles are then left
    // out.
    if (ReminderTimeItem* time = timedRow ? timedRow->FirstTimeItem() : nullptr) {
      infos.push_back(
          HelpInfo::Make(time->addButton, Tr("REMINDERS_SCREEN_HELP_TIME_OF_DAY_PLUS"), HelpInfoType::ARROW_UP)
              .WhitenText());
      infos.push_back(
          HelpInfo::Make(time->removeButton, Tr("REMINDERS_SCREEN_HELP_TIME_OF_DAY_MINUS"), HelpInfoType::ARROW_UP)
              .WhitenText());
    }
  };
  // An open group has its rows explained and a closed one just its header, since rows in a closed
  // group can't be pointed at. The parents' group comes first in each case, and it decides if both
  // are open.
  if (parentalNotificationsGroup->IsOn()) {
    rows(kParentKinds, Type::TYPE_PAYMENTS_WAITING);
    panel(childNotificationsGroup, "REMINDERS_SCREEN_CHILD_NOTIF_HEADING");
  } else if (childNotificationsGroup->IsOn()) {
    panel(parentalNotificationsGroup, "REMINDERS_SCREEN_PARENTAL_NOTIF_HEADING");
    rows(kChildKinds, Type::TYPE_CHORE_TODAY);
  } else {
    panel(parentalNotificationsGroup, "REMINDERS_SCREEN_PARENTAL_NOTIF_HEADING");
    panel(childNotificationsGroup, "REMINDERS_SCREEN_CHILD_NOTIF_HEADING");
  }
  panel(selectChildrenGroup, "REMINDERS_SCREEN_SELECT_CHILDREN_HEADING");
  panel(optionsGroup, "REMINDERS_SCREEN_HELP_OPTIONS");
  infos.push_back(HelpInfo::Make(SaveButton, Tr("COMMON_HELP_SAVE"), HelpInfoType::ARROW_DOWN));
  infos.push_back(HelpInfo::MakeWebHelpLinks(this, Tr("REMINDERS_SCREEN_MORE_HELP_LINKS")));
  return infos;
}

}  // namespace kelvo
