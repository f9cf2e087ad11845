// The phases of the normal draw, from the sword to the last unit.
#include <fmt/format.h>

#include <algorithm>

#include "assets/simple_assets.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/button.h"
#include "engine/render/drawable.h"
#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "gacha/presentation/base_gacha_main.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/gacha_scene_parts.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/presentation/normal_gacha_reference.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/iunit.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using Visual = NormalGachaVisualData;

// Seconds the ring takes to turn to the next unit. prepareNextUnit waits the same 0.5 seconds
// after starting the turn, so change both together or the next orb opens on a moving ring.
constexpr float CAROUSEL_TURN = 0.5f;
// Alpha that leaves a piece all but invisible without making it fully transparent. It is set on a
// badge or on the touch hint just before that piece is shown.
constexpr float FAINT = 0.01f;
constexpr std::array EGG_LIGHTS{"LC_GachaDraegg/GachaDraeggLight0", "LC_GachaDraegg/GachaDraeggLight1",
                                "LC_GachaDraegg/GachaDraeggLight2"};

void PlaySE(GACHA_SE se) { AudioManager::PlayGachaSE(se, 1, 1, false); }

// Does nothing for a null piece or one without an animator, so callers can pass optional scene
// pieces unchecked.
void EnableAnimator(const Ref<SceneObject>& piece) {
  if (const Ref<Animator> animator = piece ? piece->Get<Animator>() : nullptr) animator->SetEnabled(true);
}

// Sets the alpha of a single drawable, not of the whole tree. A null piece, or one with no
// drawable at all, is left alone.
void SetAlpha(const Ref<SceneObject>& piece, float alpha) {
  if (!piece) return;
  // The piece's own widget, else the first one below it.
  Ref<Drawable> drawable = piece->Get<Drawable>();
  // The loop stops at the first child that yields a drawable. Inactive ones count too, because
  // badges and the hint get their alpha while they may still be switched off.
  for (int i = 0; !drawable && i < piece->ChildCount(); ++i) {
    drawable = piece->Child(i)->GetInChildren<Drawable>(Inactive::Include);
  }
  if (drawable) drawable->SetAlpha(alpha);
}

// Tells whether at least one unit's flag equals the wanted value. With no flags the answer is
// false for either value.
bool HasFairy(const Visual& visual, bool wanted) {
  return std::ranges::find(visual.fairyCutins, wanted) != visual.fairyCutins.end();
}

}  // namespace

// Brings in the room, then the sword, then the plate, and leaves the swipe hint showing. The fixed
// waits add up to 1.6 seconds with a plate (0.5 + 0.1 + 1.0) and 1.5 without.
Routine NormalGachaMain::displaySword() {
  NormalGachaReference& reference = *normalGachaReference;
  bg->SetActive(true);
  circle->SetActive(true);
  reference.CameraCtrl->SetActive(true);
  if (const Ref<TransitionEffect> transition = PageManager::GetTransitionEffect()) transition->Hide();
  co_await Seconds(0.5f);

  reference.CameraAnimator->SetEnabled(true);
  PlaySE(GACHA_SE::Gacha_01);
  if (visualData.startEffectRank == Visual::EFFECT_RANK::Fire) {
    reference.RoomEffectFire->SetActive(true);
    reference.RoomEffectFireAnimator->SetEnabled(true);
  }
  sword->SetActive(true);
  PlayState(sword, "GachaSwordStart");
  if (kanban) {
    reference.PullSwordLabel->SetActive(false);
    co_await Seconds(0.1f);
    kanban->SetActive(true);
  }
  // The option needs its manager and its action before phaseStart runs. The action holds the label
  // itself instead of this object, and tests it when called, since that may happen much later.
  if (const Ref<BaseOption> option = m_Manager->SpecialGachaOption ? m_Manager->SpecialGachaOptionScript : nullptr) {
    option->M_Manager = m_Manager;
    option->M_Action = [pull = Ref<SceneObject>(reference.PullSwordLabel)] {
      if (pull) pull->SetActive(false);
    };
    option->phaseStart();
  }
  if (!TutorialManager::NowTutorial()) reference.SwipeAlertUI->Object()->SetActive(true);
  co_await Seconds(1.0f);
}

