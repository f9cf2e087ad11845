/*
 * Runs the entry page of the search, with one tab for guilds and one for members. Init derives the
 * buttons, badges and cards from the current user's records, picks the tab and lays out the
 * tables; a listener on model reloads keeps the badges current afterwards. The buttons open other
 * pages or popups, and two of them first ask the server whether there is anything to list. The
 * player's own registration and the guild's recruitment are shown as cards built into the tables,
 * and withdrawing the registration reopens the page.
 */
#include "guild/search/guild_search_top_page.h"

#include "engine/controls/button.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guild/requests/screens.h"
#include "guild/search/guild_search_item.h"
#include "guild/search/reopen.h"
#include "guild/search/screens.h"
#include "guild/search/user_search_item_ctrl.h"
#include "model/account/my_api.h"
#include "model/core/answer.h"
#include "model/core/model_loader.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guild_user_request.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/masters/global_setting.h"
#include "model/search/guild_search.h"
#include "model/search/user_search.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr char ROOKIE_UPDATE_SPRITE[] = "rookie_bonus_update";

// Exactly one of the pair is active afterwards: the first object if the flag is true, the second
// if not.
void Show(const Ref<SceneObject>& shown, const Ref<SceneObject>& hidden, bool first) {
  shown->SetActive(first);
  hidden->SetActive(!first);
}

PageOptions Forced() { return {.refreshType = REFRESH_TYPE::Force}; }

}  // namespace

DEFINE_COMPONENT(GuildSearchTopPage, FIELDS(InfoUserSearchItemCtrlTemplate, InfoGuildsearchItem),
                 ACTIONS(OnClickRecommend, OnClickGuildSearch, OnClickScouteds, OnClickRegisterSearch, OnClickRecruit,
                         OnClickRequesteds, OnClickUserSearch, OnClickRookieUserSearch));

// The tables are laid out at the end, after the buttons, menus, cards and banner have been
// switched on or off, because those decide how much room is taken.
Routine GuildSearchTopPage::Init(Params param) {
  const Rec<GuildUser> member = User::Me()->GuildUser();
  const bool hasAuthority = member && member->HasGuildMasterRole();
  const bool isMemberTab = ArgsOf<GuildSearchTopPage>(param).memberSearch;
  Show(reqruitButton, reqruitButtonOff, hasAuthority);
  ShowRequestsButton(hasAuthority);
  ShowScoutedsButton();
  // The page stands hidden, as it was, behind the pages it opens: a request admitted or refused there, or a scout
  // answered, is counted on its badges as the answer comes.
  if (!followsBadges) {
    // Init may run again on the same page; the flag keeps it from adding a second listener.
    followsBadges = true;
    ModelLoader::Reloaded().Add(this, [this](const std::vector<std::string>&) {
      // Membership and role are read anew on each reload, since the values from Init may be out of
      // date.
      const Rec<GuildUser> me = User::Me()->GuildUser();
      const bool authority = me && me->HasGuildMasterRole();
      // The requests button is refreshed only while the role agrees with the visibility of its
      // place in the list. A role gained or lost since then changes nothing here, but the scout
      // badge is updated either way.
      if (authority == waitingSubmitButton->Parent()->ActiveSelf()) ShowRequestsButton(authority);
      ShowScoutedsButton();
    });
  }
  ShowRegistrations(hasAuthority);
  guildSearchButton->Get<Button>()->onClick.Set(TabEvent(TAB_STATE::GuildSearch));
  memberSearchButton->Get<Button>()->onClick.Set(TabEvent(TAB_STATE::MemberSearch));
  TabChange(isMemberTab ? TAB_STATE::MemberSearch : TAB_STATE::GuildSearch);
  ShowRookieSupport();
  // TabChange has already laid out the tables, but ShowRookieSupport has switched the banner and
  // the two layouts since, so it is done once more.
  RepositionAll();
  co_await Base::Init(param);
}

