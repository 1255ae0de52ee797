/*
 * Writes log lines to a stream, marking errors and dropping debug lines unless verbose.
 */
#include "platform/desktop/console_log.h"

namespace kelvo {

void ConsoleLog::Write(Level level, const QString& line) {
  if (level == Level::Debug && !m_verbose) return;
  std::fprintf(m_out, "%s%s\n", level == Level::Error ? "error: " : "", qUtf8Printable(line));
}

}  // namespace kelvo
