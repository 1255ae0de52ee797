/*
 * Reads a line-based description of jointed figures, poses and clips into a Cast. The first word
 * of a line picks the method that reads it, and a refused line is added to the errors while
 * reading goes on. A pose or clip opens a block that the value lines after it fill; the next
 * figure, pose or clip, or the end of the text, closes it. Closing a clip splits its draft into
 * timelines for each figure. Names must be defined before use, so ReadFolder puts the figures
 * ahead of the clips.
 */
#include "robot/cast.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace kelvo {
namespace {

// The place of a channel in its list is the field it reads: in "hand.at 10,-20", X takes field 0
// and Y field 1.
const std::map<QString, std::vector<Channel>> kChannels = {
    {"at", {Channel::X, Channel::Y}}, {"x", {Channel::X}},         {"y", {Channel::Y}},
    {"turn", {Channel::Turn}},        {"size", {Channel::Size}},   {"wide", {Channel::Wide}},
    {"tall", {Channel::Tall}},        {"alpha", {Channel::Alpha}}, {"show", {Channel::Show}}};

const std::map<QString, Curve> kCurves = {{"linear", Curve::Linear}, {"step", Curve::Step}, {"smooth", Curve::Smooth},
                                          {"in", Curve::In},         {"out", Curve::Out},   {"spring", Curve::Spring}};

// Keys closer in time than this are the same key.
constexpr double kInstant = 1e-6;

// The index counts into both the joints and the rest values of the figure.
struct JointRef {
  Figure* figure = nullptr;
  int index = 0;
  auto operator<=>(const JointRef&) const = default;  // NOLINT(modernize-use-nullptr): the defaulted zero
};

// One channel of one joint. `field` says which number of a value such as "10,-20" is meant for it.
struct Target {
  JointRef joint;
  Channel channel = Channel::X;
  int field = 0;
  // The field is left out, so the X of "hand.at" and of "hand.x" are one and the same target.
  bool operator<(const Target& other) const { return std::tie(joint, channel) < std::tie(other.joint, other.channel); }
};

// A pose of the whole cast: the values in which it differs from rest.
using Stance = std::map<Target, double>;

// A clip still being read, which may move several figures at once. It has its own copies of the
// two poses it runs between.
struct ClipDraft {
  QString name;
  double length = 0;
  Stance from;
  Stance to;
  std::map<Target, std::vector<Timeline::Key>> keys;
  std::vector<Clip::Event> events;
};

// A value that the pose doesn't mention is the joint's rest value.
double ValueIn(const Stance& stance, const Target& target) {
  const auto found = stance.find(target);
  return found != stance.end() ? found->second : target.joint.figure->rest[target.joint.index][target.channel];
}

class CastReader {
 public:
  CastReader(Cast& cast, QString pictureFolder) : m_cast(cast), m_pictureFolder(std::move(pictureFolder)) {}

  void Read(const QString& text) {
    for (const QString& line : text.split('\n')) {
      m_words = line.section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
      if (!m_words.isEmpty() && !ReadLine()) m_cast.errors << line.simplified();
    }
    // No further line closes the last clip, so it is handed over here.
    FinishBlock();
  }

 private:
  bool ReadLine() {
    const QString first = NextWord();
    if (first == "figure") return ReadFigure();
    if (first == "joint") return ReadJoint();
    if (first == "hose") return ReadHose();
    if (first == "pose") return ReadPose();
    if (first == "clip") return ReadClip();
    if (first == "event") return ReadEvent();
    const std::vector<Target> targets = Targets(first);
    // A line for several joints is applied to one target after another and stops at the first that
    // refuses it.
    return !targets.empty() && std::ranges::all_of(targets, [this](const Target& target) {
      return m_clip ? ReadKeys(target) : ReadPoseValue(target);
    });
  }

  bool ReadFigure() {
    FinishBlock();
    const QString name = NextWord();
    // The figure's name is also its root joint's, and joint names are shared by the whole cast, so
    // it must be new among them all.
    if (name.isEmpty() || m_joints.contains(name)) return false;
    m_figure = &m_cast.figures[name];
    AddJoint({name, -1, {}});
    return true;
  }

  bool ReadJoint() {
    const QString name = NextWord();
    // The parent must already exist in the current figure, so a parent's index is lower than its
    // child's. Before the first figure no parent is found, which keeps m_figure from being used
    // while null.
    const auto parent = OwnJoint(NextWord());
    if (!parent || m_joints.contains(name)) return false;
    AddJoint({name, *parent, {}});
    for (const QString& setting : std::as_const(m_words)) {
      // "at=10,-20" on the joint "hand" is looked up as "hand.at", which works only because the
      // joint was added just before.
      const std::vector<Target> targets = Targets(name + '.' + setting.section('=', 0, 0));
      if (targets.empty()) return false;
      for (const Target& target : targets) {
        const auto value = Value(target, setting.section('=', 1));
        if (!value) return false;
        m_figure->rest.back()[target.channel] = *value;
      }
    }
    return true;
  }

