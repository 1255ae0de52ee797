#pragma once

#include <QPointer>

#include "controls/component_ext.h"
#include "platform/callback.h"

namespace kelvo {

struct HelpInfo;

// Lifts a control above the help overlay's dimming: it lies exactly over the control, inside the overlay, and as it
// shows, the dimming over that spot fades away, so that the control itself is seen as it is, framed, while everything
// around it stays dim. It takes no taps, so nothing can be pressed or switched through it: a tap there moves the
// overlay on.
class HelpGhostView : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(HelpGhostViewBase)
  // 0 while the spot is as dim as the rest, 1 once the control is seen in full.
  Q_PROPERTY(double lit READ Lit NOTIFY litChanged)

 public:
  static constexpr double kFadeTime = 0.3;

  explicit HelpGhostView(QQuickItem* parent = nullptr);

  // Over `info.view`, in its place on the screen and at its size, still dim; null without a control.
  static HelpGhostView* MakeGhostView(QQuickItem* parent, const HelpInfo& info);

  QQuickItem* Source() const { return m_source; }
  double Lit() const { return m_lit; }
  void Show(Callback<> onDone = {});
  // Dims the spot again, then destroys itself.
  void Remove(Callback<> onDone = {});

 signals:
  void litChanged();

 private:
  void SetLit(double lit);

  QPointer<QQuickItem> m_source;
  double m_lit = 0;
  bool m_removing = false;
};

}  // namespace kelvo
