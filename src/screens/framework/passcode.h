#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "screens/framework/screen_settings.h"

namespace kelvo {

// Collects the digits of one passcode from the keypad: a code to enter, or a new code typed twice. It tells its
// listeners once a code is complete; a new code whose two typings differ is told as an empty text.
class Passcode {
 public:
  using PasscodeType = PasscodeScreenSettings::PasscodeType;
  using CompleteHandler = std::function<void(const QString&)>;

  static constexpr int kLength = 4;

  Passcode() = default;

  void SetType(PasscodeType type);
  void Clear();
  void SetNumber(int digit);
  // Within the current typing only: the first typing of a new code can't be changed once it is whole.
  void DeleteLastNumber();
  // The digits typed in the current step.
  int CountSetupNumber() const { return m_currentPosition; }
  bool IsFirstState() const { return m_isFirstStep; }

  // Gives a number by which the handler is removed again.
  int AddEnterCompleteHandler(CompleteHandler handler);
  void RemoveEnterCompleteHandler(int id);

 private:
  void Complete(const QString& code) const;
  static QString Written(const std::vector<int>& digits);

  std::vector<int> m_firstCode;
  std::vector<int> m_secondCode;
  int m_currentPosition = 0;
  bool m_isCreation = false;
  bool m_isFirstStep = true;
  std::vector<std::pair<int, CompleteHandler>> m_handlers;
  int m_nextHandlerId = 1;
};

}  // namespace kelvo
