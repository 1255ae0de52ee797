/*
 * Saves pictures through the desktop gallery into a temporary folder and reads the folder back, to
 * check file names, places and the picture itself. It also checks that permission is granted
 * without a question.
 */
#include "platform/desktop/desktop_camera_and_gallery.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/test_device.h"

namespace kelvo {
namespace {

TEST(DesktopGallery, SavesEachPictureAsANewFileInsideItsAlbum) {
  TestDevice device;
  QTemporaryDir pictures;
  DesktopCameraAndGallery gallery(pictures.path());
  QImage clear(40, 20, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);

  gallery.SaveToAlbum(clear, "Kelvo", "KLVO_1.jpg");
  gallery.SaveToAlbum(clear, "Kelvo", "KLVO_1.jpg");
  // The folder parts of both names are dropped and the missing ending is added, so this becomes a
  // third KLVO_1.jpg in the same album and is numbered (3).
  gallery.SaveToAlbum(clear, "../Kelvo", "../../KLVO_1");
  const QDir album(pictures.filePath("Kelvo"));
  EXPECT_THAT(album.entryList(QDir::Files, QDir::Name),
              testing::ElementsAre("KLVO_1 (2).jpg", "KLVO_1 (3).jpg", "KLVO_1.jpg"))
      << "a repeated name never overwrites, and no name leads out of the pictures";
  EXPECT_THAT(QDir(pictures.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::ElementsAre("Kelvo"));

  const QImage saved(album.filePath("KLVO_1.jpg"));
  EXPECT_EQ(saved.size(), clear.size());
  // JPEG has no transparency and is lossy, so the pixel is only compared with nearly white.
  EXPECT_GT(qGray(saved.pixel(5, 5)), 250) << "clear parts become white";
}

TEST(DesktopGallery, AsksForNoPermission) {
  TestDevice device;
  QTemporaryDir pictures;
  DesktopCameraAndGallery gallery(pictures.path());
  std::optional<CameraAndGallery::Permission> answer;
  gallery.RequestPermission(CameraAndGallery::Source::Camera,
                            [&answer](CameraAndGallery::Permission given) { answer = given; });
  // No frame runs in between, so the answer has to come before RequestPermission returns; an empty
  // optional equals no permission and would fail here.
  EXPECT_EQ(answer, CameraAndGallery::Permission::Granted);
  EXPECT_TRUE(gallery.HasPermission(CameraAndGallery::Source::Gallery));
}

}  // namespace
}  // namespace kelvo
