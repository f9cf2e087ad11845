/*
 * Plays the celebrations of a bingo board one after another: panels cleared, lines completed,
 * board done. They run as one coroutine chain on `currentBoard`, and each step awaits the one
 * before, so two effects of the chain never overlap. When a board is complete and another follows
 * in `boards`, the popup is rebuilt for that one and the chain starts again. Effects are made from
 * templates as they are needed, and fixed waits set the pace.
 */
#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/campaigns/home_bingo_mission_popup.h"
#include "model/campaigns/bingo_mission_board.h"
#include "model/campaigns/bingo_mission_board_reward.h"
#include "model/items/item.h"
#include "model/missions/mission_reward.h"

namespace olvane {
namespace {

// All but the last are waits in seconds. No step asks an Animator whether it has finished, so an
// animation longer than its wait is cut off by the next step. `TENS_MARK_SHIFT` is a distance in
// local x.
constexpr float PANEL_FLIP = 0.5f;
constexpr float BELT_ENTER = 0.5f;
constexpr float ICON_SHOWN = 0.5f;
constexpr float ICON_EXIT = 0.2f;
constexpr float BELT_EXIT = 0.5f;
constexpr float LINE_SHOWN = 0.75f;
constexpr float BINGO_SHOWN = 1;
constexpr float COMPLETE_SHOWN = 3;
constexpr float BOARD_SWITCH = 0.75f;
constexpr float AFTER_BOARD_SWITCH = 0.5f;
constexpr float TENS_MARK_SHIFT = 60;

// The first reward of the board that is marked as the line reward, or as the completion reward.
Rec<BingoMissionBoardReward> RewardOf(std::int64_t boardId, bool isCompletion) {
  const Rec<BingoMissionBoard> board = BingoMissionBoard::Find(boardId);
  if (!board) return nullptr;
  for (const Rec<BingoMissionBoardReward>& reward : board->BingoMissionBoardRewards()) {
    if (isCompletion ? reward->IsCompletedReward() : reward->IsBingoReward()) return reward;
  }
  return nullptr;
}

// Searches depth first and tests a child before what lies under it. The picture of `object` itself
// is not considered, and the result is null when there is none below.
Ref<Picture> FirstPictureIn(const Ref<SceneObject>& object) {
  for (const Ref<SceneObject>& child : object->Children()) {
    if (const Ref<Picture> picture = child->Get<Picture>()) return picture;
    if (const Ref<Picture> deeper = FirstPictureIn(child)) return deeper;
  }
  return nullptr;
}

Rec<Item> ItemOf(const Rec<IReward>& reward) { return reward ? reward->Item() : nullptr; }

}  // namespace

Ref<SceneObject> HomeBingoMissionPopup::MakeEffect(const Template& effect) {
  const Ref<SceneObject> made = effect.Instantiate(Object());
  made->SetLayer(Object()->Layer());
  return made;
}

// A board that is not complete ends the chain and stays in `boards`. Only a complete one is
// removed, so each recursion has one board fewer and the last one ends with `AllClearText`.
Routine HomeBingoMissionPopup::showClearEffectImpl() {
  if (!nowClearedPanels.empty()) co_await showPanelClearEffect();
  if (!currentBoard) co_return;
  if (!currentBoard->Bingo.empty()) co_await showBingoClearEffect();
  if (!currentBoard->Complete) co_return;

  co_await showBingoCompleteEffect();
  if (!boards.empty()) boards.erase(boards.begin());
  if (boards.empty()) {
    AllClearText->SetActive(true);
    co_return;
  }
  currentBoard = boards.front();
  // The id serves directly as index, so board 2 takes the third template. An id beyond the list,
  // or a negative one, which becomes huge in the cast, gets no switch effect, but the waits and
  // the rebuild still follow.
  const auto index = static_cast<std::size_t>(currentBoardId());
  Ref<SceneObject> switchEffect;
  if (index < BingoPanelSwitchTemplates.size()) switchEffect = MakeEffect(BingoPanelSwitchTemplates[index]);
  co_await Seconds(BOARD_SWITCH);
  // The slots stay and only their contents go, to make room for the panels of the new board, which
  // is already in `currentBoard`.
  for (const Ref<SceneObject>& slot : PanelRoots) {
    for (const Ref<SceneObject>& child : slot->Children()) child->Destroy();
  }
  ShowCompleteRewardObject();
  initBingoPanels();
  co_await Seconds(AFTER_BOARD_SWITCH);
  co_await showClearEffectImpl();
}

Routine HomeBingoMissionPopup::showPanelClearEffect() {
  for (const Ref<SceneObject>& panel : nowClearedPanels) {
    panel->Find("ClearEffect")->SetActive(true);
    co_await Seconds(PANEL_FLIP);
    panel->Find("Clear")->SetActive(true);
    // The cleared face is up for a frame before the open ones go, so the slot is never without a
    // face.
    co_await NextFrame();
    panel->Find("NotClear")->SetActive(false);
    panel->Find("NotClearBattle")->SetActive(false);
  }

  const Ref<SceneObject> belt = MakeEffect(ItemGetMissionClearBeltTemplate);
  co_await Seconds(BELT_ENTER);
  for (const Rec<olvane::MissionReward>& reward : nowClearedMissionRewards) {
    const Ref<SceneObject> icon = MakeEffect(ItemGetMissionClearIconTemplate);
    // The picture is awaited, so that the time an icon is shown starts once its load has ended. A
    // reward without an item still takes its turn, with the picture of the template.
    if (const Rec<Item> item = ItemOf(reward)) {
      co_await ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, FirstPictureIn(icon));
    }
    co_await Seconds(ICON_SHOWN);
    icon->Get<Animator>()->Play("ItemGetMissionClearIcon_end");
    co_await Seconds(ICON_EXIT);
  }

