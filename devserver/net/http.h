#pragma once

#include <QByteArray>
#include <QString>

#include "devserver/net/form.h"

namespace kelvo::devserver {

// The largest request body that the service reads. The app's largest upload, a chore photo of at most 1024 pixels a
// side, is well under a megabyte as JPEG; a change of a child may carry a few pictures of 512 pixels besides.
inline constexpr qint64 kLongestBody = 8 * 1024 * 1024;

// A request that has arrived whole.
struct Request {
  bool isPost = false;
  QString path;
  Form form;
};

// What is sent back.
struct Reply {
  QByteArray contentType = "text/plain";
  QByteArray body;
  int httpStatus = 200;
  // Whether the connection takes no further requests.
  bool closes = false;
};

inline Reply NotFound() { return {"text/plain", "Not found", 404}; }

}  // namespace kelvo::devserver
