/*
 * Plays the scenes that come before the figures: feeding, card evolution, dragon evolution and
 * burst. Each is a coroutine that sets waits between triggers and effects on the stage and frames
 * on the page, so the order of the lines is the order on screen. Effects that must go again are
 * held in local references until they are removed. Frames that outlive their phase are kept in
 * members.
 */
#include "base/format.h"
#include "framework/ks_strings.h"
#include "model/owned/user_beast.h"
#include "model/units/card.h"
#include "shell/sound/audio_manager.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_stage.h"

namespace olvane {

namespace {

using enum POWERUP_TYPE;

constexpr char TRIGGER_BURST_CARD[] = "burst_card";
constexpr char TRIGGER_BURST_DRAGON[] = "burst_dragon";
constexpr char WHITEOUT[] = "Powerup/EvolUIFlash";

// The effect and the child node that belong to one rarity. Both point to string literals, so
// copies stay valid.
struct RarityLook {
  const char* evolOrb;
  const char* wordsFrame;
};

// UR and LG share one look. A rarity not listed gives an empty result, and callers then leave out
// the orb or the words frame.
std::optional<RarityLook> LookOf(const Card& card) {
  switch (card.RarityEnum()) {
    case IUnit::RARITY::N: return RarityLook{"Powerup/EvolOrbN", "Frame/Frame/N"};
    case IUnit::RARITY::R: return RarityLook{"Powerup/EvolOrbR", "Frame/Frame/R"};
    case IUnit::RARITY::SR: return RarityLook{"Powerup/EvolOrbSR", "Frame/Frame/SR"};
    case IUnit::RARITY::UR:
    case IUnit::RARITY::LG: return RarityLook{"Powerup/EvolOrbSSR", "Frame/Frame/UR"};
    default: return {};
  }
}

}  // namespace

// Static, so the developer's panel applies the same rule as the page. Both effect_3D and effect_UI
// ask it first, which keeps the stage effect and the frame in step.
bool PowerupEffectPage::CanBeBigSuccess(POWERUP_TYPE type) {
  return type == PowerupByCard || type == PowerupByItem || type == DragonByDragon || type == DragonByItem;
}

// The feeds move first, then the stage effect shows, and the frame with its sound comes last.
Routine PowerupEffectPage::phaseAbsorb_Powerup() {
  stage->DrawFeedsIn();
  co_await Seconds(Time_Effect3D_FromStart);
  effect_3D();
  co_await Seconds(Time_Effect2D_FromEffect3D);
  effect_UI();
}

// DragonBoostUpByItem adds no effect at all. Types without a branch of their own, such as Inherit,
// fall through to the plain skill effect.
void PowerupEffectPage::effect_3D() {
  if (CanBeBigSuccess(result.powerupType)) {
    stage->AddEffect(result.isBigSuccess ? "Powerup/EfSuccess02" : "Powerup/EfSuccess01");
  } else if (Is(SkillupLimitItem)) {
    stage->AddEffect("Powerup/EfSuccessSkillLimit");
  } else if (!Is(DragonBoostUpByItem)) {
    stage->AddEffect("Powerup/EfSuccessSkill");
  }
}

// Types that match no branch get neither a frame nor a sound here.
void PowerupEffectPage::effect_UI() {
  if (CanBeBigSuccess(result.powerupType)) {
    AddFrame(result.isBigSuccess ? "Powerup/UISuccess02" : "Powerup/UISuccess01");
    AudioManager::PlayPowerupSE(result.isBigSuccess ? POWERUP_SE::Kyoka_02 : POWERUP_SE::Kyoka_01);
  } else if (Is(Inherit)) {
    AddFrame("Powerup/UISuccess03Inherit");
  } else if (Is(ReInherit)) {
    AddFrame("Powerup/UISuccessReInherit");
  }
}

// Needs result.evolCardAfter, which is dereferenced without a test.
Routine PowerupEffectPage::phaseAbsorb_Evol() {
  stage->DrawFeedsIn();
  co_await Seconds(Time_EvolOrbBurst_FromStart);
  const Ref<SceneObject> evolOrbBurst = stage->AddEffect("Powerup/EvolOrbBurst");
  co_await Seconds(Time_EvolOrb_FromEvolOrbBurst);
  // Declared outside the condition because it is removed several waits later. It stays empty if
  // the rarity has no look.
  Ref<SceneObject> evolOrb;
  if (const std::optional<RarityLook> look = LookOf(*result.evolCardAfter)) evolOrb = stage->AddEffect(look->evolOrb);
  co_await Seconds(Time_EvolUIFlash_FromEvolOrb);
  // The whiteout goes up before the orb is taken away, so the orb's removal falls after the flash
  // has begun.
  AddFrame(WHITEOUT);
  co_await Seconds(Time_DeleteOrb_FromEvolUIFlash);
  Remove({evolOrb});
  co_await Seconds(Time_UISuccess04Evol_FromDeleteOrb);
  AddFrame("Powerup/UISuccess04Evol");
  co_await Seconds(Time_Effect2D_FromEffect3D);
  // The burst is kept until the success frame has been up for a while, so the stage is not bare
  // behind it.
  Remove({evolOrbBurst});
}

Routine PowerupEffectPage::phaseTalkEvol() {
  CreateUIFrFlavor(*result.evolCardAfter);
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelText);
}

