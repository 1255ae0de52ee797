#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "model/events.h"
#include "platform/callback.h"

namespace kelvo {

// Names one archive page of a child's history.
class AllowanceHistory {
 public:
  void Read(JsonReader& reader);

  TQDate DateStart() const;
  TQDate DateEnd() const;

  int pk = 0;
  QString datestart;
  QString dateend;
  QString url;

 private:
  IsoDateField m_dateStart;
  IsoDateField m_dateEnd;
};

using AllowanceHistoryPtr = std::shared_ptr<AllowanceHistory>;

// The content of an archive page, and how far its fetching has come.
class HistoryData {
 public:
  enum class State { EMPTY = 0, LOADING = 1, VALID = 2, ERROR = 3 };

  explicit HistoryData(State initialState = State::EMPTY);

  void Read(JsonReader& reader);

  // After two minutes without an answer, or a day after one.
  bool NeedsRequest() const;
  bool IsEmpty() const { return state == State::EMPTY; }
  bool IsLoading() const { return state == State::LOADING; }
  bool IsValid() const { return state == State::VALID; }
  bool IsError() const { return state == State::ERROR; }

  std::vector<AllowanceEventPtr> events;
  std::vector<ChoreEventPtr> choreevents;
  std::vector<AllowanceDayTotalPtr> daytotals;
  QDateTime requested;
  QDateTime fetched;
  State state;
  // An EMPTY page covers no days.
  TQDate DateStart;
  TQDate DateEnd;
};

using HistoryDataPtr = std::shared_ptr<HistoryData>;

// The archive pages of one child that are fetched or on their way, by address.
class HistoryCache : public std::enable_shared_from_this<HistoryCache> {
 public:
  using PageCallback = Callback<const HistoryDataPtr&>;

  bool HasValid(const AllowanceHistory& page) const;
  // Delivers the kept page at once, or a LOADING one at once and a VALID or ERROR one later.
  void Get(const AllowanceHistory& page, const PageCallback& deliver);

 private:
  void Receive(const AllowanceHistory& page, int status, const QByteArray& answer, const PageCallback& deliver);

  std::map<QString, HistoryDataPtr> m_pages;
};

}  // namespace kelvo
