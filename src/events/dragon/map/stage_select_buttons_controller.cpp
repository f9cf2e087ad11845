/*
 * Runs a row of stage cards that the player swipes or taps through, together with its page
 * indicators, its arrows and the world map that slides behind it. `stageNumber` holds the index of
 * the centred card, and card i belongs at line position i - stageNumber, so 0 is the centre and -1
 * its left neighbour. A touch goes from OnPress through OnDrag to FingerUp, which opens the
 * centred stage, centres another card or sends the cards back. Changes of stage pass through
 * MoveStageTo, which gives the cards their new positions and then calls settle to bring
 * indicators, arrows and map into line.
 */
#include "events/dragon/map/stage_select_buttons_controller.h"

#include <algorithm>
#include <cmath>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/per_run.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/input/touch_area.h"
#include "engine/input/touches.h"
#include "engine/render/drawable.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/map/dragon_battle_prepare_page.h"
#include "framework/times.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_encount_pattern.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/units/beast.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float SCALE_STEP = 0.2f;
constexpr float TAP_GROWTH = 0.02f;
constexpr float TAP_GROWTH_MAX = 0.05f;
constexpr int TOP_DEPTH = 100;
constexpr char ACTIVE_STATE[] = "Active";
constexpr char PROBABILITY_UP_BALLOON[] = "bg_probability_up";
constexpr char PROBABILITY_UP_LABEL[] = "ico_probability_up";

// The centred stage, kept from one visit of the map to the next.
PerRun<int> stageNumber;

// The scale falls by 0.2 for each place away from the centre: with no extra, x = 0 gives 1 and x =
// LINE_WIDTH or -LINE_WIDTH gives 0.8. `extra` is the growth of a held card.
float ScaleAt(float x, float extra) { return 1 - SCALE_STEP * std::abs(x / StageButton::LINE_WIDTH) + extra; }

}  // namespace

DEFINE_COMPONENT(MapController, FIELDS(TransitionTime));
DEFINE_COMPONENT(MapIndicator);
DEFINE_COMPONENT(StageButton, FIELDS(ColorFadeStep, RemainTextSpacing), ACTIONS(OnTapReleased));
DEFINE_COMPONENT(StageSelectButtonsController,
                 FIELDS(StageSelectButtonTemplate, MapIndicatorTemplate, IndicatorSpacing, IndicatorVerticalPos),
                 ACTIONS(OnClickLeftButton, OnClickRightButton));

// The world map.

void MapController::Start() {
  const TimeZoneType zone = BackGroundUtil::TimeZone();
  // Whatever is neither evening nor night counts as day, so one of the three sets is shown for any
  // zone.
  for (const auto& object : DayTimeSceneObjects)
    object->SetActive(zone != TimeZoneType::Evening && zone != TimeZoneType::Night);
  for (const auto& object : EveningTimeSceneObjects) object->SetActive(zone == TimeZoneType::Evening);
  for (const auto& object : NightTimeSceneObjects) object->SetActive(zone == TimeZoneType::Night);
}

void MapController::MoveTo(int positionIndex) {
  if (positionIndex < 0 || positionIndex >= static_cast<int>(StagePositions.size())) return;
  // The earlier move is stopped first, otherwise two routines would write the same positions in
  // one frame.
  moving.Stop();
  moving = MoveImpl(StagePositions[positionIndex]->LocalPosition());
}

Routine MapController::MoveImpl(Vec3 target) {
  // Each object glides from where it stands now, so a move that interrupts another starts without
  // a jump. Depth is kept by reusing the object's own z in the target.
  std::vector<Vec3> starts;
  for (const auto& object : MapObjects) starts.push_back(object->LocalPosition());
  for (float t = 0; t < TransitionTime; t += Clock::DeltaTime()) {
    const float eased = Eased(Ease::InCirc, t / TransitionTime);
    for (std::size_t i = 0; i < MapObjects.size(); ++i) {
      MapObjects[i]->SetLocalPosition(starts[i] + (Vec3(target.x, target.y, starts[i].z) - starts[i]) * eased);
    }
    co_await NextFrame();
  }
  // The loop ends before the eased share is set to 1, so the exact target is written here. With a
  // TransitionTime of 0 this line alone does the move.
  for (const auto& object : MapObjects) object->SetLocalPosition(target.x, target.y);
}

Vec2 MapController::Offset() const { return MapObjects.empty() ? Vec2(0) : Vec2(MapObjects[0]->LocalPosition()); }

