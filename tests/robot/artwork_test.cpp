#include <gmock/gmock.h>

#include <QDir>
#include <QSvgRenderer>

#include "support/environment.h"
#include "support/printers.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// Qt skips what SVG Tiny lacks without a word, so a picture that looks right in an editor can be wrong in the app.
TEST(Artwork, UsesOnlyWhatQtDraws) {
  const QRegularExpression unsupported("<(clipPath|mask|filter|pattern|symbol|style|text)\\b");
  for (const QString folder : {"avatars", "pictures", "themes"}) {
    const QFileInfoList files = QDir(":/assets/" + folder).entryInfoList({"*.svg"});
    EXPECT_FALSE(files.isEmpty()) << folder;
    for (const QFileInfo& file : files) {
      EXPECT_TRUE(QSvgRenderer(file.filePath()).isValid()) << file.fileName();
      EXPECT_FALSE(QString(ReadFile(file.filePath())).contains(unsupported)) << file.fileName();
    }
  }
}

TEST(Artwork, TheAppsWindowWearsItsIcon) {
  RunningApp app;
  const QIcon icon = app.window.icon();
  ASSERT_FALSE(icon.isNull());
  const QPixmap small = icon.pixmap(48, 48);
  EXPECT_EQ(small.deviceIndependentSize(), QSizeF(48, 48));
  const QImage picture = small.toImage();
  EXPECT_EQ(picture.pixelColor(picture.rect().center()).alpha(), 255) << "the robot's face is drawn, not left empty";
}

}  // namespace
}  // namespace kelvo
