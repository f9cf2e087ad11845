// The duel's turn: the entries, the choice, the attack and its outcome, and the way to the result page.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "assets/image_download_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/input/touches.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "gacha/duel/duel_gacha_page.h"
#include "gacha/duel/duel_gacha_parts.h"
#include "model/gacha/gacha_api.h"
#include "model/gacha/gacha_duel_break_gain.h"
#include "model/units/iunit.h"
#include "net/api_common.h"
#include "shell/overlays/result_card.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = DuelGachaPage::State;

// At most this many damaged enemies get a mesh in the skill effect. Those beyond still get their
// damage numbers and gauges.
constexpr int MAX_EFFECT_MESHES = 5;
// How long SkillEffectWait lets the magic or the attack play when no touch cuts it short.
constexpr float MAGIC_EFFECT_SECONDS = 3.3f;
constexpr float ATTACK_EFFECT_SECONDS = 1.5f;
// The share of the music's volume left while GetUR shows its cut-ins: 0.5 becomes 0.1.
constexpr float UR_MUSIC_SHARE = 0.2f;
constexpr int FULL_GAUGE = 100;

// Replaces whatever was bound before, so binding again cannot make one click act twice. An empty
// action leaves the button without a handler.
void SetAction(const Ref<Button>& button, std::function<void()> action) {
  button->onClick.Clear();
  if (action) button->onClick.Add(std::move(action));
}

// 30 gives ",30.": the comma and the full stop are part of the text handed to ShowAddPoint.
std::string AddPointText(int points) { return fmt::format(",{0}.", points); }

}  // namespace

// A later round or a restart skips the one-by-one entry of the enemies and shows those alive at
// once. The state is set before the coroutine that reads it is started.
void DuelGachaPage::StartSequence() {
  Debug::Log("===============  START DUELGACHA EFFECT ===============");
  m_State = m_IsAfterSecond || m_IsRestart ? S::AfterSecondRoundInitialize_State : S::FirstRoundInitialize_State;
  m_MainCoroutine = MainSequence();
}

// Runs one step of the duel according to m_State, then waits a frame, until a step or a button
// clears m_IsLoop. Steps hand over by setting m_State themselves. In Wait_State no step runs, so
// the loop idles until a button's handler sets the next state. m_IsLoop is looked at only between
// steps.
Routine DuelGachaPage::MainSequence() {
  m_IsLoop = true;
  State logged = State::Wait_State;
  while (m_IsLoop) {
    // The exchange stores the new state and yields the old one, so a state that lasts many frames
    // is logged once.
    if (std::exchange(logged, m_State) != m_State) Debug::Log(fmt::format("duel gacha state: {}", EnumName(m_State)));
    co_await RunState();
    co_await NextFrame();
  }
}