// An index outside the list is ignored; the carousel passes an area's Id here directly.
void MapController::SetBattleSpotActive(int spotIndex, bool active) {
  if (spotIndex >= 0 && spotIndex < static_cast<int>(BattleSpots.size())) BattleSpots[spotIndex]->SetActive(active);
}

void MapIndicator::Apply(int centred) {
  PageOnSprite->SetActive(pageNumber == centred);
  PageOffScript->SetActive(pageNumber != centred);
}

// One stage.

void StageButton::Init(Rec<DragonBattleMap> area, float position, const Data& mapAnswer) {
  dragonBattleMap = std::move(area);
  schedule = dragonBattleMap->CurrentSchedule();
  data = mapAnswer;
  // LoadPictures chooses its dragon only after the map picture's load, from what the balloon
  // methods below have stored by then.
  LoadPictures();
  TimeLabel->SetText(
      Format("{0}[FFFF80] {1}[-]", schedule ? schedule->Label : std::string(), dragonBattleMap->GetTermLabel()));
  nextLinePosition = position;
  place(position);
  StageName->SetText(dragonBattleMap->Label);
  tint();
  ShowGuerrillaBalloon();
  // The guerrilla balloon takes precedence: when it is shown, neither the picked up dragon nor the
  // HighCost mark is worked out.
  if (!isExistGuerilla) ShowPickedUpBalloon();
}

Routine StageButton::LoadPictures() {
  co_await ImageDownloadManager::LoadTexture(CreateImageInfo(dragonBattleMap, MAP_PING_TYPE::Map), FieldPictTexture);
  const Rec<Dragon> shown = guerrillaDragon ? guerrillaDragon : pickedUpDragon;
  if (shown && shown->Beast()) {
    const Ref<Picture> target = guerrillaDragon ? GuerrillaDragonTexture.Get() : PickedUpDragonTexture.Get();
    co_await ImageDownloadManager::LoadTexture(
        CreateImageInfo(Rec<IUnit>(shown->Beast()), BEAST_PING_TYPE::Combined, false), target);
  }
}

void StageButton::ShowGuerrillaBalloon() {
  if (!ApiCommon::GuerrillaOpen(data)) return;
  for (const DragonBattleGuerrillaInfo& info : ApiCommon::GetGuerrillaInfos(data)) {
    // An entry without a known remaining amount is skipped like one that has run out. The first
    // entry left for this area wins.
    if (!info.Guerrilla || !info.RemainAmount || *info.RemainAmount <= 0) continue;
    if (info.Guerrilla->DragonBattleMapId != dragonBattleMap->Id) continue;
    isExistGuerilla = true;
    GuerrillaBalloon->SetActive(true);
    const std::string stock = std::to_string(*info.RemainAmount);
    GuerrillaDragonStockLabel->SetText(stock);
    // The texts on both sides of the number make room for its digits. A stock of 5 moves nothing;
    // 120 has three digits, so each side moves out by (3 - 1) * RemainTextSpacing / 2, one full
    // spacing. The shift adds to the current position, so it must be applied once per card.
    const float shift = static_cast<float>(stock.size() - 1) * RemainTextSpacing / 2;
    RemainLabelObjLeft->SetLocalX(RemainLabelObjLeft->LocalPosition().x - shift);
    RemainLabelObjRight->SetLocalX(RemainLabelObjRight->LocalPosition().x + shift);
    guerrillaDragon = info.Guerrilla->Dragon();
    return;
  }
}

void StageButton::ShowPickedUpBalloon() {
  const Rec<DragonBattleEncountPatternGroup> group = schedule ? schedule->DragonBattleEncountPatternGroup() : nullptr;
  if (!group) return;
  // Set before the exits below, so the mark appears even when no dragon is picked up or its term
  // is closed.
  HighCost->SetActive(group->IsExistsHighCostSr());
  Rec<DragonBattleEncountPattern> pickup;
  for (const auto& pattern : group->DragonBattleEncountPatterns()) {
    // Only the first pattern marked as a pickup counts. If its dragon is out of term, no later one
    // is tried.
    if (pattern->Pickup) {
      pickup = pattern;
      break;
    }
  }
  const Rec<Dragon> dragon = pickup ? pickup->Dragon() : nullptr;
  if (!dragon || !EventTerm::InTerm(*dragon, Times::Now())) return;
  PickedUpBalloon->Object()->SetActive(true);
  pickedUpDragon = dragon;
  if (dragon->IsHighCostSr()) {
    PickedUpBalloon->SetSprite(PROBABILITY_UP_BALLOON);
    PickedUpLabel->SetSprite(PROBABILITY_UP_LABEL);
  }
}

