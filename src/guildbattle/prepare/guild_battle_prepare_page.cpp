/*
 * Builds the page on which a guild waits for, prepares or looks back on a battle. BeforeInit
 * decides whether the page opens at all or leads elsewhere, and hands the fetched answers to Init.
 * Init turns them into one BATTLE_STATE and shared fields, and UpdateViews then shows that state's
 * layout and, outside a king term, the schedule and tabs. Fields must be stored before UpdateViews
 * runs, because the view methods read them and not the answer. While an enemy is waiting, a
 * routine runs on beside the page and enters it again when the battle begins.
 */
#include "guildbattle/prepare/guild_battle_prepare_page.h"

#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/sequences.h"
#include "common/banners/banner_ctrl.h"
#include "engine/content/theme.h"
#include "engine/controls/arrangement.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guild/grade/guild_grade_border_ctrl.h"
#include "guild/screens.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/guild_battle_event_header_ctrl.h"
#include "guildbattle/prepare/prepare_links.h"
#include "guildbattle/prepare/schedule_items.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/core/answer.h"
#include "model/events/detect_event_term.h"
#include "model/guild/guild.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/guildbattle/guild_battle_event_bravery.h"
#include "model/guildbattle/guild_battle_event_league.h"
#include "model/guildbattle/guild_battle_event_schedule.h"
#include "model/guildbattle/guild_ranking_battle.h"
#include "model/guildbattle/special_reward_guild_battle_term.h"
#include "model/home/banner.h"
#include "model/king/guild_battle_event_king.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/preferences/prefs_x.h"
#include "model/region/guild_region_battle.h"
#include "model/region/region_scores.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/result_card.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"

