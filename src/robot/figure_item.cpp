/*
 * Draws a figure as scene-graph nodes and keeps it moving. componentComplete makes the player,
 * whose Changed signal leads to Refresh; that asks for a repaint and, when a clip is playing,
 * starts a frame loop that advances the player. updatePaintNode then turns the current pose into
 * sprites and has a FigureNode show them. Items share one set of figure data, while each node has
 * its own textures.
 */
#include "robot/figure_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include "robot/cast.h"

namespace kelvo {
namespace {

constexpr double kZoom = FigureItem::kUnitsPerStride / Figure::kStride;
// Parts are painted a little larger than they are shown, which keeps them crisp when turned or swollen.
constexpr double kOversampling = 1.5;
// How far the scale on screen may stray before the parts are painted anew.
constexpr double kScaleTolerance = 0.2;

// The files are read on the first call and kept, so the reference stays good while the program
// runs. An unknown name gives a figure without joints, which draws nothing.
const Figure& FigureNamed(const QString& name) {
  static const Cast kCast = Cast::ReadFolder(":/assets/robot");
  static const Figure kNobody;
  const auto found = kCast.figures.find(name);
  if (found != kCast.figures.end()) return found->second;
  qWarning() << "There is no figure" << name << kCast.errors;
  return kNobody;
}

// The scene-graph side of a figure: its textures, and one branch for each sprite.
// It is a transform node because the software renderer misplaces children that are added later to a plain one.
class FigureNode : public QSGTransformNode {
 public:
  FigureNode(QQuickWindow& window, const Figure& figure, double pixelsPerUnit)
      : m_window(window), m_figure(figure), m_pixelsPerUnit(pixelsPerUnit), m_parts(figure.pictures.size()) {}

  // With a tolerance of 0.2, textures painted for 2 pixels per unit serve from just above 1.6 to
  // just below 2.4.
  bool Suits(double pixelsPerUnit) const { return std::abs(pixelsPerUnit / m_pixelsPerUnit - 1) < kScaleTolerance; }

  void Show(const std::vector<Sprite>& sprites, const QMatrix4x4& toItem) {
    if (matrix() != toItem) setMatrix(toItem);
    // Deleting the fade node detaches it from this node and deletes the place and image nodes
    // below it.
    for (; m_branches.size() > sprites.size(); m_branches.pop_back()) delete m_branches.back().fade;
    for (size_t i = 0; i < sprites.size(); ++i) {
      const Part& part = PartFor(sprites[i].picture);
      if (i == m_branches.size()) AddBranch(part);
      const Branch& branch = m_branches[i];
      // A branch belongs to a position in the list, not to a part: when a part is hidden, the ones
      // after it move up a branch, which then needs their texture and bounds.
      if (branch.image->texture() != part.texture.get()) SetPart(*branch.image, part);
      const QMatrix4x4 place(sprites[i].transform);
      if (branch.place->matrix() != place) branch.place->setMatrix(place);
      branch.fade->setOpacity(sprites[i].opacity);
    }
  }

 private:
  struct Part {
    std::unique_ptr<QSGTexture> texture;
    QRectF bounds;
  };

  struct Branch {
    QSGOpacityNode* fade;
    QSGTransformNode* place;
    QSGImageNode* image;
  };

  static void SetPart(QSGImageNode& image, const Part& part) {
    image.setTexture(part.texture.get());
    image.setSourceRect(QRectF(QPointF(), part.texture->textureSize()));
    image.setRect(part.bounds);
  }

  void AddBranch(const Part& part) {
    const Branch branch{new QSGOpacityNode, new QSGTransformNode, m_window.createImageNode()};
    branch.image->setFiltering(QSGTexture::Linear);
    SetPart(*branch.image, part);
    branch.place->appendChildNode(branch.image);
    branch.fade->appendChildNode(branch.place);
    appendChildNode(branch.fade);
    m_branches.push_back(branch);
  }

  const Part& PartFor(int picture) {
    Part& part = m_parts[picture];
    if (part.texture) return part;

    QSvgRenderer svg(m_figure.pictures[picture]);
    // At 2 pixels per unit the scale is 3: a part 20 units wide gets 60 pixels plus the clear one
    // on each side, 62 in all.
    const double scale = m_pixelsPerUnit * kOversampling;
    // A clear pixel all round gives a turned part soft edges.
    const double margin = 1 / scale;
    part.bounds = svg.viewBoxF().adjusted(-margin, -margin, margin, margin);
    QImage image((part.bounds.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, image.rect().adjusted(1, 1, -1, -1));
    // The painter has to be done with the image before a texture is made from it.
    painter.end();
    part.texture.reset(m_window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    return part;
  }

  QQuickWindow& m_window;
  const Figure& m_figure;
  double m_pixelsPerUnit;
  std::vector<Part> m_parts;
  std::vector<Branch> m_branches;
};

}  // namespace

FigureItem::FigureItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void FigureItem::componentComplete() {
  QQuickItem::componentComplete();
  // The figure's name and leader have been set from QML by now, which they haven't in the
  // constructor.
  m_player = std::make_unique<FigurePlayer>(FigureNamed(m_figureName));
  connect(m_player.get(), &FigurePlayer::Changed, this, &FigureItem::Refresh);
  for (const auto changed : {&QQuickItem::visibleChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(this, changed, m_player.get(), [this] { Refresh(); });
  }
  if (m_leader) connect(m_leader, &FigureItem::Advancing, m_player.get(), &FigurePlayer::Advance);
}

bool FigureItem::WantsFrames() const { return !m_leader && isVisible() && m_player->IsMoving(); }

void FigureItem::Refresh() {
  update();
  if (m_frames.IsRunning() || !WantsFrames()) return;
  m_frames = FrameLoop::Instance().EachFrame(this, [this] {
    if (!WantsFrames()) return false;
    const double seconds = FrameLoop::Instance().DeltaTime();
    // Followers move on this signal, so they also stand still while their leader is hidden or has
    // no clip playing.
    emit Advancing(seconds);
    m_player->Advance(seconds);
    return true;
  });
}

QSGNode* FigureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  // Takes ownership of the old node, so that returning null or replacing it deletes it together
  // with its textures.
  std::unique_ptr<FigureNode> node(static_cast<FigureNode*>(oldNode));
  const double pixelsPerUnit =
      QLineF(mapToScene({0, 0}), mapToScene({kZoom, 0})).length() * window()->effectiveDevicePixelRatio();
  if (!m_player || pixelsPerUnit <= 0) return nullptr;

  const Figure& figure = m_player->Data();
  if (!node || !node->Suits(pixelsPerUnit)) node = std::make_unique<FigureNode>(*window(), figure, pixelsPerUnit);
  node->Show(figure.Sprites(m_player->CurrentPose()), QTransform(kZoom, 0, 0, kZoom, width() / 2, height()));
  return node.release();
}

}  // namespace kelvo
