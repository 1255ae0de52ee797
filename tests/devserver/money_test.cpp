/*
 * Runs children's money through the service and checks the resulting entries and balances to the
 * cent. The tests set accounts, amounts and approval modes by request, move the service's clock
 * with NextDay, which is what brings paydays about, and then review, edit or delete entries. The
 * clock starts on Wednesday, 2025-03-12, and weekly payments fall on Fridays, so the number of
 * days passed fixes how many payments there are. Balances gives the main account first and then
 * the extra accounts in their order.
 */
#include "family_fixture.h"

namespace kelvo {
namespace {

class ServiceMoney : public FamilyTest {
 protected:
  // The value's form depends on the field: approvevalueevents takes a key and an amount, as in
  // "12:4.00", while unapproveevents and ignoreevents take keys alone.
  void Review(const QString& field, const QString& value) { DoFor(ann, "/allowanceapproveevent", {{field, value}}); }
};

TEST_F(ServiceMoney, PaysEachPaydayOnceAlsoForDaysWithoutRequests) {
  Do("/setuserdetails", {{"autoapprove", "1"}});
  // This leads to Saturday, 29 March, past the Fridays 14, 21 and 28: three payments of 10.00.
  service.NextDay(17);
  EXPECT_EQ(Balances(ann), "30.00");
  EXPECT_THAT(Entries(bo, kWeekly), testing::IsEmpty());

  // It is Saturday here, and still Friday there.
  Do("/setuserdetails", {{"timezone", "Pacific/Pago_Pago"}});
  // Coming back makes it Saturday for a second time, and the Friday behind it must not be paid
  // again.
  Do("/setuserdetails", {{"timezone", "Europe/Berlin"}});
  EXPECT_EQ(Balances(ann), "30.00");

  // The offsets count from the first of the month, so 0 and 14 mean the 1st and the 15th. The 33
  // days from 29 March to 1 May hold three such days, which add 3.00, and the Fridays among them
  // no longer pay.
  Do("/setuserdetails", {{"allowanceperiod", "2"}, {"allowanceoffsets", "0,14"}});
  DoFor(ann, "/setallowanceparams", {{"monthly", "1.00"}});
  service.NextDay(33);
  EXPECT_EQ(Balances(ann), "33.00");
}

TEST_F(ServiceMoney, ApprovesByTheFamilysMode) {
  const QJsonValue easy = SaveGroup({ann}, kRequired, "1.00", {{"repeattype", 2}, {"offsets", QJsonArray{2}}});
  const QJsonValue hard = SaveGroup({ann}, kRequired, "3.00", {{"repeattype", 2}, {"offsets", QJsonArray{2}}});
  const struct {
    int mode;
    bool easyDone;
    const char* paid;
    int approved;
  } weeks[] = {{0, true, "0.00", 0},  {1, false, "10.00", 1}, {2, false, "0.00", 0},
               {2, true, "10.00", 1}, {3, false, "7.50", 1},  {3, true, "10.00", 1}};
  // The clock moves a week per round, so the chores fall due again and one payment is added. Mode
  // 0 leaves it for a parent even with both chores done, and mode 1 pays in full regardless. Mode
  // 2 pays all or nothing. Mode 3 pays by the worth of what was done: 3.00 of 4.00 gives 7.50 of
  // 10.00.
  for (const auto& week : weeks) {
    SCOPED_TRACE(week.mode);
    const QString today = Text(Do("/setuserdetails", {{"autoapprove", Text(week.mode)}})["updatedate"]);
    Check(hard, today);
    Check(easy, today, week.easyDone);
    service.NextDay(7);
    const QJsonValue payment = Entries(ann, kWeekly).last();
    EXPECT_EQ(Text(payment["whole"]), "10.00");
    EXPECT_EQ(Text(payment["value"]), week.paid);
    EXPECT_EQ(payment["approved"].toInt(), week.approved);
  }
  // These are the first and third rounds, the two whose payment wasn't approved.
  EXPECT_EQ(Record(ann)["unapproved"].toInt(), 2);
}

TEST_F(ServiceMoney, WithholdsTheNextPaymentsUntilAParentApprovesOne) {
  Do("/setuserdetails", {{"autoapprove", "1"}});
  DoFor(ann, "/allowancesetlevel", {{"newlevel", "-2"}});
  // Three Fridays pass. The first two payments are withheld and raise the level from -2 to 0, so
  // the third is paid in full.
  service.NextDay(21);
  EXPECT_EQ(Column(Entries(ann, kWeekly), "value"), QStringList({"0.00", "0.00", "10.00"}));
  EXPECT_EQ(Record(ann)["level"].toInt(), 0);
  EXPECT_EQ(Record(ann)["unapproved"].toInt(), 0);

  // Approving a withheld payment with an amount lifts its ignored mark and leaves the other one
  // alone: 4.00 + 10.00 = 14.00.
  Review("approvevalueevents", Column(Entries(ann, kWeekly), "pk")[0] + ":4.00");
  EXPECT_EQ(Column(Entries(ann, kWeekly), "ignored"), QStringList({"0", "1", "0"}));
  EXPECT_EQ(Balances(ann), "14.00");
}

TEST_F(ServiceMoney, SplitsAnApprovedPaymentOnItsOwnDayAndAgainWhenItChanges) {
  // Shares are percentages of the payment, taken in order until nothing is left. Of 10.00, 12.5%
  // is 1.25, 60% would be 6.00 but is capped at 2.00, and 80% would be 8.00 but finds 6.75. Of
  // 1.00, the first share is 0.125, which rounds to the even 0.12, then come 0.60 and the
  // remaining 0.28.
  SetAccounts(ann,
              {NewAccount("Half-even", "12.50"), NewAccount("Capped", "60.00", "2.00"), NewAccount("Rest", "80.00")});
  service.NextDay(5);
  const QJsonValue payment = Entries(ann, kWeekly).first();

  Review("approvevalueevents", Text(payment["pk"]) + ":10.00");
  EXPECT_EQ(Balances(ann), "0.00 1.25 2.00 6.75");
  // The payment is from 14 March and is approved on the 17th, yet its splits carry the payment's
  // own time.
  EXPECT_THAT(Column(Entries(ann, kAutoTransfer), "inserted"), testing::Each(Text(payment["inserted"])));
  // Approving again replaces the earlier splits; adding to them would leave the old amounts in the
  // accounts.
  Review("approvevalueevents", Text(payment["pk"]) + ":1.00");
  EXPECT_EQ(Balances(ann), "0.00 0.12 0.60 0.28");
  Review("unapproveevents", Text(payment["pk"]));
  EXPECT_EQ(Balances(ann), "0.00 0.00 0.00 0.00");
  EXPECT_THAT(Entries(ann, kAutoTransfer), testing::IsEmpty());
}

TEST_F(ServiceMoney, EditsAndDeletesBothHalvesOfATransfer) {
  const QString jar = Column(SetAccounts(ann, {NewAccount("Jar", "0.00")}), "pk")[0];
  DoFor(ann, "/setallowanceparams", {{"total", "20.00"}});
  EXPECT_EQ(StatusFor(ann, "/allowancetransfer", {{"frompk", "0"}, {"topk", jar}, {"amount", "20.01"}}), -111);
  DoFor(ann, "/allowancetransfer", {{"frompk", "0"}, {"topk", jar}, {"amount", "5.00"}});
  const QStringList halves = Column(Entries(ann, kTransfer), "pk");

  // The amount is given without a sign, whichever half is named, and both halves take the new
  // amount and note.
  DoFor(ann, "/allowanceapproveevent",
        {{"approvevalueevents", halves[1] + ":7.00"}, {"descriptions", Document({{halves[1], "For later"}})}});
  EXPECT_EQ(Balances(ann), "13.00 7.00");
  EXPECT_THAT(Column(Entries(ann, kTransfer), "desc"), testing::Each("For later"));
  DoFor(ann, "/allowancedeleteevent", {{"eventpk", halves[0]}});
  EXPECT_EQ(Balances(ann), "20.00 0.00");
}

TEST_F(ServiceMoney, AnEditedOrDeletedTransferMovesOnlyMoneyThatIsThere) {
  const QString jar = Column(SetAccounts(ann, {NewAccount("Jar", "0.00")}), "pk")[0];
  DoFor(ann, "/setallowanceparams", {{"total", "10.00"}});
  DoFor(ann, "/allowancetransfer", {{"frompk", "0"}, {"topk", jar}, {"amount", "5.00"}});
  const QStringList halves = Column(Entries(ann, kTransfer), "pk");
  DoFor(ann, "/allowancespend", {{"accountpk", jar}, {"spend", "4.00"}});

  // Either half can be edited. After each edit: its status, then the balances of the main account and the jar.
  const struct {
    QString edit;
    int status;
    const char* balances;
  } steps[] = {
      {halves[0] + ":500.00", -111, "5.00 1.00"}, {halves[1] + ":10.01", -111, "5.00 1.00"},
      {halves[1] + ":10.00", 0, "0.00 6.00"},     {halves[0] + ":3.99", -111, "0.00 6.00"},
      {halves[0] + ":4.00", 0, "6.00 0.00"},      {halves[0] + ":3.99", -111, "6.00 0.00"},
  };
  // With a transfer of X the main account holds 10.00 - X and the jar X - 4.00, so X may run from
  // 4.00 to 10.00. The steps try both ends and one cent beyond each, and a refused edit must leave
  // the last accepted amount in place.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.edit.toStdString());
    EXPECT_EQ(StatusFor(ann, "/allowanceapproveevent", {{"approvevalueevents", step.edit}}), step.status);
    EXPECT_EQ(Balances(ann), step.balances);
  }
  // Deleting the transfer takes 4.00 out of a jar that holds nothing, so it's refused until the
  // reward has put that much in.
  EXPECT_EQ(StatusFor(ann, "/allowancedeleteevent", {{"eventpk", halves[1]}}), -111);
  DoFor(ann, "/allowancereward", {{"accountpk", jar}, {"reward", "4.00"}});
  DoFor(ann, "/allowancedeleteevent", {{"eventpk", halves[1]}});
  EXPECT_EQ(Balances(ann), "10.00 0.00");

