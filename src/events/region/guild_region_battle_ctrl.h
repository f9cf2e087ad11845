#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/player_text.h"
#include "engine/controls/button.h"
#include "events/region/guild_region_battle_map.h"
#include "events/region/guild_region_battle_region_history_ctrl.h"
#include "model/region/battle_info.h"
#include "model/region/region_data.h"
#include "shell/pages/base_page.h"
#include "shell/sound/sound_effects.h"

namespace olvane {

class Animator;
class Label;
class Sprite;
struct GuildRegionBattle;
struct GuildRegionBattleGuildScore;

namespace RegionBattle {

class GuildRegionBattleCtrl;

// The timings of the page's productions, in seconds.
class GuildRegionBattleSettingDataAsset : public Component {
  COMPONENT(GuildRegionBattleSettingDataAsset, Component);

 public:
  float DurationShowHeaderFooter = 0.3f;
  float WaitTimeForTeamDistributionFinish2 = 1.5f;
  float WaitTimeForTeamDistributionFinish3 = 1.5f;
  float WaitTimeForBattleResultFinish2 = 1;
  float WaitTimeForBattleResultFinish3 = 1.5f;
  float WaitTimeForFinalResult02 = 1.5f;
  float WaitTimeForFinalResult03 = 1.5f;
};

// Lets the productions' clips play the region battle's effects.
class PlaySEForGuildRegionBattle : public Component {
  COMPONENT(PlaySEForGuildRegionBattle, Component);

 public:
  void PlayGuildRegionBattleSE(GUILD_REGION_BATTL_EVENT_SE se);
};

// The page's animator: the views and the productions, whose clips report their ends here.
class GuildRegionBattleRegionListEffectCtrl : public Component {
  COMPONENT(GuildRegionBattleRegionListEffectCtrl, Component);

 public:
  enum class ANIMATOR_CLIP_NAME {
    MOVE_TOP,
    MOVE_REGION_DETAIL,
    SHOW_TOP,
    SHOW_REGION_DETAIL,
    SHOW_HISTORY,
    SHOW_UNION_DISTRIBUTE_00,
    SHOW_UNION_DISTRIBUTE_01,
    SHOW_UNION_DISTRIBUTE_02_1,
    SHOW_UNION_DISTRIBUTE_02_2,
    SHOW_UNION_DISTRIBUTE_02_3,
    SHOW_UNION_DISTRIBUTE_03_1,
    SHOW_UNION_DISTRIBUTE_03_2,
    SHOW_UNION_DISTRIBUTE_03_3,
    SHOW_BATTLE_RESULT_01,
    SHOW_BATTLE_RESULT_02,
    SHOW_BATTLE_RESULT_03,
    SHOW_FINAL_RESULT_01,
    SHOW_FINAL_RESULT_02_1,
    SHOW_FINAL_RESULT_02_2,
    SHOW_FINAL_RESULT_02_3,
    SHOW_FINAL_RESULT_03_1,
    SHOW_FINAL_RESULT_03_2,
    SHOW_FINAL_RESULT_03_3,
    SHOW_FINAL_RESULT_04,
  };

  GuildRegionBattleRegionListEffectCtrl();
  void PlayAnimator(ANIMATOR_CLIP_NAME clip);

  void animationEventShowUnionDistribute0Finished();
  void animationEventShowBattleResult1Finished();
  void animationEventShowFinalResult();
  void animationEventShowRegionDetailFinished();

 private:
  Wired<Animator> animator{this, "animator"};
  Wired<GuildRegionBattleCtrl> guildRegionBattleCtrl{this, "guildRegionBattleCtrl"};
  std::vector<std::string> animatorClipNames;
  std::string current;
};

// A union's panel in the header: its rank, regions held and contest points.
class GuildRegionBattleUnionInfoCtrl : public Component {
  COMPONENT(GuildRegionBattleUnionInfoCtrl, Component);

 public:
  static constexpr char SPRITE_NAME_RANKING[] = "RegionBattle_Ranking{0}";
  void Init(int rank, int haveRegionCount, int contestPoint);
  void ShowJoinedUnion();

 private:
  Wired<Sprite> rankSprite{this, "rankSprite"};
  Wired<Label> haveRegionCountLabel{this, "haveRegionCountLabel"};
  Wired<Label> contestPointLabel{this, "contestPointLabel"};
  Wired<SceneObject> joinedUnionFrame{this, "joinedUnionFrame"};
};

// The panel of the player's guild: its union, name and rank.
class GuildRegionBattleGuildInfoCtrl : public Component {
  COMPONENT(GuildRegionBattleGuildInfoCtrl, Component);

 public:
  static constexpr char SPRITE_NAME_UNION_EMBLEM[] = "RegionBattle_Emblem_Top_{0}";
  static constexpr char SPRITE_NAME_UNION_EMBLEM_TEXT[] = "RegionBattle_EmblemText_{0}";
  static constexpr char TEXT_RANK[] = "{0}位";
  static constexpr char TEXT_NONE_RANK[] = "- ";
  void Init(std::int64_t unionId, const PlayerText& guildName, int rank);