// Swaps the day room for the night one with its sword and circle. The cut-in before the swap is
// optional: with type None the method goes straight to the swap, otherwise the cut-in takes 6
// seconds first (0.5 + 2 + 3 + 0.5).
Routine NormalGachaMain::devilCutIn() {
  NormalGachaReference& reference = *normalGachaReference;
  if (m_Manager->SpecialGachaOption && m_Manager->SpecialGachaOptionScript) {
    m_Manager->SpecialGachaOptionScript->phaseCutinMaoh();
  }
  PlayState(sword, "GachaSwordDefault");
  reference.SwipeAlertUI->Object()->SetActive(false);

  using C = Visual::SWORD_EVOLUTION_CUTIN_TYPE;
  if (visualData.swordEvolutionCutinType != C::None) {
    const bool isMaoh = visualData.swordEvolutionCutinType == C::Maoh;
    const Ref<SceneObject> cutin = isMaoh ? reference.CutinDevil : reference.CutinArena;
    const Ref<SceneObject> effect = isMaoh ? reference.CutinDevilEffect : reference.CutinArenaEffect;
    co_await Seconds(0.5f);
    cutin->SetActive(true);
    PlaySE(GACHA_SE::Gacha_Maou);
    co_await Seconds(2.0f);
    effect->SetActive(true);
    co_await Seconds(3.0f);
    // The long flash starts half a second before the cut-in and its effect are switched off, so
    // they vanish under it. The flash object stays active; openOrbs switches it off and on again
    // for each orb it opens unskipped.
    reference.GachaUIFlash->SetActive(true);
    reference.GachaUIFlashAnimator->Play("GachaUIFlashLong", 0);
    co_await Seconds(0.5f);
    cutin->SetActive(false);
    effect->SetActive(false);
    if (visualData.swordEvolutionAfterEffectRank == Visual::EFFECT_RANK::Fire) {
      reference.RoomEffectFire->SetActive(true);
      reference.RoomEffectFireAnimator->SetEnabled(true);
    }
  }

  // The position must be read before kanban is pointed at the night plate, which then takes over
  // the same place.
  const Vec3 kanbanPosition = kanban ? kanban->LocalPosition() : Vec3(0);
  if (kanban) kanban->SetActive(false);
  // The old pieces are switched off while the members still point at them. After the reassignment
  // below, nothing here could reach them through those members.
  bg->SetActive(false);
  sword->SetActive(false);
  circle->SetActive(false);
  bg = reference.BgNight;
  kanban = reference.KanbanNight;
  // Any other rank keeps the current sword, which was switched off above and comes back on with
  // the new room.
  if (visualData.swordEvolutionAfterSwordRank == Visual::SWORD_RANK::UR) sword = reference.SwordUR;
  if (visualData.swordEvolutionAfterSwordRank == Visual::SWORD_RANK::UR_DRAGON) sword = reference.SwordUR_DRAGON;
  circle = reference.CircleUR;
  co_await NextFrame();

  if (kanban) {
    kanban->SetLocalPosition(kanbanPosition);
    // The plate's animator stays off so that it cannot move the plate from the position just
    // copied.
    if (const Ref<Animator> animator = kanban->Get<Animator>()) animator->SetEnabled(false);
    kanban->SetActive(true);
  }
  bg->SetActive(true);
  sword->SetActive(true);
  circle->SetActive(true);
  if (const Ref<Animator> animator = sword->Get<Animator>()) animator->SetTrigger("show");
  EnableAnimator(circle);
  reference.SwipeAlertUI->Object()->SetActive(true);
  // The cut-in is used up: another call would swap the pieces but not play it again.
  visualData.swordEvolutionCutinType = C::None;
}