  // Spending may overdraw, so an edited one may too.
  const QString spend = Column(Entries(ann, kSpend), "pk")[0];
  DoFor(ann, "/allowanceapproveevent", {{"approvevalueevents", spend + ":14.00"}});
  EXPECT_EQ(Balances(ann), "10.00 -10.00");

  // A new note with the same amount moves nothing, so an overdrawn account doesn't stand in its way.
  DoFor(ann, "/allowancetransfer", {{"frompk", "0"}, {"topk", jar}, {"amount", "2.00"}});
  // The negative value marks the half that belongs to the main account.
  const QString sent = Column(Where(Entries(ann, kTransfer), "value", "-2.00"), "pk")[0];
  EXPECT_EQ(StatusFor(ann, "/allowanceapproveevent",
                      {{"approvevalueevents", sent + ":2.00"}, {"descriptions", Document({{sent, "Pocket"}})}}),
            0);
  EXPECT_THAT(Column(Entries(ann, kTransfer), "desc"), testing::ElementsAre("Pocket", "Pocket"));
  EXPECT_EQ(Balances(ann), "8.00 -8.00");
}

TEST_F(ServiceMoney, EditingAnOldEntryMovesEveryLaterDayTotal) {
  DoFor(ann, "/allowancespend", {{"accountpk", "0"}, {"spend", "4.00"}});
  service.NextDay(3);
  Review("approvevalueevents", Column(Entries(ann, kSpend), "pk")[0] + ":1.50");
  const QJsonArray totals = Where(Events(ann)["daytotals"], "accountpk", 0);
  EXPECT_EQ(Column(totals, "date"), QStringList({"2025-03-12", "2025-03-13", "2025-03-14", "2025-03-15"}));
  // A day starts with the total of the day before, so the new amount has to reach each day after
  // the entry's own.
  EXPECT_EQ(Column(totals, "start"), QStringList({"0.00", "-1.50", "-1.50", "-1.50"}));
  EXPECT_EQ(Column(totals, "total"), QStringList({"-1.50", "-1.50", "-1.50", "-1.50"}));
  EXPECT_EQ(Balances(ann), "-1.50");
}

TEST_F(ServiceMoney, SavingAChildBooksOnlyWhatChangedAndLosesNoMoney) {
  const QJsonArray accounts = SetAccounts(bo, {NewAccount("Jar", "0.00"), NewAccount("Sock", "0.00")});
  DoFor(bo, "/allowancereward", {{"accountpk", Text(accounts[0]["pk"])}, {"reward", "3.00"}});
  const qint64 stamp = Record(bo)["updated"].toInteger();

  const devserver::Fields form = {{"total", "-1.50"}, {"daily", "0.00"}, {"weekly", "2.00"}};
  EXPECT_EQ(Text(DoFor(bo, "/setallowanceparams", form)[0]["name"]), "Bo");
  // The same form again must book nothing and leave the stamp alone, which is why it rises by one
  // over both saves.
  DoFor(bo, "/setallowanceparams", form);
  EXPECT_EQ(Column(Events(bo)["events"], "code"), QStringList({"7", "2", "4"}));
  EXPECT_EQ(Record(bo)["updated"].toInteger(), stamp + 1);

  // Jar is missing from the new list and so is removed. Its 3.00 goes to the main account: -1.50 +
  // 3.00 = 1.50.
  EXPECT_EQ(Column(SetAccounts(bo, {NewAccount("Tin", "0.00"), accounts[1]}), "name"), QStringList({"Tin", "Sock"}));
  EXPECT_EQ(Balances(bo), "1.50 0.00 0.00");
}

TEST_F(ServiceMoney, KeepsWhatWaitsForApprovalOutOfTheArchive) {
  service.NextDay(120);
  EXPECT_THAT(Record(ann)["history"].toArray(), testing::IsEmpty());
  // Once a parent has ignored the waiting payments they no longer hold the archive back, and the
  // next advance of the clock fills it.
  Review("ignoreevents", Column(Entries(ann, kWeekly), "pk").join(','));
  service.NextDay(7);
  EXPECT_EQ(Column(Record(ann)["history"], "dateend"), QStringList{"2025-06-06"});
}

}  // namespace
}  // namespace kelvo
