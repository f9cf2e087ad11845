/*
 * Runs the bonus roulette from its data to its end. Init reads the current rate and the panels,
 * fills the board and hooks the clip events; Enter then starts the loop in Main, which looks at
 * m_State once a pass. Much of the progress comes from outside that loop: the end of a clip calls
 * an Event_ method, which plays the next clip or sets m_State for the next pass. RoulettMachine
 * moves the light by comparing the pattern manager's position with its own. The won panel is known
 * before the light starts, so the stop button decides when the light lands, not where.
 */
#include "gacha/variants/roulette_gacha_main.h"

#include <fmt/format.h>

#include "assets/simple_assets.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/content/template_node.h"
#include "engine/content/values.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = RouletteGachaMain::StateType;

// Where Init parks the option object, 1000 units up, while it is also inactive.
constexpr Vec3 OPTION_AWAY{0, 1000, 0};

// Passes the field's present value as the fallback, so an attribute that is not written leaves the
// default of the struct in place.
template <class T>
void Take(const TemplateNode& node, const char* name, T& field) {
  field = node.ValueOr<T>(name, field);
}

// Starts from a default RouletteRotationParamSettingsObj and overlays the node's attributes. A new
// tuning field needs its own Take line here before a template can set it.
RouletteRotationParamSettingsObj ReadRotation(const TemplateNode& node) {
  RouletteRotationParamSettingsObj param;
  Take(node, "setsumei", param.setsumei);
  Take(node, "MaxSpeed", param.MaxSpeed);
  Take(node, "AccelerateDuration", param.AccelerateDuration);
  Take(node, "MomentumMovePanelUR10", param.MomentumMovePanelUR10);
  Take(node, "MomentumMovePanelUR30", param.MomentumMovePanelUR30);
  Take(node, "MovePanelToStopUR10", param.MovePanelToStopUR10);
  Take(node, "MovePanelToStopUR30", param.MovePanelToStopUR30);
  Take(node, "ChangeAmountPanelMoveUR10", param.ChangeAmountPanelMoveUR10);
  Take(node, "ChangeAmountPanelMoveUR30", param.ChangeAmountPanelMoveUR30);
  Take(node, "AdjustRotationRate", param.AdjustRotationRate);
  Take(node, "DecelerateCoefficient", param.DecelerateCoefficient);
  Take(node, "AccelerateEaseCurve", param.AccelerateEaseCurve);
  Take(node, "DecelerateEaseCurve", param.DecelerateEaseCurve);
  return param;
}

// Writes into the weights it is given instead of a new object, so a second TextParam node changes
// the cases it names and keeps the others.
void ReadWeights(const TemplateNode& node, RouletteGachaTextPatternSObj& weights) {
  Take(node, "weight_starttext_case1", weights.weight_starttext_case1);
  Take(node, "weight_starttext_case2", weights.weight_starttext_case2);
  Take(node, "weight_starttext_case3", weights.weight_starttext_case3);
  Take(node, "weight_starttext_case4", weights.weight_starttext_case4);
  Take(node, "weight_starttext_case5", weights.weight_starttext_case5);
  Take(node, "weight_starttext_case6", weights.weight_starttext_case6);
  Take(node, "weight_starttext_case7", weights.weight_starttext_case7);
  Take(node, "weight_endtext_case1", weights.weight_endtext_case1);
  Take(node, "weight_endtext_case2", weights.weight_endtext_case2);
  Take(node, "weight_endtext_case3", weights.weight_endtext_case3);
  Take(node, "weight_endtext_case4", weights.weight_endtext_case4);
  Take(node, "weight_endtext_case5", weights.weight_endtext_case5);
  Take(node, "weight_endtext_case6", weights.weight_endtext_case6);
  Take(node, "weight_endtext_case7", weights.weight_endtext_case7);
  Take(node, "weight_endtext_case8", weights.weight_endtext_case8);
  Take(node, "weight_endtext_case9", weights.weight_endtext_case9);
  Take(node, "weight_endtext_case10", weights.weight_endtext_case10);
  Take(node, "weight_endtext_case11", weights.weight_endtext_case11);
  Take(node, "weight_endtext_case12", weights.weight_endtext_case12);
}

}  // namespace

