/*
 * Checks when the passcode lock opens and closes, and when an answer may replace or touch the
 * loaded profile. Tests sign in with a sample family, act through the managers and compare the
 * recorded signals as one text, so a changed order fails too.
 */
#include "core/core_fixture.h"
#include "model/forms.h"
#include "platform/frame_loop.h"

namespace kelvo {
namespace {

using Profile = CoreTest;

TEST_F(Profile, OnlyTheExactPasscodeOpensTheLock) {
  // No profile is loaded yet, so there is no passcode that an empty text could match.
  Profiles().Unlock("");
  SignIn(Family({{"adminpin", "12ab"}}));
  for (const auto& pin : std::vector<std::optional<QString>>{std::nullopt, "", "12AB"}) Profiles().Unlock(pin);
  EXPECT_TRUE(Profiles().IsLock());
  EXPECT_EQ(Events(), "");

  Profiles().Unlock("12ab");
  EXPECT_FALSE(Profiles().IsLock());
  EXPECT_EQ(Events(), "lock");
}

TEST_F(Profile, TheLockStaysOpenOnlyForTheSameFamilyAndPasscode) {
  SignIn();
  const auto eventsAfter = [this](const Json& changes) {
    Profiles().Unlock(Profiles().CurrentUser()->adminpin);
    events.clear();
    Refresh(Family(changes));
    return Events() + (Profiles().IsLock() ? ": closed" : ": open");
  };
  EXPECT_EQ(eventsAfter({{"updatecount", 11}}), "refreshed, profile: open");
  EXPECT_EQ(eventsAfter({{"userpk", 6}}), "lock, refreshed, profile: closed");
  // The steps build on each other: family 6 is already loaded here, so the new passcode alone
  // closes the lock.
  EXPECT_EQ(eventsAfter({{"userpk", 6}, {"adminpin", "9999"}}), "lock, refreshed, profile: closed");
}

TEST_F(Profile, ANewPasscodeLeavesTheLockOpen) {
  SignIn();
  Profiles().Unlock("1234");
  Profiles().UpdatePin("4321", Done(), Failed());
  EXPECT_EQ(Events(), "lock, profile, done");
  // The profile already holds 4321 from the update, so this refresh brings no change of passcode
  // that would close the lock.
  Refresh(Family({{"adminpin", "4321"}}));
  EXPECT_FALSE(Profiles().IsLock());
}

TEST_F(Profile, ANewPasscodeWithoutAProfileFailsLocally) {
  Profiles().UpdatePin("4321", Done(), Failed());
  EXPECT_EQ(Events(), "failed locally");
}

TEST_F(Profile, SettingsReplaceTheProfileOnlyWithOneFromTheAnswer) {
  SignIn();
  Profiles().UpdateProfile({}, Done(), Failed());
  EXPECT_EQ(Events(), "failed");
  ASSERT_FALSE(Profiles().IsEmpty());

  Answer("/setchildsort", Family({{"childsort", 4}}));
  Profiles().UpdateSortOrder(4, {2, 1}, Done(), Failed());
  EXPECT_EQ(Events(), "refreshed, profile, done");
  EXPECT_EQ(Profiles().CurrentUser()->childsort, 4);
}

TEST_F(Profile, AnAnswerNeverLowersTheUpdateCountOrEmptiesTheToken) {
  SignIn();
  // 14 raises the count, and the later 12 leaves it there. Neither answer carries a token, yet the
  // sign-in holds.
  for (const int count : {14, 12}) {
    server.Script("/sendpasscodeemail", R"({"status":0,"updatecount":)" + QByteArray::number(count) + "}");
    Profiles().SendPasscodeEmail(Done(), Failed());
    EXPECT_EQ(Events(), "done");
    EXPECT_EQ(Profiles().CurrentUser()->updatecount, 14);
  }
  EXPECT_TRUE(Auth().IsLoggedIn());
}

TEST_F(Profile, AnAnswerAfterSignOutBringsNothingBack) {
  SignIn();
  Auth().ReAuth(Done(), {});
  // The answer to ReAuth is still on its way here; when it comes, it must not bring the profile or
  // the sign-in back.
  Auth().ClearCredentials();
  EXPECT_EQ(Events(), "lock, refreshed, profile");
  device.Advance(10);
  EXPECT_TRUE(Profiles().IsEmpty());
  EXPECT_FALSE(Auth().IsLoggedIn());
  EXPECT_FALSE(device.frameLoop->NextFrameDue());
  EXPECT_EQ(screens.Take(), "");
}

}  // namespace
}  // namespace kelvo
