/*
 * Fills a popup with the figures of one finished guild battle. Init stores the history and the
 * rewards first, because the later steps read them from the members, and then fills the guild's
 * records, the player's rows, the optional MVP entries and the presents. The layout calls come at
 * the end, once the parts have been shown, hidden or resized. Presents are built through RowFeed,
 * which is also given the step that arranges their grid. The click handlers test the history
 * themselves, as Init may have stopped without one.
 */
#pragma once

#include <fmt/format.h>

#include <array>

#include "base/sequences.h"
#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "guildbattle/prepare/battle_result_items.h"
#include "guildbattle/prepare/prepare_links.h"
#include "guildbattle/prepare/schedule_items.h"
#include "guildbattle/prepare/screens.h"
#include "model/guild/guild.h"
#include "model/guildbattle/user_guild_battle_history.h"
#include "model/items/item.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

// A finished battle of the player's guild: the guild's records, the player's own figures and places, the MVPs and
// what the player received.
class BattleResultDetailCountPopup : public BasePopup {
  COMPONENT(BattleResultDetailCountPopup, BasePopup);

 public:
  // The battle that it shows.
  const Rec<GuildBattleHistory>& History() const { return guildBattleHistory; }

  // The number of figure rows, each a result label and a ranking label. A back player fills all
  // seven, a front player the first six.
  static constexpr int ROWS = 7;

  void Init(Params param) override {
    const ScreenOf<BattleResultDetailCountPopup>::Args args = ArgsOf<BattleResultDetailCountPopup>(param);
    guildBattleHistory = args.guildBattleHistory;
    // Without a history nothing is filled in and the popup stays as its template made it.
    if (!guildBattleHistory) return;
    rewards = args.itemRewards;
    InitGuild();
    // Null when the history holds no record for the player. The personal part is then hidden, and
    // dispView below still gets the null and handles it.
    const Rec<UserGuildBattleHistory> r = guildBattleHistory->CurrentUserGuildBattleHistory();
    if (!r) {
      personalResult->SetActive(false);
    } else {
      if (r->IsJoined()) {
        r->IsFront() ? InitFront(r) : InitBack(r);
        // Must follow InitFront or InitBack, as it rewrites the rank texts that they set. A player
        // who did not join skips it, because InitEmpty writes its own placeholders.
        UpdateRankingLabel();
      } else {
        InitEmpty(r->IsFront());
      }
      // Exactly one of the two backgrounds is shown, also for a player who did not join.
      personalResultFrontBGSprite->SetActive(r->IsFront());
      personalResultBackBGSprite->SetActive(!r->IsFront());
    }
    if (args.mvpView) mvpView();
    dispView(r);
    // Shrinks the scroll frame, so it runs before ResetPosition.
    if (args.addButtons) addButtons();
    table->Reposition();
    viewFrame->ResetPosition();
  }

  // The popup goes away in any case; the guild page is opened only when the enemy guild is found.
  void OnClickEnemyGuildButton() {
    if (const Rec<Guild> enemy = guildBattleHistory ? guildBattleHistory->EnemyGuild() : nullptr) {
      GuildBattlePrepareLinks::GoGuildPage(enemy->Id);
    }
    PopupManager::DestroyPopup(Object());
  }

  void OnClickShowBattleLog() {
    if (!guildBattleHistory) return;
    // The popup is not destroyed here: that is left to the callback handed to ShowBattleLog.
    GuildBattlePrepareLinks::ShowBattleLog(this, guildBattleHistory->GuildBattleId,
                                           Bind(this, [this] { PopupManager::DestroyPopup(Object()); }));
  }

 private:
  void InitGuild() {
    const auto& h = *guildBattleHistory;
    guildMaxDamageLabel->SetText(Extentions::ToCommaString(h.MaxDamage));
    guildMaxYellLabel->SetText(Extentions::ToCommaString(h.MaxYell));
    guildMaxAssaultCombosLabel->SetText(Extentions::ToCommaString(h.MaxAssaultCombo));
    guildMaxYellCombosLabel->SetText(Extentions::ToCommaString(h.MaxYellCombo));
    guildStunCountLabel->SetText(Extentions::ToCommaString(h.StunCount));
    guildCriticalCountLabel->SetText(Extentions::ToCommaString(h.CriticalCount));
  }

