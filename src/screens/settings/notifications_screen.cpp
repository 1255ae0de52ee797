/*
 * Composes the text of notices, shows them as rows on a sheet that slides down, and opens a child
 * when one is tapped. FillList gets the records from NotificationManager, each carrying a callback
 * to OnSelect, and runs again whenever the notices change. A tap goes from the row through that
 * callback to Dismiss, which slides the sheet out, pops the screen and only then runs the step
 * that selects the child. m_placed and m_dismissing let the way in and the way out each run once.
 */
#include "screens/settings/notifications_screen.h"

#include <QLocale>
#include <limits>

#include "controls/rich_text.h"
#include "controls/theme.h"
#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "model/locale.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

using Type = ReminderOptions::NotifyType;

// The children that the notice names and this device knows, each a link that opens the child.
QString ChildLinks(const WebSocketNotification& notice) {
  QStringList names;
  for (const int key : notice.allowances) {
    const AllowancePtr child = AllowancesManager::Instance().GetAllowance(key);
    // Children this device doesn't know are left out. If none remain, ComposeNoticeText gives up
    // and the row shows the notice's own text.
    if (!child) continue;
    // The link id is the child's key in decimal, which OnSelect parses back into a number.
    names << "<u>" + RichTextUtility::Link(QString::number(key), child->name) + "</u>";
  }
  return names.join(", ");
}

QString Amount(const Decimal& value) {
  // Zero gives an empty string, which the helper in ComposeNoticeText takes as nothing to say, so
  // no notice speaks of a zero amount.
  return value.IsZero() ? QString() : EscapeMarkup(ProfileLocale::AsCurrency(value));
}

}  // namespace

QString ComposeNoticeText(const WebSocketNotification& notice) {
  const QString names = ChildLinks(notice);
  if (names.isEmpty()) return {};
  const Decimal value = notice.Value();
  const auto with = [&names](const char* key, const QString& second) {
    return second.isEmpty() ? QString() : Tr(key, names, second);
  };
  switch (notice.reminder) {
    case Type::TYPE_CHORE_TODAY: return Tr("NOTIFICATION_CHORES_TODAY", names);
    case Type::TYPE_CHORE_DONE: return Tr("NOTIFICATION_DID_A_CHORE", names, EscapeMarkup(notice.chore));
    case Type::TYPE_PAYMENTS_WAITING: return Tr("NOTIFICATION_APPROVALS_WAITING", names);
    case Type::TYPE_CHILD_SPENT: return with("NOTIFICATION_CHILD_SPENT", Amount(value));
    case Type::TYPE_DEPOSIT: return with("NOTIFICATION_RECEIVED_DEPOSIT", Amount(value));
    case Type::TYPE_DEDUCTION: return with("NOTIFICATION_RECEIVED_DEDUCTION", Amount(value));
    case Type::TYPE_PAYMENT_APPROVED: return with("NOTIFICATION_PAYMENT_APPROVED", Amount(value));
    case Type::TYPE_WITHHOLDING: {
      // The value is used as a whole number here, not as money: 3.7 reads as 3, while 0.5 is cut
      // to 0 and gives no text.
      const Decimal whole = value.Truncate();
      const bool fits =
          whole >= Decimal::FromUnits(1, 0) && whole <= Decimal::FromUnits(std::numeric_limits<int>::max(), 0);
      return fits ? Tr("NOTIFICATION_ALLOWANCE_PAYMENTS_WITHHELD", names, QString::number(whole.ToInt64())) : QString();
    }
    case Type::TYPE_SAVINGS_GOAL_REACHED:
      return Tr("NOTIFICATION_SAVINGS_GOAL_REACHED", names, EscapeMarkup(notice.goal));
    // A kind not handled above falls back to the notice's own text.
    default: return {};
  }
}

void NotificationItem::DoSetupContent() {
  const auto* info = DataAs<NotificationInfo>();
  if (!info || !info->notification) return;
  const WebSocketNotification& notice = *info->notification;
  // Keys are compared, not times: with 10 as the last one seen, notice 12 is bright and notice 10
  // is dim.
  const bool unseen = notice.pk > LocalDataKeeper::Instance().LastNotificationSeen();
  text->SetColor(unseen ? Theme::Text_On_Dark : Theme::Text_On_Dark_Seen);
  const QString composed = ComposeNoticeText(notice);
  // The notice's own text came from outside: it shows as it is, and a tap anywhere picks the row.
  text->SetText(composed.isEmpty() ? EscapeMarkup(notice.text) : composed);
  // Exactly one of the two takes taps: the links when the text was composed here, the button when
  // it is the notice's own.
  SetLinksActive(!composed.isEmpty());
  notificationBtn->setEnabled(composed.isEmpty());
  datetime->SetText(QLocale(Locale::GetLocale()).toString(notice.Time().time(), QLocale::ShortFormat));
  onSelect = info->onSelect;
}

void NotificationItem::DoClear() {
  onSelect = {};
  text->SetText({});
  datetime->SetText({});
}

