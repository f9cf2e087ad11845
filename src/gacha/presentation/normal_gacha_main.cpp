/*
 * Plays the normal draw, from the first sword to the last unit, as a loop over phases.
 * GachaEffectPage calls DataSetInit, then Init, which reads the units, decides the look and loads
 * the pictures, then Enter, which starts the loop. The loop's steps name their successor, while
 * swipes, taps and the skip button change the phase from outside through the shared phaseChanger.
 * Two flags, isSkip and isEachOrbSkip, cut waits short. The END phase sets IsExit, for which the
 * page waits before it starts the special presentation. NormalGachaGesture turns raw touches into
 * the swipe and tap actions.
 */
#include "gacha/presentation/normal_gacha_main.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/input/touches.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/world3d/quad.h"
#include "framework/debug.h"
#include "framework/sampling.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/gacha_scene_parts.h"
#include "gacha/presentation/normal_gacha_reference.h"
#include "model/core/answer.h"
#include "model/gacha/gacha.h"
#include "model/gacha/gacha_api.h"
#include "model/gacha/gacha_data.h"
#include "model/owned/user_card.h"
#include "model/units/iunit.h"
#include "model/units/unit.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using GPhase = NormalGachaMain::GACHA_PHASE;

constexpr float BASE_SWIPE_PIXELS = 150;
constexpr float DESIGN_HEIGHT = 1280;
// The accepted band is 90 plus or minus 22.5, with both ends excluded.
constexpr float MIN_SWORD_ANGLE = 67.5f;
constexpr float MAX_SWORD_ANGLE = 112.5f;
constexpr float FLASH_BEFORE_HIDE = 0.5f;
constexpr float FLASH_AFTER_HIDE = 1.3f;
constexpr float END_WAIT = 0.5f;
constexpr char ORB_CHILD[] = "LC_GachaOrb/GachaOrbBase";
constexpr char EGG_CHILD[] = "LC_GachaDraegg/GachaDraegg";
constexpr std::array ORB_TEXTURES{"GachaOrb0_tx", "GachaOrb1_tx", "GachaOrb2_tx", "GachaOrb3_tx"};
constexpr std::array EGG_TEXTURES{"GachaEgg0_tx", "GachaEgg1_tx", "GachaEgg2_tx"};
constexpr char FLASH_TEMPLATE[] = "GachaUIFlashCommon";
constexpr char STATE_BG_ROTATE_STOP[] = "BGRotateStop_clip";

}  // namespace

// The gesture.

float NormalGachaGesture::SwipeSqrMagnitude(float screenHeight) {
  // Scales the 150 pixels with the screen's height: 2560 gives 150 / (1280 / 2560) = 300, returned
  // squared as 90000, so that the comparison needs no square root.
  const float length = BASE_SWIPE_PIXELS / (DESIGN_HEIGHT / screenHeight);
  return length * length;
}

bool NormalGachaGesture::IsSwordSwipe(const Swipe& swipe, float sqrMagnitude) {
  // Only the length of this vector is used, so the order of the subtraction does not matter here.
  const Vec2 stroke = swipe.start - swipe.end;
  const float angle = swipe.Angle();
  return glm::dot(stroke, stroke) > sqrMagnitude && angle > MIN_SWORD_ANGLE && angle < MAX_SWORD_ANGLE;
}

// Expects no swipe handlers left over from an earlier call, because clearSwipeEvent matches ids to
// events by their place in a list of three. The callbacks and the threshold are set before the
// subscription, so the first event finds them ready.
void NormalGachaGesture::SetSwipeAction(std::function<void()> started, std::function<void()> finished) {
  onSwipeStarted = std::move(started);
  onSwipeFinished = std::move(finished);
  swipeSqrMagnitude = SwipeSqrMagnitude(static_cast<float>(Screen::HEIGHT));
  initSwipeEvent();
}

void NormalGachaGesture::initSwipeEvent() {
  const Ref<Destroyable> subscriber = owner;
  // The order of these three is a contract with clearSwipeEvent, which removes index 0 from
  // Swiping, 1 from Down and 2 from Up.
  swipeHandlers.push_back(Touches::Swiping().Add(subscriber, [this](const Swipe& swipe) { onSwiping(swipe); }));
  swipeHandlers.push_back(Touches::Down().Add(subscriber, [this](Vec2) { onTouchDown(); }));
  swipeHandlers.push_back(Touches::Up().Add(subscriber, [this](Vec2) { onTouchUp(); }));
}

