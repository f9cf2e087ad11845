/*
 * Plays the draw from the wonder box as a lottery drum. Init hands the draw to DataSet, which
 * counts prizes, chooses how many balls the drum shows and fills the machine and the number frame.
 * Enter then starts mainSequence, which moves the camera, rolls the drum and idles in Wait until
 * the machine reports through RollStopCompCallBack4Machine. After that the balls come out, the
 * results are uncovered and the remaining numbers go down. The result balls are made at the end of
 * the filling routine, so it must be done before the results are shown.
 */
#include "gacha/variants/wonder_gacha.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/input/touches.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/world3d/particles.h"
#include "framework/debug.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/screens.h"
#include "model/core/data_manager.h"
#include "model/items/item.h"
#include "model/units/iunit.h"
#include "model/units/unit.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = WonderGachaMain::StateType;
using Rarity = CollaboGachaWonderParam::WonderGacha_Rarity;
using Hit = GachaWonderParam::GachaWonderHitParam;

constexpr float TUMBLE = 0.06f;
constexpr float DRUM_RADIUS = 1.05f;

// An id of 0 counts as no id, just like an absent one, so getBoxItemData goes on to the next kind
// of prize.
bool Has(const OptionalId& id) { return id.has_value() && *id != 0; }

}  // namespace

DEFINE_COMPONENT(WonderGachaBall);

void WonderGachaBall::EnableLightAnim() {
  if (m_Animator) m_Animator->SetEnabled(true);
}

// The drum's tumbling: a ball under gravity jostles about where it lies; one held up stays still.
void WonderGachaBall::Update() {
  if (!useGravity || !m_ChildGO) return;
  if (!settled) {
    // Where it comes to rest among the others: the lower part of the drum.
    settled = true;
    const float angle = Random::Range(0.0f, 6.2832f);
    // The square root spreads the balls evenly over the area; without it they would crowd near the
    // centre. A random 0.25 gives half the radius, 0.525.
    const float reach = std::sqrt(Random::Range(0.0f, 1.0f)) * DRUM_RADIUS;
    // The negated absolute sine keeps y at or below 0, and 0.8 flattens the heap, so the lowest
    // rest is at -0.84.
    rest = {std::cos(angle) * reach, -std::abs(std::sin(angle)) * reach * 0.8f, Random::Range(-0.02f, 0.0f)};
    // Starting from the ball's own angle keeps the balls from swaying in step.
    phase = angle;
  }
  phase += Clock::DeltaTime() * 7;
  // The sway goes 0.06 to either side, but the absolute cosine only lifts, so a ball does not sink
  // below its rest. The factor 1.3 gives the hops another rhythm than the sway.
  m_ChildGO->SetLocalPosition(rest + Vec3(std::sin(phase) * TUMBLE, std::abs(std::cos(phase * 1.3f)) * TUMBLE, 0));
}

DEFINE_COMPONENT(WonderGachaBallEraseSensor, FIELDS(bottom));

void WonderGachaBallEraseSensor::OnEnter(const Ref<SceneObject>& other) {
  if (other) other->SetActive(false);
}

// The zone is everything below its line in the drum's space.
void WonderGachaBallEraseSensor::LateUpdate() {
  // Works on the children of the sensor's own parent, so bottom is compared with y in that shared
  // space. Balls already switched off are skipped, so OnEnter is not repeated for them each frame.
  const Ref<SceneObject> parent = Object()->Parent();
  if (!parent) return;
  for (const Ref<SceneObject>& child : parent->Children()) {
    if (child == Object() || !child->ActiveSelf() || !child->Get<WonderGachaBall>()) continue;
    if (child->LocalPosition().y < bottom) OnEnter(child);
  }
}

DEFINE_COMPONENT(WonderGachaBGController);

// The animator is looked up here, so the three start methods below do nothing until this has run,
// or if the object has no animator.
void WonderGachaBGController::Start() {
  if (m_CameraControl) m_CameraControl->SetActive(false);
  m_CameraAnimator = Object()->Get<Animator>();
}

void WonderGachaBGController::StartMoveAnimation() {
  if (m_CameraAnimator) m_CameraAnimator->Play(ANIM_MOVE, 0);
}
void WonderGachaBGController::StartResultAnimation() {
  if (m_CameraAnimator) m_CameraAnimator->Play(ANIM_RESULT, 0);
}
void WonderGachaBGController::StartBallEmitAnimation() {
  if (m_CameraAnimator) m_CameraAnimator->Play(ANIM_BALLEMIT, 0);
}

