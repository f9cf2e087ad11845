#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "common/story/story.h"
#include "shell/pages/screen_of.h"
#include "shell/tutorial/tutorial_script.h"

namespace olvane {

class DragonBattleTutorialPracticePopup;

// The tutorials of this game: what the fairy and the guide say, and what each step does to the real screens.
class GameTutorialScript final : public TutorialScript {
 public:
  TutorialSteps tutorialData1() override;
  TutorialSteps tutorialData2() override;
  TutorialSteps tutorialData3() override;
  TutorialSteps tutorialData4() override;
  TutorialSteps tutorialData5() override;
  TutorialSteps tutorialData6() override;
  TutorialSteps tutorialRecommendGuildData() override;
  TutorialSteps tutorialMakeGuildData() override;
  TutorialSteps tutorialDragonBattleData1() override;
  TutorialSteps tutorialDragonBattleData2() override;
  TutorialSteps tutorialDragonBattleData3() override;
  TutorialSteps tutorialDragonBattleData4() override;

  Routine StartStory(TutorialData::StoryPtr story) override;
  void AnswerStory() override;
  void CloseStory() override;
  Ref<SceneObject> StoryViewer() override;
  void AddTutorialObject(const Template& source) override;
  void DeleteTutorialObject() override;
  void PauseAnswered() override;
  void TrackTutorialStatus(KsConst::UsageStats::TutorialStatus status) override;

 private:
  // Whether the battle's blows land whatever the taps, as in the first battle of all, or follow the taps.
  enum class Rounds { FollowTheTaps, EveryBlowLands };
  // After the practice's first lock-on: the practice closes, and the battle's first two rounds are told.
  void FirstRounds(TutorialSteps& steps, std::string lockOn, std::string urge, Rounds rounds = Rounds::FollowTheTaps);

  // The tap practice of a dragon battle, while it is open.
  Ref<DragonBattleTutorialPracticePopup> practicePopup;
  // A prompt shown over the field until the player does what it asks, or else the next line.
  bool promptUntilNextLine = false;
};

namespace tutorial_lines {

using CHARA = Story::CHARA;
using Face = Story::Face;

// Which lines of a row close the story viewer once read.
enum class Hides { Last, None, Each };
// Whether the black sheet behind the viewer is taken away.
enum class Sheet { Hidden, Shown };

struct Line {
  CHARA chara;
  Face face;
  std::string text;
};

// Wraps a line in the dialog's text colour.
std::string Say(std::string_view text);
// One step for each line; with `raised`, the dialog stands above the battle's controls.
void Talk(TutorialSteps& steps, std::vector<Line> lines, Sheet sheet, Hides hides, bool raised = false);
TutorialData::StoryPtr MakeLine(const Line& line, Sheet sheet, bool hides, bool raised = false);
// An offset belongs to `MakeLineAt` and `TalkAt`: as `raised` it would only say true.
template <class Offset>
  requires(!std::same_as<Offset, bool>)
TutorialData::StoryPtr MakeLine(const Line&, Sheet, bool, Offset) = delete;
template <class Offset>
  requires(!std::same_as<Offset, bool>)
void Talk(TutorialSteps&, std::vector<Line>, Sheet, Hides, Offset) = delete;
// A line whose dialog stands that much higher than the usual, clear of what the line is about; and a row of them.
TutorialData::StoryPtr MakeLineAt(const Line& line, Sheet sheet, bool hides, int dialogOffsetY);
void TalkAt(TutorialSteps& steps, std::vector<Line> lines, Sheet sheet, Hides hides, int dialogOffsetY);
// The same over a scene whose own characters stand where the speaker would: only her dialog speaks, with the sheet
// away.
TutorialData::StoryPtr MakeLineUnseen(const Line& line, bool hides, int dialogOffsetY);
void TalkUnseen(TutorialSteps& steps, std::vector<Line> lines, Hides hides, int dialogOffsetY);
// A line whose speaker stands small at the side, clear of the part of the page that the line points at.
TutorialData::StoryPtr MakeLineAside(const Line& line, Sheet sheet, bool hides);

// A step that moves to a page of another scene and ends once it shows.
TutorialData GoTo(std::string scene, std::string page, Params param = {});
// The same, to the page in the scene that its `ScreenOf` names.
template <class Page>
TutorialData GoTo(ScreenArgs<Page> args = {}) {
  return GoTo(ScreenOf<Page>::SCENE, ScreenOf<Page>::PATH, ScreenParams<Page>(std::move(args)));
}

}  // namespace tutorial_lines

}  // namespace olvane
