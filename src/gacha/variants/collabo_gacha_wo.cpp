/*
 * Runs the presentation of a draw from the wonder box: a drum of balls, the drawn balls, falling
 * counters and the list of prizes won. Init parses the draw and starts mainSequence, which picks
 * the effects, fills the drum, places the drawn balls, binds the actions in
 * CollaboGachaWoReference and then sets isReady. Enter leaves the normal scene, waits for isReady
 * and enables the timeline, whose events reach CollaboGachaWoMain through those actions. The box's
 * counts are those before the draw, and EjectBall subtracts the prizes from them. The end comes
 * with a touch, which sets IsExit.
 */
#include "gacha/variants/collabo_gacha_wo.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/input/touches.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/particles.h"
#include "framework/async_manager.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/gacha/gacha.h"
#include "model/items/item.h"
#include "model/units/iunit.h"
#include "model/units/unit.h"
#include "shell/lists/row_feed.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using Hit = CollaboGachaWonderParam::ParamCollaboWoGacha;
using BoxItem = CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems;

// Values of sort_order, which choose the frame an entry is shown in. They are separate from
// Rarity: the entry in the first slot can itself be of the special class.
constexpr int SLOT_EXTRA = 0;
constexpr int SLOT_SPECIAL = 1;
constexpr int SLOT_FIRST = 2;
// Values of Rarity, the prize's class: a lower number is a better class, which is why ShowWon can
// sort upwards.
constexpr int RARITY_SPECIAL = 1;
constexpr int RARITY_FIRST = 2;
constexpr int RARITY_SECOND = 3;
// Seconds for each half of a counter's animation, swelling and shrivelling; the number changes
// between the two.
constexpr float COUNT_STEP = 0.35f;

constexpr char SPRITE_NAME_UI_FRAME_DOUBLE_ITEM_EX[] = "ui_frame_double_item_ex";
constexpr char SPRITE_NAME_UI_FRAME_DOUBLE_ITEM_1ST[] = "ui_frame_double_item_1st";
constexpr char SCENEOBJECT_NAME_PRIZEITEM[] = "PrizeItem";
// Local offsets for the layout with two icons; UseDoubleIconFrame applies them over the positions
// that the template gives.
constexpr float DOUBLE_SPECIAL_FRAME_X = -140;
constexpr float DOUBLE_FIRST_FRAME_X = 187;
constexpr float DOUBLE_SPECIAL_COUNTER_X = 60;
constexpr float DOUBLE_FIRST_COUNTER_X = 20;
constexpr float DOUBLE_FIRST_ICON_X = 37;
constexpr float DOUBLE_SPECIAL_ICON_X = -22;
constexpr float DOUBLE_SPECIAL_ICON_Y = -3;
constexpr float DOUBLE_SPECIAL_ICON_TURN = 5;
constexpr float DOUBLE_SPECIAL_ICON_SCALE = 0.9f;

// An id of zero counts as no id, just like an unset one, so the kind of a prize is found by
// testing its ids in turn.
bool Has(const OptionalId& id) { return id && *id > 0; }

// Calling an empty std::function throws, so the check is what lets an event arrive with no action
// bound.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

DEFINE_COMPONENT(CollaboGachaWoBall);
DEFINE_COMPONENT(CollaboCachaWoEmitPoint);
DEFINE_COMPONENT(CollaboGachaWoGetUI, ACTIONS(GetUIEffectEndEvent));
DEFINE_COMPONENT(CollaboGachaWoReverseEffect, ACTIONS(ReverseEffectEndEvent, ReverseEffectBallChange));

// These events only pass the end or the turning point of an effect on; mainSequence decides what
// follows by the callbacks it binds.
void CollaboGachaWoGetUI::GetUIEffectEndEvent() { Call(Event_GetActionCallBack); }
void CollaboGachaWoReverseEffect::ReverseEffectEndEvent() { Call(Event_ReverseEffectEndCallback); }
void CollaboGachaWoReverseEffect::ReverseEffectBallChange() { Call(Event_ReverseEffectBallChange); }

