#pragma once

#include <cstdio>

#include "platform/log.h"

namespace kelvo {

// The log on a terminal. Debug lines are many and of use only when looking for a fault, so they are printed only
// when asked for; information and errors always are.
class ConsoleLog : public Log {
 public:
  explicit ConsoleLog(bool verbose, std::FILE* out = stderr) : m_verbose(verbose), m_out(out) {}

 private:
  void Write(Level level, const QString& line) override;

  bool m_verbose;
  std::FILE* m_out;
};

}  // namespace kelvo
