#pragma once

#include <QColor>
#include <QPointer>
#include <vector>

#include "controls/component_ext.h"
#include "platform/callback.h"

namespace kelvo {

class Label;
struct HelpInfo;

// The picture of a control that the help overlay lifts above its dimming. It shows the control as it is drawn, takes
// no taps (so the control can't be switched or pressed through it), and lightens the control's texts and icons, as the
// help entry asks, while it is shown; the control gets its own colours back when the picture goes.
class HelpGhostView : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(HelpGhostViewBase)
  Q_PROPERTY(QQuickItem* source READ Source NOTIFY sourceChanged)

 public:
  static constexpr double kFadeTime = 0.3;

  explicit HelpGhostView(QQuickItem* parent = nullptr);
  ~HelpGhostView() override;

  // A picture of `info.view` under `parent`, in its place on the screen and at its size, fully transparent; null
  // without a control.
  static HelpGhostView* MakeGhostView(QQuickItem* parent, const HelpInfo& info);
  // Brightness b becomes 1 - 0.25 (1 - b); hue and saturation stay.
  static QColor Lighten(const QColor& color);
  static QColor WithBrightness(const QColor& color, double brightness);

  QQuickItem* Source() const { return m_source; }
  void Show(Callback<> onDone = {});
  // Fades out and then destroys itself.
  void Remove(Callback<> onDone = {});

 signals:
  void sourceChanged();

 private:
  void Recolour(const HelpInfo& info);
  void GiveColoursBack();

  QPointer<QQuickItem> m_source;
  std::vector<std::pair<QPointer<Label>, QColor>> m_colours;
  bool m_removing = false;
};

}  // namespace kelvo