namespace olvane {

namespace Links = GuildBattlePrepareLinks;

namespace {

// A result is offered as the page's main view only while its battle began less than a day ago.
constexpr int SHOW_RESULT_SECONDS = 86'400;
constexpr auto RANK_FORMAT = "{}位";
constexpr auto NO_RANK = "- ";
constexpr auto HISTORY_COUNT = 10;
// How often the view of the enemy found looks whether its battle has begun.
constexpr float START_CHECK_SECONDS = 1;

std::string SlotTime(const std::string& label, DateTime start) { return label + "  " + start.ToString("H:mm"); }

// A rank of "3" reads "3位"; a missing one reads "- 位".
std::string RankText(const std::optional<std::string>& rank) {
  return fmt::format(RANK_FORMAT, rank.value_or(NO_RANK));
}

template <class T>
ListItemBattleScheduleCtrl* RowOf(const Ref<SceneObject>& row) {
  return row->Get<ListItemBattleScheduleCtrl>().Get();
}

}  // namespace

DEFINE_COMPONENT(GuildBattlePrepareBasePage);

DEFINE_COMPONENT(GuildBattlePreparePage,
                 FIELDS(matchGuildItemCtrlTemplate, listItemMvpUserCtrlTemplate, listItemBattleScheduleCtrlTemplate,
                        guildGradeBorderCtrlTemplate),
                 ACTIONS(OnClickOperation, OnClickGoHome, OnClickTalk, OnClickPresentDetail, OnClickBattleHistory,
                         OnClickHopeBackAll, OnClickScheduleToday, OnClickScheduleTommorow,
                         OnClickBattleResultDetailCount, OnClickBattleLesson1, OnClickBattleLesson2, OnClickMedal,
                         OnClickEnemyGuildButton, OnClickShowBattleLog, OnClickSpecialRuleDetail, OnClickKingPage));

Coroutine<bool> GuildBattlePreparePage::BeforeInit(ChangeParams param) {
  const Rec<User> me = User::Me();
  // Once: the page entered again later, as the battle begins, leads into it.
  ScreenArgs<GuildBattlePreparePage> args = ArgsOf<GuildBattlePreparePage>(*param);
  const bool noBattleRunning = std::exchange(args.noBattleRunning, false);
  // args is a local copy, so the cleared flag has to be written back. Otherwise the next entry
  // with the same parameters would again skip the way into the battle.
  SetArgs<GuildBattlePreparePage>(*param, args);
  if (me->InBattle() && !noBattleRunning) {
    if (GuildBattleEventKing::InTerm()) {
      // Each king has its scene, and only the battle's answer names the king: the header's way in asks for it.
      co_await Ended(CommonHeaderCtrl::GoGuildBattleEventKing());
      co_return false;
    }
    Redirect(*param);
    co_await PageManager::GoScene<GuildBattlePage>({.goToTitleOnError = args.goToTitleOnError},
                                                   {.refreshType = REFRESH_TYPE::Force});
    co_return false;
  }

  const Data match = co_await GuildBattlesApi::Match();
  // Without a match answer there is no page to show. The caller's flag decides whether the player
  // is taken to the title or the change is just refused.
  if (ApiCommon::HasError(match) || !match.HasValue()) {
    if (args.goToTitleOnError) {
      Redirect(*param);
      PageManager::GoTitle();
    }
    co_return false;
  }
  if (ApiCommon::CancelsGuildBattle(match)) {
    // The notice is shown in place of this page and is kept out of the page history.
    PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_CANCEL_GUILD_BATTLE()},
                                      {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
    co_return false;
  }

  // A player without a guild asks with id 0; the histories must still come back in a usable form,
  // or the page does not open.
  const Rec<Guild> guild = me->JoinedGuild();
  const Data histories = co_await MyGuildsApi::Histories(1, guild ? guild->Id : 0, HISTORY_COUNT);
  if (!HistoryBattleDataContainer::HasHistories(histories)) co_return false;
  // Both answers travel together with the flag, so that Init can work without asking the server
  // again.
  Prepare(*param, Loaded{match, histories, noBattleRunning});
  co_return true;
}

Routine GuildBattlePreparePage::Init(Params param) {
  reorderTableCount = 0;
  goHopeBackPage = false;
  const Loaded loaded = Prepared<Loaded>(param);
  fromTheBattle = loaded.fromTheBattle;
  const auto answer = AnswerOf<GuildBattlesApi::MatchAnswer>(loaded.match);
  // During a king term just the last king result is taken from the answer. Enemy, ranks and
  // histories are not filled in, and so UpdateViews stops early in that case.
  if (GuildBattleEventKing::InTerm()) {
    lastKingResult = answer->KingBattleResult;
    bannerCtrl->UpdateBanner();
    bannerCtrl2->UpdateBanner();
    UpdateViews(BATTLE_STATE::Count, {});
  } else {
    beforeBattleRankList = answer->Ranks;
    enemy = answer->EnemyGuild;
    state = BATTLE_STATE::Normal;
    _guildBattleResultData = HistoryBattleDataContainer(loaded.histories);
    hasResultData = true;
    guildBattleHistories = _guildBattleResultData.History.List;
    if (answer->GuildBattle) {
      // The enemy's members are loaded before any view is built, as part of taking over a match.
      EnemyGuildUser::Reload(answer->EnemyGuildUsers.To2DArray());
      guildBattle = answer->GuildBattle;
      guildBattleScheduleId = answer->GuildBattleScheduleId;
      // A found enemy gives Before and totalling gives Count. A battle still marked as running
      // gives Normal: the page can be reached then when the caller said that no battle is running.
      if (guildBattle->IsEnemyDecided()) {
        state = BATTLE_STATE::Before;
      } else if (guildBattle->IsBattling()) {
        state = BATTLE_STATE::Normal;
      } else if (guildBattle->IsTotaling()) {
        state = BATTLE_STATE::Count;
      }
    } else if (!guildBattleHistories.empty()) {
      const Rec<GuildBattleHistory>& h = guildBattleHistories.front();
      // IsAlreadyShowResult records the battle as shown in the same call, so it is asked once for
      // each entry and after the age test, which keeps old battles from being recorded. The player
      // must also have a record of their own in the battle.
      if ((Times::Now() - h->StartAt).TotalSeconds() < SHOW_RESULT_SECONDS && !IsAlreadyShowResult(*h) &&
          h->CurrentUserGuildBattleHistory()) {
        state = BATTLE_STATE::After;
      }
    }
    // Stored before UpdateViews, because the event balloon reads it there and hides itself if it
    // is empty.
    if (answer->ExtraBalloonText) threeBattleLosingText = *answer->ExtraBalloonText;
    updateGuildBattleEventHeaderInfo(answer->LeagueGradeId);
    bannerCtrl->UpdateBanner();
    bannerCtrl2->UpdateBanner();
    UpdateViews(state, *answer);
  }
  table->Reposition();
  co_await Base::Init(param);
}

Routine GuildBattlePreparePage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  // The flag is taken and cleared at once, so the guard against late taps applies to a single
  // arrival.
  if (std::exchange(fromTheBattle, false)) {
    // The result's page has buttons and no card to turn: a tap of the battle's that came meanwhile presses nothing.
    if (resultInSight) {
      ResultCard::StandToBeRead();
    } else {
      // Not awaited: the rest of AfterInit goes on while the taps are being held.
      TakeTheBattlesLastTaps();
    }
  }
  if (goHopeBackPage) Links::GoPage(ScreenOf<GuildBattlePreparePage>::PATH, ScreenParams<GuildBattlePreparePage>({}));
}

// A player who fights to the last second taps on as the battle ends: those taps, aimed at the battle, reach nothing
// for a moment after the page that its end brings comes up, neither the result's card nor the footer under it, which
// took the player off the result before it was seen.
Routine GuildBattlePreparePage::TakeTheBattlesLastTaps() {
  // The hold lives as long as this routine, so the block ends by itself when the wait is over.
  const BlockHold hold(BlockHold::ForTapsPastTheEnd{});
  co_await Seconds(TAPS_OF_THE_BATTLE_SECONDS);
}