// The caller may pass true only for a user with a guild record, because that record is used below
// without a test; both callers derive the flag from it. With 3 requests the live button shows a
// badge of 3, and with none the Off button takes its place.
void GuildSearchTopPage::ShowRequestsButton(bool hasAuthority) {
  if (!hasAuthority) {
    waitingSubmitButton->SetActive(false);
    waitingSubmitButtonOff->SetActive(false);
    // Their place in the list goes too.
    waitingSubmitButton->Parent()->SetActive(false);
    return;
  }
  const Rec<Guild> guild = User::Me()->GuildUser()->Guild();
  // A guild that is not available counts as having no requests.
  const int count = guild ? guild->RequestsCount : 0;
  Show(waitingSubmitButton, waitingSubmitButtonOff, count > 0);
  if (count > 0) waitingSubmitButtonBadgeText->SetText(std::to_string(count));
}

// Needs no role, since these are invitations to the player. The badge text is written only when
// there is a count to show.
void GuildSearchTopPage::ShowScoutedsButton() {
  const int count = User::Me()->GuildUserScoutsCount;
  Show(scountedsButton, scountedsButtonOff, count >= 1);
  if (count >= 1) scountedsButtonBadgeText->SetText(std::to_string(count));
}

// Chooses for the player and for the guild between the menu that registers and the card of what is
// registered. A record marked Hide counts as no registration, just like a missing one.
void GuildSearchTopPage::ShowRegistrations(bool hasAuthority) {
  const Rec<UserSearch> mine = User::Me()->UserSearch();
  const bool isRegistered = mine && !mine->Hide;
  registerMyselfMenu->SetActive(!isRegistered);
  zZ_RegisterMyselfMenu->SetActive(!isRegistered);
  registeredMenu->SetActive(isRegistered);
  zZ_registeredMenu->SetActive(isRegistered);
  if (isRegistered) SearchMe();

  const Rec<Guild> guild = User::Me()->JoinedGuild();
  const Rec<GuildSearch> recruitment = guild ? guild->GuildSearch() : nullptr;
  const bool isRecruiting = recruitment && !recruitment->Hide;
  beforeRecruitment->SetActive(!isRecruiting);
  zZ_beforeRecruitment->SetActive(!isRecruiting);
  afterRecruitment->SetActive(isRecruiting);
  zZ_afterRecruitment->SetActive(isRecruiting);
  // Every member of a recruiting guild sees its card; the role only decides whether the buttons on
  // it stay.
  if (isRecruiting) SearchMyGuild(hasAuthority);
}

void GuildSearchTopPage::ShowRookieSupport() {
  const bool started = GlobalSetting::IsRookieSupportStart();
  RookieBanner->SetActive(started);
  if (GlobalSetting::IsRookieSupport1stUpdateStart()) {
    RookieBannerSprite->SetSprite(ROOKIE_UPDATE_SPRITE);
    // The sprite has just been replaced, so the size is taken again from the new one.
    RookieBannerSprite->UseNaturalSize();
  }
  // Without the banner the tables below it take its place.
  rookieUI->SetActive(started);
  commonUI->SetActive(!started);
}

// Binds the tab to the handler, so both buttons can share TabChange.
std::function<void()> GuildSearchTopPage::TabEvent(TAB_STATE state) {
  return Bind(this, &GuildSearchTopPage::TabChange, state);
}

// The view and the Selected mark of each tab follow the same test, so one tab is on at a time. The
// layout comes after the switch because it depends on which view is active.
void GuildSearchTopPage::TabChange(TAB_STATE state) {
  tabState = state;
  guildSearchView->SetActive(state == TAB_STATE::GuildSearch);
  memberSearchView->SetActive(state == TAB_STATE::MemberSearch);
  guildSearchButton->Find("Selected")->SetActive(state == TAB_STATE::GuildSearch);
  memberSearchButton->Find("Selected")->SetActive(state == TAB_STATE::MemberSearch);
  RepositionAll();
}

// From the innermost table out, so that each measures the one inside it as it now is.
void GuildSearchTopPage::RepositionAll() {
  for (const Ref<Table>& table :
       std::initializer_list<Ref<Table>>{registeredTable, afterRecruitTable, guildSearchTable, userSearchTable}) {
    table->Reposition();
  }
  for (const Ref<SceneObject>& view : std::initializer_list<Ref<SceneObject>>{guildSearchView, memberSearchView}) {
    // A view need not carry a table of its own; one without is passed over.
    if (const Ref<Table> table = view->Get<Table>()) table->Reposition();
  }
  TableUI->Reposition();
  pageTable->Reposition();
}

void GuildSearchTopPage::OnClickRecommend() {
  PageManager::Go<GuildSearchPage>({.mode = GuildSearchMode::recommend}, Forced());
}

