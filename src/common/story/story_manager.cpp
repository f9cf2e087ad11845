/*
 * Plays story entries on the viewer one after another and guards the page beneath against taps
 * meant for the words. An entry is either a typed line or a closing picture, and both end in a
 * wait that Tap or Answer releases. The static calls and the running routines meet in three flags
 * and the typing index, so only one entry may play at a time.
 */
#include "common/story/story_manager.h"

#include "common/story/story_data.h"
#include "common/story/story_viewer.h"
#include "engine/input/touch_area.h"
#include "model/user/user.h"
#include "shell/application/application_manager.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/overlays/block_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float TYPING_STEP_SECONDS = 0.02f;

}  // namespace

DEFINE_COMPONENT(StoryManager);

Routine StoryManager::StartStories(std::vector<Story> stories) { return Instance()->PlaySequence(std::move(stories)); }

Routine StoryManager::StartStory(Story story) { return Instance()->PlayEntry(std::move(story)); }

Routine StoryManager::StartMiniTutorial(MiniTutorialType type) {
  return IsStartableMiniTutorial(type) ? Instance()->PlayMiniTutorial(type) : Routine();
}

bool StoryManager::IsStartableMiniTutorial(MiniTutorialType type) {
  // The tutorial is marked as shown only after it has played to its end, so one that was broken
  // off can start again.
  return !ApplicationManager::InReview() && User::Me()->IsTutorialFinished() &&
         !Setting::User::IsShowedMiniTutorial(type);
}

// Viewer() goes through Instance(), so the check for an existing manager has to come first.
bool StoryManager::IsShowRoot() { return InstanceOrNull() && Viewer()->IsShowRoot(); }

bool StoryManager::IsShowMiniTutorialInfo() { return InstanceOrNull() && Viewer()->IsShowMiniTutorialInfo(); }

bool StoryManager::IsOnOverlay(const SceneObject& object) {
  return IsShowRoot() && object.IsWithin(*Viewer()->Object());
}

Ref<StoryViewer> StoryManager::Viewer() { return Instance()->storyViewer; }

void StoryManager::Tap() {
  AudioManager::PlayUiSE(UI_SE::Select);
  const Ref<StoryManager> self = Instance();
  if (self->isTalking) {
    // Jumps to the last step: with 30 steps the index becomes 29, the loop shows that one and
    // ends. PlayLine keeps the list from being empty, so the subtraction cannot wrap.
    self->currentStoryTextListIndex = self->currentStoryTextList.size() - 1;
  } else {
    self->isWaiting = false;
  }
}

void StoryManager::Answer() {
  const Ref<StoryManager> self = InstanceOrNull();
  if (!self) return;
  // Ends the typing loop, while clearing isWaiting below ends the wait for a tap; between them
  // they cover both phases of a line.
  self->answered = true;
  self->isWaiting = false;
}

Routine StoryManager::PlayMiniTutorial(MiniTutorialType type) {
  const std::vector<Story> stories = StoryData::Of(type);
  if (stories.empty()) co_return;
  CommonFooterCtrl::SetBackButtonDisabled();
  co_await PlaySequence(stories);
  CommonFooterCtrl::SetBackButtonEnabled();
  Setting::User::SaveShowedMinitutorial(type);
}

Routine StoryManager::PlaySequence(std::vector<Story> stories) {
  for (const Story& story : stories) co_await PlayEntry(story);
  storyViewer->Clear();
  storyViewer->MiniTutorialInfoClear();
  // A story of the server whose last line forgets to close the overlay would leave the player stuck behind it.
  storyViewer->Hide();
  // Not awaited, so whoever awaits the sequence goes on without sitting out the hold.
  SwallowTapsPastTheEnd();
}

Routine StoryManager::TakeTapsPastTheEnd(float seconds) {
  // Lets go after the hold, however the routine ends.
  const struct FollowTheHand {
    ~FollowTheHand() { TouchArea::LeaveWake(0); }
  } follow;
  // Locals are destroyed in reverse order, so this must be declared after `follow` for the block
  // to be lifted first.
  const BlockHold hold(BlockHold::ForTapsPastTheEnd{});
  co_await Seconds(seconds);
}

Routine StoryManager::SwallowTapsPastTheEnd() { return TakeTapsPastTheEnd(TAPS_PAST_THE_END_SECONDS); }

Routine StoryManager::GiveBackThePage(float seconds) {
  CommonHeaderCtrl::ShowAnimation(seconds);
  CommonFooterCtrl::ShowAnimation(seconds);
  // The hold runs alongside the slide: a slide of 0.3 seconds gives a hold of 0.3 + 0.4 = 0.7.
  return TakeTapsPastTheEnd(seconds + TAPS_PAST_A_PRODUCTION_SECONDS);
}

Routine StoryManager::HoldTapsAsThePageComes() { return TakeTapsPastTheEnd(TAPS_PAST_A_PRODUCTION_SECONDS); }

Routine StoryManager::PlayEntry(Story story) {
  // The entry before may have hidden the overlay, so each one shows it again.
  storyViewer->Show();
  return story._IsMiniTutorialLast ? PlayInfo(std::move(story)) : PlayLine(std::move(story));
}

Routine StoryManager::PlayLine(Story story) {
  currentStoryTextList = story.GetStoryTexts();
  // An empty text has no steps. One blank step lets the line run as usual and gives Tap a last
  // index.
  if (currentStoryTextList.empty()) currentStoryTextList.emplace_back();
  currentStoryTextListIndex = 0;
  // Set before the speaker is dressed, so a tap during a download already completes the text,
  // which then appears whole.
  isTalking = true;
  answered = false;
  storyViewer->ClearLabelText();
  co_await storyViewer->SetChara(story);
  while (currentStoryTextListIndex < currentStoryTextList.size() && !answered) {
    storyViewer->SetText(currentStoryTextList[currentStoryTextListIndex++]);
    co_await Seconds(TYPING_STEP_SECONDS);
  }
  // From here a tap releases the wait below instead of jumping to the last step.
  isTalking = false;

  if (!answered) {
    storyViewer->ShowTapAlerts(true);
    co_await WaitForTap();
    storyViewer->ShowTapAlerts(false);
  }
  answered = false;
  if (story._HideOnEnd) {
    storyViewer->ClearLabelText();
    storyViewer->Hide();
    // A guide's line closes over the screen that it explains, such as a ring that waits for a timed tap: a second tap
    // meant for the words must not land there.
    SwallowTapsPastTheEnd();
  }
}

Routine StoryManager::PlayInfo(Story story) {
  if (story._StoryName.empty()) {
    co_await storyViewer->ShowMiniTutorialInfo(story._MiniTutorialType);
  } else {
    const std::string folder = fmt::format("mini_tutorial/{}_{}_", story._StoryName, story._EventId);
    co_await storyViewer->ShowMiniTutorialInfo(folder, "info.png", StoryViewer::PICTURE_VERSION);
  }
  // The background takes no taps while the picture is up. It must be enabled again afterwards, or
  // later lines would not react to it.
  storyViewer->DisableBGTouch();
  co_await WaitForTap();
  storyViewer->HideMiniTutorialInfo();
  storyViewer->EnableBGTouch();
  storyViewer->Hide();
}

Wait StoryManager::WaitForTap() {
  // Raised only as the wait begins, so a tap made while the picture was still loading does not
  // close it.
  isWaiting = true;
  return While([this] { return isWaiting; });
}

}  // namespace olvane
