/*
 * Runs the whole app against a test service and checks how notices reach the user: as composed
 * text, as a banner that leaves by itself, as a filled bell and as rows in a list. Changes from
 * another device are made by calling the service directly and then letting the device's clock run
 * until the notification manager hears of them. Banner and list come and go, so the tests look
 * them up afresh in the navigation panel. Time moves only as far as a test advances it, so many
 * checks depend on the seconds passed so far.
 */
#include <gmock/gmock.h>

#include "controls/bell_button.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "screens/framework/top_panel.h"
#include "screens/settings/notification_screen.h"
#include "screens/settings/notifications_screen.h"
#include "support/fake_audio_player.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::HasSubstr;
using Type = ReminderOptions::NotifyType;

LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

// The sample family's app, and the same family changing things from another device.
struct Notices : testing::Test {
  Notices() {
    app.Start();
    maya = app.service.ChildKey("Maya");
    leo = app.service.ChildKey("Leo");
  }
  // Makes a notice by hand, without the service. Its text is a marker: an empty result from the
  // composer then clearly means that it left the wording to the notice, not that the notice had no
  // words.
  WebSocketNotification Notice(Type type, std::vector<int> children, QString value = {}) {
    WebSocketNotification notice;
    notice.pk = 900;
    notice.reminder = type;
    notice.allowances = std::move(children);
    notice.value = std::move(value);
    notice.text = "The notice's own text";
    return notice;
  }
  // A reward given from another device, which this one hears of.
  void RewardFromElsewhere() {
    app.service.Do("/allowancereward",
                   {{"allowancepk", QString::number(maya)}, {"accountpk", "0"}, {"reward", "2.00"}});
    // The manager knows of the notice first; the extra half second gives the banner time to come
    // up, as callers look for it straight afterwards.
    app.device.WaitUntil([] { return NotificationManager::Instance().HasUnseenNotifications(); });
    app.device.Advance(0.5);
  }
  // Looks through all pushed panels, not just the current one, so a banner is found wherever it
  // lies in the stack. The cast gives null for screens of other kinds, and the result is null when
  // no banner is up.
  NotificationScreen* Banner() const {
    for (const auto* entry : app.screens->ScreenNavigationPanel->PushedPanels()) {
      if (auto* banner = qobject_cast<NotificationScreen*>(BaseScreen::FromTransform(entry->Panel()))) return banner;
    }
    return nullptr;
  }
  // Only the current panel counts. Null therefore means that the list isn't on top, which the
  // tests read as closed.
  NotificationsScreen* List() const {
    return qobject_cast<NotificationsScreen*>(
        BaseScreen::FromTransform(app.screens->ScreenNavigationPanel->CurrentPanel()));
  }

  RunningApp app;
  int maya = 0;
  int leo = 0;
};

