/*
 * Checks how account options are named, compared and listed, and how the picker that shows them
 * reacts to taps. The first two tests work on plain values: Account makes the model data and Shown
 * flattens options to text that can be compared in one go. The last one loads the control through
 * QML on a Stage and drives it with a simulated finger and clock.
 */
#include <gmock/gmock.h>

#include "model/allowance.h"
#include "screens/ledger/extra_account_drop_down.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

// The parsed total is dereferenced without a check, so the text must be a number that Decimal can
// read.
ExtraAccountPtr Account(int pk, const QString& name, const char* total) {
  auto account = std::make_shared<ExtraAccount>();
  account->pk = pk;
  account->name = name;
  account->totalDV = *Decimal::Parse(QString(total));
  return account;
}

QStringList Shown(const std::vector<ExtraAccountDropDownOption>& options) {
  QStringList shown;
  for (const ExtraAccountDropDownOption& option : options)
    shown << QString("%1|%2|%3").arg(option.Name(), option.Total()).arg(option.Pk());
  return shown;
}

TEST(AccountOption, AOneWordNameGetsABlankAndTheKeyTakesNoPartInEquality) {
  TestDevice device;
  EXPECT_EQ(ExtraAccountDropDownOption("Bike", 5, 4).Name(), "Bike ");
  EXPECT_EQ(ExtraAccountDropDownOption("New bike", 5, 4).Name(), "New bike");
  const ExtraAccountDropDownOption bike("Bike", 5, 4);
  const ExtraAccountDropDownOption again("Bike", 5, 9);
  EXPECT_TRUE(bike == again);
  EXPECT_EQ(bike.GetHashCode(), again.GetHashCode());
  EXPECT_FALSE(bike == ExtraAccountDropDownOption("Bike", 6, 4));
  EXPECT_FALSE(bike == ExtraAccountDropDownOption("Bikes", 5, 4));
  EXPECT_FALSE(bike.Equals(nullptr));
}

TEST(AccountOption, TheHistoryPutsAllAccountsFirstAndTheMoneyScreensLeaveThemOut) {
  TestDevice device;
  Allowance child;
  child.totalDV = 10;
  // With no extra account the savings are the whole sum, and the list has no entry for all
  // accounts.
  EXPECT_THAT(Shown(HistoryAccountOptions(child)), ElementsAre("Savings |$10.00|0"));
  // The sum takes in the savings as well: 10.00 + 5.00 - 2.00 makes the $13.00 expected below.
  child.extraaccounts = {Account(7, "Kite", "5.00"), Account(3, "Cinema trip", "-2.00")};
  EXPECT_THAT(Shown(HistoryAccountOptions(child)),
              ElementsAre("All accounts|$13.00|-1", "Savings |$10.00|0", "Kite |$5.00|7", "Cinema trip|-$2.00|3"));
  EXPECT_THAT(Shown(MoneyAccountOptions(child)),
              ElementsAre("Savings |$10.00|0", "Kite |$5.00|7", "Cinema trip|-$2.00|3"));
}

struct AccountPicker : testing::Test, Stage {
  ExtraAccountDropDown* ShowPicker() {
    Show("import Kelvo.Ledger; ExtraAccountDropDown { objectName: 'picker'; width: 900 }");
    return Named<ExtraAccountDropDown>("picker");
  }
};

TEST_F(AccountPicker, DrawsBalancesBySignPicksByTapAndFallsBackPastTheEnd) {
  ExtraAccountDropDown* picker = ShowPicker();
  ASSERT_TRUE(picker);
  std::vector<int> heard;
  // Connected before the options are set, so a signal sent while the list is filled would land in
  // heard and break the check for a single 1.
  QObject::connect(picker, &DropDownBase::onValueChanged, [&heard](int index) { heard.push_back(index); });
  SetAccountOptions(picker, {ExtraAccountDropDownOption("Savings", 0, 0),
                             ExtraAccountDropDownOption("Kite", Decimal::FromUnits(-1, 2), 7),
                             ExtraAccountDropDownOption("Cinema trip", 12, 3)});
  EXPECT_EQ(picker->CaptionView()->Total->Text(), "$0.00");
  EXPECT_EQ(picker->CaptionView()->Total->Color(), Theme::Pos_Balance_Dark);

  finger.Tap(picker);
  device.Advance(0.2);
  ASSERT_TRUE(picker->IsOpen());
  finger.Tap(picker->Items()[1]);
  device.Advance(0.2);
  EXPECT_FALSE(picker->IsOpen());
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(picker->CaptionView()->Total->Color(), Theme::Neg_Balance_Dark);
  EXPECT_EQ(picker->SelectedAccountPk(), 7);

  picker->Set(2, false);
  // Index 2 does not exist in a list of one, so the value goes back to 0 and the key reads as
  // ALL_ACCOUNTS_PK.
  SetAccountOptions(picker, {ExtraAccountDropDownOption("Savings", 0, 0)});
  EXPECT_EQ(picker->SelectedAccountPk(), Allowance::ALL_ACCOUNTS_PK);
  EXPECT_EQ(picker->Value(), 0);
}

}  // namespace
}  // namespace kelvo