Routine DuelGachaPage::RunState() {
  switch (m_State) {
    case S::FirstRoundInitialize_State:
      // Starts at the last slot: with 5 slots the count begins at 4, and FirstRoundEffect takes it
      // down to 0.
      m_FirstEnterAnimCount = std::ssize(m_UIReferenceLayer12->Enemys) - 1;
      co_await LoadPlayerPictures();
      m_State = S::FirstRoundEffect_State;
      break;
    case S::FirstRoundEffect_State: co_await FirstRoundEffect(); break;
    case S::AfterSecondRoundInitialize_State:
      co_await LoadPlayerPictures();
      m_State = S::AfterSecondRoundEffect_State;
      break;
    case S::AfterSecondRoundEffect_State:
      for (const auto& enemy : m_DuelGachaParam->enemy_units) {
        // Positions count from 1 and slots from 0, here and throughout the turn: position 3 is
        // slot 2.
        if (enemy->hp > 0) m_UIReferenceLayer12->Enemys.at(enemy->position - 1)->Object()->SetActive(true);
      }
      m_State = S::PlayerEnterAnimation_State;
      break;
    case S::PlayerEnterAnimation_State: co_await PlayerEnterAnimation(); break;
    case S::ApiResponsWait_State: co_await ApiResponsWait(); break;
    case S::ExitAnimation_State: co_await ExitAnimation(); break;
    case S::SkillEffect_State: SkillEffect(); break;
    case S::SkillEffectWait_State: SkillEffectWait(); break;
    case S::EnterAnimation_State: co_await EnterAnimation(); break;
    case S::DamageEffect_Stete: co_await DamageEffect(); break;
    case S::ChaseDamageEffect_State: co_await ChaseDamageEffect(); break;
    case S::DefeatEffect_State: co_await DefeatEffect(); break;
    case S::GetEffect_State:
      if (m_DefeatedUREnemyUnits.empty()) {
        m_State = S::CheckBranch_State;
      } else {
        // DefeatEffect gathered them in the answer's order; reversed, the answer's first one is
        // shown last.
        std::ranges::reverse(m_DefeatedUREnemyUnits);
        for (const auto& enemy : m_DefeatedUREnemyUnits) Debug::Log(fmt::format("UR position: {}", enemy->position));
        m_State = S::GetUR_State;
      }
      break;
    case S::GetUR_State: co_await GetUR(); break;
    case S::CheckBranch_State: {
      // The turn's end shows the level of the gauge it ended on, the one the next round opens at and a break deals.
      SettleGaugeLevel(LevelAt(m_GaugeValue));
      // Reads the HP that the attack's answer left, not that of m_DuelGachaParam, which holds the
      // round as it began.
      const bool anyStanding =
          std::ranges::any_of(m_DuelGachaAttackedParam->enemy_units, [](const auto& enemy) { return enemy->hp >= 1; });
      m_State = anyStanding ? S::Continue_State : S::AllUp_State;
      break;
    }
    case S::Continue_State:
      m_UIReferenceLayer13->EndText->SetActive(true);
      // The end's word stands to be read before the touch that takes the player to the draw's result; a touch made
      // while it stood takes him there as soon as it has been read.
      if (co_await ResultCard::StandToBeRead()) {
        // EndState adds a touch handler and the next call takes it away again, so the page moves
        // on without another touch. m_State stays as it is; the loop ends because EndState clears
        // m_IsLoop.
        EndState();
        OnTouchDownWonderGachaEnd();
        break;
      }
      if (const Ref<SceneObject> prompt = m_UIReferenceLayer13->EndText->FindById("EndPrompt")) prompt->SetActive(true);
      m_State = S::End_State;
      break;
    case S::AllUp_State:
      m_UIReferenceLayer13->CompleteText->SetActive(true);
      co_await Seconds(3.5f);
      m_State = S::End_State;
      break;
    case S::End_State: EndState(); break;
    default: break;
  }
}

// Loads the pictures one after another, each awaited, so the state that follows starts only when
// the last load has returned.
Routine DuelGachaPage::LoadPlayerPictures() {
  for (const auto& player : m_DuelGachaParam->player_units) {
    const Rec<IUnit> unit = player->GetUnit();
    const int index = player->position - 1;
    // A player without a unit, or whose position has no slot, is passed over: position 0 would
    // give index -1.
    if (!unit || index < 0 || index >= std::ssize(m_UIReferenceLayer12->PlayerAuraCharaTextures)) continue;
    const Ref<Picture> aura = m_UIReferenceLayer12->PlayerAuraCharaTextures.at(index);
    if (unit->IsBeast()) {
      co_await ImageDownloadManager::LoadTexture(unit, BEAST_PING_TYPE::Combined, aura);
    } else {
      co_await ImageDownloadManager::LoadTexture(unit, CARD_PING_TYPE::Combined, aura);
    }
  }
}