bool GuildBattlePreparePage::IsAlreadyShowResult(const GuildBattleHistory& history) {
  const std::int64_t start = DateTimeUtil::UnixTime(history.StartAt);
  // Just the start time of the latest battle shown is kept. With 100 stored, a battle starting at
  // 200 answers false and stores 200; asked again it answers true, and so does any older battle.
  if (PrefsX::GetLong(BATTLE_HISTORY_START_AT_KEY, 0) >= start) return true;
  PrefsX::SetLong(BATTLE_HISTORY_START_AT_KEY, start);
  return false;
}

// The newest by start time, whatever the list's order. Null when there are no histories, so
// callers test it.
Rec<GuildBattleHistory> GuildBattlePreparePage::currentGuildBattleHistory() const {
  Rec<GuildBattleHistory> latest;
  for (const auto& h : guildBattleHistories) {
    if (!latest || DateTimeUtil::UnixTime(h->StartAt) > DateTimeUtil::UnixTime(latest->StartAt)) latest = h;
  }
  return latest;
}

void GuildBattlePreparePage::UpdateViews(BATTLE_STATE s, const GuildBattlesApi::MatchAnswer& answer) {
  const Rec<GuildBattleHistory> current = currentGuildBattleHistory();
  const bool won = s == BATTLE_STATE::After && current && current->IsWin();
  // Set before the switch, because UpdateCountView overwrites it when a king result is on show.
  // AfterInit reads it to choose how late taps are handled.
  resultInSight = s == BATTLE_STATE::After && current != nullptr;
  winEffect->SetActive(won);
  winEffectObj->SetActive(won);
  normalLayout->SetActive(s == BATTLE_STATE::Normal);
  beforeLayout->SetActive(s == BATTLE_STATE::Before);
  countLayout->SetActive(s == BATTLE_STATE::Count);
  afterLayout->SetActive(s == BATTLE_STATE::After);
  normalTalkLayout->SetActive(s != BATTLE_STATE::Count);
  countTalkLayout->SetActive(s == BATTLE_STATE::Count);
  switch (s) {
    case BATTLE_STATE::Normal: UpdateNormalView(); break;
    case BATTLE_STATE::Before:
      UpdateBeforeView(answer);
      // Waits on beside the page; the schedule and the tabs below are built without waiting for
      // it.
      EnterTheBattleAsItBegins();
      break;
    case BATTLE_STATE::Count: UpdateCountView(); break;
    case BATTLE_STATE::After: UpdateAfterView(); break;
  }
  // A king term shows none of what follows, and Init has not loaded the data for it.
  if (GuildBattleEventKing::InTerm()) return;

  if (const Rec<Guild> guild = User::Me()->JoinedGuild()) {
    guildGradeBorderCtrlTemplate.Instantiate<GuildGradeBorderCtrl>(guildGradeBorderRoot)->Init(guild);
  }
  const auto banners = Banner::FindByKind(Banner::KIND::BattlePrepareReward);
  if (!banners.empty()) ImageDownloadManager::LoadTexture(Rec<IBanner>(banners.front()), medalInfoImage);
  guildBattleSchedules = GuildBattleSchedule::All();
  CreateScheduleGrid();
  ShowTab(SCHEDULE_TAB_STATE::Today);
  // A player with no finishing date counts as having finished now, which is day 0. From
  // BEGINNER_DAYS on the lesson section is renamed to its later place.
  if (Times::DaysFrom(User::Me()->TutorialFinishedAt.value_or(Times::Now())) >= BEGINNER_DAYS) {
    ReorderTable(battleLessonLayout);
  }
}

void GuildBattlePreparePage::UpdateNormalView() {
  const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::NextBattle(false);
  if (!slot) return;
  normalBattleTimeLabel->SetText(SlotTime(slot->Label, slot->StartAt()));
  DateTime date = slot->StartAt();
  // The slot gives a time of today. At 23:00 a next battle at 12:00 has already passed, so its
  // date becomes tomorrow's and the rules are looked up for that day.
  if (date < Times::Now()) date = date.AddDays(1);
  // The slot's rules are those of the day on which it is fought: tomorrow's first battle is not under an event that
  // ends tonight.
  if (GuildBattleEvent::CurrentEvent()) {
    if (const Rec<GuildBattleEvent> event = GuildBattleEvent::CurrentEvent(date)) {
      const auto schedule = event->GuildBattleEventScheduleFromGuildBattleScheduleId(slot->Id);
      updateGuildBattleEventRuleBalloon(event, schedule, BATTLE_STATE::Normal);
      // The counter in ReorderTable follows the order of the calls, so the talk section gets the
      // lower number and Present the next.
      ReorderTable(normalTalkLayout);
      ReorderTable(Present);
      return;
    }
  }
  const auto special = GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(date, slot->Id);
  if (special && isTomorrowBattleEvent(date)) updateGuildBattleSpecialRuleBalloon(special, BATTLE_STATE::Normal);
  ReorderTable(normalTalkLayout);
  ReorderTable(Present);
}