DEFINE_COMPONENT(CollaboGachaWoReference,
                 FIELDS(m_ResourceGaragaraBallSpecial, m_ResourceGaragaraBallFirst, m_ResourceGaragaraBallSecond,
                        m_ResourceGaragaraBallOther, m_ResourceSourcerBallSpecial, m_ResourceSourcerBallFirst,
                        m_ResourceSourcerBallSecond, m_ResourceSourcerBallOther),
                 ACTIONS(Event_BallBlink, Event_EjectBall, Event_CutInPlaySE, Event_StartGaraGaraSE,
                         Event_StopGaraGaraSE, Event_StartDischargeBallSE, EnableTouchEventEnd,
                         Event_CheckReverseEffectOrGetEffect, Event_Blank));

// An event before the set-up has registered its action does nothing.
void CollaboGachaWoReference::Event_BallBlink() { Call(m_BallBlinkAction); }
void CollaboGachaWoReference::Event_EjectBall() { Call(m_BallEjectAction); }
void CollaboGachaWoReference::Event_CutInPlaySE() { Call(m_EnterCutInAction); }
void CollaboGachaWoReference::Event_StartGaraGaraSE() { Call(m_StartGaraGaraSE); }
void CollaboGachaWoReference::Event_StopGaraGaraSE() { Call(m_StopGaraGaraSE); }
void CollaboGachaWoReference::Event_StartDischargeBallSE() { Call(m_StartDischargeBallSE); }
void CollaboGachaWoReference::EnableTouchEventEnd() { Call(m_EnableTouchEventEndAction); }
void CollaboGachaWoReference::Event_CheckReverseEffectOrGetEffect() { Call(m_CheckReverseEffectOrGet); }
void CollaboGachaWoReference::Event_Blank() { Debug::Log("Blank"); }

DEFINE_COMPONENT(CollaboGachaWoMain,
                 ACTIONS(StartAnimationSpecialLabel, StartAnimationFirstLabel, StartAnimationRemainAllLabel));

// Number of plain balls for the drum, falling in steps as the box empties. With maxBalls 50 and
// padding 5, a fill of 0.9 gives 55 and a fill of 0.5 gives 5 + 50 × 0.6 = 35. The bounds are
// exclusive, so exactly 0.8 takes the 0.8 share. An empty box still shows the lowest share, and a
// fill above 1 gives no plain balls at all.
int CollaboGachaWoMain::OrdinaryBalls(float fill, int maxBalls, int padding) {
  if (fill > 1.0f) return 0;
  if (fill > 0.8f) return maxBalls + padding;
  const float share = fill > 0.6f ? 0.8f : fill > 0.4f ? 0.6f : fill > 0.2f ? 0.4f : 0.15f;
  return padding + static_cast<int>(static_cast<float>(maxBalls) * share);
}

// Equal indices return before either is checked; otherwise at() throws for an index outside the
// list.
void CollaboGachaWoMain::swapIndexInList(std::vector<int>& list, int a, int b) {
  if (a != b) std::swap(list.at(a), list.at(b));
}

// The first id that a has, in the order beast, card, item, decides what is compared. If b lacks
// that id the optionals differ and the answer is false; a prize with no id matches nothing, not
// even itself. Class and amount play no part.
bool CollaboGachaWoMain::SamePrize(const Hit& a, const Hit& b) {
  if (Has(a.BeastId)) return a.BeastId == b.BeastId;
  if (Has(a.CardId)) return a.CardId == b.CardId;
  if (Has(a.ItemId)) return a.ItemId == b.ItemId;
  return false;
}

// The same prize may be in the box in two classes (gems as the special prize and as the second): a ball is the entry
// of its own class, and of the first entry of its prize only when no entry has that class.
Rec<BoxItem> CollaboGachaWoMain::EntryOf(const Hit& hit, bool framedOnly) const {
  // Remembers the first entry of the prize in case no entry of the right class turns up. With
  // framedOnly, entries at sort_order 0 or below are passed over, so the extra prize never counts
  // for a frame's counter. The result is null when nothing matches, and callers must check it.
  Rec<BoxItem> anyClass;
  for (const Rec<BoxItem>& entry : m_GachaParam.Box) {
    if ((framedOnly && entry->sort_order <= 0) || !SamePrize(hit, *entry)) continue;
    if (entry->Rarity == hit.Rarity) return entry;
    if (!anyClass) anyClass = entry;
  }
  return anyClass;
}

