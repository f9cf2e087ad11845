/*
 * Loads and opens the king battle's screen in two steps. BeforeInit asks for the battle, finds the
 * bundle of its king, loads it and the hero's effect, and leaves the results under the page's
 * parameters. Init takes them up, fills the enemy users and the battle state, hands the assets to
 * the king's display and only then starts the controls. Reload goes back through the same path by
 * entering the king's scene anew.
 */
#include "guildbattle/king/guild_battle_event_king_page.h"

#include "assets/assets_factory.h"
#include "engine/animation/animator.h"
#include "engine/content/bundle_contents.h"
#include "engine/controls/scroll_view.h"
#include "framework/web_page_urls.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "model/core/answer.h"
#include "model/king/guild_battle_king.h"
#include "model/king/king.h"
#include "model/king/special.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_channel.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/resources/bundle_asset.h"
#include "model/units/skill.h"
#include "net/api_common.h"
#include "net/local_setting.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/bgm_names.h"

namespace olvane {
namespace {

// Empty for a king of neither kind: no bundle has that name.
std::string BundleOf(const Rec<GuildBattleKing>& king) {
  if (king && king->IsVuvevu()) return BundleAsset::EVENT_KING_FOR_VUVEVU_PATH;
  if (king && king->IsAtlas()) return BundleAsset::EVENT_KING_FOR_ATLAS_PATH;
  return "";
}

// Any member may call the hero at any moment, and the call plays its skill's effect for everyone: read that effect
// while the page loads, so that the first call starts without a hitch. A failure here costs nothing but the hitch; the
// call itself asks again and tells the player.
Coroutine<bool> PreloadHeroEffect(Rec<GuildBattleKing> king) {
  const Rec<King> master = king ? King::Find(king->KingId) : nullptr;
  const Rec<Special> hero = master ? master->Special() : nullptr;
  const Rec<Skill> skill = hero && hero->SkillId ? Skill::Find(*hero->SkillId) : nullptr;
  // A king without a master record, a hero or a skill has nothing to read ahead, and no request is
  // made.
  if (!skill) co_return false;
  const AssetBundleOrError bundle = co_await GuildBattlesApi::GetSKillEffectAssetBundle(skill);
  const Template effect = bundle.AssetBundle() ? BundleContents::LoadMainTemplate(*bundle.AssetBundle()) : nullptr;
  // An effect that failed to load is passed on as an empty template; the result tells the two
  // apart.
  KingBattleLink::PrepareEffect(effect);
  co_return static_cast<bool>(effect);
}

}  // namespace

DEFINE_COMPONENT(GuildBattleEventKingPage, ACTIONS(GoHome, RequestPublish));

GuildBattleEventKingPage::GuildBattleEventKingPage()
    : LiveBattlePage({.holdsWithinAPass = true, .titleOnPrepareError = false}) {}

Coroutine<bool> GuildBattleEventKingPage::BeforeInit(ChangeParams param) {
  // Taken before the request goes out. A push that arrives while the answer is on its way is then
  // not counted among the earlier ones when Init hands this number to the battle state.
  const std::uint64_t pushesBefore = GuildPushesSoFar();
  const Data answer = co_await GuildBattlesApi::Init();
  if (!co_await TakeInitAnswer(answer, param, ArgsOf<GuildBattleEventKingPage>(*param).goToTitleOnError)) {
    co_return false;
  }
  // The answer is opened only after TakeInitAnswer has accepted it.
  const Rec<GuildBattleKing> king = AnswerOf<GuildBattlesApi::InitAnswer>(answer)->GuildBattle->EnemyKing;
  const Rec<BundleAsset> bundle = BundleAsset::FindBundleAssetByString(BundleOf(king));
  // Stops here for a king of neither kind, whose bundle name is empty, as well as for a bundle
  // that is not listed.
  if (!bundle) co_return false;
  const std::shared_ptr<SimpleAssets> assets = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(bundle);
  if (!assets) co_return false;
  Prepare(*param, Loaded{answer, assets, pushesBefore});
  // Awaited so that the effect is in place before the page opens, but its result is dropped: a
  // page without the effect still opens.
  co_await PreloadHeroEffect(king);
  co_return true;
}

Routine GuildBattleEventKingPage::Init(Params param) {
  co_await NextFrame();
  _Debug->SetActive(LocalSetting::GetIsShowBattleDebugButton());
  // Holds the small loading sign for the rest of this routine and lets it go when the routine
  // ends.
  const LoadingHold loading(LoadingType::LoadingSmall);
  const Loaded loaded = Prepared<Loaded>(param);
  EnemyGuildUser::Reload(AnswerOf<GuildBattlesApi::InitAnswer>(loaded.answer)->EnemyGuildUsers.To2DArray());
  GuildDataManager::Instance()->Init(loaded.answer, true, loaded.pushesBefore);
  // The display gets its bundle before StartControls, because the controls ask it for phase and
  // barrier.
  KingBattleLink::InitResource(Object(), loaded.assets);
  StartControls();
}

// May be asked before there is a battle state; the first king's music is the answer then, as it is
// whenever the king is not the second.
std::string GuildBattleEventKingPage::bgm() const {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleKing> king = state ? state->GuildBattleKing : nullptr;
  return king && king->IsAtlas() ? BgmNames::GuildBattleEventKingPageForAtlas : BgmNames::GuildBattleEventKingPage;
}

void GuildBattleEventKingPage::Reload() {
  // Set before the checks below, so the page counts as ended even when no scene is entered.
  ended = true;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleKing> king = state ? state->GuildBattleKing : nullptr;
  if (!king || !(king->IsVuvevu() || king->IsAtlas())) return;
  using Way = ScreenOf<GuildBattleEventKingPage>;
  // The scene is chosen from the king held in the state now. The forced refresh is needed because
  // the target may be the scene that is already open.
  PageManager::GoScene(king->IsVuvevu() ? Way::VUVEVU_SCENE : Way::ATLAS_SCENE, Way::PATH,
                       ScreenParams<GuildBattleEventKingPage>({.goToTitleOnError = true}),
                       {.refreshType = REFRESH_TYPE::Force});
}

void GuildBattleEventKingPage::ResetScrollPosition() {
  // The member ScrollView hides the class of the same name, so the class has to be named from the
  // global scope. An object without that component is left as it is.
  if (const Ref<::olvane::ScrollView> view = ScrollView->Get<::olvane::ScrollView>()) view->ResetPosition();
}

}  // namespace olvane