void NormalGachaGesture::clearSwipeEvent() {
  if (swipeHandlers.size() == 3) {
    Touches::Swiping().Remove(swipeHandlers[0]);
    Touches::Down().Remove(swipeHandlers[1]);
    Touches::Up().Remove(swipeHandlers[2]);
  }
  swipeHandlers.clear();
}

void NormalGachaGesture::SetTapAction(std::function<void()> tapped) {
  onTapped = std::move(tapped);
  initTapEvent();
}

void NormalGachaGesture::initTapEvent() {
  tapHandlers.push_back(Touches::Up().Add(Ref<Destroyable>(owner), [this](Vec2) { onTap(); }));
}

void NormalGachaGesture::clearTapEvent() {
  for (const HandlerId id : tapHandlers) Touches::Up().Remove(id);
  tapHandlers.clear();
}

void NormalGachaGesture::onSwiping(const Swipe& swipe) {
  // An empty list means that the gesture has finished or was never armed, and a late event is then
  // ignored.
  if (!swipeHandlers.empty() && GachaGestureInput::Accepts() && IsSwordSwipe(swipe, swipeSqrMagnitude)) {
    swipeFinished();
  }
}

// Reached by a long enough stroke and by a lifted finger, whichever comes first. The first call
// empties the list, so the lift that ends a recognised stroke does nothing more. The handlers go
// before the callback runs, which leaves it free to arm the swipe again.
void NormalGachaGesture::swipeFinished() {
  if (swipeHandlers.empty()) return;
  clearSwipeEvent();
  if (onSwipeFinished) onSwipeFinished();
}

void NormalGachaGesture::onTouchDown() {
  if (GachaGestureInput::Accepts() && onSwipeStarted) onSwipeStarted();
}

// A lifted finger finishes the gesture whatever the stroke's length or angle.
void NormalGachaGesture::onTouchUp() {
  if (GachaGestureInput::Accepts()) swipeFinished();
}

// One SetTapAction yields at most one tap. Clearing comes before the callback, so that handlers
// the callback adds for a next tap are not removed with the old ones. A tap that the gate refuses
// leaves the action armed.
void NormalGachaGesture::onTap() {
  if (tapHandlers.empty() || !GachaGestureInput::Accepts()) return;
  clearTapEvent();
  if (onTapped) onTapped();
}

// Set-up.

DEFINE_COMPONENT(NormalGachaMain);

// The special background may be null; the reference's own backgrounds then stay in use.
void NormalGachaMain::DataSetInit(Ref<GachaEffectPage> manager, Data data, std::shared_ptr<IAssets> asset,
                                  Ref<GachaBG> specialBg) {
  BaseGachaMain::DataSetInit(manager, std::move(data), std::move(asset));
  specialGachaBg = specialBg;
}

float NormalGachaMain::RingStep(float count) {
  const float step = 360.0f / count;
  return step == std::floor(step) ? step : std::floor(step * 10) / 10;
}

// One angle for each unit, in negative steps round the circle: four units give -90, -180, -270 and
// 0. The last is written as 0 instead of -360. Two units have a case of their own, as the formula
// would give -180 and 0. One unit gives 0, and none gives an empty list.
std::vector<float> NormalGachaMain::RingAngles(int count) {
  if (count == 2) return {-90, -270};
  std::vector<float> angles;
  for (int i = 0; i < count; ++i) angles.push_back((i + 1) * (-360.0f / count));
  if (!angles.empty()) angles.back() = 0;
  return angles;
}

// Holds an index inside a list: 4 in a list of four gives 3, and -1 gives 0. The inner max keeps
// the upper bound from falling below the lower, which std::clamp does not allow. An empty list
// also gives 0, so the caller must know that an entry exists.
int NormalGachaMain::PieceIndex(int index, int listSize) { return std::clamp(index, 0, std::max(listSize - 1, 0)); }

// The order matters: the look is decided from the units, the backgrounds are picked from the look,
// and the orbs need the look's cut-ins. isReady is set last, and the page goes straight to the
// result when it is not set.
Routine NormalGachaMain::Init() {
  normalGachaReference = Object()->Get<NormalGachaReference>();
  perseUnitData();
  setSkipButtonDelegate();
  // The choice of the look needs at least one unit, so an empty list ends the set-up here.
  if (unitList.empty()) co_return;
  co_await decideEffects();
  setBackgroundImages();
  co_await loadUnitImages();
  isReady = true;
}

