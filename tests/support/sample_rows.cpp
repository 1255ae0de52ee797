#include "support/sample_rows.h"

namespace kelvo {

RowDataPtr Sample(QString title, QString note, int accent) {
  return std::make_shared<SampleInfo>(std::move(title), std::move(note), accent);
}

void SampleRow::Register() {
  static const int type = qmlRegisterType<SampleRow>("KelvoTests", 1, 0, "SampleRow");
  Q_UNUSED(type);
}

QString SampleRow::Title() const { return DataAs<SampleInfo>() ? DataAs<SampleInfo>()->title : QString(); }

QString SampleRow::Note() const { return DataAs<SampleInfo>() ? DataAs<SampleInfo>()->note : QString(); }

int SampleRow::Accent() const { return DataAs<SampleInfo>() ? DataAs<SampleInfo>()->accent : 0; }

void SampleRow::DoSetupContent() {
  ++draws;
  emit drawn();
}

void SampleRow::DoScrollOffsetRange(double, double) { ++scrollNotices; }

}  // namespace kelvo
