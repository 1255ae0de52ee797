/*
 * Checks the transport beneath the server calls, the fetching of speech, and the helpers that name
 * file types and search bytes. The transport tests script a path, run a call, wait, and compare
 * what the callback received with the requests that the server recorded. The helper tests work on
 * plain values and need neither fixture nor server.
 */
#include "service/mime_detector.h"
#include "service/service_fixture.h"
#include "support/environment.h"
#include "support/fake_audio_player.h"

namespace kelvo {
namespace {

using Result = HttpExchange::Result;
using testing::ElementsAre;
using Transporting = ServiceTest;

// An HTTP error or an answer cut short is tried again, up to three tries in all, while a refused
// connection ends the tries at once. The second row scripts two answers for three tries, so the
// last one is given again.
TEST_F(Transporting, APostReportsItsLastTry) {
  const struct {
    std::deque<ScriptedAnswer> script;
    int tries;
    Result result;
    QByteArray answer;
  } cases[] = {
      {{ScriptedAnswer::Status(500), ScriptedAnswer::CutShort(), ScriptedAnswer::Json("fine")},
       3,
       Result::Success,
       "fine"},
      {{ScriptedAnswer::CutShort(), ScriptedAnswer::Status(500)}, 3, Result::ProtocolError, ""},
      {{ScriptedAnswer::Status(500), ScriptedAnswer::HangUp()}, 2, Result::ConnectionError, ""},
  };
  for (const auto& each : cases) {
    web.requests.clear();
    web.Script("/", each.script);
    // Counts the callbacks, not the tries: a caller hears once, after the last try.
    int calls = 0;
    transport.Post(web.Url("/"), {{"a", "1"}}, {}, {},
                   [&](Result result, const QByteArray& answer, const QString& why) {
                     ++calls;
                     EXPECT_EQ(result, each.result);
                     EXPECT_EQ(answer, each.answer);
                     EXPECT_EQ(why.isEmpty(), result == Result::Success);
                   });
    Wait();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(web.requests, testing::SizeIs(each.tries));
  }
}

TEST_F(Transporting, AGetBringsTextOnlyFromAWholeAnswerOfAWebAddress) {
  web.Script("/page", "text");
  web.Script("/gone", {ScriptedAnswer::Status(404)});
  web.Script("/accepted", {ScriptedAnswer::Status(202)});
  web.Script("/cut", {ScriptedAnswer::CutShort()});
  QStringList outcomes;
  // The last address names a file of the source tree, so its failure comes from the scheme and not
  // from a missing file. Status 0 stands for no whole answer; 202 fails like 404 although it is a
  // success code in HTTP.
  for (const QString& url : {web.Url("/page"), web.Url("/gone"), web.Url("/accepted"), web.Url("/cut"),
                             QString("file://" + SourcePath("CMakeLists.txt"))}) {
    transport.Get(url, [&](int status, const QByteArray& answer, const QString& why) {
      outcomes << QString::number(status) + ' ' + answer + (why.isEmpty() ? "" : "error");
    });
    // Waiting inside the loop keeps the outcomes in the order of the addresses.
    Wait();
  }
  EXPECT_THAT(outcomes, ElementsAre("200 text", "404 error", "202 error", "0 error", "0 error"));
}

TEST_F(Transporting, SpeechArrivesAsAClipWithoutTheProfileHooks) {
  web.Script("/getspokentext", {ScriptedAnswer::Content("audio/mpeg", SilentMp3(50))});
  AudioClipPtr clip;
  server.GetSpokenText(
      "Hi", "Ann", "neural", [&](const AudioClipPtr& spoken) { clip = spoken; }, KeepError());
  Wait();
  ASSERT_TRUE(clip);
  // SilentMp3(50) lasts 1.2 seconds, which makes 0.024 seconds for each of the 50.
  EXPECT_NEAR(clip->Length(), 1.2, 1e-9);
  // Even a success leaves no "pre" or "post" here, unlike the calls that answer with JSON.
  EXPECT_THAT(app.calls, testing::IsEmpty());
}

TEST_F(Transporting, AnythingButSoundInPlaceOfSpeechIsAFailure) {
  const struct {
    ScriptedAnswer answer;
    // A JSON answer passes its own status on, so the error can even carry SUCCESS: status 0
    // without sound is still a failure. The type is recognised with a charset behind it.
    StatusCode status;
    // An answer with a readable status is not logged; sound that can't be decoded and an HTTP
    // error are.
    bool isLogged;
  } cases[] = {
      {ScriptedAnswer::Content("application/json; charset=utf-8", R"({"status": -114})"),
       StatusCode::ERROR_TTS_INVALID_PARAMS, false},
      {ScriptedAnswer::Json(R"({"status": 0})"), StatusCode::SUCCESS, false},
      {ScriptedAnswer::Content("audio/mpeg", "<html>"), StatusCode::INVALID, true},
      {ScriptedAnswer::Status(500), StatusCode::INVALID, true},
  };
  for (const auto& each : cases) {
    error = nullptr;
    app.log.clear();
    web.Script("/getspokentext", {each.answer});
    server.GetSpokenText("Hi", "Ann", "neural", NoteSuccess(), KeepError());
    Wait();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->server_status, each.status);
    // value(0) gives an empty string when nothing was logged, so the same check serves both kinds
    // of row.
    EXPECT_EQ(app.log.value(0).startsWith("read_exception "), each.isLogged);
  }
  // The calls are not cleared between rows, so this covers them all.
  EXPECT_THAT(app.calls, testing::Not(testing::Contains("success")));
}

TEST(MimeDetector, NamesAFileByItsWholeSignature) {
  // The two PNG rows differ by one byte: 16 bytes are recognised, while the first 15 fall back to
  // the general type. The extension is looked up from the type, not from the bytes, and a type may
  // have none, as the font shows.
  const struct {
    const char* hex;
    const char* type;
    const char* extension;
  } cases[] = {
      {"424D", "image/bmp", ".bmp"},
      {"FFD8FFE0", "image/jpeg", ".jpg"},
      {"89504E470D0A1A0A0000000D49484452", "image/png", ".png"},
      {"89504E470D0A1A0A0000000D494844", "application/octet-stream", ".bin"},
      {"49492A00", "image/tiff", ".tiff"},
      {"00000100", "image/x-icon", ".ico"},
      {"0001000000", "application/x-font-ttf", ""},
      {"", "application/octet-stream", ".bin"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(MimeDetector::GetMimeType(QByteArray::fromHex(each.hex)), each.type) << each.hex;
    EXPECT_EQ(MimeDetector::GetExtension(each.type), each.extension);
  }
}

TEST(MimeDetector, MapsOtherTypesAndExtensionsInEitherCase) {
  EXPECT_EQ(MimeDetector::GetExtension("Application/ZIP"), ".zip");
  EXPECT_EQ(MimeDetector::GetExtension("made/up"), "");
  // An extension is accepted with or without its dot. An unknown one gives the general type,
  // whereas an unknown type gives an empty extension.
  EXPECT_EQ(MimeDetector::GetMimeTypeOfExtension("JPG"), "image/jpeg");
  EXPECT_EQ(MimeDetector::GetMimeTypeOfExtension(".zip"), "application/zip");
  EXPECT_EQ(MimeDetector::GetMimeTypeOfExtension("madeup"), "application/octet-stream");
}

TEST(MimeDetector, TheStrictFormSaysWhyThereIsNoExtension) {
  const struct {
    const char* type;
    // Matters only for a well-formed type that is not registered: strict gives an error, otherwise
    // the extension is just empty. A type that starts with a dot or is empty is an error either
    // way.
    bool strict;
    const char* extension;
    const char* error;
  } cases[] = {
      {"image/jpeg", true, ".jpg", ""},
      {"made/up", false, "", ""},
      {"made/up", true, "", "Requested mime type is not registered: made/up"},
      {".jpg", false, "", "Requested mime type is not valid: .jpg"},
      {"", false, "", "mimeType"},
  };
  for (const auto& each : cases) {
    const MimeDetector::Extension found = MimeDetector::GetExtension(each.type, each.strict);
    EXPECT_EQ(found.extension, each.extension) << each.type;
    EXPECT_EQ(found.error, each.error) << each.type;
  }
}

TEST(ByteArrayRocks, LocatesOverlappingMatches) {
  // The search goes on one byte after the start of each match, not behind its end, so the matches
  // at 0 and 1 share a byte. An empty pattern matches nowhere.
  EXPECT_THAT(ByteArrayRocks::Locate("aaabaa", "aa"), ElementsAre(0, 1, 4));
  EXPECT_THAT(ByteArrayRocks::Locate("aaa", ""), testing::IsEmpty());
}

}  // namespace
}  // namespace kelvo
