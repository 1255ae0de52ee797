#include "controls/lists/base_scroll_item.h"

namespace kelvo {

BaseScrollItem::BaseScrollItem(QQuickItem* parent) : ComponentExt(parent) {}

BaseScrollItem::~BaseScrollItem() = default;

void BaseScrollItem::Clear() {
  m_data.reset();
  DoClear();
}

bool BaseScrollItem::SetupContent(RowDataPtr data) {
  if (m_data && data && m_data->Equals(*data)) return false;
  m_data = std::move(data);
  DoSetupContent();
  return true;
}

QString BaseScrollItem::ItemType() const {
  // A template that declares properties of its own gets a type of its own, which is named after the class with
  // "_QML" and a number appended.
  const QMetaObject* type = metaObject();
  while (type->superClass() && QByteArrayView(type->className()).contains("_QML")) type = type->superClass();
  const QString name = QString::fromLatin1(type->className());
  return name.mid(name.lastIndexOf(':') + 1);
}

double BaseScrollItem::GetItemHeightForData(const RowData*) const { return Height(); }

void BaseScrollItem::DoScrollOffsetRange(double, double) {}

void BaseScrollItem::OnPositionUpdated(double, double, double, double) {}

}  // namespace kelvo
