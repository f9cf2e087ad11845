/*
 * Runs the popup in which the player pages through slime cards and buys levels. Open plays the
 * entrance, shows the tutorial if it is due, builds the cards, and then starts a background
 * routine that hides the slimes whenever something covers them. Scrolling decides the current
 * page, and the page decides the arrows and what the devil says. After a purchase a card calls
 * UseHomePointEffect, which blocks input, plays the effect and refreshes every card. FadeOut ends
 * all this once.
 */
#include "home/slimes/slime_levelup_popup.h"

#include "assets/makeover_assets.h"
#include "base/text.h"
#include "common/story/story_manager.h"
#include "common/story/typing.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "home/slimes/confirm_use_home_point_popup.h"
#include "home/slimes/info_item_slime_ctrl.h"
#include "model/core/model_loader.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

// The popup's tweeners.
constexpr int VISIBLE = 0;
constexpr int INVISIBLE = 1;

constexpr float EFFECT_SECONDS = 0.7f;

// Null for a kind of slime that the player cannot raise.
const char* DevilComment(const Slime& slime) {
  if (slime.IsIn(Slime::Group::Gachap)) return "ガチャPを稼ぎたいニャら\nこいつのレベルを上げるのニャ";
  if (slime.IsIn(Slime::Group::Penny)) return "ギルをもっと稼ぎたいニャら\nこいつのレベルを上げるのニャ";
  if (slime.IsIn(Slime::Group::Ap)) return "APを早く回復したいニャら\nこいつのレベルを上げるのニャ";
  return nullptr;
}

// Prefers a model from the loaded skins and falls back to the built-in one. Id 3 gives the name
// EnSlime03, and the fallback path HomeQuest/Enemy/EnSlime03.
Template ModelOf(const Slime& slime, const MakeoverAssets::List& skins) {
  const std::string name = fmt::format("EnSlime{:02}", slime.Id);
  const Template skinned = MakeoverAssets::LoadSceneObjectImmediately(name, skins);
  return skinned ? skinned : Template::Find("HomeQuest/Enemy/" + name);
}

}  // namespace

DEFINE_COMPONENT(SlimeLevelupPopup, FIELDS(itemSlimeTemplate, satanTrappingRateEffect),
                 ACTIONS(OnScroll, OnClickArrow, FadeOut, EndFadeOut));

Routine SlimeLevelupPopup::Open() {
  Object()->GetAll<Tweener>().at(VISIBLE)->Replay();
  updateLabels();
  // Fangs that the field's hunt brings while the popup is open show at once.
  ModelLoader::Reloaded().Add(this, [this](const std::vector<std::string>&) { updateLabels(); });
  // The long form of the offer has said it all.
  if (!Setting::User::IsShowedMiniTutorial(MiniTutorialType::Devil)) {
    co_await StoryManager::StartMiniTutorial(MiniTutorialType::SlimeLevelup);
  }
  co_await initGridSlime();
  // From here on the cards must exist: the routine walks over them, the grid lays them out, and
  // the devil's line depends on the slime of the current page.
  slimeDisplayChangeImpl = slimeDisplayChange();
  gridSlime->Reposition();
  talkDevilSlime();
}

Routine SlimeLevelupPopup::initGridSlime() {
  const std::optional<MakeoverAssets::List> skins = co_await MakeoverAssets::LoadAllInTerm();
  // If the skins fail to load, the popup stays open without cards and the page count stays 0.
  if (!skins) co_return;
  for (const Rec<Slime>& slime : Slime::All()) {
    // The comment doubles as the filter: a slime without one gets no card.
    if (!DevilComment(*slime)) continue;
    const auto card = itemSlimeTemplate.Instantiate<InfoItemSlimeCtrl>(gridSlime->Object());
    card->Init(slime, ModelOf(*slime, *skins));
    // onCenterSlime reads this id back as the page number, so the ids of the slimes with cards
    // have to run 1, 2, 3 in card order.
    card->Object()->SetName(fmt::format("slime_{}", slime->Id));
    infoItemSlimeCtrls.push_back(card);
    ++slimeTotalPage;
  }
  // Only after the loop, since ModelOf takes models from this list.
  MakeoverAssets::DisposeAssetsList(*skins);
  slimePagerLabel->SetText(fmt::format("1 / {}", slimeTotalPage));
  arrowRight->SetActive(slimeTotalPage > 1);
}

