#include "assets/image_download_manager.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/world3d/quad.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_enemy.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/card.h"

// The enemy figures of the 3D stage: placed in the slots for an action, parked under the shelter between actions.
namespace olvane {

namespace {

constexpr int LIVE_PICTURE_SIZE = 256;
constexpr int TEST_PICTURE_SIZE = 512;
constexpr std::int64_t TUTORIAL_CARD_ID = 5;

}  // namespace

void BattleEffectCtrl::PlaceFigure(int figure, const std::vector<Ref<SceneObject>>& slots, int slot, float z,
                                   bool resetPose) {
  // A pair without a figure or a slot is left out, so that the action still plays to its end.
  if (figure < 0 || figure >= static_cast<int>(stgEnemies.size()) || slot < 0 ||
      slot >= static_cast<int>(slots.size())) {
    return;
  }
  const Ref<SceneObject>& object = stgEnemies[figure];
  object->SetParent(slots[slot]);
  object->SetLocalPosition({0, 0, z});
  if (resetPose) {
    object->SetLocalScale(1);
    object->SetLocalEuler(Vec3(0));
  }
  object->SetActive(true);
  if (const Ref<Animator> animator = object->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("Idle", 0);
  }
}

Routine BattleEffectCtrl::LoadFigurePicture(int figure, Rec<Card> card, int size) {
  if (figure < 0 || figure >= static_cast<int>(stgEnemies.size()) || !card) co_return;
  const Ref<SceneObject> chara = stgEnemies[figure]->Find("RotateControl/Chara");
  if (!chara) co_return;
  co_await Ended(
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Stand512, chara->Get<Quad>()->GetMaterial(), size, size));
}

void BattleEffectCtrl::appearTargetEnemies(const std::vector<EffectParameter::DamageTarget>& targets) {
  const auto& slots = targets.size() % 2 == 1 ? oddEnemyPositions : evenEnemyPositions;
  for (int i = 0; i < static_cast<int>(targets.size()); i++) {
    const int no = targets[i].first;
    if (no >= 6) Log::Error("ダメージターゲットに相手の後衛が入っている");
    if (i >= 6) Log::Error("ダメージターゲットが前衛の数より多い");
    PlaceFigure(no, slots, i, static_cast<float>(i) * 0.001f, true);
  }
}

Routine BattleEffectCtrl::appearTargetEnemiesForAllFront(std::vector<EffectParameter::DamageTarget> targets) {
  const auto& slots = targets.size() > 5 || targets.size() % 2 == 1 ? oddEnemyPositions : evenEnemyPositions;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleMatch> enemy = EnemyExt::AsMatch(state->GuildBattle->Enemy);
  for (int i = 0; i < static_cast<int>(targets.size()) && i <= 4; i++) {
    const Rec<GuildUser> member = enemy ? enemy->GuildUser(targets[i].first) : nullptr;
    if (member) co_await LoadFigurePicture(i, member->LeaderCard(), LIVE_PICTURE_SIZE);
    PlaceFigure(i, slots, i, static_cast<float>(i) * 0.001f, true);
  }
}

Routine BattleEffectCtrl::appearTargetEnemiesForTest(int count, std::vector<std::int64_t> cardIds) {
  const auto& slots = count % 2 == 1 ? oddEnemyPositions : evenEnemyPositions;
  for (int k = 0; k < count; k++) {
    if (k < static_cast<int>(cardIds.size())) co_await LoadFigurePicture(k, Card::Find(cardIds[k]), TEST_PICTURE_SIZE);
    PlaceFigure(k, slots, k, static_cast<float>(k) * 0.001f, false);
  }
}

void BattleEffectCtrl::apperTargetEnemiesForInnerFire(int target, const Rec<GuildUser>& betrayer) {
  PlaceFigure(target, oddEnemyPositions, 2, 0, false);
  // An unknown betrayer leaves the target alone on the stage.
  if (!betrayer) return;
  PlaceFigure(GuildDataManager::Instance()->DisplayNo(betrayer), oddEnemyPositions, 1, 0, false);
}

void BattleEffectCtrl::appearTargetEnemiesForTestAndInnerFire() {
  PlaceFigure(0, oddEnemyPositions, 1, 0, false);
  PlaceFigure(1, oddEnemyPositions, 2, 0, false);
}

void BattleEffectCtrl::hideTargetEnemies() {
  for (const Ref<SceneObject>& figure : stgEnemies) {
    figure->SetParent(enemyShelter);
    figure->SetActive(false);
  }
}

Routine BattleEffectCtrl::setStgEnemiesTexture() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state || !state->GuildBattle) co_return;
  const RecList<GuildUser> front = state->EnemyFrontGuildUsers();
  // The stage holds fewer figures than an all-front line has members.
  for (int k = 0; k < static_cast<int>(front.size()) && k < static_cast<int>(stgEnemies.size()); k++) {
    if (front[k]) co_await LoadFigurePicture(k, front[k]->LeaderCard(), LIVE_PICTURE_SIZE);
  }
}

Routine BattleEffectCtrl::BeforeInitForTutorial() {
  for (int k = 0; k < 5; k++) co_await LoadFigurePicture(k, Card::Find(TUTORIAL_CARD_ID), TEST_PICTURE_SIZE);
}

}  // namespace olvane
