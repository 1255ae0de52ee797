/*
 * Builds a test device of the wanted kind and compiles QML snippets for Show to put on the canvas.
 */
#include "support/stage.h"

#include <QQmlComponent>

namespace kelvo {

Stage::Stage(DeviceKind kind) : device({.device = kind}) {}

QQmlComponent* Stage::Compile(const QString& qml) {
  QQmlEngine& engine = Templates::Instance().Engine();
  // Parented to the engine, so the component lives until the engine is destroyed.
  auto* component = new QQmlComponent(&engine, &engine);
  component->setData("import QtQuick; import QtQuick.Layouts; import Kelvo.Controls; " + qml.toUtf8(), {});
  return component;
}

}  // namespace kelvo
