#include "screens/framework/help_ghost_view.h"

#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "platform/log.h"
#include "screens/framework/help_info.h"

namespace kelvo {

HelpGhostView::HelpGhostView(QQuickItem* parent) : ComponentExt(parent) { setEnabled(false); }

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
  return ghost;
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
  if (std::exchange(m_removing, true)) return;
  TQTween::RemoveAll(this);
  const double from = m_lit;
  TQTween::Tween(this, 0, kFadeTime)
      .OnUpdate([this, from](double p) { SetLit(from * (1 - p)); })
      .OnComplete([this, onDone] {
        SetLit(0);
        onDone();
        FrameLoop::Instance().DestroyLater(this);
      });
}

}  // namespace kelvo
