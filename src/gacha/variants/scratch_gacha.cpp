/*
 * Plays the scratch card as a coroutine state machine that starts in Enter and ends when the
 * player taps after the last scratch. mainSequence runs RunState again and again, and each state
 * shows part of the screen, waits, and picks the next state through m_State. A touch is turned
 * into a ray, the mask it hits gives up its number, and the points go into the main class's
 * counters before the small components animate them. In a fever the first scratch leads back to
 * the touch state for a second one. Init has to run before Enter, since it parses the data and
 * finds the references that the states use.
 */
#include "gacha/variants/scratch_gacha.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/world3d/collider.h"
#include "engine/world3d/material.h"
#include "engine/world3d/particles.h"
#include "engine/world3d/quad.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = ScratchGachaMain::StateType;
using Navi = ScratchGachaNavi::Anime_Type;
using Get = ScratchGachaGet::AnimeType;

constexpr float RAY_LENGTH = 1000;

// Enables the animator before playing, so one that was left disabled still runs. A null animator
// is skipped, which lets callers pass the result of Get without checking it.
void Play(const Ref<Animator>& animator, const std::string& state) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(state);
}

}  // namespace

DEFINE_COMPONENT(ScratchGachaMaskCollider, FIELDS(m_ID));

void ScratchGachaMaskCollider::StartAnime() {
  m_Animator->SetEnabled(true);
  m_Animator->Play(ANIME_START);
}

DEFINE_COMPONENT(ScratchGacha3dPointText, FIELDS(m_UVText0, m_UVText1, m_UVText2, m_UVText3, m_UVText4, m_UVText5,
                                                 m_UVText6, m_UVText7, m_UVText8, m_UVText9));

// Moves the quad's texture window onto one digit. A digit outside 0 to 9 or an object without a
// Quad leaves the picture as it was.
void ScratchGacha3dPointText::PutDigit(const Ref<SceneObject>& quad, int digit) {
  const Ref<Quad> renderer = quad->Get<Quad>();
  if (!renderer || digit < 0 || digit > 9) return;
  const Rect* windows[] = {&m_UVText0, &m_UVText1, &m_UVText2, &m_UVText3, &m_UVText4,
                           &m_UVText5, &m_UVText6, &m_UVText7, &m_UVText8, &m_UVText9};
  // Its own material: the quads of the three areas share the template's.
  renderer->SetMaterial(std::make_shared<Material>(*renderer->GetMaterial()));
  const Rect& window = *windows[digit];
  // The window's corner becomes the texture offset and its size the scale, so a window from (0.2,
  // 0) to (0.3, 1) shows a strip 0.1 wide that starts at 0.2.
  renderer->GetMaterial()->textureOffset = window.min;
  renderer->GetMaterial()->textureScale = window.Size();
}

// Picks one of three quad groups by the length of the text, each laid out for its own number of
// digits. For 45, MB1 gets 4, MB2 gets 5 and just m_Digit2 stays active. Text longer than three
// characters returns before any group is switched, so the earlier display remains.
void ScratchGacha3dPointText::SetNumber(int number) {
  const std::string text = std::to_string(number);
  const auto digit = [&](std::size_t k) { return text[k] - '0'; };
  switch (text.size()) {
    case 1: PutDigit(m_DigitMA1, digit(0)); break;
    case 2:
      PutDigit(m_DigitMB1, digit(0));
      PutDigit(m_DigitMB2, digit(1));
      break;
    case 3:
      PutDigit(m_DigitMC1, digit(0));
      PutDigit(m_DigitMC2, digit(1));
      PutDigit(m_DigitMC3, digit(2));
      break;
    default: return;
  }
  m_Digit1->SetActive(text.size() == 1);
  m_Digit2->SetActive(text.size() == 2);
  m_Digit3->SetActive(text.size() == 3);
}

DEFINE_COMPONENT(ScratchGachaDozuzu, FIELDS(m_Positions));

void ScratchGachaDozuzu::Awake() { m_Animator = Object()->Get<Animator>(); }

