#include "screens/children/column_width_sync.h"

#include <algorithm>

namespace kelvo {

void ColumnWidthSync::Report(QObject* owner, Row* row, int column, double width) {
  if (!owner || !row || column < 0 || column >= kColumns) return;
  Entry& entry = m_rows[owner];
  entry.owner = owner;
  entry.row = row;
  entry.widths[column] = width;
  Apply();
}

void ColumnWidthSync::Withdraw(QObject* owner) {
  if (m_rows.erase(owner) > 0) Apply();
}

double ColumnWidthSync::Width(int column) const { return column >= 0 && column < kColumns ? m_applied[column] : 0; }

// Every row hears every column again, so that a row that joined late gets the widths that were settled before it.
void ColumnWidthSync::Apply() {
  std::erase_if(m_rows, [](const auto& pair) { return !pair.second.owner; });
  std::array<double, kColumns> widest{};
  for (const auto& [owner, entry] : m_rows) {
    for (int column = 0; column < kColumns; ++column) widest[column] = std::max(widest[column], entry.widths[column]);
  }
  m_applied = widest;
  for (const auto& [owner, entry] : m_rows) {
    for (int column = 0; column < kColumns; ++column) entry.row->SetColmMinWidth(column, widest[column]);
  }
}

}  // namespace kelvo