 private:
  Wired<Sprite> unionEmblemSprite{this, "unionEmblemSprite"};
  Wired<Sprite> unionNameSprite{this, "unionNameSprite"};
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<Label> rankLabel{this, "rankLabel"};
};

// The region battle page's controller: its header, the map, the one production of a visit, the badges, the mascot
// and the views.
class GuildRegionBattleCtrl : public Component {
  COMPONENT(GuildRegionBattleCtrl, Component);

 public:
  using ANIMATOR_CLIP_NAME = GuildRegionBattleRegionListEffectCtrl::ANIMATOR_CLIP_NAME;
  static constexpr char SPRITE_NAME_REGION_BATTLE_UNION_SYMBOL[] = "RegionBattle_AreaIcon_{0}";

  Routine Init(Data answer);
  void ShowRegionDetail();
  // A tap on the map of the top view: the close view, and there the region under the point, as its button would.
  void ShowRegionDetailAt(Vec2 point);
  void GoTop();
  void SwitchDisplayContestPBar();
  void ShowTalkPopup();
  void ShowFeatureGuildPopup();
  void ShowTacticsPage();
  void ShowHistoryPopup();
  bool IsTacticalButtonBadgeUI() const;
  static bool IsRemainTime();
  // The term has ended, or its last battle has been fought: nothing is left to choose or plan.
  static bool IsEventOver();
  std::int64_t JoinedUnionId() const { return joinedUnionId; }

  void AnimationShowRegionDetailFinished();
  void showRegionDetailNoAnimation();
  void AnimationShowUnionDistribute0Finished();
  void AnimationShowBattleResult1Finished();
  void AnimationShowFinalResult1Finished();

  static std::string battleDate(const Rec<BattleInfo>& info);
  static std::string battleStartAt(int scheduleId);

  const Ref<GuildRegionBattleRegionListCtrl>& Map() const { return guildRegionBattleRegionList; }
  // The battle whose outcome the map shows, none before the first, and whether it was picked from the history.
  const Rec<BattleInfo>& ShownBattle() const { return shownBattle; }
  bool ShowsHistory() const { return showsHistory; }

 private:
  void decideAttackRegion(OptionalUnionId regionId);
  void initHistory(const Rec<BattleInfo>& battle, const RecList<GuildRegionBattleRegionStatus>& statuses);
  void updateHistory(const Rec<BattleInfo>& battle, const RecList<GuildRegionBattleRegionStatus>& statuses,
                     const std::vector<OptionalUnionId>& owners);
  void updateUI(Rec<BattleInfo> info, const std::optional<RecList<GuildRegionBattleRegionStatus>>& statuses,
                std::vector<OptionalUnionId> owners, std::optional<std::vector<std::int64_t>> attackable,
                OptionalUnionId attacked, std::optional<std::vector<std::int64_t>> activity, bool isHistory);
  void PlayOpening(const GuildRegionBattleGuildScore& guildScore);
  void updateLatestInfoUI();
  Routine showHeaderFooter();
  void hideHeaderFooter();
  void showJoinedUnion();
  void showDevilText();
  void checkTalkButtonBadgeUI();
  void hideContestPBar();
  void play(ANIMATOR_CLIP_NAME clip);

  Routine animationShowUnionDistribution0FinishedImpl();
  // The end of a production that leaves the page in place: the header and footer slide back, and the cover goes
  // once they stand and the taps meant for the last line have passed.
  Routine UncoverAfterProduction(Routine givenBack);
  Routine animationShowBattleResult1FinishedImpl();
  Routine animationShowFinalResult1FinishedImpl();
  static void GoRegionBattlePage();

