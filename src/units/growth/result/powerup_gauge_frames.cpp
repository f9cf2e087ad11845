/*
 * Builds the level, experience and evolution frames from templates under a borrowed root and fills
 * their gauges. OpenLevel has to come first, because it stores the starting level and the boost
 * flag by which later calls choose templates and labels. OpenExp and OpenEvolution set a gauge's
 * starting fill; the static Settle and Run read it back from the sprite and carry on from there.
 */
#include "units/growth/result/powerup_gauge_frames.h"

#include <algorithm>

#include "base/format.h"
#include "engine/animation/animation.h"
#include "engine/content/template.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "shell/sound/audio_manager.h"
#include "units/growth/result/powerup_stage.h"
#include "units/growth/result/ui_fr_skill.h"

namespace olvane {

namespace {

// A dragon's second gauge needs room.
constexpr float EVOL_GAUGE_DROP = 30;

Ref<Sprite> TakeGauge(const Ref<SceneObject>& frame, std::string_view path, float value) {
  const Ref<Sprite> gauge = frame->Find(path)->Get<Sprite>();
  gauge->SetFillAmount(value);
  return gauge;
}

void SetLabel(const Ref<SceneObject>& frame, std::string_view path, std::string text) {
  frame->Find(path)->Get<Label>()->SetText(std::move(text));
}

}  // namespace

// Binds to the caller's handle rather than copying it, so that handle must outlive this object.
PowerupGaugeFrames::PowerupGaugeFrames(const Ref<SceneObject>& root) : root(root) {}

Ref<SceneObject> PowerupGaugeFrames::AddFrame(std::string_view path) const {
  return Template::Load(path).Instantiate(root);
}

void PowerupGaugeFrames::OpenLevel(int from, bool isBoost) {
  fromLevel = from;
  boost = isBoost;
  level = AddFrame(boost ? UIFrSkill::TEMPLATE : "Powerup/UIFrLevel");
  ShowLevelsGained(0);
}

void PowerupGaugeFrames::ShowLevelsGained(int gained) {
  if (boost) return level->Get<UIFrSkill>()->InitBoost(fromLevel, gained);
  SetLevel(fromLevel, gained);
}

void PowerupGaugeFrames::SetLevel(int from, int diff) const {
  SetLabel(level, "Fr_Level/Level", ToText(from + diff));
  SetLabel(level, "Fr_Level/Diff", diff != 0 ? Concat("(+", diff, ")") : "");
}

// `gained` is the total since OpenLevel, not a step: from level 10, calls with 1 and then 2 show
// "11 (+1)" and "12 (+2)". The previous title goes first, so that titles don't pile up over
// several levels.
void PowerupGaugeFrames::CelebrateLevelUp(int gained, PowerupStage& stage) {
  ShowLevelsGained(gained);
  if (!boost) level->Find("Fr_Level/Level")->Get<Animation>()->Play("LVIncrement");
  if (levelUpTitle) levelUpTitle->Destroy();
  levelUpTitle = AddFrame(boost ? "Powerup/UISkillLevelUp" : "Powerup/UILevelUp");
  stage.AddEffect("Powerup/EfEXPGauge");
  stage.AddEffect("Powerup/EfLevelUp");
  stage.Trigger("chara_flash");
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_04);
}

void PowerupGaugeFrames::MarkLevelCap() { level->Find("Fr_Level/MAX")->SetActive(true); }

void PowerupGaugeFrames::OpenExp(float value, bool bigSuccess) {
  exp = AddFrame(boost ? "Powerup/UIFrEvolEXP" : "Powerup/UIFrEXP");
  if (boost) SetLabel(exp, "Frame/Caption", "EXP");
  exp->Find("Bonus")->SetActive(bigSuccess);
  // The boost borrows the evolution frame, where the gauge to fill is named "GaugeRed".
  expGauge = TakeGauge(exp, boost ? "Frame/GaugeRed" : "Frame/Gauge", value);
}

void PowerupGaugeFrames::OpenEvolution(float value) {
  evolution = AddFrame("Powerup/UIFrEvolEXP");
  KsCommon::MoveDown(evolution, EVOL_GAUGE_DROP);
  evolGauge = TakeGauge(evolution, "Frame/GaugeRed", value);
}

void PowerupGaugeFrames::AnnounceEvolution() {
  if (levelUpTitle) levelUpTitle->Destroy();
  evolutionTitle = AddFrame("Powerup/UIDragonEvolUp");
}

void PowerupGaugeFrames::Clear() {
  for (const Ref<SceneObject>& object : {levelUpTitle, evolutionTitle, level, exp, evolution}) {
    if (object) object->Destroy();
  }
}

Routine PowerupGaugeFrames::Settle(Host host, Ref<Sprite> gauge, float value, float secondsWhenWhole) {
  // Compared before Run changes the fill, so a gauge already at `value` stays silent.
  if (gauge->FillAmount() < value) AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_03);
  co_await Run(host, gauge, value, secondsWhenWhole);
}

Routine PowerupGaugeFrames::Run(Host, Ref<Sprite> gauge, float value, float secondsWhenWhole) {
  // Counted apart from the sprite, which stops at 1 whatever the server says.
  for (float fill = gauge->FillAmount(); fill < value;) {
    // From 0.25 to 0.75 with `secondsWhenWhole` at 2 takes about one second. Reading the sprite
    // back here would keep a `value` above 1 out of reach, and the loop would not end.
    fill += Clock::DeltaTime() / secondsWhenWhole;
    gauge->SetFillAmount(std::min(fill, value));
    co_await NextFrame();
  }
  gauge->SetFillAmount(value);
}

}  // namespace olvane