// Starts everything that follows the swipe and returns without waiting, so the pacing is left to
// the caller.
Routine NormalGachaMain::drawSword() {
  NormalGachaReference& reference = *normalGachaReference;
  AudioManager::PlayBGM(BgmNames::None);
  PlaySE(GACHA_SE::Gacha_02);
  PlaySE(isSingleGacha() ? GACHA_SE::Gacha_Lot : GACHA_SE::Gacha_Lot2);
  reference.SwipeAlertUI->Object()->SetActive(false);
  PlayState(sword, "GachaSwordSwipe");
  if (m_Manager->SpecialGachaOption && m_Manager->SpecialGachaOptionScript) {
    m_Manager->SpecialGachaOptionScript->phaseDrawSword();
  }
  // The state's name is built from the object's own name, so an object named "Foo" plays
  // "FooExit". This lets one line serve both the first circle and the one devilCutIn puts in its
  // place; renaming a circle object breaks it.
  PlayState(circle, fmt::format("{}Exit", circle->Name()));
  reference.BGRootAnimator->SetEnabled(true);
  EnableAnimator(bg);
  if (!isSingleGacha()) reference.GachaSkipButton->Object()->SetActive(true);
  // The fire may have been lit by displaySword or by devilCutIn, or not at all, so the object
  // itself is asked.
  if (reference.RoomEffectFire->ActiveSelf()) reference.RoomEffectFireAnimator->Play("RoomEffectPattern01_Exit", 0);
  co_return;
}

void NormalGachaMain::displayLight() {
  NormalGachaReference& reference = *normalGachaReference;
  const bool single = isSingleGacha();
  const Ref<Animator> light = single ? reference.GachaLightSingle : reference.GachaLightConsecutive;
  const Ref<SceneObject> riseLight = single ? reference.LightSingleRootRiseLight : reference.LightConsecRootRiseLight;
  const char* prefix = single ? "GachaLightSingle" : "GachaLightConsecutive";
  if (visualData.lightRank == Visual::LIGHT_RANK::SR) riseLight->SetActive(false);
  light->SetEnabled(true);
  // The rank's number ends the state's name: rank 2 plays "GachaLightSingle2" for one unit and
  // "GachaLightConsecutive2" for several.
  light->Play(fmt::format("{}{}", prefix, static_cast<int>(visualData.lightRank)), 0);
}

Routine NormalGachaMain::displayOrbs() {
  NormalGachaReference& reference = *normalGachaReference;
  co_await Seconds(0.1f);
  constexpr std::array APPEARS{"OrbRootAppearA", "OrbRootAppearB", "OrbRootAppearC"};
  reference.OrbAnimRoot->SetEnabled(true);
  // The light's rank also picks the way the orbs appear, so its value must stay within 0 to 2:
  // at() throws beyond the three names.
  reference.OrbAnimRoot->Play(
      isSingleGacha() ? "OrbRootAppearSingle" : APPEARS.at(static_cast<int>(visualData.lightRank)), 0);
  // The pieces, the units and the position animators share one index, so piece i belongs to unit
  // i.
  for (int i = 0; i < std::ssize(instantiatedUnitList); ++i) {
    instantiatedUnitList[i]->SetActive(true);
    EnableAnimator(instantiatedUnitList[i]);
    if (!isSingleGacha()) reference.GachaCharaPositionAnimator.at(i)->SetEnabled(true);
  }
  const int best = unitList.empty() ? 0 : unitList[FindVisualData::HighestIndex(unitList)]->Rarity;
  // The best unit of the draw sets the pause: 2 seconds for SR, 3 for UR, 1 for the rest. A fairy
  // cut-in anywhere in the draw takes one second off the first two, so a UR with a fairy waits 2.
  float wait = 1;
  if (best == static_cast<int>(IUnit::RARITY::SR)) wait = HasFairy(visualData, true) ? 1 : 2;
  if (best == static_cast<int>(IUnit::RARITY::UR)) wait = HasFairy(visualData, true) ? 2 : 3;
  co_await waitSkip(wait);
}