DEFINE_COMPONENT(RoulettMachine);

// Builds the board for one round. Two numberings meet here: hitIndex counts all panels, while the
// light runs over the active ones only. With nine panels of which 0, 3 and 4 are already won, the
// active list is 1, 2, 5, 6, 7, 8, so hitIndex 5 becomes position 2 for the pattern manager.
void RoulettMachine::Init(int type, const RecList<RoulettePanelData>& list, int hitIndex,
                          const RouletteRotationParamSettingsObj& param, std::function<void()> endCallback) {
  m_PanelDataList = list;
  m_EndIndex = hitIndex;
  // The caller passes its RouletteType as an int, so 1 here has to stay equal to
  // RouletteType::ur30.
  const bool isUR30 = type == 1;
  m_UR30PicesRapper->SetActive(isUR30);
  m_UR10PicesRapper->SetActive(!isUR30);
  m_CurrentRoulettGachaPices.clear();
  if (isUR30) {
    m_CurrentRoulettGachaPices.assign(m_UR30PicesArray.begin(), m_UR30PicesArray.end());
  } else {
    m_CurrentRoulettGachaPices.assign(m_UR10PicesArray.begin(), m_UR10PicesArray.end());
  }
  m_ActivePanelList.clear();
  // The template has one piece for each panel of its layout; a longer board shows only as many as it has.
  for (int i = 0; i < std::ssize(list) && i < std::ssize(m_CurrentRoulettGachaPices); ++i) {
    const Ref<BaseRouletteGachaPices>& piece = m_CurrentRoulettGachaPices[i];
    // A received_at of 0 means that the panel has not been won yet; any other value takes it out
    // of the light's path.
    const bool active = list[i]->received_at == 0;
    if (active) {
      m_ActivePanelList.push_back(piece);
      // Read after the push, so that size minus one is the place of the piece just added.
      if (i == hitIndex) m_hitIndexInActive = static_cast<int>(m_ActivePanelList.size()) - 1;
    }
    piece->Init(list[i]->grade, active, list[i]->rate, i);
    // Each piece gets its own copy of the callback, since any of them may be the won one.
    piece->m_EndCallback = endCallback;
  }
  // The pattern manager is made at run time on a child object, not wired from the template. Its
  // callbacks and data are set before RotationStart can ask it to run.
  const Ref<SceneObject> holder = SceneObject::Create("RoulettePattern");
  holder->SetParent(Object(), Keep::LocalPose);
  holder->SetLocalScale(1);
  m_PatternManager = holder->AddComponent<RouletteGachaRoulettePatternManager>();
  m_PatternManager->m_FirstTermEndCallback = [] { Debug::Log("Roulette FirstTermEnd "); };
  m_PatternManager->m_FinisTermhEndCallback = [] { Debug::Log(" Roulette FinishTermEnd "); };
  m_PatternManager->SetData(0, m_hitIndexInActive, static_cast<int>(m_ActivePanelList.size()), param,
                            static_cast<int>(m_CurrentRoulettGachaPices.size()));
  // True as soon as one piece is not active, so on a board where nothing has been won yet the
  // labels are not asked for. Once it holds, the call goes to the whole board, won pieces
  // included.
  if (m_ActivePanelList.size() < m_CurrentRoulettGachaPices.size()) {
    for (const Ref<BaseRouletteGachaPices>& piece : m_CurrentRoulettGachaPices) piece->ShowBonusPointLabel();
  }
}

