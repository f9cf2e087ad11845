/*
 * Hands a finished draw over to the duel page in two steps. Init takes the duel and the result
 * address out of the answer and makes the cover, hidden, from the loaded assets. Enter, which
 * needs all of that in place, releases the assets and starts a timed routine that shows the cover,
 * turns off the normal draw's camera and changes the scene. The cover goes along in the page's
 * arguments.
 */
#include "gacha/duel/duel_gacha_main.h"

#include "assets/simple_assets.h"
#include "framework/debug.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/core/answer.h"
#include "model/gacha/gacha_api.h"
#include "model/gacha/gacha_data.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr char TRANSITION_TEMPLATE[] = "GachaDuelTrans";
constexpr float COVER_DELAY = 0.3f;
constexpr float COVERED = 2.0f;

}  // namespace

DEFINE_COMPONENT(DuelGachaMain);

Routine DuelGachaMain::Init() {
  m_Manager->IsGachaEffectUse = true;
  InitGachaDuel(m_Data);
  m_DuelSceneTransitionObject = m_IAsset->LoadSceneObjectImmediately(TRANSITION_TEMPLATE).Instantiate();
  // The cover stays up over the change of scene; the duel page takes it down.
  m_DuelSceneTransitionObject->KeepAcrossScenes();
  m_DuelSceneTransitionObject->SetActive(false);
  co_await NextFrame();
}

void DuelGachaMain::InitGachaDuel(const Data& answer) {
  m_DuelGachaParam = AnswerOf<GachaApi::LotsAnswer>(answer)->DuelGacha;
  m_DuelGachaResultURL = m_Manager->ResultUrl;
  if (Debug::IsEnable() && m_DuelGachaParam) Debug::Log(m_DuelGachaParam->ToString());
}

void DuelGachaMain::Enter() {
  if (m_IAsset) m_IAsset->Dispose();
  duelSceneTransition();
}

Routine DuelGachaMain::duelSceneTransition() {
  co_await Seconds(COVER_DELAY);
  m_DuelSceneTransitionObject->SetActive(true);
  if (m_Manager->NormalGacha) m_Manager->NormalGacha->SetCameraDisabled();
  // The scene changes only after the cover has been up for 2 seconds, 2.3 seconds after Enter.
  co_await Seconds(COVERED);
  PageManager::GoScene<DuelGachaPage>(
      {.duel = m_DuelGachaParam, .resultUrl = m_DuelGachaResultURL, .transition = m_DuelSceneTransitionObject},
      {.refreshType = REFRESH_TYPE::Force, .addHistory = false, .useTransition = false});
}

}  // namespace olvane
