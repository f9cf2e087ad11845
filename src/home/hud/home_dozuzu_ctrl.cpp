#include "home/hud/home_dozuzu_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "common/story/home_story_ctrl.h"
#include "engine/content/template.h"
#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "framework/times.h"
#include "home/field/home_quest_setting.h"
#include "home/hud/exp_frame_ctrl.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/items/present.h"
#include "model/user/user.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr double MESSAGE_INTERVAL = 6.5;
constexpr int COST_POINTS_PER_LEVEL = 3;

}  // namespace

DEFINE_COMPONENT(HomeDozuzuCtrl);

void HomeDozuzuCtrl::PublishMessage(std::string message, float delay, bool overwrite) {
  if (overwrite) lastShowDozuzuMessage.reset();
  messageQueue.insert(overwrite ? messageQueue.begin() : messageQueue.end(), {std::move(message), delay, overwrite});
}

void HomeDozuzuCtrl::AlwaysUpdate() {
  if (messageQueue.empty()) return;
  const DateTime now = Times::Now();
  const MessageInfo next = messageQueue.front();
  if (lastShowDozuzuMessage && (now - *lastShowDozuzuMessage).TotalSeconds() - next.delay <= MESSAGE_INTERVAL) return;

  lastShowDozuzuMessage = now;
  messageQueue.pop_front();
  PlayHomeStory(next);
}

void HomeDozuzuCtrl::PlayHomeStory(const MessageInfo& info) {
  if (info.overwrite && homeStory) homeStory->Destroy();
  homeStory = Template::Load("Story/HomeStory").Instantiate(root);
  storyPlace = homeStory->LocalPosition();
  raised = false;
  homeStory->Get<HomeStoryCtrl>()->Play(info.message, info.delay, false);
}

// The EXP frame is what the player watches as a hunt's EXP comes in: the guide's words never lie over it, and stand
// above it while the hero walks it under their own place.
void HomeDozuzuCtrl::LateUpdate() {
  if (!homeStory) return;
  const Ref<ExpFrameCtrl> frames = Get<ExpFrameCtrl>();
  const Ref<SceneObject> frame = frames ? frames->ExpFrame() : nullptr;
  if (!frame || !frames->IsVisible() || !frame->ActiveInHierarchy()) return;
  const Rect box = Placement(*frame).Bounds();
  const float lift = raised ? RAISED_BY : 0;
  if (!Covers(box, lift) || Covers(box, RAISED_BY - lift)) return;
  raised = !raised;
  homeStory->SetLocalPosition(storyPlace + Vec3(0, raised ? RAISED_BY : 0, 0));
}

bool HomeDozuzuCtrl::Covers(const Rect& frame, float lift) const {
  const float shift = lift - (raised ? RAISED_BY : 0);
  for (const char* part : {"balloon", "figure"}) {
    const Ref<SceneObject> shown = homeStory->FindById(part);
    if (!shown || !shown->ActiveInHierarchy()) continue;
    const Placement placement(*shown);
    if (placement.Alpha() <= 0) continue;
    Rect box = placement.Bounds();
    box.min.y += shift;
    box.max.y += shift;
    if (!box.Intersect(frame).Empty()) return true;
  }
  return false;
}

// The cut-in waits until nothing covers the field: a level that came with the entry (the tutorial's, at its end) would
// otherwise go by under the page change or a popup, and leave only the guide's words.
Routine HomeDozuzuCtrl::LevelupCutin(int level) {
  const Ref<HomeQuestSetting> setting = HomeQuestSetting::Instance();
  co_await Until([] {
    const Ref<TransitionEffect> cover = PageManager::GetTransitionEffect();
    return !PageManager::IsLoading() && !(cover && cover->IsShowing()) && !PopupManager::IsPopupShowing();
  });
  co_await Seconds(setting->LEVELUP_CUTIN_DELEY);
  const Ref<SceneObject> cutin = Template::Load("HomeQuest/Cutin/LevelUp2/LevelUp").Instantiate(root);
  cutin->SetLocalPosition(0, setting->LEVELUP_CUTIN_POSITION_Y);
  cutin->FindById("levelLabel")->Get<Label>()->SetText(Format("Lv{0}", level > 0 ? level : User::Me()->Level));
  AudioManager::PlayHomeSE(HOME_SE::LevelUp);
  cutin->Destroy(setting->LEVELUP_CUTIN_DURATION);
  co_return;
}

void HomeDozuzuCtrl::LevelupDozuzu(const Rec<Present>& reward, int levelsGained) {
  const Rec<User> me = User::Me();
  const int level = me->Level;
  // Each level brings its points; never more than the player has left to allocate, so the line agrees with the unit
  // page.
  const int points =
      std::min(COST_POINTS_PER_LEVEL * std::max(levelsGained, 1), std::max(COST_POINTS_PER_LEVEL, me->UpCost));
  // The fairy sends the player to the dragon hunt only while one is held: out of a term its button stands grey.
  const auto plain =
      DragonBattleTerm::IsHeld() ? KsStrings::DOZUZU_BALLOON_LEVELUP : KsStrings::DOZUZU_BALLOON_LEVELUP_NO_HUNT;
  const std::string message = reward ? Format(KsStrings::DOZUZU_BALLOON_LEVELUP_WITH_REWARD, level, reward->ItemName(),
                                              reward->DispAmountWithUnit())
                                     : Format(plain, level, points);
  PublishMessage(message, HomeQuestSetting::Instance()->LEVELUP_DOZUZU_DELEY, true);
}

}  // namespace olvane
