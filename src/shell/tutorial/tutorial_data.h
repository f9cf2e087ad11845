#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_setting.h"

namespace olvane {

class Story;

// One step of a tutorial.
struct TutorialData {
  enum class TutorialType { None, Story, WaitUserAction, WaitAction, NoWaitAction, Pause, Save, Wait };
  // Whether the control keeps its own click handlers, which then run before the step's action.
  enum class TutorialActionTypeOverrideSetting { None, Override };
  using Action = std::function<void(TutorialManager&)>;
  using StoryPtr = std::shared_ptr<const Story>;

  TutorialData(StoryPtr story) : tutorialType(TutorialType::Story), _story(std::move(story)) {}
  TutorialData(std::function<StoryPtr()> make) : tutorialType(TutorialType::Story), makeStory(std::move(make)) {}
  TutorialData(TutorialActionType actionType, Action action = {}, Vec3 adjustArrow = Vec3(0),
               TutorialActionTypeOverrideSetting overrideSetting = TutorialActionTypeOverrideSetting::None)
      : tutorialType(TutorialType::WaitUserAction),
        tutorialActionType(actionType),
        tutorialActionTypeOverrideSetting(overrideSetting),
        action(std::move(action)),
        adujstArrow(adjustArrow) {}
  TutorialData(TutorialType type, float waitTime = 0) : tutorialType(type), waitTime(waitTime) {}
  TutorialData(TutorialType type, TutorialProgress progress) : tutorialType(type), tutorialProgress(progress) {}
  TutorialData(TutorialType type, Action action) : tutorialType(type), action(std::move(action)) {}

  StoryPtr story() const { return _story ? _story : makeStory(); }
  bool CheckTutorialActionType(TutorialActionType type) const { return tutorialActionType == type; }
  bool IsStory() const { return tutorialType == TutorialType::Story; }
  bool IsWaitUserAction() const { return tutorialType == TutorialType::WaitUserAction; }

  TutorialType tutorialType = TutorialType::None;
  TutorialProgress tutorialProgress = TutorialProgress::None;
  std::function<StoryPtr()> makeStory;
  StoryPtr _story;
  TutorialActionType tutorialActionType = TutorialActionType::None;
  TutorialActionTypeOverrideSetting tutorialActionTypeOverrideSetting = TutorialActionTypeOverrideSetting::None;
  Action action;
  Vec3 adujstArrow{0};
  // Degrees the arrow turns clockwise about its place, for a control with another one just above it: the arrow then
  // comes down on it from the side instead of lying on the other control.
  float arrowTilt = 0;
  // A smaller arrow, for a control whose neighbours leave no room for the whole one.
  float arrowScale = 1;
  float waitTime = 0;
};

using TutorialSteps = std::vector<TutorialData>;

}  // namespace olvane