void NormalGachaMain::perseUnitData() {
  unitList.clear();
  // The page passes empty data in the tutorial, so this branch must return before the answer is
  // read below.
  if (TutorialManager::NowTutorial()) {
    if (const Rec<UserCard> orb = User::TutorialUrOrb()) unitList.push_back(Unit::Find(orb->CardId));
    return;
  }
  unitList = GachaNormalLotsParam::UnitsOf(m_Data);
  // An answer that does not say whether to shuffle counts as yes. The order fixed here is the one
  // that figures, orbs and cut-ins share by index.
  if (AnswerOf<GachaApi::LotsAnswer>(m_Data)->Shuffle.value_or(true)) unitList = Extentions::Shuffle(unitList);
}

void NormalGachaMain::setSkipButtonDelegate() {
  normalGachaReference->GachaSkipButton->onClick.Add(Bind(this, [this] {
    // Not awaited: the skip runs on by itself while the handler hides the button.
    EndFromSkipBtn();
    normalGachaReference->GachaSkipButton->Object()->SetActive(false);
  }));
  normalGachaReference->GachaSkipButton->Object()->SetActive(false);
}

Routine NormalGachaMain::decideEffects() {
  const Rec<struct Gacha>& gacha = m_Manager->Gacha;
  // A missing gacha or one without a rarity promises nothing. The comparison is strict, so R
  // itself does not count.
  const bool isPromissSR = gacha && gacha->Rarity && *gacha->Rarity > static_cast<int>(IUnit::RARITY::R);
  visualData =
      co_await FindVisualData::GetNormalGachaVisualData(this, unitList, isPromissSR, TutorialManager::NowTutorial());
  // With a changed background the fire is dropped, both at the start and after the sword's
  // evolution, whatever effect was drawn.
  if (m_Manager->IsChangeBackground) {
    visualData.startEffectRank = NormalGachaVisualData::EFFECT_RANK::None;
    visualData.swordEvolutionAfterEffectRank = NormalGachaVisualData::EFFECT_RANK::None;
  }
}

void NormalGachaMain::setBackgroundImages() {
  NormalGachaReference& reference = *normalGachaReference;
  // Pieces are replaced one by one, so a special background that lacks a night picture keeps the
  // normal one for the night.
  if (specialGachaBg) {
    if (const auto day = specialGachaBg->SpecialGachaBGDay()) reference.BgDay = day;
    if (const auto dayKanban = specialGachaBg->SpecialGachaBGDayKanban()) reference.KanbanDay = dayKanban;
    if (const auto night = specialGachaBg->SpecialGachaBGNight()) reference.BgNight = night;
    if (const auto nightKanban = specialGachaBg->SpecialGachaBGNightKanban()) reference.KanbanNight = nightKanban;
  }
  // Picked after the replacement above; done earlier, bg and kanban would still point at the
  // normal pieces.
  const bool isNight = visualData.bgRank == NormalGachaVisualData::BG_RANK::Night;
  bg = isNight ? reference.BgNight : reference.BgDay;
  kanban = isNight ? reference.KanbanNight : reference.KanbanDay;

  using S = NormalGachaVisualData::SWORD_RANK;
  switch (visualData.swordRank) {
    case S::UR: sword = reference.SwordUR; break;
    case S::UR_DRAGON: sword = reference.SwordUR_DRAGON; break;
    case S::SR: sword = reference.SwordSR; break;
    case S::SR_DOZUZU: sword = reference.SwordSR_DOZUZU; break;
    case S::R: sword = reference.SwordR; break;
    case S::N: sword = reference.SwordN; break;
  }
  using C = NormalGachaVisualData::CIRCLE_RANK;
  circle = visualData.circleRank == C::UR   ? reference.CircleUR
           : visualData.circleRank == C::SR ? reference.CircleSR
                                            : reference.CircleNorR;
}

// A template without the named child is logged and keeps the texture it has.
void NormalGachaMain::SetOrbTexture(const Ref<SceneObject>& orb, const char* child, const char* texture) const {
  const Ref<SceneObject> part = orb->Find(child);
  if (!part) return Debug::LogError(fmt::format("gacha: {} has no {}", orb->Name(), child));
  part->Get<Quad>()->SetTexture(m_IAsset->LoadTextureImmediately(texture));
}