// For a start within one of these three terms, the answer is whether that term is already running
// now. So tomorrow's battle under a term that begins tomorrow is not marked today. The first term
// that covers the time decides, and a time outside all three gives true.
bool GuildBattlePreparePage::isTomorrowBattleEvent(DateTime time) {
  if (SpecialRewardGuildBattleTerm::InTerm(time)) return SpecialRewardGuildBattleTerm::InTerm();
  if (GuildRankingBattle::InTerm(time)) return GuildRankingBattle::InTerm();
  if (GuildBattleEventLeague::InTerm(time)) return GuildBattleEventLeague::InTerm();
  return true;
}

// The view of the enemy found stands until the battle begins. Then the page is entered again, as the header's
// バトル中! enters it, and leads into the battle: the page said 第1試合 22:26 under バトル中! until it was left. It
// looks as the clock turns its second, on the frame on which the header turns: at a beat of its own it stood up to a
// second under バトル中!.
Routine GuildBattlePreparePage::EnterTheBattleAsItBegins() {
  // Copied before the first wait, so the loop does not depend on guildBattle staying the same.
  const DateTime start = guildBattle->StartAt;
  while (Times::Now() < start) co_await Times::UntilNextSecond();
  // Not under what the player has opened over the page, nor through another change.
  while (PopupManager::IsPopupShowing() || BlockManager::IsBlock() ||
         !PageManager::IsCurrentPage<GuildBattlePreparePage>()) {
    // The clock wait above ends at the start itself; from then on the page looks again each second
    // until nothing stands in the way.
    co_await Seconds(START_CHECK_SECONDS);
  }
  // Entering again runs BeforeInit, whose InBattle test then leads into the battle.
  PageManager::ReloadPage();
}

void GuildBattlePreparePage::UpdateBeforeView(const GuildBattlesApi::MatchAnswer& answer) {
  beforeBattleTimeLabel->SetText(SlotTime(guildBattle->Label, guildBattle->StartAt));
  const Rec<GuildUser> me = User::Me()->GuildUser();
  const bool front = guildBattle->IsFront(me);
  beforeFrontLabel->SetActive(front);
  beforeBackLabel->SetActive(!front);
  // NoInLine counts from 0, so the first in line reads "1位".
  beforeRankingLabel->SetText(fmt::format(RANK_FORMAT, guildBattle->NoInLine(me) + 1));
  matchGuildItemCtrlTemplate.Instantiate<MatchGuildItemCtrl>(myRoot)->Init(guildBattle, User::Me()->JoinedGuild(),
                                                                           false);
  matchGuildItemCtrlTemplate.Instantiate<MatchGuildItemCtrl>(enemyRoot)->Init(guildBattle, enemy, true);

  const auto showRanks = [&](const std::string& own, const std::string& other) {
    beforeEventOurRankLabel->Show(own);
    beforeEventEnemyRankLabel->Show(other);
    ourRankFrame->Object()->SetActive(true);
    enemyRankFrame->Object()->SetActive(true);
  };
  if (GuildRankingBattle::InTerm()) {
    // One known rank is enough to show both frames; the guild without one reads "- 位".
    if (answer.Rank || answer.EnemyRank) showRanks(RankText(answer.Rank), RankText(answer.EnemyRank));
  } else if (GuildRegionBattle::InTerm()) {
    const auto& a = answer.GuildRegionBattleGuildScore;
    const auto& b = answer.EnemyGuildRegionBattleGuildScore;
    if (a && b) {
      allyRegionUnionSprite->Object()->SetActive(true);
      enemyRegionUnionSprite->Object()->SetActive(true);
      allyRegionUnionSprite->SetSprite(fmt::format(fmt::runtime(REGION_JOINED_UNION_SPRITE), a->UnionId));
      enemyRegionUnionSprite->SetSprite(fmt::format(fmt::runtime(REGION_JOINED_UNION_SPRITE), b->UnionId));
      // Here 0 stands for no rank. With 0 and 12 the labels read "- 位" and "12位"; with two zeros
      // the frames stay as they are and just the union marks show.
      if (a->Rank != 0 || b->Rank != 0) {
        const auto rank = [](int r) {
          return r == 0 ? fmt::format(RANK_FORMAT, NO_RANK) : fmt::format(RANK_FORMAT, r);
        };
        showRanks(rank(a->Rank), rank(b->Rank));
        ourRankFrame->SetSprite(fmt::format(fmt::runtime(REGION_JOINED_UNION_RANK_SPRITE), a->UnionId));
        enemyRankFrame->SetSprite(fmt::format(fmt::runtime(REGION_JOINED_UNION_RANK_SPRITE), b->UnionId));
      }
    }
  }

  if (const Rec<GuildBattleEvent> event = GuildBattleEvent::CurrentEvent(guildBattle->StartAt)) {
    updateGuildBattleEventRuleBalloon(
        event, event->GuildBattleEventScheduleFromGuildBattleScheduleId(guildBattleScheduleId), BATTLE_STATE::Before);
  } else if (const auto special = GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(
                 guildBattle->StartAt, guildBattleScheduleId)) {
    updateGuildBattleSpecialRuleBalloon(special, BATTLE_STATE::Before);
  }
}

