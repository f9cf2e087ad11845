/*
 * Searches rookies by seven conditions and fills a table with the answer, page by page. The
 * conditions travel as positions in fixed tables; only SearchUser turns them into the values that
 * the server gets. An answer loses its entries without a user, becomes rows through RowFeed, and
 * ends in EndPage. The popup edits a copy of the conditions, and its search button saves that copy
 * and hands it to SearchWith, which starts again at the first page.
 */
#include "guild/search/rookie_user_search_page.h"

#include <span>

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guild/search/rookie_user_search_item_ctrl.h"
#include "guild/search/screens.h"
#include "guild/search/search_rows.h"
#include "model/core/answer.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_search.h"
#include "model/search/rookie_sesrch_seting.h"
#include "model/search/user_rookie_search.h"
#include "model/user/user.h"
#include "platform/preferences.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

namespace Rules = RookieSesrchSeting;
using Saved = Setting::RookieSearch;

constexpr char ROOKIE_UPDATE_SPRITE[] = "rookie_bonus_update";

// A saved position outside its table, as after the table changed, asks for nothing.
template <class Table>
auto ValueAt(const Table& table, int position) {
  // With five entries, positions 0 to 4 pick their own entry, while 5 or -1 falls back to entry 0.
  // The table must therefore have at least one entry.
  return position >= 0 && position < static_cast<int>(table.size()) ? table[position] : table[0];
}

// MaxAtkDfnSumTexts tests the same setting for the texts. The two must switch together, or a
// position would show one choice in the popup and send another to the server.
std::span<const int> PowerTable() {
  if (GlobalSetting::IsRookieSupport1stUpdateStart()) return Rules::MaxAtkDfnSum1stUpdateAfter;
  return Rules::MaxAtkDfnSum;
}

}  // namespace

DEFINE_COMPONENT(RookieUserSearchPage, ACTIONS(OnClickRookieSearchSettingButton));
DEFINE_COMPONENT(RookieUserSearchPopup, ACTIONS(OnClickRookieAttendCount, OnClickRookieLevel, OnClickRookieMaxAtkDfnSum,
                                                OnClickRookieMaxDamage, OnClickRookieMaxYell, OnClickRookieMaxYellCount,
                                                OnClickRookieOrder, OnClickSearchExecute, OnClickSearchCancel));

Routine RookieUserSearchPage::Init(Params param) {
  RookieBanner->SetActive(GlobalSetting::IsRookieSupportStart());
  if (GlobalSetting::IsRookieSupport1stUpdateStart()) {
    RookieBannerSprite->SetSprite(ROOKIE_UPDATE_SPRITE);
    RookieBannerSprite->UseNaturalSize();
  }
  // SearchUser takes no arguments and reads the page and the conditions from the members, so both
  // are set before it runs. The request goes out before the base's Init is awaited.
  page = 1;
  conditions = RookieConditions::Saved();
  SearchUser();
  co_await Base::Init(param);
}

void RookieUserSearchPage::SearchUser() {
  // The arguments follow the order of the API, with level before attendance and the sort order
  // last. Both callbacks are given the page of this request, and OnAnswer works with that number
  // instead of reading `page`, which may have changed by then.
  GuildsApi::SearchRookieUsers(
      page, ITEM_COUNT_IN_PAGE, ValueAt(Rules::Level, conditions.level),
      ValueAt(Rules::AttendCount, conditions.attendCount), ValueAt(PowerTable(), conditions.maxAtkDfnSum),
      ValueAt(Rules::MaxDamage, conditions.maxDamage), ValueAt(Rules::MaxYell, conditions.maxYell),
      ValueAt(Rules::MaxYellCount, conditions.maxYellCount), ValueAt(Rules::OrderKey, conditions.searchOrder),
      Bind(this, &RookieUserSearchPage::OnAnswer, page), Bind(this, &RookieUserSearchPage::OnSearchFailed, page));
}

