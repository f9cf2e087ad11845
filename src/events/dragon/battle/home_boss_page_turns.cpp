/*
 * Runs the battle as a chain of phases: nextPhase starts a phase's routine, which leads to the
 * next phase itself or leaves that to a tap or to the scene. In the player's attack each orb gets
 * a target, the taps are judged, and each verdict becomes damage in slot order. The HP left then
 * decides between victory, another attack and the dragon's blow, which reports back through
 * DragonPhaseEnd. Taps reach the routines only through shared flags such as canStartAttackTap,
 * canTargetTap and targetTapTrigger.
 */
#include <algorithm>

#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "events/dragon/battle/boss_scene_controls.h"
#include "events/dragon/battle/dragon_battle_core_target_ctrl.h"
#include "events/dragon/battle/home_battle_ctrl.h"
#include "events/dragon/battle/home_boss_cutins.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/battle/home_boss_result.h"
#include "events/dragon/battle/home_boss_setting.h"
#include "events/dragon/dragon_battle_rate_setting.h"
#include "framework/async_changer.h"
#include "framework/scene_operations.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_result.h"
#include "model/dragon/user_dragon.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/result_card.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

namespace Dice = DragonBattle::DragonBattleRateSetting;

constexpr float FAST_FORWARD = 15;
constexpr float TARGET_SPACING = 130;
constexpr float TARGET_START_GAP = 0.05f;
constexpr float RING_HIT_SHARE = 0.4f;
constexpr float BONUS_OUT_TIME = 0.167f;
constexpr Vec3 BATTLE_START_EFFECT_AT{0, -185, 0};
constexpr float BATTLE_START_EFFECT_LIFE = 2;
constexpr float VICTORY_PAUSE = 0.5f;
constexpr float EGG_PAUSE = 0.5f;
constexpr float AFTER_EGG_PAUSE = 1;
constexpr float WIN_CUTIN_TIME = 1.2f;
// The rarity of the first entry in dropEggEffects: rarity 2 shows entry 0, rarity 4 shows entry 2.
constexpr int LOWEST_EGG_RARITY = 2;

const HomeBossSetting& Tuning() { return *HomeBossSetting::Instance(); }

}  // namespace

void HomeBossPage::OnDestroy() {
  Clock::SetTimeScale(1);
  Base::OnDestroy();
}

// PlayerAttackImpl clears canStartAttackTap as it begins, so a second tap cannot start a second
// attack.
void HomeBossPage::OnTap() {
  if (canSceneCutTap) Clock::SetTimeScale(FAST_FORWARD);
  if (canStartAttackTap) nextPhase(PhaseName::PLAYER_ATTACK, 0);
}

// A tap only raises the trigger; the open windows judge it in their own frames. With no window
// open, the first waiting ring in slot order notes how early the tap was: a hit time from 12.0 and
// a tap at 11.4 give 0.6. A further tap overwrites that figure.
void HomeBossPage::OnTapTarget() {
  if (!canTargetTap) return;
  targetTapTrigger = true;
  if (openWindows > 0) return;
  for (ClosingRing& ring : closingRings) {
    if (!ring.waiting || !ring.marker) continue;
    ring.tappedSoonerBy = static_cast<float>(ring.hitFrom - Clock::Time());
    ring.marker->SayWait();
    break;
  }
}

void HomeBossPage::canSceneCutStart() { AllowSceneCut(true); }

void HomeBossPage::canSceneCutEnd() {
  Clock::SetTimeScale(1);
  AllowSceneCut(false);
}

// One hint routine runs at a time. It ends by itself once the flag falls, and a flag raised again
// before that keeps the same routine going.
void HomeBossPage::AllowSceneCut(bool allowed) {
  canSceneCutTap = allowed;
  if (allowed && !hurryHintTask.IsRunning()) hurryHintTask = ShowHurryHint();
}

// Looked at each frame, since the scene's own slow motion and its end change the pace within a stretch.
Routine HomeBossPage::ShowHurryHint() {
  while (canSceneCutTap) {
    hurryHint->SetActive(!IsSceneCut());
    co_await NextFrame();
  }
  hurryHint->SetActive(false);
}

void HomeBossPage::canSceneCutOn() { Clock::SetTimeScale(FAST_FORWARD); }

