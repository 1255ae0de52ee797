#include <gmock/gmock.h>

#include "controls/rounded_box.h"
#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/chores/chore_chart_box_face.h"
#include "screens/chores/chore_chart_rows.h"
#include "screens/chores/chore_chart_screen.h"
#include "screens/chores/chore_item_check_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/contrast.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family's chart on a phone, ticked by taps. Its week runs from Saturday 8 March; today is Wednesday 12.
struct ChoreChartTicks : testing::Test {
  void SetUp() override {
    app.Start();
    Profile().chorephotos = ChorePhotoType::NONE;
    ProfileManager::Instance().Unlock(QString("1234"));
    app.finger.Tap("Chore chart");
    app.Settle();
    ASSERT_TRUE(Chart());
  }
  ChoreChartScreen* Chart() const {
    return qobject_cast<ChoreChartScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  UserProfile& Profile() const { return *ProfileManager::Instance().CurrentUser(); }
  static int Key(const QString& name) {
    for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
      if (child->name == name) return child->allowancepk;
    }
    return -1;
  }
  // The box of a child's chore over `day`, with its row and that day scrolled into sight.
  ChoreChartCheckBox* Cell(const QString& chore, const QString& child, const TQDate& day) {
    Chart()->HeaderScroll->ShowColumn(day - 2 - Chart()->FirstDate(), false);
    for (const auto& row : Chart()->GroupInfos()) {
      if (row->Name() != chore) continue;
      Chart()->ChoresScroll->SetScrollToIndex(row->Index());
      app.device.Advance(0.2);
      auto* view = qobject_cast<ChoreChartChoreItem*>(Chart()->ChoresScroll->GetViewItemForIndex(row->Index()));
      if (!view || !view->Cells().contains(Key(child))) return nullptr;
      for (const auto& [start, cell] : view->Cells().at(Key(child))) {
        const ChoreEventInfo& info = *cell->Data();
        if (*TQDate::FromIsoDateString(info.Date) <= day && day <= *TQDate::FromIsoDateString(info.EndDate)) {
          return cell;
        }
      }
    }
    return nullptr;
  }
  // The text of the alert on top, which OK then closes; empty without one.
  QString AlertText() {
    auto* alert = qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
    if (!alert) return {};
    QString texts = app.finger.Texts(alert).join('|');
    app.finger.Tap("OK");
    app.Settle();
    return texts;
  }
  // What the service has stored of a child's chore on a day: whether it is done.
  bool StoredDone(const QString& chore, const QString& child, const TQDate& day) {
    for (const ChoreEventPtr& event : AllowancesManager::Instance().GetAllowance(Key(child))->ChoreEvents) {
      if (event->chorename == chore && event->date <= day.ToIsoDateString() &&
          day.ToIsoDateString() <= event->enddate) {
        return event->done == 1;
      }
    }
    return false;
  }

  RunningApp app;
  const TQDate today = FamilyToday();
};

// Each family rule that refuses a tick, by taps on the chart: the box goes back and the alert says why.
TEST_F(ChoreChartTicks, EachFamilyRuleRefusesItsTicks) {
  struct Case {
    const char* what;
    std::function<void(UserProfile&)> rule;
    bool locked;
    QString chore, child;
    TQDate day;
    QString refusal;
  };
  const std::vector<Case> cases = {
      {"a day gone by, locked", [](UserProfile& p) { p.allowpastchores = 0; }, true, "Make your bed", "Leo", today - 1,
       "CHORES_PAST_NOT_ALLOWED"},
      {"a day to come, locked", [](UserProfile& p) { p.allowfuturechores = 0; }, true, "Make your bed", "Leo",
       today + 1, "CHORES_FUTURE_NOT_ALLOWED"},
      {"a reward before the required chores, even unlocked", [](UserProfile& p) { p.requiredchoresfirst = 1; }, false,
       "Empty the dishwasher", "Leo", today, "CHORES_MUST_DO_REQUIRED_FIRST"},
      {"up for grabs ahead of its day", [](UserProfile&) {}, false, "Wash the car", "Nora", today + 4,
       "CHORES_SCREEN_UP_FOR_GRABS_NO_FUTURE"},
  };
  for (const Case& c : cases) {
    UserProfile& profile = Profile();
    profile.allowpastchores = profile.allowfuturechores = 1;
    profile.requiredchoresfirst = profile.parentcheckchores = profile.parentuncheckchores = 0;
    c.rule(profile);
    if (c.locked) ProfileManager::Instance().Lock();
    ChoreChartCheckBox* cell = Cell(c.chore, c.child, c.day);
    ASSERT_TRUE(cell) << c.what;
    const bool was = cell->IsChecked();
    app.finger.Tap(cell);
    app.Settle();
    EXPECT_THAT(AlertText().toStdString(), testing::HasSubstr(Tr(c.refusal).toStdString())) << c.what;
    // The rows are drawn again once the alert has gone, with cells from the pool.
    cell = Cell(c.chore, c.child, c.day);
    ASSERT_TRUE(cell) << c.what;
    EXPECT_EQ(cell->IsChecked(), was) << c.what;
    EXPECT_EQ(StoredDone(c.chore, c.child, c.day), was) << c.what;
    ProfileManager::Instance().Unlock(QString("1234"));
  }
}