void RookieUserSearchPage::OnAnswer(int requestedPage, const Data& answer) {
  // The answer comes later, when the page may already be gone; nothing below may touch it then.
  if (!Alive()) return;
  const Pager<UserRookieSearch> pager = AnswerOf<GuildsApi::RookieSearchesAnswer>(answer)->RookieSearches;
  ClearIfFirst(requestedPage);
  // A row reads the user's guild membership without a check, so entries without a user are dropped
  // first. If one of five has none, four rows are made, while EndPage still gets the pager as it
  // was answered.
  const RecList<UserRookieSearch> rookies =
      Seq::Where(pager.List, [](const Rec<UserRookieSearch>& rookie) { return rookie->User() != nullptr; });
  // Holds its own copy of the filtered list, so it does not depend on this function's locals. The
  // index counts within the filtered list, not within the pager's.
  const auto makeRow = [this, rookies](std::size_t index) {
    const Rec<UserRookieSearch>& rookie = rookies[index];
    const Rec<User> user = rookie->User();
    const Rec<GuildUser> member = user->GuildUser();
    const auto row = UserSearchItemCtrlTemplate.Instantiate<RookieUserSearchItemCtrl>(SearchTabTable->Object());
    row->Init(rookie, user, member, RookieUserSearchItemCtrl::DISPLAY_TYPE::SearchResult,
              Bind(this, &RookieUserSearchPage::UserScout, rookie, user, member),
              Bind(this, &RookieUserSearchPage::UserProfile, user));
    // The table orders its rows by name, so a row needs its name to keep its place.
    NameRow(row->Object());
  };
  RowFeed::Fill(this, rookies.size(), ITEM_COUNT_IN_PAGE, "A page of rookies", makeRow,
                [this, requestedPage, pager] { EndPage(requestedPage, pager); });
}

void RookieUserSearchPage::OnClickRookieSearchSettingButton() {
  // Starts from the saved conditions, not from those of the page. The two agree after a search
  // from the popup, because the popup saves before it calls SearchWith.
  PopupManager::CreatePopup<RookieUserSearchPopup>(
      {.conditions = RookieConditions::Saved(), .onSearch = Bind(this, &RookieUserSearchPage::SearchWith)});
}

void RookieUserSearchPage::UserScout(Rec<UserRookieSearch> userSearch, Rec<User> user, Rec<GuildUser> guildUser) {
  // CanScout has already shown its alert when it refuses, so nothing more is told here.
  if (!SearchRows::CanScout(guildUser)) return;
  // Only `rookieSearch` is filled and `userSearch` stays empty: the confirmation then shows the
  // statistics instead of a registration.
  PopupManager::CreatePopup<ConfirmScoutPopup>({.user = user, .guildUser = guildUser, .rookieSearch = userSearch});
}

void RookieUserSearchPage::SearchWith(const RookieConditions& chosen) {
  // Called from the popup, by which time the page may no longer exist.
  if (!Alive()) return;
  page = RookieUserSearchPopup::FIRST_PAGE;
  conditions = chosen;
  SearchUser();
}

void RookieUserSearchPage::TableReposition() {
  UserSearchTable->Reposition();
  UserSearchTable->Reposition();
}

std::vector<std::string> RookieUserSearchPopup::AttendCountTexts() {
  return {Rules::STATUS_BATTLE_LABEL.begin(), Rules::STATUS_BATTLE_LABEL.end()};
}

std::vector<std::string> RookieUserSearchPopup::MaxAtkDfnSumTexts() {
  if (GlobalSetting::IsRookieSupport1stUpdateStart()) {
    return {Rules::MaxAtkDfnSumDisp1stUpdateAfter.begin(), Rules::MaxAtkDfnSumDisp1stUpdateAfter.end()};
  }
  return {Rules::MaxAtkDfnSumDisp.begin(), Rules::MaxAtkDfnSumDisp.end()};
}

std::vector<std::string> RookieUserSearchPopup::OrderTexts() { return {Rules::Order.begin(), Rules::Order.end()}; }

std::vector<std::string> RookieUserSearchPopup::AtLeastTexts(const RookieSearchItems& items) {
  std::vector<std::string> texts;
  // The stored position is ignored: a text's place comes from the order of iteration. That order
  // has to match the positions, since TextAt looks the texts up by index.
  for (const auto& [position, value] : items) texts.push_back(Rules::StringFormat(value, Rules::STATUS_LABEL));
  return texts;
}

