#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class SkillEffectTimingSetting;

// A part of a battle's stage that sits beside the stage on its object: the stage starts the part's presentations and
// lends them its screen, and the part times them by the stage's settings. Each part names its stage by its own class.
class StagePart : public Component {
  COMPONENT(StagePart, Component);

 public:
  using Action = std::function<void()>;

 protected:
  const SkillEffectTimingSetting& Timing() const { return *timing; }

 private:
  Wired<SkillEffectTimingSetting> timing{this, "SkillEffectTimingSetting"};
};

}  // namespace olvane