Routine NormalGachaMain::moveOrbs() {
  if (isSkip) co_return;
  NormalGachaReference& reference = *normalGachaReference;
  const int count = std::ssize(unitList);
  if (!isSingleGacha()) {
    // The ring goes back to zero because setEaseOutCubic turns this same object to absolute angles
    // counted from the first unit.
    reference.ScriptCtrl->SetLocalEuler(Vec3(0));
    // There is one spread state for each count, with the number padded to two digits: 3 units play
    // "Orb03Spread", 10 play "Orb10Spread". A new draw size needs its own state.
    reference.OrbAnimRoot->Play(fmt::format("Orb{:02}Spread", count), 0);
    for (int i = 0; i < count; ++i) reference.GachaCharaPositionAnimator.at(i)->Play("OrbFixPositionSpread", 0);
  }
  for (int i = 0; i < count; ++i) {
    PlayState(instantiatedUnitList[i], unitList[i]->IsBeast() ? "GachaEggLighten" : "GachaOrbLighten");
  }
  if (isSingleGacha()) {
    co_await Seconds(1.0f);
  } else {
    co_await waitSkip(2.0f);
  }
}

// Plays only for a unit whose flag is set, so fairyCutins needs an entry for each unit. Besides
// the cut-in, it repaints the closed orb or egg to match the unit's rarity before openOrbs opens
// it.
Routine NormalGachaMain::dozuzuCutIn() {
  if (!visualData.fairyCutins.at(unitIndex)) co_return;
  NormalGachaReference& reference = *normalGachaReference;
  const IUnit& unit = *CurrentUnit();
  const bool isUltra = unit.IsUltraRare();
  PlaySE(GACHA_SE::Gacha_Dozuzu);
  (isUltra ? reference.CutinDozuzuUr : reference.CutinDozuzuSr)->SetActive(true);
  co_await Seconds(1.5f);
  // A skip during the wait ends the method here, before the effect starts and before the orb is
  // repainted.
  if (isSkip) co_return;
  (isUltra ? reference.CutinDozuzuEffectUr : reference.CutinDozuzuEffectSr)->SetActive(true);
  co_await Seconds(0.7f);

  const Ref<SceneObject> orb = instantiatedUnitList.at(unitIndex);
  if (unit.IsBeast()) {
    SetOrbTexture(orb, "LC_GachaDraegg/GachaDraegg", isUltra ? "GachaEgg2_tx" : "GachaEgg1_tx");
    for (const char* light : EGG_LIGHTS) SetOrbTexture(orb, light, isUltra ? "GachaLight2_tx" : "GachaLight1_tx");
  } else {
    SetOrbTexture(orb, "LC_GachaOrb/GachaOrbBase", isUltra ? "GachaOrb3_tx" : "GachaOrb2_tx");
  }
}

Routine NormalGachaMain::openOrbs() {
  NormalGachaReference& reference = *normalGachaReference;
  // Cleared for each unit, so that a tap on the previous one does not carry over to this one.
  isEachOrbSkip = false;
  normalGahcaGesture.SetTapAction([this] { onTap(); });
  const Ref<SceneObject> orb = instantiatedUnitList.at(unitIndex);
  const bool isBeast = CurrentUnit()->IsBeast();
  if (!isSkip) {
    PlaySE(isBeast ? GACHA_SE::Gacha_Egg : GACHA_SE::Gacha_Orb);
    PlayState(orb, isBeast ? "GachaEggOpen" : "GachaOrbOpen");
  }
  co_await waitSkip(1.5f);
  // The flag is read again because a skip can come during the wait above.
  if (isSkip) {
    co_await Seconds(0.1f);
    co_await Seconds(0.3f);
  } else {
    // The flash may still be active from the cut-in or the previous orb. Switching it off for a
    // whole frame makes it start afresh.
    reference.GachaUIFlash->SetActive(false);
    co_await NextFrame();
    reference.GachaUIFlash->SetActive(true);
    reference.GachaUIFlashAnimator->SetEnabled(true);
    reference.GachaUIFlashAnimator->Play("GachaUIFlash", 0);
    co_await Seconds(0.1f);
  }
  reference.BGRootAnimator->Play("BGRotateStop_clip");
  if (!isSkip) orb->SetActive(false);
}

