#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/spend_reward_screen.h"
#include "screens/chores/chores_screen.h"
#include "screens/framework/lock_button.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The family's two phones: the parent's in this process, and the children's, a second process that shares the
// service. What one does shows on the other without a tap.
struct TwoDevices : testing::Test {
  void SetUp() override {
    app.Start();
    // The parent opens the lock on their phone, with the passcode typed in.
    const std::vector<LockButton*> locks = app.finger.All<LockButton>();
    const auto lock = std::ranges::find_if(locks, [this](LockButton* button) { return app.finger.InSight(button); });
    ASSERT_NE(lock, locks.end());
    app.finger.Tap(*lock);
    app.Settle();
    ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
    app.finger.Type("1234");
    app.Settle();
    ASSERT_FALSE(ProfileManager::Instance().IsLock());
    other.setProgram(QCoreApplication::applicationDirPath() + "/kelvo-second-device");
    other.setArguments({app.service.Host(), app.service.CertificatePath()});
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start();
    ASSERT_TRUE(other.waitForStarted()) << other.errorString().toStdString();
    ASSERT_EQ(Answer(), "ready");
  }
  void TearDown() override {
    if (other.state() == QProcess::NotRunning) return;
    other.write("quit\n");
    ASSERT_TRUE(other.waitForFinished(10'000));
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_THAT(m_warnings, testing::IsEmpty());
  }

  // Serves the service and draws this device, as time goes on at the wall clock's pace, until `done` holds or the
  // other device has kept us waiting too long.
  bool Serve(const std::function<bool()>& done) {
    const QDeadlineTimer patience(40'000);
    while (!done()) {
      if (patience.hasExpired()) return false;
      QDeadlineTimer frame(20);
      app.device.WaitUntil([&] { return done() || frame.hasExpired(); });
      app.device.Advance(0.02);
    }
    return true;
  }
  // The other device's next answer; its warnings, and anything else that isn't an answer, are kept aside.
  QString Answer() {
    QString line;
    Serve([&] {
      if (!line.isEmpty()) return true;
      while (other.canReadLine()) {
        line = QString::fromUtf8(other.readLine()).trimmed();
        static const QRegularExpression answer("^(ready|shown|missing|tapped|ticked|typed|texts|unknown)\\b");
        if (answer.match(line).hasMatch()) return true;
        m_warnings << line;
        line.clear();
      }
      return other.state() == QProcess::NotRunning;
    });
    return line;
  }
  QString Ask(const QString& command) {
    other.write((command + "\n").toUtf8());
    return Answer();
  }

  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    app.Settle();
  }
  void Tap(const QString& text) {
    app.finger.Tap(text);
    app.Settle();
  }
  template <typename Screen>
  Screen* Content() const {
    return qobject_cast<Screen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  static QString TotalOf(const QString& name) {
    for (const AllowancePtr& child : AllowancesManager::Instance().Allowances())
      if (child->name == name) return ProfileLocale::AsCurrency(child->GetAllAccountsTotal());
    return {};
  }

  RunningApp app;
  QProcess other;
  QStringList m_warnings;
};

TEST_F(TwoDevices, AChangeOnOnePhoneShowsOnTheOtherWithoutATap) {
  // The parent gives Maya a reward; the children's phone shows her new balance on its home list.
  const QString before = TotalOf("Maya");
  ASSERT_EQ(Ask("wait " + before), "shown " + before);
  Tap("Maya");
  app.device.Advance(2);
  auto* maya = Content<AllowanceScreen>();
  ASSERT_TRUE(maya);
  Tap(maya->Reward);
  auto* reward = Content<SpendRewardScreen>();
  ASSERT_TRUE(reward);
  Tap(reward->ValueSpendReward);
  app.finger.Type("5");
  Tap(reward->Apply);
  const QString after = TotalOf("Maya");
  ASSERT_NE(after, before);
  EXPECT_EQ(Ask("wait " + after), "shown " + after);

  // Leo walks the dog and ticks it on the children's phone; the parent, looking at his chores, sees the tick come.
  Tap(Tr("COMMON_BACK"));
  Tap("Leo");
  app.device.Advance(2);
  Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
  auto* chores = Content<ChoresScreen>();
  ASSERT_TRUE(chores);
  const auto dog = [chores]() -> ChoreEventItem* {
    ChoreEventItem* found = nullptr;
    chores->ChoresScroll->ForEachItemDo([&](BaseScrollItem* item) {
      if (auto* row = qobject_cast<ChoreEventItem*>(item);
          row && row->isVisible() && row->Title->Text() == "Walk the dog")
        found = row;
    });
    return found;
  };
  ASSERT_TRUE(dog());
  ASSERT_FALSE(dog()->IsChecked());
  EXPECT_EQ(Ask("tap Leo"), "tapped Leo");
  EXPECT_EQ(Ask("tap " + Tr("ALLOWANCE_SCREEN_CHORES")), "tapped " + Tr("ALLOWANCE_SCREEN_CHORES"));
  EXPECT_EQ(Ask("wait Walk the dog"), "shown Walk the dog");
  EXPECT_EQ(Ask("tick Walk the dog"), "ticked Walk the dog");
  EXPECT_TRUE(Serve([&] { return dog() && dog()->IsChecked(); })) << "the tick reached the parent's phone";
}

}  // namespace
}  // namespace kelvo
