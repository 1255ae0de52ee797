/*
 * Exercises three pools: one for scene items grouped by type name, one for plain objects and one
 * for vectors. The scene tests share a small template and a holder, and follow items from being
 * handed out to lying idle under the parking item and back. They also cover what happens when
 * items, or the screen that owns their template, are destroyed outside the pool. Misuse is
 * expected to leave a log line and unchanged counts.
 */
#include "controls/lists/pool.h"

#include <gmock/gmock.h>

#include <QQmlComponent>

#include "controls/templates.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct ScenePool : testing::Test, Stage {
  ScenePool() {
    QQmlEngine& engine = Templates::Instance().Engine();
    // The second argument makes the engine the component's parent, so the engine deletes it and
    // the fixture doesn't have to.
    chip = new QQmlComponent(&engine, &engine);
    chip->setData("import QtQuick; Item { x: 7; y: 9; width: 40; height: 20 }", {});
    holder = Show("Item { width: 500; height: 500 }");
    // Remembers how much was logged during the setup, so that Logged returns just the lines a test
    // causes.
    logged = device.LogLines().size();
  }

  QStringList Logged() const { return device.LogLines().mid(logged); }

  static SceneObjectPool& Pool() { return SceneObjectPool::Instance(); }
  QQuickItem* Get(QQuickItem* parent = nullptr) { return SceneObjectPool::Get(chip, "Chip", parent); }

  QQmlComponent* chip;
  QQuickItem* holder;
  qsizetype logged;
};

TEST_F(ScenePool, HandsOutTheLastReturnedFirst) {
  QQuickItem* a = Get(holder);
  QQuickItem* b = Get(holder);
  QQuickItem* c = Get(holder);
  EXPECT_EQ(a->objectName(), "Chip") << "a new copy is named after its type";
  EXPECT_EQ(a->parentItem(), holder);
  EXPECT_EQ(a->position(), QPointF(7, 9)) << "where the template puts it";
  for (QQuickItem* item : {a, b, c}) SceneObjectPool::Return(item);
  EXPECT_EQ(Pool().IdleCount("Chip"), 3);

  // Idle items come back in reverse order of their return: a, b, c went in, so c, b, a come out.
  EXPECT_EQ(Get(holder), c);
  EXPECT_EQ(Get(holder), b);
  EXPECT_EQ(Get(holder), a);
  EXPECT_NE(Get(holder), a) << "with none idle, a new one";
}

TEST_F(ScenePool, ParksIdleItemsOutOfSight) {
  QQuickItem* item = Get();
  EXPECT_EQ(item->parentItem(), Pool().ParkingItem()) << "without a parent it waits to be moved";
  item->setParentItem(holder);
  item->setPosition({100, 100});
  SceneObjectPool::Return(item);

  QQuickItem* parking = Pool().ParkingItem();
  EXPECT_EQ(item->parentItem(), parking);
  EXPECT_EQ(item->parent(), parking) << "the pool owns what is idle";
  // Half of the item's 40 by 20, negated, puts its centre on the parking item's origin.
  EXPECT_EQ(item->position(), QPointF(-20, -10)) << "centred on the parking place";
  EXPECT_EQ(parking->position(), QPointF(0, -200000));
  EXPECT_FALSE(item->isVisible());
  EXPECT_THAT(finger.All<QQuickItem>(), testing::Not(Contains(item)));

  EXPECT_EQ(Get(), item);
  EXPECT_EQ(item->parentItem(), parking) << "taken without a parent, it stays parked";
  SceneObjectPool::Return(item);
  // Moved while idle, the item must still be at this place when it is handed out again. A new copy
  // would be at the template's 7, 9 instead.
  item->setPosition({5, 6});
  EXPECT_EQ(Get(holder), item);
  EXPECT_EQ(item->parentItem(), holder);
  // The visual parent and the QObject parent both change, so an item in use is destroyed along
  // with its holder.
  EXPECT_EQ(item->parent(), holder);
  EXPECT_EQ(item->position(), QPointF(5, 6)) << "a reused item keeps its local place";
  EXPECT_TRUE(item->isVisible());
}

