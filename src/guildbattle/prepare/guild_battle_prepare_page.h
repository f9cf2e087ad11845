/*
 * Puts the guild's standing in the day's battles on one scrolling page, and gives the pages of
 * this area a common background. Entry goes through BeforeInit, Init and AfterInit, with the
 * fetched answers carried in Loaded. One BATTLE_STATE value then picks the view, and each view has
 * its own update method and its own group of wired scene objects. The match answer is handed down
 * only as far as UpdateViews and UpdateBeforeView, so the other views depend on what the page's
 * fields hold by then. The schedule grid has a separate choice, today or tomorrow, which goes
 * through ShowTab.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/content/template.h"
#include "guildbattle/prepare/screens.h"
#include "model/guild/history_battle_data_container.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battles_api.h"
#include "shell/pages/base_page.h"

namespace olvane {

// These types appear below only as arguments of Wired, WiredList or Rec, so their names are enough
// here, and a source file that uses their members must include their headers.
// HistoryBattleDataContainer is held by value and GuildBattlesApi is used for its nested types, so
// those two need the full headers above.
class BannerCtrl;
class Label;
class Picture;
class ScrollView;
class Sprite;
class Table;
class TouchArea;
struct Guild;
struct GuildBattleEventSchedule;

// The base of the guild battle pages that show the battle background of the hour.
class GuildBattlePrepareBasePage : public BasePage {
  COMPONENT(GuildBattlePrepareBasePage, BasePage);

 public:
  // Asked of BackGroundUtil on each call and not kept, so the answer can change while a page
  // lives. Derived pages share it unless they override it again.
  BG_KIND GetBgKind() const override { return BackGroundUtil::GuildBattlePrepareBgKind(); }
};

// The top page of guild battles: where the guild stands in the day's battles, in one of four views chosen at entry,
// with the grid of today's and tomorrow's slots below it.
class GuildBattlePreparePage : public GuildBattlePrepareBasePage {
  COMPONENT(GuildBattlePreparePage, GuildBattlePrepareBasePage);

 public:
  // Each value has a layout field of its own: normalLayout, beforeLayout, countLayout and
  // afterLayout. Count is a view, not the number of enumerators: its value is 2, while there are
  // four values. Do not use it as a loop bound or an array size.
  enum class BATTLE_STATE { Normal, Before, Count, After };
  enum class SCHEDULE_TAB_STATE { Today, Tommorow };

  static constexpr int BG_DEFAULT_HEIGHT = 850;
  static constexpr int RULE_HEIGHT = 30;
  static constexpr int RULE_MARGIN = 70;
  static constexpr int BTN_HEIGHT = 90;
  static constexpr int TOMORROW_FIRST_BATTLE_ARRAY_NUM = 3;
  static constexpr int TOMORROW_SECOND_BATTLE_ARRAY_NUM = 4;
  static constexpr int TOMORROW_THIRD_BATTLE_ARRAY_NUM = 5;
  static constexpr int BEGINNER_DAYS = 30;
  static constexpr int RATING_LABEL_HEIGHT = 30;
  // A format pattern with one placeholder: filled with 2 it gives "region_battle_emblem_2". The
  // result has to match the name of an existing sprite, so a change to the text here needs the
  // sprites renamed too.
  static constexpr auto REGION_JOINED_UNION_SPRITE = "region_battle_emblem_{}";
  static constexpr auto REGION_JOINED_UNION_RANK_SPRITE = "region_battle_flag_{}";
  static constexpr auto TABLE_ORDER_LOWER_STRING = "A";
  // Not a way into a screen: the preference that keeps the start of the battle last told of.
  static constexpr auto BATTLE_HISTORY_START_AT_KEY = "battle_history_start_at_key";
  // How long the page that a battle's end brings takes the taps still aimed at the battle, when it shows no result (a
  // result's card stands to be read instead).
  static constexpr float TAPS_OF_THE_BATTLE_SECONDS = 1.0f;

  // Unlike the two steps after it, this one yields a bool and takes ChangeParams instead of
  // Params.
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

  // Whether the result of this battle has been shown on this device; records it as shown.
  static bool IsAlreadyShowResult(const GuildBattleHistory& history);
  Rec<GuildBattleHistory> currentGuildBattleHistory() const;
  // Gives Normal until a view has been chosen, because that is the field's starting value, so
  // Normal alone does not prove that the page has finished its entry.
  BATTLE_STATE State() const { return state; }

  void showResultDetail(ScreenOf<BattleResultDetailCountPopup>::Args args);
  void ShowTab(SCHEDULE_TAB_STATE tab);

  void OnClickOperation();
  void OnClickGoHome();
  void OnClickTalk();
  void OnClickPresentDetail();
  void OnClickBattleHistory();
  void OnClickHopeBackAll();
  // Both tab handlers only name the tab and leave the switch to ShowTab, so a change to how tabs
  // behave belongs there and reaches both.
  void OnClickScheduleToday() { ShowTab(SCHEDULE_TAB_STATE::Today); }
  void OnClickScheduleTommorow() { ShowTab(SCHEDULE_TAB_STATE::Tommorow); }
  void OnClickBattleResultDetailCount();
  void OnClickBattleLesson1();
  void OnClickBattleLesson2();
  void OnClickMedal();
  void OnClickEnemyGuildButton();
  void OnClickShowBattleLog();
  void OnClickSpecialRuleDetail();
  void OnClickKingPage();

 private:
  // What the first step fetched: the battle's matching and the guild's last battles.
  struct Loaded {
    Data match;
    Data histories;
    // Opened by the battle's end, or in its place.
    bool fromTheBattle = false;
  };
  // Takes the view as an argument as well as the answer, because the answer is needed further down
  // only by the Before view.
  void UpdateViews(BATTLE_STATE s, const GuildBattlesApi::MatchAnswer& answer);
  // Has no arguments, so whatever it shows of the battle must already be in the page's fields. The
  // same holds for UpdateCountView and UpdateAfterView.
  void UpdateNormalView();
  void UpdateBeforeView(const GuildBattlesApi::MatchAnswer& answer);
  Routine EnterTheBattleAsItBegins();
  // Meant for a page with fromTheBattle true and resultInSight false. With a result in sight there
  // is a card to be read, and that second of swallowed taps does not apply.
  Routine TakeTheBattlesLastTaps();
  void UpdateCountView();
  void UpdateAfterView();
  void ReorderTable(const Ref<SceneObject>& section);
  // The view is passed in because the rule widgets exist twice, once among the Normal fields and
  // once among the Before fields. The Count and After groups have none.
  void updateGuildBattleEventRuleBalloon(const Rec<GuildBattleEvent>& event,
                                         const Rec<GuildBattleEventSchedule>& schedule, BATTLE_STATE s);
  void updateGuildBattleSpecialRuleBalloon(const Rec<GuildBattleSpecialRuleSchedule>& schedule, BATTLE_STATE s);
  // An empty optional means that there is no league grade, which is a different case from a grade
  // whose id is 0.
  void updateGuildBattleEventHeaderInfo(std::optional<std::int64_t> leagueGradeId);
  // Static, so it judges by the given time without any of the page's fields.
  static bool isTomorrowBattleEvent(DateTime time);

  void CreateScheduleGrid();
  void setRule(const Ref<SceneObject>& row, const Rec<GuildBattleEvent>& event, std::int64_t scheduleId);
  void setSpecialRule(const Ref<SceneObject>& row, const Rec<GuildBattleSpecialRuleSchedule>& schedule,
                      bool isEndHistory);
  void MarkRow(const Ref<SceneObject>& row, DateTime start, std::int64_t scheduleId, bool isEndHistory);
  int RankAt(int index) const;

  // Every wired field hands over the page and a name, and that name equals the field's own, odd
  // spellings such as Tommorow and capitals such as Present included. Renaming a field does not
  // change its string, and the string is what ties it to the scene.
  Wired<Table> table{this, "table"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  // Normal
  Wired<SceneObject> normalLayout{this, "normalLayout"};
  Wired<Label> normalBattleTimeLabel{this, "normalBattleTimeLabel"};
  Wired<Sprite> guildInfoBg{this, "guildInfoBg"};
  Wired<Sprite> normalLayoutRules{this, "normalLayoutRules"};
  Wired<SceneObject> normalLayoutRulesTitle{this, "normalLayoutRulesTitle"};
  // One letter apart from the list below it: this is a single label, normalLayoutRulesTexts a set
  // of them. The Before view has only the list.
  Wired<Label> normalLayoutRulesText{this, "normalLayoutRulesText"};
  WiredList<Label> normalLayoutRulesTexts{this, "normalLayoutRulesTexts"};
  Wired<SceneObject> normalLayoutRulesDetailButton{this, "normalLayoutRulesDetailButton"};
  // Before
  Wired<SceneObject> beforeLayout{this, "beforeLayout"};
  Wired<Label> beforeBattleTimeLabel{this, "beforeBattleTimeLabel"};
  Wired<SceneObject> beforeFrontLabel{this, "beforeFrontLabel"};
  Wired<SceneObject> beforeBackLabel{this, "beforeBackLabel"};
  Wired<Label> beforeRankingLabel{this, "beforeRankingLabel"};
  Wired<Label> beforeEventOurRankLabel{this, "beforeEventOurRankLabel"};
  Wired<Label> beforeEventEnemyRankLabel{this, "beforeEventEnemyRankLabel"};
  Wired<Sprite> ourRankFrame{this, "ourRankFrame"};
  Wired<Sprite> enemyRankFrame{this, "enemyRankFrame"};
  Wired<Sprite> allyRegionUnionSprite{this, "allyRegionUnionSprite"};
  Wired<Sprite> enemyRegionUnionSprite{this, "enemyRegionUnionSprite"};
  Wired<SceneObject> myRoot{this, "myRoot"};
  Wired<SceneObject> enemyRoot{this, "enemyRoot"};
  Wired<SceneObject> beforeVs{this, "beforeVs"};
  Wired<SceneObject> beforeLine{this, "beforeLine"};
  Wired<Sprite> beforeGuildInfoBg{this, "beforeGuildInfoBg"};
  Wired<Sprite> beforeLayoutRules{this, "beforeLayoutRules"};
  Wired<SceneObject> beforeLayoutRulesTitle{this, "beforeLayoutRulesTitle"};
  WiredList<Label> beforeLayoutRulesTexts{this, "beforeLayoutRulesTexts"};
  Wired<SceneObject> beforeLayoutRulesDetailButton{this, "beforeLayoutRulesDetailButton"};
  // Count
  Wired<SceneObject> countLayout{this, "countLayout"};
  Wired<SceneObject> countTitleSprite{this, "countTitleSprite"};
  Wired<Label> countMessageLabel{this, "countMessageLabel"};
  Wired<SceneObject> countBg{this, "countBg"};
  Wired<SceneObject> kingResult{this, "kingResult"};
  Wired<Label> kingResultTitleLabel{this, "kingResultTitleLabel"};
  WiredList<Label> kingResultValueLabels{this, "kingResultValueLabels"};
  WiredList<SceneObject> kingResultRows{this, "kingResultRows"};
  Wired<SceneObject> kingResultTable{this, "kingResultTable"};
  // The guild's last battle against a king, as the match answer of the term tells it.
  Rec<GuildBattlesApi::KingBattleResult> lastKingResult;
  // After
  Wired<SceneObject> afterLayout{this, "afterLayout"};
  Wired<SceneObject> winImageObj{this, "winImageObj"};
  Wired<SceneObject> loseImageObj{this, "loseImageObj"};
  Wired<SceneObject> drawImageObj{this, "drawImageObj"};
  Wired<SceneObject> winEffect{this, "winEffect"};
  Wired<SceneObject> winEffectObj{this, "winEffectObj"};
  Wired<Label> afterTitleLabel{this, "afterTitleLabel"};
  Wired<Label> afterEnemyGuildNameLabel{this, "afterEnemyGuildNameLabel"};
  Wired<Label> allyBpLabel{this, "allyBpLabel"};
  Wired<Label> enemyBpLabel{this, "enemyBpLabel"};
  Wired<Label> allyRatingLabel{this, "allyRatingLabel"};
  Wired<Label> enemyRatingLabel{this, "enemyRatingLabel"};
  // Plain scene objects, not labels like allyRatingLabel, so through these two fields the page can
  // show or hide them but has no text to set.
  Wired<SceneObject> allyDefaultRatingLabel{this, "allyDefaultRatingLabel"};
  Wired<SceneObject> enemyDefaultRatingLabel{this, "enemyDefaultRatingLabel"};
  Wired<Label> allyRatingDiffLabel{this, "allyRatingDiffLabel"};
  Wired<Label> enemyRatingDiffLabel{this, "enemyRatingDiffLabel"};
  Wired<Table> allyRatingTable{this, "allyRatingTable"};
  Wired<Table> enemyRatingTable{this, "enemyRatingTable"};
  Wired<SceneObject> frontMvpRoot{this, "frontMvpRoot"};
  Wired<SceneObject> backMvpRoot{this, "backMvpRoot"};
  Wired<SceneObject> mvpTitle{this, "mvpTitle"};
  // Talk and the lower sections
  Wired<SceneObject> normalTalkLayout{this, "normalTalkLayout"};
  Wired<SceneObject> countTalkLayout{this, "countTalkLayout"};
  Wired<SceneObject> battleLessonLayout{this, "battleLessonLayout"};
  Wired<SceneObject> Present{this, "Present"};
  Wired<SceneObject> Weekly{this, "Weekly"};
  Wired<SceneObject> Belt{this, "Belt"};
  Wired<SceneObject> Tabs{this, "Tabs"};
  Wired<SceneObject> Schedule{this, "Schedule"};
  Wired<SceneObject> Caution{this, "Caution"};
  Wired<BannerCtrl> bannerCtrl{this, "bannerCtrl"};
  Wired<BannerCtrl> bannerCtrl2{this, "bannerCtrl2"};
  Wired<SceneObject> guildGradeBorderRoot{this, "guildGradeBorderRoot"};
  Wired<Picture> medalInfoImage{this, "medalInfoImage"};
  // The schedule grid
  Wired<Sprite> scheduleTodayTabSprite{this, "scheduleTodayTabSprite"};
  Wired<Sprite> scheduleTommorowTabSprite{this, "scheduleTommorowTabSprite"};
  Wired<TouchArea> scheduleTodayTabCollider{this, "scheduleTodayTabCollider"};
  Wired<TouchArea> scheduleTommorowTabCollider{this, "scheduleTommorowTabCollider"};
  Wired<Table> scheduleTodayTable{this, "scheduleTodayTable"};
  Wired<Table> scheduleTommorowTable{this, "scheduleTommorowTable"};
  Wired<Sprite> scheduleBGSpriteToday{this, "scheduleBGSpriteToday"};
  Wired<Sprite> scheduleBGSpriteTommorow{this, "scheduleBGSpriteTommorow"};

  Template matchGuildItemCtrlTemplate;
  Template listItemMvpUserCtrlTemplate;
  Template listItemBattleScheduleCtrlTemplate;
  Template guildGradeBorderCtrlTemplate;

  BATTLE_STATE state = BATTLE_STATE::Normal;
  // Whether the page shows how the last battle went (its WIN, LOSE or DRAW card, or the kings' tally).
  bool resultInSight = false;
  // Has the same name as the flag in Loaded but is a separate variable: this one lasts as long as
  // the page, the other only as long as the loaded data.
  bool fromTheBattle = false;
  Rec<GuildBattle> guildBattle;
  std::int64_t guildBattleScheduleId = 0;
  RecList<GuildBattleSchedule> guildBattleSchedules;
  RecList<GuildBattleHistory> guildBattleHistories;
  HistoryBattleDataContainer _guildBattleResultData;
  // The container above is held by value and so is always there, even with nothing in it. This
  // flag tells whether it holds a result, and should be checked before the container is read.
  bool hasResultData = false;
  Rec<GuildBattleSpecialRuleSchedule> guildBattleSpecialRuleSchedule;
  Rec<Guild> enemy;
  // Empty at first, so an index has to be checked against its size before use.
  std::vector<int> beforeBattleRankList;
  std::string threeBattleLosingText;
  int reorderTableCount = 0;
  bool goHopeBackPage = false;
};

}  // namespace olvane
