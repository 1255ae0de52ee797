/*
 * Opens the full-screen prompts (the tip of the day, the request for a review and the new-version
 * notice) and checks when they are due, what they store and whether they can be closed. What the
 * prompts remember lies in the local store, so the tests write a stored state first, act, and read
 * the store again. Dates are reckoned from the device's clock, not from fixed days.
 */
#include <gmock/gmock.h>

#include <QSet>

#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/tq_date.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/settings/prompt_screens.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

struct Prompts : testing::Test {
  Prompts() { app.Start(); }
  // Pushes the screen, lets it arrive and returns it as its own type. The result is null if a
  // screen of another type came up, so callers assert it before use.
  template <typename Screen>
  Screen* Show(PanelScreens type, ScreenSettingsPtr settings = nullptr) {
    auto* screen = qobject_cast<Screen*>(app.screens->ShowScreenFullScreen(type, ShowType::Over, false, settings));
    app.Settle();
    return screen;
  }
  // The device's local date in ISO form, which is how the store keeps the day of the last tip.
  QString Today() { return app.device.Time().LocalNow().date().toString(Qt::ISODate); }

  RunningApp app;
};

TEST_F(Prompts, TipsAdvanceOneAtEachShowingAndGoRoundBothWays) {
  struct Case {
    int stored;
    bool previous;
    int shown;
    int storedAfter;
  };
  // Next shows the stored tip and stores the one after it, while Previous goes one back and stores
  // the tip it shows. Tips run from 0 to 22, so a stored 23 or 99 lies past the end and starts
  // again at 0, and Previous from 0 goes round to 22. From 5, Previous shows 4 and stores 4.
  const Case cases[] = {
      {22, false, 22, 23}, {23, false, 0, 1}, {0, true, 22, 22}, {5, true, 4, 4}, {99, false, 0, 1},
  };
  for (const Case& c : cases) {
    // Showing the screen itself moves on by one tip; the case starts from what it leaves.
    Store().SetTipOfDayIndex(0);
    auto* tip = Show<TipOfTheDayScreen>(PanelScreens::TipOfTheDay);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->ShownIndex(), 0);
    EXPECT_EQ(tip->Tip->Text(), Tr("TIP_OF_THE_DAY_00"));
    // Changed while the screen is open: the buttons go by the stored index at the moment of the
    // tap, not by the tip on show.
    Store().SetTipOfDayIndex(c.stored);
    app.finger.Tap(c.previous ? tip->Previous : tip->Next);
    EXPECT_EQ(tip->ShownIndex(), c.shown) << c.stored;
    EXPECT_EQ(Store().TipOfDayIndex(), c.storedAfter) << c.stored;
    app.finger.Tap(tip->Close);
    app.Settle();
    EXPECT_NE(app.Top(), PanelScreens::TipOfTheDay);
  }
}

TEST_F(Prompts, EveryTipHasAText) {
  Store().SetTipOfDayIndex(0);
  auto* tip = Show<TipOfTheDayScreen>(PanelScreens::TipOfTheDay);
  ASSERT_TRUE(tip);
  // Duplicates fall together in the set, so reaching the full count also proves that no two tips
  // share a text. The walk starts at tip 0 and reads before it taps, so the last tap merely goes
  // round to the start.
  QSet<QString> texts;
  for (int index = 0; index < TipOfTheDayScreen::kTipCount; ++index) {
    EXPECT_FALSE(tip->Tip->Text().startsWith("TIP_OF_THE_DAY_")) << tip->Tip->Text();
    texts << tip->Tip->Text();
    app.finger.Tap(tip->Next);
  }
  EXPECT_EQ(texts.size(), TipOfTheDayScreen::kTipCount);
}

TEST_F(Prompts, ATipIsDueOnceADayWhileTipsAreOnAndNoneIsShowing) {
  Store().SetTipOfDayLastShownDate(Today());
  EXPECT_FALSE(TipOfTheDayScreen::ShouldShow()) << "shown today";
  Store().SetTipOfDayLastShownDate("last week");
  EXPECT_TRUE(TipOfTheDayScreen::ShouldShow()) << "a date that can't be read";
  Store().SetIsTipOfDayEnable(false);
  EXPECT_FALSE(TipOfTheDayScreen::ShouldShow()) << "switched off";
  Store().SetIsTipOfDayEnable(true);

  auto* tip = Show<TipOfTheDayScreen>(PanelScreens::TipOfTheDay);
  ASSERT_TRUE(tip);
  EXPECT_EQ(Store().TipOfDayLastShownDate(), Today());
  // With the date cleared and tips on, the open screen is the only thing left that can hold a tip
  // back.
  Store().SetTipOfDayLastShownDate("");
  EXPECT_FALSE(TipOfTheDayScreen::ShouldShow()) << "one is showing";
  app.finger.Tap(tip->ShowOnStartupToggle);
  EXPECT_FALSE(Store().IsTipOfDayEnable());
  // Nothing settles after this, so the screen is still leaving when the last check runs.
  tip->ClosePressed();
  EXPECT_FALSE(TipOfTheDayScreen::ShouldShow());
  Store().SetIsTipOfDayEnable(true);
  EXPECT_TRUE(TipOfTheDayScreen::ShouldShow()) << "a tip on its way out no longer counts";
}

