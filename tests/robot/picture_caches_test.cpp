/*
 * Follows pictures from an address through the download to a file in the data folder and back. The
 * loader turns the address into a file name, uses that file if it decodes, and otherwise asks the
 * server, checks the bytes and stores them. The tests script the server's answers, start a fetch,
 * wait until the device has no answers pending, and then compare callbacks, files and the number
 * of requests. That number is what tells a picture read from its file from one fetched again.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <QtEndian>

#include "platform/images.h"
#include "platform/platform.h"
#include "robot/bad_pictures.h"
#include "robot/pictures/avatar.h"
#include "robot/pictures/picture_keeper.h"
#include "robot/pictures/resource_load_manager.h"
#include "support/fake_camera_and_gallery.h"
#include "support/scripted_server.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using testing::Contains;

// Half see-through, so that what becomes of the clear part shows.
QImage HalfClear(QSize size) {
  // A new QImage holds undefined pixels, so it is cleared before the left half is painted. The
  // temporary painter ends with its statement, which finishes the drawing before the picture is
  // returned.
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), Qt::blue);
  return picture;
}

// An avatar of 0 means that the child has none and its photo is used.
Allowance::BasicDisplayInfo Child(const QString& image, int avatar) {
  Allowance::BasicDisplayInfo child;
  child.allowancepk = 1;
  child.name = "Mia";
  child.image = image;
  child.avatar = avatar;
  return child;
}

// Reads the size from the header without decoding the pixels. The bytes are taken by value because
// QBuffer needs an array that it may change.
QSize ClaimedSize(QByteArray bytes) {
  QBuffer buffer(&bytes);
  return QImageReader(&buffer).size();
}

struct PictureCaches : testing::Test {
  PictureCaches() {
    server.Script("/good/kid.png", {ScriptedAnswer::Content("image/png", PngBytes(HalfClear({90, 60})))});
  }

  QString Folder(const QString& name) const { return Platform::Instance().options.dataDir + "/" + name; }

  // What the loader delivers for one address, with everything that was set off done.
  std::vector<QImage> Cached(const QString& folder, const QString& address, int side = kMaxImageSide) {
    // The callback writes to this local, so the wait has to come before the return. An empty
    // result means that it never ran: this way of loading stays silent on failure and doesn't
    // deliver a null picture.
    std::vector<QImage> got;
    pictures.GetCachedImage(folder, address, side, [&got](const QImage& picture) { got.push_back(picture); });
    EXPECT_TRUE(device.WaitForAnswers());
    return got;
  }

  bool Logged(const QString& text) const {
    return std::ranges::any_of(device.LogLines(), [&](const QString& line) { return line.contains(text); });
  }

  // The device comes first and so is destroyed last, after the loader and the server.
  TestDevice device;
  ResourceLoadManager pictures;
  ScriptedServer server;
};

TEST(PictureCacheNames, KeepAPlainFileNameAndHashEveryOther) {
  TestDevice device;
  const QString folder = device.options.dataDir + "/Pictures";
  // A hashed name is 64 upper-case hex digits, with an extension only if the address has a usable
  // one. \A and \z tie the pattern to the whole name.
  const QRegularExpression hashed(R"(\A[0-9A-F]{64}(\.[A-Za-z0-9]+)?\z)");
  struct Case {
    QString address;
    QString name;  // Empty where the hashed form is expected.
  };
  // Only the first two names are kept as they are. An empty name, "." and ".." name no file in the
  // folder, a leading dot would hide it, and "%2F..%2F" would become a path to elsewhere once
  // decoded. A query, a space or a "$" leads to the hash as well.
  const Case cases[] = {{"https://example.com/p/cat.jpg", "cat.jpg"},
                        {"https://example.com/p/chore_12-b.png", "chore_12-b.png"},
                        {"https://example.com/p/", {}},
                        {"https://example.com/p/.", {}},
                        {"https://example.com/p/..", {}},
                        {"https://example.com/p/.hidden", {}},
                        {"https://example.com/p/cat.jpg?size=2", {}},
                        {"https://example.com/p/a%2F..%2Fb.jpg", {}},
                        {"https://example.com/p/odd name.j$g", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    const QFileInfo path(ResourceLoadManager::CachePath("Pictures", c.address));
    // Holds for both kinds of name: whatever the address, the file lies directly in the folder
    // asked for.
    EXPECT_EQ(path.absolutePath(), folder);
    if (c.name.isEmpty()) {
      EXPECT_TRUE(hashed.match(path.fileName()).hasMatch()) << path.fileName().toStdString();
    } else {
      EXPECT_EQ(path.fileName(), c.name);
    }
  }
  EXPECT_FALSE(QFileInfo(ResourceLoadManager::CachePath("Pictures", "https://example.com/p/odd name.j$g"))
                   .fileName()
                   .contains('.'))
      << "an extension is letters and digits only";

  const QString temp = device.options.dataDir + "/TempFiles/";
  const QString cat = ResourceLoadManager::TempFilePathFromURL("https://example.com/p/cat.jpg");
  // Temp files are hashed even when the name is plain, so cat.jpg gives 64 digits plus the 4
  // characters of ".jpg".
  EXPECT_TRUE(cat.startsWith(temp) && cat.endsWith(".jpg") && cat.size() == temp.size() + 64 + 4);
  const QString bare = ResourceLoadManager::TempFilePathFromURL("https://example.com/p/cat");
  EXPECT_TRUE(QRegularExpression(R"(/[0-9A-F]{64}\z)").match(bare).hasMatch()) << bare.toStdString();
  EXPECT_EQ(ResourceLoadManager::TempFilePathFromURL({}), QString());
}

TEST_F(PictureCaches, AChildShowsItsAvatarOrItsPhotoWhichIsDownloadedOnceAndKeptOnWhite) {
  std::vector<QImage> got;
  const auto keep = [&got](const QImage& picture) { got.push_back(picture); };
  // Both a photo and avatar 3 are given, and the avatar wins without a request. Having no child at
  // all still calls back, which makes two answers.
  Avatar::SetPicture(Child(server.Url("/good/kid.png"), 3), keep);
  Avatar::SetPicture(std::nullopt, keep);
  ASSERT_TRUE(device.WaitForAnswers());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[0].isNull());
  EXPECT_TRUE(server.requests.empty()) << "an avatar needs no photo";

  got.clear();
  Avatar::SetPicture(Child(server.Url("/good/kid.png"), 0), keep);
  ASSERT_TRUE(device.WaitForAnswers());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), QSize(90, 60));
  QFile file(Folder("Avatars") + "/kid.png");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray stored = file.readAll();
  // FF D8 opens a JPEG. The file keeps the address's name, kid.png, so its extension doesn't tell
  // its format and a reader has to go by the content.
  EXPECT_TRUE(stored.startsWith("\xFF\xD8")) << "kept as JPEG under its own name";
  const QImage kept = DecodeImage(stored);
  // x = 80 lies in the clear right half, which begins at 45. JPEG has no transparency, so the
  // picture must be laid on white before it is saved; the limit of 240 leaves room for compression
  // loss.
  EXPECT_GT(qGray(kept.pixel(80, 30)), 240) << "the clear part is white, not black";

  // Read back from the file at another size, without asking the server again.
  EXPECT_EQ(Cached("Avatars", server.Url("/good/kid.png"), 32).size(), 1u);
  // Still one request after two loads at different sizes, so the stored file serves both.
  EXPECT_EQ(server.RequestsTo("/good/kid.png").size(), 1u);

  for (int draw = 0; draw < 200; ++draw) {
    // 0 must not be drawn, because it stands for no avatar.
    const int avatar = Avatar::RandomAvatarIndex();
    ASSERT_TRUE(avatar >= 1 && avatar <= 15) << avatar;
  }
  bool called = false;
  // There is no wait here, so the flag is set only if the callback runs before GetPicture returns,
  // and only if its picture is null.
  PictureKeeper::GetPicture({}, [&called](const QImage& picture) { called = picture.isNull(); });
  EXPECT_TRUE(called) << "an empty address calls back at once with no picture";
}

TEST_F(PictureCaches, BytesThatAreNoPictureAreNotKeptAndAnUnreadableFileIsFetchedAgain) {
  server.Script("/junk.png", {ScriptedAnswer::Content("image/png", "<html>not found</html>")});
  EXPECT_TRUE(Cached("Pictures", server.Url("/junk.png")).empty());
  EXPECT_FALSE(QFile::exists(Folder("Pictures") + "/junk.png"));
  EXPECT_TRUE(Logged("Download Image '" + server.Url("/junk.png") + "'"));

  // A stored address that names a file on the device is no way to read it.
  const QString secret = Folder("secret.png");
  // The file is a good picture, so what turns it away is its file address and not its content.
  ASSERT_TRUE(HalfClear({90, 60}).save(secret));
  EXPECT_TRUE(Cached("Pictures", QUrl::fromLocalFile(secret).toString()).empty());
  EXPECT_FALSE(QFile::exists(Folder("Pictures") + "/secret.png"));

  QDir().mkpath(Folder("Pictures"));
  // This is the path where the loader looks for /good/kid.png, so it finds a file that it can't
  // decode.
  QFile broken(Folder("Pictures") + "/kid.png");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("half a file");
  // Closing writes the text out before the loader reads the file.
  broken.close();
  const std::vector<QImage> got = Cached("Pictures", server.Url("/good/kid.png"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), QSize(90, 60));
  // The one request shows that an unreadable file counts as missing: it is neither an error nor a
  // reason to give up.
  EXPECT_EQ(server.RequestsTo("/good/kid.png").size(), 1u);
  EXPECT_FALSE(ReadImageFile(Folder("Pictures") + "/kid.png").isNull()) << "the file was written again";
}

// Broken, empty and enormous pictures are turned away before they are decoded, wherever they come from.
TEST_F(PictureCaches, ABrokenEmptyOrEnormousPictureIsAnErrorAndNothingIsKept) {
  const QByteArray whole = PngBytes(HalfClear({90, 60}));
  // The half PNG keeps its header and breaks off later, while the enormous ones are small pictures
  // whose headers were changed.
  const std::pair<const char*, QByteArray> cases[] = {{"broken", whole.left(whole.size() / 2)},
                                                      {"empty", {}},
                                                      {"enormous-png", EnormousPng()},
                                                      {"enormous-jpeg", EnormousJpeg()}};
  // Makes sure that Qt can read the changed headers, so that the size is what gets them refused.
  // If EnormousJpeg found no frame to change, it would return its 8 by 8 picture as it was, and
  // the next line would fail.
  EXPECT_EQ(ClaimedSize(EnormousPng()), QSize(30'000, 30'000));
  EXPECT_EQ(ClaimedSize(EnormousJpeg()), QSize(30'000, 30'000));
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(DecodeImage(bytes).isNull());
    const QString path = QString("/%1.png").arg(name);
    server.Script(path, {ScriptedAnswer::Content("image/png", bytes)});

    EXPECT_TRUE(Cached("Pictures", server.Url(path)).empty());
    EXPECT_FALSE(QFile::exists(ResourceLoadManager::CachePath("Pictures", server.Url(path))));

    QString error = "none yet";
    // Starts as true so that the check below fails if the callback never runs; the error's first
    // text isn't empty and wouldn't show it. Unlike GetCachedImage, this fetch reports a failure
    // to its callback.
    bool picture = true;
    pictures.DownloadFetchTempImageFile(server.Url(path), 0, [&](const QString&, const QImage& got, const QString& e) {
      picture = !got.isNull();
      error = e;
    });
    ASSERT_TRUE(device.WaitForAnswers());
    EXPECT_FALSE(picture);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(ResourceLoadManager::TempFilePathFromURL(server.Url(path))));
  }
}

TEST_F(PictureCaches, ATempFetchRetriesAsToldComesFromItsFileNextTimeAndEndsQuietlyWhenCancelled) {
  server.Script("/down.png", {ScriptedAnswer::Status(500)});
  std::vector<QString> errors;
  const auto onDone = [&errors](const QString&, const QImage& got, const QString& error) {
    // Notes an empty text for a picture and the error otherwise, so the list's size is the number
    // of callbacks.
    errors.push_back(got.isNull() ? error : QString());
  };
  pictures.DownloadFetchTempImageFile(server.Url("/down.png"), 2, onDone);
  ASSERT_TRUE(device.WaitForAnswers());
  // 2 is the number of retries after the first try, hence three requests. The callback waits for
  // the last of them and runs once.
  EXPECT_EQ(server.RequestsTo("/down.png").size(), 3u);
  EXPECT_THAT(device.LogLines(), Contains("retry 1"));
  EXPECT_THAT(device.LogLines(), Contains("retry 2"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_FALSE(errors[0].isEmpty());

  errors.clear();
  EXPECT_TRUE(pictures.DownloadFetchTempImageFile(server.Url("/good/kid.png"), 2, onDone));
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(errors, std::vector<QString>{QString()});
  // With the file in place there is nothing to cancel, so no handle is returned. The callback has
  // already run by then, so a caller must be ready for it during the call.
  EXPECT_EQ(pictures.DownloadFetchTempImageFile(server.Url("/good/kid.png"), 2, onDone), nullptr);
  EXPECT_EQ(errors.size(), 2u) << "delivered from its file before returning";
  EXPECT_EQ(server.RequestsTo("/good/kid.png").size(), 1u);

  errors.clear();
  server.Script("/slow.png", {ScriptedAnswer::Hold()});
  const TempDownloadPtr slow = pictures.DownloadFetchTempImageFile(server.Url("/slow.png"), 2, onDone);
  ASSERT_TRUE(slow);
  // Waits until the server holds the request, so that Cancel meets a download under way and not
  // one still to be sent.
  ASSERT_TRUE(device.WaitUntil([&] { return server.HeldCount() == 1; }));
  slow->Cancel();
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_TRUE(errors.empty()) << "a cancelled fetch doesn't call back";
  // Two retries were allowed, so a cancelled download mustn't be taken for a failed one.
  EXPECT_EQ(server.RequestsTo("/slow.png").size(), 1u) << "nor try again";
}

}  // namespace
}  // namespace kelvo
