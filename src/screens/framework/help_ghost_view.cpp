#include "screens/framework/help_ghost_view.h"

#include "controls/label.h"
#include "controls/scene_object_ext.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "platform/log.h"
#include "screens/framework/help_info.h"

namespace kelvo {

HelpGhostView::HelpGhostView(QQuickItem* parent) : ComponentExt(parent) {
  setOpacity(0);
  setEnabled(false);
}

HelpGhostView::~HelpGhostView() { GiveColoursBack(); }

HelpGhostView* HelpGhostView::MakeGhostView(QQuickItem* parent, const HelpInfo& info) {
  QQuickItem* control = info.view;
  if (!control) {
    Log::Error("The help entry's object has no layout rectangle");
    return nullptr;
  }
  auto* ghost = Templates::Make<HelpGhostView>("Framework/HelpGhostView", parent);
  ghost->m_source = control;
  const QRectF place = control->mapRectToItem(parent, control->boundingRect());
  ghost->setPosition(place.topLeft());
  ghost->setSize(place.size());
  ghost->Recolour(info);
  emit ghost->sourceChanged();
  return ghost;
}

QColor HelpGhostView::Lighten(const QColor& color) {
  return WithBrightness(color, 1 - 0.25 * (1 - color.toHsv().valueF()));
}

QColor HelpGhostView::WithBrightness(const QColor& color, double brightness) {
  const QColor hsv = color.toHsv();
  return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), static_cast<float>(brightness), hsv.alphaF());
}

// The picture is drawn from the control itself, which it covers exactly; so the control's labels take the lighter
// colours for as long as the picture shows. A binding of the template still wins when what it follows changes.
void HelpGhostView::Recolour(const HelpInfo& info) {
  const auto change = [this](Label* label, const QColor& colour) {
    const bool known = std::ranges::any_of(m_colours, [label](const auto& kept) { return kept.first == label; });
    if (!known) m_colours.emplace_back(label, label->Color());
    label->SetColor(colour);
  };
  for (QQuickItem* item : SceneObjectExt::ActiveItems(m_source)) {
    auto* label = qobject_cast<Label*>(item);
    if (!label) continue;
    if (label->IsIcon()) {
      if (info.whiten_images) change(label, Lighten(label->Color()));
      continue;
    }
    if (info.whiten_text) change(label, Lighten(label->Color()));
    if (info.extra_whiten_text) change(label, WithBrightness(label->Color(), 0.95));
  }
}

void HelpGhostView::GiveColoursBack() {
  for (const auto& [label, colour] : std::exchange(m_colours, {})) {
    if (label) label->SetColor(colour);
  }
}

void HelpGhostView::Show(Callback<> onDone) {
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kFadeTime).OnUpdate([this](double p) { setOpacity(p); }).OnComplete([this, onDone] {
    setOpacity(1);
    onDone();
  });
}

void HelpGhostView::Remove(Callback<> onDone) {
  if (std::exchange(m_removing, true)) return;
  TQTween::RemoveAll(this);
  const double from = opacity();
  TQTween::Tween(this, 0, kFadeTime)
      .OnUpdate([this, from](double p) { setOpacity(from * (1 - p)); })
      .OnComplete([this, onDone] {
        GiveColoursBack();
        onDone();
        FrameLoop::Instance().DestroyLater(this);
      });
}

}  // namespace kelvo
