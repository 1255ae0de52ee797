#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "model/form_fields.h"
#include "platform/audio.h"
#include "platform/callback.h"
#include "platform/http_client.h"
#include "platform/single_instance.h"

namespace kelvo {

class ServiceDelegate;

// Pictures that ride along in a post, by part name, in sending order.
using FileParts = std::vector<std::pair<QString, QByteArray>>;

// How long and how often a post is tried.
struct PostPolicy {
  double timeOut = 60;
  int maxTries = 3;
  // The call adds something. Once it has reached the service, whatever comes back, another try could add it twice.
  bool adds = false;
};

// Carries forms to the service and brings back the answers, of whose content it knows nothing. Every callback runs
// once, after the call has returned. Answer texts are UTF-8.
class Transport : public QObject, public SingleInstance<Transport> {
 public:
  using PostCallback = Callback<HttpExchange::Result, const QByteArray& /*answer*/, const QString& /*error*/>;
  using GetCallback = Callback<int /*status*/, const QByteArray& /*answer*/, const QString& /*error*/>;
  using AudioCallback =
      Callback<HttpExchange::Result, const QByteArray& /*answer*/, const AudioClipPtr&, const QString& /*error*/>;

  Transport(HttpClient& http, ServiceDelegate& delegate);

  // Tries again at once after any failure but a connection error, unless the call adds something, and reports the
  // last try.
  void Post(const QString& endPoint, const FormFields& fields, const FileParts& files, PostPolicy policy,
            PostCallback onComplete);
  // One try. The status is 200 only with a whole answer; it is 0 when none came or it was cut short.
  void Get(const QString& uri, GetCallback onComplete);
  // One try. Brings a clip, or the text of a JSON answer, or an error.
  void PostForAudioClip(const QString& endPoint, const FormFields& fields, AudioType audioType,
                        AudioCallback onComplete);

 private:
  void Try(const HttpRequest& request, PostPolicy policy, const PostCallback& onComplete);

  HttpClient& m_http;
  ServiceDelegate& m_delegate;
};

}  // namespace kelvo
