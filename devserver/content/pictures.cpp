/*
 * Recognises picture files by their signature and serves a small built-in library of drawings. One
 * table of names and keywords drives the library: a search puts its names in order, and the path
 * functions turn a name into an address. LibraryPicture goes back from address to name and renders
 * the SVG resource anew on each call, as nothing is cached.
 */
#include "devserver/content/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace kelvo::devserver {
namespace {

struct Drawing {
  const char* name;
  const char* keywords;
};

constexpr Drawing kDrawings[] = {
    {"bike", "bike bicycle cycle wheel fahrrad"},
    {"rocket", "rocket space toy telescope rakete"},
    {"guitar", "guitar music ukulele instrument gitarre"},
    {"skateboard", "skateboard skate scooter"},
    {"kite", "kite wind toy drachen"},
    {"tent", "tent camp trip holiday zelt"},
    {"books", "book read homework school buch"},
    {"paints", "paint art colour color palette malen"},
    {"cat", "cat kitten pet animal katze"},
    {"ball", "ball soccer football sport beach"},
    {"game", "game console controller video spiel"},
    {"gift", "gift present birthday giving geschenk"},
};

QByteArray Render(const QString& name, int side) {
  QImage image(side, side, QImage::Format_RGB32);
  QPainter painter(&image);
  QSvgRenderer(":/devserver/" + name + ".svg").render(&painter);
  // The painter has to let go of the image before its pixels are saved.
  painter.end();
  QBuffer png;
  image.save(&png, "PNG");
  return png.data();
}

}  // namespace

QString PictureFormat(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpg";
  return bytes.startsWith("\x89PNG\r\n\x1A\n") ? "png" : "";
}

QStringList SearchLibrary(const QString& words) {
  if (std::ranges::none_of(words, [](QChar c) { return c.isLetterOrNumber(); })) return {};
  QStringList matches;
  QStringList others;
  for (const Drawing& drawing : kDrawings) {
    // The search text has to contain the keyword, not the other way round: "new bikes" finds
    // "bike", but "bik" matches nothing. Both lists keep the table's order.
    const bool match = std::ranges::any_of(QString(drawing.keywords).split(' '), [&](const QString& keyword) {
      return words.contains(keyword, Qt::CaseInsensitive);
    });
    (match ? matches : others).push_back(drawing.name);
  }
  return matches + others;
}

QString LibraryPath(const QString& name) { return "/library/" + name + ".png"; }

QString LibraryThumbPath(const QString& name) { return LibraryPath(name + "-thumb"); }

QByteArray LibraryPicture(const QString& path) {
  // Only paths built from the table's names reach the resources.
  for (const Drawing& drawing : kDrawings) {
    if (path == LibraryPath(drawing.name)) return Render(drawing.name, 512);
    if (path == LibraryThumbPath(drawing.name)) return Render(drawing.name, 256);
  }
  return {};
}

}  // namespace kelvo::devserver
