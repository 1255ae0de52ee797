#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "platform/frame_loop.h"

class QQuickItem;

namespace kelvo {

// Hands an eased progress to a callback in every frame for a while, then completes and removes itself. It belongs to
// its item, ends silently with it, and takes no steps while the item is hidden.
//
//   TQTween::Tween(card, 0, 0.4).OnUpdate([card](double p) { card->setOpacity(p); });
class TQTween : public QObject {
  Q_OBJECT

 public:
  // clang-format off
  enum class Ease {
    linear, spring,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InBack3, OutBack3, InOutBack3,
    InElastic, OutElastic, InOutElastic,
    punch, GaussianWiggle,
  };
  // clang-format on

  static constexpr float TOLERANCE = 0.001F;

  static TQTween& Tween(QQuickItem* target, double delay, double duration);
  // Ends the item's tweens without another callback.
  static void RemoveAll(QQuickItem* target);
  // The exponential eases end just short of 1, the default among them: set exact end values on completion.
  static float Evaluate(Ease ease, float progress, const std::vector<float>& parameters = {});

  TQTween& EaseFunc(Ease ease, std::vector<float> parameters = {});
  TQTween& OnUpdate(std::function<void(double eased)> update);
  TQTween& OnUpdateTime(std::function<void(double seconds)> update);
  TQTween& OnComplete(std::function<void()> complete);
  // Ends this tween without another callback.
  void Remove();

 private:
  TQTween(QQuickItem* target, double delay, double duration);

  void RunWhileVisible();
  bool Step();

  QQuickItem* m_target;
  std::optional<double> m_start;
  double m_delay;
  double m_period;
  Ease m_ease = Ease::InOutExpo;
  std::vector<float> m_easeParameters;
  std::function<void(double)> m_update;
  std::function<void(double)> m_updateTime;
  std::function<void()> m_complete;
  Routine m_steps;
  bool m_removed = false;
};

}  // namespace kelvo
