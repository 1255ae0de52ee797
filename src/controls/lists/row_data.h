#pragma once

#include <QString>
#include <memory>

namespace kelvo {

// What a list row shows. Lists refill a row only when its new record differs from the one it shows, so every record
// says what makes two of its kind equal. Derive from RowRecord<T> rather than from this.
class RowData {
 public:
  virtual ~RowData() = default;
  // False for a record of another type.
  virtual bool Equals(const RowData& other) const = 0;
};

using RowDataPtr = std::shared_ptr<const RowData>;

// Gives T's operator== to the lists. T is the record class itself.
template <typename T>
class RowRecord : public RowData {
 public:
  bool Equals(const RowData& other) const override {
    const auto* same = dynamic_cast<const T*>(&other);
    return same && static_cast<const T&>(*this) == *same;
  }
};

// The base of the records of the virtualized lists. Each record gets an identifier of its own, which equal records
// don't share.
template <typename T>
class BaseScrollData : public RowRecord<T> {
 public:
  BaseScrollData();
  BaseScrollData(const BaseScrollData&) : BaseScrollData() {}
  BaseScrollData& operator=(const BaseScrollData&) { return *this; }

  // 24 characters of Base64.
  const QString& Identifier() const { return m_identifier; }

 private:
  QString m_identifier;
};

// A random identifier of 16 bytes in Base64, for records.
QString NewRecordIdentifier();

template <typename T>
BaseScrollData<T>::BaseScrollData() : m_identifier(NewRecordIdentifier()) {}

// Compares records by identifier rather than by what they hold.
struct BaseScrollDataComparer {
  template <typename T>
  bool operator()(const BaseScrollData<T>& a, const BaseScrollData<T>& b) const {
    return a.Identifier() == b.Identifier();
  }
};

}  // namespace kelvo
