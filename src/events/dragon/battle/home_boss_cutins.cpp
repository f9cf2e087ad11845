/*
 * Shows the battle's 2D layer by instantiating prefabs under two roots, cut-ins under one and
 * sound words and damage numbers under the other. Most words go through ShowWord, which waits,
 * places, tilts and later destroys them, with positions and angles from HomeBossSetting. The
 * dragon's turn word, the defeat cut-in and the victory cut-in have no timer of their own: the
 * first goes when HideDragonAttackTurn is called, and the last is handed to the caller, who passes
 * it to WinExit.
 */
#include "events/dragon/battle/home_boss_cutins.h"

#include <algorithm>

#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/battle/home_boss_setting.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "model/dragon/user_dragon.h"
#include "shell/labels/sprite_label.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float SUMMON_WORD_DELAY = 0.2f;
constexpr float SUMMON_WORD_LIFE = 2;
constexpr float HIT_WORD_LIFE = 1;
constexpr float WORD_LIFE = 2;
constexpr float DAMAGE_LIFE = 1;
constexpr float WIN_CUTIN_EXIT_TIME = 0.5f;
// Half the width of a screen 720 units across, with x 0 in the middle.
constexpr float SCREEN_HALF_WIDTH = 360;
constexpr float WORD_EDGE_MARGIN = 12;
constexpr int STRONGEST_ATTACK = 2;
// Tells the player that {0} is left until the dragon escapes and that it can be pursued from the
// map.
constexpr char LOSE_CHASE_GOES_ON[] = "逃亡まであと{0}　マップから追撃できます";

const HomeBossSetting& Tuning() { return *HomeBossSetting::Instance(); }

// Gives a zero value instead of failing when the setting has no entry. With three positions, index
// 3 or -1 puts the word at the centre, without a tilt if the angle is missing too.
template <class T>
T At(const std::vector<T>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
}

Routine DestroyAfter(Host host, Ref<SceneObject> object, float seconds) {
  co_await Seconds(seconds);
  if (object) object->Destroy();
}

}  // namespace

DEFINE_COMPONENT(HomeBossCutins, FIELDS(cutinContinueAttackChancePrefab, cutinContinuePrefab, cutinLosePrefab,
                                        cutinWinPrefab, uiGionHeroAttackSummonPrefab, uiGionHeroAttackHitPrefab,
                                        uiGionBossAttackTurnPrefab, uiGionBossAttackHitPrefab, uiGionBreakShieldPrefab,
                                        uiGionLosePrefab, uiGionContinuePrefab, damagePrefab));

Routine HomeBossCutins::AttackChance() {
  const Ref<SceneObject> cutin = KsCommon::AddChild(cutinRoot, cutinContinueAttackChancePrefab);
  co_await Seconds(Tuning().DurationCutin);
  // Tested again after the wait, because the cut-in may have been destroyed with its surroundings
  // in the meantime.
  if (cutin) cutin->Destroy();
}

Routine HomeBossCutins::Continue() {
  const Ref<SceneObject> cutin =
      KsCommon::AddChild(cutinRoot, cutinContinuePrefab, {0, Tuning().PosY_CutinContinue, 0});
  cutin->SetLocalEuler({0, 0, Tuning().ROTATION_Z_CUTIN_CONTINUE});
  co_await Seconds(Tuning().DurationCutin);
  if (cutin) cutin->Destroy();
}

void HomeBossCutins::Lose() {
  AudioManager::PlayHomeSE(HOME_SE::Boss_008);
  const Ref<SceneObject> cutin = KsCommon::AddChild(cutinRoot, cutinLosePrefab, {0, Tuning().PosY_CutinLose, 0});
  // A lost fight is not a lost hunt: the dragon keeps its wounds and waits until its own time runs out.
  const Ref<SceneObject> chase = cutin ? cutin->FindDeep("chase") : nullptr;
  // The chase label is optional in the prefab. When no dragon is being chased the text is empty,
  // so the label shows nothing.
  if (chase) chase->Get<Label>()->SetText(LoseChaseText());
}

std::string HomeBossCutins::LoseChaseText() {
  if (!UserDragon::IsChased()) return {};
  return Format(LOSE_CHASE_GOES_ON, KsCommon::RemainTimeFormatMS(UserDragon::ChasedDragonEscapeTime()));
}

Ref<SceneObject> HomeBossCutins::Win() {
  AudioManager::PlayHomeSE(HOME_SE::Boss_009);
  return KsCommon::AddChild(cutinRoot, cutinWinPrefab, {0, Tuning().CutinWinPosY, 0});
}

// Expects the object that Win returned, which must still exist on entry. A cut-in without an
// animator is just removed after the same half second.
Routine HomeBossCutins::WinExit(Ref<SceneObject> cutin) {
  if (const Ref<Animator> animator = cutin->Get<Animator>()) animator->SetTrigger("exit");
  co_await Seconds(WIN_CUTIN_EXIT_TIME);
  if (cutin) cutin->Destroy();
}

Routine HomeBossCutins::ShowWord(Template prefab, float delay, Vec3 position, float rotationZ, float life) {
  co_await Seconds(delay);
  const Ref<SceneObject> word = KsCommon::AddChild(uiAfter2DCamera14Root, prefab, position);
  // The word stands whole on the screen: a place at the side that would put its end past the edge moves it in.
  if (const Ref<Sprite> art = word->GetInChildren<Sprite>()) {
    // The largest distance from the centre at which the art, taken as centred on the word, still
    // fits. Art 200 wide gives 360 - 12 - 100 = 248, so a word set at x 300 moves in to 248 and
    // one at -50 stays.
    const float reach = SCREEN_HALF_WIDTH - WORD_EDGE_MARGIN - art->Width() / 2;
    // Art 696 wide or more leaves no room, and std::clamp needs its lower bound not above its
    // upper, so such a word keeps its set place.
    if (reach > 0) word->SetLocalX(std::clamp(position.x, -reach, reach));
  }
  word->SetLocalEuler({0, 0, rotationZ});
  co_await Seconds(life);
  if (word) word->Destroy();
}

