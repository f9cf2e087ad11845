/*
 * Fills one results table from three requests, with executeMode choosing the request, the widgets
 * and how many rows an answer gives. Init, the more button, the search popup and the sort popup
 * set the page number, conditions and order, then go through SearchGuilds; its answer comes back
 * by OnAnswer to addItem, which builds the rows. The flag isTableItemDestroy tells addItem whether
 * an answer replaces the rows or follows them, so it has to be set before a new search starts.
 * Applying to a guild runs from a row through a confirmation to Join and OnJoined, which compares
 * the player's guild with the one held at Init.
 */
#include "guild/search/guild_search_page.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/sampling.h"
#include "guild/screens.h"
#include "guild/search/guild_search_item.h"
#include "guild/search/guild_search_sort_popup.h"
#include "guild/search/reopen.h"
#include "guild/search/screens.h"
#include "guild/search/search_greeting.h"
#include "guild/search/search_rows.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/preferences/setting_search.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

// AddRow names rows with this prefix and addItem hands the same prefix to DestroyRows, so both
// must keep using one constant.
constexpr char ROW_NAME[] = "21GuildSearchItem_";
constexpr char NO_RESULT[] = "対象ギルドが見つかりませんでした。";

using Saved = Setting::GuildSearch;

// Gives no value both for a null user and for a user without a guild record. Two such results
// compare equal, which OnJoined relies on for a player who is still outside any guild.
std::optional<std::int64_t> GuildIdOf(const Rec<User>& user) {
  const Rec<GuildUser> member = user ? user->GuildUser() : nullptr;
  return member ? std::optional(member->GuildId) : std::nullopt;
}

}  // namespace

DEFINE_COMPONENT(GuildSearchPage, FIELDS(GuildsearchItem),
                 ACTIONS(OnClickMoreButton, SearchSettingButton, OnClickSortButton, PushOtherRecommendButton,
                         OnClickSearchGuildTopButton));

// The mode, conditions, order and page number are read by SearchGuilds, so they are set before it
// is called. The request goes out before the base page's own Init is awaited.
Routine GuildSearchPage::Init(Params param) {
  executeMode = ArgsOf<GuildSearchPage>(param).mode;
  sortButtonSprite->SetSprite(Saved::SortButtonSpriteName());
  conditions = GuildConditions::Saved();
  orderId = Saved::SearchOrderId();
  page = 1;
  // Taken before the player can join anything from this page; OnJoined needs the earlier guild to
  // tell a join from a pending application.
  _prevMyGuildId = GuildIdOf(User::Me());
  SearchGuilds();
  co_await Base::Init(param);
}

// Runs at the start of each SearchGuilds call, before the request goes out.
void GuildSearchPage::ShowModeWidgets() {
  switch (executeMode) {
    case EXECUTE_MODE::scouted:
      SettingButtons->SetActive(false);
      AttentionLabel->SetActive(false);
      title->SetText("他ギルドからの勧誘");
      break;
    case EXECUTE_MODE::recommend:
      SettingButtons->SetActive(false);
      title->SetText("おすすめギルド");
      dozuzu->SetActive(true);
      otherGuildButtonHeaderZ->SetActive(true);
      otherGuildButton->SetActive(true);
      // Stays hidden while the request is under way; addItem turns the table on again when the
      // answer arrives.
      GuildSearchTable->Object()->SetActive(false);
      break;
    case EXECUTE_MODE::search:
      SettingButtons->SetActive(true);
      title->SetText("ギルド検索");
      break;
    case EXECUTE_MODE::unkwon: break;
  }
}

// The callbacks carry the number of the page asked for as an argument of their own, since the page
// field can move on before the answer comes.
void GuildSearchPage::SearchGuilds() {
  ShowModeWidgets();
  const auto ok = Bind(this, &GuildSearchPage::OnAnswer, page);
  const auto fail = Bind(this, &GuildSearchPage::OnSearchFailed, page);
  switch (executeMode) {
    case EXECUTE_MODE::scouted: GuildsApi::Scouted(page, ok); break;
    case EXECUTE_MODE::recommend: GuildsApi::RecommendedGuild(page, ok); break;
    case EXECUTE_MODE::search:
      // The third argument is the constant 0, not a condition that the player picks; the rest come
      // from conditions, orderId and the page constants.
      GuildsApi::SearchGuilds(page, conditions.rookie, NEEDED_LV_ID_ZERO, conditions.shared.firstMoodId,
                              conditions.shared.secondMoodId, orderId, conditions.gradeId, conditions.ratingId,
                              conditions.autoApproval, ITEM_COUNT_IN_PAGE, conditions.shared.neededUsersCountId,
                              conditions.shared.neededAtkDfnSumId, conditions.shared.neededBattlePositionId,
                              conditions.shared.stayTermId, ok, fail);
      break;
    case EXECUTE_MODE::unkwon: break;
  }
}

