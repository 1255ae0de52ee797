#pragma once

#include <QHash>
#include <QQmlEngine>
#include <QQuickItem>

#include "platform/single_instance.h"

class QQmlComponent;

namespace kelvo {

// Makes items from QML templates, compiling each on its first use.
class Templates : public SingleInstance<Templates> {
 public:
  Templates();

  // `name` is the module and the file, such as "Controls/Button". The item belongs to `parent`.
  template <typename Item = QQuickItem>
  static Item* Make(const QString& name, QQuickItem* parent) {
    return Make<Item>(Instance().Component(name), parent);
  }

  // The same from a Component that a template handed over.
  template <typename Item = QQuickItem>
  static Item* Make(QQmlComponent* component, QQuickItem* parent) {
    return static_cast<Item*>(Create(component, parent, Item::staticMetaObject));
  }

  QQmlComponent* Component(const QString& name);
  QQmlEngine& Engine() { return m_engine; }

 private:
  static QQuickItem* Create(QQmlComponent* component, QQuickItem* parent, const QMetaObject& type);

  QQmlEngine m_engine;
  QHash<QString, QQmlComponent*> m_components;
};

}  // namespace kelvo
