/*
 * Turns a family or an archive page into bytes and back. Codec wraps a QDataStream and hands each
 * value to its Fields list if it has one, to the vector overload if it is a list, and to the
 * stream operators otherwise, so nested records unfold by recursion. The bytes hold a format
 * number and then bare values without names, so the order within the lists is the format. Decoding
 * gives a complete document or nothing.
 */
#include "devserver/storage/documents.h"

#include <QDataStream>
#include <QIODevice>

namespace kelvo::devserver {
namespace {

// Raise this with every change to the lists below: data in another format is refused, not misread.
constexpr qint32 kFormat = 1;

// Each record's fields are listed once, for both directions.
void Fields(auto& io, Schedule& r) {
  io(r.repeat, r.period, r.offsets, r.firstWeekday, r.start, r.sharing, r.rotation, r.rotationOffset, r.keepUndone,
     r.keepMaxDays);
}
void Fields(auto& io, Entry& r) {
  io(r.key, r.code, r.day, r.second, r.value, r.whole, r.level, r.description, r.approved, r.ignored, r.approval,
     r.account, r.otherAccount, r.mirror, r.parentEntry, r.parentInstance);
}
void Fields(auto& io, ChoreLabel& r) { io(r.name, r.description, r.picture, r.theme); }
void Fields(auto& io, Instance& r) {
  io(r.key, r.group, r.assignment, r.definition, r.label, r.kind, r.value, r.order, r.first, r.last, r.doneOn, r.doneBy,
     r.doneRank, r.photo, r.approved, r.ignored);
}
void Fields(auto& io, Account& r) {
  io(r.key, r.name, r.picture, r.inserted, r.goal, r.depositPercent, r.stopAtGoal, r.opening, r.deleted);
}
void Fields(auto& io, PageLink& r) { io(r.key, r.first, r.last, r.name); }
void Fields(auto& io, Child& r) {
  io(r.key, r.name, r.passcode, r.picture, r.avatar, r.order, r.level, r.inserted, r.updated, r.daily, r.weekly,
     r.monthly, r.liveFrom, r.opening, r.accounts, r.entries, r.instances, r.pages);
}
void Fields(auto& io, Assignment& r) { io(r.key, r.child, r.value, r.order, r.inserted); }
void Fields(auto& io, Group& r) { io(r.key, r.definition, r.label, r.kind, r.paused, r.schedule, r.assignments); }
void Fields(auto& io, Definition& r) { io(r.key, r.label, r.inserted); }
void Fields(auto& io, Notice& r) { io(r.key, r.kind, r.child, r.subject, r.value, r.text, r.time); }
void Fields(auto& io, Settings& r) {
  io(r.passcode, r.zone, r.locale, r.currency, r.period, r.payWeekday, r.payMonthDays, r.approval, r.chorePhotos,
     r.childSort);
  // Only the values are stored, not the names. Decoding fills the flags that a default-made
  // Settings already holds, so writer and reader need the same flags in the same order, and
  // changing that set changes the format.
  for (auto& [name, value] : r.flags) io(value);
}
void Fields(auto& io, Family& r) {
  io(r.joined, r.updateCount, r.day, r.settings, r.children, r.groups, r.definitions, r.notices);
}
void Fields(auto& io, DayTotal& r) { io(r.account, r.day, r.start, r.end); }
void Fields(auto& io, History& r) { io(r.child, r.entries, r.instances, r.totals); }

// Reads or writes values, as the stream's device allows.
class Codec {
 public:
  Codec(QByteArray* bytes, QIODevice::OpenMode mode) : m_stream(bytes, mode), m_reading(mode == QIODevice::ReadOnly) {
    // Pinned so that the bytes of Qt's own types stay the same when the service is built with a
    // later Qt.
    m_stream.setVersion(QDataStream::Qt_6_4);
  }

  // The fold over the comma runs from left to right, which makes the order of the arguments the
  // order of the bytes.
  void operator()(auto&... values) { (Pass(values), ...); }
  bool Ok() const { return m_stream.status() == QDataStream::Ok; }

 private:
  template <typename Value>
  void Pass(Value& value) {
    if constexpr (requires { Fields(*this, value); }) {
      Fields(*this, value);
    } else if (m_reading) {
      m_stream >> value;
    } else {
      m_stream << value;
    }
  }

  // A list is its length and then its elements: three entries become the number 3 and three
  // records.
  template <typename Value>
  void Pass(std::vector<Value>& values) {
    auto count = static_cast<quint32>(values.size());
    Pass(count);
    if (m_reading) values.clear();
    // Stopping at the first failed read keeps a damaged, huge count from growing the list long
    // after the data has run out.
    for (quint32 index = 0; index < count && Ok(); ++index) Pass(m_reading ? values.emplace_back() : values[index]);
  }

  QDataStream m_stream;
  bool m_reading;
};

// Takes a copy because the Fields lists, which also serve reading, need values they could change.
template <typename Document>
QByteArray EncodeDocument(Document document) {
  QByteArray bytes;
  qint32 format = kFormat;
  Codec(&bytes, QIODevice::WriteOnly)(format, document);
  return bytes;
}

template <typename Document>
std::optional<Document> DecodeDocument(QByteArray bytes) {
  Codec codec(&bytes, QIODevice::ReadOnly);
  qint32 format = 0;
  codec(format);
  // Empty input ends here too: the failed read leaves 0, which is not kFormat.
  if (format != kFormat) return std::nullopt;
  Document document;
  codec(document);
  // Data cut short at any point sets the stream's status, so a half-filled document is never
  // returned.
  return codec.Ok() ? std::optional(std::move(document)) : std::nullopt;
}

}  // namespace

QByteArray Encode(const Family& family) { return EncodeDocument(family); }
QByteArray Encode(const History& page) { return EncodeDocument(page); }
std::optional<Family> DecodeFamily(const QByteArray& bytes) { return DecodeDocument<Family>(bytes); }
std::optional<History> DecodeHistory(const QByteArray& bytes) { return DecodeDocument<History>(bytes); }

}  // namespace kelvo::devserver
