// What the home page fetches before it is built, its seasonal skins and its music.

#include "assets/assets_factory.h"
#include "assets/makeover_assets.h"
#include "base/format.h"
#include "base/sequences.h"
#include "framework/debug.h"
#include "framework/exception_handle_manager.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "model/campaigns/collabo.h"
#include "model/campaigns/makeover.h"
#include "model/capture/user_capture.h"
#include "model/home/home_api.h"
#include "model/preferences/setting_scout.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_event_fever_bonus.h"
#include "model/resources/bundle_asset.h"
#include "model/scout/scout_appearance_stamp.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_slime.h"
#include "model/scout/user_scout.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/movies/movie_util.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"

namespace olvane {
namespace {

using BGM = AudioManager::BGM;

// The ids become two-digit names in `initSlime`: 1 looks for `EnSlime01`, 90 for `EnSlime90`.
constexpr int SKINNABLE_SLIME_IDS[] = {1, 2, 3, 90, 91};

// Empty while no event calls for its own.
std::string FeverBgm() {
  // The first match wins: a capture fever goes before a scout ticket fever, and both go before
  // anything of the raid.
  const Rec<User> me = User::Me();
  if (const Rec<UserCapture> capture = me->UserCapture(); capture && capture->IsFever()) return BGM::HomeFever;
  if (const Rec<UserScout> scout = me->UserScout(); scout && scout->IsTicketFever()) {
    return BGM::ScoutRushEventTicketFever;
  }
  if (!RaidEvent::CurrentEvent()) return {};

  const Rec<GuildRaid> raid = GuildRaid::GetGuildRaid();
  // A rare boss outranks the time fever when both are on.
  if (raid && (raid->IsRareBossFever() || raid->AppearingRareRaid)) return BGM::RaidEventHomeRareBoss;
  return RaidEventFeverBonus::GetTimeFever() ? BGM::RaidEventHomeTimeFever : "";
}

}  // namespace

Coroutine<bool> HomeQuestPage::BeforeInit(ChangeParams param) {
  if (TutorialManager::NowTutorial()) {
    // The tutorial's entry fetches nothing: the page is prepared from an empty `Loaded`, so later
    // steps must cope with no skins, no scout assets and no answer.
    Prepare(*param, Loaded{});
    co_return true;
  }

  const Args args = ArgsOf<HomeQuestPage>(*param);
  const auto loaded = std::make_shared<Loaded>();
  // This list holds what a failed entry must dispose of. It starts empty, so that nothing from an
  // earlier entry is disposed of with this one's assets.
  UnloadAssetsOnError.clear();
  // The order matters: `LoadMakeovers` replaces the whole list while `RequestHomeData` appends to
  // it, so the other way round the scout assets would drop out of the list. If the first fails,
  // the second is not started.
  if (!co_await LoadMakeovers(param, args, loaded) || !co_await RequestHomeData(param, args, loaded)) {
    DisposeAssets();
    co_return false;
  }
  // From here the entry has succeeded and the assets belong to the page's building, so they leave
  // the list before `Prepare` takes them over.
  UnloadAssetsOnError.clear();
  // `loaded` is moved from here and must not be read afterwards.
  Prepare(*param, std::move(*loaded));

  ExceptionHandleManager::Instance()->SetUserId(User::Me()->Id);
  // Deciphering is slow, so the others wait for later entries.
  if (const Rec<Movie> movie = Seq::FirstOrNull(MovieUtil::NeedDecreptMovies())) {
    // One that fails would fail again at every entry.
    if (!co_await MovieUtil::DecryptMovieApart(this, movie)) MovieUtil::MarkPlayed(movie);
  }
  co_return true;
}

Coroutine<bool> HomeQuestPage::LoadMakeovers(ChangeParams param, Args args, std::shared_ptr<Loaded> loaded) {
  const std::optional<MakeoverAssets::List> skins = co_await MakeoverAssets::LoadAllInTerm();
  if (!skins) {
    if (DetectEventTerm::GetEventTermType() == EventTermType::Event_Scout)
      co_await RedirectIfFromScoutScene(param, args);
    // The entry fails whether or not the redirect took place.
    co_return false;
  }
  UnloadAssetsOnError.assign(skins->begin(), skins->end());
  loaded->skins = *skins;
  loaded->backgroundSkin = MakeoverAssets::CheckBgResourceForMakeover(*skins);
  co_return true;
}

Coroutine<bool> HomeQuestPage::RequestHomeData(ChangeParams param, Args args, std::shared_ptr<Loaded> loaded) {
  if (DetectEventTerm::GetEventTermType() == EventTermType::Event_Scout) {
    ScoutEvent::SetAssetBundleDownloaded(true);
    const Rec<BundleAsset> row = BundleAsset::FindBundleAssetByString(BundleAsset::EVENT_SCOUT_PATH);
    const std::shared_ptr<SimpleAssets> assets =
        co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row, true);
    if (!assets) {
      co_await RedirectIfFromScoutScene(param, args);
      co_return false;
    }
    UnloadAssetsOnError.push_back(assets);
    loaded->scoutAssets = assets;
  }
  // Coming from the boss, the home is not requested again: `answer` stays as it was made, and the
  // check of the scout's last appearance is skipped too.
  if (!args.fromBoss) {
    const Data answer = co_await HomeApi::Init();
    if (ApiCommon::HasError(answer)) {
      co_await RedirectIfFromScoutScene(param, args);
      co_return false;
    }
    loaded->answer = answer;
    // The chain saved on the device holds only while the server still has the same last appearance.
    if (DetectEventTerm::GetEventTermType() == EventTermType::Event_Scout &&
        !ScoutAppearanceStamp::VerifyAppearedAt()) {
      Setting::ScoutEvent::Reset();
      ScoutAppearanceStamp::UpdateLastAppearedAt();
    }
  }