Routine CollaboGachaWoMain::Init() {
  m_Manager->IsGachaEffectUse = true;
  m_GachaParam.setParseData(m_Data);
  // A draw takes one, five or ten prizes out of the box: the drum lets out no more balls than that.
  auto& hits = m_GachaParam.Hit_Items;
  hits.resize(RowFeed::Shown(hits.size(), MAX_HITS, "The wonder box's draw"));
  // Must be set before mainSequence starts, which dereferences it at once.
  m_Reference = Object()->Get<CollaboGachaWoReference>();
  // Not awaited: Init ends while the drum is still filling over many frames, and isReady tells
  // when the set-up is complete.
  mainSequence();
  co_return;
}

Routine CollaboGachaWoMain::mainSequence() {
  CollaboGachaWoReference& reference = *m_Reference;
  const auto& hits = m_GachaParam.Hit_Items;
  const auto& box = m_GachaParam.Box;
  m_LotteryMachineData = {};
  int boxRemain = 0;
  int boxMax = 0;
  // An extra prize beside the special one takes the frame with two icons.
  layout = std::ranges::any_of(box, [](const Rec<BoxItem>& entry) { return entry->sort_order == SLOT_EXTRA; })
               ? PRIZE_LEFT_FRAME_LAYOUT::DOUBLE_ICON
               : PRIZE_LEFT_FRAME_LAYOUT::SINGLE_ICON;
  // The layout is settled before this loop because the extra entry may come after the first
  // prize's entry. Decided on the way, the single-icon sprite could be put on a frame that belongs
  // to the double layout.
  for (const Rec<BoxItem>& entry : box) {
    boxRemain += entry->RemainCount;
    boxMax += entry->LimitCount;
    if (entry->sort_order == SLOT_EXTRA) {
      extraEntry = entry;
      UseDoubleIconFrame();
    }
    if (entry->sort_order == SLOT_SPECIAL) {
      // The count before this draw; the label starts from it and EjectBall lowers it.
      m_specialRemainCount = entry->RemainCount;
      specialEntry = entry;
    }
    if (entry->sort_order == SLOT_FIRST) {
      m_firstRemainCount = entry->RemainCount;
      firstEntry = entry;
      if (layout == PRIZE_LEFT_FRAME_LAYOUT::SINGLE_ICON) {
        reference.m_SpriteFirstFrame->SetSprite(entry->Rarity == RARITY_SPECIAL ? "CollaboGachaWo_ui_frame_ex"
                                                                                : "CollaboGachaWo_ui_frame_1st");
      }
    }
    // The drum shows at most one ball for each of the top three classes, however many remain, and
    // none for a class that has run out.
    if (entry->RemainCount > 0) {
      if (entry->Rarity == RARITY_SPECIAL) m_LotteryMachineData.special = 1;
      if (entry->Rarity == RARITY_FIRST) m_LotteryMachineData.first = 1;
      if (entry->Rarity == RARITY_SECOND) m_LotteryMachineData.second = 1;
    }
  }
  m_RemainCount = boxRemain;
  m_allRemainCount = boxRemain;
  // A box with no limit counts would divide by zero, so it is treated as empty.
  const float fill = boxMax > 0 ? static_cast<float>(boxRemain) / static_cast<float>(boxMax) : 0;
  m_LotteryMachineData.other = OrdinaryBalls(fill);

  // The highest rate among the drawn prizes counts, not their sum: rates of 10, 40 and 20 give 40.
  // The extra prize may contribute here, so the lookup is not limited to framed entries.
  for (const Rec<Hit>& hit : hits) {
    const Rec<BoxItem> entry = EntryOf(*hit, false);
    if (entry && entry->cutin_effect_rate > 0) {
      m_CutInParcent = std::max(m_CutInParcent, static_cast<float>(entry->cutin_effect_rate));
    }
  }
  // A pass leads to one of two effects. The reverse effect needs a drawn special prize, a random
  // value within m_AdditionalEffectRate and a draw without HasCollabo; otherwise the cut-in plays.
  // The HasCollabo test must agree with the one further down that binds the reverse callbacks:
  // without them the effect would start and never lead on to the result.
  if (CutInPasses(m_CutInParcent, Random::Range(0, 100))) {
    const auto special = std::ranges::find_if(hits, [](const Rec<Hit>& hit) { return hit->Rarity == RARITY_SPECIAL; });
    const bool isCollabo = m_Manager->Gacha && m_Manager->Gacha->HasCollabo;
    if (special == hits.end() || Random::Value() > m_AdditionalEffectRate || isCollabo) {
      isCutin = true;
    } else {
      // The special prize comes out first, dressed as an ordinary ball until the reverse effect.
      m_IsAdditionalEffect = true;
      // Swapping keeps the other prizes in place: with the special prize at index 3 of five, the
      // order becomes 3, 1, 2, 0, 4. The first place matters because the ball loop below disguises
      // index 0 only.
      auto reordered = hits;
      std::iter_swap(reordered.begin(), reordered.begin() + (special - hits.begin()));
      m_GachaParam.Hit_Items = reordered;
    }
  }
  // The drum must be full before the actions are bound and isReady is set; this takes at least a
  // frame per ball.
  co_await SetLotteryBall();

  // One ball for each drawn prize, as far as there are emit positions; positions beyond the number
  // of prizes are not switched on here.
  const auto& drawnHits = m_GachaParam.Hit_Items;
  for (int i = 0; i < std::ssize(drawnHits) && i < std::ssize(reference.m_BallEmitPositions); ++i) {
    const int rarity = drawnHits[i]->Rarity;
    // A disguised special prize fails the first test below and matches neither of the next two
    // classes, so it falls through to the ordinary ball.
    const bool fake = m_IsAdditionalEffect && i == 0;
    const Template& ball = rarity == RARITY_SPECIAL && !fake ? reference.m_ResourceSourcerBallSpecial
                           : rarity == RARITY_FIRST          ? reference.m_ResourceSourcerBallFirst
                           : rarity == RARITY_SECOND         ? reference.m_ResourceSourcerBallSecond
                                                             : reference.m_ResourceSourcerBallOther;
    const Ref<CollaboCachaWoEmitPoint> position = reference.m_BallEmitPositions[i];
    const Ref<SceneObject> made = ball.Instantiate(position->m_BallEmitter);
    // Placed exactly on its emitter, whatever position and scale the template carries.
    made->SetLocalPosition(Vec3(0));
    made->SetLocalScale(1);
    made->SetName("SourcerBall");
    position->Object()->SetActive(true);
    // Kept so that ChangeBallColor can swap it for the real special ball later.
    if (fake) m_FakeHitBall = made;
  }
  // Ten and five prizes have emitters of their own; any other count uses the one for a single
  // ball.
  const int count = static_cast<int>(drawnHits.size());
  m_DischageBallEmitter = count == 10  ? reference.m_DischargeBallEmitterGo10
                          : count == 5 ? reference.m_DischargeBallEmitterGo5
                                       : reference.m_DischargeBallEmitterGo1;
  // Switches the two unused emitters off, so that only the one WatchDischarge listens to can let
  // balls out.
  for (const Ref<Particles>& emitter :
       {Ref<Particles>(reference.m_DischargeBallEmitterGo10), Ref<Particles>(reference.m_DischargeBallEmitterGo5),
        Ref<Particles>(reference.m_DischargeBallEmitterGo1)}) {
    emitter->Object()->SetActive(emitter == m_DischageBallEmitter);
  }
  reference.m_LabelRemainAll->SetText(ToText(m_RemainCount, "#,0"));
  reference.m_LabelRemainSpecial->SetText(ToText(m_specialRemainCount, "#,0"));
  reference.m_LabelRemainFirst->SetText(ToText(m_firstRemainCount, "#,0"));

  // From here on the timeline's events have an effect. The sounds and steps are bound together,
  // before isReady lets EnterSequence enable the timeline.
  reference.m_BallBlinkAction = Bind(this, &CollaboGachaWoMain::BlinkSpecialBalls);
  reference.m_BallEjectAction = Bind(this, &CollaboGachaWoMain::EjectBall);
  reference.m_EnterCutInAction = Bind(this, &CollaboGachaWoMain::EnterCutIn);
  reference.m_EnableTouchEventEndAction = Bind(this, &CollaboGachaWoMain::EnableTouchEventEnd);
  // Played as a loop, so it goes on until the stop event below fades it out over half a second.
  reference.m_StartGaraGaraSE = [] { AudioManager::PlayGachaSE(GACHA_SE::Gacha_Collabo_Wo_Kaiten_Lp, 1, 1, true); };
  reference.m_StopGaraGaraSE = [] { AudioManager::StopLoopSEWithFadeOut(0.5f); };
  reference.m_StartDischargeBallSE = Bind(this, [this] { WatchDischarge(); });
  reference.m_CheckReverseEffectOrGet = Bind(this, &CollaboGachaWoMain::CheckReverseEffectOrGetEffect);
  // The same handler as the timeline's own touch event: whichever comes first registers the touch,
  // and the other finds it already registered.
  reference.m_GetUI->Event_GetActionCallBack = Bind(this, &CollaboGachaWoMain::EnableTouchEventEnd);
  // The reverse effect is never chosen for a draw with HasCollabo, so its object is not touched
  // there.
  if (!(m_Manager->Gacha && m_Manager->Gacha->HasCollabo)) {
    reference.m_ReverseCutIn->Event_ReverseEffectBallChange = Bind(this, &CollaboGachaWoMain::ChangeBallColor);
    reference.m_ReverseCutIn->Event_ReverseEffectEndCallback = Bind(this, &CollaboGachaWoMain::ReverseEffectEnd);
  }
  // Either slot may be missing from the box; its icon then stays as the template has it.
  if (specialEntry) LoadIcon(specialEntry, reference.m_TextureSpecialIcon);
  if (firstEntry) LoadIcon(firstEntry, reference.m_TextureFirstIcon);
  // The extra icon is built from a prefab in the loaded assets. Without the assets or the parent
  // the frames keep their double layout and only this icon is left out.
  if (layout == PRIZE_LEFT_FRAME_LAYOUT::DOUBLE_ICON && reference.m_SpecialRightIconParent && m_IAsset) {
    const Template prize = m_IAsset->LoadSceneObjectImmediately(SCENEOBJECT_NAME_PRIZEITEM);
    const Ref<SceneObject> icon = KsCommon::AddChild(reference.m_SpecialRightIconParent, prize);
    const Ref<Picture> picture = icon ? icon->GetInChildren<Picture>() : nullptr;
    if (extraEntry && picture) LoadIcon(extraEntry, picture);
  }
  // Stays last: EnterSequence takes it as the sign that balls, labels and actions are all in
  // place.
  isReady = true;
}