void NotificationItem::SetLinksActive(bool active) {
  // Emits only on a real change, so setting up a row with the same value doesn't wake its QML
  // bindings.
  if (std::exchange(m_linksActive, active) != active) emit linksActiveChanged();
}

void NotificationItem::OnNotificationClicked() {
  // The empty link id makes OnSelect fall back to the first child the notice lists.
  if (const auto* info = DataAs<NotificationInfo>()) onSelect(*info, QString());
}

void NotificationItem::OnLinkClicked(const QString& linkId) {
  if (const auto* info = DataAs<NotificationInfo>()) onSelect(*info, linkId);
}

NotificationsScreen::NotificationsScreen(QQuickItem* parent) : BaseScreen(parent) {}

double NotificationsScreen::SafeTop() const {
  return ScreenManager::HasInstance() ? ScreenManager::Instance().SafeAreaPanelInsets().top() : 0;
}

void NotificationsScreen::Init() {
  _navBar = NavigationBarType::Disable;
  _showLock = false;
  _showHelp = false;
  connect(Back, &Button::Clicked, this, [this] { Dismiss(); });
}

void NotificationsScreen::SubscribeEvents() {
  connect(&NotificationManager::Instance(), &NotificationManager::OnWebSocketNotificationsChanged, this,
          &NotificationsScreen::FillList);
}

void NotificationsScreen::SetLocalization() {
  SetTitleStringId("REMINDERS_SCREEN");
  HeaderTitle->SetText(Tr("REMINDERS_SCREEN"));
}

void NotificationsScreen::FillList() {
  m_rows = NotificationManager::Instance().GetNotificationInfos<NotificationInfo>(
      NotificationSelect{this, [this](const NotificationInfo& info, const QString& link) { OnSelect(info, link); }});
  // The list takes pointers to the base type, while m_rows keeps the typed ones for Rows() and the
  // empty check.
  std::vector<RowDataPtr> rows(m_rows.begin(), m_rows.end());
  notificationsList->SetupData(std::move(rows));
  EmptyState->setVisible(m_rows.empty());
}

// Out of view above, until the stack has it in place.
void NotificationsScreen::DoPanelShowing() {
  // Once the sheet has dropped in, showing the screen again must not lift it out of view.
  if (m_placed) return;
  BackFader->setOpacity(0);
  ContentPanel->setY(-ContentPanel->height());
}

void NotificationsScreen::DoPanelShown() {
  if (std::exchange(m_placed, true)) return;
  TQTween::Tween(BackFader, 0, kFadeTime).OnUpdate([this](double p) { BackFader->setOpacity(p); }).OnComplete([this] {
    BackFader->setOpacity(1);
  });
  const double from = ContentPanel->y();
  TQTween::Tween(ContentPanel, 0, kSlideTime)
      .EaseFunc(TQTween::Ease::OutExpo)
      .OnUpdate([this, from](double p) { ContentPanel->setY(from * (1 - p)); })
      .OnComplete([this] {
        ContentPanel->setY(0);
        // Runs only when the sheet has landed, so notices on a sheet closed halfway stay unseen.
        // The flag covers a Dismiss that came before this tween was started.
        if (!m_dismissing) LocalDataKeeper::Instance().MarkAllNotificationsSeen();
      });
}

void NotificationsScreen::Dismiss(Callback<> then) {
  // The first call wins: a second one returns here and its callback never runs.
  if (std::exchange(m_dismissing, true)) return;
  // Without this the drop-in tweens would go on setting the same position and opacity as the ones
  // below.
  TQTween::RemoveAll(ContentPanel);
  TQTween::RemoveAll(BackFader);
  const double from = ContentPanel->y();
  const double to = -ContentPanel->height();
  TQTween::Tween(ContentPanel, 0, kSlideTime).EaseFunc(TQTween::Ease::InExpo).OnUpdate([this, from, to](double p) {
    ContentPanel->setY(from + (to - from) * p);
  });
  const double fade = BackFader->opacity();
  // Starts 0.2 s in and ends at 0.5 s, after the sheet's 0.4 s slide, so popping the screen from
  // this completion doesn't cut the slide short.
  TQTween::Tween(BackFader, 0.2, kFadeTime)
      .OnUpdate([this, fade](double p) { BackFader->setOpacity(fade * (1 - p)); })
      .OnComplete([this, then] {
        BackFader->setOpacity(0);
        PopPanel(false, then);
      });
}

void NotificationsScreen::OnSelect(const NotificationInfo& info, const QString& linkId) {
  // Copied because the callback runs after the screen is popped, when the row's record may be
  // gone.
  const std::vector<int> listed = info.notification ? info.notification->allowances : std::vector<int>{};
  Dismiss([linkId, listed] {
    int key = 0;
    // Link 42 opens child 42. An empty link on a notice listing 7 and 9 opens 7, and a notice that
    // lists no child only closes the sheet.
    if (ProfileLocale::TryParseUSLocaleInt32(linkId, key) && key > 0) {
      return ScreenManager::Instance().UserSelectAllowance(key);
    }
    if (!listed.empty()) ScreenManager::Instance().UserSelectAllowance(listed.front());
  });
}

}  // namespace kelvo