// Characters and dragons sit in two parallel lists, both indexed by the unit's place in the draw,
// so unitIndex must point at an existing unit.
Ref<SceneObject> NormalGachaMain::CurrentModel() const {
  const NormalGachaReference& reference = *normalGachaReference;
  return (CurrentUnit()->IsBeast() ? reference.GachaDragon : reference.GachaChara).at(unitIndex);
}

Ref<Animator> NormalGachaMain::CurrentModelAnimator() const {
  const NormalGachaReference& reference = *normalGachaReference;
  return (CurrentUnit()->IsBeast() ? reference.GachaDragonArrayAnimator : reference.GachaCharaArrayAnimator)
      .at(unitIndex);
}

// Reveals the unit in steps: the model, the sound, badge and frame, the card's face, then the
// balloon and the touch hint. The skip flag is tested anew after the waits, since it can change
// during any of them; texts, frame and effect are set even on a skip.
Routine NormalGachaMain::displayUnit() {
  NormalGachaReference& reference = *normalGachaReference;
  const Rec<IUnit> unit = CurrentUnit();
  co_await Seconds(0.25f);
  // The fairy's sparkles end with the orb that they herald: they went on over the unit's face.
  reference.CutinDozuzuEffectSr->SetActive(false);
  reference.CutinDozuzuEffectUr->SetActive(false);
  const Ref<GachaNumUnit> figure = CurrentModel()->Get<GachaNumUnit>();
  if (!isSkip) {
    AudioManager::PlayBGM(BgmNames::GachaResult);
    // The face stays hidden until the frame for this rarity is up, further down.
    if (figure) figure->ShowCardFace(false);
    CurrentModel()->SetActive(true);
  }
  co_await waitSkip(0.3f);
  if (!isSkip) {
    PlaySE(unit->IsSuperRare()                       ? GACHA_SE::Gacha_SR
           : unit->IsUltraRare() || unit->IsLegend() ? GACHA_SE::Gacha_UR
                                                     : GACHA_SE::Gacha_N_R);
  }
  co_await waitSkip(0.1f);

  // An LG unit shows the UR badge, frame and effect where the scene has none of its own.
  const int badge = PieceIndex(unit->Rarity - 1, std::ssize(reference.GachaUIRarity));
  if (unit->IsNormal() || unit->IsRare()) SetAlpha(reference.GachaUIRarity.at(badge), FAINT);
  if (!isSkip) {
    reference.GachaUIRarity.at(badge)->SetActive(false);
    reference.GachaUIRarity.at(badge)->SetActive(true);
  }
  for (const Ref<SceneObject>& frame : reference.GachaUIFrame) frame->SetActive(false);
  reference.GachaUIFrame.at(PieceIndex(unit->Rarity - 1, std::ssize(reference.GachaUIFrame)))->SetActive(true);
  if (figure) figure->ShowCardFace(true);
  co_await waitSkip(0.3f);

  if (!isSkip) {
    reference.GachaUIBalloon->SetActive(true);
    reference.GachaUIBalloonAnimator->Play("UIBalloon", 0);
  }
  reference.GachaUIBalloonCost->SetText(Extentions::ToCommaString(unit->Cost));
  reference.GachaUIBalloonName->SetText(unit->Label);
  reference.CharaEffect.at(PieceIndex(unit->Rarity - 1, std::ssize(reference.CharaEffect)))->SetActive(true);
  // The cast gives null for a unit that is not a Card. Such units, and beasts, speak their flavor
  // text instead of the card's line.
  const auto* card = dynamic_cast<const Card*>(unit.Get());
  reference.GachaUIBalloonText->SetText(unit->IsBeast() || !card ? unit->FlavorText : card->TalkAppear);
  co_await waitSkip(0.3f);
  co_await showUISuggestTouch();
  // A tap action is spent by one release, so the one set in openOrbs may be gone by now. This one
  // takes the tap that leaves the unit.
  normalGahcaGesture.SetTapAction([this] { onTap(); });
}