DEFINE_COMPONENT(WonderGachaLotteryMachine,
                 FIELDS(GaragaraBallSpecial, GaragaraBallFirst, GaragaraBallSecond, GaragaraBallOther,
                        GaragaraBallResultSpecial, GaragaraBallResultFirst, GaragaraBallResultSecond,
                        GaragaraBallResultOther, GaragaraBallSecret, m_ExcretionBallMargin),
                 ACTIONS(StopedRoll, StartSEGaraGara, StopSEGaraGara, ballFallSoundStart));

void WonderGachaLotteryMachine::Awake() { Debug::Log("======= START LOTTERY ========="); }

// Copies the templates out of the loaded fields. AddBall works from these copies, so the drum must
// not be filled before this has run.
void WonderGachaLotteryMachine::OnLoaded() {
  m_BallSpecial = GaragaraBallSpecial;
  m_BallFirst = GaragaraBallFirst;
  m_BallSecond = GaragaraBallSecond;
  m_BallOthers = GaragaraBallOther;
  m_BallSecret = GaragaraBallSecret;
}

Ref<WonderGachaBall> WonderGachaLotteryMachine::AddBall(const Template& ball) {
  const Ref<SceneObject> point = m_EmitPointInGaragara;
  // The ball becomes a sibling of the emit point, which is why the point's local position can be
  // used for it unchanged.
  const Ref<SceneObject> made = ball.Instantiate(point->Parent());
  made->SetLocalPosition(point->LocalPosition());
  made->SetActive(true);
  const Ref<WonderGachaBall> script = made->Get<WonderGachaBall>();
  // The list is what StartRoll later goes through to switch on the balls' light animation; an
  // object without the script is made but not listed.
  if (script) m_Balls.push_back(script);
  return script;
}

// Fills the drum one ball a frame, which spreads the cost of making them and lets them pour in.
// The parameters are taken by value because the routine goes on over many frames, when the
// caller's data may be gone.
Routine WonderGachaLotteryMachine::setLotteryBall(WonderGacha_LotteryData filling, Hits hits) {
  for (int i = 0; i < filling.other; ++i) {
    AddBall(m_BallOthers);
    co_await NextFrame();
  }
  co_await Seconds(0.6f);
  for (int i = 0; i < filling.second; ++i) {
    AddBall(m_BallSecond);
    co_await NextFrame();
  }
  for (const auto& [count, ball] :
       {std::pair{filling.first, &m_BallFirst}, std::pair{filling.special, &m_BallSpecial}}) {
    for (int i = 0; i < count; ++i) {
      // Balls of the two top ranks are also kept apart in m_BlinkBalls, the list that
      // StartBallBlink lights up.
      if (const Ref<WonderGachaBall> made = AddBall(*ball)) m_BlinkBalls.push_back(made);
      co_await NextFrame();
    }
  }
  for (int i = 0; i < std::ssize(hits); ++i) {
    const Ref<SceneObject> secret = m_BallSecret.Instantiate(m_EmitPointInMouth);
    // The hidden balls are stacked in the mouth, one for each prize: the first at 0, the third at
    // twice the margin.
    secret->SetLocalPosition({0, static_cast<float>(i) * m_ExcretionBallMargin, 0});
    // Gravity goes off before the next frame, since Update would otherwise send the ball to a
    // random rest in the drum.
    if (const Ref<WonderGachaBall> ball = secret->Get<WonderGachaBall>()) ball->SetGravity(false);
    co_await NextFrame();
  }
  CreateResultBall(hits);
}

void WonderGachaLotteryMachine::StartBallBlink() {
  for (const Ref<WonderGachaBall>& ball : m_BlinkBalls) {
    if (ball->m_Light) ball->m_Light->SetActive(true);
  }
}

void WonderGachaLotteryMachine::StartRoll() {
  m_MachineAnim->SetEnabled(true);
  m_MachineAnim->Play("GaragaraRotation", 0);
  for (const Ref<WonderGachaBall>& ball : m_Balls) ball->EnableLightAnim();
}

// Stops the drum and reports to the main script, which is sitting in Wait. Without that script the
// sequence would not move on, so Init sets it before the roll can start.
void WonderGachaLotteryMachine::StopedRoll() {
  m_MachineAnim->SetEnabled(false);
  if (m_WonderGachaMainScript) m_WonderGachaMainScript->RollStopCompCallBack4Machine();
}

