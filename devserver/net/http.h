#pragma once

#include <QByteArray>
#include <QString>

#include "devserver/net/form.h"

namespace kelvo::devserver {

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
};

inline Reply NotFound() { return {"text/plain", "Not found", 404}; }

}  // namespace kelvo::devserver