// Lights the first active panel, then starts the run if there is somewhere to go. With a single
// active panel the light stays on it and the state remains wait; with none, nothing is lit.
void RoulettMachine::RotationStart() {
  if (m_CurrentIndex < std::ssize(m_ActivePanelList)) m_ActivePanelList[m_CurrentIndex]->TournOnLight();
  if (m_ActivePanelList.size() >= 2) {
    m_State = RoulettState::rotation_detect;
    m_PatternManager->StartRotationFirstTerm();
  }
}

void RoulettMachine::RotationStop() {
  // With two or more panels the manager slows down first and Step notices when it is done. With
  // fewer there was no run to slow down, so the state goes straight to stop and the next Step hits
  // the panel.
  if (m_ActivePanelList.size() >= 2) {
    m_PatternManager->StartRotationFinishTerm();
  } else {
    m_State = RoulettState::stop;
  }
}

// Follows the pattern manager and does not move the light by its own clock. The position is read
// once per call, so if the manager advanced several places since the last call, the light jumps to
// the newest and one sound is played.
void RoulettMachine::Step() {
  switch (m_State) {
    case RoulettState::stop:
      Debug::Log(fmt::format("Blink  index: {}", m_EndIndex));
      // m_EndIndex counts the whole board, so it is checked against the full list of pieces and
      // not against the active ones.
      if (m_EndIndex >= 0 && m_EndIndex < std::ssize(m_CurrentRoulettGachaPices)) {
        m_CurrentRoulettGachaPices[m_EndIndex]->Hit();
      }
      // Leaving stop at once makes Hit run a single time; otherwise the hit would start again on
      // every frame.
      m_State = RoulettState::wait;
      break;
    case RoulettState::rotation_detect: {
      const int position = m_PatternManager->CurrentPosition();
      if (position == m_CurrentIndex) break;
      AudioManager::PlayGachaSE(GACHA_SE::Gacha_Roulette_panel, 1, 1, false);
      // Both indexes count the active list. Going from 2 to 3 turns 2 off before 3 is lit, and
      // only then is 3 remembered, because the old index is still needed for the first call.
      m_ActivePanelList.at(m_CurrentIndex)->TournOffLight();
      m_ActivePanelList.at(position)->TournOnLight();
      m_CurrentIndex = position;
      // Checked after the light has moved, so the last panel is lit before the state becomes stop.
      // Its Hit follows in the next Step.
      if (m_PatternManager->IsComplete()) m_State = RoulettState::stop;
      break;
    }
    default: break;
  }
}

// Uses the same index and range check as the hit in Step, so a round without a valid won panel
// does nothing here.
void RoulettMachine::HideHitPice() {
  if (m_EndIndex >= 0 && m_EndIndex < std::ssize(m_CurrentRoulettGachaPices)) {
    m_CurrentRoulettGachaPices[m_EndIndex]->AfterHit();
  }
}

void RoulettMachine::SetPiceBg() {
  for (const Ref<BaseRouletteGachaPices>& piece : m_CurrentRoulettGachaPices) piece->SetBg();
}

DEFINE_COMPONENT(RouletteGachaReference);

// Sorts the tuning nodes into their fields and returns true for the two names it takes, false for
// the rest. A RotationParam with no use, or with one not known here, joins the ordinary patterns,
// which are drawn from at random. For cut_in and after_rainbow the last node written wins.
bool RouletteGachaReference::ReadChild(const std::shared_ptr<const TemplateNode>& node) {
  if (node->name == "RotationParam") {
    const std::string use = node->ValueOr<std::string>("use", "normal");
    RouletteRotationParamSettingsObj param = ReadRotation(*node);
    if (use == "cut_in") {
      RouletteParamForCutIn = std::move(param);
    } else if (use == "after_rainbow") {
      RouletteParamForAfterRainbow = std::move(param);
    } else {
      RouletteParam.push_back(std::move(param));
    }
    return true;
  }
  if (node->name == "TextParam") {
    ReadWeights(*node, TextParam);
    return true;
  }
  return false;
}