// Only a pace above the normal one counts as hurried, so slow motion leaves the hint up.
bool HomeBossPage::IsSceneCut() const { return Clock::TimeScale() > 1; }

// Every change of phase goes through here. The routines are not awaited, and only BATTLE_START
// makes use of the delay.
void HomeBossPage::nextPhase(PhaseName next, float delay) {
  phase = next;
  switch (next) {
    case PhaseName::BATTLE_START: BattleStartImpl(delay); break;
    case PhaseName::PLAYER_ATTACK: PlayerAttackImpl(); break;
    case PhaseName::PLAYER_ATTACK_END: PlayerAttackEnd(); break;
    case PhaseName::DRAGON_ATTACK: DragonAttackImpl(); break;
    case PhaseName::BATTLE_END_VICTORY: VictoryImpl(); break;
    case PhaseName::BATTLE_END_DEFEAT: DefeatImpl(); break;
  }
  missHint.EnterPhase(next == PhaseName::PLAYER_ATTACK,
                      next == PhaseName::BATTLE_END_VICTORY || next == PhaseName::BATTLE_END_DEFEAT);
}

Routine HomeBossPage::BattleStartImpl(float delay) {
  if (isFirstAttack) {
    co_await Seconds(Tuning().DelayBattleStartAtFirst);
    isFirstAttack = false;
  }
  co_await Seconds(Tuning().DeleyMeStandToBattleStart);
  BattleCtrl()->MeStandToBattleStart();
  bossInfo->SetActive(true);
  co_await Seconds(delay);

  // The new level is drawn from the last one and from the attacks of the whole battle, so it
  // carries over from turn to turn.
  attackPowerLevel = Dice::PowerLevelUpLot(attackPowerLevel, totalAttackTurnCount);
  BattleCtrl()->PowerLevelUp(attackPowerLevel);
  if (param.bonusCount > 0) {
    continueBonus = uiContinueBonusPrefab.Instantiate(Root());
    // Both figures lie within the panel's moving body.
    continueBonus->FindDeep("ContinueCount")->Find("Number")->Get<SpriteLabel>()->SetText(ToText(param.bonusCount));
    // The bonus is a factor of the damage, so it reads "×1.25" and has no percent sign.
    continueBonus->FindDeep("DamageBonus")
        ->Find("Number")
        ->Get<SpriteLabel>()
        ->SetText(Format("#{0}", param.bonusRate));
    co_await Seconds(Tuning().DeleyTapAlertFromContinueBonus);
  }
  tapAlert = KsCommon::AddChild(cutinRoot, tapAlertPrefab, tapAlertPrefab.Prototype()->LocalPosition());
  // Opened last, so that no attack can begin before its power level is drawn and its prompts are
  // up.
  canStartAttackTap = true;
}

// Starts all targets almost together and lets their own delays set them apart. chainCount is not
// reset here: a chain goes on from one attack into the next until a target is missed.
Routine HomeBossPage::PlayerAttackImpl() {
  existTrueTarget = false;
  canStartAttackTap = false;
  attackTurnCount += 1;
  totalAttackTurnCount += 1;
  attackCount = 0;
  RemovePrompts();
  BattleStartEffect();
  SummonStart();
  BattleCtrl()->BossCameraPlayerAtk();
  BattleCtrl()->BlackoutGloomyToDark();
  co_await Seconds(Tuning().DurationSummonStartAnim);

  const int count = std::min(static_cast<int>(param.userCards.size()), ATTACK_MAX_COUNT);
  // Null stands for undecided. The targets read their left neighbour's entry, so the list must be
  // whole before the first one starts.
  isTrueTargets.assign(count, TargetStateKind::Null);
  windowsOpened = 0;
  closingRings = {};
  canTargetTap = true;
  targetTasks.clear();
  for (int k = 0; k < count; ++k) {
    targetTasks.push_back(TargetTask(k, count));
    co_await Seconds(TARGET_START_GAP);
  }
  attackTasks.clear();
  for (int i = 0; i < count; ++i) {
    // Each blow starts as soon as its own target is done, while later targets may still be
    // running.
    co_await Ended(targetTasks[i]);
    // True for a tap in the hit time, False for a mistimed one, and still Null when no tap decided
    // the target.
    const TargetStateKind kind = isTrueTargets[i];
    // An empty orb still gets its target, but strikes with a power of 0.
    const float power = param.userCards[i] ? static_cast<float>(param.userCards[i]->TotalStrength()) : 0;
    const int damage = Dice::DamageRate(chainCount, kind, attackPowerLevel, power, param.bonusRate);
    attackTasks.push_back(AttackTask(i, damage, chainCount));
    record.AddTarget(kind);
    if (kind == TargetStateKind::True) existTrueTarget = true;
  }
  // In the tutorial the attack counts as having hit, so PlayerAttackEnd always comes to the draw
  // for another attack.
  if (TutorialManager::NowTutorial()) existTrueTarget = true;
  record.EndAttackTurn();
  canTargetTap = false;
  // The blows lower dragonCurrentHp when they land, so all must be over before PlayerAttackEnd
  // reads it.
  for (const Routine& attack : attackTasks) co_await Ended(attack);

  BattleCtrl()->BlackoutDarkToGloomy();
  co_await Seconds(Tuning().DeleyMeSummonEnd);
  BattleCtrl()->MeAnimator()->SetTrigger("summon_end");
  co_await Seconds(Tuning().DurationSummonEndAnim);
  nextPhase(PhaseName::PLAYER_ATTACK_END, Tuning().DELEY_CONTINUE_BONUS_FIRST);
}