TEST_F(Prompts, TheReviewIsDueSixDaysAfterJoiningThenTenDaysAfterEachAsk) {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  const qint64 now = app.device.Time().UtcNow().toSecsSinceEpoch();
  struct Case {
    const char* what;
    int joinedDaysAgo;
    QString lastAsk;
    bool due;
  };
  const TQDate today = TQDate::Today(profile->GetProfileTimeZone());
  // Two conditions must both hold: six days since joining, and ten days since the last ask if
  // there is a readable one. Families of 100 days pass the first, so their cases turn on the ask
  // alone: 9 days is too soon, 10 is enough.
  const Case cases[] = {
      {"joined five days ago", 5, "", false},
      {"joined six days ago", 6, "", true},
      {"asked nine days ago", 100, (today - 9).ToIsoDateString(), false},
      {"asked ten days ago", 100, (today - 10).ToIsoDateString(), true},
      {"an ask that can't be read counts as none", 6, "soon", true},
      {"an unreadable ask of a new family", 2, "2026-13-45x", false},
  };
  for (const Case& c : cases) {
    profile->date_joined = now - qint64(c.joinedDaysAgo) * 86400;
    Store().SetLastAskForReview(c.lastAsk);
    // Asking has an effect: a yes also stores today as the last ask, so a second call would answer
    // no. Each case therefore calls it exactly once, after setting the store.
    EXPECT_EQ(ReviewTheAppScreen::ShouldShow(), c.due) << c.what;
    EXPECT_EQ(Store().LastAskForReview(), c.due ? today.ToIsoDateString() : c.lastAsk) << c.what;
  }
}

TEST_F(Prompts, AnUpdateThatIsRequiredCantBeClosedAndTheNotesShowOnlyWithAnAddress) {
  ProfileManager::Instance().CurrentUser()->latest_app_url = "";
  auto required = std::make_shared<NewVersionScreenSettings>();
  required->MustUpgrade = true;
  auto* notice = Show<NewVersionScreen>(PanelScreens::NewVersion, required);
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->WhatsNew->isVisible());
  EXPECT_EQ(notice->TitleText->Text(), Tr("NEW_VERSION_SCREEN_MUST_UPDATE_TITLE"));
  // The close is refused and this screen stays for the rest of the test, with the next ones
  // opening over it. That is why the type on top is still NewVersion after the second one closes.
  notice->ClosePressed();
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::NewVersion);
  EXPECT_TRUE(notice->StaysThroughReauth());

  auto updated = std::make_shared<NewVersionScreenSettings>();
  updated->InstalledNewVersion = true;
  ProfileManager::Instance().CurrentUser()->latest_app_url = "https://example.org/notes";
  auto* news = Show<NewVersionScreen>(PanelScreens::NewVersion, updated);
  ASSERT_TRUE(news);
  EXPECT_TRUE(news->WhatsNew->isVisible());
  EXPECT_FALSE(news->Upgrade->isVisible()) << "nothing to update to";
  app.finger.Tap(news->Close);
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::NewVersion) << "only the required one stays";

  auto available = std::make_shared<NewVersionScreenSettings>();
  auto* offer = Show<NewVersionScreen>(PanelScreens::NewVersion, available);
  // The device now fails to open addresses. The attempt is still recorded, and the offer has to
  // close regardless.
  app.device.Addresses().opens = false;
  app.finger.Tap(offer->Upgrade);
  app.Settle();
  EXPECT_EQ(app.device.Addresses().opened, QStringList{"market://details?id=com.tolvane.Kelvo"});
  // Compares the screen itself rather than its type, since the required notice beneath has the
  // same type.
  EXPECT_NE(BaseScreen::FromTransform(app.screens->ScreenNavigationPanel->CurrentPanel()), offer)
      << "a store that can't be opened does no harm";
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(Prompts, RatingTheAppOpensTheStoreAndAsksThisVersionNoMore) {
  auto* review = Show<ReviewTheAppScreen>(PanelScreens::ReviewTheApp);
  ASSERT_TRUE(review);
  // The flag is on beforehand, so finding it off later is the work of the tap.
  EXPECT_TRUE(Store().AskForReviewVersion());
  app.finger.Tap(review->RateTheAppButton);
  app.Settle();
  EXPECT_FALSE(Store().AskForReviewVersion());
  EXPECT_EQ(app.device.Addresses().opened, QStringList{"market://details?id=com.tolvane.Kelvo"});
  EXPECT_NE(app.Top(), PanelScreens::ReviewTheApp);
}

}  // namespace
}  // namespace kelvo
