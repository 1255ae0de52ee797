/*
 * Computes what a figure looks like at a given moment of a clip. Timelines interpolate between
 * keys, a clip writes their values into a pose, and Sprites turns the pose into pictures with
 * transforms and opacities, passing those of a parent down to its children. A joint with a hose
 * becomes a chain of links along a curve. Nothing here keeps time; callers pass it in.
 */
#include "robot/figure.h"

#include <QEasingCurve>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

constexpr int kHoseLinks = 5;
// A link's picture runs this far along its x axis.
constexpr double kLinkLength = 26;

QEasingCurve Bezier(QPointF first, QPointF second) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(first, second, {1, 1});
  return curve;
}

// Maps progress between two keys to a share of the way in value. Step stays at 0, so the old value
// holds until the next key's time; Spring goes past 1 before it settles there.
double Ease(Curve curve, double progress) {
  static const QEasingCurve kSmooth = Bezier({0.4, 0}, {0.6, 1});
  static const QEasingCurve kIn = Bezier({0.4, 0}, {0.7, 0.4});
  static const QEasingCurve kOut = Bezier({0.3, 0.6}, {0.6, 1});
  static const QEasingCurve kSpring = Bezier({0.3, 1.6}, {0.6, 1});
  switch (curve) {
    case Curve::Linear: return progress;
    case Curve::Step: return 0;
    case Curve::Smooth: return kSmooth.valueForProgress(progress);
    case Curve::In: return kIn.valueForProgress(progress);
    case Curve::Out: return kOut.valueForProgress(progress);
    case Curve::Spring: return kSpring.valueForProgress(progress);
  }
  return progress;
}

// A picture is scaled first, then turned, then moved, because each QTransform call acts before the
// ones already made. With Size 2, Wide 0.5 and Tall 1 it keeps its width and doubles its height.
QTransform LocalTransform(const JointState& state) {
  return QTransform::fromTranslate(state[Channel::X], state[Channel::Y])
      .rotate(state[Channel::Turn])
      .scale(state[Channel::Size] * state[Channel::Wide], state[Channel::Size] * state[Channel::Tall]);
}

void AddLinks(const Figure::Hose& hose, const QLineF& span, Sprite link, std::vector<Sprite>& sprites) {
  const double distance = span.length();
  QPointF bend = span.center();
  if (distance > 0) {
    // Bulging by the sideways share of the lean lets an elbow change sides without a jump.
    const QPointF sideways(-span.dy() / distance, span.dx() / distance);
    // Zero when the limb is stretched to its length or beyond. With length 100 and distance 60 the
    // slack is 80, and the factor below is 25 + 40 = 65.
    const double slack = std::sqrt(std::max(0.0, hose.length * hose.length - distance * distance));
    bend += sideways * QPointF::dotProduct(sideways, hose.lean) * (hose.length / 4 + slack / 2);
  }
  const auto along = [&](int links) {
    const double t = static_cast<double>(links) / kHoseLinks;
    return (1 - t) * (1 - t) * span.p1() + 2 * t * (1 - t) * bend + t * t * span.p2();
  };
  for (int i = 0; i < kHoseLinks; ++i) {
    const QLineF piece(along(i), along(i + 1));
    // QLineF counts angles counterclockwise while QTransform turns clockwise with y down, hence
    // the minus. Only x is scaled, so a piece of 13 units halves the link's length and leaves its
    // thickness.
    link.transform =
        QTransform::fromTranslate(piece.x1(), piece.y1()).rotate(-piece.angle()).scale(piece.length() / kLinkLength, 1);
    sprites.push_back(link);
  }
}

}  // namespace

double Timeline::ValueAt(double time) const {
  // Finds the first key after `time`, so a key counts as passed at its exact time, and the
  // division below can't be by zero. Linear keys of 10 at time 1 and 20 at time 3 give 15 at time
  // 2.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *std::prev(next);
  return std::lerp(last.value, next->value, Ease(next->approach, (time - last.time) / (next->time - last.time)));
}

void Clip::Apply(double time, Pose& pose) const {
  for (const Timeline& timeline : timelines) pose[timeline.joint][timeline.channel] = timeline.ValueAt(time);
}

QPointF Clip::RootMotionAt(double time) const {
  JointState root;
  for (const Timeline& timeline : timelines) {
    if (timeline.joint == kRootJoint) root[timeline.channel] = timeline.ValueAt(time);
  }
  return QPointF(root[Channel::X], root[Channel::Y]) / Figure::kStride;
}

const Clip* Figure::FindClip(const QString& name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

std::vector<Sprite> Figure::Sprites(const Pose& pose) const {
  std::vector<Sprite> placed;
  std::vector<Sprite> visible;
  placed.reserve(joints.size());
  for (size_t i = 0; i < joints.size(); ++i) {
    const Joint& joint = joints[i];
    const Sprite parent = joint.parent < 0 ? Sprite{} : placed[joint.parent];
    Sprite sprite{static_cast<int>(pose[i][Channel::Show]), LocalTransform(pose[i]) * parent.transform,
                  std::clamp(pose[i][Channel::Alpha], 0.0, 1.0) * parent.opacity};
    // Hidden joints are placed too, because children and hoses read them. A joint's parent and its
    // hose's end must therefore come earlier in the list.
    placed.push_back(sprite);

    if (joint.hose) sprite.opacity *= placed[joint.hose->end].opacity;
    if (sprite.picture == kNoPicture || sprite.opacity <= 0 || !sprite.transform.isInvertible()) continue;
    if (joint.hose) {
      const QLineF span(sprite.transform.map(QPointF()), placed[joint.hose->end].transform.map(QPointF()));
      AddLinks(*joint.hose, span, sprite, visible);
    } else {
      visible.push_back(sprite);
    }
  }
  return visible;
}

}  // namespace kelvo