void PowerupEffectPage::CreateUIFrFlavor(const Card& card) {
  uiFrText = AddFrame("Powerup/UIFrFlavor");
  SetLabel(uiFrText, "Frame/Name", card.Label);
  SetLabel(uiFrText, "Frame/Label", card.TalkAppear);
  // Only the child for this card's rarity is switched on; without a look, none is.
  if (const std::optional<RarityLook> look = LookOf(card)) uiFrText->Find(look->wordsFrame)->SetActive(true);
}

// Follows the same pattern as the card evolution: effect, whiteout, exchange behind it, then the
// result frame.
Routine PowerupEffectPage::phase_EvolDragon() {
  co_await Seconds(Time_AnimDragonEvol_FromTap);
  stage->Trigger("dragon_evol");
  const Ref<SceneObject> blaze = stage->AddEffect("Powerup/EfDragonEvol");
  co_await Seconds(Time_EvolUIFlash_FromAnimDragonEvol);
  AddFrame(WHITEOUT);
  co_await Seconds(Time_EvolAfterDragon_FromEvolUIFlash);
  stage->AddEffect("Powerup/EvolAfterDragon");
  // The old effect goes only after the evolved dragon has been added, so there is no gap between
  // them.
  Remove({blaze});
  co_await Seconds(Time_UIFrDragonAfter_FromEvolAfterDragon);

  uiFrDragonAfter = AddFrame("Powerup/UIFrDragonAfter");
  // The name and step come from the evolved beast, but the level cap comes from the owned dragon,
  // whose record is already up to date.
  SetLabel(uiFrDragonAfter, "Label",
           Format("{0}は{1}に進化\nレベル上限が{2}にアップ", result.beastAfter->Origin()->Label,
                  KsStrings::GACHA_EFFECT_EVOL_LABEL(result.beastAfter->EvolStep), result.powerupBeast->MaxLevel()));
  setLabelStatus(uiFrDragonAfter, result.stBefore, result.stAfter);
  co_await SuggestTouchAfter(Time_SuggestTouch_FromUIFrDragonAfter);
}

// The burst has to be charged, shattered and ended in this order. Only the opening trigger differs
// between dragons and cards.
Routine PowerupEffectPage::phase_Burst() {
  stage->Trigger(result.IsBeast() ? TRIGGER_BURST_DRAGON : TRIGGER_BURST_CARD);
  co_await Seconds(Time_BurstEffect_FromBurstStart);
  stage->ChargeBurst();
  co_await Seconds(Time_BurstUnitAppear_FromBurstEffect);
  stage->ShatterBurst();
  co_await Seconds(Time_BurstText_FromBurstUnitAppear);
  AddFrame("Powerup/UISuccessBurst01");
  co_await Seconds(Time_BurstAfter_FromBurstText);
  stage->Trigger("window");
  stage->EndBurst();
}

Routine PowerupEffectPage::show_BurstResult() {
  burstText = AddFrame("Powerup/UIFrBurst");
  SetLabel(burstText, "Root/Tx_Before", ToText(result.maxLevelBefore));
  // The old cap has to come from result, since the unit itself knows only the new one.
  SetLabel(burstText, "Root/Tx_After", ToText(GrownUnit()->MaxLevel()));
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelText);
  stage->Trigger("chara_flash");
}

}  // namespace olvane
