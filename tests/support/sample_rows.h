#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "controls/lists/base_scroll_item.h"

namespace kelvo {

// The record of a sample row: what a ledger line shows. A height of 0 leaves the row as high as its template.
struct SampleInfo : BaseScrollData<SampleInfo> {
  SampleInfo(QString title, double height = 0) : title(std::move(title)), height(height) {}
  bool operator==(const SampleInfo& other) const {
    return std::tie(title, height, note, amount, glyph, spending) ==
           std::tie(other.title, other.height, other.note, other.amount, other.glyph, other.spending);
  }

  QString title;
  double height;
  QString note;
  QString amount;
  QString glyph;
  bool spending = false;
};

// Makes `count` records titled "Row 0", "Row 1"...
std::vector<RowDataPtr> SampleRecords(int count, double height = 0);

// A list row for the tests, the tour and the benchmarks, registered as SampleRowBase in the module Kelvo.Samples. It
// counts its draws and remembers where the list placed it.
class SampleRow : public BaseScrollItem {
  Q_OBJECT
  Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
  Q_PROPERTY(QString note READ Note NOTIFY contentChanged)
  Q_PROPERTY(QString amount READ Amount NOTIFY contentChanged)
  Q_PROPERTY(QString glyph READ Glyph NOTIFY contentChanged)
  Q_PROPERTY(bool spending READ Spending NOTIFY contentChanged)
  Q_PROPERTY(double rowHeight READ RowHeight NOTIFY contentChanged)

 public:
  using BaseScrollItem::BaseScrollItem;

  // Once for the process.
  static void Register();

  const SampleInfo* Info() const { return DataAs<SampleInfo>(); }
  QString Title() const { return Info() ? Info()->title : QString(); }
  QString Note() const { return Info() ? Info()->note : QString(); }
  QString Amount() const { return Info() ? Info()->amount : QString(); }
  QString Glyph() const { return Info() ? Info()->glyph : QString(); }
  bool Spending() const { return Info() && Info()->spending; }
  double RowHeight() const { return Info() ? Info()->height : 0; }

  double GetItemHeightForData(const RowData* data) const override;
  void OnPositionUpdated(double top, double bottom, double contentTop, double contentBottom) override;

  int draws = 0;
  int clears = 0;
  // top, bottom, window top, window bottom, as the list last told them.
  std::array<double, 4> placed{};

 signals:
  void contentChanged();

 protected:
  void DoSetupContent() override;
  void DoClear() override;
};

}  // namespace kelvo
