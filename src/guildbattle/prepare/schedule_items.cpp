/*
 * Fills the prepare page's rows, guild cards and MVP items from model records and answers their
 * buttons. A schedule row takes one of three InitWith entries, which store their record and then
 * run the shared Init; that switches the layout parts by type and fills in the rest. The back line
 * button sends the opposite of the mark on screen and redraws the place from the ranks in the
 * answer. The record fields set at Init are what the click handlers read later, so a handler whose
 * record is null mostly does nothing.
 */
#include "guildbattle/prepare/schedule_items.h"

#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/guild_battle_prepare_page.h"
#include "guildbattle/prepare/prepare_links.h"
#include "guildbattle/prepare/screens.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guild/guild_summary.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/masters/global_setting.h"
#include "model/masters/grade.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

namespace Links = GuildBattlePrepareLinks;

namespace {

constexpr auto TITLE_FORMAT = "{}  {}  {}";
constexpr auto RANKING_FORMAT = "{}位で参加予定";
constexpr float HISTORY_BUTTONS_X = 150;
constexpr float POPUP_NARROWING = 20;

// Joins day, label and time with two spaces each, such as "7/4  Label  9:05". The day and the time
// come from separate arguments, because a slot to come takes its date from the clock and its time
// from the schedule.
std::string RowTitle(DateTime day, const std::string& label, DateTime start) {
  return fmt::format(TITLE_FORMAT, day.ToString("M/d"), label, start.ToString("H:mm"));
}

// Moves relative to the present position and keeps z, so repeated calls add up.
void MoveBy(const Ref<SceneObject>& object, float x, float y) {
  const Vec3 at = object->LocalPosition();
  object->SetLocalPosition({at.x + x, at.y + y, at.z});
}

}  // namespace

DEFINE_COMPONENT(ListItemBattleScheduleCtrl,
                 ACTIONS(OnClickHomeBack, OnClickMemberRank, OnClickResult, OnClickBattleResultDetailCount,
                         OnClickEnemy, OnClickSpecialRuleDetail, OnClickShowBattleLog));

void ListItemBattleScheduleCtrl::InitWithSchedule(const Rec<GuildBattleSchedule>& schedule, SCHEDULE_DAY day,
                                                  int place) {
  // The slot and the day must be stored before Init, which reads both for the title and for the
  // back line mark.
  guildBattleSchedule = schedule;
  scheduleDay = day;
  Init(TYPE::Schedule, place, std::nullopt, std::nullopt);
}

void ListItemBattleScheduleCtrl::InitWithMatch(const Rec<GuildBattle>& match) {
  guildBattle = match;
  // The place 0 is only a filler here: the match branch asks the battle itself for the member's
  // place.
  Init(TYPE::Match, 0, std::nullopt, std::nullopt);
}

void ListItemBattleScheduleCtrl::InitWithHistory(const Rec<GuildBattleHistory>& history, std::optional<int> allyRating,
                                                 std::optional<int> enemyRating) {
  guildBattleHistory = history;
  // The ratings are optional, and each side is handled on its own, so one may be shown without the
  // other.
  Init(TYPE::History, 0, allyRating, enemyRating);
}