  bool ReadHose() {
    const auto start = OwnJoint(NextWord());
    const auto end = OwnJoint(NextWord());
    const auto length = Number(NextWord());
    const QString lean = NextWord();
    const auto leanX = Number(lean.section(',', 0, 0));
    const auto leanY = Number(lean.section(',', 1));
    if (!start || !end || !length || !leanX || !leanY) return false;
    for (const QString& picture : std::as_const(m_words)) {
      // Every picture becomes a joint of its own between the same two ends. These joints have no
      // name, so later lines can't address them.
      AddJoint({{}, *start, Figure::Hose{*end, *length, {*leanX, *leanY}}});
      m_figure->rest.back()[Channel::Show] = PictureIndex(*m_figure, picture);
    }
    return true;
  }

  bool ReadPose() {
    FinishBlock();
    const QString name = NextWord();
    if (name.isEmpty() || m_stances.contains(name)) return false;
    m_stance = &m_stances[name];
    return true;
  }

  bool ReadPoseValue(const Target& target) {
    // Refused outside a pose, or unless exactly one value follows the target.
    const auto value = m_stance && m_words.size() == 1 ? Value(target, m_words.first()) : std::nullopt;
    if (value) (*m_stance)[target] = *value;
    return value.has_value();
  }

  bool ReadClip() {
    FinishBlock();
    const QString name = NextWord();
    const double length = Number(NextWord()).value_or(0);
    const auto from = m_stances.find(NextWord());
    const auto to = m_stances.find(NextWord());
    // After a refused clip no block is open, so its key and event lines are reported as errors
    // too.
    if (length <= 0 || from == m_stances.end() || to == m_stances.end()) return false;
    m_clip = ClipDraft{name, length, from->second, to->second, {}, {}};
    return true;
  }

  bool ReadEvent() {
    const QString name = NextWord();
    if (!m_clip || m_words.isEmpty()) return false;
    for (const QString& word : std::as_const(m_words)) {
      // A word that isn't a number becomes -1 and fails the range check.
      const double time = Number(word).value_or(-1);
      if (time < 0 || time > m_clip->length) return false;
      m_clip->events.push_back({time, name});
    }
    return true;
  }

  // Builds the whole timeline of one target from a line of "time:value" words. In a clip of length
  // 2 whose poses both hold 0, "every 1 0.5:10" gives 0 at 0, 10 at 0.5 and 0 at 1, then 10 at 1.5
  // and 0 at 2.
  bool ReadKeys(const Target& target) {
    const bool repeats = m_words.value(0) == "every";
    const double period = repeats ? Number(m_words.value(1)).value_or(0) : m_clip->length;
    // The period must fit the length a whole number of times: 0.5 fits into 2, but 0.6 leaves 0.2
    // over. The remainder is taken to the nearest multiple, so a rounding error to either side
    // passes.
    if (period <= 0 || std::abs(std::remainder(m_clip->length, period)) > kInstant) return false;

    Curve curve = Curve::Smooth;
    // Pictures can't be blended, so Show always steps, whatever curve is named.
    const auto approach = [&] { return target.channel == Channel::Show ? Curve::Step : curve; };
    std::vector<Timeline::Key> keys{{0, ValueIn(m_clip->from, target), Curve::Step}};
    for (const QString& word : m_words.mid(repeats ? 2 : 0)) {
      if (const auto named = kCurves.find(word); named != kCurves.end()) {
        // A named curve holds for the keys after it, until another is named.
        curve = named->second;
        continue;
      }
      const auto time = Number(word.section(':', 0, 0));
      const auto value = Value(target, word.section(':', 1));
      if (!time || !value || *time < keys.back().time || *time > period) return false;
      // A key at the same time replaces the last one, so "0:5" overrides the value of the starting
      // pose.
      if (*time == keys.back().time) keys.pop_back();
      keys.push_back({*time, *value, approach()});
    }
    // The period ends in the closing pose, unless the line set its last moment itself.
    if (keys.back().time < period) keys.push_back({period, ValueIn(m_clip->to, target), approach()});

    const size_t perPeriod = keys.size();
    for (long round = 1; round < std::lround(m_clip->length / period); ++round) {
      // The first key is skipped, because each round starts at the moment the one before it ended.
      for (size_t i = 1; i < perPeriod; ++i) {
        keys.push_back({keys[i].time + static_cast<double>(round) * period, keys[i].value, keys[i].approach});
      }
    }
    // A second line for the same target is refused, and the first one's keys stay.
    return m_clip->keys.emplace(target, std::move(keys)).second;
  }

