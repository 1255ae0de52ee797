#pragma once

#include <gtest/gtest.h>

#include "model/decimal.h"
#include "model/json_reader.h"
#include "model/tq_date.h"
#include "support/printers.h"

// Short ways to write amounts, days and records in a test.
namespace kelvo {

inline Decimal Amount(const QString& text) { return Decimal::Parse(text).value(); }
inline TQDate IsoDay(const QString& text) { return TQDate::FromIsoDateString(text).value(); }
// Of a time such as "2025-03-12T10:00Z".
inline qint64 UnixSeconds(const QString& text) { return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch(); }

template <typename Record>
std::shared_ptr<Record> RecordFrom(const QByteArray& json) {
  auto record = std::make_shared<Record>();
  EXPECT_EQ(JsonReader::Parse(json, [&](JsonReader& reader) { record->Read(reader); }), "");
  return record;
}

}  // namespace kelvo
