/*
 * Puts enemy figures on the 3D stage for an action and loads the card pictures they wear. The
 * appear methods pick a slot list, then place each figure by figure number and slot index. Those
 * that load pictures are coroutines; appearTargetEnemies loads none and relies on what the figures
 * already wear, such as the pictures setStgEnemiesTexture gave them.
 */
#include "assets/image_download_manager.h"
#include "base/log.h"
#include "engine/world3d/quad.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_enemy.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/card.h"

// Which enemy figures of the 3D stage an action shows, and their pictures.
namespace olvane {

namespace {

constexpr int LIVE_PICTURE_SIZE = 256;
constexpr int TEST_PICTURE_SIZE = 512;
constexpr std::int64_t TUTORIAL_CARD_ID = 5;

}  // namespace

// A figure with no picture object or a null card ends this at once, so callers pass lookup results
// unchecked.
Routine BattleEffectCtrl::LoadFigurePicture(int figure, Rec<Card> card, int size) {
  const Ref<SceneObject> chara = figures.Picture(figure);
  if (!chara || !card) co_return;
  co_await Ended(
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Stand512, chara->Get<Quad>()->GetMaterial(), size, size));
}

void BattleEffectCtrl::appearTargetEnemies(const std::vector<EffectParameter::DamageTarget>& targets) {
  const auto& slots = figures.SlotsFor(static_cast<int>(targets.size()));
  for (int i = 0; i < static_cast<int>(targets.size()); i++) {
    const int no = targets[i].first;
    if (no >= 6) Log::Error("ダメージターゲットに相手の後衛が入っている");
    if (i >= 6) Log::Error("ダメージターゲットが前衛の数より多い");
    // The target's number picks the figure and its list position picks the slot: targets numbered
    // 4 and 1 put figure 4 in slot 0 and figure 1 in slot 1.
    figures.Place(no, slots, i, static_cast<float>(i) * 0.001f, true);
  }
}

// List position picks the figure as well as the slot here, because the member's picture is loaded
// onto figure i just before it is placed. Seven targets use OddSlots and only the first five
// appear; three use SlotsFor(3). The list is taken by value so that it lasts through the waits.
Routine BattleEffectCtrl::appearTargetEnemiesForAllFront(std::vector<EffectParameter::DamageTarget> targets) {
  const auto& slots = targets.size() > 5 ? figures.OddSlots() : figures.SlotsFor(static_cast<int>(targets.size()));
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleMatch> enemy = EnemyExt::AsMatch(state->GuildBattle->Enemy);
  for (int i = 0; i < static_cast<int>(targets.size()) && i <= 4; i++) {
    const Rec<GuildUser> member = enemy ? enemy->GuildUser(targets[i].first) : nullptr;
    if (member) co_await LoadFigurePicture(i, member->LeaderCard(), LIVE_PICTURE_SIZE);
    figures.Place(i, slots, i, static_cast<float>(i) * 0.001f, true);
  }
}

Routine BattleEffectCtrl::appearTargetEnemiesForTest(int count, std::vector<std::int64_t> cardIds) {
  const auto& slots = figures.SlotsFor(count);
  for (int k = 0; k < count; k++) {
    // With a count of 4 and two card ids, figures 2 and 3 are placed with whatever picture they
    // had.
    if (k < static_cast<int>(cardIds.size())) co_await LoadFigurePicture(k, Card::Find(cardIds[k]), TEST_PICTURE_SIZE);
    figures.Place(k, slots, k, static_cast<float>(k) * 0.001f, false);
  }
}

void BattleEffectCtrl::apperTargetEnemiesForInnerFire(int target, const Rec<GuildUser>& betrayer) {
  figures.Place(target, figures.OddSlots(), 2, 0, false);
  // An unknown betrayer leaves the target alone on the stage.
  if (!betrayer) return;
  figures.Place(GuildDataManager::Instance()->DisplayNo(betrayer), figures.OddSlots(), 1, 0, false);
}

void BattleEffectCtrl::appearTargetEnemiesForTestAndInnerFire() {
  // The same two slots as in the live version: figure 0 takes the betrayer's, figure 1 the
  // target's.
  figures.Place(0, figures.OddSlots(), 1, 0, false);
  figures.Place(1, figures.OddSlots(), 2, 0, false);
}

void BattleEffectCtrl::hideTargetEnemies() { figures.Park(); }

Routine BattleEffectCtrl::setStgEnemiesTexture() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state || !state->GuildBattle) co_return;
  const RecList<GuildUser> front = state->EnemyFrontGuildUsers();
  // The stage holds fewer figures than an all-front line has members.
  for (int k = 0; k < static_cast<int>(front.size()) && k < figures.Count(); k++) {
    if (front[k]) co_await LoadFigurePicture(k, front[k]->LeaderCard(), LIVE_PICTURE_SIZE);
  }
}

Routine BattleEffectCtrl::BeforeInitForTutorial() {
  for (int k = 0; k < 5; k++) co_await LoadFigurePicture(k, Card::Find(TUTORIAL_CARD_ID), TEST_PICTURE_SIZE);
}

}  // namespace olvane