// Puts the card at rest. The x position is set first because ApplyScale reads it back.
// `linePosition` changes only here, so during a drag or a glide it still names the last place of
// rest.
void StageButton::place(float position) {
  Object()->SetLocalX(position * LINE_WIDTH);
  linePosition = position;
  ApplyScale();
  ApplyDepth(position);
}

void StageButton::ApplyScale() {
  const float x = Object()->LocalPosition().x;
  const float scale = ScaleAt(x, additionalExtRate);
  Object()->SetLocalScale(Vec3(scale, scale, 1));
  // Gone by half a place from the centre, before the centred card's edge reaches the texts.
  CentreTexts->SetAlpha(std::clamp(1 - 2 * std::abs(x / LINE_WIDTH), 0.f, 1.f));
}

// Gives each distance from the centre its own band of depths, so the panels of neighbouring cards
// don't interleave. With 3 panels the centred card gets 100, 99 and 98, and a card one place away
// gets 97, 96 and 95.
void StageButton::ApplyDepth(float position) {
  const int n = static_cast<int>(PanelsForChangingDepth.size());
  const int distance = static_cast<int>(std::abs(std::round(position)));
  for (int k = 0; k < n; ++k) PanelsForChangingDepth[k]->SetDepth(TOP_DEPTH - k - n * distance);
}

// Works from the place the card is heading for, so the colour changes as a glide begins. Sprites
// and textures darken, while labels keep their colour and lose opacity instead.
void StageButton::tint() {
  const float f = 1 - ColorFadeStep * std::abs(nextLinePosition);
  for (const auto& sprite : SpritesForColorTint) sprite->SetColor({f, f, f, 1});
  for (const auto& texture : TexturesForColorTint) texture->SetColor({f, f, f, 1});
  FieldPictTexture->SetColor({f, f, f, 1});
  for (const auto& label : LabelsForColorTint) {
    Color color = label->GetColor();
    color.a = f;
    label->SetColor(color);
  }
}

void StageButton::SetNextLinePosition(float position) {
  nextLinePosition = position;
  ApplyDepth(position);
  // A glide that is already running keeps its old target, but it ends with
  // place(nextLinePosition), so the card still finishes at the newest position.
  if (!movingCoroutine.IsRunning()) movingCoroutine = MoveImpl();
}

Routine StageButton::MoveImpl() {
  // Starting from the card's actual position and scale lets the same routine bring back a card
  // that a drag has left between places.
  const Vec3 start = Object()->LocalPosition();
  const Vec3 startScale = Object()->LocalScale();
  const float targetX = nextLinePosition * LINE_WIDTH;
  const float targetScale = ScaleAt(targetX, additionalExtRate);
  tint();
  for (float t = 0; t < MOVE_TIME; t += Clock::DeltaTime()) {
    const float share = t / MOVE_TIME;
    Object()->SetLocalX(start.x + (targetX - start.x) * share);
    const float scale = startScale.x + (targetScale - startScale.x) * share;
    Object()->SetLocalScale(Vec3(scale, scale, 1));
    co_await NextFrame();
  }
  place(nextLinePosition);
  tint();
}

void StageButton::MoveLinePosition(float distance) {
  // The distance is measured from the place of rest and not added to the last frame's position, so
  // repeated calls with the same value don't drift.
  Object()->SetLocalX(distance * StageSelectButtonsController::DRAG_UNITS + linePosition * LINE_WIDTH);
  ApplyScale();
}

bool StageButton::Covers(Vec2 screen) const {
  const std::optional<Vec2> finger = Placement(*Object()).ScreenToLocal(screen);
  const Vec2 size = Object()->Size();
  // The rectangle is taken in the card's own space, around its pivot: with a pivot of (0.5, 0.5)
  // and a size of 200 by 100 it begins at (-100, -50). A point that can't be converted counts as
  // outside.
  return finger && Rect::FromSize(-Object()->Pivot() * size, size).Contains(*finger);
}

void StageButton::Tapped() {
  TutorialManager::Resume();
  isRunningTapAction = true;
  // The routine is hosted on the page manager and not on the card, which is why GrowImpl and
  // ShrinkImpl test `self` before touching a member on each frame.
  GrowImpl().HostOn(PageManager::Instance());
}

void StageButton::Swiped() {
  isRunningTapAction = false;
  ShrinkImpl().HostOn(PageManager::Instance());
}