// Fills the drum one ball a frame, the plain ones first and the better classes after a pause,
// which spreads the cost of creating them.
Routine CollaboGachaWoMain::SetLotteryBall() {
  CollaboGachaWoReference& reference = *m_Reference;
  const Ref<SceneObject> point = reference.m_EmitPointInGaragara;
  // Each ball starts up to 0.5 sideways and 0.4 up or down from the emit point, so they do not all
  // appear on one spot. Balls of the first and special classes are also listed for
  // BlinkSpecialBalls; one without the ball script is still shown but not listed. The captured
  // locals live in the coroutine's frame, so they outlast the waits below.
  const auto add = [&](const Template& ball, bool blinks) {
    const Ref<SceneObject> made = ball.Instantiate(point->Parent());
    made->SetLocalPosition(point->LocalPosition() + Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.4f, 0.4f), 0));
    if (const Ref<CollaboGachaWoBall> script = made->Get<CollaboGachaWoBall>()) {
      m_Balls.push_back(script);
      if (blinks) m_BlinkBalls.push_back(script);
    }
  };
  for (int i = 0; i < m_LotteryMachineData.other; ++i) {
    add(reference.m_ResourceGaragaraBallOther, false);
    co_await NextFrame();
  }
  co_await Seconds(0.6f);
  for (int i = 0; i < m_LotteryMachineData.second; ++i) {
    add(reference.m_ResourceGaragaraBallSecond, false);
    co_await NextFrame();
  }
  for (int i = 0; i < m_LotteryMachineData.first; ++i) {
    add(reference.m_ResourceGaragaraBallFirst, true);
    co_await NextFrame();
  }
  for (int i = 0; i < m_LotteryMachineData.special; ++i) {
    add(reference.m_ResourceGaragaraBallSpecial, true);
    co_await NextFrame();
  }
}