void ScratchGachaDozuzu::StartAnime(int id) {
  // IDs count from 1 while the list counts from 0: with three positions, ID 3 uses index 2 and ID
  // 4 does nothing.
  if (id < 1 || id > std::ssize(m_Positions)) return;
  Object()->SetLocalPosition(m_Positions[id - 1]);
  Object()->SetActive(true);
  Play(m_Animator, ANIME_SCRATCHDOZUZU);
}

DEFINE_COMPONENT(ScratchGachaEnter, FIELDS(m_PointAnimeDuration));

void ScratchGachaEnter::Awake() { m_Animator = Object()->Get<Animator>(); }

void ScratchGachaEnter::StartEnterAnime() { Play(m_Animator, ANIME_SCRATCH_ENTER); }

void ScratchGachaEnter::ChangeDispNextFever() {
  m_FeverCountNormalGo->SetActive(false);
  m_FeverCountFeverGo->SetActive(true);
}

// Swells the number, waits, then writes the new text and shrinks it again. The label comes by
// value because the coroutine frame keeps its own copy across the wait, where a reference could
// outlive the caller's object.
Routine ScratchGachaEnter::Count(Ref<Label> label, int points, bool isRemain) {
  const Ref<Animator> animator = label->Object()->Get<Animator>();
  Play(animator, ANIME_NUMSWELL);
  co_await Seconds(m_PointAnimeDuration);
  // For the remaining points, zero or less means the fever is reached. The display is swapped
  // instead of writing a number such as 0 or -10, and the shrink animation is not played.
  if (isRemain && points < 1) {
    ChangeDispNextFever();
    co_return;
  }
  label->SetText(Extentions::ToCommaString(points));
  if (animator) animator->Play(ANIME_NUMSHRIVEL);
}

void ScratchGachaEnter::SetCurrentPoint(int points, bool isAnime) {
  if (!isAnime) return m_CurrentPointLabel->SetText(Extentions::ToCommaString(points));
  // Not awaited, so the caller goes on at once and the three counters can animate side by side.
  Count(m_CurrentPointLabel, points, false);
}

void ScratchGachaEnter::SetTotalPoint(int points, bool isAnime) {
  if (!isAnime) return m_TotalPointLabel->SetText(Extentions::ToCommaString(points));
  Count(m_TotalPointLabel, points, false);
}

void ScratchGachaEnter::SetRemainFeverPoint(int points, bool isAnime) {
  if (!isAnime) return m_RemainFeverPtLabel->SetText(Extentions::ToCommaString(points));
  Count(m_RemainFeverPtLabel, points, true);
}

DEFINE_COMPONENT(ScratchGachaGet);

void ScratchGachaGet::Awake() { m_Animator = Object()->Get<Animator>(); }

// Fills in the points and picks the clip and rank particle for one scratch. The font shrinks as
// digits are added, 98 for one, 80 for two and 62 for three; longer numbers keep whatever size was
// set before.
void ScratchGachaGet::StartAnimation(AnimeType type, int points, int rank) {
  const std::string digits = std::to_string(points);
  m_PointLabel->SetText(digits + "p");
  if (digits.size() == 1) m_PointLabel->SetFontSize(98);
  if (digits.size() == 2) m_PointLabel->SetFontSize(80);
  if (digits.size() == 3) m_PointLabel->SetFontSize(62);
  Object()->SetActive(true);
  Play(m_Animator, type == Get::Onemore ? ANIME_GET_ONEMORE : type == Get::Fever ? ANIME_GET_FEVER : ANIME_GET_NORMAL);
  // Rank 1 is the first particle object. A rank of 0, which ScratchGet passes when the list has no
  // entry, starts none.
  if (rank >= 1 && rank <= std::ssize(m_RankParticles)) {
    m_RankParticle = m_RankParticles[rank - 1];
    m_RankParticle->SetActive(true);
  }
}

void ScratchGachaGet::ReturnAnimation() { WatchParticles(); }

