/*
 * Offers guilds that welcome rookies and handles the try to join one. The page's arguments give
 * the first list, each row calls hopeJoinGuild, and its dialog starts Join. Join then compares the
 * player's guild id with the one noted on opening: a new id leads to the tutorial's end page,
 * while an unchanged id rebuilds the list from the answer. When no rookie guild is left there, the
 * player returns to the choice page.
 */
#include "base/format.h"
#include "common/guild_base_page.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "guild/search/guild_search_item.h"
#include "guild/search/search_rows.h"
#include "guild/tutorial/screens.h"
#include "model/core/answer.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/preferences/setting.h"
#include "model/search/guild_search.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"

namespace olvane {
namespace {

constexpr char ROW_NAME[] = "21GuildSearchItem_";
constexpr char JOINED[] = "参加しました。";
constexpr char NONE_LEFT[] = "ギルドに加入することができませんでした。\n新しいギルドを設立してください。";

// The choice page shows its recommend button by the same test. If the two drift apart, that button
// could lead to an empty list.
bool WelcomesRookies(const Rec<Guild>& guild) {
  const Rec<GuildSearch> search = guild->GuildSearch();
  return search && search->Rookie;
}

// 0 stands for having no guild.
std::int64_t MyGuildId() {
  const Rec<GuildUser> member = User::Me()->GuildUser();
  return member ? member->GuildId : 0;
}

}  // namespace

// At the end of the first tutorial: up to five guilds that welcome rookies, to join or to apply to.
class TutorialRecommendPage : public GuildBasePage {
  COMPONENT(TutorialRecommendPage, GuildBasePage);

 public:
  using EXECUTE_MODE = GuildSearchItem::EXECUTE_MODE;
  static constexpr int MAX_DISP_COUNT = 5;

  BG_KIND GetBgKind() const override { return BG_KIND::Guild_Battle_Prepare_1; }

  Routine Init(Params param) override {
    // The baseline for Join, so it must be noted before a request can change the membership.
    _prevMyGuildId = MyGuildId();
    addItems(ArgsOf<TutorialRecommendPage>(param).guilds);
    co_await Base::Init(param);
  }

  // Only appends rows, so a caller that refills the table has to remove the old ones first.
  void addItems(const Pager<Guild>& guilds) {
    int index = 0;
    for (const Rec<Guild>& guild : guilds.List) {
      // The index counts rows made, not guilds seen: if the first of three guilds takes no
      // rookies, the other two become rows 0 and 1.
      if (index == MAX_DISP_COUNT) break;
      if (!WelcomesRookies(guild)) continue;
      const Ref<GuildSearchItem> row = GuildsearchItem.Instantiate<GuildSearchItem>(GuildSearchTable->Object());
      row->Init(guild, executeMode, Bind(this, &TutorialRecommendPage::hopeJoinGuild), false, true);
      row->Object()->SetName(SearchRows::Name(ROW_NAME, index, 5));
      ++index;
    }
    GuildSearchTable->Reposition();
    scrollView->ResetPosition();
  }

  void hopeJoinGuild(Rec<Guild> guild) {
    // Automatic approval changes only the wording, from applying to joining. Both answers lead to
    // the same request.
    const std::string question = guild->AutoApproval ? "[FFFAAE]{0}[-]に[FFA290]加入[-]しますか？"
                                                     : "[FFFAAE]{0}[-]に[FFA290]加入申請[-]しますか？";
    KsDialogManager::ShowDialog(Format(question, guild->Label), Bind(this, [this, guild] { Join(guild); }), [] {});
  }

 private:
  Routine Join(Rec<Guild> guild) {
    const Data answer = co_await GuildsApi::JoinForTutorial(guild->Id);
    if (ApiCommon::HasError(answer)) {
      PageManager::GoScene<TitlePage>({},
                                      {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
      co_return;
    }
    // The page may have gone while the request ran, and the code below uses its members. The error
    // branch above uses none, so it can come first.
    if (!Alive()) co_return;
    // Going from 0 to 42, say, means the player is now a member. Still 0 means that no guild was
    // joined by this request.
    if (MyGuildId() != _prevMyGuildId) {
      GuildSearchItem::ShowJoined(*GuildSearchTable->Object(), MyGuildId());
      // Stored before the dialog opens, so it does not depend on the player closing it.
      Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::Recommend));
      KsDialogManager::ShowAlertDialog(JOINED, [] {
        PageManager::GoScene<TutorialMakeGuildEndPage>(
            {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = false, .addHistory = false});
      });
      co_return;
    }
    for (const Ref<GuildSearchItem>& row : GuildSearchTable->Object()->GetAllInChildren<GuildSearchItem>()) {
      row->Object()->Destroy();
    }
    // The answer to the join request also carries the guilds to offer next.
    const Pager<Guild> fresh = AnswerOf<GuildsApi::GuildsAnswer>(answer)->Guilds;
    // The same test that addItems applies, so the refilled table gets at least one row.
    if (std::any_of(fresh.List.begin(), fresh.List.end(), WelcomesRookies)) {
      addItems(fresh);
      const std::vector<std::string> messages = ApiCommon::Messages(answer);
      if (!messages.empty()) KsDialogManager::ShowAlertDialog(messages.front());
      co_return;
    }
    KsDialogManager::ShowAlertDialog(NONE_LEFT, [] {
      // With changeScene false the choice page makes no request and hides its recommend button.
      PageManager::GoScene<TutorialGuildPage>(
          {.changeScene = false}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = false, .addHistory = false});
    });
  }

  Wired<Table> GuildSearchTable{this, "GuildSearchTable"};
  Template GuildsearchItem;
  EXECUTE_MODE executeMode = EXECUTE_MODE::recommend;
  std::int64_t _prevMyGuildId = 0;
  Wired<ScrollView> scrollView{this, "scrollView"};
};

DEFINE_COMPONENT(TutorialRecommendPage, FIELDS(GuildsearchItem, executeMode));

}  // namespace olvane