// Called from the entry loop, before any icon or count is loaded; it changes sprites and placement
// only.
void CollaboGachaWoMain::UseDoubleIconFrame() {
  CollaboGachaWoReference& reference = *m_Reference;
  const std::pair<Ref<Sprite>, const char*> frames[] = {
      {reference.m_SpriteSpecialFrame, SPRITE_NAME_UI_FRAME_DOUBLE_ITEM_EX},
      {reference.m_SpriteFirstFrame, SPRITE_NAME_UI_FRAME_DOUBLE_ITEM_1ST}};
  for (const auto& [frame, sprite] : frames) {
    // The sprite comes first, because the natural size is that of the sprite just set.
    frame->SetSprite(sprite);
    frame->UseNaturalSize();
  }
  reference.m_SpriteSpecialFrame->Object()->SetLocalX(DOUBLE_SPECIAL_FRAME_X);
  reference.m_SpriteFirstFrame->Object()->SetLocalX(DOUBLE_FIRST_FRAME_X);
  reference.m_LabelRemainSpecial->Object()->SetLocalX(DOUBLE_SPECIAL_COUNTER_X);
  reference.m_LabelRemainFirst->Object()->SetLocalX(DOUBLE_FIRST_COUNTER_X);
  reference.m_TextureFirstIcon->Object()->SetLocalX(DOUBLE_FIRST_ICON_X);
  // The special prize leans a little beside the extra one.
  const Ref<SceneObject> special = reference.m_TextureSpecialIcon->Object();
  special->SetLocalPosition(DOUBLE_SPECIAL_ICON_X, DOUBLE_SPECIAL_ICON_Y);
  special->SetLocalEuler({0, 0, DOUBLE_SPECIAL_ICON_TURN});
  special->SetLocalScale(DOUBLE_SPECIAL_ICON_SCALE);
}

