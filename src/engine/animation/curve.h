#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/animation/ease.h"

namespace olvane {

// Values over time, written as keys: "0: 0; 0.2: 1.1 OutQuad; 0.3: 1". A value is one to four numbers, a colour,
// true or false; an ease after it shapes the way to that key. Keys without times, "0; 1.1; 1", are spread evenly from
// 0 to 1.
class Curve {
 public:
  struct Key {
    float time = 0;
    Vec4 value{0};
    int width = 1;  // how many numbers were given; a single one fills all four
    Ease ease = Ease::Linear;
    std::string text;
  };

  // Both throw std::invalid_argument.
  static Curve Parse(std::string_view text, Ease ease = Ease::Linear);
  // For values that only ever jump: any text without a ";".
  static Curve ParseSteps(std::string_view text);

  bool Empty() const { return keys.empty(); }
  const std::vector<Key>& Keys() const { return keys; }
  float Length() const { return keys.empty() ? 0 : keys.back().time; }
  // The most numbers that a key gives.
  int Width() const;

  // Before the first key and after the last, the value of that key.
  Vec4 At(float time) const;
  float Evaluate(float time) const { return At(time).x; }
  // The last key at or before the time, else the first.
  const Key& KeyAt(float time) const;

 private:
  std::vector<Key> keys;
};

inline void ReadValue(std::string_view text, Curve& curve) { curve = Curve::Parse(text); }

}  // namespace olvane