// An answer can arrive after the page is gone, so no widget or field is touched before the Alive
// test.
void GuildSearchPage::OnAnswer(int requestedPage, const Data& answer) {
  if (!Alive()) return;
  addItem(requestedPage, AnswerOf<GuildsApi::GuildsAnswer>(answer)->Guilds);
}

// A page that could not be had is asked for again by the next tap, rather than skipped.
void GuildSearchPage::OnSearchFailed(int requestedPage) {
  // Both numbers go in because page may already differ from the page that failed.
  if (Alive()) page = SearchRows::PageAfterFailure(page, requestedPage);
}

// Adds the rows of one answer. For example, a first page of five guilds makes rows 1 to 5, and a
// second page of three adds rows 6 to 8. A new search then clears those rows, but the counter goes
// on, so its first row is number 9.
void GuildSearchPage::addItem(int requestedPage, const Pager<Guild>& pager) {
  // The old rows are cleared only now that an answer is here. A search that fails therefore leaves
  // them on screen, and the flag stays set for the next answer.
  if (isTableItemDestroy) {
    SearchRows::DestroyRows(GuildSearchTable, ROW_NAME);
  }
  if (executeMode == EXECUTE_MODE::recommend) {
    GuildSearchTable->Object()->SetActive(true);
    moreButton->SetActive(false);
    if (!pager.List.empty()) {
      // One guild is drawn from the recommended ones, and only from a list known not to be empty.
      // Its row number is fixed at 1 because this mode shows a single row.
      AddRow(Extentions::Sample(pager.List), 1);
    } else {
      noResultLabelChild->SetText(NO_RESULT);
      noResultLabel->SetActive(true);
      dozuzu->SetActive(false);
      otherGuildButton->SetActive(false);
    }
  } else {
    // A page asks for five guilds; an answer of more shows five.
    const std::size_t shown = RowFeed::Shown(pager.List.size(), ITEM_COUNT_IN_PAGE, "A page of guilds");
    // The counter starts at 0 and is raised before use, so the first row is number 1.
    for (std::size_t index = 0; index < shown; ++index) AddRow(pager.List[index], ++i);
    // With ten pages of five, one search shows at most 50 guilds. On page 9 the button can still
    // ask for page 10; on page 10 it is hidden even if more guilds exist.
    moreButton->SetActive(!pager.IsLastPage() && pager.CurrentPage < MAX_PAGE);
  }
  // Only an empty first page means that nothing was found. An empty third page leaves the ten
  // earlier rows in place, so the message stays off.
  const bool empty = requestedPage == 1 && pager.List.empty();
  if (empty) noResultLabelChild->SetText(NO_RESULT);
  noResultLabel->SetActive(empty);
  GuildSearchTable->Reposition();
  // Later pages of the same search are now added below these rows, until SearchWith or
  // OnSortDecided sets the flag again.
  isTableItemDestroy = false;
}

// The row gets ApplyToGuild as its apply action. The last two arguments are isShowInfoButton and
// isCenterApplyButton.
void GuildSearchPage::AddRow(const Rec<Guild>& guild, int number) {
  const Ref<GuildSearchItem> row = GuildsearchItem.Instantiate<GuildSearchItem>(GuildSearchTable->Object());
  row->Init(guild, executeMode, Bind(this, &GuildSearchPage::ApplyToGuild), true, false);
  row->Object()->SetName(SearchRows::Name(ROW_NAME, number, 5));
}

// The number goes up before the request because SearchGuilds sends the field itself;
// OnSearchFailed corrects it if the search fails.
void GuildSearchPage::OnClickMoreButton() {
  page += 1;
  SearchGuilds();
}

// The popup starts from the saved conditions, and its search button saves the new ones before it
// calls SearchWith.
void GuildSearchPage::SearchSettingButton() {
  PopupManager::CreatePopup<GuildSearchPopup>({.conditions = GuildConditions::Saved(),
                                               .orderId = Saved::SearchOrderId(),
                                               .onSearch = Bind(this, &GuildSearchPage::SearchWith)});
}

