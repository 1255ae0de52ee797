/*
 * Backs a list row that shows a SampleChildInfo and counts its draws and scroll notices. Each draw
 * emits drawn, the notify signal of the row's properties, so that bindings in a template read the
 * title, note and accent of the current record again.
 */
#include "support/sample_child_rows.h"

namespace kelvo {

RowDataPtr SampleChild(QString title, QString note, int accent) {
  return std::make_shared<SampleChildInfo>(std::move(title), std::move(note), accent);
}

void SampleChildRow::Register() {
  // A static local is initialised once, so repeated calls don't register the type again.
  static const int type = qmlRegisterType<SampleChildRow>("KelvoTests", 1, 0, "SampleChildRow");
  Q_UNUSED(type);
}

QString SampleChildRow::Title() const {
  return DataAs<SampleChildInfo>() ? DataAs<SampleChildInfo>()->title : QString();
}

QString SampleChildRow::Note() const { return DataAs<SampleChildInfo>() ? DataAs<SampleChildInfo>()->note : QString(); }

int SampleChildRow::Accent() const { return DataAs<SampleChildInfo>() ? DataAs<SampleChildInfo>()->accent : 0; }

void SampleChildRow::DoSetupContent() {
  ++draws;
  emit drawn();
}

void SampleChildRow::DoScrollOffsetRange(double, double) { ++scrollNotices; }

}  // namespace kelvo
