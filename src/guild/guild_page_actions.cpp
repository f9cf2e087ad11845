// What the guild page's buttons do: its menus, the master's actions, and joining another guild.

#include <algorithm>

#include "base/format.h"
#include "base/sequences.h"
#include "engine/content/template.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "framework/ks_const.h"
#include "framework/text_operations.h"
#include "framework/web_page_urls.h"
#include "guild/guild_page.h"
#include "guild/master/screens.h"
#include "guild/position/screens.h"
#include "guild/requests/screens.h"
#include "guild/screens.h"
#include "guild/search/screens.h"
#include "guild/search/search_greeting.h"
#include "guildbattle/prepare/screens.h"
#include "home/settings/screens.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/other_guild.h"
#include "model/masters/grade.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/decoration/screens.h"
#include "social/fav_actions.h"

namespace olvane {
namespace {

constexpr PageOptions FORCE{.refreshType = REFRESH_TYPE::Force};

void OpenGuildPage(ScreenOf<GuildPage>::Args args = {}) { PageManager::Go<GuildPage>(std::move(args), FORCE); }

// The page comes again at once, so that under the word that an act is done it shows the guild as it now stands.
void SayDoneOnANewGuildPage(const char* done, ScreenOf<GuildPage>::Args args = {}) {
  OpenGuildPage(std::move(args));
  KsDialogManager::ShowDialog(done);
}

void OpenWebView(const std::string& url) { PageManager::Go<WebViewPage>({.url = url}, FORCE); }

}  // namespace

void GuildPage::OnClickBattleHistory() { PageManager::Go<GuildBattleHistoryPage>({.guildId = _otherGuild->Id}, FORCE); }

void GuildPage::OnClickGuildMissionButton() {
  GuildLetter::ReadTactics();
  OpenWebView(KsConst::WEB_PAGE_URL_OPERATION());
}

void GuildPage::OnClickPositionButton() { PageManager::Go<PositionPage>({}, FORCE); }
void GuildPage::OnClickGuildSearchButton() { PageManager::Go<GuildSearchTopPage>({}, FORCE); }
void GuildPage::OnClickUserSearch() { PageManager::Go<UserSearchPage>({}, FORCE); }
void GuildPage::OnPushNotification() { PageManager::Go<SettingsPushPage>({}, FORCE); }
void GuildPage::OnClickGuildShop() { OpenWebView(KsConst::WEB_PAGE_URL_GUILD_SHOP()); }
void GuildPage::OnClickChangeGuildNamePopup() { PopupManager::CreatePopup<ChangeGuildNamePopup>(); }

void GuildPage::OnClickApprovalSelectedButton() {
  // A null member counts as not being the master and leads to the popup for players without that
  // right. Both popups get the same policy.
  const Rec<GuildUser> mine = MyMember();
  const bool master = mine && mine->HasGuildMasterRole();
  const ApprovalPolicy policy{.approval = isAutoApproval, .approvalTop = isAutoApprovalTop};
  master ? PopupManager::CreatePopup<ApprovalPopup>(policy) : PopupManager::CreatePopup<ApprovalNoAuthorPopup>(policy);
}

void GuildPage::OnClickGuildMasterChangeButton() {
  const Rec<User> me = User::Me();
  const Rec<Guild> mine = me ? me->JoinedGuild() : nullptr;
  // The count comes from the player's own joined guild, not from the guild shown. A count of 1
  // means that the player is alone and has nobody to hand the role to; without a known user or
  // guild this check is passed over.
  if (mine && mine->UsersCount == 1) {
    KsDialogManager::ShowAlertDialog("引き継ぐメンバーがいません。");
    return;
  }
  PageManager::Go<ChangeGuildMasterPage>({}, FORCE);
}

void GuildPage::OnClickTrophy() {
  // The trophy button does nothing on another guild's page, not even an alert.
  if (!isMyGuild()) return;
  if (_otherGuild->GuildTrophiesCount <= 0) {
    KsDialogManager::ShowAlertDialog("ギルド勲章を獲得していません。");
    return;
  }
  PageManager::Go<SelectDecorationPage>({.isGuildTrophy = true}, FORCE);
}

void GuildPage::OnClickHelloAll() {
  const Rec<User> me = User::Me();
  RecList<GuildUser> others = _otherGuild->GuildUsers();
  // Takes the player out of the list so that they do not greet themselves. If no user is known,
  // the list goes on unchanged.
  std::erase_if(others, [&](const auto& member) { return me && member->UserId == me->Id; });
  FavActions::Hellos(others, {}, {}, false);
}

void GuildPage::OnClickStandUpButton() {
  RecList<Grade> grades = Grade::All();
  // The label below is picked by position, so the grades must be in rising order of Id first.
  std::ranges::sort(grades, [](const auto& a, const auto& b) { return a->Id < b->Id; });
  // Takes the grade with the second highest Id: of Ids 1 to 5, index 5 - 2 = 3 holds Id 4. With
  // fewer than two grades the index would fall outside the list, so a dash is shown.
  const std::string gradeLabel = grades.size() >= 2 ? grades[grades.size() - 2]->Label : "-";
  const Ref<SceneObject> button = Template::Load("Button/GuildMakeButton").Instantiate();
  KsDialogManager::ShowCustomBtnDialog(
      Format("{0}から独立して新しいギルドを設立します。\n\n独立後のギルドランク : {1}", _otherGuild->Label, gradeLabel),
      button, true, [] { PopupManager::CreatePopup<MakeGuildDialogPopup>(); });
}

void GuildPage::MakeGuild(const std::string& name) {
  // The callback captures nothing from this page, so it does not depend on the page still being
  // there when the answer comes.
  MyGuildsApi::Standup(name, [](const Data&) { SayDoneOnANewGuildPage("新しいギルドを設立しました。 "); });
}

void GuildPage::ChangeGuildName(const std::string& name) {
  // Read before the request goes out and captured by value, so that the new page opens at the
  // height where the player was, whatever happens to this page meanwhile.
  const float scrolled = ScrolledY();
  GuildsApi::UpdateLabel(
      name, [scrolled](const Data&) { SayDoneOnANewGuildPage("ギルド名を変更しました。 ", {.scrollY = scrolled}); });
}

void GuildPage::removeButtonPushed(const Rec<GuildUser>& member) {
  // The id and the scroll height are copied out here because the dialog and then the answer use
  // them later, without needing the page or the row's record.
  const std::int64_t userId = member->UserId;
  const float scrolled = ScrolledY();
  // The member is named, so that a tap on the wrong row cannot expel someone unawares.
  KsDialogManager::ShowDialog(Format("[FFFAAE]{0}[-]\nこのメンバーを除名しますか？", member->Label),
                              [userId, scrolled] {
                                MyGuildsApi::Expel(userId, [scrolled](const Data&) {
                                  // Names the member tab, where the removed row was, so that the
                                  // player sees the shortened list at the same height.
                                  SayDoneOnANewGuildPage("除名しました。",
                                                         {.tabState = TAB_STATE::Member, .scrollY = scrolled});
                                });
                              },
                              {});
}

void GuildPage::OnClickGuildJoinGrayBtn() {
  // This button sends no request; it just explains why joining from here is closed.
  KsDialogManager::ShowAlertDialog("ギルド画面からの加入申請が\n許可されていません。");
}

void GuildPage::ApplyToOtherGuild() {
  // AutoApproval changes just the wording, joining or applying to join. Both lead to the same
  // request, and OnJoined works out from the answer which of the two took place.
  const char* pattern = _otherGuild->AutoApproval ? "[FFFAAE]{0}[-]に[FFA290]加入[-]しますか？"
                                                  : "[FFFAAE]{0}[-]に[FFA290]加入申請[-]しますか？";
  KsDialogManager::ShowDialog(Format(pattern, _otherGuild->Label), Bind(this, &GuildPage::Join), {});
}

void GuildPage::Join() { GuildsApi::Join(_otherGuild->Id, std::nullopt, Bind(this, &GuildPage::OnJoined)); }

void GuildPage::OnJoined(const Data& answer) {
  const std::vector<std::string> messages = ApiCommon::Messages(answer);
  // Both outcomes below show the first message, so an answer without one ends here and front() is
  // not called on an empty list.
  if (messages.empty()) return;
  const Rec<GuildUser> mine = MyMember();
  // An empty value stands for no guild, and two empty values compare equal. A player without a
  // guild who still has none is therefore waiting for approval, while going from none to guild 12
  // counts as joined.
  const std::optional<std::int64_t> now = mine ? std::optional(mine->GuildId) : std::nullopt;
  // Still in the same guild, or still in none: the request waits for the master.
  if (now == _prevMyGuildId) {
    // The leader may be null; the greeting is then still offered, but accepting it sends nothing.
    const Rec<User> leader = AnswerOf<GuildsApi::JoinAnswer>(answer)->LeaderUser;
    SearchGreeting::ShowDialog(Format("{0}\nギルドマスターにあいさつしますか？", messages.front()), [leader] {
      if (leader) FavActions::Hello(leader->Id, leader->Label);
    });
    return;
  }
  // The page under the welcome counts the player among the members already, as the guild now holds them.
  const Rec<Guild> joined = User::Me()->JoinedGuild();
  // The labels belong to the guild on this page, so they take the new count just when that is the
  // guild the player has joined.
  if (joined && joined->Id == _otherGuild->Id) {
    usersCountLabel->SetText(Extentions::ToCommaString(joined->UsersCount));
    CurrentUserCount->SetText(Extentions::ToCommaString(joined->UsersCount));
  }
  KsDialogManager::ShowDialog(messages.front(), [] {
    // No guild is named, which asks for the player's own guild, now the one just joined. The
    // history is cleared because its pages date from before the join.
    PageManager::Go<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
  });
}

}  // namespace olvane