// Waits until the particle system has stopped before hiding the rank object. ReturnAnimation
// doesn't await this, so the card can move on meanwhile.
Routine ScratchGachaGet::WatchParticles() {
  while (m_ParticleSysOM && m_ParticleSysOM->IsPlaying()) co_await NextFrame();
  if (m_RankParticle) m_RankParticle->SetActive(false);
}

DEFINE_COMPONENT(ScratchGachaTap);

void ScratchGachaTap::AllHide(int id) {
  m_VisibleID = id;
  m_TapText->SetActive(false);
  for (const Ref<SceneObject>& circle : m_CircleGos) circle->SetActive(false);
}

void ScratchGachaTap::RemainShow() {
  // Circle index i belongs to area i + 1. After AllHide(2), indexes 0 and 2 light up and index 1
  // stays dark.
  for (int i = 0; i < std::ssize(m_CircleGos); ++i) m_CircleGos[i]->SetActive(i + 1 != m_VisibleID);
  m_TapText->SetActive(true);
}

DEFINE_COMPONENT(ScratchGachaNavi);

// Maps each enumerator to its animator state. The empty string after the switch is reached just by
// a value outside the enum.
const char* ScratchGachaNavi::StateOf(Anime_Type type) {
  switch (type) {
    case Navi::Enter: return ANIME_ENTER;
    case Navi::EnterFever: return ANIME_ENTER_FEVER;
    case Navi::EnterFever2: return ANIME_ENTER_FEVER2;
    case Navi::Out: return ANIME_OUT;
    case Navi::Get: return ANIME_GET;
    case Navi::GetFever: return ANIME_GET_FEVER;
    case Navi::GetFever2: return ANIME_GET_FEVER2;
    case Navi::GetOnemore: return ANIME_GET_ONEMORE;
    case Navi::Return: return ANIME_RETRUN;
  }
  return "";
}

void ScratchGachaNavi::Awake() {
  m_Animator = Object()->Get<Animator>();
  m_BodyNormal->SetActive(true);
  m_BodyFever->SetActive(false);
  m_BodyFever2->SetActive(false);
}

// Shows the body and one random balloon that fit the type, then plays its clip. Out, GetOnemore
// and Return choose neither, so they leave all three bodies hidden.
void ScratchGachaNavi::StartAnimation(Anime_Type type) {
  Object()->SetActive(true);
  if (m_Animator) m_Animator->SetEnabled(true);
  const WiredList<SceneObject>* balloons = nullptr;
  Ref<SceneObject> body;
  switch (type) {
    case Navi::Enter: balloons = &m_BallonEnterNomals, body = m_BodyNormal; break;
    case Navi::EnterFever: balloons = &m_BallonEnterFevers, body = m_BodyFever; break;
    case Navi::EnterFever2: balloons = &m_BallonEnterFever2s, body = m_BodyFever2; break;
    case Navi::Get: balloons = &m_BallonGetNormals, body = m_BodyNormal; break;
    case Navi::GetFever: balloons = &m_BallonGetFevers, body = m_BodyFever; break;
    case Navi::GetFever2: balloons = &m_BallonGetFever2s, body = m_BodyFever2; break;
    default: break;
  }
  // An empty list is skipped, because there would be no valid index to draw from it.
  if (balloons && !balloons->empty()) {
    balloons->at(Random::Range(0, static_cast<int>(balloons->size())))->SetActive(true);
  }
  for (const Ref<SceneObject>& each :
       {Ref<SceneObject>(m_BodyNormal), Ref<SceneObject>(m_BodyFever), Ref<SceneObject>(m_BodyFever2)}) {
    each->SetActive(false);
  }
  if (body) body->SetActive(true);
  // Asked again on every frame of a wait: a state already playing goes on.
  if (m_Animator) m_Animator->Play(StateOf(type));
}

DEFINE_COMPONENT(ScratchGachaReference);

DEFINE_COMPONENT(ScratchGachaMain);