// Copies what ReadChild gathered, since a copy would otherwise have default patterns and weights.
// The Wired members are left alone: each was built with the this of its own object. The cast is
// unchecked, so original must be a RouletteGachaReference.
void RouletteGachaReference::CopyFrom(const Component& original) {
  const auto& other = static_cast<const RouletteGachaReference&>(original);
  RouletteParam = other.RouletteParam;
  RouletteParamForCutIn = other.RouletteParamForCutIn;
  RouletteParamForAfterRainbow = other.RouletteParamForAfterRainbow;
  TextParam = other.TextParam;
}

DEFINE_COMPONENT(RouletteGachaOption);

// Runs the stored action first, if there is one, and shows the option a tenth of a second later.
// The object was made inactive by RouletteGachaMain::Init, and its animator is enabled after it is
// active again.
Routine RouletteGachaOption::phaseStart() {
  if (M_Action) M_Action();
  co_await Seconds(0.1f);
  Object()->SetActive(true);
  m_animator->SetEnabled(true);
}

Routine RouletteGachaOption::phaseDrawSword() {
  m_animator->Play("RouletteTopFlame_Up");
  co_await NextFrame();
}

DEFINE_COMPONENT(RouletteGachaMain, ACTIONS(Event_TitleInOutEnd));

// True while no panel has been won. Missing data also counts as a first round, so a caller need
// not test for it beforehand.
bool RouletteGachaMain::Check_IsFirstRound() const {
  if (!m_RouletteData) return true;
  for (const auto& panel : m_RouletteData->panels) {
    if (panel->received_at != 0) return false;
  }
  return true;
}

