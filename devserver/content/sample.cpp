/*
 * Builds a sample family by simulation instead of storing finished data. AddSampleOnce opens a
 * transaction and, if the sample login is missing, has a Story set up children, goals and chores,
 * live through the past days one by one and end with this morning. Each step sets the clock of the
 * shared Change first and then calls the rules, which work on the Family behind it. Only
 * afterwards is the finished family stored under a user, followed by the pages that the change
 * gathered and the staff account.
 */
#include "devserver/content/sample.h"

#include <random>

#include "devserver/content/pictures.h"
#include "devserver/requests/sign_in.h"
#include "devserver/rules/approvals.h"
#include "devserver/rules/children.h"
#include "devserver/rules/chores.h"
#include "devserver/rules/days.h"
#include "devserver/rules/ledger.h"
#include "devserver/rules/zones.h"
#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

// 26 whole weeks, so the story starts on the same weekday as the one it ends on.
constexpr int kHistoryDays = 182;
// The parents haven't looked at the last week yet, which leaves a payment and some chores to approve.
constexpr int kUnreviewedDays = 7;

// The values index both m_people and the family's children, so they have to follow the order of
// People(), in which SetUp adds the children.
enum Who { Maya, Leo, Nora };

struct Goal {
  const char* name;
  const char* drawing;
  // Amounts are whole cents, with the digit separator where the decimal point would be: 180'00 is
  // 18000.
  Cents goal;
  // SetUp passes this on in hundredths of a percent, so 40 becomes 4000.
  int percent;
};

struct Person {
  const char* name;
  int avatar;
  Cents start;
  Cents weekly;
  int diligence;  // The share of chores that get done, in percent.
  std::vector<Goal> goals;
  std::vector<std::pair<const char*, Cents>> purchases;
};

