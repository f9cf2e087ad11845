#include "startup/tutorial/game_tutorial_script.h"

#include "common/story/story_manager.h"
#include "model/analytics/analytics_manager.h"

namespace olvane {

namespace tutorial_lines {

std::string Say(std::string_view text) { return "[633b08]" + std::string(text) + "[-]"; }

TutorialData::StoryPtr MakeLine(const Line& line, Sheet sheet, bool hides, bool raised) {
  Story::Options options;
  if (raised) options = {.FontSize = 24, .TextOffsetY = 0, .DialogOffsetY = 100};
  return std::make_shared<const Story>(line.chara, line.face, Story::CHARA_POS::Left, Say(line.text), hides,
                                       sheet == Sheet::Hidden, options);
}

void Talk(TutorialSteps& steps, std::vector<Line> lines, Sheet sheet, Hides hides, bool raised) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    const bool closes = hides == Hides::Each || (hides == Hides::Last && last);
    steps.emplace_back(MakeLine(lines[i], sheet, closes, raised));
  }
}

TutorialData GoTo(std::string scene, std::string page, Params param) {
  return {TutorialData::TutorialType::WaitAction, [scene, page, param](TutorialManager& manager) {
            manager.changeScene(scene, page, param, [] { TutorialManager::Instance()->FinishWaitingAction(); });
          }};
}

}  // namespace tutorial_lines

Routine GameTutorialScript::StartStory(TutorialData::StoryPtr story) { return StoryManager::StartStory(*story); }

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
