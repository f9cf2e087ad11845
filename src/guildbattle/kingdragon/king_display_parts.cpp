/*
 * Gathers helpers for staging a king: they find the scene's named parts, convert HP to gauge
 * values, save and restore poses, and move the camera rig. FindStage records the rig's home
 * parent, which has to happen before HangRigOn moves the rig to a king. The page helpers look up a
 * component on the page object and pass one request to it, doing nothing when it is absent. No
 * state is kept between calls; callers hold the Stage, poses and object lists.
 */
#include "guildbattle/kingdragon/king_display_parts.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/world3d/particles.h"
#include "guildbattle/king/battle_log_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/guild_battle_event_king_page.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "shell/overlays/block_manager.h"

namespace olvane::KingDisplayParts {
namespace {

// Serves both to look the rig up and to name one made from the template, so a later FindStage
// finds that rig instead of making a second.
constexpr char CAMERA_RIG_NAME[] = "CameraControlRoot";
constexpr char UI_EFFECT_ROOT_NAME[] = "UIEffectRoot";
constexpr char BG_DAY_ROOT_NAME[] = "StgBGDayRoot";
// The stage's whole background, where it has no daylight one of its own.
constexpr char BG_ROOT_NAME[] = "stgBGRoot";

}  // namespace

Ref<SceneObject> DataRoot(std::string_view path) { return World::Find(path); }

// Without a parent the model stays where it was instantiated.
Ref<SceneObject> PutUnder(const Template& model, const Ref<SceneObject>& parent) {
  const Ref<SceneObject> made = model.Instantiate();
  if (parent) made->SetParent(parent, Keep::WorldPose);
  return made;
}

Stage FindStage(const Template& rigTemplate, std::string_view dataRootPath) {
  Stage stage;
  // Root stays null when the data root is missing, and a rig made below then gets a null parent.
  if (const Ref<SceneObject> dataRoot = World::Find(dataRootPath)) stage.Root = dataRoot->Parent();
  stage.UIEffectRoot = World::Find(UI_EFFECT_ROOT_NAME);
  stage.BGDayRoot = World::Find(BG_DAY_ROOT_NAME);
  if (!stage.BGDayRoot) stage.BGDayRoot = World::Find(BG_ROOT_NAME);
  stage.CameraRig = World::Find(CAMERA_RIG_NAME);
  // With neither a rig in the scene nor a template, CameraRig and CameraRigHome both stay null.
  if (!stage.CameraRig && rigTemplate) {
    stage.CameraRig = rigTemplate.Instantiate(stage.Root);
    stage.CameraRig->SetName(CAMERA_RIG_NAME);
  }
  // Taken while the rig is still at home. Calling this once the rig hangs on a king would record
  // the king's anchor as its home.
  if (stage.CameraRig) stage.CameraRigHome = stage.CameraRig->Parent();
  return stage;
}

// Divides in double, since large HP values would lose digits as floats, and narrows only the
// result. 30 of 120 gives 0.25, and -5 of 120 gives 0.
float Share(std::int64_t value, std::int64_t max) {
  if (max <= 0) return 0;
  return std::clamp(static_cast<float>(static_cast<double>(value) / static_cast<double>(max)), 0.0f, 1.0f);
}

std::string HpText(std::int64_t value, std::int64_t max) {
  // The maximum is raised to at least 0 first, because std::clamp needs an upper bound no lower
  // than its lower one. 1,250,000 of 1,000,000 reads "1,000,000 / 1,000,000".
  const std::int64_t most = std::max<std::int64_t>(max, 0);
  return ToText(std::clamp<std::int64_t>(value, 0, most), "#,0") + " / " + ToText(most, "#,0");
}

// 59.9 seconds give 59, and -0.4 gives 0 rather than -1.
std::int64_t WholeSeconds(TimeSpan span) { return static_cast<std::int64_t>(std::trunc(span.TotalSeconds())); }

Pose SavePose(const Ref<SceneObject>& object) {
  // A missing object yields the default pose: zero position and rotation, scale 1.
  if (!object) return {};
  return {object->LocalPosition(), object->LocalEuler(), object->LocalScale()};
}

// With withScale false the object keeps its current scale, even if it changed since the pose was
// saved.
void RestorePose(const Ref<SceneObject>& object, const Pose& pose, bool withScale) {
  if (!object) return;
  object->SetLocalPosition(pose.position);
  object->SetLocalEuler(pose.eulerAngles);
  if (withScale) object->SetLocalScale(pose.scale);
}

std::vector<Ref<SceneObject>> ParticleObjects(const Ref<SceneObject>& model) {
  std::vector<Ref<SceneObject>> objects;
  if (!model) return objects;
  // Inactive objects are included, so effects that are hidden at the time of the call are
  // collected too.
  for (const Ref<Particles>& particles : model->GetAllInChildren<Particles>(Inactive::Include)) {
    objects.push_back(particles->Object());
  }
  return objects;
}

void Deactivate(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    // An entry may have gone null since the list was collected, so each is checked.
    if (object) object->SetActive(false);
  }
}