// Brings on one enemy for each call, from the highest slot down. The state stays the same until
// slot 0 is done, so MainSequence keeps calling it. Slot 0, the centre, has its own effect and
// appears a second after that effect starts.
Routine DuelGachaPage::FirstRoundEffect() {
  const Ref<DuelGachaUIEnemy> slot = m_UIReferenceLayer12->Enemys.at(m_FirstEnterAnimCount);
  if (m_FirstEnterAnimCount > 0) {
    slot->Object()->SetActive(true);
    co_await NextFrame();
    AudioManager::PlayGachaSE(GACHA_SE::Gacha_Duel_Eneapp_Normal);
    // The size is tested before the list is read: a slot without a record, or a record without a
    // unit, gets the ordinary entry.
    const bool isUltra = m_FirstEnterAnimCount < std::ssize(m_EnemySortDataList) &&
                         m_EnemySortDataList[m_FirstEnterAnimCount].iUnit &&
                         m_EnemySortDataList[m_FirstEnterAnimCount].iUnit->IsUltraRare();
    (isUltra ? m_EffAppURRes : m_EffAppRes).Instantiate(slot->Object());
    co_await Seconds(isUltra ? m_DelayEnemyUREnter : m_DelayEnemyEnter);
  } else {
    const Ref<SceneObject> effect = m_EffAppCenterRes.Instantiate(slot->Object());
    // Moved beside the slot, because the slot itself is switched on only after the wait below.
    effect->SetParent(slot->Object()->Parent());
    AudioManager::PlayGachaSE(GACHA_SE::Gacha_Duel_Eneapp_Ur);
    co_await Seconds(1);
    slot->Object()->SetActive(true);
    // Half a second is taken off the set delay, and the result is held at 0: a delay of 0.3 gives
    // no wait at all.
    co_await Seconds(std::max(0.0f, m_DelayEnemyCenterEnter - 0.5f));
  }
  if (--m_FirstEnterAnimCount < 0) {
    co_await Seconds(1);
    m_State = S::PlayerEnterAnimation_State;
  }
}

void DuelGachaPage::BindButtons() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  DuelGachaReferenceLayer13UI& layer13 = *m_UIReferenceLayer13;
  const bool magicReachesMore = m_AssultAttackNum < GetSurviveCount();
  // Magic gets a handler only if more enemies survive than the attack reaches: with a reach of 3
  // and 3 left it gets none, with 4 left it does.
  SetAction(layer12.MagicBtn, magicReachesMore ? Bind(this, &DuelGachaPage::MagicBtn) : std::function<void()>());
  // Where the attack already reaches every enemy left, the prompt says why the magic stays grey.
  if (const Ref<SceneObject> prompt = layer12.Object()->FindById("DuelPrompt")) {
    if (const Ref<Label> label = prompt->Get<Label>()) {
      label->SetText(magicReachesMore ? "攻撃か魔法を選んで、敵に挑もう！"
                                      : fmt::format("敵{0}体なら攻撃で全員！魔法は{1}体から", GetSurviveCount(),
                                                    m_AssultAttackNum + 1));
    }
  }
  SetAction(layer12.AttackBtn, Bind(this, &DuelGachaPage::AttackBtn));
  layer12.AttackCenterBtn->onClick.Clear();
  layer12.AttackCenterBtn->onClick.Add(Bind(this, &DuelGachaPage::AttackCenterBtn));
  SetAction(layer12.SkipBtn, Bind(this, &DuelGachaPage::SkipBtn));
  SetAction(layer12.HelpBtn, Bind(this, &DuelGachaPage::OpenHelpPopUp));
  SetAction(layer13.PopupAttackBtn, Bind(this, &DuelGachaPage::PopupNormalAttackBtn));
  SetAction(layer13.PopupBreakAttackBtn, Bind(this, &DuelGachaPage::PopupDuelBreakAttackBtn));
  SetAction(layer13.PopupCloseBtn, Bind(this, &DuelGachaPage::PopupCloseBtn));
}

// Plays the player's entry, fills the gauge by what the units bring, then shows the round's
// caption and the buttons. Handlers are bound only at the end, just before Wait_State lets a
// choice through.
Routine DuelGachaPage::PlayerEnterAnimation() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  layer12.playerAnimator->SetEnabled(true);
  layer12.playerAnimator->Play("DuelUIPlayerEnter", 0);
  co_await Seconds(2.66f);
  if (m_TotalPlayerUnitsGaugeValue > 0) {
    // The added points are shown only while the gauge is short of full; at 100 the caption is left
    // out.
    if (m_GaugeValue <= FULL_GAUGE - 1) layer12.AddGaugeNum->ShowAddPoint(AddPointText(m_TotalPlayerUnitsGaugeValue));
    // The whole fill is seen before the round's caption and its buttons come.
    co_await Seconds(std::max(1.0f, UpdateDuelBreakGauge(static_cast<float>(m_GaugeValue))));
  }
  SettleGaugeLevel(gaugeLevelAfterFill);
  StartCutIn();
  co_await Seconds(0.8f);
  layer12.playerAnimator->Play("DuelUIButtonEnter", 0);
  if (m_IsTutorial) {
    m_UIReferenceLayer13->TutorialPopUp->Object()->SetActive(true);
    // Keeps taps off the controls under the popup until CloseTutorialPopUp turns them on again.
    PlayerUIColliderOff();
  }
  BindButtons();
  m_State = S::Wait_State;
}