// Where only parents may tick, the locked chart asks for the passcode, and the right one ticks the chore.
TEST_F(ChoreChartTicks, AParentsTickAsksForThePasscodeAndThenSaves) {
  Profile().parentcheckchores = 1;
  ProfileManager::Instance().Lock();
  ASSERT_FALSE(StoredDone("Make your bed", "Leo", today));
  app.finger.Tap(Cell("Make your bed", "Leo", today));
  app.Settle();
  ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  for (const char* digit : {"1", "2", "3", "4"}) app.finger.Tap(QString(digit));
  app.Settle();
  EXPECT_TRUE(StoredDone("Make your bed", "Leo", today));
  ChoreChartCheckBox* cell = Cell("Make your bed", "Leo", today);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->IsChecked()) << "the chart was built again with the tick";
  EXPECT_FALSE(ProfileManager::Instance().IsLock());
}

// Where only parents may clear a tick, giving up at the passcode leaves the chore done and says why.
TEST_F(ChoreChartTicks, AChildsUntickIsRefusedWhenThePasscodeIsNotGiven) {
  Profile().parentuncheckchores = 1;
  ProfileManager::Instance().Lock();
  const TQDate day = today - 1;
  ASSERT_TRUE(StoredDone("Do your homework", "Maya", day));
  app.finger.Tap(Cell("Do your homework", "Maya", day));
  app.Settle();
  auto* passcode = qobject_cast<PasscodeScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(passcode);
  app.finger.Tap(passcode->CancelBtn);
  app.Settle();
  EXPECT_THAT(AlertText().toStdString(), testing::HasSubstr(Tr("CHORES_MUST_BE_PARENT_UNCHECK_CHORES").toStdString()));
  EXPECT_TRUE(StoredDone("Do your homework", "Maya", day));
  ChoreChartCheckBox* cell = Cell("Do your homework", "Maya", day);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->IsChecked());
  EXPECT_TRUE(ProfileManager::Instance().IsLock());
}

// A family that takes photos of chores is asked for one on the way: the tick waits for the photo check's Apply.
TEST_F(ChoreChartTicks, UnderThePhotoRuleATickGoesThroughThePhotoCheck) {
  Profile().chorephotos = ChorePhotoType::ALLOW_PHOTOS;
  app.finger.Tap(Cell("Make your bed", "Leo", today));
  app.Settle();
  auto* check = qobject_cast<ChoreItemCheckScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(check);
  EXPECT_FALSE(StoredDone("Make your bed", "Leo", today)) << "nothing is saved before Apply";
  app.finger.Tap(check->ApplyButton);
  app.Settle();
  EXPECT_TRUE(StoredDone("Make your bed", "Leo", today));
  ChoreChartCheckBox* cell = Cell("Make your bed", "Leo", today);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->IsChecked());
}

