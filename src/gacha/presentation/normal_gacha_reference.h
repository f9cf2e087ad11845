/*
 * Gives the normal draw's presentation typed access to the objects of its scene. Each wired member
 * is tied to a slot by the string beside it, and several slots are exposed twice, once as the
 * object and once as its Animator. The four backdrop references are plain ones instead: private
 * wired members take what the template sets, and Awake copies them out, after which other code may
 * assign over them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

// Used here only as template arguments, so forward declarations are enough; code that calls their
// members must include the headers that define them.
class Animator;
class Button;
class GachaUISwipeCtrl;
class Label;

// The pieces of the normal draw's scene, by role. The template sets them all; a special draw may replace the day and
// night backgrounds and their sign boards. Lists that go by unit are as long as the largest draw.
class NormalGachaReference : public Component {
  COMPONENT(NormalGachaReference, Component);

 public:
  // Filled by Awake, so a replacement assigned before it runs would be overwritten. The sign
  // boards may still be empty afterwards, because their wiring is optional.
  Ref<SceneObject> KanbanDay;
  Ref<SceneObject> KanbanNight;
  Ref<SceneObject> BgDay;
  Ref<SceneObject> BgNight;

  // Both lists take the same slot, one as objects and one as Animators. Other members below that
  // share a string are paired in the same way, so renaming a slot in the template means changing
  // both strings.
  WiredList<SceneObject> GachaCharaPosition{this, "GachaCharaPosition"};
  WiredList<Animator> GachaCharaPositionAnimator{this, "GachaCharaPosition"};
  Wired<GachaUISwipeCtrl> SwipeAlertUI{this, "SwipeAlertUI"};
  Wired<SceneObject> PullSwordLabel{this, "PullSwordLabel"};
  Wired<SceneObject> CutinDevil{this, "CutinDevil"};
  Wired<SceneObject> CutinDevilEffect{this, "CutinDevilEffect"};
  Wired<SceneObject> CutinArena{this, "CutinArena"};
  Wired<SceneObject> CutinArenaEffect{this, "CutinArenaEffect"};
  Wired<SceneObject> CutinDozuzuSr{this, "CutinDozuzuSr"};
  Wired<SceneObject> CutinDozuzuEffectSr{this, "CutinDozuzuEffectSr"};
  Wired<SceneObject> CutinDozuzuUr{this, "CutinDozuzuUr"};
  Wired<SceneObject> RoomEffectFire{this, "RoomEffectFire"};
  Wired<Animator> RoomEffectFireAnimator{this, "RoomEffectFire"};
  Wired<SceneObject> ScriptCtrl{this, "ScriptCtrl"};
  WiredList<SceneObject> ScriptCtrlChild{this, "ScriptCtrlChild"};
  Wired<SceneObject> CutinDozuzuEffectUr{this, "CutinDozuzuEffectUr"};
  WiredList<SceneObject> GachaUIRarity{this, "GachaUIRarity"};
  Wired<SceneObject> GachaUIBalloon{this, "GachaUIBalloon"};
  WiredList<SceneObject> GachaUIFrame{this, "GachaUIFrame"};
  Wired<Label> GachaUIBalloonCost{this, "GachaUIBalloonCost"};
  Wired<Label> GachaUIBalloonText{this, "GachaUIBalloonText"};
  Wired<Label> GachaUIBalloonName{this, "GachaUIBalloonName"};
  Wired<Animator> GachaUIBalloonAnimator{this, "GachaUIBalloon"};
  Wired<SceneObject> GachaUISuggestTouch{this, "GachaUISuggestTouch"};
  Wired<Animator> GachaUISuggestTouchAnimator{this, "GachaUISuggestTouch"};
  Wired<SceneObject> GachaUIFlash{this, "GachaUIFlash"};
  Wired<Animator> GachaUIFlashAnimator{this, "GachaUIFlash"};
  WiredList<SceneObject> ShelterGachaOrb{this, "ShelterGachaOrb"};
  WiredList<SceneObject> ShelterDragonEgg{this, "ShelterDragonEgg"};
  Wired<SceneObject> SwordN{this, "SwordN"};
  Wired<SceneObject> SwordR{this, "SwordR"};
  Wired<SceneObject> SwordSR{this, "SwordSR"};
  Wired<SceneObject> SwordSR_DOZUZU{this, "SwordSR_DOZUZU"};
  Wired<SceneObject> SwordUR{this, "SwordUR"};
  Wired<SceneObject> SwordUR_DRAGON{this, "SwordUR_DRAGON"};
  Wired<SceneObject> CircleNorR{this, "CircleNorR"};
  Wired<SceneObject> CircleSR{this, "CircleSR"};
  Wired<SceneObject> CircleUR{this, "CircleUR"};
  Wired<Animator> GachaLightSingle{this, "GachaLightSingle"};
  Wired<Animator> GachaLightConsecutive{this, "GachaLightConsecutive"};
  Wired<Animator> OrbAnimRoot{this, "OrbAnimRoot"};
  Wired<SceneObject> GachaCharaRoot{this, "GachaCharaRoot"};
  Wired<SceneObject> GachaDragonRoot{this, "GachaDragonRoot"};
  Wired<SceneObject> ShelterRoot{this, "ShelterRoot"};
  // The object behind the OrbAnimRoot Animator above, under a longer member name because the
  // slot's own name is already taken there.
  Wired<SceneObject> OrbAnimRootSceneObject{this, "OrbAnimRoot"};
  WiredList<SceneObject> GachaChara{this, "GachaChara"};
  WiredList<SceneObject> GachaDragon{this, "GachaDragon"};
  WiredList<Animator> GachaCharaArrayAnimator{this, "GachaChara"};
  WiredList<Animator> GachaDragonArrayAnimator{this, "GachaDragon"};
  Wired<SceneObject> CutinRoot{this, "CutinRoot"};
  Wired<SceneObject> RarityRoot{this, "RarityRoot"};
  Wired<Animator> BGRootAnimator{this, "BGRoot"};
  Wired<Button> GachaSkipButton{this, "GachaSkipButton"};
  Wired<SceneObject> LightRoot{this, "LightRoot"};
  Wired<SceneObject> CameraCtrl{this, "CameraCtrl"};
  Wired<Animator> CameraAnimator{this, "CameraCtrl"};
  // The slot's name differs from the member's here: look for the string, not for UIRoot, when
  // tracing it in the template.
  Wired<SceneObject> UIRoot{this, "GachaUIRoot"};
  WiredList<SceneObject> CharaEffect{this, "CharaEffect"};
  Wired<SceneObject> LightSingleRootRiseLight{this, "LightSingleRootRiseLight"};
  Wired<SceneObject> LightConsecRootRiseLight{this, "LightConsecRootRiseLight"};

 private:
  // What the template wired. Assigning to the public references leaves these four as they were.
  Wired<SceneObject> bgDay{this, "BgDay"};
  Wired<SceneObject> bgNight{this, "BgNight"};
  Wired<SceneObject> kanbanDay{this, "KanbanDay", Need::Optional};
  Wired<SceneObject> kanbanNight{this, "KanbanNight", Need::Optional};

  void Awake() override;
};

}  // namespace olvane