  // Hands the clip that was being read to every figure that it moves.
  void FinishBlock() {
    m_stance = nullptr;
    if (!m_clip) return;
    ClipDraft draft = *std::exchange(m_clip, std::nullopt);
    for (const Stance* stance : {&draft.from, &draft.to}) {
      for (const auto& [target, value] : *stance) {
        const Curve curve = target.channel == Channel::Show ? Curve::Step : Curve::Smooth;
        // A target that either pose mentions but no line has keyed moves directly from one pose to
        // the other; try_emplace leaves keyed ones as they are.
        draft.keys.try_emplace(target, std::vector<Timeline::Key>{{0, ValueIn(draft.from, target), curve},
                                                                  {draft.length, ValueIn(draft.to, target), curve}});
      }
    }
    // The stable sort keeps events of the same time in the order they were written.
    std::ranges::stable_sort(draft.events, {}, &Clip::Event::time);
    for (auto& [target, keys] : draft.keys) {
      auto& clips = target.joint.figure->clips;
      // Each figure gets its own clip with all the events, but with the timelines of its own
      // joints only.
      Clip& clip = clips.try_emplace(draft.name, Clip{draft.name, draft.length, {}, draft.events}).first->second;
      clip.timelines.push_back({target.joint.index, target.channel, std::move(keys)});
    }
  }

  void AddJoint(const Figure::Joint& joint) {
    // The index is the size before the joint goes in. Joints and rest must grow together, since
    // one index serves both.
    if (!joint.hose) m_joints[joint.name] = {m_figure, static_cast<int>(m_figure->joints.size())};
    m_figure->joints.push_back(joint);
    m_figure->rest.emplace_back();
  }

  std::optional<int> OwnJoint(const QString& name) const {
    const auto found = m_joints.find(name);
    if (found == m_joints.end() || found->second.figure != m_figure) return std::nullopt;
    return found->second.index;
  }

  // What "hand_r,stick.at" names; nothing when any of it is unknown.
  std::vector<Target> Targets(const QString& word) const {
    const auto channels = kChannels.find(word.section('.', 1));
    if (channels == kChannels.end()) return {};
    std::vector<Target> targets;
    for (const QString& name : word.section('.', 0, 0).split(',')) {
      const auto joint = m_joints.find(name);
      // One unknown name voids the whole word, so no line is applied to just the joints that are
      // known.
      if (joint == m_joints.end()) return {};
      int field = 0;
      for (const Channel channel : channels->second) targets.push_back({joint->second, channel, field++});
    }
    return targets;
  }

  std::optional<double> Value(const Target& target, const QString& text) const {
    if (text.isEmpty()) return std::nullopt;
    if (target.channel == Channel::Show) return PictureIndex(*target.joint.figure, text);
    // For "10,-20", field 1 gives -20; a plain "10" has no field 1 and is refused.
    return Number(text.section(',', target.field, target.field));
  }

  // Adds the picture to the figure on its first use, so its index follows the order of mention.
  // The path is only put together here, not looked up on disk.
  int PictureIndex(Figure& figure, const QString& name) const {
    if (name == "none") return kNoPicture;
    const QString path = m_pictureFolder + '/' + name + ".svg";
    if (!figure.pictures.contains(path)) figure.pictures << path;
    return static_cast<int>(figure.pictures.indexOf(path));
  }

  static std::optional<double> Number(const QString& text) {
    bool valid = false;
    const double number = text.toDouble(&valid);
    return valid && std::isfinite(number) ? std::optional(number) : std::nullopt;
  }

  // Takes the word off the line, so what is left in m_words is for the method that reads on. Past
  // the end it gives an empty text, which the callers' checks refuse.
  QString NextWord() { return m_words.isEmpty() ? QString() : m_words.takeFirst(); }

  Cast& m_cast;
  QString m_pictureFolder;
  QStringList m_words;
  std::map<QString, JointRef> m_joints;
  // The empty "rest" lets a clip start or end at rest, and keeps a pose from taking that name.
  std::map<QString, Stance> m_stances{{"rest", {}}};
  Figure* m_figure = nullptr;
  Stance* m_stance = nullptr;
  std::optional<ClipDraft> m_clip;
};

}  // namespace

Cast Cast::Read(const QString& text, const QString& pictureFolder) {
  Cast cast;
  CastReader(cast, pictureFolder).Read(text);
  return cast;
}

Cast Cast::ReadFolder(const QString& folder) {
  QStringList paths{folder + "/figures.txt"};
  // Sorted by name, so a clip can use the poses of files that sort before its own.
  for (const QFileInfo& file : QDir(folder + "/clips").entryInfoList(QDir::Files, QDir::Name)) paths << file.filePath();
  QString text;
  for (const QString& path : std::as_const(paths)) {
    QFile file(path);
    // One unreadable file gives a cast without figures and this single error.
    if (!file.open(QIODevice::ReadOnly)) return {{}, {"Cannot read " + path}};
    // The line break keeps a file's last line from running into the next file's first.
    text += QString::fromUtf8(file.readAll()) + '\n';
  }
  return Read(text, folder + "/parts");
}

}  // namespace kelvo