// Shows the prize's picture, with a beast or card id taking precedence over an item id. The unit
// found, not the field its id came from, decides between the beast and the card picture. When the
// lookup finds nothing the widget is left unchanged.
void CollaboGachaWoMain::LoadIcon(const Rec<BoxItem>& entry, Ref<Picture> widget) {
  if (Has(entry->BeastId) || Has(entry->CardId)) {
    const Rec<IUnit> unit = Unit::Find(Has(entry->BeastId) ? *entry->BeastId : *entry->CardId);
    if (!unit) return;
    if (unit->IsBeast()) {
      ImageDownloadManager::LoadTexture(unit, BEAST_PING_TYPE::Combined, widget);
    } else {
      ImageDownloadManager::LoadTexture(unit, CARD_PING_TYPE::Combined, widget);
    }
  } else if (Has(entry->ItemId)) {
    if (const Rec<Item> item = Item::Find(*entry->ItemId))
      ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, widget);
  }
}

// Starts the sequence and returns at once; the waits happen inside it.
void CollaboGachaWoMain::Enter() { EnterSequence(); }

Routine CollaboGachaWoMain::EnterSequence() {
  const Ref<NormalGachaMain> normal = m_Manager->NormalGacha;
  // The normal scene finishes its last character first. It may be absent altogether, so each use
  // of it is guarded.
  if (normal) co_await normal->slideLastCharactor();
  co_await Seconds(0.2f);
  // The drum fills a ball a frame and only then takes the timeline's events: on a slow machine a skipped draw comes
  // here first, and its balls would come out with no counter told of them.
  co_await While([this] { return !isReady; });
  // The normal camera goes off before the box's own camera comes on, and the timeline starts only
  // after that.
  if (normal) normal->SetCameraDisabled();
  m_Reference->m_CameraControlObj->SetActive(true);
  if (const Ref<Animator> timeline = Object()->Get<Animator>()) timeline->SetEnabled(true);
  if (normal) {
    if (const Ref<Animator> bg = normal->GetBgAnimator()) bg->Play("BGOpen");
  }
  // Leaves the opening background a second to play before the normal scene is switched off; doing
  // it sooner would cut the movement short.
  co_await Seconds(1.0f);
  if (normal) {
    normal->SetBgDisabled();
    normal->SetSceneObjectsDisabled();
  }
}

// Lights up the first and special balls only, as SetLotteryBall listed them. A ball that is gone
// or has no light is skipped.
void CollaboGachaWoMain::BlinkSpecialBalls() {
  for (const Ref<CollaboGachaWoBall>& ball : m_BlinkBalls) {
    if (ball && ball->m_Light) ball->m_Light->SetActive(true);
  }
}

