#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace olvane {

// A test of one parameter: "IsLong", "!IsLong", "AnimKind == 2", or with !=, >, >=, < or <=.
struct AnimatorCondition {
  bool Holds(int value) const { return (value >= least && value <= most) != negated; }

  std::string parameter;
  long least = 0;
  long most = 0;
  bool negated = false;
};

// Taken when its trigger is set, its conditions hold and its state has got far enough.
struct AnimatorTransition {
  static AnimatorTransition Read(const TemplateNode& node);

  // Empty for any state.
  std::vector<std::string> from;
  std::string to;
  std::string trigger;
  std::vector<AnimatorCondition> conditions;
  // In lengths of the clip.
  std::optional<float> after;
  SourcePlace place;
};

struct AnimatorState {
  // Adds the transitions that the element holds or implies.
  static AnimatorState Read(const TemplateNode::Pointer& node, std::vector<AnimatorTransition>& transitions);

  std::string name;
  std::string tag;
  ClipPtr clip;
  float speed = 1;
};

}  // namespace olvane