TEST_F(Notices, SayWhatHappenedWithTheChildrenAsLinksAndEverythingElseEscaped) {
  const QString mayaLink = "<u><a href=\"" + QString::number(maya) + "\">Maya</a></u>";
  struct Case {
    const char* what;
    WebSocketNotification notice;
    QString expected;  // Empty: the notice's own text is shown.
  };
  // No child here has the key 4242, so the sentence must name Maya alone instead of leaving a gap
  // or a dead link.
  WebSocketNotification chore = Notice(Type::TYPE_CHORE_DONE, {maya, 4242});
  chore.chore = "<b>Bed</b> & <a href=\"x\">co</a>";
  WebSocketNotification goal = Notice(Type::TYPE_SAVINGS_GOAL_REACHED, {maya});
  goal.goal = "<font color=red>Bike</font>";
  // An empty expectation stands for a notice that gets no sentence: an amount of zero, no whole
  // payment, a raw message, no kind, or no child that is known. Withheld payments are counted
  // whole, so 2.75 becomes 2, while 0.5 becomes 0 and leaves nothing to say.
  const Case cases[] = {
      {"deposit", Notice(Type::TYPE_DEPOSIT, {maya}, "2.00"), mayaLink + " received $2.00."},
      {"deposit of nothing", Notice(Type::TYPE_DEPOSIT, {maya}, "0.00"), ""},
      {"withheld payments, cut to whole ones", Notice(Type::TYPE_WITHHOLDING, {maya}, "2.75"),
       "2 allowance payments for " + mayaLink + " are withheld."},
      {"less than one withheld payment", Notice(Type::TYPE_WITHHOLDING, {maya}, "0.5"), ""},
      {"a parent's message", Notice(Type::TYPE_RAW_MESSAGE, {maya}), ""},
      {"a change without a kind", Notice(Type::NONE, {maya}), ""},
      {"children this device doesn't know", Notice(Type::TYPE_CHORE_TODAY, {4242}), ""},
      {"a chore name with markup, and a child who has gone", chore,
       mayaLink + " did a chore: &lt;b&gt;Bed&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;co&lt;/a&gt;"},
      {"a goal name with markup", goal,
       mayaLink + " reached the savings goal &lt;font color=red&gt;Bike&lt;/font&gt;!"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeNoticeText(c.notice), c.expected) << c.what;

  // Renames the child in the app's own data only, with no call to the service. The name has to be
  // escaped inside the link while the link's own tags stay live.
  AllowancesManager::Instance().GetAllowance(maya)->name = "<i>Ann</i>";
  EXPECT_THAT(ComposeNoticeText(Notice(Type::TYPE_CHORE_TODAY, {maya})).toStdString(),
              HasSubstr("\">&lt;i&gt;Ann&lt;/i&gt;</a></u>"));
}

TEST_F(Notices, AChangeOnAnotherDeviceRaisesTheBannerAndTheBellAndTheListMarksThemSeen) {
  RewardFromElsewhere();
  NotificationScreen* banner = Banner();
  ASSERT_TRUE(banner);
  EXPECT_THAT(banner->Message().toStdString(), HasSubstr("Maya"));
  EXPECT_FALSE(banner->MessageText->HasMarkup()) << "the service's text shows as it is";
  EXPECT_TRUE(NotificationManager::Instance().HasUnseenNotifications());
  const auto bells = app.window.contentItem()->findChildren<BellButton*>();
  // The window can hold several bells, some on screens out of sight, so one visible bell with the
  // filled sign is enough.
  EXPECT_TRUE(std::ranges::any_of(bells, [](const BellButton* bell) {
    return bell->isVisible() && bell->BellImage->isVisible() && bell->BellImage->Text() == bell->FilledBell;
  })) << "the bell shows that something new came";
  EXPECT_EQ(app.device.Audio().played.size(), 1U);

  app.device.Advance(5);
  EXPECT_FALSE(Banner()) << "gone a few seconds after it came";
  app.screens->ShowNotificationsScreen();
  // A fifth of a second stops while the sheet is still sliding in: the list exists and has its
  // rows, but hasn't arrived. Settling here would mark the notices seen and spoil the next checks.
  app.device.Advance(0.2);
  ASSERT_TRUE(List());
  ASSERT_FALSE(List()->Rows().empty());
  EXPECT_TRUE(NotificationManager::Instance().HasUnseenNotifications()) << "not seen until the sheet is in place";
  List()->PressedCancel();
  app.Settle();
  EXPECT_TRUE(NotificationManager::Instance().HasUnseenNotifications()) << "backed out before it arrived";

  // New notices are white on the dark sheet, and those seen before a quieter green-grey.
  const auto colours = [this] {
    // A set folds rows of the same colour into one entry, so a single entry later proves that no
    // visible row differs. Rows that are hidden or without text are left out.
    std::set<QRgb> shown;
    for (const auto* row : app.window.contentItem()->findChildren<NotificationItem*>()) {
      if (row->isVisible() && !row->text->Text().isEmpty()) shown.insert(row->text->Color().rgba());
    }
    return shown;
  };
  app.screens->ShowNotificationsScreen();
  app.Settle();
  // Arriving marks the notices seen, yet the rows on show keep the white of new ones. Only the
  // next opening paints them as seen, so the user can still tell what was new.
  EXPECT_FALSE(NotificationManager::Instance().HasUnseenNotifications());
  EXPECT_TRUE(colours().contains(qRgb(255, 255, 255)));
  List()->PressedCancel();
  app.Settle();
  app.screens->ShowNotificationsScreen();
  app.Settle();
  // Everything was marked at the last opening, so the quieter colour has to be the only one left.
  EXPECT_THAT(colours(), testing::ElementsAre(qRgb(192, 223, 218)));
}

TEST_F(Notices, TheBannerAndTheListWriteALargeAmountTheSameWay) {
  app.service.Do("/allowancereward",
                 {{"allowancepk", QString::number(maya)}, {"accountpk", "0"}, {"reward", "99999.99"}});
  app.device.WaitUntil([this] { return Banner() != nullptr; });
  app.device.Advance(0.5);
  NotificationScreen* banner = Banner();
  ASSERT_TRUE(banner);
  // The banner shows the service's text as it is, while a row may be worded by the app, so the two
  // could group thousands differently. The 99999.99 sent must read $99,999.99 in both.
  const QString amount = "$99,999.99";
  EXPECT_THAT(banner->MessageText->Text().toStdString(), HasSubstr(amount.toStdString()));

  // The tap sends the banner away, so its pointer isn't used after this.
  app.finger.Tap(banner->Notification);
  app.Settle();
  ASSERT_TRUE(List()) << "a tap on the banner opens the list";
  const std::vector<NotificationItem*> rows = app.finger.All<NotificationItem>();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(std::ranges::any_of(rows, [&](const NotificationItem* row) {
    return row->isVisible() && row->text->Text().contains(amount);
  })) << "the list's row for the reward";
}

TEST_F(Notices, OneBannerTakesEachNewMessageAndStaysForItsOwnWhile) {
  app.screens->ShowNotificationScreen("First");
  app.device.Advance(2);
  app.screens->ShowNotificationScreen("Second");
  NotificationScreen* banner = Banner();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->Message(), "Second");
  // This is 4.5 seconds after the first message but only 2.5 after the second. A banner is gone
  // 4.5 seconds after its last message, as the next step shows, so a wait still counted from the
  // first would have ended by now. The same pointer shows that the message went into the existing
  // banner.
  app.device.Advance(2.5);
  EXPECT_EQ(Banner(), banner) << "the wait began again with the second message";
  EXPECT_FALSE(banner->IsDismissed());
  app.device.Advance(2);
  EXPECT_FALSE(Banner());
  EXPECT_EQ(app.device.Audio().played.size(), 1U) << "one chime for one banner";

  // The options are read, changed and stored as a whole, so the others keep their values. A new
  // banner does come up, but the count of sounds stays at the one from before.
  ReminderOptions quiet = Store().ReminderOptions();
  quiet.nosound = true;
  Store().SetReminderOptions(quiet);
  app.screens->ShowNotificationScreen("Third");
  app.device.Advance(1);
  EXPECT_TRUE(Banner());
  EXPECT_EQ(app.device.Audio().played.size(), 1U) << "silenced on this device";
}

