#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "controls/component_ext.h"
#include "platform/callback.h"

namespace kelvo {

class BaseScreen;
class NavigationChildPanel;
class TQTween;

// An animated stack of panels on one rectangle of the window. A panel is pushed sliding in from one side, or in place,
// stays until it is popped and slides back out the way it came. The stack tells the panel and its listeners when it
// starts and ends showing, being covered and being popped; a covered panel carries a clear blocker for the length of
// the slide, and while any panel slides the whole stack takes no tap. The stack never makes or destroys a panel:
// whoever pushed it does.
class NavigationController : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT

 public:
  // How long every push and pop takes. Other slides and fades of the app take as long, so that they match.
  static constexpr double AnimateTime = 0.5;

  // One pushed panel.
  struct PushedPanel {
    QPointer<QQuickItem> m_panel;
    // Where the panel came in from, and so where a pop takes it back to, in the stack's space.
    QPointF m_posPrevPanel;
    bool m_animate = false;
    Callback<> m_onPushed;
    Callback<> m_onPopping;
    Callback<> m_onPopped;

    QQuickItem* Panel() const { return m_panel; }
  };

  explicit NavigationController(QQuickItem* parent = nullptr);
  ~NavigationController() override;

  // `margin` widens the distance that the panel slides.
  void pushPanelFromAbove(QQuickItem* panel, double margin, bool animate, Callback<> onPushed = {},
                          Callback<> onPopping = {}, Callback<> onPopped = {});
  void pushPanelFromBelow(QQuickItem* panel, double margin, bool animate, Callback<> onPushed = {},
                          Callback<> onPopping = {}, Callback<> onPopped = {});
  void pushPanelFromLeft(QQuickItem* panel, double margin, bool animate, Callback<> onPushed = {},
                         Callback<> onPopping = {}, Callback<> onPopped = {});
  void pushPanelFromRight(QQuickItem* panel, double margin, bool animate, Callback<> onPushed = {},
                          Callback<> onPopping = {}, Callback<> onPopped = {});
  // Shows the panel where it stands. Animated, the stack still takes AnimateTime before the panel counts as shown.
  void pushPanelOver(QQuickItem* panel, bool animate, Callback<> onPushed = {}, Callback<> onPopping = {},
                     Callback<> onPopped = {});

  // A panel that isn't on the stack only gets `onDone`, at once.
  void popPanel(QQuickItem* panel, bool animate, Callback<> onDone = {});
  void popTopPanel(bool animate, Callback<> onDone = {});
  // The pops of several panels take the lower ones away at once and in silence; only the top one slides and carries
  // `onDone`, which otherwise runs at once.
  bool popAllPanels(bool animate, Callback<> onDone = {});
  bool popToFirstPanel(bool animate, Callback<> onDone = {});
  // False, without `onDone`, when the panel isn't on the stack; false with `onDone` when there is no panel.
  bool popToPanel(QQuickItem* panel, bool animate, Callback<> onDone = {});
  bool popPanelAndAbove(QQuickItem* panel, bool animate, Callback<> onDone = {});
  // Keeps the highest of `panels` that is on the stack.
  bool popToAnyPanel(const std::vector<QQuickItem*>& panels, bool animate, Callback<> onDone = {});
  bool popAllExceptPanel(QQuickItem* panel, bool animate, Callback<> onDone = {});

  // Whoever slides the whole stack in or out says so; while it is hidden, only pops are told.
  void SetShowing();
  void SetShown();
  void SetHiding();
  void SetHidden();

  // Bottom to top.
  std::vector<const PushedPanel*> PushedPanels() const;
  // Every panel in the stack's rectangle, in drawing order, popped ones that still exist included.
  QList<QQuickItem*> Panels() const;
  // The screens among them, in the same order.
  QList<BaseScreen*> Screens() const;
  const PushedPanel* CurrentPushedPanel() const;
  QQuickItem* CurrentPanel() const;
  int PanelCount() const { return static_cast<int>(m_entries.size()); }
  bool Visible() const { return m_bVisible; }
  QSizeF getPanelSize() const { return size(); }
  QQuickItem* layoutRect() { return this; }
  bool isActivePanel(const QQuickItem* panel) const { return panel && panel == CurrentPanel(); }
  const PushedPanel* getPushedPanelForPanel(const QQuickItem* panel) const;
  static NavigationChildPanel* getNavigationChildPanel(QQuickItem* panel);
  // A layer of its own over the whole panel that is drawn, and takes touches, before the panel's other items.
  static QQuickItem* makeOverlayCanvasForPanel(QQuickItem* panel, double zOffset);

  // The top bar's Back and Cancel.
  void BackAction(QQuickItem* panel) { emit onBackAction(panel); }

 signals:
  void onPanelShowing(QQuickItem* panel);
  void onPanelShown(QQuickItem* panel);
  void onPanelHiding(QQuickItem* panel);
  void onPanelHidden(QQuickItem* panel);
  void onPanelPopped(QQuickItem* panel);
  void onBackAction(QQuickItem* panel);

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  enum class Notice { Showing, Shown, Hiding, Hidden, Popped };

  void Push(QQuickItem* panel, QPointF entrance, bool animate, Callback<> onPushed, Callback<> onPopping,
            Callback<> onPopped);
  void Pop(PushedPanel* entry, bool active, bool animate, Callback<> onDone);
  // Pops the entries of these positions, lowest first, as the multi-pops do.
  void PopEntries(const std::vector<const PushedPanel*>& chosen, bool animate, Callback<> onDone);
  int IndexOf(const QQuickItem* panel) const;
  // Moves `panel` over the stack's time, or at once, and then runs `finish`.
  void Slide(QQuickItem* panel, QPointF from, QPointF to, bool animate, std::function<void()> finish);
  // A panel that is pushed or popped again while it still slides first comes to rest, so that nothing that the slide
  // owes is lost.
  void FinishSlide(const QQuickItem* panel);
  void Tell(Notice notice, QQuickItem* panel, NavigationChildPanel* child);
  // A second quick tap would land on whatever comes to stand under the finger as a panel slides in or away, so none
  // passes while one moves. The blocker is the stack's own: the panels' notices don't touch it.
  void HoldTapsWhileSliding();
  // A panel that its owner destroys while it is on the stack or slides leaves the stack, and its slide ends at once.
  void OnPanelDestroyed();

  std::vector<std::unique_ptr<PushedPanel>> m_entries;
  struct Running {
    QPointer<TQTween> tween;
    std::function<void()> finish;
    bool holdsTaps = false;
  };
  std::vector<std::pair<QPointer<QQuickItem>, Running>> m_slides;
  QPointer<QQuickItem> m_tapHold;
  bool m_bVisible = true;
};

}  // namespace kelvo
