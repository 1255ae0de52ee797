/*
 * Maps file bytes to a MIME type, and MIME types to extensions and back. One small table is asked
 * first in each direction; for names and extensions that it lacks, Qt's MIME database answers. The
 * table's order and its catch-all last row matter to the lookup by bytes.
 */
#include "service/mime_detector.h"

#include <QMimeDatabase>
#include <algorithm>
#include <array>
#include <string_view>

namespace kelvo {
namespace {

using namespace std::string_view_literals;

struct FileKind {
  // A string_view with its own length, because signatures contain zero bytes. As a C string the
  // .ico signature would end at its first byte, be empty and match every file.
  std::string_view signature;
  const char* mimeType;
  const char* extension;
};

// The first match wins, and the last row matches everything.
constexpr std::array kFileKinds{
    FileKind{"BM"sv, "image/bmp", ".bmp"},
    FileKind{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "application/msword", ".doc"},
    FileKind{"MZ"sv, "application/x-msdownload", ".dll"},
    FileKind{"GIF8"sv, "image/gif", ".gif"},
    FileKind{"\x00\x00\x01\x00"sv, "image/x-icon", ".ico"},
    FileKind{"\xFF\xD8\xFF"sv, "image/jpeg", ".jpg"},
    FileKind{"\xFF\xFB\x30"sv, "audio/mpeg", ".mp3"},
    FileKind{"%PDF-1."sv, "application/pdf", ".pdf"},
    FileKind{"\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"sv, "image/png", ".png"},
    FileKind{"Rar!\x1A\x07\x00"sv, "application/x-rar-compressed", ".rar"},
    FileKind{"FWS"sv, "application/x-shockwave-flash", ".swf"},
    FileKind{"II*\x00"sv, "image/tiff", ".tiff"},
    FileKind{"d8:announce"sv, "application/x-bittorrent", ""},
    FileKind{"\x00\x01\x00\x00\x00"sv, "application/x-font-ttf", ""},
    FileKind{""sv, "application/octet-stream", ".bin"},
};

// The map's extension for a type, in any case; empty when it has none.
QString KnownExtension(const QString& mimeType) {
  const QString name = mimeType.toLower();
  for (const FileKind& kind : kFileKinds) {
    // A row with an empty extension ends the search as well: "application/x-font-ttf" gives an
    // empty result without asking Qt.
    if (name == kind.mimeType) return kind.extension;
  }
  // Qt gives the suffix without a dot, and an empty one for a type it doesn't know, which must
  // stay empty and not become ".".
  const QString suffix = QMimeDatabase().mimeTypeForName(name).preferredSuffix();
  return suffix.isEmpty() ? suffix : '.' + suffix;
}

}  // namespace

QString MimeDetector::GetMimeType(const QByteArray& file) {
  const std::string_view bytes(file.constData(), file.size());
  // The result can be dereferenced unchecked because the empty signature in the last row matches
  // any input. An empty file ends up there too.
  return std::ranges::find_if(kFileKinds, [&](const FileKind& kind) { return bytes.starts_with(kind.signature); })
      ->mimeType;
}

QString MimeDetector::GetMimeTypeOfExtension(const QString& extension) {
  // "PNG" and ".png" both become ".png". With its dot the text can't equal the empty extension of
  // some rows.
  const QString dotted = (extension.startsWith('.') ? extension : '.' + extension).toLower();
  for (const FileKind& kind : kFileKinds) {
    if (dotted == kind.extension) return kind.mimeType;
  }
  // The file name is made up; MatchExtension looks at the name alone and opens nothing.
  return QMimeDatabase().mimeTypeForFile("file" + dotted, QMimeDatabase::MatchExtension).name();
}

QString MimeDetector::GetExtension(const QString& mimeType) { return GetExtension(mimeType, false).extension; }

MimeDetector::Extension MimeDetector::GetExtension(const QString& mimeType, bool throwErrorIfNotFound) {
  if (mimeType.isEmpty()) return {{}, "mimeType"};
  if (mimeType.startsWith('.')) return {{}, "Requested mime type is not valid: " + mimeType};
  const QString extension = KnownExtension(mimeType);
  // Without the flag such a type returns with both strings empty, so an empty error doesn't prove
  // that there is an extension.
  if (extension.isEmpty() && throwErrorIfNotFound) return {{}, "Requested mime type is not registered: " + mimeType};
  return {extension, {}};
}

std::vector<qsizetype> ByteArrayRocks::Locate(const QByteArray& bytes, const QByteArray& pattern) {
  std::vector<qsizetype> positions;
  if (pattern.isEmpty()) return positions;
  // Stepping by one and not by the pattern's length finds overlaps: "aa" in "aaa" gives 0 and 1.
  for (qsizetype at = bytes.indexOf(pattern); at >= 0; at = bytes.indexOf(pattern, at + 1)) positions.push_back(at);
  return positions;
}

}  // namespace kelvo