// Ordinary totalling needs nothing beyond the layout that UpdateViews has switched on. The rest is
// for a king term, with or without a last result.
void GuildBattlePreparePage::UpdateCountView() {
  if (!GuildBattleEventKing::InTerm()) return;
  // Nothing is being totalled while the guild fights the kings: the view tells what the last battle came to, and
  // leads to the term's page.
  countTitleSprite->SetActive(false);
  for (const Ref<SceneObject>& section :
       std::initializer_list<Ref<SceneObject>>{Present, Weekly, Belt, Tabs, Schedule, Caution})
    section->SetActive(false);
  kingResult->SetActive(true);
  const bool hasResult = lastKingResult != nullptr;
  resultInSight = hasResult;
  kingResultTitleLabel->SetActive(hasResult);
  kingResultTable->SetActive(hasResult);
  countMessageLabel->SetActive(!hasResult);
  kingResult->Get<Table>()->Reposition();
  // The layout and its background must keep one height, so both are set here.
  const auto fit = [this](float height) {
    countLayout->SetHeight(height);
    countBg->SetHeight(height);
  };
  if (!hasResult) {
    // The way to the term's page, under the message.
    countMessageLabel->SetText("竜王討伐戦の開催中です。\n討伐の結果は、竜王討伐戦のページで見られます。");
    countMessageLabel->Object()->SetLocalY(50);
    fit(280);
    kingResult->SetLocalY(-70);
    return;
  }
  const GuildBattlesApi::KingBattleResult& r = *lastKingResult;
  // The values come as loose data. One that is not a number becomes 0, a negative one becomes 0,
  // and anything above 999,999,999,999 is held there, which bounds the length of the text.
  const auto number = [](const Data& value) -> std::int64_t {
    return value.IsNumeric() ? std::clamp<std::int64_t>(value.ToLong(), 0, 999'999'999'999) : 0;
  };
  const Data& king = r.King;
  // Only a real boolean true counts as having joined; a number or a string does not.
  const bool joined = r.Joined.Kind() == DataKind::Boolean && r.Joined.ToBool();
  kingResultTitleLabel->SetText(
      fmt::format("{}戦の結果", king.Kind() == DataKind::String ? king.ToString() : std::string("竜王")));
  // Rows: levels felled, the level reached, the guild's damage, then the player's damage, meteors and scales.
  const std::string values[] = {
      fmt::format("{}体", number(r.Levels)),    fmt::format("Lv.{}", number(r.LevelReached)),
      Format("{0:N0}", number(r.Damage)),       Format("{0:N0}", number(r.MyDamage)),
      fmt::format("{}個", number(r.MyMeteors)), Format("{0:N0}枚", number(r.Scales)),
  };
  // Stops at the shorter of values and labels, so a layout with fewer rows is filled as far as it
  // goes.
  for (int row = 0; row < std::ssize(values) && row < std::ssize(kingResultValueLabels); ++row) {
    kingResultValueLabels[row]->SetText(values[row]);
    // A member who did not fight has no share; meteors show where there were some to break.
    const bool own = row >= 3;
    // Rows 0 to 2 are the guild's and always show. For a member who joined but broke no meteors,
    // rows 3 and 5 show and row 4 is hidden.
    kingResultRows[row]->SetActive(!own || (joined && (row != 4 || number(r.MyMeteors) > 0)));
  }
  // Laid out again after rows were hidden, since the height read on the next line depends on it.
  kingResult->Get<Table>()->Reposition();
  fit(kingResult->Size().y);
  kingResult->SetLocalY(0);
}

void GuildBattlePreparePage::OnClickKingPage() {
  PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX());
}