void WonderGachaLotteryMachine::FaceOpen() {
  m_FaceAnime->SetEnabled(true);
  m_FaceAnime->Play(ANIME_MOUTHOPEN, 0);
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Maou_Open, 1, 1, false);
}

// Shows the emitter and starts its particles. The sounds follow from checkEmitCorutine, which is
// not awaited and watches the particle system on its own.
void WonderGachaLotteryMachine::Discharge(const Ref<SceneObject>& emitter) {
  m_ExertParticleSys = emitter->Get<Particles>();
  emitter->SetActive(true);
  if (!m_ExertParticleSys) return;
  m_ExertParticleSys->emitting = true;
  m_ExertParticleSys->Play();
  checkEmitCorutine();
}

Routine WonderGachaLotteryMachine::checkEmitCorutine() {
  while (m_ExertParticleSys && m_ExertParticleSys->IsPlaying()) {
    const int count = m_ExertParticleSys->ParticleCount();
    // A rise in the number of living particles is taken as a ball coming out. Counts of 0, 1, 1,
    // 3, 2 give a sound at 1 and at 3, so two balls in one frame share a sound.
    if (count > m_ExertBallCount) {
      AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Ball, 1, 1, false);
      // Not awaited, so the half second before the landing sound does not hold up the count of the
      // next balls.
      DelayedFallSound();
    }
    m_ExertBallCount = count;
    co_await NextFrame();
  }
}

Routine WonderGachaLotteryMachine::DelayedFallSound() {
  co_await Seconds(0.5f);
  ballFallSoundStart();
}

void WonderGachaLotteryMachine::StartResultAnim() {
  // Shows the balls that CreateResultBall has made by now. Balls added later would stay hidden, as
  // nothing else in the machine's sequence switches them on.
  for (const Ref<SceneObject>& ball : m_ResultBallList) ball->SetActive(true);
  m_ResultAnime->SetEnabled(true);
  m_ResultAnime->Play(ANIME_RESULT, 0);
}

void WonderGachaLotteryMachine::CreateResultBall(const Hits& hits) {
  // Stops at the shorter list, so prizes beyond the saucer's points get no result ball.
  for (int i = 0; i < std::ssize(hits) && i < std::ssize(m_EmitPointsAtSaucer); ++i) {
    const int rarity = hits[i]->Rarity;
    // The template is chosen by rarity, and any value other than the three named ranks falls to
    // the ordinary ball.
    const Template& made = rarity == static_cast<int>(Rarity::Special)  ? GaragaraBallResultSpecial
                           : rarity == static_cast<int>(Rarity::First)  ? GaragaraBallResultFirst
                           : rarity == static_cast<int>(Rarity::Second) ? GaragaraBallResultSecond
                                                                        : GaragaraBallResultOther;
    const Ref<SceneObject> ball = made.Instantiate(m_EmitPointsAtSaucer[i]);
    // Scale, angle and position are reset after the ball is hung on its point, so it sits exactly
    // there and takes its placing from the saucer. It stays hidden until StartResultAnim, while
    // its shadow is switched on at once.
    ball->SetLocalScale(1);
    ball->SetLocalEuler(Vec3(0));
    ball->SetLocalPosition(Vec3(0));
    ball->SetActive(false);
    if (i < std::ssize(m_EmitPointsAtSaucerShadow)) m_EmitPointsAtSaucerShadow[i]->SetActive(true);
    m_ResultBallList.push_back(ball);
  }
}

void WonderGachaLotteryMachine::StartSEGaraGara() {
  // Started as a loop, so it sounds until StopSEGaraGara fades it out over half a second.
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Kaiten_Lp, 1, 1, true);
}
void WonderGachaLotteryMachine::StopSEGaraGara() { AudioManager::StopLoopSEWithFadeOut(0.5f); }
void WonderGachaLotteryMachine::ballFallSoundStart() {
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Ball_Fall, 1, 1, false);
}

DEFINE_COMPONENT(WonderGachaUIFrame);

void WonderGachaUIFrame::Awake() { m_Animator = Object()->Get<Animator>(); }

void WonderGachaUIFrame::SetRemainAll(int number) { m_LabelRemainAll->SetText(ToText(number, "#,0")); }
void WonderGachaUIFrame::SetRemainSepecial(int number) { m_LabelRemainSpecial->SetText(ToText(number, "#,0")); }
void WonderGachaUIFrame::SetRemainFirst(int number) { m_LabelRemainFirst->SetText(ToText(number, "#,0")); }

