/*
 * Sends one line of each level through the static Log calls while a ConsoleLog serves, and
 * compares what it wrote to a stream in memory with and without debug lines.
 */
#include "platform/desktop/console_log.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace kelvo {
namespace {

// What a terminal would show of one line of each level.
std::string Printed(bool verbose) {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  {
    // The log lives only in this block, so it is gone before its stream is closed.
    const ConsoleLog log(verbose, out);
    EXPECT_EQ(&Log::Instance(), &log) << "another log is serving";
    Log::Debug("AsCurrencyNoSymbol DecimalSeperator .");
    Log::Info("Started");
    Log::Error("No answer");
  }
  // Closing brings text and size up to date, so they are read only after this; the buffer is then
  // the caller's to free.
  std::fclose(out);
  std::string printed(text, size);
  std::free(text);
  return printed;
}

TEST(ConsoleLog, PrintsDebugLinesOnlyWhenAskedTo) {
  EXPECT_EQ(Printed(false), "Started\nerror: No answer\n");
  EXPECT_EQ(Printed(true), "AsCurrencyNoSymbol DecimalSeperator .\nStarted\nerror: No answer\n");
}

}  // namespace
}  // namespace kelvo
