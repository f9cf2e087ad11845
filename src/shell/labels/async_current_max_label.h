#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Label;

// Makes the label beside it read "current / max", and counts toward a new value.
class AsyncCurrentMaxLabel : public Component {
  COMPONENT(AsyncCurrentMaxLabel, Component);

 public:
  int Value() const { return goalValue; }
  void SetValue(int value);
  int Max() const { return max; }
  void SetMax(int value);
  Ref<Label> GetLabel() const;
  void ManualUpdate();

  float Duration = 0.5f;
  // The owner calls `ManualUpdate`.
  bool Manual = false;

 private:
  void Update() override;
  void Show();

  int goalValue = 0;
  // With the fraction, since the step of a frame is often less than 1.
  double current = 0;
  int max = 0;
  int velocity = 0;
};

}  // namespace olvane
