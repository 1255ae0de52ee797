#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>

namespace kelvo {

// The labels of one row that shrink to fit, so that they shrink as one: each says the size at which its own text
// fits, and all of them show the smallest of those.
class ShrinkGroup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int size READ Size NOTIFY sizeChanged)

 public:
  using QObject::QObject;

  // The size the row's labels show, or 0 while none of them has a size to give.
  int Size() const { return m_size; }
  // Sets the size at which `member` fits; 0 takes it out of the row, as its end does.
  Q_INVOKABLE void offer(QObject* member, int size);

 signals:
  void sizeChanged();

 private:
  void Update();

  QHash<const QObject*, int> m_sizes;
  int m_size = 0;
};

}  // namespace kelvo
