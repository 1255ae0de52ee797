#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Names the content type and the file extension of what is uploaded.
namespace kelvo::MimeDetector {

// By the first bytes of a file; "application/octet-stream" when they say nothing.
QString GetMimeType(const QByteArray& file);
// By an extension, with or without its dot; "application/octet-stream" for an unknown one.
QString GetMimeTypeOfExtension(const QString& extension);
// With its dot; empty for a type that has none.
QString GetExtension(const QString& mimeType);

// The extension of a type, or why there is none.
struct Extension {
  QString extension;
  QString error;
};
// The strict form: no type, or an extension in place of one, is a mistake of the caller's; so is a type without an
// extension when `throwErrorIfNotFound` is set.
Extension GetExtension(const QString& mimeType, bool throwErrorIfNotFound);

}  // namespace kelvo::MimeDetector

namespace kelvo::ByteArrayRocks {

// Every position at which the pattern occurs, overlapping ones too.
std::vector<qsizetype> Locate(const QByteArray& bytes, const QByteArray& pattern);

}  // namespace kelvo::ByteArrayRocks
