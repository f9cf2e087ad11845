/*
 * Builds the spoken lines and page moves that the tutorial lists are made of, and passes the
 * running script's requests on to the story viewer. The line makers turn a Line into a shared,
 * immutable Story, and the talk functions append one step for each of their lines. The script's
 * own methods act on whatever viewer StoryManager has at that moment, and those that fetch it do
 * nothing when there is none. A prompt marked by promptUntilNextLine is removed by the next line
 * or by an answered pause, whichever comes first.
 */
#include "startup/tutorial/game_tutorial_script.h"

#include <utility>

#include "common/story/story_manager.h"
#include "model/analytics/analytics_manager.h"

namespace olvane {

namespace tutorial_lines {
namespace {

// Above a battle's controls.
constexpr int RAISED_DIALOG = 100;

}  // namespace

std::string Say(std::string_view text) { return "[633b08]" + std::string(text) + "[-]"; }

TutorialData::StoryPtr MakeLine(const Line& line, Sheet sheet, bool hides, bool raised) {
  return MakeLineAt(line, sheet, hides, raised ? RAISED_DIALOG : 0);
}

TutorialData::StoryPtr MakeLineAt(const Line& line, Sheet sheet, bool hides, int dialogOffsetY) {
  Story::Options options;
  // An offset of 0 leaves the options at their defaults. Any other offset also sets FontSize to
  // 24, so a raised line can differ from a usual one in more than its height.
  if (dialogOffsetY != 0) options = {.FontSize = 24, .TextOffsetY = 0, .DialogOffsetY = dialogOffsetY};
  return std::make_shared<const Story>(line.chara, line.face, Story::CHARA_POS::Left, Say(line.text), hides,
                                       sheet == Sheet::Hidden, options);
}

TutorialData::StoryPtr MakeLineUnseen(const Line& line, bool hides, int dialogOffsetY) {
  // The made story is shared and const, so the flag is set on a copy, which then becomes a story
  // of its own.
  Story story = *MakeLineAt(line, Sheet::Hidden, hides, dialogOffsetY);
  story._Options.SpeakerUnseen = true;
  return std::make_shared<const Story>(std::move(story));
}

TutorialData::StoryPtr MakeLineAside(const Line& line, Sheet sheet, bool hides) {
  return std::make_shared<const Story>(line.chara, line.face, Story::CHARA_POS::Left, Say(line.text), hides,
                                       sheet == Sheet::Hidden, Story::Options{.SpeakerAside = true});
}

void Talk(TutorialSteps& steps, std::vector<Line> lines, Sheet sheet, Hides hides, bool raised) {
  TalkAt(steps, std::move(lines), sheet, hides, raised ? RAISED_DIALOG : 0);
}

void TalkAt(TutorialSteps& steps, std::vector<Line> lines, Sheet sheet, Hides hides, int dialogOffsetY) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    // With three lines, Last gives false, false, true; Each gives true for all three and None
    // gives false. An empty row adds no step.
    const bool closes = hides == Hides::Each || (hides == Hides::Last && last);
    steps.emplace_back(MakeLineAt(lines[i], sheet, closes, dialogOffsetY));
  }
}

void TalkUnseen(TutorialSteps& steps, std::vector<Line> lines, Hides hides, int dialogOffsetY) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    const bool closes = hides == Hides::Each || (hides == Hides::Last && last);
    steps.emplace_back(MakeLineUnseen(lines[i], closes, dialogOffsetY));
  }
}

TutorialData GoTo(std::string scene, std::string page, Params param) {
  // The arguments are captured by value, because the action runs after GoTo has returned.
  return {TutorialData::TutorialType::WaitAction, [scene, page, param](TutorialManager& manager) {
            // The guide's lines before it are tapped away at a beat that goes on as the page comes.
            manager.changeScene(scene, page, param, [] {
              StoryManager::HoldTapsAsThePageComes();
              TutorialManager::Instance()->FinishWaitingAction();
            });
          }};
}

}  // namespace tutorial_lines

Routine GameTutorialScript::StartStory(TutorialData::StoryPtr story) {
  // The exchange clears the flag as it reads it, so a prompt is deleted once even if PauseAnswered
  // has run before this line.
  if (std::exchange(promptUntilNextLine, false)) DeleteTutorialObject();
  return StoryManager::StartStory(*story);
}

void GameTutorialScript::PauseAnswered() {
  if (std::exchange(promptUntilNextLine, false)) DeleteTutorialObject();
}

void GameTutorialScript::AnswerStory() { StoryManager::Answer(); }

void GameTutorialScript::CloseStory() {
  // The namespace must be spelled out: inside this class the bare name StoryViewer finds the
  // method, not the type.
  if (const Ref<olvane::StoryViewer> viewer = StoryManager::Viewer()) {
    viewer->ClearLabelText();
    viewer->Hide();
  }
}

Ref<SceneObject> GameTutorialScript::StoryViewer() {
  const Ref<olvane::StoryViewer> viewer = StoryManager::Viewer();
  return viewer ? viewer->Object() : nullptr;
}

void GameTutorialScript::AddTutorialObject(const Template& source) {
  if (const Ref<olvane::StoryViewer> viewer = StoryManager::Viewer()) viewer->AddTutorialObject(source);
}

void GameTutorialScript::DeleteTutorialObject() {
  if (const Ref<olvane::StoryViewer> viewer = StoryManager::Viewer()) viewer->DestroyTutorialObject();
}

void GameTutorialScript::TrackTutorialStatus(KsConst::UsageStats::TutorialStatus status) {
  AnalyticsManager::UsageTrackEvent(status);
}

}  // namespace olvane