Routine NormalGachaMain::loadUnitImages() {
  NormalGachaReference& reference = *normalGachaReference;
  for (int i = 0; i < std::ssize(unitList); ++i) {
    // A picture a frame, so that a ten-draw's answer frame does not read and check them all.
    if (i > 0) co_await NextFrame();
    const Rec<IUnit> unit = unitList[i];
    // Both figure lists are indexed by the unit's place in the draw, not by a count of their own:
    // a beast in third place uses GachaDragon 2, and GachaChara 2 goes unused.
    const Ref<SceneObject> figure = unit->IsBeast() ? reference.GachaDragon.at(i) : reference.GachaChara.at(i);
    const Ref<GachaNumUnit> numUnit = figure->Get<GachaNumUnit>();
    const auto show = [numUnit](TexturePtr texture) {
      if (numUnit) numUnit->SetUnitTexture(std::move(texture));
    };
    if (unit->IsBeast()) {
      co_await ImageDownloadManager::LoadTexture(unit, BEAST_PING_TYPE::Stand, show);
    } else {
      co_await ImageDownloadManager::LoadTexture(unit, CARD_PING_TYPE::Stand512, show);
    }
  }
  // The templates get their textures before they are cloned below.
  for (int k = 0; k < std::ssize(reference.ShelterGachaOrb); ++k) {
    SetOrbTexture(reference.ShelterGachaOrb[k], ORB_CHILD, ORB_TEXTURES.at(PieceIndex(k, ORB_TEXTURES.size())));
  }
  for (int k = 0; k < std::ssize(reference.ShelterDragonEgg); ++k) {
    SetOrbTexture(reference.ShelterDragonEgg[k], EGG_CHILD, EGG_TEXTURES.at(PieceIndex(k, EGG_TEXTURES.size())));
  }
  instantiatedUnitList.clear();
  for (int i = 0; i < std::ssize(unitList); ++i) {
    const IUnit& unit = *unitList[i];
    // Counts ranks from the lowest and goes one lower for a unit with a fairy's cut-in, so its orb
    // first looks poorer than the unit is. Two ranks above the lowest with a cut-in gives 2 - 1 =
    // 1, the second template. The lowest rank with a cut-in gives -1, which PieceIndex raises to
    // 0.
    const int index = unit.Rarity - unit.LowestRarity() - (visualData.fairyCutins.at(i) ? 1 : 0);
    // An LG unit, which has no orb of its own, comes out of the UR one.
    const auto& templates = unit.IsBeast() ? reference.ShelterDragonEgg : reference.ShelterGachaOrb;
    const Ref<SceneObject> slot = reference.GachaCharaPosition.at(i);
    const Ref<SceneObject> orb = templates.at(PieceIndex(index, std::ssize(templates)))->Clone(slot);
    orb->SetLocalPosition(Vec3(0));
    orb->SetActive(false);
    slot->SetLocalPosition(Vec3(0));
    // Kept in step with unitList: entry i is the orb of unit i.
    instantiatedUnitList.push_back(orb);
  }
  const std::vector<float> angles = RingAngles(std::ssize(unitList));
  // Ten units are turned to -36, -72 and so on down to 0. Children beyond the number of units keep
  // their angle.
  for (int i = 0; i < std::ssize(angles) && i < std::ssize(reference.ScriptCtrlChild); ++i) {
    reference.ScriptCtrlChild[i]->SetLocalEuler({0, angles[i], 0});
  }
}

// The phase loop.

void NormalGachaMain::Enter() { mainLoop(); }

// Called each time the loop enters START_WAIT_SWORD. With an evolution cut-in set, the swipe leads
// to the cut-in, after which the loop returns to the wait and arms the swipe anew. With None it
// leads to the drawing of the sword.
void NormalGachaMain::ArmSwipe() {
  normalGahcaGesture.SetSwipeAction(
      [this] {
        if (sword && Alive()) PlayState(sword, "GachaSwordTap");
      },
      [this] {
        // A skip may have ended the show while the swipe was still armed, and END must not be
        // overwritten.
        if (phaseChanger.GachaPhase == GPhase::END) return;
        phaseChanger.GachaPhase =
            visualData.swordEvolutionCutinType == NormalGachaVisualData::SWORD_EVOLUTION_CUTIN_TYPE::None
                ? GPhase::DRAW_SWORD
                : GPhase::SWORD_EVOLUTION_CUT_IN;
      });
}