void SlimeLevelupPopup::updateLabels() {
  haveFangLabel->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::HomePoint)));
  havePennyLabel->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::Penny)));
}

void SlimeLevelupPopup::updateInfo() {
  updateLabels();
  for (const auto& card : infoItemSlimeCtrls) card->UpdateLabels();
}

Routine SlimeLevelupPopup::UseHomePointEffect(Vec3 worldPosition) {
  {
    // Lowered however the effect ends, also when the popup goes first.
    const BlockHold block;
    KsCommon::AddChildWorldPos(Object(), satanTrappingRateEffect, worldPosition);
    AudioManager::PlayUiSE(UI_SE::Potential);
    co_await Seconds(EFFECT_SECONDS);
  }
  // Outside the block above, so input is free again before the new numbers appear.
  updateInfo();
}

void SlimeLevelupPopup::OnScroll() {
  if (const Ref<SceneObject> card = slimeScrollView->CenteredChild()) onCenterSlime(*card);
}

void SlimeLevelupPopup::onCenterSlime(const SceneObject& card) {
  const int page = ParseInt(Split(card.Name(), '_').at(1));
  slimePagerLabel->SetText(fmt::format("{} / {}", page, slimeTotalPage));
  // Scrolling may report the same card many times. The devil speaks only when the page differs
  // from the last one, so going from 1 to 2 starts one new line.
  if (std::exchange(currentSlimePage, page) != page) talkDevilSlime();
  arrowLeft->SetActive(page != 1);
  arrowRight->SetActive(page != slimeTotalPage);
}

void SlimeLevelupPopup::OnClickArrow(int step) {
  // Stops at both ends: on page 3 of 3 a step of 1 stays at 3. The current page is not changed
  // here but in onCenterSlime, once the card is centered.
  const int page = std::clamp(currentSlimePage + step, 1, slimeTotalPage);
  slimeScrollView->CenterOn(*infoItemSlimeCtrls.at(page - 1)->Object());
}

void SlimeLevelupPopup::talkDevilSlime() {
  // True when there are no cards, as the page starts at 1 and the total at 0.
  if (currentSlimePage > slimeTotalPage) return;
  talkDevil(DevilComment(*infoItemSlimeCtrls.at(currentSlimePage - 1)->Slime()));
}

void SlimeLevelupPopup::talkDevil(const std::string& text) {
  // The previous line must stop first, or two routines would type into the same balloon.
  _talkDevil.Stop();
  // The first line comes with the "action" animation, each later one with "comment".
  devilAnimator->SetTrigger(std::exchange(devilCommented, true) ? "comment" : "action");
  _talkDevil = TypeOut(this, devilBalloonLabel, text);
}

Routine SlimeLevelupPopup::slimeDisplayChange() {
  // Covered means that the loading screen is showing or a confirmation popup exists under the same
  // parent. The loop acts once per change: it hides the bodies when the cover appears and shows
  // them when it goes.
  const auto isCovered = [this] {
    return KsLoadingManager::IsShowing() || Object()->Parent()->GetInChildren<ConfirmUseHomePointPopup>();
  };
  while (true) {
    co_await Until(isCovered);
    HideSlimes();
    co_await While(isCovered);
    ShowSlimes();
  }
}

void SlimeLevelupPopup::ShowSlimes() {
  for (const auto& card : infoItemSlimeCtrls) card->ShowSlime();
}

void SlimeLevelupPopup::HideSlimes() {
  for (const auto& card : infoItemSlimeCtrls) card->HideSlime();
}

void SlimeLevelupPopup::FadeOut() {
  // Lets only the first call through, so a second tap cannot replay the fade.
  if (!std::exchange(canFade, false)) return;
  for (const auto& card : infoItemSlimeCtrls) card->ActivateForceCloseFlag();
  HideSlimes();
  Object()->GetAll<Tweener>().at(INVISIBLE)->Replay();
  // Otherwise the routine could show the slimes again during the fade, when a cover goes away.
  slimeDisplayChangeImpl.Stop();
}

}  // namespace olvane
