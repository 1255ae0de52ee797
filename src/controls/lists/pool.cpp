#include "controls/lists/pool.h"

#include <QQmlComponent>
#include <QQmlContext>

#include "controls/templates.h"

namespace kelvo {
namespace {

// Far above the screen, and hidden too, so that no idle item is drawn or touched.
constexpr double kParkingHeight = 200000;

void MoveUnder(QQuickItem* item, QQuickItem* parent) {
  // The object tree follows, so that whoever holds the item also destroys it.
  item->setParent(parent);
  item->setParentItem(parent);
}

}  // namespace

SceneObjectPool::SceneObjectPool(QQuickItem* scene) : m_parking(new QQuickItem) {
  m_parking->setObjectName(QStringLiteral("SceneObjectPool"));
  m_parking->setParent(this);
  m_parking->setParentItem(scene);
  m_parking->setPosition({0, -kParkingHeight});
  m_parking->setVisible(false);
  m_parking->setEnabled(false);
}

SceneObjectPool::~SceneObjectPool() {
  // The idle items go with the parking item.
  m_idleTypes.clear();
  m_mapItemType2Pooled.clear();
  delete m_parking.data();
}

bool SceneObjectPool::CheckInstance() {
  if (HasInstance()) return true;
  Log::Error(
      "No SceneObjectPool has been made. Add one to an empty item at the root of the app's scene; the app's window "
      "makes it.");
  return false;
}

QQuickItem* SceneObjectPool::Get(QQmlComponent* source, const QString& itemType, QQuickItem* parent) {
  if (!CheckInstance()) return nullptr;
  SceneObjectPool& pool = Instance();
  std::vector<Idle>& idle = pool.m_mapItemType2Pooled[itemType];
  if (idle.empty()) {
    // A template declared in a screen can't make anything once that screen has begun to be destroyed, which a list
    // of the screen may not know yet.
    const QQmlContext* context = source ? source->creationContext() : nullptr;
    if (!source || (context && !context->isValid())) return nullptr;
    auto* made = Templates::Make(source, parent ? parent : pool.m_parking.data());
    made->setObjectName(itemType);
    const QObject* key = made;
    connect(made, &QObject::destroyed, &pool, [&pool, key] { pool.Forget(key); });
    pool.m_mapUnPooled2ItemType.insert(key, itemType);
    return made;
  }
  const Idle last = idle.back();
  idle.pop_back();
  pool.m_idleTypes.remove(last.key);
  pool.m_mapUnPooled2ItemType.insert(last.key, itemType);
  if (parent) MoveUnder(last.item, parent);
  return last.item;
}

void SceneObjectPool::Return(QQuickItem* obj) {
  if (!CheckInstance() || !obj) return;
  SceneObjectPool& pool = Instance();
  const QObject* key = obj;
  const auto handedOut = pool.m_mapUnPooled2ItemType.constFind(key);
  if (handedOut == pool.m_mapUnPooled2ItemType.cend()) {
    Log::Error("Not an unpooled object: " + obj->objectName());
    return;
  }
  const QString itemType = *handedOut;  // NOLINT(performance-unnecessary-copy-initialization): erased next
  pool.m_mapUnPooled2ItemType.erase(handedOut);
  pool.m_mapItemType2Pooled[itemType].push_back({key, obj});
  pool.m_idleTypes.insert(key, itemType);
  MoveUnder(obj, pool.m_parking);
  obj->setPosition({-obj->width() / 2, -obj->height() / 2});
}

void SceneObjectPool::Destroy(const QString& itemType) {
  if (!CheckInstance()) return;
  SceneObjectPool& pool = Instance();
  const std::vector<Idle> idle = pool.m_mapItemType2Pooled.take(itemType);
  for (const Idle& entry : idle) pool.m_idleTypes.remove(entry.key);
  for (const Idle& entry : idle) delete entry.item;
}

int SceneObjectPool::IdleCount(const QString& itemType) const {
  const auto idle = m_mapItemType2Pooled.constFind(itemType);
  return idle == m_mapItemType2Pooled.cend() ? 0 : static_cast<int>(idle->size());
}

// An item destroyed by whoever held it, or by anyone while it was idle, leaves no trace here.
void SceneObjectPool::Forget(const QObject* obj) {
  m_mapUnPooled2ItemType.remove(obj);
  const QString itemType = m_idleTypes.take(obj);
  if (itemType.isNull()) return;
  std::erase_if(m_mapItemType2Pooled[itemType], [obj](const Idle& entry) { return entry.key == obj; });
}

}  // namespace kelvo