void GuildSearchTopPage::OnClickGuildSearch() {
  PageManager::Go<GuildSearchPage>({.mode = GuildSearchMode::search}, Forced());
}

// Asks for the invitations first, so that an empty list gives a message instead of an empty page.
// The answer is used only for its total; the page that opens sends its own request.
void GuildSearchTopPage::OnClickScouteds() { GuildsApi::Scouted(0, Bind(this, &GuildSearchTopPage::OnScouted)); }

void GuildSearchTopPage::OnScouted(const Data& answer) {
  if (AnswerOf<GuildsApi::GuildsAnswer>(answer)->Guilds.TotalCount < 1) {
    KsDialogManager::ShowDialog("現在、勧誘はありません。");
    return;
  }
  PageManager::Go<GuildSearchPage>({.mode = GuildSearchMode::scouted}, Forced());
}

void GuildSearchTopPage::OnClickRegisterSearch() { PopupManager::CreatePopup<RegistUserSearchPopup>(); }

void GuildSearchTopPage::OnClickRecruit() { PopupManager::CreatePopup<RecruitPopup>(); }

void GuildSearchTopPage::OnClickRequesteds() { MyGuildsApi::Requests(0, Bind(this, &GuildSearchTopPage::OnRequests)); }

// Unlike the invitations, the list fetched here is handed on to the page that opens, so the answer
// serves both the check and the display.
void GuildSearchTopPage::OnRequests(const Data& answer) {
  const Pager<GuildUserRequest> requests = AnswerOf<MyGuildsApi::RequestsAnswer>(answer)->Requests;
  if (requests.TotalCount < 1) {
    KsDialogManager::ShowDialog("承認待ちプレイヤーがいません。");
    return;
  }
  PageManager::Go<RequestsPage>({.pager = requests}, Forced());
}

void GuildSearchTopPage::OnClickUserSearch() { PageManager::Go<UserSearchPage>({}, Forced()); }

void GuildSearchTopPage::OnClickRookieUserSearch() { PageManager::Go<RookieUserSearchPage>({}, Forced()); }

// Init can run more than once, so the earlier card is removed before a new one is made; otherwise
// the table would hold two. The card's two actions are withdrawing the registration and opening
// the popup that registers.
void GuildSearchTopPage::SearchMe() {
  if (infoUserSearchItemCtrl) infoUserSearchItemCtrl->Object()->Destroy();
  infoUserSearchItemCtrl =
      InfoUserSearchItemCtrlTemplate.Instantiate<InfoUserSearchItemCtrl>(registeredTable->Object());
  infoUserSearchItemCtrl->Init(InfoUserSearchItemCtrl::DISPLAY_TYPE::SearchResult,
                               Bind(this, &GuildSearchTopPage::DelegateRegistMySelf),
                               Bind(this, &GuildSearchTopPage::OnClickRegisterSearch));
  infoUserSearchItemCtrl->Object()->SetName("25UserSearchItem_1");
}

// Called only when the joined guild has a visible recruitment, so the guild passed to the card is
// not null.
void GuildSearchTopPage::SearchMyGuild(bool hasAuthority) {
  infoGuildSearchItemCtrl = InfoGuildsearchItem.Instantiate<InfoGuildSearchItem>(afterRecruitTable->Object());
  infoGuildSearchItemCtrl->Init(User::Me()->JoinedGuild(), executeMode, true, false);
  infoGuildSearchItemCtrl->Object()->SetName("21GuildSearchItem_1");
  if (!hasAuthority) infoGuildSearchItemCtrl->hideButtonMember();
}

// The lambda drops the Routine that WithdrawMySelf returns, as the dialog has no use for it.
void GuildSearchTopPage::DelegateRegistMySelf() {
  KsDialogManager::ShowDialog("登録を取り消しますか？", Bind(this, [this] { WithdrawMySelf(); }), {});
}

// On an error the page and its card stay as they are. On success the page is reopened, so Init
// chooses the menus again from the user's records instead of switching them by hand here.
Routine GuildSearchTopPage::WithdrawMySelf() {
  const Data answer = co_await MyApi::DeleteRegistMySelf();
  if (ApiCommon::HasError(answer)) co_return;
  ReopenSearchPage<GuildSearchTopPage>({});
}

}  // namespace olvane
