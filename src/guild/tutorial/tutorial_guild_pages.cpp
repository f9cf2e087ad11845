/*
 * Runs the closing guild steps of the first tutorial. The choice page asks for recommended guilds
 * before it opens, then either hands them to the recommendation page or founds a guild by two
 * chained requests and moves to the end page. The end page registers the tutorial's end, downloads
 * the game's files and goes home. A failure at either of these two steps brings its prompt back,
 * so the player can try again.
 */
#include "guild/tutorial/tutorial_guild_pages.h"

#include <optional>

#include "base/sequences.h"
#include "engine/scene/routine.h"
#include "guild/tutorial/screens.h"
#include "home/screens.h"
#include "model/account/users_api.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/answer.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_events.h"
#include "model/search/guild_search.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/download/download_progress_ctrl.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/base_page.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// What the guild choice's first step asked for: the guilds to recommend, and whether any takes rookies.
struct Loaded {
  bool showRecommend = false;
  Pager<Guild> guilds;
};
constexpr int FINISH_RESERVE_SLIMES = 10;
constexpr int FIRST_PAGE = 1;

using TutorialStatus = AnalyticsManager::TutorialStatus;

}  // namespace

// At the end of the first tutorial: found a guild named after oneself, or look at guilds that take rookies.
class TutorialGuildPage : public BasePage {
  COMPONENT(TutorialGuildPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::Guild_Battle_Prepare_1; }

  // Yields false when the request fails, and then nothing is prepared. Init reads the prepared
  // data under the same changeScene flag, so the two conditions must stay alike.
  Coroutine<bool> BeforeInit(ChangeParams param) override {
    if (!ArgsOf<TutorialGuildPage>(*param).changeScene) co_return true;
    const Data answer = co_await GuildsApi::RecommendedGuild(FIRST_PAGE);
    if (ApiCommon::HasError(answer)) co_return false;
    const Pager<Guild> guilds = AnswerOf<GuildsApi::GuildsAnswer>(answer)->Guilds;
    // A guild without a search record counts as not taking rookies, and an empty list gives false.
    // Either way the recommend button stays hidden.
    const bool takesRookies = Seq::Any(guilds.List, [](const auto& guild) {
      const Rec<GuildSearch> search = guild->GuildSearch();
      return search && search->Rookie;
    });
    // The whole page of guilds is handed on unfiltered; the recommendation page picks out the
    // rookie guilds itself.
    Prepare(*param, Loaded{.showRecommend = takesRookies, .guilds = guilds});
    co_return true;
  }

  Routine Init(Params param) override {
    const bool changedScene = ArgsOf<TutorialGuildPage>(param).changeScene;
    const Loaded loaded = changedScene ? Prepared<Loaded>(param) : Loaded{};
    recommendButton->SetActive(changedScene && loaded.showRecommend);
    if (changedScene) guilds = loaded.guilds;
    co_await Base::Init(param);
  }

  void OnClickRecommend() {
    AnalyticsManager::UsageTrackEvent(TutorialStatus::GuildSelectRecommend);
    PageManager::GoScene<TutorialRecommendPage>({.guilds = guilds}, {.refreshType = REFRESH_TYPE::Force});
  }

  void OnClickMakeGuild() {
    AnalyticsManager::UsageTrackEvent(TutorialStatus::GuildSelectAlone);
    // The name is the user's label with a suffix, so "Aki" founds "Aki団". The approval request
    // leaves from the answer to this one, and the progress and page change wait for the second
    // answer.
    GuildsApi::UpdateLabel(User::Me()->Label.Typed() + "団", [](const Data&) {
      MyGuildsApi::UpdateApproval(false, [](const Data&) {
        // Tells this way of getting a guild from joining one, which stores Recommend instead.
        Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::MakeGuild));
        PageManager::GoScene<TutorialMakeGuildEndPage>({}, {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
      });
    });
  }

 private:
  Wired<SceneObject> recommendButton{this, "recommendButton"};
  Pager<Guild> guilds;
};

DEFINE_COMPONENT(TutorialGuildPage, ACTIONS(OnClickRecommend, OnClickMakeGuild));

Routine TutorialMakeGuildEndPage::Init(Params param) {
  // Comes before the check below, so that NowTutorial reports the state that resuming has left.
  TutorialManager::Resume(0);
  // Without a running tutorial nobody else shows the prompt.
  if (!TutorialManager::NowTutorial()) ShowPrompt();
  co_await Base::Init(param);
}

void TutorialMakeGuildEndPage::ShowPrompt() { prompt->SetActive(true); }

void TutorialMakeGuildEndPage::HidePrompt() { prompt->SetActive(false); }

Routine TutorialMakeGuildEndPage::Finish() {
  HidePrompt();
  // A user whose end is already registered skips the request and the slimes and goes straight to
  // the download.
  if (!User::Me()->TutorialFinishedAt) {
    std::optional<BlockHold> block(std::in_place);
    const Data answer =
        co_await UsersApi::SettingForTutorialFinish2(Setting::DragonBattle::IsNewUserTutorialFinished());
    // The hold sits in an optional so that it can end here, before the prompt may come back and
    // needs touches.
    block.reset();
    if (ApiCommon::HasError(answer)) {
      ShowPrompt();
      co_return;
    }
    // Reached only after a successful registration, so a failed try followed by another adds ten
    // reserves, not twenty.
    for (int i = 0; i < FINISH_RESERVE_SLIMES; ++i) SlimePrefs::AddReserve(0);
  }
  std::optional<BlockHold> block(std::in_place);
  // Stops the audio manager's own downloading before the page's download starts.
  AudioManager::CancelDownloading();
  const bool downloaded = co_await downloadCtrl->DownloadResources(false, false);
  block.reset();
  if (!downloaded) {
    ShowPrompt();
    co_return;
  }
  TutorialManager::Resume(0);
  // Clearing the history keeps the tutorial's pages from being returned to.
  PageManager::GoScene<HomeQuestPage>({.afterTutorial = true},
                                      {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

DEFINE_COMPONENT(TutorialMakeGuildEndPage, ACTIONS(OnUserRegister));

}  // namespace olvane