void DuelGachaPage::StartCutIn() { m_UIReferenceLayer13->StartText->SetActive(true); }

// Sends the chosen turn and prepares what the later steps read: the parsed answer, the enemies'
// pictures on the effect meshes and the list of chase targets. A timeout goes back to Wait_State
// before PopupClose is reached, so the player can choose again. Another error, or an answer that
// yields no record, ends the loop and goes to the result page.
Routine DuelGachaPage::ApiResponsWait() {
  const Data answer =
      m_IsMagic ? co_await DuelGachaAPI::Magic(m_IsDuelBreak) : co_await DuelGachaAPI::Attack(m_IsDuelBreak);
  if (ApiCommon::HasError(answer)) {
    if (ApiCommon::IsTimeOut(answer)) {
      Debug::Log(" ERROR   ----------    TIME OUT    ----------");
      m_State = S::Wait_State;
      co_return;
    }
    Debug::Log(" ERROR   ----------    SERVER ERROR    ----------");
    m_IsLoop = false;
    GoResultPage();
    co_return;
  }
  m_DuelGachaAttackedParam = ParsResponsData(answer);
  if (!m_DuelGachaAttackedParam) {
    m_IsLoop = false;
    co_return GoResultPage();
  }
  PopupClose();
  for (const Ref<DuelGachaUIEnemy>& slot : m_UIReferenceLayer12->Enemys) slot->HideDamage();
  DuelGachaReferenceSkillEffect& skill = *m_SkillReference;
  int hit = 0;
  for (const auto& enemy : m_DuelGachaAttackedParam->enemy_units) {
    // `hit` counts damaged enemies, not positions, so the meshes fill without gaps: damage at
    // positions 2 and 5 uses meshes 0 and 1. Both the attack's and the magic's meshes are
    // prepared, whichever is played.
    if (hit < MAX_EFFECT_MESHES && enemy->damage > 0) {
      const int picture = enemy->position - 1;
      const TexturePtr stand =
          picture >= 0 && picture < std::ssize(m_Enemy3DTextureList) ? m_Enemy3DTextureList[picture] : nullptr;
      for (const auto* meshes : {&skill.AssaultMeshRenderer, &skill.MagicMeshRenderer}) {
        if (hit >= std::ssize(*meshes)) continue;
        const Ref<Quad> mesh = meshes->at(hit);
        // Each mesh gets its own copy of the material, so that a change made through it does not
        // reach other users of the shared one.
        mesh->SetMaterial(std::make_shared<Material>(*mesh->GetMaterial()));
        mesh->SetTexture(stand);
        mesh->Object()->Parent()->SetLocalScale(enemy->scale);
      }
      ++hit;
    }
    // Outside the mesh limit, so every chased enemy is listed. The list holds positions counted
    // from 1, in spite of its name.
    if (enemy->chase > 0) m_ChaseTargetsIndexList.push_back(enemy->position);
  }
  for (const auto* meshes : {&skill.AssaultMeshRenderer, &skill.MagicMeshRenderer}) {
    for (const Ref<Quad>& mesh : *meshes) {
      // Meshes that are left without a picture are hidden, or they would show in the effect as
      // blank stands.
      if (!mesh->GetTexture()) mesh->Object()->SetActive(false);
    }
  }
  m_State = S::ExitAnimation_State;
}