void ListItemBattleScheduleCtrl::Init(TYPE type, int place, std::optional<int> allyRating,
                                      std::optional<int> enemyRating) {
  // Sets the parts that depend on the type before the branch below. A match shares the line layout
  // with a slot to come and the enemy buttons with a history row; the branch may still override
  // this, as it does for a battle being totalled.
  lineRnakingLayout->SetActive(type != TYPE::History);
  bpLayout->SetActive(type == TYPE::History);
  resultButtons->SetActive(type == TYPE::History);
  detailButtons->SetActive(type == TYPE::History);
  enemyButtons->SetActive(type != TYPE::Schedule);
  hopeBackButtons->Object()->SetActive(type == TYPE::Schedule);
  memberRankButton->SetActive(type == TYPE::Schedule);

  switch (type) {
    case TYPE::Schedule: {
      // Only the date of this value is shown, so adding one day to the present time is enough for
      // a row of tomorrow.
      const DateTime day = scheduleDay == SCHEDULE_DAY::Today ? Times::Now() : Times::Now().AddDays(1);
      titleLabel->SetText(RowTitle(day, guildBattleSchedule->Label, guildBattleSchedule->StartAt()));
      enemyNameLabel->SetText("未定");
      iconSprite->SetSprite("label_enemy_decide");
      // The decision time lies this many seconds before the start: with 600, a 20:00 slot shows
      // 19:50. Without the settings it is 0, and the start time itself is shown.
      const int preSeconds = GlobalSetting::instance() ? GlobalSetting::instance()->GuildBattlePreSeconds : 0;
      decideTimeLabel->SetText(guildBattleSchedule->StartAt().AddSeconds(-preSeconds).ToString("H:mm"));
      aboutTimeLabel->SetActive(true);
      UpdateHopeBackViews(place);
      break;
    }
    case TYPE::Match: {
      titleLabel->SetText(RowTitle(guildBattle->StartAt, "", guildBattle->StartAt));
      const Rec<GuildUser> me = User::Me()->GuildUser();
      const bool front = guildBattle->IsFront(me);
      frontLabel->SetActive(front);
      backLabel->SetActive(!front);
      // NoInLine counts from 0, so a member at 0 is shown as first.
      rankingLabel->SetText(fmt::format(RANKING_FORMAT, guildBattle->NoInLine(me) + 1));
      iconSprite->SetSprite("label_soon_battle");
      // When the enemy is not of the match kind, enemyGuild stays null; the name then falls back
      // to PlayerText() and the enemy button does nothing.
      if (const auto enemy = EnemyExt::AsMatch(guildBattle->Enemy)) enemyGuild = enemy->Guild();
      enemyNameLabel->SetText(enemyGuild ? enemyGuild->Label : PlayerText());
      // Must come after the normal icon is set and after the common visibility switch, because it
      // replaces the one and undoes the other.
      if (guildBattle->IsTotaling()) {
        iconSprite->SetSprite("label_totaling");
        lineRnakingLayout->SetActive(false);
      }
      break;
    }
    case TYPE::History: {
      const auto& h = guildBattleHistory;
      titleLabel->SetText(RowTitle(h->StartAt, h->Label, h->StartAt));
      myBpLabel->SetText(Extentions::ToCommaString(h->BattleP));
      enemyBpLabel->SetText(Extentions::ToCommaString(h->EnemyBattleP));
      enemyGuild = h->EnemyGuild();
      enemyNameLabel->SetText(enemyGuild ? enemyGuild->Label : PlayerText());
      // A battle that is neither won nor lost gets the draw badge.
      iconSprite->SetSprite(h->IsWin() ? "badge_win" : h->IsLose() ? "badge_lose" : "badge_draw");
      // The shift is negative. If the rating label height were 30, it would be -126: both button
      // groups have their y lowered by 126, and subtracting it makes the background 126 taller.
      const float shift = -96 - GuildBattlePreparePage::RATING_LABEL_HEIGHT;
      // The two groups also move apart from their layout positions, 150 to the right for the
      // details and 150 to the left for the enemy. All these moves are relative, so each run of
      // this branch adds to the one before.
      MoveBy(detailButtons, HISTORY_BUTTONS_X, shift);
      MoveBy(enemyButtons, -HISTORY_BUTTONS_X, shift);
      bg->SetHeight(bg->Size().y - shift);
      // A missing rating leaves the default label as the layout has it; a given one hides that
      // label, so the two do not overlap.
      if (allyRating) {
        allyRatingDefaultLabel->SetActive(false);
        Links::ShowRating(allyRatingLabel, *allyRating);
      }
      if (enemyRating) {
        enemyRatingDefaultLabel->SetActive(false);
        Links::ShowRating(enemyRatingLabel, *enemyRating);
      }
      // The line is lowered by the height of the ally's rating label whether or not a rating was
      // given.
      MoveBy(buttonTopLine, 0, -allyRatingLabel->Object()->Size().y);
      break;
    }
  }
}