  // Writes the rank as it comes, 0 included; UpdateRankingLabel works on the text afterwards. The
  // row must be a valid index in both label lists.
  void SetRow(int row, std::int64_t value, int rank) {
    personalResultLabel[row]->SetText(Extentions::ToCommaString(value));
    personalRankingLabel[row]->SetText(std::to_string(rank));
  }

  // The row order here must match the captions that the front background stands for, since only
  // numbers are written.
  void InitFront(const Rec<UserGuildBattleHistory>& r) {
    SetRow(0, r->GivenDamage, r->GivenDamageRank);
    SetRow(1, r->ReceivedDamage, r->ReceivedDamageRank);
    SetRow(2, r->MaxDamage, r->MaxDamageRank);
    SetRow(3, r->GivenStunCount, r->GivenStunCountRank);
    SetRow(4, r->AssaultCount, r->AssaultCountRank);
    SetRow(5, r->MagicCount, r->MagicCountRank);
    // A front player has six figures, so the seventh row's objects are switched off.
    // UpdateRankingLabel still passes over that label, but it stays hidden.
    personalResultLabel[6]->Object()->SetActive(false);
    personalRankingLabel[6]->Object()->SetActive(false);
  }

  // Uses all seven rows, and the same row means something else than for a front player: row 0 is
  // the yell given, not the damage given.
  void InitBack(const Rec<UserGuildBattleHistory>& r) {
    SetRow(0, r->GivenYell, r->GivenYellRank);
    SetRow(1, r->MaxYell, r->MaxYellRank);
    SetRow(2, r->GivenDamage, r->GivenDamageRank);
    SetRow(3, r->MaxDamage, r->MaxDamageRank);
    SetRow(4, r->GivenStunCount, r->GivenStunCountRank);
    SetRow(5, r->ShootCount, r->ShootCountRank);
    SetRow(6, r->YellCount, r->YellCountRank);
  }

  // Placeholders for a player who did not join: rows 0 to 5 show "0" and "-". The seventh row does
  // so only for a back player and is blanked for a front player, who has no seventh figure.
  void InitEmpty(bool isFront) {
    for (int row = 0; row < ROWS - 1; ++row) {
      personalResultLabel[row]->SetText("0");
      personalRankingLabel[row]->SetText("-");
    }
    personalResultLabel[ROWS - 1]->SetText(isFront ? "" : "0");
    personalRankingLabel[ROWS - 1]->SetText(isFront ? "" : "-");
  }

  void UpdateRankingLabel() {
    for (const Ref<Label>& label : personalRankingLabel) {
      Replace0Rank(label);
      // A rank of "3" becomes "3位". An empty label stays empty, so no suffix stands alone.
      if (!label->Text().empty()) label->SetText(label->Text() + "位");
    }
  }

  static void Replace0Rank(const Ref<Label>& label) {
    if (label->Text() == "0") label->SetText("-");
  }

  // An MVP needs more than a user id: the front one must have a record with at least 1 damage
  // given, the back one a record with yell above 0. A battle in which nobody dealt damage thus
  // shows no front MVP.
  void mvpView() {
    bool added = false;
    const auto& h = *guildBattleHistory;
    const auto front = h.FrontUserGuildBattleHistory();
    if (h.FrontMvpUserId && front && front->GivenDamage >= 1) {
      frontMvpRoot->SetActive(true);
      const auto entry = listItemMvpUserCtrlTemplate.Instantiate<ListItemMvpUserCtrl>(frontMvpRoot);
      entry->InitFront(front);
      entry->PopupSize();
      added = true;
    }
    const auto back = h.BackUserGuildBattleHistory();
    if (h.BackMvpUserId && back && back->GivenYell > 0) {
      backMvpRoot->SetActive(true);
      const auto entry = listItemMvpUserCtrlTemplate.Instantiate<ListItemMvpUserCtrl>(backMvpRoot);
      entry->InitBack(back);
      entry->PopupSize();
      added = true;
    }
    // The shared root and the space after it appear only when at least one entry was made, so no
    // empty section is left in the table.
    if (added) {
      mvpRoot->SetActive(true);
      mvpZzSpace->SetActive(true);
    }
  }

