#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "devserver/server.h"
#include "platform/options.h"

namespace kelvo {

// The real local service inside a test, on a free port and on the test device's clock. Make it before the device:
//
//   LocalService service;
//   TestDevice device{service.AppOptions()};
//
// The sample family signs in as devserver::kSampleLogin with kPassword; docs/devserver.md says what it holds.
class LocalService : private QTemporaryDir, public devserver::Server {
 public:
  static constexpr char kPassword[] = "kelvo-sample";

  enum class Content {
    Empty,
    Sample,
    // The app shows a banner for the newest notice as soon as its socket connects.
    SampleWithNotices,
  };

  explicit LocalService(Content content = Content::Sample);

  // What points an app at this service.
  Options AppOptions(Options options = {}) const;

  // Makes a request at once, as another device of a family, and returns the whole answer.
  QJsonObject Ask(const QString& path, devserver::Fields fields = {}, const QString& login = devserver::kSampleLogin);
  // The same, for a request that has to succeed. Returns the answer's "data".
  QJsonValue Do(const QString& path, const devserver::Fields& fields = {},
                const QString& login = devserver::kSampleLogin);
  // A child as the service has it now.
  QJsonObject Child(const QString& name, const QString& login = devserver::kSampleLogin);
  int ChildKey(const QString& name, const QString& login = devserver::kSampleLogin);

  // Moves the device's wall clock on, and with it the service's. Connected apps are told.
  void NextDay(int days = 1);
  // The newest message in the outbox, or an empty text.
  QString LastMail() const;
};

}  // namespace kelvo
