/*
 * Fills the rows for battle presents and for battles of a guild's history. A battle row keeps the
 * history and rewards it was given, so that its detail button can open the detail popup on the
 * same data. Its height follows the number of rule lines found for the battle, and its layout
 * depends on whether the player may open the details.
 */
#include "guildbattle/prepare/battle_result_items.h"

#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "guildbattle/prepare/prepare_links.h"
#include "guildbattle/prepare/screens.h"
#include "model/guild/guild.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_schedule.h"
#include "model/items/item.h"
#include "model/user/user.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(BattleResultPresentItemCtrl);

// A missing item leaves the name and unit empty and the picture untouched, but the amount is still
// shown. That amount comes from PaidAmount, which is told whether the rookie bonus applies.
void BattleResultPresentItemCtrl::Init(const Rec<GuildBattleRewardItem>& reward, bool isRookieBattleBonus) {
  const Rec<Item> item = reward->Item();
  presentNameLabel->SetText(item ? item->Label : "");
  presentAmountLabel->SetText(
      Format("{0:#,0}{1}獲得しました。", reward->PaidAmount(isRookieBattleBonus), item ? item->Unit : ""));
  if (item) ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, iconTexture);
}

DEFINE_COMPONENT(BattleResultItemCtrl, ACTIONS(OnClickDetail));

void BattleResultItemCtrl::Init(const Rec<GuildBattleHistory>& history, const RecList<GuildBattleRewardItem>& items,
                                TYPE type, std::optional<int> rating) {
  // Both are kept for OnClickDetail, which runs long after this call.
  GBH = history;
  rewards = items;
  if (history->IsWin()) {
    BattleResultIcon->SetSprite("badge_win");
  } else if (history->IsLose()) {
    BattleResultIcon->SetSprite("badge_lose");
  } else if (history->IsDraw()) {
    BattleResultIcon->SetSprite("badge_draw");
  }
  BattleMyPoint->SetText(Extentions::ToCommaString(history->BattleP));
  BattleEnemyPoint->SetText(Extentions::ToCommaString(history->EnemyBattleP));
  BattleTitle->SetText(fmt::format("{} {}", history->StartAt.ToString("M/d"), history->StartAt.ToString("H:mm")));
  if (rating) {
    ratingDefaultLabel->SetActive(false);
    GuildBattlePrepareLinks::ShowRating(myRatingLabel, *rating);
  }
  // Looked up by the battle's own start time, so an old battle gets the rules of its own event and
  // not of the present one.
  const Rec<GuildBattleEvent> event = GuildBattleEvent::CurrentEvent(history->StartAt);
  if (const auto schedule =
          event ? event->GuildBattleEventScheduleFromGuildBattleScheduleId(history->GuildBattleScheduleId) : nullptr) {
    const auto parts = GuildBattlePrepareLinks::SplitRules(schedule->Label);
    const int n = static_cast<int>(parts.size());
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : "\n") + part;
    ruleLabel->SetText(text);
    elmRule->Object()->SetActive(true);
    // One line already fits, so only further lines add height: 3 lines add 30 * 3 - 30 = 60. BG
    // grows by 30 * 3 + 28 = 118 and the title moves to -55. The heights build on the current
    // ones, so a second Init on the same row would add them again.
    elmRule->SetHeight(elmRule->Size().y + RULE_HEIGHT * n - RULE_HEIGHT);
    BG->SetHeight(BG->Size().y + 30.0f * n + 28);
    ruleTitle->SetLocalY(-15.0f * n - 10);
  }
  const Rec<Guild> enemy = history->EnemyGuild();
  BattleEnemyName->SetText(Format("対戦相手：{0}", enemy ? enemy->Label : PlayerText()));
  // A player outside any guild sees every guild's history as another's: it has no details for them.
  const Rec<Guild> mine = User::Me()->JoinedGuild();
  // The button needs all three: the list view, a guild that the player is in, and a battle of that
  // guild. Otherwise the row takes the detail layout with its shifted icon and labels.
  if (type == TYPE::HistoryList && mine && history->GuildId == mine->Id) {
    detailButton->SetActive(true);
    BG->SetSprite("bg_each_result");
  } else {
    detailButton->SetActive(false);
    BG->SetSprite("bg_detail_result");
    BattleResultIcon->Object()->SetLocalX(-228);
    Labels->SetLocalX(-136);
    elmRule->Object()->SetLocalX(-59);
  }
}

void BattleResultItemCtrl::OnClickDetail() {
  // Asks for the MVPs and the extra buttons, which the popup leaves out unless told otherwise.
  PopupManager::CreatePopup<BattleResultDetailCountPopup>(
      {.guildBattleHistory = GBH, .itemRewards = rewards, .mvpView = true, .addButtons = true});
}

}  // namespace olvane
