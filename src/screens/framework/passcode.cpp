/*
 * Gathers digits into one or two four-digit lists and hands the finished text to the listeners.
 * SetType picks the mode and empties both lists; it or Clear must run before another code is
 * typed, since completing one does not empty them.
 */
#include "screens/framework/passcode.h"

#include <algorithm>

namespace kelvo {

void Passcode::SetType(PasscodeType type) {
  m_isCreation = type == PasscodeType::Create || type == PasscodeType::CreateChild;
  Clear();
}

void Passcode::Clear() {
  m_currentPosition = 0;
  m_firstCode.clear();
  m_secondCode.clear();
  m_isFirstStep = true;
}

void Passcode::SetNumber(int digit) {
  ++m_currentPosition;
  if (m_isCreation && m_isFirstStep) {
    m_firstCode.push_back(digit);
    if (m_currentPosition == kLength) {
      // The fourth digit starts the second typing at position 0, while m_firstCode stays for the
      // comparison.
      m_isFirstStep = false;
      m_currentPosition = 0;
    }
    return;
  }
  if (m_isCreation) {
    m_secondCode.push_back(digit);
    if (m_secondCode.size() != kLength) return;
    m_isFirstStep = true;
    // Typing 1234 and then 1243 reports an empty text.
    Complete(m_firstCode == m_secondCode ? Written(m_firstCode) : QString());
    return;
  }
  m_firstCode.push_back(digit);
  if (m_firstCode.size() == kLength) Complete(Written(m_firstCode));
}

void Passcode::DeleteLastNumber() {
  if (m_currentPosition <= 0) return;
  --m_currentPosition;
  std::vector<int>& digits = m_isFirstStep ? m_firstCode : m_secondCode;
  // With 1, 2, 3 typed, the position drops to 2 and the 3 at index 2 goes.
  if (m_currentPosition < static_cast<int>(digits.size())) digits.erase(digits.begin() + m_currentPosition);
}

int Passcode::AddEnterCompleteHandler(CompleteHandler handler) {
  m_handlers.emplace_back(m_nextHandlerId, std::move(handler));
  return m_nextHandlerId++;
}

void Passcode::RemoveEnterCompleteHandler(int id) {
  std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
}

void Passcode::Complete(const QString& code) const {
  // A handler may remove itself.
  const auto handlers = m_handlers;
  for (const auto& [id, handler] : handlers) handler(code);
}

QString Passcode::Written(const std::vector<int>& digits) {
  QString code;
  // Leading zeros stay: 0, 0, 4, 2 gives "0042".
  for (const int digit : digits) code += QString::number(digit);
  return code;
}

}  // namespace kelvo
