/*
 * Fetches archive pages and keeps them by address, so that repeated requests are answered from
 * memory. Get either delivers the kept page or stores a LOADING one, delivers it and starts a
 * fetch, whose answer ends in Receive. There the page is replaced by a VALID one, or dropped and
 * reported as ERROR.
 */
#include "model/history.h"

#include "model/json_reader.h"
#include "model/model_delegate.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace kelvo {
namespace {

constexpr qint64 kPatienceMs = qint64{2} * 60 * 1000;
constexpr qint64 kShelfLifeMs = qint64{24} * 60 * 60 * 1000;
constexpr int kHttpOk = 200;

HistoryDataPtr Covering(const AllowanceHistory& page, HistoryData data) {
  data.DateStart = page.DateStart();
  data.DateEnd = page.DateEnd();
  return std::make_shared<HistoryData>(std::move(data));
}

}  // namespace

void AllowanceHistory::Read(JsonReader& reader) {
  reader.Read("pk", pk);
  m_dateStart.Set(reader.ReadDate("datestart", datestart));
  m_dateEnd.Set(reader.ReadDate("dateend", dateend));
  reader.Read("url", url);
}

TQDate AllowanceHistory::DateStart() const { return m_dateStart.Get(datestart); }

TQDate AllowanceHistory::DateEnd() const { return m_dateEnd.Get(dateend); }

// The year 1 lies before any request, which marks the page as not yet answered for NeedsRequest.
HistoryData::HistoryData(State initialState)
    : requested(Clock::Instance().LocalNow()), fetched(TQDate(1, 1, 1).ToDateTime()), state(initialState) {}

void HistoryData::Read(JsonReader& reader) {
  reader.Read("events", events);
  reader.Read("choreevents", choreevents);
  reader.Read("daytotals", daytotals);
}

bool HistoryData::NeedsRequest() const {
  // Both periods run from the time of the request. A page requested at 10:00 and still unanswered
  // is asked for again after 10:02.
  return requested.msecsTo(Clock::Instance().UtcNow()) > (fetched < requested ? kPatienceMs : kShelfLifeMs);
}

bool HistoryCache::HasValid(const AllowanceHistory& page) const {
  const auto found = m_pages.find(page.url);
  // Age plays no part here: a VALID page past its shelf life still counts until it is replaced or
  // dropped.
  return found != m_pages.end() && found->second->IsValid();
}

void HistoryCache::Get(const AllowanceHistory& page, const PageCallback& deliver) {
  if (const auto found = m_pages.find(page.url); found != m_pages.end() && !found->second->NeedsRequest()) {
    // Passes a pointer of its own, so the page stays alive even if the callback makes the cache
    // drop its entry.
    return deliver(HistoryDataPtr(found->second));
  }
  // The child's record may be replaced before the answer comes, and the caller still waits for it.
  const auto receive = [self = shared_from_this(), page, deliver](int status, const QByteArray& answer,
                                                                  const QString&) {
    self->Receive(page, status, answer, deliver);
  };
  // Copied because the delivery below may replace the record that page refers to.
  const QString url = page.url;
  const HistoryDataPtr loading = Covering(page, HistoryData(HistoryData::State::LOADING));
  // Stored before anything is delivered or fetched, so that another Get for this address finds it
  // instead of starting a second fetch.
  m_pages[url] = loading;
  deliver(loading);
  if (ModelDelegate::HasInstance()) {
    ModelDelegate::Instance().FetchPage(url, receive);
  } else {
    // Status 0 is not a success, so the caller gets an ERROR page.
    receive(0, {}, {});
  }
}

void HistoryCache::Receive(const AllowanceHistory& page, int status, const QByteArray& answer,
                           const PageCallback& deliver) {
  if (status == kHttpOk) {
    auto [record, error] = ReadJson<HistoryData>(answer);
    if (record) {
      record->state = HistoryData::State::VALID;
      record->fetched = Clock::Instance().LocalNow();
      const HistoryDataPtr fetched = Covering(page, std::move(*record));
      m_pages[page.url] = fetched;
      return deliver(fetched);
    }
    Log::Error("Could not deserialize " + error + "   \r\n" + page.url);
  }
  Log::Error("Failed to get " + page.url);
  // ERROR pages are not kept, so the next Get tries again.
  m_pages.erase(page.url);
  deliver(Covering(page, HistoryData(HistoryData::State::ERROR)));
}

}  // namespace kelvo