std::string RookieUserSearchPopup::TextAt(const std::vector<std::string>& texts, int position) {
  // Falls back to the first text just as ValueAt falls back to the first value, so the popup names
  // the choice that the search would send. An empty list makes at(0) throw.
  return position >= 0 && position < static_cast<int>(texts.size()) ? texts[position] : texts.at(0);
}

void RookieUserSearchPopup::Init(Params param) {
  const auto args = ArgsOf<RookieUserSearchPopup>(param);
  // A copy, so choices made here leave the page as it is until the search button is pressed;
  // cancelling only closes the popup and drops them.
  chosen = args.conditions;
  onSearch = args.onSearch;
  rookieAttendCountLabel->SetText(TextAt(AttendCountTexts(), chosen.attendCount));
  rookieLevelLabel->SetText(TextAt(AtLeastTexts(RookieSearchLevelItems()), chosen.level));
  rookieMaxAtkDfnSumLabel->SetText(TextAt(MaxAtkDfnSumTexts(), chosen.maxAtkDfnSum));
  rookieMaxDamageLabel->SetText(TextAt(AtLeastTexts(RookieSearchMaxDamageItems()), chosen.maxDamage));
  rookieMaxYellLabel->SetText(TextAt(AtLeastTexts(RookieSearchMaxYellItems()), chosen.maxYell));
  rookieMaxYellCountLabel->SetText(TextAt(AtLeastTexts(RookieSearchMaxYellCountItems()), chosen.maxYellCount));
  rookieSearchOrderLabel->SetText(TextAt(OrderTexts(), chosen.searchOrder));
}

void RookieUserSearchPopup::OfferAt(std::vector<std::string> texts, int titleIndex, const Ref<Label>& label,
                                    int& field) {
  // The callback writes through the reference long after this call has returned. `field` must
  // therefore be a member of the popup's own `chosen`, never a local variable.
  OfferPositions(std::move(texts), Rules::Title.at(titleIndex), label,
                 Bind(this, [&field](int position) { field = position; }));
}

// The title indices run from 0 to 6 over these seven handlers and follow Rules::Title, not the
// order in which Init fills the labels. Each handler offers the same list of texts that Init used
// for its label, so a position means the same in both.
void RookieUserSearchPopup::OnClickRookieLevel() {
  OfferAt(AtLeastTexts(RookieSearchLevelItems()), 0, rookieLevelLabel, chosen.level);
}
void RookieUserSearchPopup::OnClickRookieAttendCount() {
  OfferAt(AttendCountTexts(), 1, rookieAttendCountLabel, chosen.attendCount);
}
void RookieUserSearchPopup::OnClickRookieMaxAtkDfnSum() {
  OfferAt(MaxAtkDfnSumTexts(), 2, rookieMaxAtkDfnSumLabel, chosen.maxAtkDfnSum);
}
void RookieUserSearchPopup::OnClickRookieMaxDamage() {
  OfferAt(AtLeastTexts(RookieSearchMaxDamageItems()), 3, rookieMaxDamageLabel, chosen.maxDamage);
}
void RookieUserSearchPopup::OnClickRookieMaxYell() {
  OfferAt(AtLeastTexts(RookieSearchMaxYellItems()), 4, rookieMaxYellLabel, chosen.maxYell);
}
void RookieUserSearchPopup::OnClickRookieMaxYellCount() {
  OfferAt(AtLeastTexts(RookieSearchMaxYellCountItems()), 5, rookieMaxYellCountLabel, chosen.maxYellCount);
}
void RookieUserSearchPopup::OnClickRookieOrder() {
  OfferAt(OrderTexts(), 6, rookieSearchOrderLabel, chosen.searchOrder);
}

void RookieUserSearchPopup::OnClickSearchExecute() {
  // Saved before the page is told, so that reopening the popup shows the conditions of the running
  // search. Closing comes last, once `chosen` and `onSearch` have been used.
  chosen.Save();
  if (onSearch) onSearch(chosen);
  Close();
}

}  // namespace olvane