// A box over several days is one box with a soft slot in each day's column, clear of the day lines, and nothing
// drawn across it; its tick covers the slot of the day it stands on. Slots and tick keep clear of the box's edge, and
// the edge holds on every ground a column has, today's shade too.
TEST_F(ChoreChartTicks, ABoxOverSeveralDaysHasASlotInEachDayAndItsTickOnOne) {
  ChoreChartCheckBox* cell = Cell("Wash the car", "Maya", today);
  ASSERT_TRUE(cell);
  const double w = Chart()->ColumnWidth();
  const double m = Chart()->CheckBoxMargin();
  const int days = static_cast<int>(std::lround((cell->width() + 2 * m) / w));
  ASSERT_GE(days, 2);
  std::vector<QRectF> dayBoxes;
  double edge = -1;
  for (QQuickItem* child : cell->CheckBox->childItems()) {
    // Only what shows, and takes room, is looked at.
    if (!child->isVisible() || child->width() == 0) continue;
    EXPECT_GT(child->width(), Theme::LineWidth) << "no line runs across the box";
    auto* box = qobject_cast<ChoreChartBoxFace*>(child);
    if (box && child->width() == cell->width()) {
      for (const QRectF& slot : box->Slots()) dayBoxes.push_back(cell->mapRectFromItem(child, slot));
      edge = box->BorderWidth();
      // Every second column is a see-through shade over the card.
      const QColor shade = ChoreChartColors::ShadeAlt1;
      const auto over = [&shade](int top, int under) {
        return (top * shade.alpha() + under * (255 - shade.alpha())) / 255;
      };
      const QColor card = Theme::Background_Light;
      const QColor alternate(over(shade.red(), card.red()), over(shade.green(), card.green()),
                             over(shade.blue(), card.blue()));
      for (const QColor& ground : {box->Color(), Theme::Background_Light, ChoreChartColors::ShadeToday, alternate}) {
        EXPECT_GE(ContrastRatio(box->BorderColor(), ground), 3)
            << "the box's edge stands out as a control's on " << ground.name().toStdString();
      }
    }
  }
  ASSERT_GT(edge, 0) << "the box has an edge";
  const QRectF inside = QRectF(0, 0, cell->width(), cell->height()).adjusted(2 * edge, 2 * edge, -2 * edge, -2 * edge);
  ASSERT_EQ(static_cast<int>(dayBoxes.size()), days);
  std::ranges::sort(dayBoxes, {}, &QRectF::left);
  for (int day = 0; day < days; ++day) {
    const QRectF column(day * w - m, 0, w, cell->height());
    EXPECT_TRUE(column.adjusted(m + 6, 6, -m - 6, -6).contains(dayBoxes[day]))
        << "day " << day << ": " << dayBoxes[day].left() << " to " << dayBoxes[day].right();
  }
  for (const QRectF& slot : dayBoxes) EXPECT_TRUE(inside.contains(slot)) << "a slot stays off the edge";
  const TQDate start = *TQDate::FromIsoDateString(cell->Data()->Date);
  const QRectF tick = cell->mapRectFromItem(cell->Background, cell->Background->boundingRect());
  EXPECT_DOUBLE_EQ(tick.left(), cell->TickX());
  EXPECT_DOUBLE_EQ(tick.top(), 6);
  EXPECT_DOUBLE_EQ(tick.bottom(), cell->height() - 6);
  EXPECT_EQ(dayBoxes[today - start], tick) << "today's slot is the tick's place";
  QList<RoundedBox*> faces = cell->Background->findChildren<RoundedBox*>();
  if (auto* face = qobject_cast<RoundedBox*>(cell->Background)) faces.push_back(face);
  ASSERT_FALSE(faces.isEmpty());
  for (RoundedBox* face : faces) {
    const QRectF drawn = cell->mapRectFromItem(face, face->boundingRect());
    EXPECT_TRUE(inside.contains(drawn)) << "the tick stays off the edge";
    EXPECT_EQ(drawn, tick) << "the tick is drawn 6 inside the box, where it is placed";
  }
  // And that is what shows: each slot in sight in the tint, the face between them.
  const QImage picture = app.finger.Picture();
  const double ratio = picture.width() / static_cast<double>(app.window.width());
  QQuickItem* view = cell->parentItem();
  while (view && !view->clip()) view = view->parentItem();
  ASSERT_TRUE(view);
  const QRectF inSight = view->mapRectToScene(view->boundingRect());
  const auto shown = [&](QPointF inCell) {
    const QPointF scene = cell->mapToScene(inCell) * ratio;
    return QColor(picture.pixel(scene.toPoint()));
  };
  int seen = 0;
  for (int day = 0; day < days; ++day) {
    if (!inSight.contains(cell->mapRectToScene(dayBoxes[day]))) continue;
    EXPECT_EQ(shown(dayBoxes[day].center()), QColor(Theme::Tint)) << "slot " << day;
    if (seen++ > 0) {
      const QPointF gap((dayBoxes[day - 1].right() + dayBoxes[day].left()) / 2, dayBoxes[day].center().y());
      EXPECT_EQ(shown(gap), QColor(Theme::Field)) << "between slots " << day - 1 << " and " << day;
    }
  }
  EXPECT_GE(seen, 2);
}

