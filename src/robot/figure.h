#pragma once

#include <QPointF>
#include <QStringList>
#include <QTransform>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace kelvo {

// What a clip can change about a joint. `Show` holds an index into the figure's pictures, or `kNoPicture`.
enum class Channel { X, Y, Turn, Size, Wide, Tall, Alpha, Show };

inline constexpr int kNoPicture = -1;
inline constexpr int kRootJoint = 0;

// The value of every channel of one joint, relative to its parent.
class JointState {
 public:
  double& operator[](Channel channel) { return m_values[static_cast<size_t>(channel)]; }
  double operator[](Channel channel) const { return m_values[static_cast<size_t>(channel)]; }

 private:
  std::array<double, 8> m_values{0, 0, 0, 1, 1, 1, 1, kNoPicture};
};

// The state of every joint of a figure, in the figure's order.
using Pose = std::vector<JointState>;

// How a value travels from one key to the next. All but the first two are Bézier curves.
enum class Curve { Linear, Step, Smooth, In, Out, Spring };

// The keys of one channel of one joint: at least one, in order of time.
struct Timeline {
  struct Key {
    double time = 0;
    double value = 0;
    Curve approach = Curve::Linear;
  };

  // Before the first key and after the last, the value is that key's.
  double ValueAt(double time) const;

  int joint = kRootJoint;
  Channel channel = Channel::X;
  std::vector<Key> keys;
};

// One named movement of a figure.
struct Clip {
  struct Event {
    double time = 0;
    QString name;
  };

  void Apply(double time, Pose& pose) const;
  // Where the root joint is at that time, in strides; (0, 0) when the clip doesn't move it.
  QPointF RootMotionAt(double time) const;

  QString name;
  double length = 0;
  std::vector<Timeline> timelines;
  std::vector<Event> events;
};

// One picture of a posed figure. The transform leads from the picture's own coordinates to the figure's.
struct Sprite {
  int picture = kNoPicture;
  QTransform transform;
  double opacity = 1;
};

// A jointed figure and its clips. Its coordinates are picture units, y down, with the origin on the floor.
struct Figure {
  // Root motion is counted in strides of this many picture units.
  static constexpr double kStride = 50;

  // A bendy limb from a joint's parent to another joint, drawn as a chain of short links.
  struct Hose {
    int end = kRootJoint;
    double length = 0;
    // Which way it bulges when its ends are closer than its length.
    QPointF lean;
  };

  struct Joint {
    QString name;
    int parent = -1;
    std::optional<Hose> hose;
  };

  const Clip* FindClip(const QString& name) const;
  // What there is to see of the pose, back to front.
  std::vector<Sprite> Sprites(const Pose& pose) const;

  // Back to front, a parent before its children.
  std::vector<Joint> joints;
  Pose rest;
  // Paths of SVG files whose origin is the joint that shows them.
  QStringList pictures;
  std::map<QString, Clip> clips;
};

}  // namespace kelvo