std::vector<Person> People() {
  return {
      {"Maya",
       7,
       24'00,
       8'00,
       94,
       {{"New bike", "bike", 180'00, 40}, {"Paint set", "paints", 25'00, 15}},
       {{"Sketchbook", 6'50}, {"Movie with Zoe", 9'00}, {"Smoothie", 4'25}, {"Book fair", 7'99}, {"Gel pens", 5'40}}},
      {"Leo",
       2,
       12'50,
       6'00,
       82,
       {{"Skateboard", "skateboard", 120'00, 30}},
       {{"Trading cards", 4'99}, {"Comic book", 5'50}, {"Ice cream", 3'25}, {"Model plane", 11'00}}},
      {"Nora",
       15,
       5'00,
       4'00,
       88,
       {{"Rainbow kite", "kite", 45'00, 25}},
       {{"Stickers", 2'50}, {"Bubble wand", 3'00}, {"Plush bunny", 8'75}, {"Lemonade", 1'50}}},
  };
}

struct Chore {
  const char* name;
  const char* description;
  int theme;
  ChoreKind kind;
  Cents value;  // For a required chore, its difficulty.
  std::vector<Who> who;
  std::vector<int> weekdays;  // None for every day.
  Sharing sharing = Sharing::AllTheSame;
  bool keepUndone = false;
};

std::vector<Chore> Chores() {
  using enum ChoreKind;
  return {
      {"Make your bed", "Pillows on top, teddy too.", 0, Required, 1'00, {Maya, Leo, Nora}, {}},
      {"Set the dinner table",
       "Plates, forks and a glass for everyone.",
       4,
       Required,
       2'00,
       {Maya, Leo, Nora},
       {},
       Sharing::Rotating},
      {"Feed the cat", "One scoop for Biscuit, and fresh water.", 7, Required, 1'00, {Nora}, {}},
      {"Walk the dog", "Once around the park with Pepper.", 8, Required, 3'00, {Leo}, {}},
      {"Practice piano", "Twenty minutes, scales first.", 18, Required, 3'00, {Maya}, {0, 2, 4, 5}},
      {"Do your homework", "", 12, Required, 4'00, {Maya, Leo}, {0, 1, 2, 3}},
      {"Take out the trash", "The blue bin goes out as well.", 14, Required, 2'00, {Maya, Leo}, {3}, Sharing::Rotating},
      {"Fold the laundry", "Match the socks, too.", 5, Reward, 1'50, {Maya}, {1, 5}, Sharing::AllTheSame, true},
      {"Empty the dishwasher", "", 2, Reward, 75, {Leo}, {0, 2, 4}, Sharing::AllTheSame, true},
      {"Water the garden",
       "The tomatoes are the thirstiest.",
       6,
       Reward,
       50,
       {Nora},
       {2, 6},
       Sharing::AllTheSame,
       true},
      {"Wash the car",
       "First come, first paid!",
       15,
       UpForGrabs,
       3'00,
       {Maya, Leo, Nora},
       {5},
       Sharing::AllTheSame,
       true},
  };
}

// Plays half a year of a family's life through the same rules that requests use. The dice are seeded, so the same
// date always gives the same family.
class Story {
 public:
  Story(Change& change, const QDateTime& end) : m_change(change), m_family(change.family), m_end(end) {}

  void Tell() {
    const QDate today = m_end.date();
    SetTime(today.addDays(-kHistoryDays), 9);
    SetUp();
    // Runs from 182 days ago to yesterday, so LiveDay sees daysAgo fall from 182 to 1. Today is
    // left to Finish. The loop counts in its own copy of the day, whatever the rules do to the
    // family's.
    for (QDate day = m_family.day; day < today; day = day.addDays(1)) {
      SetTime(day, 17);
      CatchUpDays(m_change);
      // Only the last notices are kept, so that the list shows a few of several kinds.
      m_family.notices.clear();
      for (const Who who : {Maya, Leo, Nora}) LiveDay(who, day.daysTo(today));
    }
    m_family.notices.clear();
    Finish();
  }

 private:
  void SetTime(QDate day, int hour, int minute = 0) {
    // Holds the clock at the end of the story, so that nothing happens in the future. If the
    // sample is made at 06:15, the 7:00, 7:20 and 7:35 of Finish all become 06:15.
    m_change.SetNow(std::min(m_end, QDateTime(day, QTime(hour, minute), m_end.timeZone())));
  }

  // Chance(94) holds for the remainders 0 to 93. Each call uses up one throw, even Chance(0),
  // which never holds. Adding, dropping or moving a call therefore changes everything that the
  // story decides after it.
  bool Chance(int percent) { return static_cast<int>(m_dice() % 100) < percent; }
  Child& Kid(Who who) { return m_family.children[who]; }

  void SetUp() {
    m_family.joined = m_change.Now();
    m_family.day = m_change.Today();
    Settings& settings = m_family.settings;
    settings.passcode = kSamplePasscode;
    settings.locale = "en-US";
    settings.currency = "USD";
    settings.period = Period::Weekly;
    settings.payWeekday = 5;
    settings.approval = Approval::Manual;
    settings.childSort = 4;

    for (const Person& person : m_people) {
      AddChild(m_change, person.name, person.start);
      // The child just added is the last one. The reference is used only until the next AddChild,
      // which may move the children in memory.
      Child& child = m_family.children.back();
      child.avatar = person.avatar;
      SetRate(m_change, child, Period::Weekly, person.weekly);
      std::vector<Account> accounts;
      for (const Goal& goal : person.goals) {
        accounts.push_back({0, goal.name, LibraryPath(goal.drawing), 0, goal.goal, Cents{goal.percent} * 100, true});
      }
      SetAccounts(m_change, child, accounts);
    }
    // Chores come after all the children, because GroupFor needs the children's keys for its
    // assignments.
    for (const Chore& chore : Chores()) SaveGroup(m_change, GroupFor(chore));
  }

  Group GroupFor(const Chore& chore) {
    Group group;
    group.key = -1;
    group.label = {chore.name, chore.description, {}, chore.theme};
    group.kind = chore.kind;
    // An empty list of weekdays means every day; otherwise the listed days become the offsets of a
    // weekly schedule, such as 0, 2, 4 and 5 for the piano.
    group.schedule.repeat = chore.weekdays.empty() ? Repeat::Daily : Repeat::Weekly;
    group.schedule.offsets = chore.weekdays;
    group.schedule.start = m_change.Today();
    group.schedule.sharing = chore.sharing;
    group.schedule.keepUndone = chore.keepUndone;
    for (const Who who : chore.who) group.assignments.push_back({0, Kid(who).key, chore.value});
    return group;
  }

  void LiveDay(Who who, qint64 daysAgo) {
    const Person& person = m_people[who];
    Child& child = Kid(who);
    const QDate today = m_change.Today();
    // True for daysAgo from 182 down to 7. What is ticked or falls due in the six days after that
    // stays waiting, unless a rule settles it by itself.
    const bool reviewed = daysAgo >= kUnreviewedDays;
    for (Instance& instance : child.instances) {
      // Each chore gets one chance, on its first day. One that was missed is not tried again on
      // later days, even if it is kept undone.
      if (instance.first != today || !instance.IsOpen()) continue;
      // The car is left for today, when somebody can still grab it.
      if (!Chance(instance.kind == ChoreKind::UpForGrabs ? (reviewed ? 30 : 0) : person.diligence)) continue;
      Tick(m_change, child, instance, today);
      // Required chores are ticked but not approved here one by one.
      if (reviewed && instance.kind != ChoreKind::Required) ApproveInstance(m_change, child, instance.key, true);
    }
    // Takes just the first waiting entry, so each child has at most one payment approved a day.
    const auto payment = std::ranges::find_if(child.entries, &Entry::IsWaiting);
    if (reviewed && payment != child.entries.end()) {
      // Mostly the whole payment, as often as the child is diligent, and otherwise three quarters
      // of it: 8'00 becomes 6'00. Multiplying first keeps the integer division from losing more
      // than a fraction of a cent.
      ApproveEntry(m_change, child, payment->key, Chance(person.diligence) ? payment->whole : payment->whole * 3 / 4);
    }
    if (Chance(12)) {
      const auto& [what, price] = person.purchases[m_dice() % person.purchases.size()];
      // A purchase has to leave at least 10'00 in the main account, so the sketchbook at 6'50
      // needs a balance of 16'50. The throws are spent even when the money is short.
      if (Balance(child, kMainAccount) >= price + 10'00)
        MoveMoney(m_change, child, Code::Spend, kMainAccount, price, what);
    }
    Happenings(who, daysAgo);
  }

  void Happenings(Who who, qint64 daysAgo) {
    Child& child = Kid(who);
    // Matches one child on one exact day, so each event happens once. A day outside 1 to 182 would
    // never come up.
    const auto on = [&](Who whom, int day) { return who == whom && daysAgo == day; };
    const auto book = [&](Code code, Cents amount, const char* why) {
      MoveMoney(m_change, child, code, kMainAccount, amount, why);
    };
    if (on(Leo, 120)) book(Code::Reward, 20'00, "Birthday money from Grandpa");
    if (on(Maya, 96)) book(Code::Reward, 10'00, "Great report card");
    if (on(Leo, 75)) Withhold(m_change, child, -1, "Skateboarding in the kitchen");
    if (on(Nora, 24)) book(Code::Reward, 5'00, "From Grandma");
    if (on(Leo, 16)) book(Code::Deduct, 2'00, "Lost library book");
    if (on(Maya, 11)) Transfer(m_change, child, kMainAccount, child.accounts[0].key, 10'00, "Getting closer!");
  }

  // Yesterday evening and this morning, which is what the notices tell of.
  void Finish() {
    const QDate today = m_end.date();
    // Later than the 17:00 of the last simulated day, so the clock still runs forwards. Tell has
    // just cleared the notices, which leaves those from here on.
    SetTime(today.addDays(-1), 18, 10);
    MoveMoney(m_change, Kid(Leo), Code::Spend, kMainAccount, 3'25, "Ice cream");
    SetTime(today.addDays(-1), 20, 45);
    MoveMoney(m_change, Kid(Nora), Code::Reward, kMainAccount, 2'00, "Tooth fairy");
    SetTime(today, 7);
    // Brings the family to today before the chores are ticked, since InstanceOn is asked for
    // today's instance and its result is used without a check.
    CatchUpDays(m_change);
    for (const Who who : {Nora, Maya}) {
      SetTime(today, 7, who == Nora ? 20 : 35);
      // Takes the first group for the bed chore, so that chore has to stay first in Chores(),
      // daily and assigned to both girls.
      const int bed = m_family.groups.front().AssignmentOf(Kid(who).key)->key;
      Tick(m_change, Kid(who), *InstanceOn(m_change, Kid(who), bed, today), today);
    }
    for (Child& child : m_family.children) child.updated = m_change.Now();
  }

  Change& m_change;
  Family& m_family;
  const QDateTime m_end;
  const std::vector<Person> m_people = People();
  std::mt19937 m_dice{7};
};

void AddSample(Context& context) {
  const Options& options = context.options;
  Store& store = context.store;
  Family family;
  // Takes names such as "Europe/Berlin"; "UTC" and "Etc/UTC" leave the family's default zone in
  // place.
  if (options.sampleZone.contains('/') && !options.sampleZone.startsWith("Etc/"))
    family.settings.zone = options.sampleZone;
  // Needs the zone settled above, because the story takes its dates and hours from this time.
  const QDateTime now = options.now().toTimeZone(ZoneNamed(family.settings.zone));
  Change change(family, now, [&store] { return store.NewKey(); });
  Story(change, now).Tell();
  if (!options.sampleNotices) family.notices.clear();

  const User parent = AddUser(context, kSampleLogin, context.passwords.Make(options.samplePassword), family, false);
  // Pages are stored under the user's key, which exists only after AddUser.
  for (const auto& [name, page] : change.newPages) store.AddPage(parent.key, name, page);
  // As if a tablet in the kitchen had asked for notices, so that reminders have somewhere to go.
  store.AddDevice(parent.key, RandomName(), true);

  // The staff account is checked by itself, as it may exist without the sample family. It shares
  // the family's dates and settings, but gets no children or chores.
  if (store.FindUser(kSampleStaffLogin)) return;
  Family childless;
  childless.joined = family.joined;
  childless.day = family.day;
  childless.settings = family.settings;
  AddUser(context, kSampleStaffLogin, context.passwords.Make(options.samplePassword), childless, true);
}

}  // namespace

SampleAdded AddSampleOnce(Context& context) {
  context.store.Begin();
  const bool there = context.store.FindUser(kSampleLogin).has_value();
  if (!there) AddSample(context);
  // Commits even when nothing was added, to close the transaction. A failed commit counts as
  // Failed, even if the family was there before.
  if (!context.store.Commit()) return SampleAdded::Failed;
  return there ? SampleAdded::Before : SampleAdded::Now;
}

}  // namespace kelvo::devserver
