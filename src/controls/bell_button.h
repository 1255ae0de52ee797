#pragma once

#include <QPointer>

#include "controls/component_ext.h"
#include "controls/label.h"

namespace kelvo {

// The notices bell. It shows while any notice is stored, fills while some are unseen, and rings on every other beat of
// the app's flash clock unless the family has asked it to keep still.
class BellButton : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(BellButtonBase)
  Q_PROPERTY(kelvo::Label* bellImage MEMBER BellImage REQUIRED)
  Q_PROPERTY(QQuickItem* buttonImage MEMBER ButtonImage)
  Q_PROPERTY(QString emptyBell MEMBER EmptyBell)
  Q_PROPERTY(QString filledBell MEMBER FilledBell)
  Q_PROPERTY(QString ringBell MEMBER RingBell)
  Q_PROPERTY(Look look READ CurrentLook NOTIFY lookChanged)
  Q_PROPERTY(int unseenCount READ UnseenCount NOTIFY lookChanged)

 public:
  enum class Look { Hidden, Empty, Filled, Ringing };
  Q_ENUM(Look)

  using ComponentExt::ComponentExt;

  Look CurrentLook() const { return m_look; }
  int NotificationsCount() const { return m_notifications_count; }
  int UnseenCount() const { return m_unseen_count; }

  // Reads the notices afresh; the bell changes its look at the next beat.
  void OnNotificationsChanged();
  // One beat of the flash clock.
  void OnBlink(int count);

  QString EmptyBell = "notifications_none";
  QString FilledBell = "notifications";
  QString RingBell = "notifications_active";
  kelvo::Label* BellImage = nullptr;
  // May be absent.
  QQuickItem* ButtonImage = nullptr;

 signals:
  void lookChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void FollowBlinker();
  void Show(Look look, const QString& picture);
  void Ring();

  int m_notifications_count = 0;
  int m_unseen_count = 0;
  bool m_has_unseen_notifications = false;
  Look m_look = Look::Hidden;
  int m_beat = 0;
  bool m_listening = false;
};

}  // namespace kelvo