Routine DuelGachaPage::ExitAnimation() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  const Rec<DuelGachaParam::duel_break_param>& duelBreak = m_DuelGachaParam->duel_break;
  // The break's own exit needs the record as well as the choice, since its gain and level are
  // shown. Without the record the ordinary exit plays.
  if (m_IsDuelBreak && duelBreak) {
    layer12.playerAnimator->Play("DuelUIOutBreak", 0);
    m_SkillReference->DuelBG->SetActive(true);
    layer12.DuelBreakUsedGaugeEffect->SetActive(true);
    m_UIReferenceLayer13->DuelBreakCutIn->SetActive(true);
    m_UIReferenceLayer13->DuelBreakScaleLabel->SetText(fmt::format("x{0}", duelBreak->gain));
    const auto& levels = m_UIReferenceLayer13->DuelBreakCutInLevelObject;
    // Levels count from 1: level 2 switches on the object at index 1 and switches the others off.
    for (int i = 0; i < std::ssize(levels); ++i) levels[i]->SetActive(duelBreak->level == i + 1);
    // A break spends the whole gauge. Value, level and displayed value go to 0 together, so the
    // points from this turn's defeats are added from 0.
    m_GaugeValue = 0;
    m_GaugeLevel = 0;
    m_GaugeCurrentValue = 0;
    InitDuelBreakGaugeForPlayerUI(0);
    DuelBreakLevelUpDispUpdate(0);
    AudioManager::PlayGachaSE(GACHA_SE::Gacha_Duel_Cutin_Break);
    co_await Seconds(1.5f);
  } else {
    layer12.playerAnimator->Play("DuelUIOut", 0);
    m_SkillReference->DuelBG->SetActive(true);
  }
  m_State = S::SkillEffect_State;
}

void DuelGachaPage::SkillEffect() {
  m_UIReferenceLayer12->SkipBtn->Object()->SetActive(true);
  // A touch anywhere cuts the effect short. The handler's number is kept because either the touch
  // or the end of the playing time may remove it.
  skipHandler = Touches::Down().Add(this, [this](Vec2) { SkipSkillEffect(); });
  (m_IsMagic ? m_SkillReference->Magic : m_SkillReference->Assault)->SetActive(true);
  AudioManager::PlayGachaSE(m_IsMagic ? GACHA_SE::Gacha_Duel_Magic : GACHA_SE::Gacha_Duel_Assault);
  m_State = S::SkillEffectWait_State;
}

// Called once a frame while its state lasts, it adds up the frame times until the effect's length
// is passed or a touch has set m_IsEffectSkip.
void DuelGachaPage::SkillEffectWait() {
  m_SkillWaitTime += Clock::DeltaTime();
  if (m_SkillWaitTime > (m_IsMagic ? MAGIC_EFFECT_SECONDS : ATTACK_EFFECT_SECONDS) || m_IsEffectSkip) {
    // Swapping in -1 marks the handler as removed, so it is not removed a second time after
    // SkipSkillEffect has done it.
    if (skipHandler >= 0) Touches::Down().Remove(std::exchange(skipHandler, -1));
    m_State = S::EnterAnimation_State;
  }
}

void DuelGachaPage::SkipSkillEffect() {
  Debug::Log("=============== Effect Skip ====================");
  if (skipHandler >= 0) Touches::Down().Remove(std::exchange(skipHandler, -1));
  // Only the flag is set; SkillEffectWait changes the state on its next pass, so the order of
  // steps stays with the sequence.
  m_IsEffectSkip = true;
}

Routine DuelGachaPage::EnterAnimation() {
  m_SkillReference->Assault->SetActive(false);
  m_SkillReference->Magic->SetActive(false);
  m_SkillReference->DuelBG->SetActive(false);
  m_UIReferenceLayer13->DuelBreakCutIn->SetActive(false);
  m_UIReferenceLayer12->playerAnimator->Play("DuelUIIn", 0);
  co_await Seconds(0.5f);
  m_UIReferenceLayer12->InfoRoot->SetLocalPosition({0, 0, 1});
  m_State = S::DamageEffect_Stete;
}