// Has to finish before Enter, because the loop and the event handlers use m_Reference and
// m_RouletteData without a null check.
Routine RouletteGachaMain::Init() {
  m_Manager->IsGachaEffectUse = true;
  const Ref<SceneObject> option = m_IAsset->LoadSceneObjectImmediately("SpecialGachaOption").Instantiate();
  const Ref<RouletteGachaOption> optionScript = option->Get<RouletteGachaOption>();
  m_Manager->SpecialGachaOption = option;
  m_Manager->SpecialGachaOptionScript = optionScript;
  option->SetActive(false);
  option->SetLocalScale(1);
  option->SetLocalPosition(OPTION_AWAY);

  // The option and its rate label are set up ahead of the data check, so they exist even when
  // there is no roulette to play.
  m_RouletteCurrentRate = RouletteGachaParam::GetCurrentRate(m_Data);
  optionScript->Label()->SetText(std::to_string(m_RouletteCurrentRate));
  m_RouletteData = RouletteGachaParam::GetRouletteData(m_Data);
  m_Reference = Object()->Get<RouletteGachaReference>();
  // With no panels the state becomes end, and the first pass of Main then sets IsExit without
  // touching the board. The clip events stay unhooked in this case.
  if (!m_RouletteData || m_RouletteData->panels.empty()) {
    m_State = S::end;
    co_return;
  }
  m_State = S::enter_animation;

  RouletteGachaMainAnimationEvent& events = *m_Reference->AnimationEvents;
  // The handlers capture a bare this, so this component must live as long as the relay and the
  // button can still call them.
  events.m_BlinkRarePointEvent = [this] { Event_BlinkRarePoint(); };
  events.m_RoulettStartEvent = [this] { Event_RouletteStart(); };
  events.m_TitleInOutAnimEndEvent = [this] { Event_TitleInOutAnimationEnd(); };
  events.m_SkipAnimationEnd = [this] { Event_SkipAnimationEnd(); };
  events.m_ObjIn_URAnimEnd = [this] { Event_ObjInAnimationEnd(); };
  events.m_MaohInAnimEnd = [this] { Event_MaohInAnimationEnd(); };
  events.m_MaohOutAnimEnd = [this] { Event_MaohOutAnimationEnd(); };
  events.m_CutInAnimEndEvent = [this] { Event_CutInAnimationEnd(); };
  events.m_NumberElectedAnimEnd = [this] { Event_NumberElectedAnimationEnd(); };
  events.m_NumberAddingAnimEnd = [this] { Event_NumberAddingAnimationEnd(); };
  events.m_ExitAnimEndEvent = [this] { Event_NumberAddingAnimationEnd(); };
  events.m_RoulettePicesSetColorEvent = [this] { Event_PiceSetBg(); };
  m_Reference->StopBtn->OnReleaseCallback([this] { Event_TouchStopBtn(); });

  const RouletteData& roulette = *m_RouletteData;
  // Exactly nine panels select the smaller board; any other count, even a smaller one, selects
  // ur30.
  m_RouletteType = roulette.panels.size() == 9 ? RouletteType::ur10 : RouletteType::ur30;

  RouletteRotationParamSettingsObj pattern;
  // The order of the tests is the priority: a cut-in wins over a rare panel before the hit, and
  // both win over the random draw. If no ordinary pattern was written, pattern keeps the struct's
  // defaults.
  if (roulette.cut_in) {
    pattern = m_Reference->RouletteParamForCutIn;
  } else if (roulette.IsRareBeforeHitPanel()) {
    pattern = m_Reference->RouletteParamForAfterRainbow;
  } else if (!m_Reference->RouletteParam.empty()) {
    // Every ordinary pattern takes part in the draw, the last one too.
    const int index = Random::Range(0, static_cast<int>(m_Reference->RouletteParam.size()));
    Debug::Log(fmt::format("Roulette Pattern Type : {}", index));
    pattern = m_Reference->RouletteParam[index];
  }
  m_Reference->RoulettMachine()->Init(static_cast<int>(m_RouletteType), roulette.panels, roulette.receive_panel_index,
                                      pattern, [this] { Event_RouletteRotationEnd(); });

  // An index outside the panels gives a null won and a rate of 0, so both totals show the same
  // number. With a current rate of 1200 and a won rate of 50 they show 1200 and 1250.
  const Rec<RoulettePanelData> won =
      roulette.receive_panel_index >= 0 && roulette.receive_panel_index < std::ssize(roulette.panels)
          ? roulette.panels[roulette.receive_panel_index]
          : nullptr;
  const int rate = won ? won->rate : 0;
  m_Reference->BeforeTotalPointLabel->SetText(Extentions::ToCommaString(m_RouletteCurrentRate));
  m_Reference->AfterTotalPointLabel->SetText(Extentions::ToCommaString(m_RouletteCurrentRate + rate));
  m_Reference->ResultPointLabel->SetText(Extentions::ToCommaString(rate));

  const bool isUR30 = m_RouletteType == RouletteType::ur30;
  const auto& effects = isUR30 ? m_Reference->UR30PickupEffects : m_Reference->UR10PickupEffects;
  const auto& labels = isUR30 ? m_Reference->UR30PickupEffectLabels : m_Reference->UR10PickupEffectLabels;
  m_PickUpEffects.assign(effects.begin(), effects.end());
  m_CurrentPickupLabels.assign(labels.begin(), labels.end());
  m_Reference->RouletteBaseMark->SetSprite(isUR30 ? "RouletteBase_Mark2" : "RouletteBase_Mark1");
  // Labels and panels are matched by index; the second bound protects against a template with
  // fewer labels than panels.
  for (int i = 0; i < std::ssize(roulette.panels) && i < std::ssize(m_CurrentPickupLabels); ++i) {
    m_CurrentPickupLabels[i]->SetText(std::to_string(roulette.panels[i]->rate));
  }
  // After the first round the backgrounds are set right away; in a first round that is left to the
  // clip event behind Event_PiceSetBg.
  if (!Check_IsFirstRound()) m_Reference->RoulettMachine()->SetPiceBg();
  co_await NextFrame();
}

