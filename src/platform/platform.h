#pragma once

#include <memory>

#include "platform/options.h"
#include "platform/single_instance.h"

namespace kelvo {

class Clock;
class FrameLoop;
class Log;
class TextTable;
struct ScreenMetrics;

// Owns everything that the device supplies; each service is reached through its own Instance(). DesktopPlatform fills
// in the real ones and the tests their fakes. Members are destroyed from the bottom up.
struct Platform : SingleInstance<Platform> {
  explicit Platform(Options options);
  virtual ~Platform();

  Options options;
  std::shared_ptr<Log> log;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<FrameLoop> frameLoop;
  std::shared_ptr<TextTable> texts;
  std::shared_ptr<ScreenMetrics> screen;
};

}  // namespace kelvo
