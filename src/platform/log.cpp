#include "platform/log.h"

namespace kelvo {

void Log::Debug(const QString& line) {
  if (HasInstance() && Instance().m_debugEnabled) Instance().Write(Level::Debug, line);
}

void Log::Info(const QString& line) {
  if (HasInstance()) Instance().Write(Level::Info, line);
}

void Log::Error(const QString& line) {
  if (HasInstance()) Instance().Write(Level::Error, line);
}

}  // namespace kelvo
