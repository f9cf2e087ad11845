/*
 * Drives the result scene's animator, its feeds, the unit's picture and the bursts of an
 * awakening. PlaceFeeds keeps the ring that DrawFeedsIn later sets moving. PrepareBurst keeps the
 * rarity text and the stand that ChargeBurst and ShatterBurst need, so it has to run before them.
 */
#include "units/growth/result/powerup_stage.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/content/template.h"
#include "engine/scene/component_class.h"
#include "engine/world3d/quad.h"
#include "model/units/iunit.h"

namespace olvane {

namespace {

// An awakening takes its colours from the first form of the unit's line.
std::string BurstRarityText(const IUnit& unit) {
  const Rec<IUnit> origin = unit.EvolOriginUnit();
  if (!origin) return "";
  if (origin->IsRare()) return "R";
  if (origin->IsSuperRare()) return "SR";
  return origin->IsUltraRare() || origin->IsLegend() ? "UR" : "";
}

}  // namespace

DEFINE_COMPONENT(PowerupStage, ACTIONS(MakeRoom));

Routine PowerupStage::PlaceFeeds(std::string layout, std::vector<ImageInfo> pictures) {
  const int count = std::min(static_cast<int>(pictures.size()), EFFECT_LIMIT_FEED_COUNT);
  if (count == 0) co_return;
  // Three pictures turn FEED_LAYOUT into "Powerup/BGStuffPosi03". ITEM_LAYOUT has no placeholder,
  // so the count doesn't alter it.
  bgStuffPosi = Template::Load(Format(layout, count)).Instantiate(StuffRoot);
  for (int slot = 1; slot <= count; ++slot) {
    const Ref<Quad> orb = bgStuffPosi->Find(Format("Rotate{0:00}/{0:00}/Orb", slot))->Get<Quad>();
    // Slots count from 1 and pictures from 0: slot 3 is "Rotate03/03/Orb" and takes pictures[2].
    // Each load is awaited before the next begins.
    co_await ImageDownloadManager::LoadTexture(pictures[slot - 1], orb->GetMaterial());
  }
}

Routine PowerupStage::ShowUnit(Stand stand, ImageInfo picture) {
  const TexturePtr texture = co_await ImageDownloadManager::LoadTexture(picture);
  const Ref<SceneObject> figure = stand == Stand::Before ? PowerupCardObj : PowerupCardObjAfter;
  // The quads below the figure are additive copies, which light it up.
  for (const Ref<Quad>& quad : figure->GetAllInChildren<Quad>(Inactive::Include)) quad->SetTexture(texture);
}

void PowerupStage::Begin(std::string_view state) {
  BGAnimator->SetEnabled(true);
  if (!state.empty()) BGAnimator->Play(state);
}

void PowerupStage::Trigger(std::string_view name) { BGAnimator->SetTrigger(name); }

void PowerupStage::DrawFeedsIn() {
  Trigger("start");
  // No ring exists when there were no pictures to place.
  if (bgStuffPosi) bgStuffPosi->Get<Animator>()->SetEnabled(true);
}

Ref<SceneObject> PowerupStage::AddEffect(std::string_view path) { return Template::Load(path).Instantiate(Object()); }

void PowerupStage::PrepareBurst(const IUnit& unit) {
  burstRarity = BurstRarityText(unit);
  for (const char* part : {"Flash", "Light", "OrbInOrb", "StormB", "StormF"}) ShowBurstPart(part);
  // A dragon whose line begins as SR gets "BurstStandDragonSR" here, then "BG_SR", and later
  // "Ef01_SR" and "Debris_SR".
  burstStand = ShowBurstPart(Format("BurstStand{0}{1}", unit.IsBeast() ? "Dragon" : "Orb", burstRarity));
  ShowBurstPart(Format("BG_{0}", burstRarity));
}

void PowerupStage::ChargeBurst() {
  burstStand->SetActive(false);
  ShowBurstPart(Format("Ef01_{0}", burstRarity));
}

void PowerupStage::ShatterBurst() { ShowBurstPart(Format("Debris_{0}", burstRarity)); }

void PowerupStage::MakeRoom(bool forFrames) { cameraMove->Play(forFrames); }

// The part is used as soon as it is found, so the names built above must match objects under the
// burst root.
Ref<SceneObject> PowerupStage::ShowBurstPart(const std::string& name) {
  const Ref<SceneObject> part = burstRoot->FindDeep(name);
  part->SetActive(true);
  return part;
}

}  // namespace olvane
