#pragma once

#include <memory>
#include <set>

#include "platform/desktop/desktop_http_client.h"

namespace kelvo {

// The desktop HTTP client, counting the requests that are in flight, so that a driver can wait for all answers but
// those that the service holds back on purpose.
class WatchedHttpClient : public HttpClient {
 public:
  explicit WatchedHttpClient(const QString& caFile) : m_client(caFile) {}

  RequestId Send(HttpRequest request, Callback<const HttpExchange&> onDone) override {
    auto id = std::make_shared<RequestId>(0);
    *id = m_client.Send(std::move(request), [this, id, onDone](const HttpExchange& exchange) {
      m_open.erase(*id);
      onDone(exchange);
    });
    m_open.insert(*id);
    return *id;
  }
  void Cancel(RequestId id) override {
    m_open.erase(id);
    m_client.Cancel(id);
  }
  bool IsIdle() const override { return m_client.IsIdle(); }
  int InFlight() const { return static_cast<int>(m_open.size()); }

 private:
  // Made after the base, so that this one is the instance.
  DesktopHttpClient m_client;
  std::set<RequestId> m_open;
};

}  // namespace kelvo