// One turn of the loop handles one phase and logs its name first.
Routine NormalGachaMain::mainLoop() {
  while (!IsExit) {
    Debug::Log(fmt::format("gacha phase: {}", EnumName(phaseChanger.GachaPhase)));
    switch (phaseChanger.GachaPhase) {
      case GPhase::START:
        co_await displaySword();
        phaseChanger.Change(GPhase::START_WAIT_SWORD);
        break;
      case GPhase::START_WAIT_SWORD:
        ArmSwipe();
        while (phaseChanger.GachaPhase == GPhase::START_WAIT_SWORD) co_await NextFrame();
        break;
      case GPhase::SWORD_EVOLUTION_CUT_IN:
        co_await devilCutIn();
        phaseChanger.Change(GPhase::START_WAIT_SWORD);
        break;
      case GPhase::DRAW_SWORD:
        co_await drawSword();
        phaseChanger.Change(GPhase::LIGHT);
        break;
      case GPhase::LIGHT:
        // Not awaited, unlike its neighbours, so the loop moves on to the orbs at once.
        displayLight();
        phaseChanger.Change(GPhase::DISP_ORB);
        break;
      case GPhase::DISP_ORB:
        co_await displayOrbs();
        phaseChanger.Change(GPhase::CONSECUTIVE_SPREAD_ORB);
        break;
      case GPhase::CONSECUTIVE_SPREAD_ORB:
        co_await moveOrbs();
        phaseChanger.Change(GPhase::CUT_IN_DOZUZU);
        break;
      case GPhase::CUT_IN_DOZUZU:
        if (!isSkip) co_await dozuzuCutIn();
        phaseChanger.Change(GPhase::LIGHTING_ORB);
        break;
      case GPhase::LIGHTING_ORB:
        co_await openOrbs();
        phaseChanger.Change(GPhase::DISPLAY_UNIT);
        break;
      case GPhase::DISPLAY_UNIT:
        co_await displayUnit();
        phaseChanger.Change(GPhase::WAITING_TAP);
        break;
      // Only lets frames pass: a tap or the skip button has to change the phase.
      case GPhase::WAITING_TAP: co_await NextFrame(); break;
      case GPhase::PREPARE_NEXT_UNIT:
        // With ten units, indexes 0 to 8 go on to another unit and 9 goes to the end. A single
        // draw comes to the end at its first unit.
        if (unitIndex < std::ssize(unitList) - 1) {
          co_await prepareNextUnit();
          // The skip button may have been pressed during the wait above. The fairy's effects are
          // then hidden and the remaining units are passed over.
          if (isSkip) {
            normalGachaReference->CutinDozuzuEffectSr->SetActive(false);
            normalGachaReference->CutinDozuzuEffectUr->SetActive(false);
            phaseChanger.Change(GPhase::END);
          } else {
            phaseChanger.Change(GPhase::CUT_IN_DOZUZU);
          }
        } else {
          // When the last tap cut an orb's opening short, a half-second pause is enough; otherwise
          // the touch hint is shown first.
          if (isEachOrbSkip && !isSkip) {
            co_await Seconds(0.5f);
          } else {
            co_await showUISuggestTouch();
          }
          phaseChanger.Change(GPhase::END);
        }
        break;
      case GPhase::END:
        // Set before the waits below, so the page can start the special presentation while this
        // one is still on screen. The clean-up in end() follows half a second later, or in the
        // tutorial only after a page has begun to load.
        IsExit = true;
        if (TutorialManager::NowTutorial()) {
          // The guide speaks over the drawn unit from here, and her box asks for the taps itself.
          normalGachaReference->GachaUISuggestTouch->SetActive(false);
          while (!PageManager::IsLoading()) co_await NextFrame();
        }
        co_await Seconds(END_WAIT);
        end();
        co_return;
    }
  }
}

// Returns at the first frame that finds the time over or either skip flag set. A wait of zero
// passes no frame at all.
Routine NormalGachaMain::waitSkip(float waitTime) {
  const double endTime = Clock::Time() + waitTime;
  while (Clock::Time() < endTime && !isEachOrbSkip && !isSkip) co_await NextFrame();
}

