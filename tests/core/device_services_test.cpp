/*
 * Covers what the core takes from the device and how it picks a voice: the device id, screen
 * density, biometric checks and spoken text. The Android side is played by a fake whose answers a
 * test sets and whose calls it can read back. The voice tests instead sign in with a family record
 * that carries the offered voices, then look at the list, the chosen voice or the request sent.
 */
#include "core/core_fixture.h"
#include "core/tq_biometrics.h"
#include "core/tq_tts_util.h"
#include "core/utility.h"
#include "devserver/content/speech.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

using AuthType = TQBiometrics::AuthType;
using AvailableType = TQBiometrics::AvailableType;
using DeviceServices = CoreTest;

Json Voice(const char* id, const char* sex, int neural, const char* lang = "en") {
  return {{"ID", id}, {"name", id}, {"sex", sex}, {"neural", neural}, {"lang", lang}, {"ctry", "US"}};
}

// The service sends the voices as JSON text inside a string field, hence the inner dump.
Json Offering(const Json& voices) { return {{"pollyvoicejson", Json{{"voices", voices}}.dump()}}; }

// The install id is a UUID in text form: 32 hex digits and 4 hyphens make 36 characters.
TEST_F(DeviceServices, TheInstallIdStandsInOnlyWhereAndroidGivesNoId) {
  EXPECT_EQ(Utility::GetDeviceId().size(), 36);
  EXPECT_EQ(Utility::GetDeviceId(), Settings().AppInstallUUID());
  for (const char* id : {"a1b2", ""}) {
    device.Android().answers["getString"] = id;
    EXPECT_EQ(Utility::GetDeviceId(), id);
  }
}

// (401 + 403) / 2 gives 402. If the device reports zero in both directions, 100 is used.
TEST_F(DeviceServices, TheDensityIsTheMeanOfBothDirections) {
  device.Android().answers = {{"xdpi", 401.0}, {"ydpi", 403.0}};
  EXPECT_EQ(Utility::GetScreenDPI(), 402);
  device.Android().answers = {{"xdpi", 0.0}, {"ydpi", 0.0}};
  EXPECT_EQ(Utility::GetScreenDPI(), 100);
}

// Start asks afresh each time. The status text must match exactly: the lower-case spelling of the
// successful status counts as None.
TEST_F(DeviceServices, LearnsAtTheStartWhichBiometricCheckIsOffered) {
  for (const auto& [status, available] : {std::pair{"Biometric: Face ID", AvailableType::FaceID},
                                          {"Biometric: Touch ID", AvailableType::TouchID},
                                          {"Biometric: NotEnabled", AvailableType::None},
                                          {"Biometric: Successful", AvailableType::BiometricID},
                                          {"biometric: successful", AvailableType::None}}) {
    device.Android().biometricAvailability = status;
    TQBiometrics::Instance().Start();
    EXPECT_EQ(TQBiometrics::Instance().Available(), available) << status;
  }
}

// The second request displaces the first, whose callback is never called. The failure goes to the
// second, which at once asks a third time; the cancellation answers that one, and the success
// finds nobody waiting. So just Cancelled is noted. A request must be cleared before its callback
// runs, or the new one made inside it would be lost.
TEST_F(DeviceServices, TheLatestBiometricRequestGetsOneAnswerAndMayAskAgain) {
  Start();
  TQBiometrics& biometrics = TQBiometrics::Instance();
  std::vector<AuthType> results;
  const auto note = [&](AuthType result) { results.push_back(result); };
  biometrics.DoAuthenticate("", "", "", "", note);
  biometrics.DoAuthenticate("A", "B", "C", "D", [&](AuthType) { biometrics.DoAuthenticate("E", "F", "G", "H", note); });
  for (const char* status : {"Biometric: Failure", "Biometric: CanceledByUser", "Biometric: Successful"}) {
    device.Android().SendBiometricStatus(status);
  }

  EXPECT_THAT(results, ElementsAre(AuthType::Cancelled));
  // A successful check is no statement about availability, although the same text would mean
  // BiometricID there.
  EXPECT_EQ(biometrics.Available(), AvailableType::None);
  EXPECT_THAT(device.Android().Calls("initiateBiometric"),
              ElementsAre(Tr("PASSCODE_BIOMETRIC_AUTH_TITLE") + "||" + Tr("PASSCODE_BIOMETRIC_AUTH_REASON") + "|Cancel",
                          "A|B|C|D", "E|F|G|H"));
}

// Kevin is neural and male, so Joey is hidden. Ivy stays, because the neural voice of her sex,
// Vicki, speaks German and does not count for English.
TEST_F(DeviceServices, ANeuralVoiceHidesTheStandardVoicesOfItsSex) {
  SignIn(Family(Offering({Voice("Joey", "Male", 0), Voice("Kevin", "Male", 1), Voice("Ivy", "Female", 0),
                          Voice("Vicki", "Female", 1, "de")})));
  QStringList ids;
  for (const PollyVoice& voice : TQTTSUtil::GetLanguageVoices()) ids << voice.ID;
  EXPECT_THAT(ids, ElementsAre("Ivy", "Kevin"));

  const auto spokenBy = [this] {
    TQTTSUtil::GetSpokenText("Hello", {}, Failed());
    Settle();
    return server.RequestsTo("/getspokentext").back().Summary();
  };
  EXPECT_THAT(spokenBy().toStdString(), testing::ContainsRegex("=Kevin.*=neural"));
  // Joey is hidden and cannot be used even when chosen, so speech falls back to Ivy and her
  // standard engine.
  Settings().SetSelectedVoiceID("Joey");
  EXPECT_THAT(spokenBy().toStdString(), testing::ContainsRegex("=Ivy.*=standard"));
}

TEST_F(DeviceServices, EveryLanguageSpeaksWithAVoiceThatTheServiceOffers) {
  SignIn(Family({{"pollyvoicejson", devserver::VoicesText().toStdString()}}));
  for (const QString language : {"EN", "KO", "ZH", "ES", "DE", "PT", "JA", "IT", "RU", "FR"}) {
    Settings().SetSelectedLanguageCode(language);
    // A new language brings its own voice setting. Clearing it makes the choice depend on the
    // offered voices alone.
    Settings().SetSelectedVoiceID({});
    QStringList sexes;
    for (const PollyVoice& voice : TQTTSUtil::GetLanguageVoices()) {
      // The setting holds the code in upper case and the offered voices in lower case.
      EXPECT_EQ(voice.lang, language.toLower());
      sexes << voice.sex;
    }
    EXPECT_THAT(sexes, testing::IsSupersetOf({"Female", "Male"})) << language;
    const std::optional<PollyVoice> chosen = TQTTSUtil::GetSelectedPollyVoice();
    ASSERT_TRUE(chosen) << language;
    EXPECT_EQ(chosen->lang, language.toLower());
  }
}

// The one voice offered is German while the language is English. The failure is reported without a
// response, and no request leaves the device.
TEST_F(DeviceServices, WithoutAVoiceForTheLanguageNothingIsSpoken) {
  SignIn(Family(Offering({Voice("Vicki", "Female", 1, "de")})));
  TQTTSUtil::GetSpokenText("Hello", {}, Failed());
  EXPECT_EQ(Events(), "failed locally");
  EXPECT_THAT(server.requests, IsEmpty());
}

}  // namespace
}  // namespace kelvo
