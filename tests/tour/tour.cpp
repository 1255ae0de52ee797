/*
 * Holds what the tour's tests share: the language, the saving of pictures, the way to a child's
 * screens and the checks on the help overlay. SetUp forces the language before a test builds its
 * app, and TearDown puts it back. Pictures reach the disk only when KELVO_TOUR_DIR is set;
 * otherwise the tests still run their steps and checks.
 */
#include "tour/tour.h"

#include <QDir>

#include "controls/canvas_utility.h"
#include "controls/theme.h"
#include "model/locale.h"
#include "platform/text_table.h"
#include "screens/framework/help_ghost_view.h"
#include "screens/framework/help_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

QString NameOf(DeviceKind kind) { return kind == DeviceKind::Tablet ? "tablet" : "phone"; }

}  // namespace

void Tour::SetUp() {
  Locale::FORCE_LANGUAGE = Language();
  // A text table left from earlier has already chosen its language, so it is switched directly.
  if (TextTable::HasInstance()) TextTable::Instance().SetLanguage(Language());
}

void Tour::TearDown() {
  Locale::FORCE_LANGUAGE.clear();
  if (TextTable::HasInstance()) TextTable::Instance().SetLanguage("EN");
}

QString Tour::Language() { return qEnvironmentVariable("KELVO_TOUR_LANGUAGE", "EN").toUpper(); }

void Tour::Save(Finger& finger, const QString& name) {
  finger.LayOut();
  Save(finger.Picture(), name);
}

void Tour::Save(const QImage& picture, const QString& name) {
  // This ends only Save, not the calling test.
  ASSERT_FALSE(picture.isNull()) << name;
  const QString folder = qEnvironmentVariable("KELVO_TOUR_DIR");
  if (folder.isEmpty()) return;
  const QDir device(folder + "/" + NameOf(GetParam()));
  // Creates the folder and any missing parents. With KELVO_TOUR_DIR as "shots", the phone's
  // "Punish" goes to shots/phone/Punish.png.
  device.mkpath(".");
  EXPECT_TRUE(picture.save(device.filePath(name + ".png"))) << name;
}

// GoogleTest matches by suite name, so this one line covers the TEST_P cases in the other files.
// They run under names such as On/Tour.Punish/phone.
INSTANTIATE_TEST_SUITE_P(On, Tour, testing::Values(DeviceKind::Phone, DeviceKind::Tablet),
                         [](const auto& info) { return NameOf(info.param).toStdString(); });

void Tour::ExpectHelpTipClear(HelpScreen* help, const QString& state) {
  const QRectF screen = help->Fader->mapRectToScene(help->Fader->boundingRect());
  const QRectF tip = help->HelpTextFader->mapRectToScene(help->HelpTextFader->boundingRect());
  EXPECT_TRUE(screen.contains(tip)) << state.toStdString();
  // Without a current view there is no lit control to avoid, so only the tip's place on the screen
  // is checked.
  if (!help->CurrentView()) return;
  EXPECT_FALSE(tip.intersects(help->Fader->mapRectToScene(help->Hole()))) << state.toStdString();
  EXPECT_TRUE(screen.contains(help->HelpArrow->mapRectToScene(help->HelpArrow->boundingRect()))) << state.toStdString();
}

void Tour::OpenChild(RunningApp& app, const QString& name) {
  app.finger.Tap(name);
  app.device.Advance(6);
}

void Tour::OpenChores(RunningApp& app, const QString& name) {
  app.finger.Tap(name);
  app.device.Advance(2);
  app.finger.Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
  app.Settle();
}

bool Tour::SaveHelpOn(Finger& finger, const std::function<void()>& settle,
                      const std::function<bool(const QQuickItem*)>& lit, const QString& name) {
  ScreenManager& screens = ScreenManager::Instance();
  screens.ShowHelpScreen();
  settle();
  // QPointer turns null once the overlay is destroyed, which ends the loop below; the limit of 16
  // ends it if the overlay stays.
  QPointer help = qobject_cast<HelpScreen*>(screens.ScreenNavigationPanel->CurrentPanel());
  EXPECT_TRUE(help) << name.toStdString();
  bool saved = false;
  for (int entry = 0; help && entry < 16; ++entry) {
    ExpectHelpTipClear(help, QString("%1 %2").arg(name).arg(entry));
    if (!saved && help->CurrentView() && lit(help->CurrentView()->Source())) {
      Save(finger, name);
      saved = true;
    }
    // Taps continue after the picture is saved, so that later tips are checked too.
    finger.Tap(QPointF(Theme::Margin, CanvasUtility::Instance().height() / 2));
    settle();
  }
  return saved;
}

}  // namespace kelvo
