#pragma once

#include <QString>

#include "platform/single_instance.h"

namespace kelvo {

// The device's log, for diagnosis only. No password, passcode or token may be written to it.
class Log : public SingleInstance<Log> {
 public:
  enum class Level { Debug, Info, Error };

  virtual ~Log() = default;

  static void Debug(const QString& line);
  static void Info(const QString& line);
  static void Error(const QString& line);

  void SetDebugEnabled(bool enabled) { m_debugEnabled = enabled; }

 private:
  virtual void Write(Level level, const QString& line) = 0;

  bool m_debugEnabled = true;
};

}  // namespace kelvo