// Without IsGachaEffectUse the phase goes to END at once. Otherwise a flash covers the change: the
// pieces vanish under it after 0.5 seconds, the flash goes 1.3 seconds later, and END follows
// after 1.8 in all.
Routine NormalGachaMain::EndFromSkipBtn() {
  // Set before the first wait, so that steps already running can see it and cut their own waits
  // short.
  isSkip = true;
  if (!m_Manager->IsGachaEffectUse) {
    phaseChanger.Change(GPhase::END);
    co_return;
  }
  normalGachaReference->GachaSkipButton->Object()->SetActive(false);
  flash = m_IAsset->LoadSceneObjectImmediately(FLASH_TEMPLATE).Instantiate();
  flash->SetActive(true);
  co_await Seconds(FLASH_BEFORE_HIDE);
  setObjectsInactive();
  co_await Seconds(FLASH_AFTER_HIDE);
  if (flash) flash->Destroy();
  phaseChanger.Change(GPhase::END);
}

void NormalGachaMain::EndFromSkipBtnStart() { EndFromSkipBtn(); }

// Decides the flag anew at each tap, so a tap in WAITING_TAP clears what an earlier one set. The
// phase is read first, because the change below replaces it. A single draw never sets the flag.
void NormalGachaMain::onTap() {
  const GPhase phase = phaseChanger.GachaPhase;
  isEachOrbSkip =
      !isSingleGacha() && (phase == GPhase::DISP_ORB || phase == GPhase::LIGHTING_ORB || phase == GPhase::DISPLAY_UNIT);
  phaseChanger.Change(GPhase::PREPARE_NEXT_UNIT);
}

// Shared with the special presentations.

void NormalGachaMain::PlayState(const Ref<SceneObject>& piece, std::string_view state) const {
  if (const Ref<Animator> animator = piece->Get<Animator>()) {
    // Switched on first, so that a disabled animator plays the state as well. A piece without an
    // animator is left as it is.
    animator->SetEnabled(true);
    animator->Play(state, 0);
  }
}

// Runs under the skip's flash and again from end(), so it must stay harmless when repeated.
void NormalGachaMain::setObjectsInactive() {
  NormalGachaReference& reference = *normalGachaReference;
  const std::initializer_list<Ref<SceneObject>> pieces{reference.ScriptCtrl,
                                                       reference.GachaCharaRoot,
                                                       reference.GachaDragonRoot,
                                                       reference.ShelterRoot,
                                                       reference.OrbAnimRootSceneObject,
                                                       reference.CutinRoot,
                                                       reference.RarityRoot,
                                                       reference.GachaUIBalloon,
                                                       reference.GachaUISuggestTouch,
                                                       reference.SwipeAlertUI->Object(),
                                                       reference.GachaSkipButton->Object(),
                                                       reference.LightRoot,
                                                       reference.CutinDozuzuEffectSr,
                                                       reference.CutinDozuzuEffectUr};
  for (const Ref<SceneObject>& piece : pieces) {
    piece->SetActive(false);
  }
  reference.BGRootAnimator->Play(STATE_BG_ROTATE_STOP);
}

// After a skip the pieces are hidden already and hiding them again changes nothing; the UI root
// and the sounds are dealt with here.
void NormalGachaMain::end() {
  setObjectsInactive();
  normalGachaReference->UIRoot->SetActive(false);
  normalGachaReference->BGRootAnimator->Play(STATE_BG_ROTATE_STOP);
  AudioManager::StopSE();
  AudioManager::PlayBGM(BgmNames::None);
}

void NormalGachaMain::ActiveSwipeAlert() { normalGachaReference->SwipeAlertUI->Object()->SetActive(true); }

void NormalGachaMain::SetCameraDisabled() { normalGachaReference->CameraCtrl->SetActive(false); }

// Null until Init has picked the background for day or night.
Ref<Animator> NormalGachaMain::GetBgAnimator() const { return bg ? bg->Get<Animator>() : nullptr; }

// Concerns the special background alone; a normal one stays shown.
void NormalGachaMain::SetBgDisabled() {
  if (specialGachaBg) specialGachaBg->Object()->SetActive(false);
}

// The reference sits on the same object as this component, so this switches off that object too.
void NormalGachaMain::SetSceneObjectsDisabled() { normalGachaReference->Object()->SetActive(false); }

// Hides the one picked for day or night, which may come from the special background. Does nothing
// before the pick.
void NormalGachaMain::HideKanban() {
  if (kanban) kanban->SetActive(false);
}

}  // namespace olvane