void GuildBattlePreparePage::UpdateAfterView() {
  const Rec<GuildBattleHistory> h = currentGuildBattleHistory();
  if (!h) return;
  winImageObj->SetActive(h->IsWin());
  loseImageObj->SetActive(h->IsLose());
  drawImageObj->SetActive(h->IsDraw());
  afterTitleLabel->SetText(h->Label);
  const Rec<Guild> own = h->Guild();
  const Rec<Guild> other = h->EnemyGuild();
  // The enemy guild may no longer be found; then the name is an empty PlayerText and the default
  // rating label stays.
  afterEnemyGuildNameLabel->SetText(other ? other->Label : PlayerText());
  allyBpLabel->SetText(Extentions::ToCommaString(h->BattleP));
  enemyBpLabel->SetText(Extentions::ToCommaString(h->EnemyBattleP));
  const Rec<Guild> mine = User::Me()->JoinedGuild();
  // The flag is read from the player's guild as it is now, but the rating shown is the one held
  // with the battle.
  if (mine && !mine->ApplyDummyRating && own) {
    allyDefaultRatingLabel->SetActive(false);
    Links::ShowRating(allyRatingLabel, own->Rating);
  }
  if (other && !other->ApplyDummyRating) {
    enemyDefaultRatingLabel->SetActive(false);
    Links::ShowRating(enemyRatingLabel, other->Rating);
  }
  // A fall reads in the caution colour, a rise in the gain colour.
  const auto showDiff = [](Wired<Label>& label, const Rec<Guild>& guild) {
    if (!Guild::IsDiffRating(guild)) return;
    label->SetText(fmt::format("({})", Guild::GetDiffRatingWithSign(guild)));
    label->SetColor(Theme::ColorOf(guild->DiffRating < 0 ? "caution" : "gain"));
  };
  showDiff(allyRatingDiffLabel, own);
  showDiff(enemyRatingDiffLabel, other);
  allyRatingTable->Reposition();
  enemyRatingTable->Reposition();

  const auto frontRow = h->FrontUserGuildBattleHistory();
  // A best fighter is shown only with a record and damage above 0; the back row below asks the
  // same of its yell.
  if (h->FrontMvpUserId && frontRow && frontRow->GivenDamage > 0) {
    frontMvpRoot->SetActive(true);
    listItemMvpUserCtrlTemplate.Instantiate<ListItemMvpUserCtrl>(frontMvpRoot)->InitFront(frontRow);
  }
  const auto backRow = h->BackUserGuildBattleHistory();
  if (h->BackMvpUserId && backRow && backRow->GivenYell > 0) {
    backMvpRoot->SetActive(true);
    listItemMvpUserCtrlTemplate.Instantiate<ListItemMvpUserCtrl>(backMvpRoot)->InitBack(backRow);
  }
  if (!h->FrontMvpUserId && !h->BackMvpUserId) mvpTitle->SetActive(false);

  if (const Rec<GuildBattleEvent> event = GuildBattleEvent::CurrentEvent(h->StartAt)) {
    updateGuildBattleEventRuleBalloon(
        event, event->GuildBattleEventScheduleFromGuildBattleScheduleId(h->GuildBattleScheduleId), BATTLE_STATE::After);
  } else if (const auto special = GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(
                 h->StartAt, h->GuildBattleScheduleId)) {
    // No balloon is made in this view. The schedule is kept for OnClickSpecialRuleDetail.
    guildBattleSpecialRuleSchedule = special;
  }
}

// Puts a prefix and a two-digit counter before the name, so the first section gets 00 and the next
// 01. It changes the name alone; the layout follows at the next Reposition of the table.
void GuildBattlePreparePage::ReorderTable(const Ref<SceneObject>& section) {
  section->SetName(fmt::format("{}{:02}{}", TABLE_ORDER_LOWER_STRING, reorderTableCount++, section->Name()));
}

void GuildBattlePreparePage::updateGuildBattleEventRuleBalloon(const Rec<GuildBattleEvent>& event,
                                                               const Rec<GuildBattleEventSchedule>& schedule,
                                                               BATTLE_STATE s) {
  const Ref<SceneObject> parent = s == BATTLE_STATE::After    ? afterLayout
                                  : s == BATTLE_STATE::Before ? beforeLayout
                                                              : normalLayout;
  const Ref<SceneObject> balloon = Template::Load("SpecialRuleBattle/RuleInfoBalloon").Instantiate(parent);
  if (s == BATTLE_STATE::After) balloon->SetLocalPosition({0, 20, 0});
  // Before the battle the balloon stands on the line between the heading and the two guilds, clear of their records.
  if (s == BATTLE_STATE::Before) balloon->SetLocalPosition(beforeLine->LocalPosition());
  if (s == BATTLE_STATE::Before) beforeLayoutRulesDetailButton->SetActive(false);
  if (s == BATTLE_STATE::Normal) normalLayoutRulesDetailButton->SetActive(false);

  const Ref<SceneObject> banner =
      Template::Load("SpecialRuleBattle/BannerForGuildBattlePrepare").Instantiate(table->Object());
  // The picture is loaded only if the template has one and an event was given.
  if (const auto picture = banner->GetInChildren<Picture>(); picture && event) {
    ImageDownloadManager::LoadTexture(event, picture);
  }
  banner->SetName("01_banner");

  if (threeBattleLosingText.empty()) {
    balloon->SetActive(false);
  } else if (const Ref<SceneObject> text = balloon->Find("Root/Label")) {
    text->Get<Label>()->SetText(threeBattleLosingText);
  }

  // Without a schedule for the slot the event keeps its usual rules: there is no rule box to show.
  if (!schedule) return;
  // Each rule ends in a line break and adds one RULE_HEIGHT beyond the first, for which the box
  // has room already. Two rules put the title at -15 * 2 - 10 = -40.
  const auto parts = Links::SplitRules(schedule->Label);
  const int n = static_cast<int>(parts.size());
  normalLayoutRules->Object()->SetActive(true);
  std::string text;
  for (const auto& part : parts) text += part + "\n";
  normalLayoutRulesText->SetText(text);
  normalLayoutRules->SetHeight(normalLayoutRules->Size().y + RULE_HEIGHT * n - RULE_HEIGHT);
  normalLayoutRulesTitle->SetLocalY(-15.0f * n - 10);
  // Uses the box's height after it has grown, so it has to follow the SetHeight above.
  guildInfoBg->SetHeight(guildInfoBg->Size().y + normalLayoutRules->Size().y + 10);
}