// Goes over the enemies twice: first the hit effects, then 0.2 s later the numbers and the gauges.
// Enemies without damage are left out of both.
Routine DuelGachaPage::DamageEffect() {
  const auto& slots = m_UIReferenceLayer12->Enemys;
  bool first = true;
  for (const auto& enemy : m_DuelGachaAttackedParam->enemy_units) {
    if (enemy->damage == 0) continue;
    const Ref<DuelGachaUIEnemy> slot = slots.at(enemy->position - 1);
    (m_IsDuelBreak ? slot->DamageBreak : slot->DamageNormal)->SetActive(true);
    // The hits land together, so the sound is played for the first one alone.
    if (std::exchange(first, false)) {
      AudioManager::PlayGachaSE(m_IsDuelBreak ? GACHA_SE::Gacha_Duel_Hit_Break : GACHA_SE::Gacha_Duel_Hit_Normal);
    }
    slot->ShowDamageEffect();
  }
  co_await Seconds(0.2f);
  for (const auto& enemy : m_DuelGachaAttackedParam->enemy_units) {
    if (enemy->damage == 0) continue;
    const Ref<DuelGachaUIEnemy> slot = slots.at(enemy->position - 1);
    const Ref<Label> label = m_IsDuelBreak ? slot->DamageBreakLabel : slot->DamageNormalLabel;
    label->SetText(Extentions::ToCommaString(enemy->damage));
    label->Object()->SetActive(true);
    const int from = HpBeforeTurn(*enemy);
    slot->GaugeRoot->SetActive(true);
    // The gauge stops at the HP after the blow. The part the chase takes is left for
    // ChaseDamageEffect, which starts from that same value and goes down to the final HP.
    slot->DamageGaugeMove2(from, HpAfterBlow(*enemy), enemy->max_hp, true);
  }
  // With a chase to come the pause is shorter, 1.3 s in place of 2.
  if (m_ChaseTargetsIndexList.empty()) {
    co_await Seconds(2);
    m_State = S::DefeatEffect_State;
  } else {
    co_await Seconds(1.3f);
    m_State = S::ChaseDamageEffect_State;
  }
}

Routine DuelGachaPage::ChaseDamageEffect() {
  const auto& slots = m_UIReferenceLayer12->Enemys;
  m_UIReferenceLayer13->ChaseCutIn->SetActive(true);
  co_await Seconds(1);
  for (const int position : m_ChaseTargetsIndexList) {
    const Ref<DuelGachaUIEnemy> slot = slots.at(position - 1);
    slot->DamageChase->SetActive(true);
    slot->ShowDamageEffect();
    AudioManager::PlayGachaSE(GACHA_SE::Gacha_Duel_Chase);
  }
  co_await Seconds(1);
  for (const int position : m_ChaseTargetsIndexList) {
    const Ref<DuelGachaUIEnemy> slot = slots.at(position - 1);
    // The list holds only positions, so the record is looked up by position, not by its place in
    // the answer. A target without a record gets the effect but no number.
    const auto found = std::ranges::find_if(m_DuelGachaAttackedParam->enemy_units,
                                            [&](const auto& enemy) { return enemy->position == position; });
    if (found == m_DuelGachaAttackedParam->enemy_units.end()) continue;
    const DuelGachaAttackedParam::enemy_unit& enemy = **found;
    slot->DamageChaseLabel->SetText(Extentions::ToCommaString(enemy.chase));
    slot->DamageChaseLabel->Object()->SetActive(true);
    slot->DamageGaugeMove2(HpAfterBlow(enemy), enemy.hp, enemy.max_hp, true);
  }
  m_UIReferenceLayer13->ChaseCutIn->SetActive(false);
  co_await Seconds(1.8f);
  m_State = S::DefeatEffect_State;
}