void RouletteGachaMain::Enter() {
  // The ring of panels stands where the room's plate hangs, which showed through between the panels.
  if (const Ref<NormalGachaMain> normal = m_Manager->NormalGacha) normal->HideKanban();
  // Must be true before Main is called, since its loop tests the flag first. Main is not awaited,
  // so Enter does not wait for the roulette to end.
  m_IsLoop = true;
  Main();
}

void RouletteGachaMain::PlayMain(const std::string& state) { m_Reference->MainAnimator->Play(state, 0); }

// One pass handles the current state and then waits a frame. States with a one-time action leave
// themselves at once, or the action would repeat on the next pass; wait and stop_wait do nothing
// until an event handler or a callback changes m_State.
Routine RouletteGachaMain::Main() {
  while (m_IsLoop) {
    Debug::Log(EnumName(m_State));
    switch (m_State) {
      case S::enter_animation: co_await EnterAnimation(); break;
      case S::roulette_start:
        m_Reference->RoulettMachine()->RotationStart();
        m_State = S::wait;
        break;
      case S::roulett_stop:
        m_Reference->RoulettMachine()->RotationStop();
        m_State = S::stop_wait;
        break;
      case S::get_animation:
        // Clears the start face and message before the result ones are shown, so the two sets do
        // not overlap.
        initMaho();
        ShowMaho(RouletteGachaMahoTextPatternManager::FindEndMahoPattern(
                     m_RouletteData->panels, m_RouletteData->receive_panel_index, m_Reference->TextParam),
                 m_Reference->MahoResultMessage);
        // Called before the NumberElected clip starts, so the panel's hit display is ended by the
        // time the number comes up.
        m_Reference->RoulettMachine()->HideHitPice();
        PlayMain(m_AnimName_NumberElected);
        m_State = S::wait;
        break;
      case S::end:
        m_IsLoop = false;
        // The flag that tells the owner of this component that the roulette is over; the loop
        // itself ends after one more frame.
        IsExit = true;
        break;
      default: break;
    }
    co_await NextFrame();
  }
}

Routine RouletteGachaMain::EnterAnimation() {
  // When there is a normal draw, its last character slides away first, and the rest of the
  // entrance waits for that.
  if (const Ref<NormalGachaMain> normal = m_Manager->NormalGacha) co_await normal->slideLastCharactor();
  m_Reference->MainAnimator->SetEnabled(true);
  initMaho();
  ShowMaho(RouletteGachaMahoTextPatternManager::FindStartMahoPattern(
               m_RouletteData->panels, m_RouletteData->receive_panel_index, m_Reference->TextParam),
           m_Reference->MahoStartMessage);
  // A first round gets the title, later rounds the shorter start. Both paths meet again at the
  // MaohIn clip.
  PlayMain(Check_IsFirstRound() ? m_AnimName_TitleInOut : m_AnimName_SkipStart);
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Roulette_00);
  m_State = S::wait;
}

// Switches off every face and both sets of messages, so that ShowMaho need only switch on what it
// chose.
void RouletteGachaMain::initMaho() {
  for (const auto* list : {&m_Reference->MahoFaces, &m_Reference->MahoStartMessage, &m_Reference->MahoResultMessage}) {
    for (const Ref<SceneObject>& piece : *list) piece->SetActive(false);
  }
}

// Face and message are looked up separately, and an id outside its list shows nothing for that
// part. TextID counts within the list passed in, so the same id means one message at the start and
// another at the result.
void RouletteGachaMain::ShowMaho(const MahoTextAndFaceData& pattern, const WiredList<SceneObject>& messages) {
  if (pattern.FaceID >= 0 && pattern.FaceID < std::ssize(m_Reference->MahoFaces)) {
    m_Reference->MahoFaces[pattern.FaceID]->SetActive(true);
  }
  if (pattern.TextID >= 0 && pattern.TextID < std::ssize(messages)) messages[pattern.TextID]->SetActive(true);
}

