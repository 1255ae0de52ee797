/*
 * Creates the services that can be built from the options alone, and leaves the other pointers
 * null for whoever fills them in.
 */
#include "platform/platform.h"

#include "platform/frame_loop.h"
#include "platform/image_worker.h"
#include "platform/screen_metrics.h"
#include "platform/text_table.h"

namespace kelvo {

Platform::Platform(Options options)
    : options(std::move(options)),
      frameLoop(std::make_shared<FrameLoop>()),
      texts(std::make_shared<TextTable>()),
      screen(std::make_shared<ScreenMetrics>(this->options.device)),
      images(std::make_shared<ImageWorker>()) {}

Platform::~Platform() = default;

}  // namespace kelvo
