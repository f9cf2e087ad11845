/*
 * Plays the gauge part of the result page as coroutines for orbs, dragons and dragon boosts. A
 * phase opens the level and experience gauges, fills them once per gained level, settles on the
 * remainder and ends by suggesting a touch. What to show comes from result, which already holds
 * the state before the gain, while the unit records hold the state after it. The status frame is
 * kept in uiFrStatus, so later steps can move or remove it.
 */
#include "base/format.h"
#include "engine/scene/clock.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/boost_setting.h"
#include "shell/sound/audio_manager.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_stage.h"

namespace olvane {

namespace {

constexpr float MAX_MARK_DELAY = 0.5f;
constexpr float DRAGON_STATUS_Y = -50;

// Pairs a row's node name with the member that it shows, so one loop can fill the four rows. A
// name must match a node below the frame that is passed in.
constexpr std::pair<const char*, int PowerupStatus::*> STATUS_ROWS[] = {{"RootAT", &PowerupStatus::AT},
                                                                        {"RootDF", &PowerupStatus::DF},
                                                                        {"RootMA", &PowerupStatus::MA},
                                                                        {"RootMD", &PowerupStatus::MD}};

}  // namespace

Routine PowerupEffectPage::phaseGauge() {
  const Rec<UserCard> orb = result.powerupCard;
  co_await OpenExpGauge();
  co_await Seconds(Time_ExpGaugeEffect_FromLabelStatus);
  // The goal is the state after the gain: the level reached, its cap, and the fill left over once
  // the gained levels are taken off.
  co_await expGaugeEffect({orb->Level, orb->MaxLevel(), orb->ExpSliderValue()});
  if (result.levelupCount > 0) OpenStatusFrame(result.stBefore, result.stAfter);
  co_await MarkLevelCap();
  co_await SuggestTouchAfter(Time_SuggestTouch_FromExpGaugeEffectEnd);
}

// Runs two gauges side by side, then shows the status, the cap mark and any evolution, in that
// order.
Routine PowerupEffectPage::phaseGauge_Dragon() {
  const Rec<UserBeast> dragon = result.powerupBeast;
  co_await OpenExpGauge();
  co_await Seconds(Time_EvolGaugeIn_FromExpGaugeIn);
  gauges.OpenEvolution(result.beforeEvolSliderValue);
  co_await Seconds(Time_ExpGaugeEffect_FromLabelStatus);

  // The routine is held here and awaited only after the experience fill, so the phase moves on
  // when both gauges have finished, whichever takes longer.
  const Routine evolution = evolGaugeEffect_Dragon();
  co_await expGaugeEffect({dragon->Level, dragon->MaxLevel(), dragon->ExpSliderValue()});
  co_await evolution;

  if (result.levelupCount > 0) {
    co_await Seconds(Time_StatusIn_FromExpGaugeIn);
    OpenStatusFrame(result.stBefore, result.stAfter);
    // The frame exists only once OpenStatusFrame has stored it, so the move has to come second.
    uiFrStatus->SetLocalY(DRAGON_STATUS_Y);
  }
  co_await MarkLevelCap();

  Ref<SceneObject> uiFrSub;
  if (result.dragonEvolCount > 0) {
    co_await AnnounceDragonEvolution();
    // At the last evolution step the status frame gives way to a message. beastAfter is tested
    // first because it may be null.
    if (result.beastAfter && result.beastAfter->EvolStep == result.beastAfter->MaxEvolStep) {
      Remove({uiFrStatus});
      uiFrSub = AddFrame("Powerup/UIFrSub");
      SetLabel(uiFrSub, "Frame/Label", "進化度が最大になりました！");
    }
  }
  co_await SuggestTouchAfter(Time_SuggestTouch_FromExpGaugeEffectEnd);
  // uiFrSub is still empty here unless the last step was reached.
  Remove({uiFrSub});
}

// Uses the boost level, the cap from BoostSetting and the boost fill in place of the dragon's own
// level. No status frame or cap mark follows; a gained level is told by a sound alone.
Routine PowerupEffectPage::phaseGauge_DragonBoost() {
  const Rec<UserBeast> dragon = result.powerupBeast;
  stage->Trigger("window");
  gauges.OpenLevel(fromLevel, true);
  co_await Seconds(Time_ExpGaugeIn_FromLvUpStart);
  gauges.OpenExp(result.beforeExpSliderValue, result.isBigSuccess);
  co_await Seconds(Time_ExpGaugeEffect_FromLabelStatus);

  co_await expGaugeEffect({dragon->BoostLevel, BoostSetting::instance()->MaxBoostLevel, dragon->BoostExpSliderValue()});
  if (result.levelupCount > 0) {
    co_await Seconds(Time_StatusIn_FromExpGaugeIn);
    AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  }
  co_await SuggestTouchAfter(Time_SuggestTouch_FromExpGaugeEffectEnd);
}

Routine PowerupEffectPage::OpenExpGauge() {
  stage->Trigger("window");
  gauges.OpenLevel(fromLevel, false);
  co_await Seconds(Time_ExpGaugeIn_FromLvUpStart);
  gauges.OpenExp(result.beforeExpSliderValue, result.isBigSuccess);
}

Routine PowerupEffectPage::MarkLevelCap() {
  // Returns before the delay when the unit is below its cap, so the phase loses no time.
  if (GrownUnit()->Level != GrownUnit()->MaxLevel()) co_return;
  co_await Seconds(MAX_MARK_DELAY);
  gauges.MarkLevelCap();
}

Routine PowerupEffectPage::AnnounceDragonEvolution() {
  // Puts the clock back to normal speed, so the waits and effects below are not hurried if the
  // gauges were being sped up.
  Clock::SetTimeScale(1);
  co_await Seconds(Time_UIDragonEvolUp_FromExpGaugeEffectEnd);
  gauges.AnnounceEvolution();
  co_await Seconds(Time_EfDragonEvolUp_FromUIDragonEvolUp);
  stage->AddEffect("Powerup/EfDragonEvolUp");
  stage->Trigger("chara_flash");
}

// Fills the gauge once for each level, an orb's, a dragon's or a boost's, and then to what is left.
Routine PowerupEffectPage::expGaugeEffect(GaugeGoal goal) {
  const Ref<Sprite> expGauge = gauges.ExpGauge();
  const int levels = result.levelupCount;
  for (int gained = 1; gained <= levels; ++gained) {
    // A clock faster than normal skips the level-by-level show: all gained levels appear at once
    // and only the final settling remains.
    if (Clock::TimeScale() > 1) {
      gauges.ShowLevelsGained(levels);
      break;
    }
    AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_03);
    co_await PowerupGaugeFrames::Run(this, expGauge, 1, DURATION_EXP_GAUGE);
    gauges.CelebrateLevelUp(gained, *stage);
    // The left side is the level reached in this round. With goal.level 50, two levels gained and
    // a cap of 50, the rounds give 49 and 50; the second returns and leaves the gauge full instead
    // of emptying it.
    if (goal.level - levels + gained == goal.maxLevel) co_return;
    expGauge->SetFillAmount(0);
  }
  // With no level gained the loop is skipped, and this alone moves the gauge to its goal.
  co_await PowerupGaugeFrames::Settle(this, expGauge, goal.value, 2 * DURATION_EXP_GAUGE);
}

