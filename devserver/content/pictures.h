#pragma once

#include <QByteArray>
#include <QStringList>

namespace kelvo::devserver {

// "jpg" or "png" by the first bytes; empty for anything else.
QString PictureFormat(const QByteArray& bytes);

// The names of the drawings that stand in for a search of the web: all of them, best match first, so that every
// search has something to pick from. A search without a letter or digit finds nothing.
QStringList SearchLibrary(const QString& words);
QString LibraryPath(const QString& name);
QString LibraryThumbPath(const QString& name);
// The drawing at one of those paths as a PNG; empty for any other path.
QByteArray LibraryPicture(const QString& path);

}  // namespace kelvo::devserver
