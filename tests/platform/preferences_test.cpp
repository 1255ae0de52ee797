/*
 * Checks what outlasts a run: preferences, the password and the push token. A next run is played
 * by making a second object, or a second device, on the same folder, so that whatever it knows has
 * to come from there.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include "platform/desktop/keyring_credential_store.h"
#include "support/environment.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

TEST(Preferences, KeepsWhatWasFlushedForTheNextRun) {
  const QTemporaryDir home;
  // None of these folders exists; the preferences have to make them.
  const QString folder = home.filePath("not/made/yet");
  Preferences first(folder);
  first.SetInt("count", -7);
  first.SetFloat("scale", 1.5);
  first.SetString("name", "Léa");
  first.SetInt("gone", 1);
  first.DeleteKey("gone");
  first.Flush();

  // The first object is still alive, so only what Flush wrote can be seen here.
  const Preferences second(folder);
  EXPECT_EQ(second.GetInt("count"), -7);
  EXPECT_EQ(second.GetFloat("scale"), 1.5);
  EXPECT_EQ(second.GetString("name"), "Léa");
  EXPECT_FALSE(second.HasKey("gone"));
  // A value of another type counts as missing and gives the default.
  EXPECT_EQ(second.GetInt("name", 3), 3);
}

TEST(Preferences, SavesByItselfSoThatAKilledAppLosesNothing) {
  TestDevice device;
  device.preferences->SetInt("count", 2);
  // Nobody calls Flush here; one frame is enough to have the change on disk.
  device.RunFrames();
  EXPECT_EQ(Preferences(device.options.dataDir).GetInt("count"), 2);
}

TEST(Preferences, SetsADamagedFileAside) {
  const QTemporaryDir folder;
  // Written before the device is made, since that is when the file is read. It breaks off inside a
  // key, and the count before the break is not taken over either.
  WriteFile(folder.filePath("preferences.json"), R"({"count": 4, "na)");
  const TestDevice device({.dataDir = folder.path()});

  EXPECT_FALSE(device.preferences->HasKey("count"));
  EXPECT_EQ(ReadFile(folder.filePath("preferences.json.damaged")), R"({"count": 4, "na)");
  EXPECT_EQ(device.LogLines().filter("set aside").size(), 1);
}

TEST(KeyringCredentialStore, WithoutAKeyringKeepsThePasswordForThisRunAndSaysSoOnce) {
  // Keeps the test away from the keyring of whoever runs it.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  const TestDevice device;
  KeyringCredentialStore store(device.options.dataDir);

  EXPECT_EQ(store.Password(), "");
  store.SetPassword("hunter22");
  EXPECT_EQ(store.Password(), "hunter22");
  // Reading, setting and reading again met no keyring each time, yet one line is logged.
  EXPECT_EQ(device.LogLines().filter("No keyring").size(), 1);
  EXPECT_TRUE(device.LogLines().filter("hunter22").isEmpty());
  // A new store on the same folder finds nothing, so the password was not left in a file.
  EXPECT_EQ(KeyringCredentialStore(device.options.dataDir).Password(), "");
}

TEST(DesktopPushClient, GivesEachDataFolderItsOwnLastingToken) {
  const auto fetch = [](const QTemporaryDir& folder) {
    TestDevice device({.dataDir = folder.path()});
    QString token;
    device.push->FetchToken([&](const QString& given) { token = given; });
    EXPECT_TRUE(device.WaitUntil([&] { return !token.isEmpty(); }));
    return token;
  };
  const QTemporaryDir one;
  const QTemporaryDir other;
  // Each call makes a new device, so the equal tokens show that the first one was kept in the
  // folder.
  EXPECT_EQ(fetch(one), fetch(one));
  EXPECT_NE(fetch(one), fetch(other));
}

}  // namespace
}  // namespace kelvo
