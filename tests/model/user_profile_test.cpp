/*
 * Tests the signed-in family's profile and its time zone, from clock changes to voices, copies and
 * chore groups. A zone is built from a base offset and a list of transitions, each with its full
 * offset and the daylight share of it. The profile builds its zone from its own fields, and it
 * reaches the children through the fixture, which stands in as the model's delegate.
 */
#include "model/user_profile.h"

#include "model/model_fixture.h"

namespace kelvo {
namespace {

using Profile = ModelFixture;

TimezoneTransition Change(const QString& utc, int hoursAhead, bool isDaylight, const QString& name) {
  // hoursAhead already includes the daylight hour: 11 with daylight means a standard offset of 10.
  return {UnixSeconds(utc), hoursAhead * 3600, isDaylight ? 3600 : 0, name};
}

TEST(ProfileTimeZone, ChangesItsClocksAtTheListedInstants) {
  // The base offset given is 0, yet the clocks stand at 10 hours before the first change, so that
  // comes from the transitions. A change holds from its very second, and the last one stays in
  // force after the list ends.
  const ProfileTimeZone sydney(
      "Australia/Sydney", 0,
      {Change("2024-10-05T16:00Z", 11, true, "AEDT"), Change("2025-04-05T16:00Z", 10, false, "AEST"),
       Change("2025-10-04T16:00Z", 11, true, "AEDT")});
  EXPECT_EQ(sydney.StandardName(), "AEST");
  EXPECT_EQ(sydney.DaylightName(), "AEDT");
  const std::pair<const char*, int> cases[] = {
      {"2024-10-05T15:59:59Z", 10}, {"2024-10-05T16:00:00Z", 11}, {"2025-01-01T00:00:00Z", 11},
      {"2025-04-05T15:59:59Z", 11}, {"2025-04-05T16:00:00Z", 10}, {"2025-12-24T00:00:00Z", 11},
  };
  for (const auto& [utc, hours] : cases) EXPECT_EQ(sydney.GetUtcOffset(UnixSeconds(utc)), hours * 3600) << utc;
}

TEST(ProfileTimeZone, CopesWithMissingAndAbsurdTransitions) {
  EXPECT_EQ(ProfileTimeZone("Asia/Kathmandu", 20700).GetUtcOffset(0), 20700);
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The transitions are out of order and the offsets are the largest int, and still the date must
  // be the plain UTC one.
  const ProfileTimeZone absurd("", kHuge, {{5, 0, kHuge, ""}, {1, 0, kHuge, ""}});
  EXPECT_EQ(TQDate(UnixSeconds("2025-03-12T01:00Z"), &absurd), IsoDay("2025-03-12"));
}

TEST_F(Profile, NoticesWhenTheServicesDayIsNotTheFamilys) {
  SetNow("2025-03-12T02:30Z");
  SignIn(-5);
  // Five hours behind, 02:30 on the 12th is 21:30 on the 11th, and that day began at 05:00 UTC.
  EXPECT_EQ(profile->GetProfileTimeZoneNow().time(), QTime(21, 30));
  EXPECT_EQ(profile->GetProfileTimeZoneToday().toSecsSinceEpoch(), UnixSeconds("2025-03-11T05:00Z"));
  // An earlier day counts as a change just as a later one does, but an empty one does not.
  const std::pair<const char*, bool> cases[] = {
      {"", false}, {"2025-03-11", false}, {"2025-03-12", true}, {"2025-03-10", true}};
  for (const auto& [day, isChanged] : cases) {
    profile->updatedate = day;
    EXPECT_EQ(profile->IsUpdateDateChanged(), isChanged) << day;
  }
}

TEST_F(Profile, TidiesItsLocale) {
  SignIn();
  // Only a pair of language and country is tidied; a single part or three parts stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"EN_us", "en-US"}, {" de - at", "de-AT"}, {"DE", "DE"}, {"zh-Hant-TW", "zh-Hant-TW"}};
  for (const auto& [locale, fixed] : cases) {
    profile->locale = locale;
    EXPECT_EQ(profile->FixedLocale(), fixed);
  }
}

TEST_F(Profile, ReadsAndOrdersItsVoices) {
  const auto voicesOf = [](const QString& json) {
    UserProfile family;
    family.pollyvoicejson = json;
    return family.PollyVoices();
  };
  EXPECT_FALSE(voicesOf(""));
  EXPECT_FALSE(voicesOf("{'voices':[{"));

  // The service's text has single quotes, which strict JSON forbids.
  auto voices = voicesOf(R"({'voices': [{'ID': 'f', 'ctry': 'GB'}, {'ID': 'e', 'ctry': 'AU'},
      {'ID': 'd', 'ctry': 'US', 'sex': 'Male', 'neural': 1}, {'ID': 'c', 'ctry': 'US', 'sex': 'Female', 'name': 'Bea'},
      {'ID': 'b', 'ctry': 'US', 'sex': 'Female', 'name': 'Ada'},
      {'ID': 'a', 'ctry': 'US', 'sex': 'Female', 'name': 'Zoe', 'neural': 1}]})")
                    .value();
  std::sort(voices.begin(), voices.end());
  QString order;
  // Men's IDs go in capitals to show their place. US voices come first, then women before men,
  // even if the man's is neural, then neural voices, and then names: Zoe is neural and so precedes
  // Ada and Bea.
  for (const PollyVoice& voice : voices) order += voice.IsMale() ? voice.ID.toUpper() : voice.ID;
  EXPECT_EQ(order, "abcDef");
}

TEST_F(Profile, CopyLeavesOutChildrenAndVersionsAndBuildsItsOwnZone) {
  profile = RecordFrom<UserProfile>(R"({"updatecount": 5000000000, "timezone_offset": 3600,
      "allowances": [{"allowancepk": 1}], "latest_app_version": "2.0.0"})");
  // Asking here makes the original build its zone before the copy is made, so a copy that shared
  // it would still answer 3600 below.
  EXPECT_EQ(profile->GetProfileTimeZone()->BaseUtcOffset(), 3600);
  UserProfile copy = *profile;
  copy.timezone_offset = 7200;
  EXPECT_EQ(copy.GetProfileTimeZone()->BaseUtcOffset(), 7200);
  EXPECT_EQ(copy.updatecount, 5'000'000'000);
  EXPECT_TRUE(copy.allowances.empty());
  EXPECT_TRUE(copy.latest_app_version.isEmpty());
}

TEST_F(Profile, CountsAChoreGroupOnceAcrossChildren) {
  SignIn();
  for (const QByteArray own : {"2", "3"}) {
    children.push_back(std::make_shared<Allowance>());
    children.back()->ChoreAssignments = {RecordFrom<ChoreAssignment>(R"({"groupid": 1})"),
                                         RecordFrom<ChoreAssignment>(R"({"groupid": )" + own + "}")};
  }
  // The children's groups are {1, 2} and {1, 3}: four assignments but three groups.
  EXPECT_EQ(profile->GetChoreGroupCount(), 3);
}

}  // namespace
}  // namespace kelvo