TEST_F(Notices, TapsBesideTheBannerReachTheAppAndATapOnItOpensTheList) {
  app.screens->ShowNotificationScreen("Maya did a chore");
  app.device.Advance(0.5);
  // The tap lands outside the card while the banner is up. It must pass through to the child
  // beneath, and must not send the banner away.
  app.finger.Tap("Leo");
  app.device.Advance(0.5);
  EXPECT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), leo);
  ASSERT_TRUE(Banner());
  app.finger.Tap(Banner()->Notification);
  app.Settle();
  EXPECT_TRUE(List());
}

// Gives an item's rectangle in scene coordinates, so that items with different parents can be
// compared.
QRectF OnCanvas(const QQuickItem* item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); }

TEST_F(Notices, TheBannerLeavesTheBarsBackAndLockInSightAndTappable) {
  app.finger.Tap("Maya");
  app.device.Advance(6);
  TopPanel* bar = app.screens->ContentTopPanel;
  ASSERT_TRUE(bar->Back->isVisible());
  ASSERT_TRUE(app.screens->MainTopPanel->Lock->isVisible() || bar->Lock->isVisible());
  // Counted before the banner comes, so that a drop by exactly one after the tap on Back shows
  // that the banner didn't swallow the tap.
  const int screens = app.screens->ContentNavigationPanel->PanelCount();
  app.screens->ShowNotificationScreen("Maya did a chore");
  app.device.Advance(1);
  ASSERT_TRUE(Banner());
  const QRectF card = OnCanvas(Banner()->Notification);
  // Hidden buttons are skipped, but the assertions above guarantee that Back and at least one Lock
  // are visible, so the loop can't pass without comparing anything.
  for (TopPanel* each : {app.screens->MainTopPanel, app.screens->ContentTopPanel}) {
    for (const QQuickItem* button : {static_cast<QQuickItem*>(each->Back), static_cast<QQuickItem*>(each->Lock)}) {
      if (!button->isVisible()) continue;
      EXPECT_FALSE(card.intersects(OnCanvas(button))) << button->metaObject()->className();
    }
  }
  app.finger.Tap(bar->Back);
  app.device.Advance(1);
  EXPECT_EQ(app.screens->ContentNavigationPanel->PanelCount(), screens - 1) << "Back took the tap";
  EXPECT_TRUE(Banner()) << "and the banner stays its while";
}