Routine HomeBossPage::RemovePrompts() {
  if (tapAlert) tapAlert->Destroy();
  // The field is emptied before the wait, so that a panel put there meanwhile is not the one
  // destroyed. The local is checked again afterwards, since the panel may be gone by then.
  if (const Ref<SceneObject> bonus = continueBonus) {
    continueBonus = nullptr;
    if (const Ref<Animator> animator = bonus->Get<Animator>()) animator->SetTrigger("out");
    co_await Seconds(BONUS_OUT_TIME);
    if (bonus) bonus->Destroy();
  }
}

Routine HomeBossPage::BattleStartEffect() {
  BattleCtrl()->PowerLevelUpRelease();
  AudioManager::PlayHomeSE(HOME_SE::Boss_013);
  const Ref<SceneObject> effect = KsCommon::AddChild(Root(), uiBattleStartEffectPrefab, BATTLE_START_EFFECT_AT);
  co_await Seconds(BATTLE_START_EFFECT_LIFE);
  if (effect) effect->Destroy();
}

Routine HomeBossPage::SummonStart() {
  co_await Seconds(Tuning().DeleyAmineSummonStart);
  BattleCtrl()->MeAnimator()->SetTrigger("summon_start");
}

// Runs one target from its delay to its verdict. Say the ring takes 1 second, the delay rate is
// 0.5 and the true rate 0.4: the window is then the ring's last 0.5 seconds, and the hit time the
// last 0.2 of those.
Routine HomeBossPage::TargetTask(int slot, int count) {
  const float window = Tuning().TARGET_EFFECT_MAX_TIME * Tuning().TARGET_EFFECT_DELEY_TIME_RATE;
  const float hitTime = Tuning().TARGET_TRUE_TIME_RATE * window;
  // Centres the row on the root: five targets stand at -260, -130, 0, 130 and 260, two at -65 and
  // 65.
  const float x = TARGET_SPACING * static_cast<float>(slot) - TARGET_SPACING * static_cast<float>(count - 1) / 2;
  const float y = Random::Range(-Tuning().TARGET_POSITION_Y_RANGE, Tuning().TARGET_POSITION_Y_RANGE);
  const Ref<DragonBattleCoreTargetCtrl> marker =
      KsCommon::AddChild(targetRoot, targetCursor, {x, y, 0})->Get<DragonBattleCoreTargetCtrl>();
  // Each slot starts one window's length after the one before, so the windows follow each other;
  // the random part makes the gaps uneven and can let neighbours overlap.
  const float ringFrom = window * static_cast<float>(slot) + Random::Range(0.0f, Tuning().TARGET_BET_RANDOM_RANGE_TIME);
  closingRings[slot] = {marker, Clock::Time() + ringFrom + Tuning().TARGET_EFFECT_MAX_TIME - hitTime, true, {}};
  // The windows open from the left, and a tap goes to the first that is undecided: that one carries the arrow.
  marker->MarkNext(slot == 0);
  co_await Seconds(ringFrom);
  // The ring is given a time that ends inside the hit time, not at its edge: with a ring of 1
  // second and a hit time of 0.2 it is 0.92, while hits count from 0.8 to 1.
  marker->StartTarget(Tuning().TARGET_EFFECT_MAX_TIME - RING_HIT_SHARE * hitTime);
  co_await Seconds(Tuning().TARGET_EFFECT_MAX_TIME - window);

  // The window. One tap is seen by every window open in its frame; a later target lets one early tap go to the
  // target before it while that one is undecided.
  float timer = window;
  int tapCount = 0;
  bool inHitTime = false;
  // How much sooner than the moment the deciding tap came.
  float soonerBy = 0;
  bool decided = false;
  // Drops a tap made before this window opened, which would otherwise be judged in its first
  // frame.
  targetTapTrigger = false;
  closingRings[slot].waiting = false;
  openWindows += 1;
  windowsOpened += 1;
  bool counted = false;
  while (timer > 0) {
    timer -= Clock::DeltaTime();
    // The timer counts down, so the hit time is the end of the window. The flag makes this window
    // count once, and tells the end of the task whether to take it back.
    if (!counted && timer < hitTime) {
      counted = true;
      windowsInHitTime += 1;
      marker->LightHitTime(true);
    }
    if (targetTapTrigger) {
      tapCount += 1;
      inHitTime = timer < hitTime;
      bool moreTaps = false;
      // The first slot has no target before it, so any tap decides it. A later one lets its first
      // early tap pass while its neighbour is undecided; a second early tap decides it as a miss.
      // A tap within the hit time decides at once.
      bool earlierDecided = true;
      if (slot > 0) {
        moreTaps = tapCount < 2;
        earlierDecided = isTrueTargets.at(slot - 1) != TargetStateKind::Null;
      }
      if (inHitTime || !moreTaps || earlierDecided) {
        // Positive when the tap came too soon: 0.3 seconds left with a hit time of 0.2 gives 0.1.
        soonerBy = timer - hitTime;
        // The verdict is written a frame later, so that a later window judging the same tap in
        // this frame still finds this target undecided and can let the tap pass.
        co_await NextFrame();
        isTrueTargets.at(slot) = inHitTime ? TargetStateKind::True : TargetStateKind::False;
        decided = true;
        break;
      }
      // Without this the tap let pass would be counted again in the next frame, as a second one.
      targetTapTrigger = false;
    }
    co_await NextFrame();
  }
  openWindows -= 1;
  if (counted) windowsInHitTime -= 1;

  // The lesson's blows each take the share of the dragon that its script gives, whatever the tap: each lands as the
  // hit that it counts as, so that no mark says MISS over a blow that takes its whole share.
  const bool scripted = TutorialManager::Kind() == TutorialKind::NewUser;
  const bool hit = (decided && inHitTime) || scripted;
  if (scripted) isTrueTargets.at(slot) = TargetStateKind::True;
  // AttackTask reads a chain below 1 as a miss, so a miss has to bring it to 0.
  chainCount = hit ? chainCount + 1 : 0;
  if (hit) attackCount += 1;
  marker->TrueTarget(hit, true);
  if (slot + 1 < count && closingRings[slot + 1].marker) closingRings[slot + 1].marker->MarkNext(true);
  // Every miss says what timing it missed, as the first one's hint line does at more length: a window that ran out
  // after a tap too soon to count was missed by that tap.
  const std::optional<float> tappedSoonerBy = closingRings[slot].tappedSoonerBy;
  // A negative figure means too soon. The deciding tap goes first, then a tap from before the
  // window; with neither, no figure is given.
  if (!hit)
    marker->SayWhyMissed(decided          ? std::optional(-soonerBy)
                         : tappedSoonerBy ? std::optional(-*tappedSoonerBy)
                                          : std::nullopt);
  missHint.NoteTarget(hit);
  // The same index that AttackTask reckons from the chain: slot 2 gives 7 at a level of value 1,
  // and 17 for a miss. The hit effect is moved to the marker now, before the blow plays it there.
  const int effect = hit ? slot + ATTACK_MAX_COUNT * static_cast<int>(attackPowerLevel) : slot + MISS_ATTCK_EFFECT;
  if (effect < static_cast<int>(ef2DAttackHits.size()))
    ef2DAttackHits[effect]->SetPosition(marker->Object()->Position());
}

