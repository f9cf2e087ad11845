/*
 * Turns <State> and <Transition> elements into the states and transitions of an animator. A state
 * takes its clip from Clips::Read and appends to the caller's list the transitions that its
 * children and its own attributes stand for. Faulty input ends in a ContentError that carries the
 * place of the element.
 */
#include "engine/animation/animator_state.h"

#include <limits>

#include "base/text.h"

namespace olvane {
namespace {

constexpr long LOWEST = std::numeric_limits<long>::min();
constexpr long HIGHEST = std::numeric_limits<long>::max();

AnimatorCondition ReadCondition(std::string_view text, const SourcePlace& place) {
  // The search begins at 1 so that a leading ! is not taken for a comparison. "!IsLong" becomes
  // the range 0 to 0, and "IsLong" the same range negated, which holds for any value but 0.
  const std::size_t sign = text.find_first_of("=!<>", 1);
  if (sign == text.npos) {
    const bool mustBeOff = text.starts_with('!');
    return {.parameter = Trim(text.substr(mustBeOff ? 1 : 0)), .negated = !mustBeOff};
  }
  // Clamped because substr throws std::out_of_range for npos when nothing follows the sign.
  const std::size_t number = std::min(text.find_first_not_of("=!<>", sign), text.size());
  const std::string_view comparison = text.substr(sign, number - sign);
  const std::string parameter = Trim(text.substr(0, sign));
  if (const std::optional<int> operand = TryParseInt(text.substr(number))) {
    const long value = *operand;
    if (comparison == "==" || comparison == "!=") return {parameter, value, value, comparison == "!="};
    // Strict comparisons are negated ranges: "< 2" is stored as not 2 or more.
    if (comparison == ">=" || comparison == "<") return {parameter, value, HIGHEST, comparison == "<"};
    if (comparison == "<=" || comparison == ">") return {parameter, LOWEST, value, comparison == ">"};
  }
  throw ContentError(place, "\"" + std::string(text) + "\" is not a condition");
}

AnimatorTransition ReadCause(const TemplateNode& node) {
  AnimatorTransition transition{.trigger = node.ValueOr<std::string>("trigger", ""), .place = node.place};
  const std::string conditions = node.ValueOr<std::string>("when", "");
  for (const std::string_view condition : SplitWords(conditions, ",")) {
    transition.conditions.push_back(ReadCondition(condition, node.place));
  }
  return transition;
}

}  // namespace

AnimatorTransition AnimatorTransition::Read(const TemplateNode& node) {
  AllowOnlyAttributes(node, "from to trigger when after");
  AnimatorTransition transition = ReadCause(node);
  transition.from = node.ValueOr("from", std::vector<std::string>{});
  transition.to = node.Value("to");
  transition.after = node.ValueOr<std::optional<float>>("after", std::nullopt);
  // A transition without any cause is taken when the clip has played once.
  if (!transition.after && transition.trigger.empty() && transition.conditions.empty()) transition.after = 1;
  return transition;
}

AnimatorState AnimatorState::Read(const TemplateNode::Pointer& node, std::vector<AnimatorTransition>& transitions) {
  const ClipPtr clip = Clips::Read(node);
  if (clip->name.empty()) throw ContentError(node->place, "<State> needs a name or a clip");
  const AnimatorState state{clip->name, node->ValueOr<std::string>("tag", ""), clip, node->ValueOr("speed", 1.0f)};

  // Here `from` stays empty, so the state can be entered from any other.
  if (node->Find("trigger") || node->Find("when")) {
    transitions.push_back(ReadCause(*node));
    transitions.back().to = state.name;
  }
  for (const auto& child : node->children) {
    if (child->name != "Transition") continue;
    transitions.push_back(AnimatorTransition::Read(*child));
    transitions.back().from = {state.name};
  }
  if (node->Find("next")) {
    transitions.push_back({.from = {state.name}, .to = node->Value("next"), .after = 1, .place = node->place});
  }
  return state;
}

}  // namespace olvane