  void dispView(const Rec<UserGuildBattleHistory>& r) {
    if (r && r->JoinedAt) {
      // Leaves out rewards that are guild items. A reward whose item is not found is kept, and its
      // row shows an empty name.
      const auto shown = Seq::Where(rewards, [](const auto& reward) {
        const Rec<Item> item = reward->Item();
        return !(item && item->GuildItem);
      });
      // Captures the filtered list by value, so the row maker does not depend on a local of this
      // call.
      const auto makeRow = [this, shown](std::size_t index) {
        const auto& reward = shown[index];
        const auto row =
            battleResultPresentItemCtrlTemplate.Instantiate<BattleResultPresentItemCtrl>(presentGrid->Object());
        // The SetId is padded with zeros to 24 digits, so that names sorted as text follow the
        // numeric order; unpadded, "10" would come before "9".
        row->Object()->SetName(fmt::format("{:024}", reward->SetId));
        row->Init(reward, guildBattleHistory->IsRookieJoined);
        // The background grows with every row made, by the row's own height plus 10: a row 90 high
        // adds 100.
        presentGridBG->SetHeight(presentGridBG->Size().y + row->bg->Size().y + 10);
      };
      RowFeed::Fill(this, shown.size(), MAX_PRESENT_ROWS, "A battle's presents", makeRow,
                    [this] { presentGrid->Reposition(); });
      return;
    }
    presentGridBG->SetHeight(200);
    drawTextLabel->Show("バトル不参加のため報酬はありません。");
  }

  // Makes room for the two buttons by moving the scroll frame and taking 100 off its height, so
  // 800 becomes 700. Both steps start from the current values, so a second call would shrink it
  // again.
  void addButtons() {
    KsCommon::MoveDown(viewFrame->Object(), -50);
    viewFrame->Object()->SetHeight(viewFrame->Object()->Size().y - 100);
    enemyGuildButtton->SetActive(true);
    battleDetailButton->SetActive(true);
  }

  Wired<Table> table{this, "table"};
  Wired<ScrollView> viewFrame{this, "viewFrame"};
  Wired<SceneObject> enemyGuildButtton{this, "enemyGuildButtton"};
  Wired<SceneObject> battleDetailButton{this, "battleDetailButton"};
  Wired<Label> guildMaxDamageLabel{this, "guildMaxDamageLabel"};
  Wired<Label> guildMaxYellLabel{this, "guildMaxYellLabel"};
  Wired<Label> guildMaxAssaultCombosLabel{this, "guildMaxAssaultCombosLabel"};
  Wired<Label> guildMaxYellCombosLabel{this, "guildMaxYellCombosLabel"};
  Wired<Label> guildStunCountLabel{this, "guildStunCountLabel"};
  Wired<Label> guildCriticalCountLabel{this, "guildCriticalCountLabel"};
  Wired<SceneObject> personalResult{this, "personalResult"};
  // Runs in step with personalRankingLabel: the same index in both is one row.
  WiredList<Label> personalResultLabel{this, "personalResultLabel"};
  WiredList<Label> personalRankingLabel{this, "personalRankingLabel"};
  Wired<SceneObject> personalResultFrontBGSprite{this, "personalResultFrontBGSprite"};
  Wired<SceneObject> personalResultBackBGSprite{this, "personalResultBackBGSprite"};
  Wired<SceneObject> mvpRoot{this, "mvpRoot"};
  Wired<SceneObject> frontMvpRoot{this, "frontMvpRoot"};
  Wired<SceneObject> backMvpRoot{this, "backMvpRoot"};
  Wired<SceneObject> mvpZzSpace{this, "mvpZzSpace"};
  Wired<Grid> presentGrid{this, "presentGrid"};
  Wired<Sprite> presentGridBG{this, "presentGridBG"};
  Wired<Label> drawTextLabel{this, "drawTextLabel"};
  Template listItemMvpUserCtrlTemplate;
  Template battleResultPresentItemCtrlTemplate;
  // Of the presents of one battle: more than a battle gives.
  static constexpr std::size_t MAX_PRESENT_ROWS = 30;

  // Null until Init and after an Init without a history, so the code outside Init's own path tests
  // it first.
  Rec<GuildBattleHistory> guildBattleHistory;
  RecList<GuildBattleRewardItem> rewards;
};

}  // namespace olvane