TEST_F(Notices, ARowThatTheAppCantPutInWordsShowsItsOwnTextAsItIsAndATapPicksTheFirstChild) {
  // A real reward comes first because the test borrows the tap handler of a real row further down.
  RewardFromElsewhere();
  app.device.Advance(5);
  app.screens->ShowNotificationsScreen();
  app.Settle();
  ASSERT_TRUE(List());
  ASSERT_FALSE(List()->Rows().empty());
  WebSocketNotification notice = Notice(Type::TYPE_RAW_MESSAGE, {leo, maya});
  notice.text = "<b>Leo</b> <a href=\"1\">did</a> it";
  // Replaces all rows by this one notice. The handler is taken from the first real row before
  // SetupData swaps the rows out, so the tap below runs the app's own code.
  List()->notificationsList->SetupData({std::make_shared<NotificationInfo>(
      std::make_shared<WebSocketNotification>(notice), List()->Rows().front()->onSelect)});
  // The new row has no place on the screen until it is laid out, and a tap needs one.
  app.finger.LayOut();
  app.device.Advance(0.5);
  auto* row = List()->notificationsList->findChild<NotificationItem*>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->text->Text(), "&lt;b&gt;Leo&lt;/b&gt; &lt;a href=&quot;1&quot;&gt;did&lt;/a&gt; it");
  // The escaped tag is plain text and no link, so the tap counts for the whole row and picks the
  // first child of the notice, Leo, although Maya is named too.
  EXPECT_FALSE(row->LinksActive());
  app.finger.Tap(row->notificationBtn);
  app.Settle();
  EXPECT_FALSE(List());
  EXPECT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), leo);
}

TEST_F(Notices, PickingARowOrALinkClosesTheListAndOpensThatChild) {
  RewardFromElsewhere();
  app.device.Advance(5);
  struct Case {
    const char* what;
    QString link;
    int expected;
  };
  // An empty link stands for a tap on the row itself, which leads to the child who got the reward.
  // Leo has no part in that notice, so he can only be reached through the link, whose text is the
  // child's key.
  const Case cases[] = {{"the row", "", maya}, {"a child's link", QString::number(leo), leo}};
  for (const Case& c : cases) {
    // Takes the selection off both children, so that what was selected before can't satisfy the
    // check.
    AllowancesManager::Instance().SetSelectedAllowance(-1);
    app.screens->ShowNotificationsScreen();
    app.Settle();
    ASSERT_TRUE(List());
    ASSERT_FALSE(List()->Rows().empty());
    const auto& info = *List()->Rows().front();
    // Calls the handler directly instead of tapping. The list closes as a result, so info, which
    // refers to one of its rows, isn't used afterwards.
    info.onSelect(info, c.link);
    app.Settle();
    EXPECT_FALSE(List()) << c.what;
    EXPECT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(Notices, ANoticeThatComesWhileATappedBannerLeavesStillOpensTheList) {
  app.screens->ShowNotificationScreen("Maya did a chore");
  app.device.Advance(0.5);
  ASSERT_TRUE(Banner());
  app.finger.Tap(Banner()->Notification);
  // Short enough that the tapped banner is still on its way out when the next message comes. That
  // message must neither cancel the opening of the list nor leave a banner over it.
  app.device.Advance(0.2);
  app.screens->ShowNotificationScreen("Leo did a chore");
  app.Settle();
  ASSERT_TRUE(List()) << "the tap is kept";
  EXPECT_FALSE(Banner());
  List()->PressedCancel();
  app.Settle();
  app.screens->ShowNotificationScreen("Nora did a chore");
  app.device.Advance(0.5);
  ASSERT_TRUE(Banner()) << "the next notice has a banner of its own";
  EXPECT_EQ(Banner()->Message(), "Nora did a chore");
}

}  // namespace
}  // namespace kelvo
