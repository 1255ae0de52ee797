/*
 * Turns a picture of a control into an item that covers it, fades in, and later fades out and
 * destroys itself. MakeGhostView grabs the window with the overlay's group hidden, and twice more,
 * without texts and without images, when a whitening flag is set. It cuts these pictures to the
 * control and hands them to GhostPixels. The result is kept with its place in the copy's own
 * units, which paint needs to lay it back to scale.
 */
#include "screens/framework/help_ghost_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <utility>
#include <vector>

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/rounded_box.h"
#include "controls/templates.h"
#include "controls/theme.h"
#include "controls/tq_tween.h"
#include "platform/log.h"
#include "screens/framework/help_ghost_pixels.h"
#include "screens/framework/help_info.h"

namespace kelvo {
namespace {

enum class Ink { None, Text, Image };

// Icons are pictures here, whatever font draws them; so are drawings painted in code, such as the graph.
Ink InkOf(const QQuickItem* item) {
  // Label comes first because IsIcon tells a glyph icon from words, which a test by class name
  // can't.
  if (const auto* label = qobject_cast<const Label*>(item)) return label->IsIcon() ? Ink::Image : Ink::Text;
  if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
    return Ink::Text;
  }
  if (item->inherits("QQuickImageBase")) return Ink::Image;
  // A RoundedBox is painted too, but it counts as ground: it stays in the layers and is not lifted
  // as an image.
  if (qobject_cast<const QQuickPaintedItem*>(item) && !qobject_cast<const RoundedBox*>(item)) return Ink::Image;
  return Ink::None;
}

void Collect(QQuickItem* item, Ink ink, std::vector<QQuickItem*>& found) {
  const Ink own = InkOf(item);
  if (own != Ink::None) {
    if (own == ink) found.push_back(item);
    // The search ends at an item with ink of either kind. Opacity passes down to children, so
    // hiding the item hides what is inside it too.
    return;
  }
  for (QQuickItem* child : item->childItems()) Collect(child, ink, found);
}

// The window as it is drawn with `hidden` left out. Opacity rather than visibility, so that no layout moves.
QImage GrabWithout(QQuickWindow* window, const std::vector<QQuickItem*>& hidden) {
  // An item may be listed once at most: a second entry would note the opacity 0 set by the first,
  // and restoring it last would leave the item unseen.
  std::vector<std::pair<QPointer<QQuickItem>, double>> kept;
  for (QQuickItem* item : hidden) {
    kept.emplace_back(item, item->opacity());
    item->setOpacity(0);
  }
  QImage picture = window->grabWindow();
  for (const auto& [item, opacity] : kept) {
    if (item) item->setOpacity(opacity);
  }
  return picture;
}

}  // namespace

double OutlineRadius(const QQuickItem* control) {
  const QRectF outline = control->boundingRect();
  // A face may sit a little inside its control, above a shadow.
  const auto fills = [control, &outline](const QQuickItem* item) {
    const QRectF face = item->mapRectToItem(control, item->boundingRect());
    constexpr double kSlack = Theme::SpaceTiny;
    return std::abs(face.left() - outline.left()) <= kSlack && std::abs(face.top() - outline.top()) <= kSlack &&
           std::abs(face.right() - outline.right()) <= kSlack && std::abs(face.bottom() - outline.bottom()) <= kSlack;
  };
  // A radius can't exceed half the shorter side: on a control of 120 by 40, a radius of 50 is cut
  // to 20.
  const double most = std::min(outline.width(), outline.height()) / 2;
  std::vector<const QQuickItem*> level{control};
  // Searches level by level, the control and then three generations below it, so the outermost
  // face that fills the control decides. An item without a radius property reads as 0 and is
  // passed over.
  for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
    std::vector<const QQuickItem*> next;
    for (const QQuickItem* item : level) {
      const double radius = item->property("radius").toDouble();
      if (radius > 0 && item->isVisible() && fills(item)) return std::min(radius, most);
      for (const QQuickItem* child : item->childItems()) next.push_back(child);
    }
    level = std::move(next);
  }
  // A square touch target without a face of its own is a round button in this app.
  if (std::abs(outline.width() - outline.height()) < Theme::SpaceTiny) return most;
  return std::min<double>(Theme::RadiusSmall, most);
}

HelpGhostView::HelpGhostView(QQuickItem* parent) : PaintedItem(parent) { setEnabled(false); }

