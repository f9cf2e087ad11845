#pragma once

#include <string>
#include <vector>

#include "common/story/story_viewer.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

// Plays stories on the scene's overlay, one at a time. The overlay lies below the touch blocker, so lower that first.
class StoryManager : public KsSingletonComponent<StoryManager> {
  COMPONENT(StoryManager, KsSingletonComponent);

 public:
  StoryManager() { _KeepAcrossScenes = false; }

  // How long after a story closes the taps that were still meant for it reach nothing: a player's reaction, in which
  // no tap can yet be aimed at what the words leave.
  static constexpr float TAPS_PAST_THE_END_SECONDS = 0.4f;
  // The same once an announcer's production has given the whole page back, or a page that lines lead to has come:
  // the beat in which the player first sees it. A hand that goes on at its pace and place after it is still the
  // lines'; one that has paused, or goes elsewhere, is the player's, and the page takes its tap.
  static constexpr float TAPS_PAST_A_PRODUCTION_SECONDS = TAPS_PAST_THE_END_SECONDS;
  // What an announcer's production does as it gives the page back: its header and footer slide in over `seconds`,
  // where her words stood, and the page takes no tap until it has stood whole for that beat.
  static Routine GiveBackThePage(float seconds);
  // What a change of page does that lines lead to, as the player taps them away: the page that comes takes no tap
  // until it has stood for that beat, since the taps of it were meant for the words that stood where its controls are.
  static Routine HoldTapsAsThePageComes();
  // The taps reach nothing for `seconds`; then those of a hand that goes on tapping at the same pace and place still
  // reach nothing, until it pauses or taps elsewhere (`TouchArea::LeaveWake`).
  static Routine TakeTapsPastTheEnd(float seconds);

  static Routine StartStories(std::vector<Story> stories);
  // Leaves the overlay as the line dressed it.
  static Routine StartStory(Story story);
  // When it is not startable, an empty routine, which may still be awaited.
  static Routine StartMiniTutorial(MiniTutorialType type);
  static bool IsStartableMiniTutorial(MiniTutorialType type);

  static bool IsShowRoot();
  static bool IsShowMiniTutorialInfo();
  // Whether the object lies on the overlay while it shows: a tap there is the words', even from a hand that tapped
  // the lines before them away.
  static bool IsOnOverlay(const SceneObject& object);
  // Completes the line that is being typed, or goes on to the next entry.
  static void Tap();
  // Ends the line now shown at once, typed or not, as if it had been read away.
  static void Answer();
  static Ref<StoryViewer> Viewer();

 private:
  Routine PlaySequence(std::vector<Story> stories);
  // The player who taps on past the last line meant it for the story: for a moment those taps reach nothing.
  Routine SwallowTapsPastTheEnd();
  Routine PlayMiniTutorial(MiniTutorialType type);
  Routine PlayEntry(Story story);
  Routine PlayLine(Story story);
  Routine PlayInfo(Story story);
  Wait WaitForTap();

  Wired<StoryViewer> storyViewer{this, "storyViewer"};
  std::vector<std::string> currentStoryTextList;
  std::size_t currentStoryTextListIndex = 0;
  bool isTalking = false;
  bool isWaiting = false;
  bool answered = false;
};

}  // namespace olvane