Routine HomeBossPage::HideThumbnailLater(int slot) {
  co_await Seconds(Tuning().TimeCardDisableFrom2DAttack);
  if (slot < static_cast<int>(ThumbCardCtrls.size())) ThumbCardCtrls[slot]->Object()->SetActive(false);
  // Once every orb has struck, no empty tray stays at the foot of the screen; the next turn brings it back.
  if (std::ranges::none_of(ThumbCardCtrls, [](const auto& card) { return card->Object()->ActiveSelf(); })) {
    cardRoot->SetActive(false);
  }
}

// The chain comes as an argument because chainCount moves on with later targets before this blow
// lands. The full damage is recorded at once, while the HP stops at 0: 450 damage on 300 HP
// records 450.
Routine HomeBossPage::AttackTask(int slot, int damage, int chain) {
  record.AddDamage(damage);
  HideThumbnailLater(slot);
  const int effect =
      chain < 1 ? slot + MISS_ATTCK_EFFECT : slot + ATTACK_MAX_COUNT * static_cast<int>(attackPowerLevel);
  // Cleared before the effect plays, since the clip's OnAttackEffectHit raises it and the wait
  // below depends on it. Where no effect exists the flag is raised at once, or the turn would wait
  // forever.
  isAttackHits[slot] = false;
  if (effect < static_cast<int>(ef2DAttacks.size())) {
    ef2DAttacks[effect]->Get<AnimEventHeroAttacRoot>()->PlayEffect();
  } else {
    isAttackHits[slot] = true;
  }
  showGionHeroAttackSummon(slot);
  co_await Until([this, slot] { return isAttackHits[slot]; });

  dragonCurrentHp = std::max(0, dragonCurrentHp - damage);
  ShowHp();
  damageEffect(damage, chain < 1);
  chainViewCtrl(chain);
  BattleCtrl()->ShakeBossCamera();
  AudioManager::PlayHomeSE(HOME_SE::Boss_010);
  attackHitEffect(slot);
}

