#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace olvane {

// A state machine over clips, which begins in its first <State>. Hiding its object puts it, its parameters and what it
// has moved back to the beginning; disabling it only pauses it. Naming a state or a parameter that it lacks logs an
// error and does nothing.
class Animator : public Component {
  COMPONENT(Animator, Component);

 public:
  // The current state goes on as it is.
  void Play(std::string_view state);
  // Seeks, in lengths of the clip, without raising the events before that point.
  void Play(std::string_view state, float normalizedTime);
  void Restart();

  // Empty for an animator without states.
  const std::string& StateName() const;
  const std::string& StateTag() const;
  bool IsState(std::string_view state) const { return StateName() == state; }
  bool IsTag(std::string_view tag) const { return StateTag() == tag; }
  // In lengths of the clip; it goes on rising after the end.
  float NormalizedTime() const;
  // Seconds that a state takes while the animator's speed is 1.
  float StateLength() const { return Length(StateName()); }
  float Length(std::string_view state) const;
  bool HasState(std::string_view state) const { return IndexOf(state).has_value(); }
  const std::vector<AnimatorState>& States() const { return states; }
  // Resumes when the current state has played to its end or has been left.
  Wait StateFinished();

  // A trigger stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetInteger(name, 1); }
  void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value);
  // Also tells whether a trigger is still set.
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return parameterValues.contains(name); }

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  // Whether it ignores the time scale.
  bool RealTime() const { return realTime; }
  void SetRealTime(bool value) { realTime = value; }

  // Moves on by that many seconds and poses the objects now.
  void Advance(float seconds);

 private:
  bool ReadChild(const TemplateNode::Pointer& node) override;
  void CopyFrom(const Component& original) override;
  void OnLoaded() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  void PlayState(const std::string& state) { Play(state, 0); }
  void Trigger(const std::string& name) { SetTrigger(name); }

  bool IsReady() const { return !states.empty() && player.Count() == static_cast<int>(states.size()); }
  void Check(const AnimatorTransition& transition) const;
  void Complain(std::string_view kind, std::string_view name) const;
  std::optional<int> IndexOf(std::string_view state) const;
  void Enter(int state, double startTime);
  bool IsOpen(const AnimatorTransition& transition) const;
  double MomentOf(const AnimatorTransition& transition) const;
  // The first to come due by that time of the current state.
  const AnimatorTransition* NextTransition(double until, bool timedOnly) const;
  void Take(const AnimatorTransition& transition);
  // Returns whether the state is still the same one afterwards.
  bool RunUntil(double until);

  std::vector<std::string> parameters;
  float speed = 1;
  bool realTime = false;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  ClipPlayer player;
  std::map<std::string, int, std::less<>> parameterValues;
  int current = 0;
  double time = 0;
  double raisedUpTo = ClipPlayer::BEFORE_START;
  bool posed = false;
  // The clip has ended and its last pose is set, so code may move the objects again.
  bool resting = false;
  // Counts the entries into states.
  int generation = 0;
};

}  // namespace olvane