// The order matters: SetData reads the parsed parameters and writes to objects found through
// m_Reference.
Routine ScratchGachaMain::Init() {
  m_Manager->IsGachaEffectUse = true;
  m_GachaParam.setParseData(m_Data);
  m_Reference = Object()->Get<ScratchGachaReference>();
  m_UIRootCamera = World::Find("UIRoot/UIMain2DCamera");
  SetData();
  co_return;
}

// Sets the card up for this draw. A rank outside 1 to 3 leaves all three bases hidden.
void ScratchGachaMain::SetData() {
  const int rank = m_GachaParam.Rank;
  m_Reference->ScratchBase1->SetActive(rank == 1);
  m_Reference->ScratchBase2->SetActive(rank == 2);
  m_Reference->ScratchBase3->SetActive(rank == 3);
  m_Reference->FeverBelt->SetActive(m_GachaParam.InCurrentFever);
  m_CurrentPoint = m_GachaParam.HasPoint;
  m_TotalPoint = m_GachaParam.TotalPoint;
  // The need is a threshold on the total, not a distance: with a threshold of 100 and a total of
  // 80, 20 points remain.
  m_RemainFeverPoint = m_GachaParam.NextFeverNeedPoint - m_GachaParam.TotalPoint;
  scratchesLeft = m_GachaParam.InCurrentFever ? 2 : 1;
  ShowScratchesLeft();
}

// Chooses the rule text from the scratches left and the fever flags. The number in it is the full
// threshold, so it reads 100 even while the counter shows 20 remaining. With none left and
// InAfterFever set, it announces two areas for the next card.
void ScratchGachaMain::ShowScratchesLeft() {
  const Ref<Label> label = m_Reference->RuleLabel;
  if (!label) return;
  const std::string fever = fmt::format("{}ポイントでフィーバー!", m_GachaParam.NextFeverNeedPoint);
  if (scratchesLeft > 0) {
    label->SetText(m_GachaParam.InCurrentFever ? fmt::format("フィーバー中! あと{}か所けずれます", scratchesLeft)
                                               : fmt::format("あと{}か所けずれます　{}", scratchesLeft, fever));
  } else if (m_GachaParam.InAfterFever) {
    label->SetText("けずり終わり!　次はフィーバーで2か所けずれます");
  } else {
    label->SetText(fmt::format("けずり終わり!　{}", fever));
  }
}

void ScratchGachaMain::Enter() {
  // Must be set before mainSequence is called, whose loop tests it first.
  m_IsLoop = true;
  m_State = S::before_wait_state;
  mainSequence();
}

Routine ScratchGachaMain::mainSequence() {
  while (m_IsLoop) {
    Debug::Log(EnumName(m_State));
    co_await RunState();
    // States such as wait_state finish without waiting, so this pause is what gives the frame back
    // between passes.
    co_await NextFrame();
  }
}

void ScratchGachaMain::UpdateCounters(bool isAnime) {
  ScratchGachaEnter& counters = *m_Reference->ScratchGachaEnterScript;
  counters.SetCurrentPoint(m_CurrentPoint, isAnime);
  counters.SetTotalPoint(m_TotalPoint, isAnime);
  counters.SetRemainFeverPoint(m_RemainFeverPoint, isAnime);
}

