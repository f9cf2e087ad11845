/*
 * Shows one region of the map in a popup and lets a guild master choose it as the target. Init
 * takes what the page passes in, fills either the base-region view or the contested-region view,
 * and for the latter ranks the unions through RankedScores and lets ShowState pick the closing
 * text. OnClickDecide sends the region that Init stored, then tells the page through selectAttack
 * and saves the choice. The tactics badge depends on GuildRegionBattleCtrl, which is looked up in
 * the scene and may be absent.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "base/format.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/region/guild_region_battle_ctrl.h"
#include "events/region/screens.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "framework/web_page_urls.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/preferences/setting_social.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/guild_region_battle_region.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/popups/base_popup.h"

namespace olvane::RegionBattle {

// A region of the map: who holds it, how the unions contest it, and, for the guild master, the choice to attack it.
class GuildRegionBattleRegionDetailPopup : public BasePopup {
  COMPONENT(GuildRegionBattleRegionDetailPopup, BasePopup);

 public:
  // The id is padded to two digits, so union 3 is looked up as "Team_03".
  static constexpr char PATH_UNION_ROOT[] = "Team_{0:00}";
  static constexpr char PATH_LAYOUT_DESCRIPTION[] = "Index";
  static constexpr char SPRITE_NAME_UNION_EMBLEM[] = "RegionBattle_AreaEmblem_{0}";
  static constexpr char SPRITE_NAME_RANK[] = "RegionBattle_Ranking{0}";
  static constexpr char SPRITE_NAME_BASE_REGION_ICON[] = "RegionBattle_BaseIcon_{0}";

  // Everything comes in through the arguments, and the popup closes at once without them. A home
  // union id means a base region, which takes an early way out; the rest of the method is for
  // contested regions.
  void Init(Params param) override {
    if (param.Empty()) {
      Debug::LogError("Paramが存在しないため、ポップアップを閉じます。");
      return Close();
    }
    const ScreenArgs<GuildRegionBattleRegionDetailPopup> args = ArgsOf<GuildRegionBattleRegionDetailPopup>(param);
    const std::optional<std::int64_t>& homeUnionId = args.homeUnionId;
    const Rec<GuildRegionBattleRegion>& region = args.region;
    const Rec<GuildRegionBattleRegionStatus>& status = args.status;
    const std::int64_t owningId = args.owningId;
    const bool isHistory = args.isHistory;
    const bool isAttackCurrent = args.isAttackCurrent;
    const bool isAttackable = args.isAttackable;
    const bool isAttacked = args.isAttacked;
    const bool hasAuthority = args.hasAuthority;
    selectAttack = args.selectAttack;

    // Exactly one of the two roots is on, decided by whether a home union id was given.
    baseRegionRoot->SetActive(homeUnionId.has_value());
    normalRegionRoot->SetActive(!homeUnionId.has_value());

    // The page's root, which the page manager names by the page's path.
    const Ref<GuildRegionBattleCtrl> ctrl = World::FindComponent<GuildRegionBattleCtrl>();
    if (ctrl) {
      tacticsBadge->SetActive(ctrl->IsTacticalButtonBadgeUI());
    } else {
      Debug::LogError("EventRegionBattlePageが見つからないため、作戦の新着バッジを非表示にします。");
      tacticsBadge->SetActive(false);
    }

    // A base region can't be contested, so owner, ranking and state text are left alone, and
    // regionId is not set from the arguments.
    if (homeUnionId) {
      baseRegionIcon->SetSprite(Format(SPRITE_NAME_BASE_REGION_ICON, *homeUnionId));
      baseRegionDescription->SetText(
          "選択することができない争奪不可能なエリアです\nベースエリアは争奪エリアとしてカウントされます");
      return;
    }
    // A missing region is logged but doesn't close the popup: the id becomes 0 and the name stays
    // empty, while the owner and the scores are still shown.
    if (!region || !region->DisplayNumber) {
      Debug::LogError("GuildRegionBattleRegion または GuildRegionBattleRegion.DisplayNumberが存在しません。");
    }
    regionId = region ? region->Id : 0;
    regionNameLabel->SetText(region && region->DisplayNumber ? std::to_string(*region->DisplayNumber) : "");

    // An owner id of 0 means that nobody holds the region. The emblem and the "none" object are
    // opposites, and the sprite's name is built just for a real owner.
    regionOwnerSprite->Object()->SetActive(owningId != 0);
    regionOwnerNoneObject->SetActive(owningId == 0);
    if (owningId != 0) regionOwnerSprite->SetSprite(Format(SPRITE_NAME_UNION_EMBLEM, owningId));

    const std::vector<UnionScore> scores = RankedScores(status);
    // Here i is a place in the ranking, not a union's id. The widget lists come from the layout
    // and may be shorter than the scores, so each one is checked before it is indexed.
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const UnionScore& score = scores[i];
      if (i < unionRoots.size()) {
        // The row of a place holds a child for a union, found by id: if union 3 leads, "Team_03"
        // is turned on in the first row. No other child is turned off here, so the rows must start
        // with them off.
        if (const auto child = unionRoots[i]->Find(Format(PATH_UNION_ROOT, score.Id))) child->SetActive(true);
      }
      if (i < contestPoints.size()) contestPoints[i]->SetText(Extentions::ToCommaString(score.ContestP));
      // A union without points gets the "none" mark in place of a rank sprite, even though
      // RankedScores has given it a rank.
      if (i < noneRanks.size()) noneRanks[i]->SetActive(score.ContestP < 1);
      if (i < rankSprites.size()) {
        rankSprites[i]->Object()->SetActive(score.ContestP > 0);
        if (score.ContestP > 0) rankSprites[i]->SetSprite(Format(SPRITE_NAME_RANK, score.Rank));
      }
    }
    attackedObject->SetActive(isAttackCurrent);

    const Rec<GuildRegionBattle> current = GuildRegionBattle::CurrentEvent();
    // The balloon is for a region held by a union other than the player's, while the event's rate
    // is above 1. A rate of exactly 1 changes nothing and shows no balloon; without the controller
    // the player's union is unknown, so none is shown either.
    if (owningId != 0 && ctrl && owningId != ctrl->JoinedUnionId() && current && current->ContestPRate > 1.0f) {
      areaPointMagnificationBalloon->SetActive(true);
      areaPointMagnification->SetText(Format("{0},", current->ContestPRate));
    }

    // Comes last because for a past battle or a finished event it hides the balloon that may just
    // have been shown.
    ShowState(isHistory, hasAuthority, isAttackCurrent, isAttackable, isAttacked);
  }

  // Works on the regionId that Init stored. The page's callback and the saved settings wait for
  // the server's answer, and the popup closes after them.
  void OnClickDecide() {
    GuildRegionBattleApi::DecideAttack(
        regionId,
        Bind(this,
             [this](const Data& answer) {
               if (const auto messages = ApiCommon::Messages(answer); !messages.empty()) {
                 KsDialogManager::ShowDialog(messages.front());
               }
               // The callback is optional; the settings below are saved with or without it.
               if (selectAttack) selectAttack(regionId);
               const Rec<GuildBattleSchedule> next = GuildBattleSchedule::NextBattle(true);
               // The choice is saved together with the start of the next battle, so that it can be
               // tied to that battle. With no next battle the minimum date is stored.
               Setting::GuildRegionBattle::SetShowedAttackedBattleDateTime(next ? next->StartAt()
                                                                                : DateTime::MinValue());
               Setting::GuildRegionBattle::SetShowedAttackedRegionId(regionId);
               Close();
             }),
        [](const Data&) {});
  }

  // The badge goes off at once, and the time of the visit is saved before the web page opens.
  void OnClickUnionTactics() {
    tacticsBadge->SetActive(false);
    Setting::GuildRegionBattle::SetLastCheckedUnionTacticsUnixTime(DateTimeUtil::UnixTime(Times::Now()));
    PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_REGION_BATTLE_TACTIC());
  }

 private:
  // Equal points share a rank, and the next rank is skipped.
  static std::vector<UnionScore> RankedScores(const Rec<GuildRegionBattleRegionStatus>& status) {
    std::vector<UnionScore> scores;
    // Union ids are taken to run from 1 to the number of union models without gaps.
    for (int u = 1; u <= GuildRegionBattleUnion::Models().Count(); ++u) {
      // Without a status each union has 0 points, so all of them share rank 1 and the ids decide
      // the order.
      scores.emplace_back(u, status ? status->ContestPOf(u) : 0);
    }
    for (UnionScore& score : scores) {
      // The rank is one more than the number of unions with more points: 50, 30, 30 and 10 points
      // give ranks 1, 2, 2 and 4. The count reads points and not ranks, so filling in ranks during
      // the loop doesn't disturb it.
      score.Rank = 1 + static_cast<int>(std::count_if(scores.begin(), scores.end(), [&](const UnionScore& o) {
                     return o.ContestP > score.ContestP;
                   }));
    }
    // Unions that share a rank are ordered by id, so a tie keeps the same rows from one showing to
    // the next.
    std::stable_sort(scores.begin(), scores.end(), [](const UnionScore& a, const UnionScore& b) {
      return a.Rank != b.Rank ? a.Rank < b.Rank : a.Id < b.Id;
    });
    return scores;
  }

  // The root is shown even if it has no description label; the text is then dropped.
  void Describe(const Ref<SceneObject>& root, const std::string& text) {
    root->SetActive(true);
    if (const auto label = root->Find(PATH_LAYOUT_DESCRIPTION)) label->Get<Label>()->SetText(text);
  }

  // The first condition that holds wins, so the order matters: a finished event hides all other
  // reasons, and a closed selection time is told before a missing role. The two texts that offer a
  // choice go to authorityDescriptionRoot, the refusals to noneAuthorityDescriptionRoot.
  void ShowState(bool isHistory, bool hasAuthority, bool isAttackCurrent, bool isAttackable, bool isAttacked) {
    if (isHistory || GuildRegionBattleCtrl::IsEventOver()) {
      noneAuthorityNoDescriptionRoot->SetActive(true);
      areaPointMagnificationBalloon->SetActive(false);
    } else if (!GuildRegionBattleCtrl::IsRemainTime()) {
      Describe(noneAuthorityDescriptionRoot, "召喚バトル・結果集計中はエリア選択できません");
    } else if (!hasAuthority) {
      Describe(noneAuthorityDescriptionRoot, "エリア選択はマスター権限を持ったプレイヤーのみ可能です");
    } else if (isAttackCurrent) {
      // Tested before isAttackable, so the region already chosen isn't offered again.
      Describe(noneAuthorityDescriptionRoot, "このエリアを選択中です");
    } else if (isAttacked && isAttackable) {
      // The same offer as the next branch, but worded as a change because isAttacked is set too.
      Describe(authorityDescriptionRoot, "このエリアに変更しますか？");
    } else if (isAttackable) {
      Describe(authorityDescriptionRoot, "このエリアを選択しますか？");
    } else {
      Describe(noneAuthorityDescriptionRoot, "このエリアは選択できません");
    }
  }

  // Stays 0 until Init receives a region; OnClickDecide sends it as it stands.
  std::int64_t regionId = 0;
  Callback<void(std::int64_t)> selectAttack{this};

  Wired<SceneObject> normalRegionRoot{this, "normalRegionRoot"};
  Wired<Label> regionNameLabel{this, "regionNameLabel"};
  Wired<SceneObject> areaPointMagnificationBalloon{this, "areaPointMagnificationBalloon"};
  Wired<Label> areaPointMagnification{this, "areaPointMagnification"};
  Wired<Sprite> regionOwnerSprite{this, "regionOwnerSprite"};
  Wired<SceneObject> regionOwnerNoneObject{this, "regionOwnerNoneObject"};
  // This list, noneRanks, unionRoots and contestPoints are parallel: the same index in each
  // belongs to the same place of the ranking.
  WiredList<Sprite> rankSprites{this, "rankSprites"};
  WiredList<SceneObject> noneRanks{this, "noneRanks"};
  WiredList<SceneObject> unionRoots{this, "unionRoots"};
  WiredList<Label> contestPoints{this, "contestPoints"};
  Wired<SceneObject> attackedObject{this, "attackedObject"};
  Wired<SceneObject> tacticsBadge{this, "tacticsBadge"};
  Wired<SceneObject> noneAuthorityNoDescriptionRoot{this, "noneAuthorityNoDescriptionRoot"};
  Wired<SceneObject> noneAuthorityDescriptionRoot{this, "noneAuthorityDescriptionRoot"};
  Wired<SceneObject> authorityDescriptionRoot{this, "authorityDescriptionRoot"};
  Wired<SceneObject> baseRegionRoot{this, "baseRegionRoot"};
  Wired<Sprite> baseRegionIcon{this, "baseRegionIcon"};
  Wired<Label> baseRegionDescription{this, "baseRegionDescription"};
};

DEFINE_COMPONENT(GuildRegionBattleRegionDetailPopup, ACTIONS(OnClickDecide, OnClickUnionTactics));

}  // namespace olvane::RegionBattle
