#pragma once

#include "platform/desktop/frame_driver.h"
#include "platform/platform.h"

namespace kelvo {

// A Linux desktop, standing in for a phone or a tablet.
class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(Options options);

 private:
  FrameDriver m_frameDriver;
};

}  // namespace kelvo