TEST_F(ScenePool, DestroysOnlyIdleItemsOfAType) {
  // A QPointer turns null when its object is destroyed, which lets the test ask about items that
  // may be gone.
  QPointer<QQuickItem> out = Get(holder);
  QPointer<QQuickItem> idle = Get(holder);
  QPointer<QQuickItem> other = SceneObjectPool::Get(chip, "Other", holder);
  SceneObjectPool::Return(idle);
  SceneObjectPool::Return(other);

  SceneObjectPool::Destroy("Chip");
  EXPECT_TRUE(idle.isNull());
  EXPECT_FALSE(out.isNull());
  EXPECT_FALSE(other.isNull());
  EXPECT_EQ(Pool().IdleCount("Chip"), 0);

  // Destroying the type's idle items doesn't make the pool forget those in use, so this return is
  // accepted without a log line.
  SceneObjectPool::Return(out);
  EXPECT_EQ(Pool().IdleCount("Chip"), 1) << "what was handed out before can still come back";
  EXPECT_EQ(Get(holder), out);
  EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(ScenePool, RefusesWhatItDidNotHandOut) {
  QQuickItem* item = Get(holder);
  SceneObjectPool::Return(item);
  // The item is idle since the first return. Taking it twice would let two callers get the same
  // item.
  SceneObjectPool::Return(item);
  // This item lives on the stack, so a pool that adopted it would end up deleting memory it can't
  // free.
  QQuickItem stranger;
  stranger.setObjectName("Stranger");
  SceneObjectPool::Return(&stranger);
  EXPECT_THAT(Logged(), ElementsAre("Not an unpooled object: Chip", "Not an unpooled object: Stranger"));
  EXPECT_EQ(Pool().IdleCount("Chip"), 1);
}

TEST_F(ScenePool, ForgetsItemsThatTheirHoldersDestroyed) {
  QQuickItem* item = Get(holder);
  EXPECT_TRUE(Pool().IsHandedOut(item));
  // A later item may be created at the same address, so an entry left behind would mistake it for
  // this one.
  delete item;
  EXPECT_FALSE(Pool().IsHandedOut(item));
  QQuickItem* idle = Get(holder);
  SceneObjectPool::Return(idle);
  // An idle item that is destroyed must leave the stack as well, or the next Get would hand out a
  // dangling pointer.
  delete idle;
  EXPECT_EQ(Pool().IdleCount("Chip"), 0);
  EXPECT_NE(Get(holder), nullptr);
}

TEST_F(ScenePool, MakesNothingFromTheTemplateOfAScreenThatIsGoing) {
  // The screen's first child goes before its template does, as a screen is destroyed, while its list may still lay
  // out and ask for rows.
  QQmlComponent screenTemplate(&Templates::Instance().Engine());
  screenTemplate.setData("import QtQuick; Item { Item {} Component { id: row; Item {} } property Component row: row }",
                         {});
  auto* screen = qobject_cast<QQuickItem*>(screenTemplate.create());
  ASSERT_NE(screen, nullptr);
  auto* row = screen->property("row").value<QQmlComponent*>();
  EXPECT_NE(SceneObjectPool::Get(row, "Row", holder), nullptr) << "while the screen lives";
  // Tells a handler that never ran, which leaves this empty, from one that ran and got null.
  std::optional<QQuickItem*> made;
  // Runs in the middle of the delete below, when the first child is gone but the row's component
  // still exists.
  QObject::connect(screen->childItems().first(), &QObject::destroyed,
                   [&] { made = SceneObjectPool::Get(row, "Row", holder); });
  delete screen;
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, nullptr);
}

TEST(ScenePoolMissing, SaysThatNoneWasMade) {
  TestDevice device;
  // The test depends on no pool being there, so it makes a bare device instead of a Stage and
  // stops if another pool is still alive.
  ASSERT_FALSE(SceneObjectPool::HasInstance());
  QQuickItem item;
  EXPECT_EQ(SceneObjectPool::Get(nullptr, "Chip"), nullptr);
  SceneObjectPool::Return(&item);
  SceneObjectPool::Destroy("Chip");
  // Get, Return and Destroy log one line apiece and otherwise do nothing.
  ASSERT_EQ(device.LogLines().size(), 3);
  EXPECT_TRUE(device.LogLines()[0].startsWith("No SceneObjectPool has been made.")) << device.LogLines()[0];
}

TEST(ObjectPool, MakesElementsOnlyWhenNoneIsIdle) {
  TestDevice device;
  int got = 0;
  int released = 0;
  // The first callback runs on every Get, for new and reused elements alike, so three calls count
  // 3 although two elements exist.
  ObjectPool<QString> pool([&](QString&) { ++got; },
                           [&](QString& text) {
                             text = "released";
                             ++released;
                           });
  QString* a = pool.Get();
  QString* b = pool.Get();
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
  pool.Release(a);
  EXPECT_EQ(*a, "released");
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(got, 3);

  pool.Release(b);
  // A second release is logged and refused before the callback, so released stays at 2, once for a
  // and once for b.
  pool.Release(b);
  EXPECT_THAT(device.LogLines(),
              ElementsAre("Internal error. Trying to destroy object that is already released to pool."));
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(released, 2);
}

TEST(ListPool, LendsEmptyListsAndKeepsTheirRoom) {
  std::vector<int>* list = ListPool<int>::Get();
  list->assign({1, 2, 3});
  // Releasing empties the list but keeps its memory, so the next borrower can fill it up to this
  // size without allocating.
  const size_t room = list->capacity();
  ListPool<int>::Release(list);
  std::vector<int>* again = ListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(again->capacity(), room);
  EXPECT_NE(ListPool<int>::Get(), again) << "another while that one is lent";
  ListPool<int>::Release(again);
}

}  // namespace
}  // namespace kelvo
