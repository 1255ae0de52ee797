#pragma once

#include <QStringList>
#include <map>

#include "robot/figure.h"

namespace kelvo {

// Figures that act together, by name. One clip of a data file moves all of them, which keeps them in step.
struct Cast {
  // Reads the format that docs/robot.md describes. Lines that make no sense are left out and listed in `errors`.
  static Cast Read(const QString& text, const QString& pictureFolder);
  // Reads figures.txt and every file in clips/; the pictures are in parts/.
  static Cast ReadFolder(const QString& folder);

  std::map<QString, Figure> figures;
  QStringList errors;
};

}  // namespace kelvo
