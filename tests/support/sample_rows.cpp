/*
 * Supplies numbered records and a list row that shows them, counts its draws and clears, and keeps
 * the last position it was told. Drawing and clearing both emit contentChanged, so bindings read
 * the record again.
 */
#include "support/sample_rows.h"

#include <QQmlEngine>

namespace kelvo {

std::vector<RowDataPtr> SampleRecords(int count, double height) {
  std::vector<RowDataPtr> records;
  records.reserve(count);
  for (int index = 0; index < count; ++index) {
    records.push_back(std::make_shared<SampleInfo>("Row " + QString::number(index), height));
  }
  return records;
}

void SampleRow::Register() {
  static const bool once = [] {
    qmlRegisterType<SampleRow>("Kelvo.Samples", 1, 0, "SampleRowBase");
    return true;
  }();
  Q_UNUSED(once);
}

double SampleRow::GetItemHeightForData(const RowData* data) const {
  const auto* info = dynamic_cast<const SampleInfo*>(data);
  // A height of 0 or less, or a record of another type, falls back to the base class's height.
  return info && info->height > 0 ? info->height : BaseScrollItem::GetItemHeightForData(data);
}

void SampleRow::OnPositionUpdated(double top, double bottom, double contentTop, double contentBottom) {
  placed = {top, bottom, contentTop, contentBottom};
}

void SampleRow::DoSetupContent() {
  ++draws;
  // Matches the height that GetItemHeightForData gives for the same record.
  if (RowHeight() > 0) setHeight(RowHeight());
  emit contentChanged();
}

void SampleRow::DoClear() {
  ++clears;
  emit contentChanged();
}

}  // namespace kelvo
