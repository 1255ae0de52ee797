#include <QPainter>

#include "core/local_data_keeper.h"
#include "robot/robot_group.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

TEST_P(Tour, Robot) {
  Stage stage(GetParam());
  LocalDataKeeper settings;
  QQuickItem* canvas = stage.window.Canvas();
  auto* robot = Templates::Make<RobotGroup>("Robot/RobotGroup", canvas);
  robot->Screen = canvas;
  robot->setPosition({(canvas->width() - robot->width()) / 2 - 130, canvas->height() - robot->height() - 69});
  robot->ShowChore(2);
  robot->SpeachBubbleSetText("You have some chores to do today. Let's get going, I'll bring my mop!");
  // The walk in is longer on a wider screen; show it mopping on both.
  for (int step = 0; step < 300 && !robot->IsRobotChoreIdle(); ++step) stage.device.Advance(0.1);
  stage.device.Advance(1);
  Save(stage.finger, "Robot-speaking");
}

// The robot at work in front of a chore's scene, at about the size the child's screen gives it.
TEST_P(Tour, RobotInScene) {
  Stage stage(GetParam());
  LocalDataKeeper settings;
  QQuickItem* canvas = stage.window.Canvas();
  // Drawn by the app's own picture item, as the child's screen draws its room.
  QQuickItem* scene = stage.Show(R"(
    import QtQuick
    import Kelvo.Controls
    Picture {
      width: parent.width; height: width * 2 / 3; y: parent.height - height
      source: "themes/theme_kitchen_mess.svg"
    })");
  auto* robot = Templates::Make<RobotGroup>("Robot/RobotGroup", canvas);
  robot->Screen = canvas;
  robot->setTransformOrigin(QQuickItem::Bottom);
  robot->setScale(scene->height() * 0.45 / robot->height());
  const double floor = scene->y() + scene->height() * 620 / 800;
  robot->setPosition({(canvas->width() - robot->width()) / 2, floor + 30 - robot->height()});
  robot->ShowChore(2);
  for (int step = 0; step < 300 && !robot->IsRobotChoreIdle(); ++step) stage.device.Advance(0.1);
  stage.device.Advance(1);
  Save(stage.finger, "Robot-in-scene");
}

TEST_P(Tour, RobotClips) {
  if (GetParam() != DeviceKind::Phone) return;
  constexpr int kFrames = 8;
  Stage stage(GetParam());
  QQuickItem* set = stage.Show(R"(
    import Kelvo.Robot
    Item {
      width: 1100; height: 780
      FigureItem { figure: "bucket"; x: 460; y: 740 }
      FigureItem { figure: "mop"; x: 460; y: 740 }
      FigureItem { figure: "robot"; x: 460; y: 740 }
    })");
  // The window's picture is in device pixels, so the set's place in it is too.
  const qreal ratio = qreal(stage.finger.Picture().width()) / stage.window.width();
  const QRectF area = set->mapRectToScene(set->boundingRect());
  const QRect view = QRectF(area.topLeft() * ratio, area.size() * ratio).toRect();
  const std::vector<FigureItem*> figures = stage.finger.All<FigureItem>();

  for (const auto& [name, clip] : figures.back()->Player().Data().clips) {
    if (name == "hidden") continue;
    QImage strip(view.width() * kFrames, view.height(), QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int frame = 0; frame < kFrames; ++frame) {
      for (const FigureItem* figure : figures) {
        if (!figure->Player().SetAnimation(0, name)) figure->Player().SetAnimation(0, "hidden");
        figure->Player().Advance(clip.length * (frame + 0.4) / kFrames);
      }
      painter.drawImage(QPoint(frame * view.width(), 0), stage.finger.Picture(), view);
    }
    painter.end();
    Save(strip, "RobotClip-" + name);
  }
}

}  // namespace
}  // namespace kelvo