  // The last condition of the entry: if this fails, the caller disposes of everything loaded so
  // far, although the home's answer has already arrived.
  if (co_await Collabo::SendReward()) co_return true;
  Debug::Log("通信エラー: SendReward");
  co_return false;
}

// The scout event's scene cannot be stayed in.
Routine HomeQuestPage::RedirectIfFromScoutScene(ChangeParams param, Args args) {
  // Players who come from any other scene stay where they are, and only the entry fails.
  if (!args.fromScoutScene) co_return;
  Redirect(*param);
  co_await PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::Force});
}

void HomeQuestPage::DisposeAssets() {
  // The list is emptied before the first `Dispose`, so a second call finds nothing and no asset is
  // disposed of twice.
  for (const std::shared_ptr<IAssets>& assets : std::exchange(UnloadAssetsOnError, {})) assets->Dispose();
}

// The tutorial's entry loads no skin.
void HomeQuestPage::DressField(const Loaded& loaded) {
  // Set on every entry, with null when there is no background skin, so that the skin of an earlier
  // entry does not linger.
  HomeSkin::SetMakeoverForBg(loaded.backgroundSkin ? loaded.backgroundSkin->Makeover : nullptr);
  // Must come before `init2dbgForMakeover`, which builds the background names from this time zone.
  HomeSkin::SetTimeZoneType(BackGroundUtil::TimeZone());

  initSlime(loaded.skins);
  if (loaded.backgroundSkin) init2dbgForMakeover(*loaded.backgroundSkin);
  // Comes last because both steps above still load their templates out of these skins.
  MakeoverAssets::DisposeAssetsList(loaded.skins);
}

void HomeQuestPage::initSlime(const MakeoverAssets::List& skins) {
  // Starts from the full built-in set and then overwrites single ids, so a slime without a skin
  // keeps its usual look.
  field->slimeDic = HomeQuestCtrl::BuiltInSlimeTemplates();
  for (const int id : SKINNABLE_SLIME_IDS) {
    const Template model = MakeoverAssets::LoadSceneObjectImmediately(Format("EnSlime{0:00}", id), skins);
    if (model) field->slimeDic[id] = model;
  }
  if (scoutComponent) {
    if (const Template model = scoutComponent->GetSlimeSceneObject()) field->slimeDic[ScoutSlime::SLIME_ID] = model;
  }
}

void HomeQuestPage::init2dbgForMakeover(MakeoverAssets& skin) {
  for (int partition = 0; partition < KsConst::HOME_PARTITION_COUNT; ++partition) {
    // The name joins the partition and the time zone: partition 0 at `Noon` asks for `Bg_0_Noon`.
    const std::string name = Format("Bg_{0}_{1}", partition, EnumName(HomeSkin::TimeZoneType()));
    const Template background = skin.LoadSceneObjectImmediately(name);
    // The first missing background ends the loop: partitions already changed keep the makeover,
    // and the rest keep the backgrounds they had.
    if (!background) return Debug::Log("Not " + name + " for Makeover ");

    // A reference into `HomeBgs`, so that the assignment below also updates the field's own entry.
    // The old background gives its parent to the new one and is hidden, not destroyed.
    Ref<SceneObject>& shown = field->HomeBgs.at(partition);
    shown->SetActive(false);
    shown = KsCommon::AddChild(shown->Parent(), background);
  }
}

void HomeQuestPage::StartBGM() {
  if (TutorialManager::NowTutorial()) return AudioManager::PlayBGM(BGM::HomeNormal);
  // Fever music goes before the seasonal tune, and the time of day decides only when neither
  // applies.
  if (const std::string fever = FeverBgm(); !fever.empty()) return AudioManager::PlayBGM(fever);

  const std::string seasonal = Makeover::FindBgmFileName().value_or("");
  // A seasonal name whose file is not there falls through to the normal music instead of leaving
  // the home silent.
  if (!seasonal.empty() && AudioManager::CheckBGMExists(seasonal)) return AudioManager::PlayBGM(seasonal);
  PlayNormalBGM();
}

void HomeQuestPage::PlayNormalBGM() {
  switch (BackGroundUtil::TimeZone()) {
    case TimeZoneType::Noon: return AudioManager::PlayBGM(BGM::HomeNormal);
    case TimeZoneType::Evening: return AudioManager::PlayBGM(BGM::HomeEvening);
    case TimeZoneType::Night: return AudioManager::PlayBGM(BGM::HomeNight);
    // Names no time of day of its own, so no music is started for it.
    case TimeZoneType::Now: return;
  }
}

void HomeQuestPage::StartExit() { MovieUtil::DeletePlayedMovies(); }

}  // namespace olvane