// A box that was never ticked has no tick mark and no camera; ticking it makes the mark, grown to its full size on
// the tick, and a photo sent with the chore brings the camera.
TEST_F(ChoreChartTicks, TheTicksMarkAndTheCameraShowOnceTheyAreCalledFor) {
  ChoreChartCheckBox* cell = Cell("Make your bed", "Leo", today);
  ASSERT_TRUE(cell);
  ASSERT_FALSE(cell->IsChecked());
  // A box may come back from another line that was ticked: its mark is then there but hidden.
  EXPECT_FALSE(cell->Mark && cell->Mark->isVisible());
  EXPECT_FALSE(cell->Camera && cell->Camera->opacity() > 0);
  app.finger.Tap(cell);
  app.Settle();
  cell = Cell("Make your bed", "Leo", today);
  ASSERT_TRUE(cell && cell->IsChecked());
  ASSERT_TRUE(cell->Mark);
  EXPECT_TRUE(cell->Mark->isVisible());
  EXPECT_DOUBLE_EQ(cell->Mark->scale(), 1);
  const QRectF tick = cell->Background->mapRectToItem(cell, cell->Background->boundingRect());
  EXPECT_EQ(cell->Mark->mapRectToItem(cell, cell->Mark->boundingRect()).center(), tick.center());
  EXPECT_FALSE(cell->Camera && cell->Camera->opacity() > 0) << "no photo was taken";

  Profile().chorephotos = ChorePhotoType::ALLOW_PHOTOS;
  QImage photo(64, 48, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  cell->SetChoreEvent(true, QString("bed.jpg"), photo);
  app.Settle();
  cell = Cell("Make your bed", "Leo", today);
  ASSERT_TRUE(cell);
  ASSERT_TRUE(cell->Camera);
  EXPECT_DOUBLE_EQ(cell->Camera->opacity(), 1);
  EXPECT_TRUE(QRectF(0, 0, cell->width(), cell->height())
                  .contains(cell->Camera->mapRectToItem(cell, cell->Camera->boundingRect())))
      << "the camera stands in the box";
}

// Two children go for the car: the first to tick it gets it, and the other's box is dimmed and refused.
TEST_F(ChoreChartTicks, TheFirstChildToTickAnUpForGrabsChoreGetsIt) {
  ChoreChartCheckBox* maya = Cell("Wash the car", "Maya", today);
  ASSERT_TRUE(maya);
  const TQDate start = *TQDate::FromIsoDateString(maya->Data()->Date);
  ASSERT_GT(today - start, 0);
  EXPECT_DOUBLE_EQ(maya->TickX(), (today - start) * Chart()->ColumnWidth() + 6) << "the tick stands on today";
  app.finger.Tap(maya);
  app.Settle();
  EXPECT_TRUE(StoredDone("Wash the car", "Maya", today));
  ChoreChartCheckBox* leo = Cell("Wash the car", "Leo", today);
  ASSERT_TRUE(leo);
  EXPECT_EQ(leo->Data()->DoneByPk, Key("Maya"));
  EXPECT_DOUBLE_EQ(leo->Fader->opacity(), 0.75);
  EXPECT_DOUBLE_EQ(leo->BackgroundFader->opacity(), 0);
  app.finger.Tap(leo);
  app.Settle();
  EXPECT_THAT(AlertText().toStdString(),
              testing::HasSubstr(Tr("CHORES_SCREEN_UP_FOR_GRABS_ALREADY_DONE").toStdString()));
  EXPECT_FALSE(Cell("Wash the car", "Leo", today)->IsChecked());
  EXPECT_FALSE(StoredDone("Wash the car", "Leo", today));
  EXPECT_DOUBLE_EQ(Cell("Wash the car", "Maya", today)->Fader->opacity(), 1) << "Maya's own is drawn as usual";
}

}  // namespace
}  // namespace kelvo