// Runs one state to its end. mainSequence awaits it, so a wait in here also holds back the next
// state, even when m_State has already changed.
Routine ScratchGachaMain::RunState() {
  ScratchGachaReference& ref = *m_Reference;
  ScratchGachaNavi& navi = *ref.ScratchGachaNaviScript;
  switch (m_State) {
    case S::before_wait_state: {
      const Ref<NormalGachaMain> normal = m_Manager->NormalGacha;
      if (normal) co_await normal->slideLastCharactor();
      if (normal) normal->SetCameraDisabled();
      if (m_UIRootCamera) {
        if (const Ref<Camera> camera = m_UIRootCamera->Get<Camera>()) camera->SetEnabled(false);
      }
      ref.BgCamera->SetActive(true);
      co_await Seconds(m_WaitDurationCameraRotate);
      // Puts the starting values in without animation while the counter screen has yet to be
      // activated by uienter_state.
      UpdateCounters(false);
      m_State = S::start_state;
      break;
    }
    case S::start_state:
      ref.SpecialUIRootCamera->SetActive(true);
      m_State = S::uienter_state;
      break;
    case S::uienter_state:
      ref.ScratchUIEnter->SetActive(true);
      ref.ScratchGachaEnterScript->StartEnterAnime();
      ref.Sheet->SetActive(true);
      Play(ref.SheetAnimator, ANIME_SHEET_ENTER);
      if (m_GachaParam.InCurrentFever) {
        ref.FeverEffect->SetActive(true);
        navi.StartAnimation(m_GachaParam.InBeforeFever ? Navi::EnterFever2 : Navi::EnterFever);
      } else {
        navi.StartAnimation(Navi::Enter);
      }
      co_await Seconds(m_WaitDurationUIEnter);
      m_State = S::sheetenter_state;
      break;
    case S::sheetenter_state:
      ref.ScratchUITap->SetActive(true);
      m_State = S::scratchtap_state;
      break;
    case S::scratchtap_state:
      // True just for the second scratch of a fever. This repeats every frame until a hit, and it
      // has to come before TouchTest: run afterwards, it would light the circles again that
      // AllHide has just put out.
      if (m_ScratchCount >= 1) {
        ref.ScratchUITap->SetActive(true);
        ref.ScratchGachaTapScript->RemainShow();
        navi.StartAnimation(Navi::Return);
      }
      TouchTest();
      break;
    case S::scratchtapwait_state: {
      const GachaScratchParam& p = m_GachaParam;
      // The wait follows the same split as ScratchGet. In a fever the first scratch takes the
      // OneMore time; the second takes the Fever time if InAfterFever is set and the Normal time
      // if not.
      const float wait = p.InCurrentFever && m_ScratchCount == 0 ? m_WaitDuScratchAnimeOneMore
                         : m_ScratchCount == 1 && p.InAfterFever ? m_WaitDuScratchAnimeFever
                         : p.InCurrentFever                      ? m_WaitDuScratchAnimeNormal
                         : p.InAfterFever                        ? m_WaitDuScratchAnimeFever
                                                                 : m_WaitDuScratchAnimeNormal;
      co_await Seconds(wait);
      m_State = S::scratchget_state;
      break;
    }
    case S::scratchget_state: co_await ScratchGet(); break;
    case S::end_state:
      m_IsLoop = false;
      // Swapping in -1 as the handler is removed keeps the old number from being used again.
      Touches::Down().Remove(std::exchange(touchHandler, -1));
      IsExit = true;
      break;
    default: break;
  }
}

// Handles a touch in the frame it begins: finds the mask under it, shows the points, adds them up
// and moves to the waiting state. A touch that misses leaves the state alone, so the next frame
// tries again.
void ScratchGachaMain::TouchTest() {
  if (Touches::Count() < 1 || !Touches::Current() || Touches::Current()->phase != TouchPhase::Began) return;
  const std::optional<RayHit> hit =
      Collider::Raycast(m_Reference->Camera3->ScreenRay(Touches::Current()->position), RAY_LENGTH);
  if (!hit || m_State != S::scratchtap_state || !hit->collider) return;
  Ref<ScratchGachaMaskCollider> mask = hit->collider->Object()->Get<ScratchGachaMaskCollider>();
  // The collider may sit on a child of the object that carries the mask component, so the parent
  // is asked as well.
  if (!mask && hit->collider->Object()->Parent())
    mask = hit->collider->Object()->Parent()->Get<ScratchGachaMaskCollider>();
  // The area scratched last can't be scratched again. As m_TouchedID starts at 0, a mask whose ID
  // was left at 0 is ignored too.
  if (!mask || mask->ID() == m_TouchedID) return;

  m_TouchedID = mask->ID();
  PlayScratchSE();
  // The points follow the order of scratches, not the place touched. With GetPoints {30, 50}, the
  // first area scratched shows 30 whichever it is, and the second shows 50. A missing entry counts
  // as 0.
  const int p = m_ScratchCount < std::ssize(m_GachaParam.GetPoints) ? m_GachaParam.GetPoints[m_ScratchCount] : 0;
  const Ref<ScratchGacha3dPointText> numbers[] = {m_Reference->Scratch1, m_Reference->Scratch2, m_Reference->Scratch3};
  if (m_TouchedID >= 1 && m_TouchedID <= 3) numbers[m_TouchedID - 1]->SetNumber(p);
  mask->StartAnime();
  m_Reference->ScratchGachaDozuzuScript->StartAnime(m_TouchedID);
  m_Reference->ScratchGachaTapScript->AllHide(m_TouchedID);
  // Just the stored values change here; the labels follow later in UpdateCounters(true). With 120
  // held, a total of 80 and 20 remaining, a scratch of 30 gives 150, 110 and -10.
  m_CurrentPoint += p;
  m_TotalPoint += p;
  m_RemainFeverPoint -= p;
  scratchesLeft = std::max(0, scratchesLeft - 1);
  ShowScratchesLeft();
  m_State = S::scratchtapwait_state;
}

