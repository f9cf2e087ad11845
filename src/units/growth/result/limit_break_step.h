#pragma once

#include <algorithm>
#include <optional>

namespace olvane {

// The first effect that a master orb or dragon lists for a limit-break step. A step need not have one.
template <class Master>
auto LimitBreakEffectAt(const Master& master, int step) {
  using Effect = typename Master::LimitbreakEffectInfo::LimitbreakEffect;
  const auto effects = master.LimitbreakInfo().Effects;
  const auto found = std::ranges::find(effects, step, &Effect::Step);
  return found == effects.end() ? std::nullopt : std::optional<Effect>(*found);
}

}  // namespace olvane