// A unit goes before an item, and its kind decides which size of picture is asked for. A prize
// with neither leaves the widget as it was.
void WonderGachaUIFrame::LoadIcon(const WonderPrizeRecord& prize, Ref<Picture> widget) {
  if (prize.unit) {
    Debug::Log(fmt::format("Special Type:{}", prize.unit->IsBeast() ? "Beast" : "Card"));
    if (prize.unit->IsBeast()) {
      ImageDownloadManager::LoadTexture(prize.unit, BEAST_PING_TYPE::Combined, widget);
    } else {
      ImageDownloadManager::LoadTexture(prize.unit, CARD_PING_TYPE::Combined, widget);
    }
  } else if (prize.item) {
    Debug::Log("Special Type:Item");
    ImageDownloadManager::LoadTexture(prize.item, ICON_PING_TYPE::Small, widget);
  }
}

void WonderGachaUIFrame::SetTextureSpecialIcon(const WonderPrizeRecord& prize) {
  LoadIcon(prize, m_TextureSpecialIcon);
}
void WonderGachaUIFrame::SetTextureFirstIcon(const WonderPrizeRecord& prize) { LoadIcon(prize, m_TextureFirstIcon); }

// The new number is set between swelling and shrinking, so the jump happens while the label is at
// its largest. It is written in one go, not counted down, and the whole change takes about 0.7 s.
Routine WonderGachaUIFrame::Count(Ref<Animator> animator, Ref<Label> label, int number) {
  animator->SetEnabled(true);
  animator->Play(m_AnimName_Label_NumSwell, 0);
  co_await Seconds(0.35f);
  label->SetText(ToText(number, "#,0"));
  animator->Play(m_AnimName_Label_NumShrivel, 0);
  co_await Seconds(0.35f);
}

Routine WonderGachaUIFrame::specialLabelAnimationSeq(int number) {
  co_await Count(m_AnimatorSpecialLabel, m_LabelRemainSpecial, number);
}
Routine WonderGachaUIFrame::firstLabelAnimationSeq(int number) {
  co_await Count(m_AnimatorFirstLabel, m_LabelRemainFirst, number);
}
Routine WonderGachaUIFrame::remainALLLabelAnimationSeq(int number) {
  co_await Count(m_AnimatorRemainAllLabel, m_LabelRemainAll, number);
}

void WonderGachaUIFrame::StartAnimation() {
  if (!m_Animator) return;
  m_Animator->SetEnabled(true);
  m_Animator->Play(m_AnimName_FlameEnter, 0);
}

DEFINE_COMPONENT(WonderGachaReference);

DEFINE_COMPONENT(WonderGachaMain);

// Turns the share of prizes left into a number of ordinary balls, in coarse bands. With at most
// 100 balls, a padding of 10 and 50 of 100 prizes left, the share 0.5 falls in the 0.6 band and
// gives 70.
int WonderGachaMain::PlainBalls(int remain, int allMax, int maxBalls, int padding) {
  // Guards the division below: a box without any limit gets the smallest band, 15 percent.
  if (allMax == 0) return padding + static_cast<int>(static_cast<float>(maxBalls) * 0.15f);
  const float x = static_cast<float>(remain) / static_cast<float>(allMax);
  // More left than the box can hold is no valid share and gives 0 balls, without even the padding.
  if (x > 1) return 0;
  if (x > 0.8f) return maxBalls + padding;
  // The bounds themselves belong to the lower band. Even a share of 0 keeps 15 percent, so an
  // emptied box still shows some balls.
  const float share = x > 0.6f ? 0.8f : x > 0.4f ? 0.6f : x > 0.2f ? 0.4f : 0.15f;
  return padding + static_cast<int>(static_cast<float>(maxBalls) * share);
}

Routine WonderGachaMain::Init() {
  if (m_Manager) m_Manager->IsGachaEffectUse = true;
  m_GachaParam.setParseData(m_Data);
  // The reference must be found before DataSet, which fills the machine and the frame through it.
  m_Reference = Object()->Get<WonderGachaReference>();
  DataSet(m_GachaParam.Hit_Items, m_GachaParam.Box);
  m_Reference->GachaMachineScript->SetWonderGachaMainScript(Ref<WonderGachaMain>(this));
  m_Reference->Machine->SetLocalScale(1);
  m_Reference->Machine->SetLocalPosition(Vec3(0));
  // Nothing here waits, but the co_return is what makes this function a coroutine, as its Routine
  // result requires.
  co_return;
}