void RouletteGachaMain::Event_BlinkRarePoint() {
  Debug::Log("Blink Rare Point");
  for (int i = 0; i < std::ssize(m_RouletteData->panels) && i < std::ssize(m_PickUpEffects); ++i) {
    const int grade = m_RouletteData->panels[i]->grade;
    // Grade 1 gets the big effect and grade 2 the small one; other grades have no mark, and their
    // effect object is not switched on.
    if (grade != 1 && grade != 2) continue;
    m_PickUpEffects[i]->Object()->SetActive(true);
    (grade == 1 ? m_PickUpEffects[i]->m_BigEffect : m_PickUpEffects[i]->m_SmallEffect)->SetActive(true);
  }
}

// Sets the state and leaves the start itself to the next pass of Main.
void RouletteGachaMain::Event_RouletteStart() {
  m_State = S::roulette_start;
  Debug::Log(" Rotation Start");
}

void RouletteGachaMain::Event_TitleInOutAnimationEnd() {
  PlayMain(m_RouletteType == RouletteType::ur30 ? m_AnimName_RouletteObjIn30 : m_AnimName_RouletteObjIn10);
  Debug::Log("Enter Animation End");
}

// A later round joins here: it skips the title and the ObjIn clip, and goes on with MaohIn like a
// first round.
void RouletteGachaMain::Event_SkipAnimationEnd() { PlayMain(m_AnimName_MaohIn); }
void RouletteGachaMain::Event_ObjInAnimationEnd() { PlayMain(m_AnimName_MaohIn); }
void RouletteGachaMain::Event_MaohInAnimationEnd() { PlayMain(m_AnimName_MaohOut); }

// The button becomes active after the talk has left the screen, so a press cannot cut into the
// entrance clips.
void RouletteGachaMain::Event_MaohOutAnimationEnd() {
  m_Reference->StopBtn->SetIsActive(true);
  Debug::Log("Can Touch Btn");
}

// Here the slowing down begins, not at the press. The rest runs through Step, the hit on the won
// piece and its callback to Event_RouletteRotationEnd.
void RouletteGachaMain::Event_CutInAnimationEnd() {
  m_Reference->RoulettMachine()->RotationStop();
  Debug::Log("CutIn Animation End");
}

void RouletteGachaMain::Event_NumberElectedAnimationEnd() {
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Roulette_01);
  PlayMain(m_AnimName_NumberAdding);
}

// Also bound to the exit clip's event, so whichever of the two comes first ends the roulette; a
// second call sets the same state.
void RouletteGachaMain::Event_NumberAddingAnimationEnd() {
  m_State = S::end;
  Debug::Log("Exit Animation End");
}

void RouletteGachaMain::Event_PiceSetBg() { m_Reference->RoulettMachine()->SetPiceBg(); }

void RouletteGachaMain::Event_TouchStopBtn() {
  // With two or more panels left, the press just plays a cut-in, and the light keeps running until
  // that clip's end event. With one left there is no run to stop, so the code below goes to the
  // result without RotationStop.
  if (m_RouletteData->GetRemainPanelCount() >= 2) {
    PlayMain(m_RouletteData->cut_in ? m_AnimName_Cutin : m_AnimName_CutinNormal);
    return;
  }
  const int index = m_RouletteData->receive_panel_index;
  // Chooses the clip for the last panel: grade 1 has its own, and any other grade or an index out
  // of range takes the normal one.
  const bool rainbow =
      index >= 0 && index < std::ssize(m_RouletteData->panels) && m_RouletteData->panels[index]->grade == 1;
  m_Reference->RemainPanelAnimator->SetEnabled(true);
  m_Reference->RemainPanelAnimator->Play(
      rainbow ? "GachaRoulette_LastOneElected" : "GachaRoulette_LastOneElected_Normal", 0);
  m_State = S::get_animation;
  PlayMain(m_AnimName_CutinNormal);
}

// Reached through the end callback that Init handed to the pieces.
void RouletteGachaMain::Event_RouletteRotationEnd() { m_State = S::get_animation; }

}  // namespace olvane