void CollaboGachaWoMain::EnterCutIn() {
  // The timeline sends this event whether or not the cut-in was chosen, so the choice is tested
  // here.
  if (!isCutin) return;
  m_Reference->m_CutinObject->SetActive(true);
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, 21);
}

// Gives each ball leaving the emitter its sounds by comparing the particle count with that of the
// frame before. Going from 2 to 4 in one frame plays one sound, not two. The loop ends when the
// emitter stops playing.
Routine CollaboGachaWoMain::WatchDischarge() {
  co_await NextFrame();
  const Ref<Particles> emitter = m_DischageBallEmitter;
  while (emitter && emitter->IsPlaying()) {
    if (emitter->ParticleCount() > m_DischargeCount) {
      AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Ball);
      // The landing sound follows half a second later. The callback captures nothing, so it does
      // not depend on this object still being there.
      AsyncManager::Instance()->Delay(0.5f, [] { AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Ball_Fall); });
    }
    // Stored on every frame, also when the count falls, so that a later ball is heard even if
    // earlier particles have vanished.
    m_DischargeCount = emitter->ParticleCount();
    co_await NextFrame();
  }
}

// Works out what the counters should fall to and starts them. With 3 special prizes and 120 balls
// left, a draw of ten holding one special prize takes the labels to 2 and 110. The two lists only
// grow here, so the numbers hold for one call per draw.
void CollaboGachaWoMain::EjectBall() {
  if (!m_GachaParam.HasData) return;
  isEjected = true;
  for (const Rec<Hit>& hit : m_GachaParam.Hit_Items) {
    // A prize found only in the extra slot gives null here and lowers the total alone.
    const Rec<BoxItem> entry = EntryOf(*hit, true);
    if (!entry) continue;
    if (entry->sort_order == SLOT_SPECIAL) primaryTotalBallRemainList.push_back(entry);
    if (entry->sort_order == SLOT_FIRST) secondaryTotalBallReaminList.push_back(entry);
  }
  // A counter with nothing to subtract is not started, so it does not swell without a change.
  if (!primaryTotalBallRemainList.empty()) {
    StartAnimationSpecialLabel(m_specialRemainCount - static_cast<int>(primaryTotalBallRemainList.size()));
  }
  if (!secondaryTotalBallReaminList.empty()) {
    StartAnimationFirstLabel(m_firstRemainCount - static_cast<int>(secondaryTotalBallReaminList.size()));
  }
  StartAnimationRemainAllLabel(m_allRemainCount - static_cast<int>(m_GachaParam.Hit_Items.size()));
}

void CollaboGachaWoMain::StartAnimationSpecialLabel(int number) {
  CountTo(m_Reference->m_AnimatorSpecialLabel, m_Reference->m_LabelRemainSpecial, number, true);
}
void CollaboGachaWoMain::StartAnimationFirstLabel(int number) {
  CountTo(m_Reference->m_AnimatorFirstLabel, m_Reference->m_LabelRemainFirst, number, true);
}
void CollaboGachaWoMain::StartAnimationRemainAllLabel(int number) {
  // The total does not wait for the reverse effect: it falls by the number of balls, which tells
  // nothing about their classes.
  CountTo(m_Reference->m_AnimatorRemainAllLabel, m_Reference->m_LabelRemainAll, number, false);
}

// Swells the label, changes its number at the widest point and shrinks it again. The special and
// first counters hold back while a reverse effect is due, since a falling special count would give
// the disguised ball away.
Routine CollaboGachaWoMain::CountTo(Ref<Animator> animator, Ref<Label> label, int number, bool waitsForReverse) {
  // Raised before the first wait, so a counter that is still holding back already counts as
  // running.
  ++countersRunning;
  if (waitsForReverse && m_IsAdditionalEffect) co_await Seconds(m_AdditionalEffectWaitTime);
  animator->SetEnabled(true);
  animator->Play("CollaboGachaWoUINumSwell", 0);
  co_await Seconds(COUNT_STEP);
  // Never shows a negative number, even if more prizes were drawn than the box reported.
  label->SetText(ToText(std::max(0, number), "#,0"));
  // Lowered as soon as the final number stands, without waiting for the shrinking: zero means that
  // every started label shows its result.
  --countersRunning;
  animator->Play("CollaboGachaWoUINumShrivel", 0);
  co_await Seconds(COUNT_STEP);
}