void WonderGachaMain::DataSet(const WonderGachaLotteryMachine::Hits& hits,
                              const RecList<GachaWonderParam::GachaWonderBoxItemsParam>& box) {
  // A draw takes one, five or ten prizes out of the box: the drum lets out no more balls than that.
  m_LotoHitList = hits;
  m_LotoHitList.resize(RowFeed::Shown(hits.size(), MAX_HITS, "The wonder box's draw"));
  for (const Rec<Hit>& hit : m_LotoHitList) {
    Debug::Log(std::to_string(hit->Rarity));
    // These counts add to what is already there, unlike the two structures reset below, so DataSet
    // is meant to run once for a presentation.
    if (hit->Rarity == static_cast<int>(Rarity::First)) ++m_HitFirstCount;
    if (hit->Rarity == static_cast<int>(Rarity::Special)) ++m_HitSpecialCount;
  }
  m_LotteryMachineData = {};
  m_BoxData = {};
  int sum = 0;
  for (const auto& entry : box) {
    m_BoxData.allMax += entry->LimitCount;
    sum += entry->RemainCount;
    const int left = entry->RemainCount;
    if (entry->Rarity == static_cast<int>(Rarity::Second)) {
      m_BoxData.secondRemain = left;
      // The drum shows at most one ball for each of the three ranks, and none once that rank is
      // used up. The true number left goes to m_BoxData for the labels.
      m_LotteryMachineData.second = left > 0 ? 1 : 0;
    } else if (entry->Rarity == static_cast<int>(Rarity::First)) {
      m_BoxData.firstRemain = left;
      m_LotteryMachineData.first = left > 0 ? 1 : 0;
      firstIcon = getBoxItemData(entry);
    } else if (entry->Rarity == static_cast<int>(Rarity::Special)) {
      m_BoxData.specialRemain = left;
      m_LotteryMachineData.special = left > 0 ? 1 : 0;
      specialIcon = getBoxItemData(entry);
    }
  }
  // The sum covers every entry of the box, the three ranks included, and it sets both the total
  // label and the number of ordinary balls.
  m_BoxData.allRemain = sum;
  m_RemainCount = sum;
  m_LotteryMachineData.other = PlainBalls(sum, m_BoxData.allMax, m_MaxLotoBallCount, m_PaddingLotoBallCount);
  // The machine gets the list after it has been cut to MAX_HITS, so the hidden balls and result
  // balls keep to the same limit.
  m_Reference->MachineScript->SetBall(m_LotteryMachineData, m_LotoHitList);
  WonderGachaUIFrame& frame = *m_Reference->UIFrameScript;
  frame.SetRemainAll(m_RemainCount);
  frame.SetRemainSepecial(m_BoxData.specialRemain);
  frame.SetRemainFirst(m_BoxData.firstRemain);
  frame.SetTextureSpecialIcon(specialIcon);
  frame.SetTextureFirstIcon(firstIcon);
}

void WonderGachaMain::Enter() {
  m_IsLoop = true;
  m_State = S::Cameramove;
  mainSequence();
}

// The first id that is set wins, in the order beast, card, item. Beasts and cards both come back
// as a unit; a null entry or one without ids gives an empty record, for which LoadIcon does
// nothing.
WonderPrizeRecord WonderGachaMain::getBoxItemData(const Rec<Hit>& entry) {
  if (!entry) return {};
  if (Has(entry->BeastId)) return {.unit = Unit::Find(*entry->BeastId)};
  if (Has(entry->CardId)) return {.unit = Unit::Find(*entry->CardId)};
  if (Has(entry->ItemId)) return {.item = Item::Find(*entry->ItemId)};
  return {};
}

// Only changes the state; mainSequence picks it up on its next pass through Wait.
void WonderGachaMain::RollStopCompCallBack4Machine() {
  Debug::Log("RollStopCompCallBack4Machine");
  m_State = S::Rollingstop;
}