void ListItemBattleScheduleCtrl::UpdateHopeBackViews(int place) {
  // Places count from 0 through both lines, and each line is numbered from 1: place 4 is fifth in
  // front, place 5 is first in the back.
  const bool front = place <= FRONT_INDEX_NUMBER;
  frontLabel->SetActive(front);
  backLabel->SetActive(!front);
  // The mark comes from the user's record, not from the place, so a member can be marked and still
  // stand in front.
  hopeBackChecked->SetActive(IsHopeBack());
  rankingLabel->SetText(fmt::format(RANKING_FORMAT, front ? place + 1 : place - FRONT_INDEX_NUMBER));
}

// Gives the slot number 1 to 3, or 0 for a row without a slot or with an id outside the day's
// range. Callers treat 0 as no slot.
int ListItemBattleScheduleCtrl::Number() const {
  const std::int64_t id = guildBattleSchedule ? guildBattleSchedule->Id : 0;
  return id >= GuildBattleSchedule::FIRST_BATTLE && id <= GuildBattleSchedule::THIRD_BATTLE ? static_cast<int>(id) : 0;
}

bool ListItemBattleScheduleCtrl::IsHopeBack() const {
  const Rec<GuildUser> me = User::Me()->GuildUser();
  if (!me) return false;
  // Today and tomorrow have separate wishes for the same slot number, so the day must be part of
  // the choice.
  const bool tomorrow = scheduleDay == SCHEDULE_DAY::Tomorrow;
  switch (Number()) {
    case 1: return tomorrow ? me->IsWantBackTomorrow1() : me->IsWantBackToday1();
    case 2: return tomorrow ? me->IsWantBackTomorrow2() : me->IsWantBackToday2();
    case 3: return tomorrow ? me->IsWantBackTomorrow3() : me->IsWantBackToday3();
    default: return false;
  }
}

Routine ListItemBattleScheduleCtrl::OnClickHomeBack() {
  const int number = Number();
  const bool tomorrow = scheduleDay == SCHEDULE_DAY::Tomorrow;
  // The new wish is the opposite of the mark on screen, and the day goes along as 0 for today or 1
  // for tomorrow.
  const Data answer =
      co_await MyGuildsApi::RegisterDailyWantBack(tomorrow ? 1 : 0, !hopeBackChecked->ActiveSelf(), number);
  if (ApiCommon::HasError(answer) || !answer.HasValue()) co_return;
  // A slot outside the three of a day, or a list too short for it, has no place to show: only the mark follows.
  const int index = number - 1 + (tomorrow ? GuildBattlePreparePage::TOMORROW_FIRST_BATTLE_ARRAY_NUM : 0);
  // One list holds both days, with tomorrow's slots starting at TOMORROW_FIRST_BATTLE_ARRAY_NUM.
  // Slot 2 reads index 1 today, and that offset plus 1 tomorrow.
  const std::vector<int> ranks = AnswerOf<MyGuildsApi::WantBackAnswer>(answer)->Ranks;
  // The number is tested apart from the index: for tomorrow, number 0 would give the index just
  // before tomorrow's first slot, which can lie inside the list.
  if (number < 1 || index >= static_cast<int>(ranks.size())) {
    hopeBackChecked->SetActive(IsHopeBack());
    co_return;
  }
  UpdateHopeBackViews(ranks[index]);
}

