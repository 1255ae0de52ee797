#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <map>

namespace kelvo {

// Lines up the columns of a list whose rows are separate items: each row, and the header, reports how wide each of
// its cells wants to be, and every one of them is told the widest of each column as its cells' least width. A row that
// goes, or is emptied, is withdrawn and stops counting.
class ColumnWidthSync {
 public:
  static constexpr int kColumns = 4;

  // A row of the table: it sets the least width of its cells.
  class Row {
   public:
    virtual void SetColmMinWidth(int column, double width) = 0;

   protected:
    ~Row() = default;
  };

  // `owner` is the row's item, by which a row that has been destroyed is forgotten.
  void Report(QObject* owner, Row* row, int column, double width);
  void Withdraw(QObject* owner);
  // The widest width reported for a column.
  double Width(int column) const;

 private:
  struct Entry {
    QPointer<QObject> owner;
    Row* row = nullptr;
    std::array<double, kColumns> widths{};
  };

  void Apply();

  std::map<const QObject*, Entry> m_rows;
  std::array<double, kColumns> m_applied{};
};

}  // namespace kelvo
