#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace olvane {

// Runs a displayed number to its goal over a duration and reports every value on the way. It animates one kind of
// number: the one whose report is set, integer before 64-bit before float.
class AsyncChanger : public Component {
  COMPONENT(AsyncChanger, Component);

 public:
  template <class T>
  using Report = std::function<void(Ref<SceneObject>, T)>;
  using EndAction = std::function<void()>;

  // Each reports the initial value at once. `onEnd` runs in the frame after a change has reached its goal.
  void InitInt(int initial, float seconds, Report<int> report, EndAction onEnd = nullptr);
  void InitLong(std::int64_t initial, float seconds, Report<std::int64_t> report, EndAction onEnd = nullptr);
  void InitFloat(float initial, float seconds, Report<float> report, EndAction onEnd = nullptr);
  void InitInt(float seconds, Report<int> report, EndAction onEnd = nullptr) { InitInt(0, seconds, report, onEnd); }
  void InitLong(float seconds, Report<std::int64_t> report, EndAction onEnd = nullptr) {
    InitLong(0, seconds, report, onEnd);
  }
  void InitFloat(float seconds, Report<float> report, EndAction onEnd = nullptr) {
    InitFloat(0, seconds, report, onEnd);
  }

  // The goals. Setting the same one again does nothing, except through a Force setter, which ends as a change does.
  int ValueInt() const { return integer.goal; }
  void SetValueInt(int value);
  void SetValueIntForce(int value);
  std::int64_t ValueLong() const { return wide.goal; }
  void SetValueLong(std::int64_t value);
  void SetValueFloat(float value);
  void SetValueFloatForce(float value);

  // Jumps to a value other than the goal.
  void ChangeNow(int value);
  void ChangeNow(std::int64_t value);
  void ChangeNow(float value);

  float duration = 0;
  Callback<void(Ref<SceneObject>, int)> ChangeInt{this};
  Callback<void(Ref<SceneObject>, std::int64_t)> ChangeLong{this};
  Callback<void(Ref<SceneObject>, float)> ChangeFloat{this};
  Callback<void()> onEndChange{this};

 private:
  template <class T>
  struct Number {
    Callback<void(Ref<SceneObject>, T)>& report;
    T goal = 0;
    T current = 0;
    // Units a second.
    T velocity = 0;
  };

  void Update() override;

  template <class T>
  void Init(Number<T>& number, T initial, float seconds, Report<T> report, EndAction onEnd);
  template <class T>
  void Aim(Number<T>& number, T goal);
  template <class T>
  void Jump(Number<T>& number, T value);
  template <class T>
  void Advance(Number<T>& number);

  bool isChanging = false;
  Number<int> integer{ChangeInt};
  Number<std::int64_t> wide{ChangeLong};
  Number<float> real{ChangeFloat};
};

}  // namespace olvane