Routine NormalGachaMain::prepareNextUnit() {
  NormalGachaReference& reference = *normalGachaReference;
  // A skipped unit may never have opened its balloon, so the exit plays only when it is up.
  if (reference.GachaUIBalloon->ActiveSelf()) reference.GachaUIBalloonAnimator->Play("GachaUIBalloonExit", 0);
  if (!isSkip) {
    const Ref<Animator> leaving = CurrentModelAnimator();
    leaving->SetEnabled(true);
    leaving->Play("GachaCharaLeave", 0);
  }
  reference.GachaUISuggestTouch->SetActive(false);
  for (const Ref<SceneObject>& badge : reference.GachaUIRarity) badge->SetActive(false);
  for (const Ref<SceneObject>& effect : reference.CharaEffect) effect->SetActive(false);
  // The frame goes with its unit: left standing it framed an empty card over the next orbs and the fairy's cut-in.
  for (const Ref<SceneObject>& frame : reference.GachaUIFrame) frame->SetActive(false);
  if (const Ref<GachaNumUnit> figure = CurrentModel()->Get<GachaNumUnit>()) figure->ShowCardFace(false);
  if (!isSkip) {
    // The turn is worked out from the leaving unit's index, and CurrentModel follows unitIndex, so
    // all the work on the leaving unit must come before the increment. On a skip the ring and the
    // index stay where they are.
    setEaseOutCubic(static_cast<float>(unitList.size()), unitIndex);
    ++unitIndex;
  }
  co_await Seconds(0.5f);
}

// Restarts the hint from nothing: nearly transparent, switched off with its animator for a frame,
// then switched on and played from the start.
Routine NormalGachaMain::showUISuggestTouch() {
  NormalGachaReference& reference = *normalGachaReference;
  SetAlpha(reference.GachaUISuggestTouch, FAINT);
  reference.GachaUISuggestTouch->SetActive(false);
  reference.GachaUISuggestTouchAnimator->SetEnabled(false);
  co_await NextFrame();
  reference.GachaUISuggestTouch->SetActive(true);
  reference.GachaUISuggestTouchAnimator->SetEnabled(true);
  reference.GachaUISuggestTouchAnimator->Play("Kyouka_Touch", 0);
}

void NormalGachaMain::setEaseOutCubic(float count, int index) {
  // The target is an absolute angle, not a further turn. With 5 units the step is 72, so leaving
  // index 1 turns the ring to 144; with 7 the step is cut to 51.4 and the same index gives 102.8.
  const float angle = (index + 1) * RingStep(count);
  Tween::RotateTo(normalGachaReference->ScriptCtrl, {0, angle, 0}, {.duration = CAROUSEL_TURN, .ease = Ease::OutCubic});
}

// Sends the last unit aside before another presentation. unitIndex must still point at that unit.
// After a skip, or with no units, only the clean-up at the end runs, without waiting.
Routine NormalGachaMain::slideLastCharactor() {
  if (!isSkip && !unitList.empty()) {
    const Ref<SceneObject> model = CurrentModel();
    if (model && model->ActiveSelf()) {
      // The unit slides aside alone, as it leaves between two units: its frame and its card's face go at once.
      for (const Ref<SceneObject>& frame : normalGachaReference->GachaUIFrame) frame->SetActive(false);
      if (const Ref<GachaNumUnit> figure = model->Get<GachaNumUnit>()) figure->ShowCardFace(false);
      const Ref<Animator> animator = CurrentModelAnimator();
      // The animator is off for one frame so that the slide starts afresh instead of going on from
      // the state it was in.
      animator->SetEnabled(false);
      co_await NextFrame();
      animator->SetEnabled(true);
      animator->Play("GachaCharaSlide", 0);
    }
    co_await Seconds(0.5f);
  }
  // The last unit's frame and its "next" hint go with it: the presentation that follows plays where they stood, and a
  // skip leaves no unit in them.
  NormalGachaReference& reference = *normalGachaReference;
  reference.GachaUISuggestTouch->SetActive(false);
  for (const Ref<SceneObject>& frame : reference.GachaUIFrame) frame->SetActive(false);
}

}  // namespace olvane
