#include "platform/http_client.h"

namespace kelvo {

QString ToString(HttpExchange::Result result) {
  switch (result) {
    case HttpExchange::Result::InProgress: return "InProgress";
    case HttpExchange::Result::Success: return "Success";
    case HttpExchange::Result::ConnectionError: return "ConnectionError";
    case HttpExchange::Result::ProtocolError: return "ProtocolError";
    case HttpExchange::Result::DataProcessingError: return "DataProcessingError";
  }
  return {};
}

}  // namespace kelvo