void GuildBattlePreparePage::updateGuildBattleSpecialRuleBalloon(const Rec<GuildBattleSpecialRuleSchedule>& schedule,
                                                                 BATTLE_STATE s) {
  // Kept before the state is tested, so the detail button has its schedule whichever state was
  // passed.
  guildBattleSpecialRuleSchedule = schedule;
  if (s != BATTLE_STATE::Normal && s != BATTLE_STATE::Before) return;
  const auto parts = Links::SplitRules(schedule->Label);
  const int n = static_cast<int>(parts.size());
  // Room for at least two lines, as in the schedule rows. One rule leaves the title at -40; three
  // put it at -55.
  const int m = std::max(n, 2);
  const bool before = s == BATTLE_STATE::Before;
  const Ref<Sprite> box = before ? beforeLayoutRules : normalLayoutRules;
  const Ref<SceneObject> title = before ? beforeLayoutRulesTitle : normalLayoutRulesTitle;
  const Ref<SceneObject> detail = before ? beforeLayoutRulesDetailButton : normalLayoutRulesDetailButton;
  const Ref<Sprite> background = before ? beforeGuildInfoBg : guildInfoBg;
  const WiredList<Label>& lines = before ? beforeLayoutRulesTexts : normalLayoutRulesTexts;
  if (!before) normalLayoutRulesText->Object()->SetActive(false);
  for (int i = 0; i < n && i < static_cast<int>(lines.size()); ++i) lines[i]->Show(parts[i]);
  box->Object()->SetActive(true);
  box->SetHeight(box->Size().y + RULE_HEIGHT * (m - 1));
  if (n > 2) KsCommon::MoveDown(detail, (RULE_HEIGHT * m - 60) / 2);
  title->SetLocalY(-15.0f * (m - 1) - 25);
  background->SetHeight(background->Size().y + box->Size().y + 10);
  if (before) {
    // In the before view the two guilds, the line and the mark between them stand below the box,
    // so they go down by as much as the background grew.
    const float by = box->Size().y + 10;
    for (const Ref<SceneObject>& part :
         std::initializer_list<Ref<SceneObject>>{beforeVs, beforeLine, myRoot, enemyRoot})
      KsCommon::MoveDown(part, by);
  }
}

void GuildBattlePreparePage::updateGuildBattleEventHeaderInfo(std::optional<std::int64_t> leagueGradeId) {
  std::string name;
  std::optional<DateTime> start;
  std::optional<DateTime> end;
  // Generic, because each kind of event has its own record type; all it needs is StartAt and
  // EndAt. A null event leaves the period unset, which is caught below.
  const auto take = [&](const char* header, const auto& event) {
    name = header;
    if (event) {
      start = event->StartAt;
      end = event->EndAt;
    }
  };
  const EventTermType type = DetectEventTerm::GetEventTermType();
  switch (type) {
    case EventTermType::Event_SpecialRewardBattle:
      take("special_reward", SpecialRewardGuildBattleTerm::CurrentEvent());
      break;
    case EventTermType::Event_RyugekiGrandprix: take("ranking_with_king", GuildRankingBattle::CurrentEvent()); break;
    case EventTermType::Event_League: take("league", GuildBattleEventLeague::CurrentEvent()); break;
    case EventTermType::Event_DamageRanking: take("bravery", GuildBattleEventBravery::CurrentEvent()); break;
    case EventTermType::Event_Region:
      // While a region event is still being prepared, no header is shown and nothing is logged.
      if (GuildRegionBattle::PrepareEvent()) return;
      take("region", GuildRegionBattle::CurrentEvent());
      break;
    case EventTermType::Event_Tournament: take("tournament", GuildTournamentBattle::CurrentEvent()); break;
    default: return;
  }
  // The type said that an event is running, so a missing period is logged as an error, and the
  // page goes on without a header.
  if (name.empty() || !start || !end) {
    Log::Error("開催中のイベント名またはイベント期間が不正です。");
    return;
  }
  const Ref<SceneObject> header =
      Template::Load("GuildBattlePrepare/GuildBattleEventHeader").Instantiate(table->Object());
  const Ref<GuildBattleEventHeaderCtrl> ctrl = header->Get<GuildBattleEventHeaderCtrl>();
  if (!ctrl) {
    Log::Error("GuildBattleEventHeaderCtrlのComponentが見つかりません。");
    header->Destroy();
    return;
  }
  ctrl->Init(name, *start, *end);
  // Called just for a league, so for other events the grade's root stays as the template has it.
  if (type == EventTermType::Event_League) ctrl->SetLeagueInfo(leagueGradeId);
  header->SetName(fmt::format("01_guild_battle_event_{}", name));
}

