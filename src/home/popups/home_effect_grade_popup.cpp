/*
 * Plays the effect for a grade that has risen or fallen. The popup's ShowEffect loads the matching
 * template from an asset bundle, instantiates it under the popup, hands it both grades, waits for
 * its end and then destroys the popup. Init must have stored the two ids before that, since they
 * choose the template as well as the icons. The controller's flags, set by OnEffectStart and
 * OnEffectEnd, govern when a tap counts and when the wait is over.
 */
#include "home/popups/home_effect_grade_popup.h"

#include "assets/assets_factory.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/widgets/sprite.h"
#include "home/popups/screens.h"
#include "model/masters/grade.h"
#include "model/resources/bundle_asset.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr char ASSET_BUNDLE_NAME[] = "grade/effect_grade";
constexpr char EFFECT_UP_TEMPLATE_NAME[] = "EffectGradeUp";
constexpr char EFFECT_DOWN_TEMPLATE_NAME[] = "EffectGradeDown";
constexpr char TRIGGER_END[] = "End";

// A grade named "SS" gives "grade_icon_ss". The grade is used without a null check, so the id must
// exist.
std::string GradeIcon(std::int64_t gradeId) { return "grade_icon_" + ToLower(Grade::Find(gradeId)->Name); }

}  // namespace

DEFINE_COMPONENT(HomeEffectGradeCtrl, ACTIONS(OnClick, OnEffectStart, OnEffectEnd));

void HomeEffectGradeCtrl::Init(std::int64_t lastGradeId, std::int64_t currentGradeId) {
  beforeGradeSprite->SetSprite(GradeIcon(lastGradeId));
  afterGradeSprite->SetSprite(GradeIcon(currentGradeId));
}

// Looks at isEnd once a frame; the wait lasts until OnEffectEnd has been called.
Routine HomeEffectGradeCtrl::ShowEffect() {
  while (!isEnd) co_await NextFrame();
}

void HomeEffectGradeCtrl::OnClick() {
  // A tap only asks the animator to go to its end. It does not set isEnd, so ShowEffect still
  // waits for OnEffectEnd.
  if (clickable) gradeEffectAnimator->SetTrigger(TRIGGER_END);
}

DEFINE_COMPONENT(HomeEffectGradePopup);

void HomeEffectGradePopup::Init(Params param) {
  const auto args = ArgsOf<HomeEffectGradePopup>(param);
  lastGradeId = args.lastGradeId;
  currentGradeId = args.currentGradeId;
}

void HomeEffectGradePopup::OnClickClose() {
  // There is no controller until the template has loaded, and taps before then are dropped.
  if (homeGradeEffectCtrl) homeGradeEffectCtrl->OnClick();
}

Routine HomeEffectGradePopup::ShowEffect() {
  if (const Template effect = co_await LoadEffect()) {
    homeGradeEffectCtrl = effect.Instantiate<HomeEffectGradeCtrl>(Object());
    homeGradeEffectCtrl->Init(lastGradeId, currentGradeId);
    co_await homeGradeEffectCtrl->ShowEffect();
  }
  PopupManager::DestroyPopup(Object());
}

Coroutine<Template> HomeEffectGradePopup::LoadEffect() {
  const Rec<BundleAsset> bundle = BundleAsset::FindBundleAssetByString(ASSET_BUNDLE_NAME);
  if (!bundle) co_return nullptr;

  // Kept in an optional so that the loading display can go as soon as the assets are in, yet also
  // goes if the coroutine is ended during the load.
  std::optional<LoadingHold> loading(std::in_place, LoadingType::LoadingSmall);
  const auto assets = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(bundle);
  loading.reset();
  if (!assets) co_return nullptr;

  // The better grade has the smaller id.
  const bool isUp = currentGradeId < lastGradeId;
  // Going from id 5 to id 4 picks the up effect. The template has to be taken out before the
  // assets are disposed of.
  const Template effect =
      assets->LoadSceneObjectImmediately(isUp ? EFFECT_UP_TEMPLATE_NAME : EFFECT_DOWN_TEMPLATE_NAME);
  assets->Dispose();
  co_return effect;
}

}  // namespace olvane
