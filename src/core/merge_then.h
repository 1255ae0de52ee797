#pragma once

#include "platform/callback.h"

namespace kelvo {

// A success callback for the service client: merges the answer into `manager` and then tells the caller. The merge
// happens even when the caller has gone away meanwhile.
template <typename Response, typename Merge>
Callback<const Response&> MergeThen(const QObject* manager, Callback<> onSuccess, Merge merge) {
  return {manager, [onSuccess = std::move(onSuccess), merge = std::move(merge)](const Response& response) {
            merge(response);
            onSuccess();
          }};
}

// The same for an answer that holds nothing of use.
inline auto IgnoreAnswerThen(Callback<> onSuccess) {
  return [onSuccess = std::move(onSuccess)](const auto&) { onSuccess(); };
}

}  // namespace kelvo