// Removes the ordinary enemies defeated in this turn one by one, sends their souls to the gauge
// and adds their points. Defeated ultra rares are only gathered here: they stay standing, and
// GetUR removes them and adds their points.
Routine DuelGachaPage::DefeatEffect() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  // The old choice is over, so its handlers go; BindButtons sets them again when a round opens.
  layer12.MagicBtn->onClick.Clear();
  layer12.AttackBtn->onClick.Clear();
  layer12.AttackCenterBtn->onClick.Clear();
  float delay = 0;
  for (const auto& enemy : m_DuelGachaAttackedParam->enemy_units) {
    if (!enemy->IsDefeatedInThisTurn()) continue;
    const Rec<IUnit> unit = enemy->GetUnit();
    if (unit && unit->IsUltraRare()) {
      m_DefeatedUREnemyUnits.push_back(enemy);
      co_await NextFrame();
      continue;
    }
    const Ref<DuelGachaUIEnemy> slot = layer12.Enemys.at(enemy->position - 1);
    slot->Destroy->SetActive(true);
    slot->CardFaceTexture->Object()->SetActive(false);
    slot->DragonFaceTexture->Object()->SetActive(false);
    slot->Root->SetActive(false);
    const Ref<SceneObject> from = layer12.SoulPositions.at(enemy->position - 1);
    const Ref<SceneObject> soul = m_DuelEneSoulRes.Instantiate(from->Parent());
    soul->SetLocalPosition(from->LocalPosition());
    soul->SetLocalScale(1);
    soul->SetActive(true);
    if (const Ref<DuelGachaSoulEffect> effect = soul->Get<DuelGachaSoulEffect>()) {
      effect->MoveSoul(0.2f, layer12.SoulTarget);
    }
    // The gauge stops at 100 while the total keeps the full points: 90 and 20 more give a gauge of
    // 100 and a total of 20.
    m_GaugeValue = std::min(FULL_GAUGE, m_GaugeValue + enemy->duel_break_gauge);
    m_TotalAddGaugeValue += enemy->duel_break_gauge;
    // Only the last fill's length is kept for the wait after the loop. If no ordinary enemy fell
    // it stays 0, and that wait is 0.4 s.
    delay = UpdateDuelBreakGauge(static_cast<float>(m_GaugeValue));
    co_await Seconds(m_DestroyAnimationDelay);
  }
  if (m_TotalAddGaugeValue > 0 && m_GaugeValue <= FULL_GAUGE - 1) {
    layer12.AddGaugeNum->ShowAddPoint(AddPointText(m_TotalAddGaugeValue));
  }
  co_await Seconds(delay + 0.4f);
  m_State = S::GetEffect_State;
}

// Shows each defeated ultra rare in turn: its destruction, the cut-in with its picture, then its
// points, with the gauge's fill awaited before the next one starts.
Routine DuelGachaPage::GetUR() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  bool shown = false;
  for (const auto& enemy : m_DefeatedUREnemyUnits) {
    const Ref<DuelGachaUIEnemy> slot = layer12.Enemys.at(enemy->position - 1);
    slot->Destroy->SetActive(true);
    AudioManager::PlayGachaSE(GACHA_SE::Gacha_Duel_Ur_Destroy);
    // The centre enemy, position 1, stays in view two seconds longer while its destruction plays.
    if (enemy->position == 1) co_await Seconds(2);
    slot->CardFaceTexture->Object()->SetActive(false);
    slot->DragonFaceTexture->Object()->SetActive(false);
    slot->Root->SetActive(false);
    co_await Seconds(1);
    // Done once for the whole group, so that m_tmpVolume keeps the volume from before the
    // lowering.
    if (!shown) {
      // Only the music in force is lowered: the player's own setting stays as it is.
      m_tmpVolume = AudioManager::getBGMVolume();
      AudioManager::ApplyBGMVolume(m_tmpVolume * UR_MUSIC_SHARE);
      isChangeVolume = true;
      shown = true;
    }
    const Ref<SceneObject> cutin = m_URCutInRes.Instantiate(m_UICameraReference->Layer13UICamera);
    AudioManager::PlayGachaSE(GACHA_SE::Gacha_UR);
    const Rec<IUnit> unit = enemy->GetUnit();
    if (const Ref<DuelGachaURCutIn> view = cutin->Get<DuelGachaURCutIn>(); view && unit) {
      if (unit->IsBeast()) {
        co_await ImageDownloadManager::LoadTexture(unit, BEAST_PING_TYPE::Combined, Ref<Picture>(view->IconTexture));
      } else {
        co_await ImageDownloadManager::LoadTexture(unit, CARD_PING_TYPE::Combined, Ref<Picture>(view->IconTexture));
      }
    }
    co_await Seconds(2);
    // Tested before the points are added, where DefeatEffect tests afterwards: a gauge of 95 with
    // 10 to come still shows its caption here.
    if (m_GaugeValue <= FULL_GAUGE - 1) layer12.AddGaugeNum->ShowAddPoint(AddPointText(enemy->duel_break_gauge));
    m_GaugeValue = std::min(FULL_GAUGE, m_GaugeValue + enemy->duel_break_gauge);
    m_TotalAddGaugeValue += enemy->duel_break_gauge;
    co_await Seconds(UpdateDuelBreakGauge(static_cast<float>(m_GaugeValue)));
  }
  co_await Seconds(0.6f);
  RestoreMusicVolume();
  m_State = S::CheckBranch_State;
}

