#pragma once

#include <QByteArray>
#include <QString>
#include <map>

namespace kelvo::devserver {

// The body of a form post.
struct Form {
  std::map<QString, QString> fields;
  // By part name. The file names that uploads carry are dropped unread.
  std::map<QString, QByteArray> files;
};

// Reads a URL-encoded or a multipart body. What can't be read is left out.
Form ParseForm(const QByteArray& contentType, const QByteArray& body);

}  // namespace kelvo::devserver
