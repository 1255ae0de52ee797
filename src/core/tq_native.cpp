/*
 * Writes a message and the current call stack, up to 64 frames deep, to the app log.
 */
#include "core/tq_native.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace kelvo::TQNative {

void LogWithStackTrace(const QString& message) {
  if (!message.isEmpty()) Log(message);
  std::array<void*, 64> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // The names share one allocated block, so a single free releases them all; it is null when
  // memory runs out.
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
  for (int frame = 0; names && frame < count; ++frame) Log(QString(qsizetype{2} * frame, ' ') + names[frame]);
}

}  // namespace kelvo::TQNative