// Ends the loop but not the page, which stays until a touch calls OnTouchDownWonderGachaEnd.
void DuelGachaPage::EndState() {
  m_IsLoop = false;
  m_UIReferenceLayer12->SkipBtn->SetInteractable(false);
  endHandler = Touches::Down().Add(this, [this](Vec2) { OnTouchDownWonderGachaEnd(); });
}

void DuelGachaPage::OnTouchDownWonderGachaEnd() {
  // Removed before leaving, so that a second touch does not ask for the result page again.
  if (endHandler >= 0) Touches::Down().Remove(std::exchange(endHandler, -1));
  GoResultPage();
}

// The buttons. A choice is taken only while the page waits for one: once a turn is sent, a tap on an attack button
// that still lies within reach (the centre enemy's stays in place) neither opens the choice again nor sends a second
// turn over the one that plays.

bool DuelGachaPage::WaitsForAChoice() const { return m_State == S::Wait_State; }

void DuelGachaPage::MagicBtn() {
  if (!WaitsForAChoice()) return;
  // Opens the popup in which the player picks the plain or the break attack. Nothing is sent until
  // one of its buttons is pressed.
  PopupOpen(true);
  m_State = S::Wait_State;
}

void DuelGachaPage::AttackBtn() {
  if (!WaitsForAChoice()) return;
  PopupOpen(false);
  m_State = S::Wait_State;
}

void DuelGachaPage::SkipBtn() {
  // The skip is not tied to Wait_State and can come while GetUR has the music lowered, so the
  // volume is put back before leaving.
  RestoreMusicVolume();
  m_IsLoop = false;
  GoResultPage();
}

void DuelGachaPage::OpenHelpPopUp() {
  m_UIReferenceLayer13->HelpPopUp->Object()->SetActive(true);
  PlayerUIColliderOff();
  m_State = S::Wait_State;
}

void DuelGachaPage::PopupNormalAttackBtn() {
  if (!WaitsForAChoice()) return;
  // The flag is set before the state, because ApiResponsWait reads it when it sends the turn.
  // Leaving Wait_State also makes a second tap on either popup button do nothing.
  m_IsDuelBreak = false;
  m_State = S::ApiResponsWait_State;
}

void DuelGachaPage::PopupDuelBreakAttackBtn() {
  if (!WaitsForAChoice()) return;
  m_IsDuelBreak = true;
  m_State = S::ApiResponsWait_State;
}

// Drops the choice without sending it: the controls take touches again and the sequence goes on
// waiting.
void DuelGachaPage::PopupCloseBtn() {
  PopupClose();
  PlayerUIColliderOn();
  m_State = S::Wait_State;
}

void DuelGachaPage::CloseHelpPopUp() {
  m_UIReferenceLayer13->HelpPopUp->Object()->SetActive(false);
  PlayerUIColliderOn();
  m_State = S::Wait_State;
}

void DuelGachaPage::CloseTutorialPopUp() {
  m_UIReferenceLayer13->TutorialPopUp->Object()->SetActive(false);
  PlayerUIColliderOn();
  m_State = S::Wait_State;
}

// Stops touches on four controls while a popup covers them. PlayerUIColliderOn has to list the
// same four, or one of them would stay dead after the popup closes. The centre enemy's button is
// not among them.
void DuelGachaPage::PlayerUIColliderOff() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  for (const Ref<TouchArea>& area : {Ref<TouchArea>(layer12.MagicBtn), Ref<TouchArea>(layer12.AttackBtn),
                                     Ref<TouchArea>(layer12.PlayerUIThumbScroll), Ref<TouchArea>(layer12.HelpBtn)}) {
    area->SetEnabled(false);
  }
}

void DuelGachaPage::PlayerUIColliderOn() {
  DuelGachaReferenceLayer12UI& layer12 = *m_UIReferenceLayer12;
  for (const Ref<TouchArea>& area : {Ref<TouchArea>(layer12.MagicBtn), Ref<TouchArea>(layer12.AttackBtn),
                                     Ref<TouchArea>(layer12.PlayerUIThumbScroll), Ref<TouchArea>(layer12.HelpBtn)}) {
    area->SetEnabled(true);
  }
}

}  // namespace olvane