void GuildBattlePreparePage::showResultDetail(ScreenOf<BattleResultDetailCountPopup>::Args args) {
  // Rewards can be looked up only after Init has stored the result data, and only for a known
  // battle. Otherwise the popup opens with an empty list.
  args.itemRewards = hasResultData && args.guildBattleHistory
                         ? _guildBattleResultData.GetBattleRewardByHistory(args.guildBattleHistory)
                         : RecList<GuildBattleRewardItem>{};
  PopupManager::CreatePopup<BattleResultDetailCountPopup>(std::move(args));
}

void GuildBattlePreparePage::OnClickOperation() {
  GuildLetter::ReadTactics();
  Links::GoWebPage(KsConst::WEB_PAGE_URL_OPERATION());
}

void GuildBattlePreparePage::OnClickGoHome() {
  PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

void GuildBattlePreparePage::OnClickTalk() {
  Links::GoPage(ScreenOf<GuildPage>::PATH, ScreenParams<GuildPage>({.tabState = ScreenOf<GuildPage>::TAB_STATE::Talk}));
}

void GuildBattlePreparePage::OnClickPresentDetail() { PopupManager::CreatePopup<BattleRewardPopup>(); }

void GuildBattlePreparePage::OnClickBattleHistory() {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  Links::GoPage(ScreenOf<GuildBattleHistoryPage>::PATH,
                ScreenParams<GuildBattleHistoryPage>({.guildId = guild ? guild->Id : 0}));
}

void GuildBattlePreparePage::OnClickHopeBackAll() {
  goHopeBackPage = true;
  Links::GoPage(ScreenOf<HopeBackPage>::PATH);
}

void GuildBattlePreparePage::OnClickBattleResultDetailCount() {
  showResultDetail({.guildBattleHistory = currentGuildBattleHistory()});
}

void GuildBattlePreparePage::OnClickBattleLesson1() { Links::GoWebPage(KsConst::WEB_PAGE_URL_BATTLE_LESSON1()); }
void GuildBattlePreparePage::OnClickBattleLesson2() { Links::GoWebPage(KsConst::WEB_PAGE_URL_BATTLE_LESSON2()); }
void GuildBattlePreparePage::OnClickMedal() { Links::GoWebPage(KsConst::WEB_PAGE_URL_EXCHANGE()); }

void GuildBattlePreparePage::OnClickEnemyGuildButton() {
  const auto h = currentGuildBattleHistory();
  // Does nothing when there is no battle or its enemy guild can't be found.
  if (h && h->EnemyGuild()) Links::GoGuildPage(h->EnemyGuild()->Id);
}

void GuildBattlePreparePage::OnClickShowBattleLog() {
  if (const auto h = currentGuildBattleHistory()) Links::ShowBattleLog(this, h->GuildBattleId);
}

void GuildBattlePreparePage::OnClickSpecialRuleDetail() {
  // Opens whatever schedule the last built view stored: the next battle's, the found battle's or
  // the finished one's.
  Links::ShowSpecialRuleDetail(guildBattleSpecialRuleSchedule);
}

void GuildBattlePreparePage::ShowTab(SCHEDULE_TAB_STATE tab) {
  const bool today = tab == SCHEDULE_TAB_STATE::Today;
  // The open tab takes no touch, and the other one does. Table, tab picture and background switch
  // together with it.
  scheduleTodayTabCollider->SetEnabled(!today);
  scheduleTodayTabSprite->Object()->SetActive(today);
  scheduleTodayTable->Object()->SetActive(today);
  scheduleTommorowTabCollider->SetEnabled(today);
  scheduleTommorowTabSprite->Object()->SetActive(!today);
  scheduleTommorowTable->Object()->SetActive(!today);
  scheduleBGSpriteToday->Object()->SetActive(today);
  scheduleBGSpriteTommorow->Object()->SetActive(!today);
  // The schedule's own column is laid out first, because its height changes with the tab and the
  // page's table is placed by it.
  if (const auto column = Schedule->Get<Arrangement>()) column->Reposition();
  table->Reposition();
}

}  // namespace olvane