// Shows the result of the scratch and decides whether another follows. The first scratch of a
// fever returns to scratchtap_state; the other cases go to FinalStep.
Routine ScratchGachaMain::ScratchGet() {
  ScratchGachaReference& ref = *m_Reference;
  ScratchGachaNavi& navi = *ref.ScratchGachaNaviScript;
  ScratchGachaGet& get = *ref.ScratchGachaGetScript;
  const GachaScratchParam& param = m_GachaParam;
  const auto entry = [&](const std::vector<int>& list) {
    return m_ScratchCount < std::ssize(list) ? list[m_ScratchCount] : 0;
  };
  // Both entries are read before m_ScratchCount moves to 1 below, since the lambda looks at the
  // current count when called.
  const int p = entry(param.GetPoints);
  const int r = entry(param.GetPointRanks);
  if (param.InCurrentFever && m_ScratchCount == 0) {
    get.StartAnimation(Get::Onemore, p, r);
    navi.StartAnimation(Navi::GetOnemore);
    m_ScratchCount = 1;
    co_await Seconds(m_WaitDuScratchAnimeGetOneMore);
    get.ReturnAnimation();
    ref.GachaScratchGetMask->SetActive(false);
    // Touches are still not read during the wait that follows, because TouchTest runs from
    // RunState and mainSequence is still awaiting this one.
    m_State = S::scratchtap_state;
    co_await Seconds(m_WaitDuScratchPointUp);
    UpdateCounters(true);
    co_return;
  }
  if (m_ScratchCount == 1 && param.InAfterFever) {
    get.StartAnimation(Get::Fever, p, r);
    navi.StartAnimation(Navi::GetFever2);
  } else if (!param.InCurrentFever && param.InAfterFever) {
    get.StartAnimation(Get::Fever, p, r);
    navi.StartAnimation(Navi::GetFever);
  } else {
    get.StartAnimation(Get::Normal, p, r);
    navi.StartAnimation(Navi::Get);
    if (param.InCurrentFever && m_ScratchCount == 1) ref.GachaScratchGetMask->SetActive(true);
  }
  co_await FinalStep();
}

Routine ScratchGachaMain::FinalStep() {
  touchHandler = Touches::Down().Add(this, [this](Vec2 position) { OnTouchEnd(position); });
  // Set before the wait, so that a tap during it can put end_state in and not be overwritten. The
  // loop acts on that tap once the counters have been started.
  m_State = S::wait_state;
  co_await Seconds(m_WaitDuScratchPointUp);
  UpdateCounters(true);
}

void ScratchGachaMain::OnTouchEnd(Vec2) { m_State = S::end_state; }

// Runs beside the state machine, so the sound falls inside the scratch animation's wait without
// lengthening it.
Routine ScratchGachaMain::PlayScratchSE() {
  co_await Seconds(m_WaitDuScratchSE);
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Scratch_Scratchmask, 1, 1, false);
}

}  // namespace olvane
