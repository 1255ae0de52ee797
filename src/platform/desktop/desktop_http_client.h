#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "platform/desktop/tls_trust.h"
#include "platform/http_client.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace kelvo {

// HTTP through Qt Network, with time-outs on the app's clock.
class DesktopHttpClient : public QObject, public HttpClient {
 public:
  // `caFile` names one more trusted certificate, or is empty.
  explicit DesktopHttpClient(const QString& caFile);
  ~DesktopHttpClient() override;

  RequestId Send(HttpRequest request, Callback<const HttpExchange&> onDone) override;
  void Cancel(RequestId id) override;
  bool IsIdle() const override { return m_flights.empty(); }

 private:
  struct Flight;

  QNetworkReply* StartReply(const QUrl& url, const HttpRequest& request);
  void Finish(RequestId id, const HttpExchange& exchange);

  TlsTrust m_trust;
  std::unique_ptr<QNetworkAccessManager> m_network;
  std::map<RequestId, std::unique_ptr<Flight>> m_flights;
  RequestId m_lastId = 0;
};

}  // namespace kelvo