// effectKind picks the block of five and slot the place in it, as in addAttackEffects; an index
// beyond the list is ignored.
void HomeBossPage::CreateAttackEffectHit(int slot, int effectKind) {
  const std::size_t index = slot + ATTACK_MAX_COUNT * effectKind;
  if (index >= ef2DAttackHits.size()) return;
  ef2DAttackHits[index]->SetActive(true);
  ef2DAttackHits[index]->Get<AnimEventHeroAttackHit>()->PlayHitEffect(slot);
}

void HomeBossPage::OnAttackEffectHit(int slot) {
  if (slot >= 0 && slot < ATTACK_MAX_COUNT) isAttackHits[slot] = true;
}

// Changes what is shown and recorded, not chainCount. The dragon's turn can therefore hide the
// chain with 0, and DragonPhaseEnd brings the running one back.
void HomeBossPage::chainViewCtrl(int chain) {
  record.NoteChain(chain);
  chainText->SetActive(chain > 0);
  chainSpriteLabel->Object()->SetActive(chain > 0);
  chainSpriteLabel->SetText(ToText(chain));
}

// An HP of 0 is looked at first, so a beaten dragon neither strikes nor leads to another attack.
// Only an attack with a hit may draw for a further one; without a hit, or with a lost draw, the
// dragon strikes.
void HomeBossPage::PlayerAttackEnd() {
  asyncRedHp->SetValueInt(dragonCurrentHp);
  if (dragonCurrentHp <= 0) {
    chainViewCtrl(0);
    return nextPhase(PhaseName::BATTLE_END_VICTORY, 0);
  }
  if (existTrueTarget) {
    phaseCountForTutorial += 1;
    if (Dice::IsAttackChanceLot(attackCount, attackTurnCount, phaseCountForTutorial)) {
      if (TutorialManager::NowTutorial()) TutorialManager::Resume(0);
      showContinueAttackChance();
      ShowCardRoot();
      return nextPhase(PhaseName::BATTLE_START, Tuning().DELEY_CONTINUE_BONUS_NEXT);
    }
  }
  nextPhase(PhaseName::DRAGON_ATTACK, 0);
}

