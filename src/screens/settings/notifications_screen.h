#pragma once

#include <QPointer>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "core/web_socket_messages.h"
#include "platform/callback.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

class NotificationInfo;
// The row that was tapped and the link in it, empty for none.
using NotificationSelect = Callback<const NotificationInfo&, const QString&>;

// One notice of the list.
class NotificationInfo : public BaseScrollData<NotificationInfo> {
 public:
  NotificationInfo(WebSocketNotificationPtr notice, NotificationSelect select)
      : notification(std::move(notice)), onSelect(std::move(select)) {}

  bool operator==(const NotificationInfo& other) const {
    return notification && other.notification && notification->pk == other.notification->pk;
  }

  WebSocketNotificationPtr notification;
  NotificationSelect onSelect;
};

// What a notice says in the list, the children named as links to their screens. Empty when the app can say nothing
// of its own about it, and then the notice's text is shown instead. The result is markup: every name and text that
// came with the notice is escaped.
QString ComposeNoticeText(const WebSocketNotification& notice);

// A row of the notices list: the notice's text, newer ones brighter, and its time of day. A tap on a child's name
// picks that child; a tap elsewhere on the row, the first child it names.
class NotificationItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(NotificationItemBase)
  Q_PROPERTY(kelvo::Button* notificationBtn MEMBER notificationBtn REQUIRED)
  Q_PROPERTY(kelvo::Label* text MEMBER text REQUIRED)
  Q_PROPERTY(kelvo::Label* datetime MEMBER datetime REQUIRED)
  // Whether the text's own links take taps.
  Q_PROPERTY(bool linksActive READ LinksActive NOTIFY linksActiveChanged)

 public:
  using BaseScrollItem::BaseScrollItem;

  QString ItemType() const override { return "NotificationItem"; }
  bool LinksActive() const { return m_linksActive; }

  Q_INVOKABLE void OnNotificationClicked();
  Q_INVOKABLE void OnLinkClicked(const QString& linkId);

  Button* notificationBtn = nullptr;
  Label* text = nullptr;
  Label* datetime = nullptr;

 signals:
  void linksActiveChanged();

 protected:
  void DoSetupContent() override;
  void DoClear() override;

 private:
  void SetLinksActive(bool active);

  NotificationSelect onSelect;
  bool m_linksActive = false;
};

// The notices: NotificationItem rows over NotificationInfo records.
class NotificationsScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(NotificationsScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

// The notices, newest first, on a sheet that drops down over everything. They count as seen once the sheet is in
// place; a tap on one closes the sheet and opens the child it is about.
class NotificationsScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(NotificationsScreenBase)
  Q_PROPERTY(kelvo::Button* back MEMBER Back REQUIRED)
  Q_PROPERTY(QQuickItem* backFader MEMBER BackFader REQUIRED)
  Q_PROPERTY(QQuickItem* contentPanel MEMBER ContentPanel REQUIRED)
  Q_PROPERTY(kelvo::NotificationsScrollList* notificationsList MEMBER notificationsList REQUIRED)
  Q_PROPERTY(kelvo::Label* headerTitle MEMBER HeaderTitle REQUIRED)
  Q_PROPERTY(QQuickItem* emptyState MEMBER EmptyState REQUIRED)
  // The sheet's header keeps clear of the notch and the status bar.
  Q_PROPERTY(double safeTop READ SafeTop CONSTANT)

 public:
  static constexpr double kFadeTime = 0.3;
  static constexpr double kSlideTime = 0.4;

  explicit NotificationsScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Notifications; }
  Q_INVOKABLE void PressedCancel() { Dismiss(); }
  double SafeTop() const;
  // Lifts the sheet away, then pops the screen and runs `then`.
  void Dismiss(Callback<> then = {});
  const std::vector<std::shared_ptr<NotificationInfo>>& Rows() const { return m_rows; }

  Button* Back = nullptr;
  QQuickItem* BackFader = nullptr;
  QQuickItem* ContentPanel = nullptr;
  NotificationsScrollList* notificationsList = nullptr;
  Label* HeaderTitle = nullptr;
  QQuickItem* EmptyState = nullptr;

 protected:
  void Init() override;
  void SubscribeEvents() override;
  void SetLocalization() override;
  void CreateView() override { FillList(); }
  void SetViewData() override { FillList(); }
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void FillList();
  void OnSelect(const NotificationInfo& info, const QString& linkId);

  std::vector<std::shared_ptr<NotificationInfo>> m_rows;
  bool m_placed = false;
  bool m_dismissing = false;
};

}  // namespace kelvo