void GuildSearchPage::SearchWith(const GuildConditions& chosen, std::int64_t chosenOrderId) {
  // The popup holds this callback and may use it when the page no longer exists.
  if (!Alive()) return;
  page = 1;
  conditions = chosen;
  orderId = chosenOrderId;
  isTableItemDestroy = true;
  SearchGuilds();
}

// The first tap creates the popup and keeps a reference; later taps only make it active again.
// With isUserSort false it reads and writes the guild search settings, not those of the player
// search.
void GuildSearchPage::OnClickSortButton() {
  if (guildSortPopup) return guildSortPopup->SetActive(true);
  guildSortPopup =
      PopupManager::CreatePopup(ScreenOf<GuildSearchSortPopup>::GUILD_SORT_POPUP,
                                ScreenParams<GuildSearchSortPopup>(
                                    {.isUserSort = false, .onDecide = Bind(this, &GuildSearchPage::OnSortDecided)}));
}

// The popup has saved the sprite and the order by the time it calls this, so only the page's own
// state is brought into line. The conditions stay as they were.
void GuildSearchPage::OnSortDecided(std::string spriteName, std::int64_t chosenOrderId) {
  if (!Alive()) return;
  sortButtonSprite->SetSprite(spriteName);
  page = 1;
  orderId = chosenOrderId;
  isTableItemDestroy = true;
  SearchGuilds();
}

void GuildSearchPage::PushOtherRecommendButton() {
  ReopenSearchPage<GuildSearchPage>({.mode = GuildSearchMode::recommend});
}

void GuildSearchPage::OnClickSearchGuildTopButton() {
  PageManager::Go<GuildSearchTopPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

// Only the wording depends on AutoApproval: joining at once or sending an application. Both send
// the same Join request, and OnJoined finds out from the player's guild which of them happened.
void GuildSearchPage::ApplyToGuild(Rec<Guild> guild) {
  const char* format = guild->AutoApproval ? "[FFFAAE]{0}[-]に[FFA290]加入[-]しますか？"
                                           : "[FFFAAE]{0}[-]に[FFA290]加入申請[-]しますか？";
  KsDialogManager::ShowDialog(Format(format, guild->Label), Bind(this, &GuildSearchPage::Join, guild), {});
}

void GuildSearchPage::Join(Rec<Guild> guild) {
  GuildsApi::Join(guild->Id, std::nullopt, Bind(this, &GuildSearchPage::OnJoined));
}

// Tells the outcome by comparing guild ids, so User::Me() must already reflect the answer here. A
// player without a guild who still has none compares equal, which means a pending application; if
// the id is now 42, the player has joined.
void GuildSearchPage::OnJoined(const Data& answer) {
  // This test comes first because at(0) throws on an empty list.
  if (!ApiCommon::HasMessage(answer)) return;
  const std::string message = ApiCommon::Messages(answer).at(0);
  if (GuildIdOf(User::Me()) == _prevMyGuildId) {
    // Still where the player was: the guild holds the application for its master.
    const Rec<User> leader = AnswerOf<GuildsApi::JoinAnswer>(answer)->LeaderUser;
    // Without a leader there is nobody to greet, so the message is shown alone.
    if (!leader) return void(KsDialogManager::ShowDialog(message));
    SearchGreeting::ShowDialog(Format("{0}\nギルドマスターにあいさつしますか？", message), leader->Id, leader->Label);
    return;
  }
  // The row is updated before the dialog opens, so the list behind the dialog already counts the
  // new member.
  if (const std::optional<std::int64_t> joined = GuildIdOf(User::Me())) {
    GuildSearchItem::ShowJoined(*GuildSearchTable->Object(), *joined);
  }
  KsDialogManager::ShowDialog(
      message, [] { PageManager::Go<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true}); });
}

void GuildSearchPage::ScoutDeny(std::int64_t guildId) {
  GuildsApi::DenyScout(guildId, Bind(this, &GuildSearchPage::OnDenied));
}

// The page is reopened in scouted mode, which requests the invitations anew instead of removing a
// row from the table.
void GuildSearchPage::OnDenied(const Data& answer) {
  if (!ApiCommon::HasMessage(answer)) return;
  KsDialogManager::ShowDialog(ApiCommon::Messages(answer).at(0),
                              [] { ReopenSearchPage<GuildSearchPage>({.mode = GuildSearchMode::scouted}); });
}

}  // namespace olvane
