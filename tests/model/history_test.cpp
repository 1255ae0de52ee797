/*
 * Tests how a child's record fetches, keeps and hands out its history pages. A test asks by index
 * or by dates, then plays the service by calling the answer stored with a fetch. Pages come back
 * through Note, which adds their state and month to one list, and TakeDelivered empties that list
 * so that the next check sees only what is new.
 */
#include "model/history.h"

#include "model/model_fixture.h"

namespace kelvo {
namespace {

const QByteArray kPage = R"({"events": [{"pk": 1}], "choreevents": [], "daytotals": [{"date": "2024-02-02"}]})";

class Archive : public ModelFixture {
 protected:
  static AllowancePtr NewChild() {
    // Index 0 is the page listed last, "new", and index 1 is "old". The two share 1 February, the
    // end of one and the start of the other.
    return RecordFrom<Allowance>(R"({"history": [{"datestart": "2024-01-01", "dateend": "2024-02-01", "url": "old"},
                                                 {"datestart": "2024-02-01", "dateend": "2024-03-01", "url": "new"}]})");
  }

  void Ask(int rindex) {
    child->getHistory(rindex, [this, rindex](int index, const HistoryDataPtr& page) {
      EXPECT_EQ(index, rindex);
      Note(page);
    });
  }

  void Note(const HistoryDataPtr& page) {
    const QStringList states{"empty", "loading", "valid", "error"};
    // The enum's value picks the word, so the list must keep the enum's order.
    delivered << states[static_cast<int>(page->state)] +
                     (page->IsEmpty() ? "" : " " + page->DateStart.AbbreviatedMonthName());
    lastPage = page;
  }

  QString TakeDelivered() { return std::exchange(delivered, {}).join(", "); }

  AllowancePtr child = NewChild();
  QStringList delivered;
  HistoryDataPtr lastPage;
};

TEST_F(Archive, ByIndexDeliversOnlyThatPageEvenIfANeighbourSharesADay) {
  Ask(0);
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_EQ(fetches[0].url, "new");
  fetches[0].answer(200, kPage, "");
  EXPECT_EQ(lastPage->events.size(), 1u);
  EXPECT_EQ(lastPage->DateEnd, IsoDay("2024-03-01"));
  Ask(2);
  Ask(-1);
  EXPECT_EQ(TakeDelivered(), "loading Feb, valid Feb, empty, empty");
}

TEST_F(Archive, ByDatesDeliversEveryPageThatTouchesThem) {
  const auto note = [this](const HistoryDataPtr& page) { Note(page); };
  child->getHistory(IsoDay("2024-03-02"), IsoDay("2024-04-01"), note);
  child->getHistory(IsoDay("2024-02-01"), IsoDay("2024-02-01"), note);
  // Both ends of a page count, so 1 February loads both pages, the older first, while 2 March lies
  // past them and gives one empty page.
  EXPECT_EQ(TakeDelivered(), "empty, loading Jan, loading Feb");

  fetches.at(0).answer(200, kPage, "");
  // The older page alone does not count while the newer one is still on its way.
  EXPECT_EQ(child->getLoadedHistoryCount(), 0);
  fetches.at(1).answer(200, kPage, "");
  EXPECT_EQ(child->getLoadedHistoryCount(), 2);
  EXPECT_EQ(Allowance(*child).getLoadedHistoryCount(), 0);
}

TEST_F(Archive, WaitsTwoMinutesForAPageAndKeepsItForADay) {
  const auto askAfter = [this](double seconds) {
    device.Time().Jump(seconds);
    Ask(0);
    return fetches.size();
  };
  EXPECT_EQ(askAfter(0), 1u);
  // At 120 seconds the first fetch is still waited for; one second more starts a second.
  EXPECT_EQ(askAfter(120), 1u);
  EXPECT_EQ(askAfter(1), 2u);
  fetches[1].answer(200, kPage, "");
  TakeDelivered();
  EXPECT_EQ(askAfter(23 * 3600), 2u);
  // By now the page is 25 hours old, so it is fetched again.
  EXPECT_EQ(askAfter(2 * 3600), 3u);
  EXPECT_EQ(TakeDelivered(), "valid Feb, loading Feb");
}

TEST_F(Archive, ReportsAFailedPageAndFetchesItAgainNextTime) {
  const std::pair<int, QByteArray> answers[] = {
      {404, kPage}, {200, ""}, {200, kPage.left(30)}, {200, R"({"daytotals": [{"date": "never"}]})"}};
  for (const auto& [status, body] : answers) {
    // Clearing makes at(0) the fetch of this round, and its being there shows that the last
    // failure was not kept.
    fetches.clear();
    Ask(1);
    fetches.at(0).answer(status, body, "");
    EXPECT_EQ(TakeDelivered(), "loading Jan, error Jan") << body.toStdString();
    EXPECT_EQ(device.LogLines().last(), "Failed to get old");
  }
}

TEST_F(Archive, APageOnItsWayOutlivesTheRecordAndReachesItsSuccessor) {
  Ask(0);
  const AllowancePtr successor = NewChild();
  successor->CopyNonProfileData(*child);
  child = successor;
  fetches.at(0).answer(200, kPage, "");
  Ask(0);
  EXPECT_EQ(TakeDelivered(), "loading Feb, valid Feb, valid Feb");
}

}  // namespace
}  // namespace kelvo
