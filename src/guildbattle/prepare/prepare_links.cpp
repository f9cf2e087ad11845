/*
 * Holds the actions and text helpers that the prepare screens share: opening the battle log, the
 * special rule popup and other pages, splitting rule texts and showing ratings. Each page change
 * here ends in GoPage, so all of them use the same forced refresh.
 */
#include "guildbattle/prepare/prepare_links.h"

#include "base/text.h"
#include "engine/widgets/label.h"
#include "framework/web_page_urls.h"
#include "guild/screens.h"
#include "guildbattle/prepare/screens.h"
#include "model/core/answer.h"
#include "model/core/pager.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/social/rating_setting.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/rating_font.h"

namespace olvane::GuildBattlePrepareLinks {

namespace {

constexpr int LOG_ROWS = 10;
constexpr auto HIGH_RATING_FONT = "rating_guild_battle_prepare";

}  // namespace

Routine ShowBattleLog(Host host, std::int64_t guildBattleId, std::function<void()> onOpened) {
  // Fetches page 1 with up to ten rows before leaving, so that the log page opens with its data in
  // hand.
  const Data answer = co_await GuildBattlesApi::Logs(guildBattleId, 1, LOG_ROWS);
  // A failed request ends here without a dialog, a page change or a call to onOpened.
  if (ApiCommon::HasError(answer) || !answer.HasValue()) co_return;
  const Pager<GuildBattleLog> pager = AnswerOf<GuildBattlesApi::LogsAnswer>(answer)->Logs;
  if (pager.TotalCount < 1) {
    KsDialogManager::ShowAlertDialog(NO_BATTLE_LOG);
    co_return;
  }
  GoPage(ScreenOf<GuildBattleLogPage>::PATH,
         ScreenParams<GuildBattleLogPage>({.guildBattleId = guildBattleId, .pager = pager}));
  // Reached only when the log page was asked for; an empty log has returned above.
  if (onOpened) onOpened();
}

void ShowSpecialRuleDetail(const Rec<GuildBattleSpecialRuleSchedule>& schedule) {
  // The count picks the layout: 0 opens nothing, 1 the single popup, 2 or more the multi one.
  const int count = GuildBattleSpecialRuleSchedule::GuildBattleSpecialRuleCount(schedule);
  if (count < 1) return;
  PopupManager::CreatePopup(
      count > 1 ? ScreenOf<GuildBattleSpecialRuleDetailPopup>::GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_MULTI
                : ScreenOf<GuildBattleSpecialRuleDetailPopup>::GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_SINGLE,
      ScreenParams<GuildBattleSpecialRuleDetailPopup>({.schedule = schedule}));
}

void GoPage(std::string_view page, Params param) {
  PageManager::Go(page, std::move(param), {.refreshType = REFRESH_TYPE::Force});
}

void GoWebPage(const std::string& url) { GoPage(ScreenOf<WebViewPage>::PATH, ScreenParams<WebViewPage>({.url = url})); }

void GoGuildPage(std::int64_t guildId) {
  GoPage(ScreenOf<GuildPage>::PATH, ScreenParams<GuildPage>({.guildId = guildId}));
}

std::vector<std::string> SplitRules(const std::string& label) {
  std::vector<std::string> parts;
  std::string part;
  // The added space closes the last part, which would otherwise never be pushed.
  for (const char c : label + " ") {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // Runs of white space give no empty parts: "A  B" yields A and B, and an empty label yields
      // an empty list.
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

void ShowRating(const Ref<Label>& label, int rating) {
  label->Show(std::to_string(rating));
  if (RatingSetting::UsesGradationFont(rating)) RatingFont::SetGradationFont(label, HIGH_RATING_FONT);
}

}  // namespace olvane::GuildBattlePrepareLinks
