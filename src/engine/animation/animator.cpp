/*
 * Runs a state machine in which each state plays a clip and transitions lead on by parameters,
 * triggers or the time reached. Advance spends a frame's seconds: it runs the current state up to
 * the next open transition, takes it, and goes on in the new state with what is left. Play,
 * Restart and Take all go through Enter, which raises `generation`, and by that waits and event
 * loops notice that a state has been entered. Restart goes back to the first state.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/clock.h"

namespace olvane {
namespace {

// Ends a frame whose states of no length lead round in a circle.
constexpr int MAX_TRANSITIONS_PER_FRAME = 64;

// StateName and StateTag return references, so the empty answer needs a string that outlives the
// call.
const std::string NONE;

}  // namespace

DEFINE_COMPONENT(Animator, FIELDS(parameters, speed, realTime), ACTIONS(PlayState, Trigger));

bool Animator::ReadChild(const TemplateNode::Pointer& node) {
  if (node->name == "State") {
    AnimatorState state = AnimatorState::Read(node, transitions);
    if (HasState(state.name)) throw ContentError(node->place, "there is a state \"" + state.name + "\" already");
    states.push_back(std::move(state));
  } else if (node->name == "Transition") {
    transitions.push_back(AnimatorTransition::Read(*node));
  } else {
    return false;
  }
  return true;
}

void Animator::CopyFrom(const Component& original) {
  states = static_cast<const Animator&>(original).states;
  transitions = static_cast<const Animator&>(original).transitions;
}

void Animator::OnLoaded() {
  for (const std::string& name : parameters) parameterValues[name] = 0;
  for (const AnimatorTransition& transition : transitions) {
    // A trigger need not be listed among the parameters; naming it in a transition is enough.
    if (!transition.trigger.empty()) parameterValues[transition.trigger] = 0;
    Check(transition);
  }
  // Added in the order of `states`, so that a state's index also finds its clip in the player.
  for (const AnimatorState& state : states) player.Add(Object(), state.clip);
}

void Animator::Check(const AnimatorTransition& transition) const {
  const auto checkState = [&](const std::string& name) {
    if (!HasState(name)) throw ContentError(transition.place, "there is no state \"" + name + "\"");
  };
  checkState(transition.to);
  std::ranges::for_each(transition.from, checkState);
  for (const AnimatorCondition& condition : transition.conditions) {
    if (HasParameter(condition.parameter)) continue;
    throw ContentError(transition.place, "\"" + condition.parameter + "\" is not among the animator's parameters");
  }
}

void Animator::Complain(std::string_view kind, std::string_view name) const {
  Log::Error(fmt::format("{}: the animator has no {} \"{}\"", Object()->Place(), kind, name));
}

std::optional<int> Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &AnimatorState::name);
  return found != states.end() ? std::optional<int>(found - states.begin()) : std::nullopt;
}

// Does nothing if the state is current already, whereas the overload with a time starts it again.
void Animator::Play(std::string_view state) {
  if (!IsState(state)) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const std::optional<int> index = IndexOf(state);
  if (!index) return Complain("state", state);
  Enter(*index, static_cast<double>(std::max(normalizedTime, 0.0f)) * states[*index].clip->length);
}

void Animator::Restart() {
  for (auto& [name, value] : parameterValues) value = 0;
  Enter(0, 0);
  player.Undo();
}

void Animator::Enter(int state, double startTime) {
  current = state;
  time = startTime;
  // A start in the middle begins just below its moment, so that an event exactly there is still
  // raised.
  raisedUpTo = startTime > 0 ? startTime - ClipPlayer::SLACK : ClipPlayer::BEFORE_START;
  posed = resting = false;
  ++generation;
}

const std::string& Animator::StateName() const { return states.empty() ? NONE : states[current].name; }
const std::string& Animator::StateTag() const { return states.empty() ? NONE : states[current].tag; }

float Animator::NormalizedTime() const {
  const float length = states.empty() ? 0 : states[current].clip->length;
  // A clip of no length counts as finished at once, since 1 + time does not fall below 1.
  return static_cast<float>(length > 0 ? time / length : 1 + time);
}

float Animator::Length(std::string_view state) const {
  const std::optional<int> index = IndexOf(state);
  // Seconds at the state's own speed: a clip of 3 at speed 2 takes 1.5. The animator's `speed` is
  // left out.
  if (index) return states[*index].clip->length / states[*index].speed;
  Complain("state", state);
  return 0;
}

Wait Animator::StateFinished() {
  // Entering any state, even the same one again, ends the wait too.
  return While([self = Ref(this), entry = generation] {
    return self && self->generation == entry && self->NormalizedTime() < 1;
  });
}

void Animator::SetInteger(std::string_view name, int value) {
  const auto found = parameterValues.find(name);
  if (found == parameterValues.end()) return Complain("parameter", name);
  found->second = value;
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = parameterValues.find(name);
  if (found != parameterValues.end()) return found->second;
  Complain("parameter", name);
  return 0;
}

// From any state, only a trigger leads into the current one again: a condition would restart it every frame.
bool Animator::IsOpen(const AnimatorTransition& transition) const {
  const bool leavesCurrent = transition.from.empty() ? !transition.trigger.empty() || !IsState(transition.to)
                                                     : std::ranges::count(transition.from, StateName()) > 0;
  const auto holds = [this](const AnimatorCondition& test) { return test.Holds(GetInteger(test.parameter)); };
  return leavesCurrent && (transition.trigger.empty() || GetBool(transition.trigger)) &&
         std::ranges::all_of(transition.conditions, holds);
}

// A loop that has missed its moment waits for the same one in the next pass.
double Animator::MomentOf(const AnimatorTransition& transition) const {
  const Clip& clip = *states[current].clip;
  // For a loop of length 2 and an `after` of 0.75 the moment is 1.5. At time 4 that has passed, so
  // two lengths are added and it becomes 5.5.
  const double moment = static_cast<double>(transition.after.value_or(0)) * clip.length;
  if (moment >= time) return moment;
  return transition.after && clip.loop ? moment + std::ceil((time - moment) / clip.length) * clip.length : time;
}

const AnimatorTransition* Animator::NextTransition(double until, bool timedOnly) const {
  const AnimatorTransition* first = nullptr;
  for (const AnimatorTransition& transition : transitions) {
    if ((timedOnly && !transition.after) || !IsOpen(transition)) continue;
    const double moment = MomentOf(transition);
    // The earliest moment wins, and of equal ones the transition listed first, since the
    // comparison is strict.
    if (moment <= until + ClipPlayer::SLACK && (!first || moment < MomentOf(*first))) first = &transition;
  }
  return first;
}

void Animator::Take(const AnimatorTransition& transition) {
  if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
  Enter(IndexOf(transition.to).value(), 0);
}

bool Animator::RunUntil(double until) {
  const int state = current;
  const int entry = generation;
  const Clip& clip = *states[state].clip;
  // Rounding can leave the time a hair short of the end; putting it right on the end lets the clip
  // come to rest there.
  if (std::abs(until - clip.length) <= ClipPlayer::SLACK) until = clip.length;
  time = until;
  const double from = std::exchange(raisedUpTo, until);
  posed = true;
  // The end pose is set once; after that a resting clip no longer overwrites what others do to the
  // object.
  if (!std::exchange(resting, until >= clip.length && !clip.NeverRests())) player.Pose(state, until);
  // A clip that has just hidden its own object still owes its events.
  player.RaiseEvents(state, from, until, [this, now = generation] { return generation == now; });
  // False if a handler has entered a state, in which case Advance gives up the rest of the frame.
  return generation == entry;
}

// A state entered during the frame is left within it only when its time has come, so that code sees each state that a
// parameter leads to for a frame at least.
void Animator::Advance(float seconds) {
  if (!IsReady()) return;
  double left = static_cast<double>(seconds) * std::max(speed, 0.0f);
  for (int taken = 0; taken < MAX_TRANSITIONS_PER_FRAME; ++taken) {
    const double stateSpeed = states[current].speed;
    const double until = time + left * stateSpeed;
    const AnimatorTransition* next = NextTransition(until, taken > 0);
    const double moment = next ? MomentOf(*next) : until;
    // A transition without `after` is taken at once, before any time is spent.
    if (!next || next->after) {
      // Clip time turns back into seconds for the next state: at speed 2, a stop 0.2 before
      // `until` leaves 0.1 seconds.
      left = stateSpeed > 0 ? std::max(until - moment, 0.0) / stateSpeed : 0;
      if (!RunUntil(moment) || !next) return;
      // The events on the way may have changed the parameters.
      next = NextTransition(time, false);
    }
    if (next) Take(*next);
  }
}

void Animator::Update() { Advance(realTime ? Clock::RealDeltaTime() : Clock::DeltaTime()); }

// What was shown or played in this frame shows its first pose in this frame.
void Animator::LateUpdate() {
  if (!IsReady() || posed) return;
  // A timed transition is left to Update, because no time passes here.
  if (const AnimatorTransition* next = NextTransition(time, false); next && !next->after) Take(*next);
  posed = true;
  player.Pose(current, time);
}

void Animator::OnDisable() {
  if (!ActiveInHierarchy()) Restart();
}

}  // namespace olvane
