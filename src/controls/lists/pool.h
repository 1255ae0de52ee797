#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "platform/log.h"
#include "platform/single_instance.h"

class QQmlComponent;

namespace kelvo {

// Keeps idle row views and the sub-views of rows alive for the next row that scrolls into view, so that scrolling a
// long list makes almost no new items. Items are kept by an item type: a row's ItemType, or a key that a row picks for
// its sub-views. The app's window makes the one pool; idle items wait under a hidden item of it, far above the screen.
class SceneObjectPool : public QObject, public SingleInstance<SceneObjectPool> {
  Q_OBJECT

 public:
  explicit SceneObjectPool(QQuickItem* scene);
  ~SceneObjectPool() override;

  // The most recently returned idle item of `itemType`, or a new one made from `source` and named `itemType`. With a
  // parent it goes there keeping its local position; without one it stays parked. Null when there is no pool, or when
  // a new one is needed and `source` belongs to a screen that is being destroyed.
  static QQuickItem* Get(QQmlComponent* source, const QString& itemType, QQuickItem* parent = nullptr);
  template <typename Item>
  static Item* Get(QQmlComponent* source, const QString& itemType, QQuickItem* parent = nullptr) {
    return qobject_cast<Item*>(Get(source, itemType, parent));
  }
  // Takes back an item that Get handed out. The caller clears it first.
  static void Return(QQuickItem* obj);
  // Destroys the idle items of `itemType`. Those handed out stay theirs and may still be returned.
  static void Destroy(const QString& itemType);

  // Where idle items wait.
  QQuickItem* ParkingItem() const { return m_parking; }
  int IdleCount(const QString& itemType) const;
  bool IsHandedOut(const QQuickItem* obj) const { return m_mapUnPooled2ItemType.contains(obj); }

 private:
  struct Idle {
    const QObject* key;
    QQuickItem* item;
  };

  static bool CheckInstance();
  void Forget(const QObject* obj);

  QPointer<QQuickItem> m_parking;
  // The most recently returned last.
  QHash<QString, std::vector<Idle>> m_mapItemType2Pooled;
  QHash<const QObject*, QString> m_mapUnPooled2ItemType;
  QHash<const QObject*, QString> m_idleTypes;
};

// A pool of plain objects: Get hands out an idle one or a new one, Release takes it back. The pool owns every object
// it made, handed out or not.
template <typename T>
class ObjectPool {
 public:
  explicit ObjectPool(std::function<void(T&)> actionOnGet = {}, std::function<void(T&)> actionOnRelease = {})
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  T* Get() {
    T* element;
    if (m_Stack.empty()) {
      m_all.push_back(std::make_unique<T>());
      element = m_all.back().get();
    } else {
      element = m_Stack.top();
      m_Stack.pop();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(T* element) {
    if (!m_Stack.empty() && m_Stack.top() == element) {
      Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push(element);
  }

  int countAll() const { return static_cast<int>(m_all.size()); }
  int countActive() const { return countAll() - countInactive(); }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }

 private:
  std::vector<std::unique_ptr<T>> m_all;
  std::stack<T*> m_Stack;
  std::function<void(T&)> m_ActionOnGet;
  std::function<void(T&)> m_ActionOnRelease;
};

// Empty lists to borrow while building something, one shared pool for each element type. Main thread only.
template <typename T>
class ListPool {
 public:
  // An empty list; give it back with Release.
  static std::vector<T>* Get() { return Pool().Get(); }
  // Empties the list, keeping its capacity. The caller must not use it afterwards.
  static void Release(std::vector<T>* list) { Pool().Release(list); }
  // Lists lent and not given back yet.
  static int countActive() { return Pool().countActive(); }

 private:
  // Idle lists are empty, so nothing of one app is left for the next one in the same process.
  static ObjectPool<std::vector<T>>& Pool() {
    static ObjectPool<std::vector<T>> s_ListPool({}, [](std::vector<T>& list) { list.clear(); });
    return s_ListPool;
  }
};

// A list borrowed from ListPool for one scope and given back however the scope is left.
template <typename T>
class PooledList {
 public:
  PooledList() : m_list(ListPool<T>::Get()) {}
  ~PooledList() { ListPool<T>::Release(m_list); }
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;

  std::vector<T>& operator*() const { return *m_list; }
  std::vector<T>* operator->() const { return m_list; }

 private:
  std::vector<T>* m_list;
};

}  // namespace kelvo
