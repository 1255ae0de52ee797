#include "controls/templates.h"

#include <QQmlComponent>

namespace kelvo {

Templates::Templates() { m_engine.addImportPath(":/qml"); }

QQmlComponent* Templates::Component(const QString& name) {
  QQmlComponent*& component = m_components[name];
  if (!component) component = new QQmlComponent(&m_engine, QUrl("qrc:/qml/Kelvo/" + name + ".qml"), &m_engine);
  return component;
}

QQuickItem* Templates::Create(QQmlComponent* component, QQuickItem* parent, const QMetaObject& type) {
  QQmlContext* context = component->creationContext();
  QObject* object = component->beginCreate(context ? context : Instance().m_engine.rootContext());
  auto* item = static_cast<QQuickItem*>(type.cast(object));
  if (item) {
    // The parent comes first, so that bindings to it hold from the start.
    item->setParent(parent);
    item->setParentItem(parent);
    component->completeCreate();
  }
  // Templates are compiled into the program: a broken one is our mistake, and nothing can carry on without it.
  if (!item || component->isError()) {
    qFatal("Can't make a %s from %s: %s", type.className(), qPrintable(component->url().toString()),
           qPrintable(component->errorString()));
  }
  return item;
}

}  // namespace kelvo
