/*
 * Builds the rows of a page of players and fills the content that such rows share. Init waits for
 * the base page and then calls Refresh, which each concrete page supplies; OnGetUsers replaces the
 * rows with those for `users`, which must be filled by then. A row keeps its player for the way to
 * the profile.
 */
#include "social/lists/base_user_list.h"

#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/units/card.h"
#include "shell/labels/access_time_label.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "social/profile/screens.h"

namespace olvane {

DEFINE_COMPONENT(BaseUserListPage, FIELDS(userListItemTemplate));
DEFINE_COMPONENT(BaseUserListItemCtrl, ACTIONS(OnShowDetail));

Routine BaseUserListPage::Init(Params param) {
  co_await Base::Init(param);
  Refresh();
}

void BaseUserListPage::OnGetUsers() {
  for (const Ref<SceneObject>& child : userTable->Object()->Children()) {
    // Rows are known by their name alone, so the name given below must begin with ROW_PREFIX, or
    // the next call would leave them standing.
    if (!child->Name().starts_with(ROW_PREFIX)) continue;
    child->SetActive(false);
    child->Destroy();
  }
  // The rows of an answer before this one make way, also those still being made.
  rows.Stop();
  rows = RowFeed::Fill(
      this, users.size(), MAX_USERS, "A list of players",
      [this](std::size_t index) { CreateChild(users[index])->SetName(Format("04_user_{0:000}", index)); },
      [this] { userTable->Reposition(); });
}

void BaseUserListItemCtrl::Init(const Rec<User>& shown, Params param) {
  // Without a player the row keeps its former content.
  if (!shown) return;
  user = shown;
  userNameLabel->SetText(user->Label);
  if (levelLabel) levelLabel->SetText("Lv." + std::to_string(user->Level));
  if (user->LoginAt) {
    AccessTimeLabel::Show(*playDateCountLabel, *user->LoginAt);
  } else {
    playDateCountLabel->Object()->SetActive(false);
  }
  if (const Rec<GuildUser> member = user->GuildUser()) {
    if (const Rec<Guild> guild = member->Guild()) guildNameLabel->SetText(guild->Label);
  }
  RookieBadge->SetActive(user->IsRookie);  // before the name, in its row
  RookieBonusBadge->SetActive(user->IsRookiePowerBonus());
  // The bonus colours the sum: 12345 becomes [FFFD51]12,345[-].
  atkDfnSumLabel->SetText(Format(user->IsRookiePowerBonus() ? "[FFFD51]{0:#,0}[-]" : "{0:#,0}", user->AtkDfnSumAdd()));
  if (RarityImage) {
    if (const Rec<Card> leader = user->LeaderCard()) {
      // EvolStep 2 and rarity 5 give guild_evol_2_r5.
      RarityImage->SetSprite(Format("guild_evol_{0}_r{1}", leader->EvolStep, static_cast<int>(leader->Rarity)));
    }
  }
}

void BaseUserListItemCtrl::OnShowDetail() {
  PageManager::Go<ProfilePage>({.userId = user->Id}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