Routine ListItemBattleScheduleCtrl::OnClickMemberRank() {
  const int days = scheduleDay == SCHEDULE_DAY::Tomorrow ? 1 : 0;
  const Data answer = co_await MyGuildsApi::MemberRank(days, Number());
  if (ApiCommon::HasError(answer) || !answer.HasValue()) co_return;
  // A fixed answer opens the prepare page anew instead of the rank popup, since the row no longer
  // matches the state that the answer reports.
  if (AnswerOf<MyGuildsApi::MemberRankAnswer>(answer)->Fixed) {
    Links::GoPage(ScreenOf<GuildBattlePreparePage>::PATH, ScreenParams<GuildBattlePreparePage>({}));
    co_return;
  }
  PopupManager::CreatePopup<MemberRankPopup>(
      {.answer = answer, .schedule = guildBattleSchedule, .dateTime = Times::Now().AddDays(days), .days = days});
}

// The popup has no class of its own, which would read the row's history: it says where the result's details are.
void ListItemBattleScheduleCtrl::OnClickResult() {
  PopupManager::CreatePopup("GuildBattlePrepare/BattleResultDetailPopup");
}

void ListItemBattleScheduleCtrl::OnClickBattleResultDetailCount() {
  // The page, not the row, shows the details. If another kind of page is current by now, the click
  // is dropped.
  const Ref<GuildBattlePreparePage> page = PageManager::GetCurrentPage().As<GuildBattlePreparePage>();
  if (!page) return;
  page->showResultDetail({.guildBattleHistory = guildBattleHistory, .mvpView = true});
}

void ListItemBattleScheduleCtrl::OnClickEnemy() {
  // Null in a row for a slot to come, and where no enemy guild was found.
  if (enemyGuild) Links::GoGuildPage(enemyGuild->Id);
}

void ListItemBattleScheduleCtrl::OnClickSpecialRuleDetail() {
  Links::ShowSpecialRuleDetail(guildBattleSpecialRuleSchedule);
}

void ListItemBattleScheduleCtrl::OnClickShowBattleLog() {
  if (guildBattleHistory) Links::ShowBattleLog(this, guildBattleHistory->GuildBattleId);
}

DEFINE_COMPONENT(MatchGuildItemCtrl, ACTIONS(OnClickMember, OnClickEnemyGuild));

void MatchGuildItemCtrl::Init(const Rec<GuildBattle>& match, const Rec<Guild>& g, bool isEnemy) {
  guildBattle = match;
  guild = g;
  // Without a guild the card keeps its layout contents, and its enemy guild button does nothing.
  if (!guild) return;
  if (const Rec<Grade> grade = Grade::Find(guild->GradeId))
    gradeSprite->SetSprite("guild_grade_" + ToLower(grade->Name));
  // The card has a name label for each side: the guild's name goes to its own side and
  // PlayerText() to the other.
  enemyGuildNameLabel->SetText(isEnemy ? guild->Label : PlayerText());
  myGuildNameLabel->SetText(isEnemy ? PlayerText() : guild->Label);

  Rec<GuildUser> ace;
  if (isEnemy) {
    // The enemy's ace is taken as the strongest by AtkDfnSumAdd in the loaded enemy members; an
    // empty list gives null. The player's side asks the guild instead.
    const auto enemies = Seq::OrderByDescending(EnemyGuildUser::Models().ToList(), &GuildUser::AtkDfnSumAdd);
    ace = Seq::FirstOrNull(enemies);
  } else {
    ace = guild->Ace();
  }
  aceNameLabel->SetText(ace ? ace->Label : PlayerText());
  // Both badges test ace first, as it may be null.
  rookieBadge->SetActive(ace && ace->IsRookie);
  rookieBonusBadge->SetActive(ace && ace->IsRookiePowerBonus());
  if (ace) {
    // The power is grouped by thousands, so 12345 reads 12,345; a rookie with the bonus has it
    // wrapped in a colour tag.
    aceAtkDfnLabel->SetText(Format(ace->IsRookiePowerBonus() ? "[FFFD51]{0:#,0}[-]" : "{0:#,0}", ace->AtkDfnSumAdd()));
    if (const Rec<Card> leader = Card::Find(ace->LeaderCardId)) {
      ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, aceImageTexture);
    }
  }
  guildMemberNumLabel->SetText(fmt::format("{}人", guild->UsersCount));
  // Without a summary the three counts keep the text they had.
  if (const auto summary = guild->GuildSummary()) {
    winCountLabel->SetText(std::to_string(summary->CurrentWinsCount));
    loseCountLabel->SetText(std::to_string(summary->CurrentLosesCount));
    drawCountLabel->SetText(std::to_string(summary->CurrentDrawsCount));
  }
  // A dummy rating is not shown as a number: the default label stays in its place.
  if (!guild->ApplyDummyRating) {
    defaultRatingLabel->SetActive(false);
    Links::ShowRating(ratingLabel, guild->Rating);
  }
  aceBgSprite->SetSprite(isEnemy ? "enemy_ace_bg" : "my_ace_bg");
  guildBgSprite->SetSprite(isEnemy ? "enemy_guild_bg" : "my_guild_bg");
  ratingRoot->SetLocalX(isEnemy ? enemyRatingLayoutPosition : allyRatingLayoutPosition);
  memberButtonObj->SetActive(!isEnemy);
  enemyGuildButtonObj->SetActive(isEnemy);
}

