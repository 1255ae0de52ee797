/*
 * Checks how reminder choices are stored as JSON text, read back and reported to the service.
 * Reading fills in defaults where the text is no use. When a refreshed family no longer has a
 * picked child, the choice shrinks and is sent to the service, while the reconnect screen and an
 * impersonation leave it alone.
 */
#include "core/core_fixture.h"
#include "core/start_up_flow.h"

namespace kelvo {
namespace {

using Type = ReminderOptions::NotifyType;

class Reminders : public CoreTest {
 protected:
  static QString Stored() { return Settings().GetString(SettingKey::kReminderOptions); }

  static void Pick(const std::vector<int>& children) {
    ReminderOptions options;
    options.SetNotified(children);
    Settings().SetReminderOptions(options);
  }
};

TEST_F(Reminders, TheDefaultsAreWrittenExactlyAsTheServiceKnowsThem) {
  SignIn();
  // The text is compared to the letter, field order included. Types 2 and 0 alone have a time, and
  // the receivers are the two children of the signed-in family.
  EXPECT_EQ(Stored(), R"({"notifications":[{"type":1,"times":[]},{"type":3,"times":[]},)"
                      R"({"type":2,"times":[{"hour":8,"minute":0}]},{"type":4,"times":[]},{"type":5,"times":[]},)"
                      R"({"type":6,"times":[]},{"type":7,"times":[]},{"type":0,"times":[{"hour":8,"minute":0}]},)"
                      R"({"type":8,"times":[]},{"type":9,"times":[]}],"nosound":false,"receiversset":false,)"
                      R"("receivers":[{"pk":1},{"pk":2}]})");
  EXPECT_FALSE(Settings().ReminderOptionsNeedUpdate());
}

TEST_F(Reminders, AnUnreadableTextGivesTheDefaultsAndStays) {
  // Valid JSON, but with a number where the list belongs. Reading falls back to the ten defaults
  // without writing them over the stored text.
  Settings().SetReminderOptionsJSON(R"({"notifications": 3})");
  EXPECT_EQ(Settings().ReminderOptions().notifications.size(), 10);
  EXPECT_EQ(Stored(), R"({"notifications": 3})");
  EXPECT_EQ(device.LogLines().filter("Could not deserialize ReminderOptions").size(), 1);
}

TEST_F(Reminders, OnlyTimedKindsHaveTimesAndTheyAlwaysHaveOne) {
  // Type 0 lacks its time and gets 8:00; type 1 takes none, so its 9:00 is dropped.
  Settings().SetReminderOptionsJSON(R"({"notifications":[{"type":0},{"type":1,"times":[{"hour":9}]}],"new":1})");
  ReminderOptions options = Settings().ReminderOptions();
  const ReminderOptions::TimeOfDay eight{8, 0};

  EXPECT_THAT(options.GetNotifyOption(Type::TYPE_CHORE_TODAY).notification.times, ElementsAre(eight));
  EXPECT_THAT(options.GetNotifyOption(Type::TYPE_CHORE_DONE).notification.times, IsEmpty());
  const auto off = options.GetNotifyOption(Type::TYPE_PAYMENTS_WAITING);
  // A kind missing from the list is off, yet it comes with 8:00 already filled in.
  EXPECT_FALSE(off.isOn);
  EXPECT_THAT(off.notification.times, ElementsAre(eight));
  EXPECT_FALSE(options.IsNotifyOptionSet(Type::TYPE_PAYMENTS_WAITING));
}

TEST_F(Reminders, PickingTheSameChildrenInAnotherOrderChangesNothing) {
  ReminderOptions options;
  // Before a first pick, any child counts as notified, even a key the options have never seen.
  EXPECT_TRUE(options.IsNotifiedSet(3));
  options.SetNotified({2, 1});
  const QString before = options.ToJson();
  options.SetNotified({1, 2});
  EXPECT_EQ(options.ToJson(), before);
  EXPECT_FALSE(options.IsNotifiedSet(3));
}

TEST_F(Reminders, TheServiceHearsWhenAPickedChildIsGone) {
  Pick({2});
  SignIn();
  // Child 1 has gone, but only 2 was picked, so there is nothing to tell the service.
  Refresh(Family({{"allowances", {Child(2), Child(3)}}}));
  EXPECT_THAT(server.RequestsTo("/adddevicetoken"), IsEmpty());

  // Nobody asked for this call, so its failure is nobody's business either.
  server.Script("/adddevicetoken", {ScriptedAnswer::HangUp()});
  Refresh(Family({{"allowances", {Child(3)}}}));
  EXPECT_EQ(screens.Take(), "");
  ASSERT_EQ(server.RequestsTo("/adddevicetoken").size(), 1);
  // receiversset stays true over an empty list, which tells "none left of those picked" from "no
  // pick made".
  EXPECT_EQ(server.requests.back().Field("reminders"),
            R"({"notifications":[],"nosound":false,"receiversset":true,"receivers":[]})");
}

TEST_F(Reminders, PickedChildrenSurviveTheReconnectScreenAndAnImpersonation) {
  Pick({2});
  const QString picked = Stored();
  SignIn();

  StartUpFlow::Instance().ExitToReconnectScreen();
  EXPECT_EQ(Stored(), picked);

  Auth().Impersonate("other@example.com");
  // This family has no child 2, which outside an impersonation would take it out of the picks and
  // send them.
  Answer("/login", Family({{"userpk", 6}, {"allowances", {Child(8)}}}));
  StartUpFlow::Instance().MoveOnFlow();
  Settle();
  EXPECT_THAT(Children().AllowancePKs(), ElementsAre(8));
  EXPECT_EQ(Stored(), picked);
  EXPECT_THAT(server.RequestsTo("/adddevicetoken"), IsEmpty());
}

}  // namespace
}  // namespace kelvo