Routine StageButton::GrowImpl() {
  const Ref<StageButton> self = this;
  // `isRunningTapAction` keeps growing and shrinking from working against each other, as each loop
  // ends when the flag turns. Growth goes 0.02, 0.04, 0.05 over three frames and then holds until
  // Swiped is called.
  while (self && isRunningTapAction && Touches::Held() && additionalExtRate < TAP_GROWTH_MAX) {
    additionalExtRate = std::min(TAP_GROWTH_MAX, additionalExtRate + TAP_GROWTH);
    ApplyScale();
    co_await NextFrame();
  }
}

Routine StageButton::ShrinkImpl() {
  const Ref<StageButton> self = this;
  while (self && !isRunningTapAction && additionalExtRate > 0) {
    additionalExtRate -= TAP_GROWTH;
    // Steps of 0.02 from 0.05 would pass below zero, so the last one is cut off at 0 and the card
    // returns to its plain scale.
    if (additionalExtRate <= 0) additionalExtRate = 0;
    ApplyScale();
    co_await NextFrame();
  }
}

void StageButton::OnTapReleased() {
  AudioManager::PlayUiSE(UI_SE::OK);
  // During the tutorial the tap still sounds, but the scene doesn't change from here.
  if (TutorialManager::NowTutorial()) return;
  PageManager::GoScene<DragonBattlePreparePage>({.map = dragonBattleMap}, {.refreshType = REFRESH_TYPE::Force});
}

// The carousel.

int StageSelectButtonsController::StageNumber() { return *stageNumber; }

// Builds one card and one indicator per open area, in the order of `maps`, so an index into either
// list is a stage number. A remembered stage of 4 with 3 areas open becomes 2. With no areas it
// becomes -1, which centred() answers with null.
void StageSelectButtonsController::Init(Ref<MapController> worldMap, const Data& data) {
  const RecList<DragonBattleMap> maps = DragonBattleMap::CurrentMaps();
  maxStageNumber = static_cast<int>(maps.size());
  map = std::move(worldMap);
  // Fewer areas may be open than at the last visit.
  *stageNumber = maxStageNumber == 0 ? -1 : std::clamp(*stageNumber, 0, maxStageNumber - 1);
  for (int i = 0; i < maxStageNumber; ++i) {
    const Ref<StageButton> button = StageSelectButtonTemplate.Instantiate<StageButton>(ButtonRoot);
    button->Init(maps[i], static_cast<float>(i - *stageNumber), data);
    stageButtonList.push_back(button);
    const Ref<MapIndicator> indicator = MapIndicatorTemplate.Instantiate<MapIndicator>(IndicatorRoot);
    // The row of indicators is centred on x = 0: three of them at a spacing of 40 stand at -40, 0
    // and 40.
    indicator->Object()->SetLocalPosition(
        static_cast<float>(i) * IndicatorSpacing - IndicatorSpacing * static_cast<float>(maxStageNumber - 1) / 2,
        indicator->Object()->LocalPosition().y + IndicatorVerticalPos);
    indicator->Init(i);
    indicators.push_back(indicator);
    if (map) map->SetBattleSpotActive(static_cast<int>(maps[i]->Id), true);
  }
  ApplyRequiredMp();
  settle();
  OnEnable();
}

void StageSelectButtonsController::OnEnable() {
  for (const auto& info : StageInfoObjects) info->Play(ACTIVE_STATE, 1);
}

void StageSelectButtonsController::ApplyRequiredMp() {
  const Ref<StageButton> button = centred();
  const Rec<DragonBattleMapSchedule> schedule = button ? button->Map()->CurrentSchedule() : nullptr;
  const Rec<DragonBattleEncountPatternGroup> group = schedule ? schedule->DragonBattleEncountPatternGroup() : nullptr;
  // The label is emptied when there is no centred card, schedule or group, so it can't keep the
  // cost of the stage before.
  RequiredMPLabel->SetText(group ? Format("消費MP : {0}", group->Mp) : std::string());
}

void StageSelectButtonsController::settle() {
  ApplyIndicators();
  ApplyArrows();
  if (const Ref<StageButton> button = centred(); button && map) map->MoveTo(button->Map()->MapPos);
}

Ref<StageButton> StageSelectButtonsController::centred() const {
  const int number = *stageNumber;
  if (number < 0 || number >= static_cast<int>(stageButtonList.size())) return nullptr;
  return stageButtonList[number];
}

void StageSelectButtonsController::moveStageButton(bool right) {
  if (TutorialManager::NowTutorial()) return;
  MoveStageTo(*stageNumber + (right ? 1 : -1));
}

