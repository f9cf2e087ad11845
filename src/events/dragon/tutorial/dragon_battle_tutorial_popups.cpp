#include "events/dragon/tutorial/dragon_battle_tutorial_popups.h"

#include <algorithm>
#include <cmath>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "common/story/story_manager.h"
#include "engine/animation/tweener.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/dragon/battle/dragon_battle_core_target_ctrl.h"
#include "events/dragon/battle/home_boss_page.h"
#include "framework/scene_operations.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_card.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr char TOTAL_POWER[] = "414";

using Marker = DragonBattleCoreTargetCtrl;

}  // namespace

DEFINE_COMPONENT(DragonBattleTutorialPracticePopup, FIELDS(targetTemplate), ACTIONS(OnTap));
DEFINE_COMPONENT(TutorialBossSelectPopup, FIELDS(VISIBLE), ACTIONS(OnClickAttackBossSearch));

void DragonBattleTutorialPracticePopup::Init(Params param) {
  Base::Init(param);
  const Ref<SceneObject> target = targetTemplate.Instantiate(targetRoot);
  KsCommon::SetLayerRecursively(target, Object()->Layer());
  targetCtrl = target->Get<DragonBattleCoreTargetCtrl>();
}

void DragonBattleTutorialPracticePopup::ShowGuide() {
  missLabel->Object()->SetActive(false);
  targetCtrl->resetObjects();
  targetCtrl->StartTargetingLoopForTutorial();
  hand->SetActive(true);
}

void DragonBattleTutorialPracticePopup::HideGuide() {
  targetCtrl->resetObjects();
  targetCtrl->EndTargetingLoopForTutorial();
  hand->SetActive(false);
}

Routine DragonBattleTutorialPracticePopup::Practice(std::function<void(bool)> onResult) {
  missLabel->Object()->SetActive(false);
  co_await While([] { return StoryManager::IsShowRoot(); });
  float t = 0;
  bool success = false;
  tappedTooSoon = false;
  while (true) {
    readyLabel->SetActive(true);
    inLeadIn = true;
    do {
      isTapped = false;
      co_await Seconds(LEAD_IN_TIME);
    } while (isTapped);
    inLeadIn = false;
    readyLabel->SetActive(false);
    missLabel->Object()->SetActive(false);
    t = 0;
    targetCtrl->StartTarget(RING_TIME);
    isTapped = false;
    missedBy.reset();
    while (!isTapped && t < GIVE_UP_TIME) {
      // The cursor glows through the frames in which a tap counts, so the lesson shows its moment as well as telling
      // it.
      targetCtrl->LightHitTime(WINDOW_FROM < t && t < WINDOW_TO);
      co_await NextFrame();
      if (isTapped) {
        success = WINDOW_FROM < t && t < WINDOW_TO;
        missedBy = t <= WINDOW_FROM ? t - WINDOW_FROM : t - WINDOW_TO;
      }
      t += Clock::DeltaTime();
    }
    if (isTapped) break;
    // A ring that ran out untapped was no try: the player who tapped only to read the lines away, and waited for
    // the next one, is not told of a miss. The cursor says why nothing counted, and the ring sets off again.
    targetCtrl->LightHitTime(false);
    targetCtrl->resetObjects();
    missLabel->SetText(tappedTooSoon ? "動き出す前のタップは数えません"
                                     : DragonBattleCoreTargetCtrl::MissWords(missedBy));
    missLabel->Object()->SetActive(true);
    tappedTooSoon = false;
  }
  targetCtrl->TrueTarget(success, false);
  if (!success) {
    // Under the miss, how far the tap was from the moment: the player sees which way to change it.
    missLabel->SetText(DragonBattleCoreTargetCtrl::MissWords(missedBy));
    missLabel->Object()->SetActive(true);
  }
  onResult(success);
}

void DragonBattleTutorialPracticePopup::OnTap() {
  isTapped = true;
  if (!inLeadIn) return;
  tappedTooSoon = true;
  targetCtrl->SayWait();
}

std::string DragonBattleTutorialPracticePopup::MissAdvice() const {
  if (!missedBy) return "あれれ、タイミングが\n合わなかったみたい。\nもう一度説明するね！";
  if (*missedBy < 0) {
    return Format(
        "あれれ、タップが[ef273a]{0}秒早かった[-]みたい。\n白いカーソルが重なって\n[ef273a]赤いカーソルが光る[-]まで待ってね！",
        Marker::Tenths(*missedBy));
  }
  return Format(
      "あれれ、タップが[ef273a]{0}秒遅かった[-]みたい。\n[ef273a]赤いカーソルが光った[-]ら\nすぐタップしてね！",
      Marker::Tenths(*missedBy));
}

void TutorialBossSelectPopup::Init(Params param) {
  ImageDownloadManager::LoadTexture(CreateImageInfo(BackGroundUtil::HomeHeaderBgKind()), bg);
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  const RecList<UserDeckCard> cards = deck ? deck->UserDeckCards() : RecList<UserDeckCard>();
  for (int i = 0; i < static_cast<int>(cards.size()) && i < SHOWN_ORBS && i < static_cast<int>(thumbCardCtrls.size());
       ++i) {
    const Ref<ThumbCardCtrl>& thumb = thumbCardCtrls[i];
    thumb->Object()->SetActive(true);
    thumb->Init(cards[i]->UserCard(), ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCtrl::DECK_ICON::None);
    thumb->Object()->SetLocalScale(THUMB_SCALE);
  }
  totalPowerLabel->SetText(TOTAL_POWER);
  if (fadeTweeners.empty()) fadeTweeners = Object()->GetAll<Tweener>();
  if (VISIBLE >= 0 && VISIBLE < static_cast<int>(fadeTweeners.size())) fadeTweeners[VISIBLE]->Replay();
}

void TutorialBossSelectPopup::OnClickAttackBossSearch() {
  OnClickClose();
  // The battle's set-up reads the area and the orbs in the tutorial too: give what the tutorial's own step gives.
  const RecList<DragonBattleMap> maps = DragonBattleMap::CurrentMaps();
  const Rec<UserCard> orb = User::TutorialUrOrb();
  PageManager::GoScene<HomeBossPage>(
      {.dragonBattleMapID = maps.empty() ? std::int64_t{0} : maps.front()->Id,
       .bossParam = HomeBossPage::Param(orb ? RecList<UserCard>{orb} : RecList<UserCard>()),
       .orbCount = 0},
      {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