Routine PowerupEffectPage::evolGaugeEffect_Dragon() {
  const Ref<Sprite> evolGauge = gauges.EvolGauge();
  const Rec<UserBeast> dragon = result.powerupBeast;
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_03);
  for (int gained = 1; gained <= result.dragonEvolCount; ++gained) {
    // One evolution step takes twice as long to fill as one level.
    co_await PowerupGaugeFrames::Run(this, evolGauge, 1, 2 * DURATION_EXP_GAUGE);
    stage->AddEffect("Powerup/EfEvolGauge");
    stage->Trigger("chara_flash");
    // EvolStep already includes the gain. With EvolStep 4 and two steps gained, the rounds stand
    // for 3 and 4; if 4 is the maximum, the gauge stays full.
    if (dragon->EvolStep - result.dragonEvolCount + gained == dragon->Beast()->MaxEvolStep) co_return;
    evolGauge->SetFillAmount(0);
  }
  co_await PowerupGaugeFrames::Settle(this, evolGauge, dragon->EvolStepExpSliderValue(), 4 * DURATION_EXP_GAUGE);
}

void PowerupEffectPage::OpenStatusFrame(const PowerupStatus& before, const PowerupStatus& after) {
  uiFrStatus = AddFrame("Powerup/UIFrStatus");
  setLabelStatus(uiFrStatus, before, after);
}

// Takes the frame as a parameter because the dragon evolution phase fills its own frame with the
// same four rows.
void PowerupEffectPage::setLabelStatus(const Ref<SceneObject>& frame, const PowerupStatus& before,
                                       const PowerupStatus& after) {
  for (const auto& [name, value] : STATUS_ROWS) {
    const Ref<SceneObject> row = frame->FindDeep(name);
    SetLabel(row, "Tx_Before", ToText(before.*value, "#,0"));
    SetLabel(row, "Tx_After", ToText(after.*value, "#,0"));
    // The plus sign is fixed text. Going from 1500 to 2500 gives "(+1,000)", and an unchanged
    // value gives "(+0)".
    SetLabel(row, "Tx_Diff", Concat("(+", ToText(after.*value - before.*value, "#,0"), ")"));
  }
}

}  // namespace olvane