  Rec<BattleInfo> shownBattle;
  bool showsHistory = false;
  Wired<Label> eventTermLabel{this, "eventTermLabel"};
  Wired<SceneObject> regionUnselectedBadgeForTop{this, "regionUnselectedBadgeForTop"};
  Wired<SceneObject> regionUnselectedBadgeForDetail{this, "regionUnselectedBadgeForDetail"};
  Wired<SceneObject> enableHistoryButton{this, "enableHistoryButton"};
  Wired<SceneObject> disableHistoryButton{this, "disableHistoryButton"};
  Wired<GuildRegionBattleRegionListCtrl> guildRegionBattleRegionList{this, "guildRegionBattleRegionList"};
  Wired<GuildRegionBattleRegionHistoryCtrl> guildRegionBattleRegionHistoryCtrl{this,
                                                                               "guildRegionBattleRegionHistoryCtrl"};
  Wired<GuildRegionBattleSettingDataAsset> regionBattleSetting{this, "regionBattleSetting"};
  Wired<SceneObject> talkUnreadBadgeForTop{this, "talkUnreadBadgeForTop"};
  Wired<SceneObject> talkUnreadBadgeForDetail{this, "talkUnreadBadgeForDetail"};
  Wired<SceneObject> tacticsBadge{this, "tacticsBadge"};
  Wired<Button> regionDetailButton{this, "regionDetailButton"};
  Wired<Button> tacticsButton{this, "tacticsButton"};
  Wired<Label> battleDateLabel{this, "battleDateLabel"};
  Wired<SceneObject> lastBattleTag{this, "lastBattleTag"};
  Wired<Label> battleResultEffectDateLabel{this, "battleResultEffectDateLabel"};
  WiredList<SceneObject> joinedUnionBalloons{this, "joinedUnionBalloons"};
  Wired<SceneObject> devilDescriptionRoot{this, "devilDescriptionRoot"};
  Wired<Label> devilDescriptionLabel{this, "devilDescriptionLabel"};
  Wired<SceneObject> devilTimeRoot{this, "devilTimeRoot"};
  Wired<Label> devilTimeLabel{this, "devilTimeLabel"};
  Wired<SceneObject> changeBadge{this, "changeBadge"};
  WiredList<GuildRegionBattleUnionInfoCtrl> guildRegionBattleUnionInfoList{this, "guildRegionBattleUnionInfoList"};
  Wired<GuildRegionBattleGuildInfoCtrl> guildRegionBattleGuildInfoCtrl{this, "guildRegionBattleGuildInfoCtrl"};
  Wired<GuildRegionBattleRegionListEffectCtrl> guildRegionBattleRegionListEffectCtrl{
      this, "guildRegionBattleRegionListEffectCtrl"};
  WiredList<Sprite> battleResultRankSpriteList{this, "battleResultRankSpriteList"};
  WiredList<Sprite> battleResultUnionframeSpriteList{this, "battleResultUnionframeSpriteList"};
  WiredList<Sprite> battleResultUnionNameSpriteList{this, "battleResultUnionNameSpriteList"};
  WiredList<Sprite> battleResultRegionNumUnionSymbolSpriteList{this, "battleResultRegionNumUnionSymbolSpriteList"};
  WiredList<Label> battleResultRegionNumLabelList{this, "battleResultRegionNumLabelList"};
  WiredList<Label> battleResultContestPLabelList{this, "battleResultContestPLabelList"};
  WiredList<SceneObject> battleResultJoinedUnionBalloonList{this, "battleResultJoinedUnionBalloonList"};
  WiredList<Sprite> finalResultUnionFrameSpriteList{this, "finalResultUnionFrameSpriteList"};
  WiredList<Sprite> finalResultUnionNameSpriteList{this, "finalResultUnionNameSpriteList"};
  WiredList<Sprite> finalResultRegionNumUnionSymbolSpriteList{this, "finalResultRegionNumUnionSymbolSpriteList"};
  WiredList<Label> finalResultRegionNumLabelList{this, "finalResultRegionNumLabelList"};
  WiredList<Label> finalResultContestPLabelList{this, "finalResultContestPLabelList"};
  WiredList<SceneObject> finaltResultJoinedUnionBalloonForSymbolList{this,
                                                                     "finaltResultJoinedUnionBalloonForSymbolList"};
  WiredList<SceneObject> finaltResultJoinedUnionBalloonForFrameList{this, "finaltResultJoinedUnionBalloonForFrameList"};
  Wired<Sprite> finalResultChampionRegionNumUnionSymbolSprite{this, "finalResultChampionRegionNumUnionSymbolSprite"};
  Wired<Label> finalResultChampionRegionNumLabel{this, "finalResultChampionRegionNumLabel"};
  Wired<Label> finalResultChampionContestPLabel{this, "finalResultChampionContestPLabel"};

  Rec<GuildRegionBattle> regionEvent;
  std::unique_ptr<RegionData> regionData;
  std::vector<OptionalUnionId> lastOwningUnionIdList;
  // Covers the page from a production's start until the page stands whole after it.
  Wired<SceneObject> productionCover{this, "productionCover"};
  bool isShowDetail = false;
  // Where the top view's map was tapped, for the close view to open once its buttons stand.
  std::optional<Vec2> regionTapInTop;
  bool isShowContestPBar = false;
  std::int64_t joinedUnionId = 0;
  // The guild's chosen area, as the page last learnt it.
  OptionalUnionId guildAttackRegionId;
};

// The region battle's page: it fetches the battle's state before it opens, and hands it to its controller.
class GuildRegionBattlePage : public BasePage {
  COMPONENT(GuildRegionBattlePage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  void StartExit() override;

  void OnClickShowAbout();
  void OnClickShowRanking();
  void OnClickShowReward();
  void OnClickShowTalk();
  void OnClickShowGuildFeature();
  void OnClickUnionTactics();
  void OnClickShowRegionDetail();
  void OnClickMap();
  void OnClickShowHistory();
  void OnClickGoTopPage();
  void OnClickSwitchContestPBar();

 private:
  Wired<GuildRegionBattleCtrl> guildRegionBattleCtrl{this, "guildRegionBattleCtrl"};
  Wired<Component> guildRegionBattlePageTimeZoneCtrl{this, "guildRegionBattlePageTimeZoneCtrl"};
  Wired<Component> guildRegionBattleAnimationTimeZoneCtrl{this, "guildRegionBattleAnimationTimeZoneCtrl"};
};

}  // namespace RegionBattle
}  // namespace olvane