// The rig must not be null here, unlike in SwitchRig. Its animator is left disabled; SwitchRig
// with true turns it on again.
void HangRigOn(const Ref<SceneObject>& rig, const Ref<SceneObject>& anchor, Vec3 euler) {
  rig->SetParent(anchor);
  if (const Ref<Animator> animator = rig->Get<Animator>()) animator->SetEnabled(false);
  // The local pose is set after the parent, since it is measured from the anchor, and with the
  // animator off so that no animation writes over it.
  rig->SetLocalPosition(Vec3(0));
  rig->SetLocalEuler(euler);
  rig->SetLocalScale(1);
  for (const char* name : {"EnemyCamera", "BGCamera"}) {
    if (const Ref<SceneObject> camera = rig->Find(name)) {
      camera->SetLocalPosition(Vec3(0));
      camera->SetLocalEuler(Vec3(0));
    }
  }
}

void SwitchRig(const Ref<SceneObject>& rig, bool on) {
  if (!rig) return;
  if (const Ref<Animator> animator = rig->Get<Animator>()) animator->SetEnabled(on);
  // Cameras on inactive objects are switched as well, so they are in the right state when their
  // object is shown.
  for (const Ref<Camera>& camera : rig->GetAllInChildren<Camera>(Inactive::Include)) camera->SetEnabled(on);
}

// This and the helpers below need a page that is not null; only the component on it may be
// missing.
void ResetPageScroll(const Ref<SceneObject>& page) {
  if (const auto found = page->Get<GuildBattleEventKingPage>()) found->ResetScrollPosition();
}

void BlockPopupsForDragonAttack(const Ref<SceneObject>& page) {
  if (const auto popups = page->Get<PopupCtrlForGuildBattleEventKing>()) popups->PlayUIBlockForAttackOfDragon();
}

void RedisplayPopupsAfterDragonAttack(const Ref<SceneObject>& page) {
  if (const auto popups = page->Get<PopupCtrlForGuildBattleEventKing>()) popups->PlayUIRedisplayForAttackOfDragon();
}

void PutPopupsAway(const Ref<SceneObject>& page) {
  if (const auto popups = page->Get<PopupCtrlForGuildBattleEventKing>()) popups->PutAwayForPresentation();
}

void SyncPlayerPanel(const Ref<SceneObject>& page) {
  if (const auto panel = page->Get<PlayerInfoCtrlForGuildBattleEventKing>()) panel->SyncUpdate();
}

void ClearBalloonsForBanner(const Ref<SceneObject>& page) {
  const auto panel = page->Get<PlayerInfoCtrlForGuildBattleEventKing>();
  if (!panel) return;
  // The balloons go even if the page has no battle log; the log is needed only to bring back the
  // ones cut short.
  const RecList<GuildBattleLog> cutShort = panel->PutBalloonsAway();
  if (const auto log = page->Get<BattleLogCtrlForGuildBattleEventKing>(); log && !cutShort.empty()) {
    log->ShowBalloonsAgain(cutShort);
  }
}

}  // namespace olvane::KingDisplayParts