Routine WonderGachaMain::mainSequence() {
  WonderGachaReference& ref = *m_Reference;
  WonderGachaLotteryMachine& machine = *ref.MachineScript;
  // The loop has no common wait at its end, so a state must wait itself or pass on to one that
  // does. A state that stayed put without waiting would block the frame.
  while (m_IsLoop) {
    Debug::Log(EnumName(m_State));
    switch (m_State) {
      case S::Cameramove: {
        const Ref<NormalGachaMain> normal = m_Manager ? m_Manager->NormalGacha : nullptr;
        if (normal) co_await normal->slideLastCharactor();
        if (normal) normal->SetCameraDisabled();
        ref.Camera->SetActive(true);
        if (normal) {
          if (const Ref<Animator> bg = normal->GetBgAnimator()) bg->Play("BGDoorOpen");
        }
        // The old background stays for another second so that its door can be seen opening; only
        // then are it and the normal draw's objects switched off.
        co_await Seconds(1);
        if (normal) {
          normal->SetBgDisabled();
          normal->SetSceneObjectsDisabled();
        }
        ref.UIFrameAnimator->SetEnabled(true);
        co_await Seconds(1);
        machine.StartBallBlink();
        co_await Seconds(1);
        m_State = S::Rollingstart;
        break;
      }
      case S::Rollingstart:
        machine.StartRoll();
        AudioManager::PlayGachaSE(GACHA_SE::Gacha_Fukubiki_Start, 1, 1, false);
        // Set right after the roll starts, with no wait between, so the machine's later report is
        // not overwritten. Wait has no way out of its own.
        m_State = S::Wait;
        break;
      case S::Wait: co_await NextFrame(); break;
      case S::Rollingstop: {
        machine.FaceOpen();
        co_await Seconds(0.2f);
        ref.CameraAnimator->SetEnabled(true);
        ref.CameraAnimator->Play("WonderBallEmission", 0);
        co_await Seconds(0.3f);
        // The emitters exist for draws of one, five and ten. Another count is logged and plays the
        // emitter for ten with a shorter wait, so the sequence still reaches its result.
        const auto hits = std::ssize(m_LotoHitList);
        if (hits == 10) {
          machine.DischargeBall10();
          co_await Seconds(1);
        } else if (hits == 5) {
          machine.DischargeBall5();
          co_await Seconds(1);
        } else if (hits == 1) {
          machine.DischargeBall1();
          co_await Seconds(0.5f);
        } else {
          Debug::LogError("Unsupported count");
          machine.DischargeBall10();
          co_await Seconds(0.2f);
        }
        m_State = S::Uncoverloto;
        break;
      }
      case S::Uncoverloto: {
        ref.SaucerGo->SetActive(true);
        ref.CameraAnimator->Play("WonderResult", 0);
        co_await Seconds(0.1f);
        machine.StartResultAnim();
        co_await Seconds(0.7f);
        WonderGachaUIFrame& frame = *ref.UIFrameScript;
        // The box numbers are treated as those before the draw, so the prizes won are taken off
        // here: 120 left and 10 drawn gives 110. The label changes are not awaited; they run side
        // by side and fit into the 1.5 s wait below.
        if (m_HitSpecialCount >= 1) frame.specialLabelAnimationSeq(m_BoxData.specialRemain - m_HitSpecialCount);
        if (m_HitFirstCount >= 1) frame.firstLabelAnimationSeq(m_BoxData.firstRemain - m_HitFirstCount);
        frame.remainALLLabelAnimationSeq(m_BoxData.allRemain - static_cast<int>(m_LotoHitList.size()));
        ref.UIGet->SetActive(true);
        co_await Seconds(1.5f);
        m_State = S::End;
        break;
      }
      case S::End:
        // Ending the loop here means the touch handler is added just once. The presentation is not
        // over yet: IsExit is set by the touch, not by the end of this routine.
        m_IsLoop = false;
        ref.UITouch->SetActive(true);
        touchHandler = Touches::Down().Add(this, [this](Vec2 position) { wonderSwipeCheck(position); });
        co_await NextFrame();
        break;
      default: co_await NextFrame(); break;
    }
  }
}

void WonderGachaMain::wonderSwipeCheck(Vec2) {
  IsExit = true;
  // The handler removes itself, so a second touch does not reach it, and the stored handle goes
  // back to -1.
  Touches::Down().Remove(std::exchange(touchHandler, -1));
}

Ref<SceneObject> WonderGachaMain::AddUI(const Template& made) {
  // The object hangs under whichever page is current at the moment of the call, not under this
  // component.
  const Ref<SceneObject> root = PageManager::GetCurrentPageObject();
  return made.Instantiate(root);
}

void WonderGachaMain::GachaEffectEnd() {
  // What the draw left for the way back is let go of: the result's address is the one that the presentation has.
  DataManager::Instance()->GetBeforeSceneParam(ScreenOf<GachaEffectPage>::SCENE);
  PageManager::GoScene(ScreenOf<GachaEffectPage>::SCENE, ScreenOf<GachaPage>::PATH,
                       ScreenParams<GachaPage>({.url = m_Manager ? m_Manager->ResultUrl : std::string()}),
                       {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
