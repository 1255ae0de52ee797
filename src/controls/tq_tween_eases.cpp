/*
 * Maps a progress from 0 to 1 to its eased value. Evaluate picks the curve: most families define
 * only the "in" form, which is mirrored for "out" and joined from two half-size copies for
 * "in-out". Elastic has its own joined form, and spring, punch and wiggle stand alone. Some curves
 * leave the range 0 to 1 on the way.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/tq_tween.h"

namespace kelvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Most eases are one "in" curve used three ways.
float Out(auto in, float t) { return 1 - in(1 - t); }
// With Power(2), 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The halves meet at
// 0.5 because `in` ends at 1.
float InOut(auto in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

auto Power(float exponent) {
  return [exponent](float t) { return std::pow(t, exponent); };
}

auto Back(float overshoot) {
  // Negative until t reaches overshoot / (overshoot + 1): with 3 that is 0.75, and t = 0.5 gives
  // 0.25 * (2 - 3) = -0.25.
  return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Starts at 2^-10, about 0.001, rather than 0, so the mirrored form ends near 0.999 and the joined
// one near 0.9995.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Bounce(float t) {
  const float out = 1 - t;
  // Each arc is a parabola that peaks at 1 - floor: 1, 0.25, 0.0625 and 0.015625. As 7.5625 is
  // 2.75 squared, neighbouring arcs meet at 0.
  const auto arc = [out](float centre, float floor) {
    return 1 - (7.5625F * std::pow(out - centre / 2.75F, 2.F) + floor);
  };
  if (out < 1 / 2.75F) return arc(0, 0);
  if (out < 2 / 2.75F) return arc(1.5F, 0.75F);
  if (out < 2.5F / 2.75F) return arc(2.25F, 0.9375F);
  return arc(2.625F, 0.984375F);
}

bool IsNear(float value, float target) { return std::abs(value - target) < TQTween::TOLERANCE; }
float Wave(float t) { return std::sin(t * 2 * kPi / 0.3F); }

float Elastic(float t) {
  if (IsNear(t, 0)) return 0;
  // The shift beyond 1 is 0.075, a quarter of Wave's period of 0.3, so Wave nears -1 and the curve
  // runs into 1.
  return IsNear(t, 1) ? 1 : -Expo(t) * Wave(t - 1.075F);
}

// Unlike the two halves on their own, this one isn't snapped where they meet.
float InOutElastic(float t) {
  if (IsNear(t, 0)) return 0;
  if (IsNear(2 * t, 2)) return 1;
  // Runs from -1 to 1. In the middle Wave gives -1 and the swing is -0.5, so both branches yield
  // 0.5 and join without a jump.
  const float fromMiddle = 2 * t - 1;
  const float swing = std::exp2(-10 * std::abs(fromMiddle)) * Wave(fromMiddle - 0.075F) / 2;
  return fromMiddle < 0 ? -swing : swing + 1;
}

float Spring(float t) {
  // Beyond 1 the power below would have a negative base and give NaN.
  t = std::clamp(t, 0.F, 1.F);
  return (t + std::sin(kPi * t * (0.2F + 2.5F * t * t * t)) * std::pow(1 - t, 2.2F)) * (1 + 1.2F * (1 - t));
}

float Wiggle(float t, float frequency) {
  // The bell is still about 0.004 high at both ends, so they are set to 0 outright.
  if (t <= 0 || t >= 1) return 0;
  const float x = t - 0.5F;
  return std::exp(-22.222221F * x * x) * std::cos(frequency * x);
}

}  // namespace

float TQTween::Evaluate(Ease ease, float t, const std::vector<float>& parameters) {
  switch (ease) {
    case Ease::linear: return t;
    case Ease::spring: return Spring(t);
    case Ease::InQuad: return Power(2)(t);
    case Ease::OutQuad: return Out(Power(2), t);
    case Ease::InOutQuad: return InOut(Power(2), t);
    case Ease::InCubic: return Power(3)(t);
    case Ease::OutCubic: return Out(Power(3), t);
    case Ease::InOutCubic: return InOut(Power(3), t);
    case Ease::InQuart: return Power(4)(t);
    case Ease::OutQuart: return Out(Power(4), t);
    case Ease::InOutQuart: return InOut(Power(4), t);
    case Ease::InQuint: return Power(5)(t);
    case Ease::OutQuint: return Out(Power(5), t);
    case Ease::InOutQuint: return InOut(Power(5), t);
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    case Ease::InBack: return Back(1.70158F)(t);
    case Ease::OutBack: return Out(Back(1.70158F), t);
    case Ease::InOutBack: return InOut(Back(2.5949094F), t);
    case Ease::InBack3: return Back(3)(t);
    case Ease::OutBack3: return Out(Back(3), t);
    case Ease::InOutBack3: return InOut(Back(4.575F), t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::punch: return IsNear(t, 0) || IsNear(t, 1) ? 0 : std::exp2(-10 * t) * Wave(t);
    // Only this ease reads `parameters`: the first is the frequency, 30 if there is none.
    case Ease::GaussianWiggle: return Wiggle(t, parameters.empty() ? 30 : parameters.front());
  }
  // Reached only by a value outside the enumeration, which is treated as linear.
  return t;
}

}  // namespace kelvo