// "特賞 ジェム　6等 ゴールド×3": the prizes of the balls, the best class first, each kind once with its count.
void CollaboGachaWoMain::ShowWon() {
  std::vector<std::tuple<int, std::string, int>> won;
  for (const Rec<Hit>& hit : m_GachaParam.Hit_Items) {
    // A prize without a known item is written as "？", and all such prizes of one class are counted
    // as one kind.
    const Rec<Item> item = hit->ItemId ? Item::Find(*hit->ItemId) : nullptr;
    const std::string label = item ? item->Label : "？";
    const auto same = std::ranges::find_if(
        won, [&](const auto& prize) { return std::get<0>(prize) == hit->Rarity && std::get<1>(prize) == label; });
    if (same == won.end()) {
      won.emplace_back(hit->Rarity, label, 1);
    } else {
      ++std::get<2>(*same);
    }
  }
  // Stable, so prizes of the same class keep the order in which they were drawn.
  std::ranges::stable_sort(won, {}, [](const auto& prize) { return std::get<0>(prize); });
  // Each prize whole on its line, as many on a line as its width holds; the label shrinks when the lines are too many.
  const Ref<Label> shown = m_Reference->wonLabel;
  // The height of a single line serves as the measure: a candidate taller than this has wrapped
  // and no longer fits the width.
  const float oneLine = shown->Measure("特賞").y;
  std::string text;
  std::string line;
  for (const auto& [rarity, label, count] : won) {
    constexpr int SPECIAL = static_cast<int>(CollaboGachaWonderParam::WonderGacha_Rarity::Special);
    // Classes are numbered from the special one, so the class right after it reads "1等".
    std::string prize = rarity == SPECIAL ? std::string("特賞") : fmt::format("{}等", rarity - SPECIAL);
    // Counted in balls, apart from the prize's own amount: "ガチャP×4" would read as four points.
    prize += " " + label + (count > 1 ? fmt::format(" 玉×{}", count) : "");
    // A prize always gets a line when none is begun, even if it is too wide alone. Otherwise it
    // joins the current line if both still fit, or closes that line and starts the next.
    if (line.empty()) {
      line = prize;
    } else if (shown->Measure(line + "　" + prize).y <= oneLine) {
      line += "　" + prize;
    } else {
      text += line + "\n";
      line = prize;
    }
  }
  // The last line is still pending after the loop and is added here without a trailing break.
  shown->SetText(text + line);
}

void CollaboGachaWoMain::CheckReverseEffectOrGetEffect() {
  // Done before the branch, because ReverseEffectEnd does not fill the list itself.
  ShowWon();
  // With the reverse effect the result display waits: ChangeBallColor swaps the ball midway, and
  // ReverseEffectEnd then shows what the lines below show directly.
  if (m_IsAdditionalEffect) {
    m_Reference->m_ReverseCutIn->Object()->SetActive(true);
    return;
  }
  m_Reference->m_GetUI->Object()->SetActive(true);
  m_Reference->m_BackLight->SetActive(true);
}

void CollaboGachaWoMain::ChangeBallColor() {
  // Without a disguised ball there is nothing to swap.
  if (!m_FakeHitBall) return;
  m_FakeHitBall->SetActive(false);
  // The old ball is only hidden, not removed, so its parent can still be asked for; the special
  // ball takes the same place under it.
  const Ref<SceneObject> ball = m_Reference->m_ResourceSourcerBallSpecial.Instantiate(m_FakeHitBall->Parent());
  ball->SetLocalScale(1);
  ball->SetLocalPosition(Vec3(0));
}

// Joins the path of a draw without the effect: the end of the get UI then calls
// EnableTouchEventEnd.
void CollaboGachaWoMain::ReverseEffectEnd() {
  m_Reference->m_GetUI->Object()->SetActive(true);
  m_Reference->m_BackLight->SetActive(true);
}

void CollaboGachaWoMain::EnableTouchEventEnd() {
  // A handler id of zero or more means a touch is already awaited. Two events lead here, and
  // without this check both would register a handler.
  if (touchHandler >= 0) return;
  touchHandler = Touches::Down().Add(this, [this](Vec2) {
    // The id returns to -1 as the handler is removed, so one touch is enough and later touches do
    // not come back here.
    Touches::Down().Remove(std::exchange(touchHandler, -1));
    IsExit = true;
  });
}

}  // namespace olvane
