#pragma once

#include <QAccessible>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <vector>

namespace kelvo {

class TQ2DScrollRect;

// A part of a long page that is made only once some of it comes into the sight of the scroll view that holds it, as a
// list makes its rows; until then it keeps the place of one view's height, about what a part of a page takes. Once made
// it stays. It is made at once where no view scrolls it or an assistive technology reads the window, and when the
// keyboard's focus reaches it, which then goes on to the first control in it (or the last, going backwards).
class DeferredPart : public QQuickItem, public QAccessible::ActivationObserver {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "content")
  Q_PROPERTY(QQmlComponent* content MEMBER m_content REQUIRED)
  Q_PROPERTY(QQuickItem* item READ Item NOTIFY Made)

 public:
  explicit DeferredPart(QQuickItem* parent = nullptr);
  ~DeferredPart() override;

  QQuickItem* Item() const { return m_item; }
  // Makes it now, in sight or not; nothing when it is made already.
  void Make();

 signals:
  void Made(QQuickItem* item);

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;
  void focusInEvent(QFocusEvent* event) override;
  // A screen reader that starts later reads the whole page too.
  void accessibilityActiveChanged(bool active) override;

 private:
  // Finds the scroll view that holds it, again whenever it moves to another parent or window.
  void Watch();
  void StopWatching();
  void KeepPlace();
  bool InSight();
  void FitItem();

  QQmlComponent* m_content = nullptr;
  QPointer<QQuickItem> m_item;
  QPointer<TQ2DScrollRect> m_view;
  std::vector<QMetaObject::Connection> m_watching;
  bool m_backwards = false;
  // Whether a screen reader reads the window, as the platform last told.
  bool m_screenReader = QAccessible::isActive();
};

}  // namespace kelvo
