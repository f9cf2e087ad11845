#pragma once

#include "common/story/story_manager.h"
#include "tests/support/player.h"

namespace olvane {

// Waits for a story, and taps through it and its closing picture.
inline Player& ReadStory(Player& player) {
  player.WaitFor(StoryManager::IsShowRoot);
  while (StoryManager::IsShowRoot() && !StoryManager::IsShowMiniTutorialInfo()) player.TapAt({360, 1000}).Wait(0.1f);
  if (StoryManager::IsShowRoot()) player.Tap("storyCloseButton");
  return player.WaitFor([] { return !StoryManager::IsShowRoot(); });
}

// As if the player had seen them all.
inline void SkipMiniTutorials() {
  for (int type = 0; type <= static_cast<int>(MiniTutorialType::DragonDropRate); ++type) {
    Setting::User::SaveShowedMinitutorial(static_cast<MiniTutorialType>(type));
  }
}

}  // namespace olvane