// Ends without naming a next phase: the scene plays the blow and calls DragonPhaseEnd when it is
// over.
Routine HomeBossPage::DragonAttackImpl() {
  chainViewCtrl(0);
  co_await Seconds(Tuning().DeleyDragonAttackStartFromAttackEnd);
  cardRoot->SetActive(false);
  bossInfo->SetActive(false);
  BattleCtrl()->BlackoutGloomyToDark();
  BattleCtrl()->BossAttack(existTrueTarget);
}

void HomeBossPage::DragonPhaseEnd(bool isDefeat) {
  if (isDefeat) return nextPhase(PhaseName::BATTLE_END_DEFEAT, 0);
  // Only the count of attacks in a row starts over; totalAttackTurnCount keeps growing for the
  // draw of the power level.
  attackTurnCount = 0;
  chainViewCtrl(chainCount);
  nextPhase(PhaseName::BATTLE_START, Tuning().DELEY_CONTINUE_BONUS_NEXT);
}

Routine HomeBossPage::VictoryImpl() {
  Result()->KeepRecordsBefore();
  const bool counted = co_await battleEndApiImpl();
  // No victory is shown for a result that was not counted; battleEndApiImpl has already sent the
  // player to the title or the map.
  if (!counted) co_return;
  bossInfo->SetActive(false);
  AudioManager::PlayHomeSE(HOME_SE::Boss_009);
  co_await Seconds(VICTORY_PAUSE);
  co_await BattleCtrl()->DragonExplosionImpl();

  // The tutorial sends nothing and so has no answer to read drops from. It must leave before the
  // code below asks for one.
  if (TutorialManager::NowTutorial()) {
    if (TutorialManager::Kind() == TutorialKind::NewUser) {
      const Rec<Beast> beast = Beast::Find(TutorialManager::DRAGON_BATTLE_BEAST_ID());
      const Rec<Beast> origin = beast && beast->Origin() ? beast->Origin() : beast;
      const int egg = origin ? origin->Rarity - LOWEST_EGG_RARITY : -1;
      if (egg >= 0 && egg < static_cast<int>(dropEggEffects.size())) dropEggEffects[egg]->SetActive(true);
      co_await Seconds(EGG_PAUSE);
    }
    TutorialManager::Resume(0);
    co_return;
  }
  const RecList<DragonBattle::DragonDrop> drops = Result()->Answer()->Drops;
  if (!drops.empty()) {
    const Rec<Beast> beast = Beast::Find(drops.front()->BeastId);
    const int egg = beast ? beast->Rarity - LOWEST_EGG_RARITY : -1;
    if (egg >= 0 && egg < static_cast<int>(dropEggEffects.size())) {
      dropEggEffects[egg]->SetActive(true);
      AudioManager::PlayHomeSE(HOME_SE::Item_006);
    }
    co_await Seconds(EGG_PAUSE);
  }
  co_await Seconds(AFTER_EGG_PAUSE);

  // A tap can hurry only the win effect and the cut-in. The pace is set back before the popup
  // opens, since such a tap leaves it at FAST_FORWARD.
  AllowSceneCut(true);
  co_await BattleCtrl()->WinEffect();
  const Ref<SceneObject> cutin = Cutins()->Win();
  co_await Seconds(WIN_CUTIN_TIME);
  Cutins()->WinExit(cutin);
  Clock::SetTimeScale(1);
  AllowSceneCut(false);
  OpenResultPopup();
}

Routine HomeBossPage::DefeatImpl() {
  if (TutorialManager::NowTutorial()) {
    TutorialManager::Resume(0);
    co_return;
  }
  if (isTestDragon) {
    goMapPage(false);
    co_return;
  }
  // Taken before the send, so that the time spent on the server counts towards reading the card.
  const double shownAt = Clock::SeenTime();
  const bool counted = co_await battleEndApiImpl();
  if (!counted) co_return;
  // The defeat's card says where the dragon went: it stands to be read before the map takes its place.
  co_await Seconds(Tuning().DeleyGoHomeFromCutinLose);
  co_await Until([shownAt] { return ResultCard::HasBeenRead(shownAt); });
  goMapPage(true);
}

}  // namespace olvane