void StageSelectButtonsController::MoveStageTo(int number) {
  // Moving from stage 1 to 2 sends card 2 from position 1 to 0 and card 1 from 0 to -1. A number
  // past either end, or the current one, sends the cards back to rest, which undoes a drag at the
  // edge of the row.
  if (number >= 0 && number < maxStageNumber && number != *stageNumber) {
    *stageNumber = number;
    for (int i = 0; i < static_cast<int>(stageButtonList.size()); ++i) {
      stageButtonList[i]->SetNextLinePosition(static_cast<float>(i - *stageNumber));
    }
    for (const auto& info : StageInfoObjects) info->Play(ACTIVE_STATE, 0);
    ApplyRequiredMp();
  } else {
    for (const auto& button : stageButtonList) button->SetNextLinePosition(button->LinePosition());
  }
  settle();
}

void StageSelectButtonsController::ApplyArrows() {
  const bool left = *stageNumber > 0;
  // With no stage the number is -1, and the first test keeps the right arrow off. With a single
  // stage both arrows are off.
  const bool right = *stageNumber >= 0 && *stageNumber < maxStageNumber - 1;
  // An arrow is its own sprite.
  LeftButtonCollider->SetEnabled(left);
  if (const auto sprite = LeftButtonCollider->Object()->Get<Drawable>()) sprite->SetAlpha(left ? 1 : 0);
  RightButtonCollider->SetEnabled(right);
  if (const auto sprite = RightButtonCollider->Object()->Get<Drawable>()) sprite->SetAlpha(right ? 1 : 0);
}

void StageSelectButtonsController::ApplyIndicators() {
  for (const auto& indicator : indicators) indicator->Apply(*stageNumber);
}

Ref<StageButton> StageSelectButtonsController::PressedAt(Vec2 screen) const {
  // The nearer a card stands to the centre, the more of the others it covers.
  for (int distance = 0; distance < maxStageNumber; ++distance) {
    // Looks outwards from the centre, left before right: with four cards and number 1 centred the
    // order is 1, 0, 2, 3. Distance 0 tests the centred card twice, which changes nothing.
    for (const int number : {*stageNumber - distance, *stageNumber + distance}) {
      if (number < 0 || number >= static_cast<int>(stageButtonList.size())) continue;
      if (stageButtonList[number]->Covers(screen)) return stageButtonList[number];
    }
  }
  return centred();
}

void StageSelectButtonsController::OnPress(bool down) {
  if (!down) return FingerUp();
  fingerDown = true;
  startPos = Touches::Pointer();
  delta = 0;
  // A card beside the centre is brought to it; during the lesson only the centred one answers.
  pressed = TutorialManager::NowTutorial() ? centred() : PressedAt(startPos);
  if (pressed && pressed == centred()) pressed->Tapped();
}

void StageSelectButtonsController::OnDrag(Vec2 moved) {
  // Set before the tutorial check, so a drag during the lesson moves no card and isn't taken for a
  // tap either.
  wasDragging = true;
  if (TutorialManager::NowTutorial()) return;
  // The whole way from the point of the press is used, not `moved`, because MoveLinePosition
  // expects an offset from the place of rest.
  delta = (Touches::Pointer().x - startPos.x) / DRAG_PIXELS;
  for (const auto& button : stageButtonList) button->MoveLinePosition(delta);
}

void StageSelectButtonsController::OnDragEnd() { FingerUp(); }

// Taps are handled in FingerUp, so acting here as well would answer one tap twice.
void StageSelectButtonsController::OnClick() {}

void StageSelectButtonsController::FingerUp() {
  // Both the release and the end of a drag lead here. The first to arrive clears the flag and the
  // second does nothing.
  if (!fingerDown) return;
  fingerDown = false;
  const Ref<StageButton> button = centred();
  // Undoes the growth from OnPress before anything else, whether the touch was a tap or a drag.
  if (button) button->Swiped();
  if (!wasDragging) {
    // A press that found no card was already given the centred one by PressedAt, so `pressed` is
    // null only when nothing is centred, and then nothing opens.
    if (!pressed || pressed == button) {
      if (button) button->OnTapReleased();
    } else {
      MoveStageTo(static_cast<int>(std::ranges::find(stageButtonList, pressed) - stageButtonList.begin()));
    }
    return;
  }
  wasDragging = false;
  // A short drag changes no stage and the cards glide back. Beyond the threshold, a finger moving
  // left gives a negative delta and brings in the next card from the right.
  if (std::abs(delta) < SWIPE_THRESHOLD) {
    for (const auto& each : stageButtonList) each->SetNextLinePosition(each->LinePosition());
  } else if (delta < -SWIPE_THRESHOLD) {
    moveStageButton(true);
  } else if (delta > SWIPE_THRESHOLD) {
    moveStageButton(false);
  }
}

}  // namespace olvane