  for (const Ref<SceneObject>& panel : nowClearedPanels) panel->Find("ClearEffect")->SetActive(false);
  // The first wait keeps the belt up after the last icon; the second lets its exit play before it
  // is destroyed.
  co_await Seconds(BELT_EXIT);
  belt->Get<Animator>()->Play("ItemGetMissionClear_end");
  co_await Seconds(BELT_EXIT);
  belt->Destroy();
}

Routine HomeBingoMissionPopup::showBingoClearEffect() {
  int lines = 0;
  for (const std::int64_t line : currentBoard->Bingo) {
    const auto index = line - 1;
    ++lines;
    if (index < 0 || index >= std::ssize(LineEffects)) continue;
    LineEffects[index]->SetActive(true);
    co_await Seconds(LINE_SHOWN);
    LineEffects[index]->SetActive(false);
    if (index < std::ssize(LineMarks)) LineMarks[index]->SetActive(true);
  }
  // Comes after the loop because the caption goes by the marks, which the loop has just turned on.
  SayCompletedLines();

  const Ref<SceneObject> effect = MakeEffect(ItemGetBingoClearTemplate);
  const Rec<BingoMissionBoardReward> reward = RewardOf(currentBoardId(), false);
  // The reward is per line: 5 items for 3 lines give 15, shown as a tens sprite 1 and a units
  // sprite 5. Without a reward or an amount the count is 0.
  const int count = reward ? reward->Amount.value_or(0) * lines : 0;
  if (const Rec<Item> item = ItemOf(reward)) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, FirstPictureIn(effect->Find("ItemThumb")));
  }
  effect->Find("ItemThumb/Num")->Get<Sprite>()->SetSprite(Format("icon_number_{0}", count % 10));
  if (count >= 10) {
    const Ref<SceneObject> mark = effect->Find("ItemThumb/x");
    // The mark moves left to make room for the second digit.
    mark->SetLocalX(mark->LocalPosition().x - TENS_MARK_SHIFT);
    const Ref<SceneObject> tens = effect->Find("ItemThumb/NumTen");
    tens->SetActive(true);
    // Beyond 99 there is no sprite for the tens: the last digit of them is shown.
    tens->Get<Sprite>()->SetSprite(Format("icon_number_{0}", count / 10 % 10));
  }
  effect->Find("Text/Num")->Get<Sprite>()->SetSprite(Format("home_bingo_beginner_clear_num_{0}", lines));
  co_await Seconds(BINGO_SHOWN);
  effect->Get<Animator>()->Play("ItemGetBingoClear_end");
  co_await Seconds(BINGO_SHOWN);
  effect->Destroy();
}

Routine HomeBingoMissionPopup::showBingoCompleteEffect() {
  const Ref<SceneObject> effect = MakeEffect(ItemGetBingoCompleteTemplate);
  // Not awaited, so a slow picture does not lengthen the effect. No amount is set here, unlike for
  // lines.
  if (const Rec<Item> item = ItemOf(RewardOf(currentBoardId(), true))) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, effect->Find("Dozuzu/ItemIcon")->Get<Picture>());
  }
  co_await Seconds(COMPLETE_SHOWN);
  effect->Destroy();
}

}  // namespace olvane