Routine HomeBossCutins::HeroAttackSummon(int slot) {
  return ShowWord(uiGionHeroAttackSummonPrefab, SUMMON_WORD_DELAY, At(Tuning().POSITION_HERO_ATTACK_SUMMON, slot),
                  At(Tuning().ROTATION_Z_HERO_ATTACK_SUMMON, slot), SUMMON_WORD_LIFE);
}

Routine HomeBossCutins::HeroAttackHit(int slot) {
  return ShowWord(uiGionHeroAttackHitPrefab, Tuning().DELEY_HERO_ATTACK_HIT,
                  At(Tuning().POSITION_HERO_ATTACK_HIT, slot), At(Tuning().ROTATION_Z_HERO_ATTACK_HIT, slot),
                  HIT_WORD_LIFE);
}

// Replaces any earlier turn word after the delay, so only one is up at a time. Level 2 plays the
// big animation and lower levels the small one.
Routine HomeBossCutins::DragonAttackTurn(ATTACK_DRAGON_LEVELl attackLevel) {
  co_await Seconds(Tuning().DELEY_BOSS_ATTACK_TURN);
  if (gionBossAttackTurn) gionBossAttackTurn->Destroy();
  gionBossAttackTurn = KsCommon::AddChild(uiAfter2DCamera14Root, uiGionBossAttackTurnPrefab);
  gionBossAttackTurn->Get<Animator>()->Play(static_cast<int>(attackLevel) == STRONGEST_ATTACK ? "go_big" : "go_small",
                                            0);
}

void HomeBossCutins::HideDragonAttackTurn() {
  // Clearing the reference too makes a repeated call harmless.
  if (gionBossAttackTurn) gionBossAttackTurn->Destroy();
  gionBossAttackTurn = nullptr;
}

// Takes an index from 0 and starts the word without waiting for it, as do the three methods below.
void HomeBossCutins::BossAttackHit(int impactIndex) {
  ShowWord(uiGionBossAttackHitPrefab, 0, At(Tuning().POSITION_BOSS_ATTACK_HIT, impactIndex),
           At(Tuning().ROTATION_Z_BOSS_ATTACK_HIT, impactIndex), WORD_LIFE);
}

void HomeBossCutins::BreakShield() {
  ShowWord(uiGionBreakShieldPrefab, Tuning().DELEY_BREAK_SHIELD, Tuning().POSITION_BREAK_SHIELD,
           Tuning().ROTATION_Z_BREAK_SHIELD, WORD_LIFE);
}

void HomeBossCutins::LoseWord() {
  ShowWord(uiGionLosePrefab, Tuning().DELEY_LOSE_GION, Tuning().POSITION_LOSE_GION, Tuning().ROTATION_Z_LOSE_GION,
           WORD_LIFE);
}

void HomeBossCutins::ContinueWord() {
  ShowWord(uiGionContinuePrefab, Tuning().DELEY_CONTINUE_GION, Tuning().POSITION_CONTINUE_GION,
           Tuning().ROTATION_Z_CONTINUE_GION, WORD_LIFE);
}

// Scatters the number at random, evenly to both sides of the centre and within a set band of
// heights. A missed blow still shows its damage, in another font and with the Missed mark on.
void HomeBossCutins::Damage(int damage, bool missed) {
  const int x = Random::Range(-Tuning().DamagePosXRange, Tuning().DamagePosXRange);
  const int y = Random::Range(Tuning().DamagePosYRangeMin, Tuning().DamagePosYRangeMax);
  const Ref<SceneObject> number =
      KsCommon::AddChild(uiAfter2DCamera14Root, damagePrefab, {static_cast<float>(x), static_cast<float>(y), 0});
  const Ref<SpriteLabel> digits = number->Find("Number")->Get<SpriteLabel>();
  if (missed) digits->SetFontType(SpriteLabel::FontType::font_bossnum2);
  digits->SetText(Extentions::ToCommaString(damage));
  number->Find("Missed")->SetActive(missed);
  number->Get<Animator>()->Play("Damage", 0);
  DestroyAfter(this, number, DAMAGE_LIFE);
}

// Plays the first tweener on the red overlay to bring the flash in, then the second to take it
// out, so their order on the object matters. They are looked up once and kept; an empty result is
// looked up again at the next hit.
Routine HomeBossCutins::HitScreenRed() {
  if (hitScreenRedTweeners.empty()) {
    if (const Ref<SceneObject> red = Object()->Find("Root/HitScreenRed")) {
      for (const Ref<Tweener>& tweener : red->GetAll<Tweener>()) hitScreenRedTweeners.push_back(tweener);
    }
  }
  // Both halves are needed: with the first alone the red would have nothing to take it away.
  if (hitScreenRedTweeners.size() < 2) co_return;
  const Ref<Tweener> in = hitScreenRedTweeners[0];
  // Rewound before each play, so a second hit starts the flash from the beginning again.
  in->ResetToBeginning();
  in->PlayForward();
  co_await Seconds(in->duration);
  const Ref<Tweener> out = hitScreenRedTweeners[1];
  out->ResetToBeginning();
  out->PlayForward();
}

}  // namespace olvane
