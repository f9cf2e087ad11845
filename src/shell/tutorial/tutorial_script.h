#pragma once

#include "framework/analytics_const.h"
#include "shell/tutorial/tutorial_data.h"

namespace olvane {

// What the tutorials show and say. That needs most screens of the game, so it is handed to `TutorialManager` from
// above.
class TutorialScript {
 public:
  virtual ~TutorialScript() = default;

  // The opening, up to the player's name.
  virtual TutorialSteps tutorialData1() = 0;
  // The field; then the way into a dragon battle, and the battle.
  virtual TutorialSteps tutorialData2() = 0;
  virtual TutorialSteps tutorialData3() = 0;
  virtual TutorialSteps tutorialData4() = 0;
  // The guild battle, and the choice of a guild with its two endings.
  virtual TutorialSteps tutorialData5() = 0;
  virtual TutorialSteps tutorialData6() = 0;
  virtual TutorialSteps tutorialRecommendGuildData() = 0;
  virtual TutorialSteps tutorialMakeGuildData() = 0;
  // The dragon battle's own tutorial: its start, the tap practice, the advice after a failed one, and its end.
  virtual TutorialSteps tutorialDragonBattleData1() = 0;
  virtual TutorialSteps tutorialDragonBattleData2() = 0;
  virtual TutorialSteps tutorialDragonBattleData3() = 0;
  virtual TutorialSteps tutorialDragonBattleData4() = 0;

  // Ends when the player has tapped through the line.
  virtual Routine StartStory(TutorialData::StoryPtr story) = 0;
  // Ends the line now shown as the player's tap on it would; it closes if it closes after that tap.
  virtual void AnswerStory() {}
  // Takes the line now shown, and its speaker, off the screen.
  virtual void CloseStory() {}
  virtual Ref<SceneObject> StoryViewer() = 0;
  // The story viewer keeps one such object at most.
  virtual void AddTutorialObject(const Template& source) = 0;
  virtual void DeleteTutorialObject() = 0;
  // A screen has done what the pause waits for, though the pause may run on a while: what asked for it goes now.
  virtual void PauseAnswered() {}
  virtual void TrackTutorialStatus(KsConst::UsageStats::TutorialStatus status) = 0;
};

}  // namespace olvane
