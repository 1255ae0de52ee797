#pragma once

#include "controls/button.h"
#include "controls/label.h"

namespace kelvo {

// The parental lock in the top bars. It shows whether the lock is open, and flashes while it is, on the beat of the
// app's flash clock. A tap closes an open lock and asks for the parental passcode to open a closed one; without
// passcodes on this device it says so.
class LockButton : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(LockButtonBase)
  Q_PROPERTY(kelvo::Label* imageLock MEMBER ImageLock REQUIRED)
  Q_PROPERTY(QString lockState MEMBER LockState)
  Q_PROPERTY(QString unlockStateWhite MEMBER UnlockStateWhite)
  Q_PROPERTY(QString unlockStateBlack MEMBER UnlockStateBlack)
  Q_PROPERTY(Look look READ CurrentLook NOTIFY lookChanged)

 public:
  // The open lock flashes between its quiet and its bright look.
  enum class Look { Locked, UnlockedQuiet, UnlockedBright };
  Q_ENUM(Look)

  using Button::Button;

  Look CurrentLook() const { return m_look; }
  void OnLockClick();
  // One beat of the flash clock.
  void OnBlink(int count);

  QString LockState = "lock";
  QString UnlockStateWhite = "lock_open";
  QString UnlockStateBlack = "lock_open";
  Label* ImageLock = nullptr;

 signals:
  void lookChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void OnClick() override;

 private:
  void Show(Look look, const QString& picture);
  // The flash clock runs only while something flashes, so the button listens only while its lock is open.
  void FollowLock();

  Look m_look = Look::Locked;
  int m_beat = 0;
  bool m_listening = false;
};

}  // namespace kelvo