void MatchGuildItemCtrl::OnClickMember() {
  // Creation or the lookup of the component can yield nothing, so both are checked before the list
  // is used.
  const Ref<SceneObject> popup = PopupManager::CreatePopup<MemberListPopup>();
  const Ref<MemberListPopup> members = popup ? popup->Get<MemberListPopup>() : nullptr;
  if (!members) return;
  // The list needs its battle and its type before it is told to show itself.
  members->InitMemberListPopup(guildBattle, MemberListPopup::MEMBER_LIST_TYPE::GuildBattlePrepare, nullptr, {});
  members->ShowMemberListPopupWithConnect(false);
}

void MatchGuildItemCtrl::OnClickEnemyGuild() {
  if (guild) Links::GoGuildPage(guild->Id);
}

DEFINE_COMPONENT(ListItemMvpUserCtrl);

// The part common to both lines. InitFront and InitBack call it first and then add the line's
// sprites and figure.
void ListItemMvpUserCtrl::InitGuildUser(const Rec<UserGuildBattleHistory>& row) {
  shown = row;
  const Rec<User> user = row->User();
  userNameLabel->SetText(user ? user->Label : PlayerText());
  // An unknown total gives an empty text, while a known total of zero is shown as 0.
  guildServePLabel->SetText(row->TotalUsedAp ? std::to_string(*row->TotalUsedAp) : "");
  rookieBadge->SetActive(user && user->IsRookie);  // before the name, in its row
  if (user) {
    if (const Rec<Card> leader = Card::Find(user->LeaderCardId)) {
      ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, userImageTexture);
    }
  }
}

void ListItemMvpUserCtrl::InitFront(const Rec<UserGuildBattleHistory>& row) {
  InitGuildUser(row);
  // Kept for IsFront(), since the record alone does not say for which line it was chosen.
  isFront = true;
  lineSprite->SetSprite("label_best_forward");
  damageSprite->SetSprite("elm_sum_damage");
  damegeLabel->SetText(Extentions::ToCommaString(row->GivenDamage));
}

void ListItemMvpUserCtrl::InitBack(const Rec<UserGuildBattleHistory>& row) {
  InitGuildUser(row);
  isFront = false;
  lineSprite->SetSprite("label_best_back");
  damageSprite->SetSprite("elm_cheering_effect");
  // The back line is measured by GivenYell, where the front line uses GivenDamage; both go to the
  // same label.
  damegeLabel->SetText(Extentions::ToCommaString(row->GivenYell));
}

void ListItemMvpUserCtrl::PopupSize() {
  // A width of 300 becomes 280, and the user block moves 20 to the right. Both start from present
  // values, so a second call narrows the item again; y and z of the block are set to 0.
  bgSprite->SetWidth(bgSprite->Size().x - POPUP_NARROWING);
  userObject->SetLocalPosition({userObject->LocalPosition().x + POPUP_NARROWING, 0, 0});
}

}  // namespace olvane
