#pragma once

#include <QImage>
#include <QPointer>

#include "controls/painted_item.h"
#include "controls/theme.h"
#include "platform/callback.h"

namespace kelvo {

struct HelpInfo;

// The copy of a control that the help overlay lays over its dimming, exactly where the control is, inside the
// control's own rounded outline. It is a picture of the window's pixels there, taken with the overlay out of the way
// and lightened by the entry's flags (help_ghost_pixels.h), so it works on every renderer. It takes no taps, so
// nothing can be pressed or switched through it: a tap there moves the overlay on.
class HelpGhostView : public PaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(HelpGhostViewBase)
  // 0 while the copy is not yet seen, 1 once it shows in full.
  Q_PROPERTY(double lit READ Lit NOTIFY litChanged)
  // The corner radius of the control's outline.
  Q_PROPERTY(double radius READ Radius NOTIFY radiusChanged)
  Q_PROPERTY(double frameGap READ FrameGap CONSTANT)

 public:
  static constexpr double kFadeTime = 0.3;
  // The frame's gap around the outline; it keeps inside the arrow's distance from the control.
  static constexpr double kFrameGap = Theme::BorderWidth;

  explicit HelpGhostView(QQuickItem* parent = nullptr);

  // Over `info.view`, in its place on the screen and at its size, not yet seen; null without a control. `parent` is
  // the overlay's group, which is out of the window's picture while the copy is taken.
  static HelpGhostView* MakeGhostView(QQuickItem* parent, const HelpInfo& info);

  QQuickItem* Source() const { return m_source; }
  // What the copy shows, in the window's pixels, and where that lies in the copy.
  const QImage& Pixels() const { return m_pixels; }
  QRectF PixelsRect() const { return m_pixelsRect; }
  double Lit() const { return m_lit; }
  double Radius() const { return m_radius; }
  static double FrameGap() { return kFrameGap; }
  // Where the frame runs, in the parent's space.
  QRectF FrameRect() const;
  void Show(Callback<> onDone = {});
  // Fades the copy away, then destroys itself.
  void Remove(Callback<> onDone = {});

  void paint(QPainter* painter) override;

 signals:
  void litChanged();
  void radiusChanged();

 private:
  void SetLit(double lit);

  QPointer<QQuickItem> m_source;
  QImage m_pixels;
  QRectF m_pixelsRect;
  double m_radius = 0;
  double m_lit = 0;
  bool m_removing = false;
};

// The corner radius of a control's outline: its own, or that of the face that fills it; else a circle for a square
// control and the theme's small radius for any other.
double OutlineRadius(const QQuickItem* control);

}  // namespace kelvo
