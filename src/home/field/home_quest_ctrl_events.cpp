// The scout event's gate that a slime opens, and the orbs that a raid slime sends to the raid's panel.

#include "base/format.h"
#include "engine/animation/tween.h"
#include "engine/scene/world.h"
#include "framework/scene_operations.h"
#include "home/field/event_components.h"
#include "home/field/field_block.h"
#include "home/field/home_quest_ctrl.h"
#include "model/preferences/setting_scout.h"
#include "model/raid/raid_slime.h"
#include "model/scout/scout_slime.h"
#include "shell/overlays/block_manager.h"

namespace olvane {
namespace {

// Limits the drops on screen, not the gain: for a count of 8, five fly and the panel is still
// given 8.
constexpr int MAX_ORBS_SHOWN = 5;
constexpr float ORB_HOVER_TIME = 0.5f;
constexpr float ORB_FLIGHT_TIME = 0.2f;
constexpr float ORB_SPARKLE_TIME = 1;

}  // namespace

DEFINE_COMPONENT(ScoutGateComponent);
DEFINE_COMPONENT(RaidOrbComponent);

// AttackHit calls this after each strike, so a chain of three slimes passes the first test only
// once the last is struck.
void HomeQuestCtrl::EnterGateIfDue() {
  if (roster.Targets() > 0 || !ScoutSlime::IsEncounted()) return;
  Setting::ScoutEvent::SetJustEncounted(false);
  if (const auto gate = World::FindComponent<ScoutGateComponent>()) gate->GoEventSceneForSlime();
}

Routine HomeQuestCtrl::effectOrbImpl(Rec<RaidSlime> slime, Vec3 position, int count) {
  const Ref<RaidOrbComponent> panel = World::FindComponent<RaidOrbComponent>();
  if (!panel) co_return;
  // Read once before the waits: the drops and the sparkle go to where the panel's sprite stood at
  // the start.
  const Vec3 target = panel->OrbSprites().at(slime->ColorIndex())->Position();
  const Template source = Template::Load(Concat("EventRaid/Home/EventRaidEfGet", slime->ColorIndex()));
  const Ref<SceneObject> effect = KsCommon::AddChild(Page().Hud().root, source, SlimePosToUIPosForRaid(position));
  std::vector<Ref<SceneObject>> drops;
  for (int i = 0; i < std::min(count, MAX_ORBS_SHOWN); ++i) {
    // The children are numbered with two digits, from Root/00/Drop up to Root/04/Drop.
    drops.push_back(effect->Find(Format("Root/{0:00}/Drop", i)));
    drops.back()->SetActive(true);
  }
  // The block goes up before the orbs fly, if the panel finds that this count allows a summon. It
  // is not raised over another block or during a pending level-up.
  if (!levelup.IsPending() && !BlockManager::IsBlock() && panel->IsGetOrbCanSummon(slime->HomeItemType(), count)) {
    FieldBlock::Raise();
  }

  co_await Seconds(ORB_HOVER_TIME);
  if (!effect) co_return;
  for (const auto& drop : drops)
    Tween::MoveToWorld(drop, target, {.duration = ORB_FLIGHT_TIME, .ease = Ease::OutCubic});
  const Ref<SceneObject> sparkle = effect->Find("Root/Get");
  sparkle->SetPosition(target);

  // As long as the tween, so the panel counts the orbs when the drops arrive.
  co_await Seconds(ORB_FLIGHT_TIME);
  if (!effect) co_return;
  panel->GetOrb(slime->HomeItemType(), count);
  for (const auto& drop : drops) drop->SetActive(false);
  sparkle->SetActive(true);
  // Destroyed late so that the sparkle can play out: 0.5 + 0.2 + 1, about 1.7 seconds after the
  // start.
  effect->Destroy(ORB_SPARKLE_TIME);
}

}  // namespace olvane