HelpGhostView* HelpGhostView::MakeGhostView(QQuickItem* parent, const HelpInfo& info) {
  QQuickItem* control = info.view;
  if (!control) {
    Log::Error("The help entry's object has no layout rectangle");
    return nullptr;
  }
  QQuickWindow* window = control->window();
  QImage shown;
  QImage withoutTexts;
  QImage withoutImages;
  if (window && window->width() > 0) {
    shown = GrabWithout(window, {parent});
    if (info.whiten_text || info.extra_whiten_text || info.whiten_images) {
      std::vector<QQuickItem*> texts{parent};
      std::vector<QQuickItem*> images{parent};
      Collect(control, Ink::Text, texts);
      Collect(control, Ink::Image, images);
      withoutTexts = GrabWithout(window, texts);
      withoutImages = GrabWithout(window, images);
    }
  }

  auto* ghost = Templates::Make<HelpGhostView>("Framework/HelpGhostView", parent);
  ghost->m_source = control;
  ghost->m_radius = OutlineRadius(control);
  emit ghost->radiusChanged();
  const QRectF place = control->mapRectToItem(parent, control->boundingRect());
  ghost->setPosition(place.topLeft());
  ghost->setSize(place.size());
  // Without a picture the copy still has its place and size, so FrameRect works while paint draws
  // nothing. This return also keeps a window of zero width out of the division below.
  if (shown.isNull()) return ghost;

  // The grabbed picture may have more pixels than the window has units. With a window 400 wide and
  // a picture 800 wide the ratio is 2, and a control at x 10, 50 wide, is cut from pixels 20 to
  // 120.
  const double ratio = shown.width() / static_cast<double>(window->width());
  const QRectF scene = control->mapRectToScene(control->boundingRect());
  const QRect pixels = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect().intersected(shown.rect());
  if (pixels.isEmpty()) return ghost;
  const auto cut = [&pixels](const QImage& picture) { return picture.isNull() ? picture : picture.copy(pixels); };
  ghost->m_pixels = GhostPixels({cut(shown), cut(withoutTexts), cut(withoutImages)}, info);
  // Worked back from the whole pixels that were cut, not from the control's bounds: rounding
  // outwards and clipping at the window's edge may have moved the edges, and the picture would
  // shift or stretch.
  ghost->m_pixelsRect =
      ghost->mapRectFromScene(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio));
  ghost->update();
  return ghost;
}

QRectF HelpGhostView::FrameRect() const {
  return QRectF(position(), size()).adjusted(-kFrameGap, -kFrameGap, kFrameGap, kFrameGap);
}

void HelpGhostView::paint(QPainter* painter) {
  if (m_pixels.isNull()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath outline;
  outline.addRoundedRect(boundingRect(), m_radius, m_radius);
  QBrush brush(m_pixels);
  // Points are scaled first and then moved. A picture of 100 pixels over 50 units gets a scale of
  // 0.5, so it lands on m_pixelsRect.
  brush.setTransform(QTransform::fromTranslate(m_pixelsRect.x(), m_pixelsRect.y())
                         .scale(m_pixelsRect.width() / m_pixels.width(), m_pixelsRect.height() / m_pixels.height()));
  painter->fillPath(outline, brush);
}

void HelpGhostView::SetLit(double lit) {
  if (qFuzzyCompare(m_lit, lit)) return;
  m_lit = lit;
  emit litChanged();
}

void HelpGhostView::Show(Callback<> onDone) {
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kFadeTime).OnUpdate([this](double p) { SetLit(p); }).OnComplete([this, onDone] {
    SetLit(1);
    onDone();
  });
}

void HelpGhostView::Remove(Callback<> onDone) {
  // A second call returns at once, and its onDone never runs.
  if (std::exchange(m_removing, true)) return;
  TQTween::RemoveAll(this);
  // The fade starts from what is seen now, so removing a half-shown copy doesn't flash: from 0.5,
  // halfway through, lit is 0.25.
  const double from = m_lit;
  TQTween::Tween(this, 0, kFadeTime)
      .OnUpdate([this, from](double p) { SetLit(from * (1 - p)); })
      .OnComplete([this, onDone] {
        SetLit(0);
        onDone();
        // Comes after onDone, which can therefore still use the copy.
        FrameLoop::Instance().DestroyLater(this);
      });
}

}  // namespace kelvo
