#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace olvane {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return t * Quart(t); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float OVERSHOOT = 1.70158f;  // a tenth of the way
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t) {
  constexpr float PERIOD = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * PI / PERIOD);
}

// A fall and three hops, each half as long as the one before, seen backwards.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return Quad(0.5f) - Quad(x - 1.5f);
  if (x < 2.5f) return Quad(0.25f) - Quad(x - 2.25f);
  return Quad(0.125f) - Quad(x - 2.625f);
}

// The "In" form of each family, in the order of Ease.
constexpr std::array FAMILIES = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
enum Form { IN, OUT, IN_OUT, FORM_COUNT };

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;
  if (ease == Ease::Step) return 0;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = FAMILIES.at(index / FORM_COUNT);
  if (index % FORM_COUNT == IN) return in(progress);
  if (index % FORM_COUNT == OUT) return 1 - in(1 - progress);
  return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

}  // namespace olvane
