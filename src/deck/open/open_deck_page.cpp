/*
 * Loads and shows the deck that another player uses. BeforeInit fetches it and stores it in the
 * page's parameters, and Init takes it from there, fills the header and opens the first tab. Each
 * tab's list is built on its first visit and kept afterwards.
 */
#include "deck/open/open_deck_page.h"

#include "deck/open/screens.h"
#include "engine/text/markup.h"
#include "framework/ks_log_manager.h"
#include "guild/screens.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/guild/guild_user.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/pages/page_manager.h"

namespace olvane {

namespace {}  // namespace

DEFINE_COMPONENT(OpenDeckPage, ACTIONS(OnSphereTabChange, OnBeastsTabChange, OnSubBeastsTabChange, OnSkillsTabChange,
                                       OnShowJoinedGuild));

// Gives false when no user was passed, the request failed or the answer holds no deck. Init relies
// on both the user and the deck, and checks neither again.
Coroutine<bool> OpenDeckPage::BeforeInit(ChangeParams param) {
  const Rec<User> owner = ArgsOf<OpenDeckPage>(*param).user;
  if (!owner) {
    KsLogManager::Instance()->LogWarning("OpenDeck", "ユーザー情報が未指定");
    co_return false;
  }
  const Data answer = co_await UsersApi::UsedDeck(owner->Id);
  const Rec<UserDeck> fetched =
      ApiCommon::HasError(answer) ? nullptr : AnswerOf<UsersApi::UsedDeckAnswer>(answer)->UserDeck;
  if (fetched) Prepare(*param, fetched);
  co_return fetched != nullptr;
}

Routine OpenDeckPage::Init(Params param) {
  co_await Base::Init(param);
  user = ArgsOf<OpenDeckPage>(param).user;
  deck = Prepared<Rec<UserDeck>>(param);
  ownerLabel->SetText(user->Label);
  guildButton->SetInteractable(user->IsGuildJoined());
  deckStatusCtrl->Init(deck);
  // This comes last because DispList reads the user and the deck set above.
  ChangeTab(currentTabState);
}

void OpenDeckPage::ChangeTab(TabState state) {
  currentTabState = state;
  tabCtrl->setSelectTabChangeLayout(static_cast<int>(state));
  DispList();
  table->Reposition();
}

void OpenDeckPage::DispList() {
  // Insertion succeeds only on a tab's first visit. Returning to it skips Init, which would add
  // the rows a second time, but ChangeTab still repositions the table.
  if (!isListViewedSet.insert(currentTabState).second) return;
  switch (currentTabState) {
    case TabState::Sphere: return SphereListPanel->Init(deck, user->MaxDeckCardCount);
    case TabState::Beast: return BeastListPanel->Init(deck, user->MaxDeckBeastCount, false);
    case TabState::SubBeast: return SubBeastListPanel->Init(deck, user->MaxDeckSubBeastCount, true);
    case TabState::Skill: return SkillListPanel->Init(deck);
  }
}

void OpenDeckPage::OnShowJoinedGuild() {
  // A user without a guild record leads nowhere.
  if (const Rec<GuildUser> member = user->GuildUser()) {
    PageManager::Go<GuildPage>({.guildId = member->GuildId}, {.refreshType = REFRESH_TYPE::Force});
  }
}

}  // namespace olvane
