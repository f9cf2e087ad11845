#include "guild/search/recruit_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "guild/search/screens.h"
#include "model/account/my_api.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/search/appeal.h"
#include "model/search/guild_search.h"
#include "model/search/needed_users_count.h"
#include "model/search/user_search.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr char TOO_LONG[] = "アピールポイントが{0}文字を超えています。";
constexpr char USERS_COUNT_TITLE_RECRUIT[] = "[FFFFFF]募集人数[-]";
constexpr char USERS_COUNT_TITLE_MOVE[] = "[FFFFFF]移動人数[-]";

std::int64_t IdOr0(OptionalId id) { return id.value_or(0); }

// A kept id only while its choice is still offered.
std::int64_t InTermOr(OptionalId id, const std::vector<std::int64_t>& inTerm, std::int64_t fallback) {
  return id && Seq::Contains(inTerm, *id) ? *id : fallback;
}

}  // namespace

DEFINE_COMPONENT(RecruitPopup, ACTIONS(OnTextChanged, OnClickRookie, OnClickAtkDfnSum, OnClickBattlePosition,
                                       OnClickStayTerm, OnClickUsersCount, OnClickFirstMood, OnClickSecondMood,
                                       OnClickRecruitExecute, OnClickRecruitCancel));
DEFINE_COMPONENT(RegistUserSearchPopup,
                 ACTIONS(OnTextChanged, OnClickFirstBattle, OnClickSecondBattle, OnClickThirdBattle, OnClickFirstAppeal,
                         OnClickSecondAppeal, OnClickMood, OnClickSecondMood, OnClickAtkDfnSum, OnClickBattlePosition,
                         OnClickStayTerm, OnClickUsersCount, OnClickRegistExec, OnClickRegistCancel));

void RecruitPopup::Init(Params param) {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  const Rec<GuildSearch> search = guild ? guild->GuildSearch() : nullptr;
  if (search) {
    rookie = search->Rookie;
    needed_atk_dfn_sum_id = IdOr0(search->NeededAtkDfnSumId);
    needed_battle_position_id = IdOr0(search->NeededBattlePositionId);
    stay_term_id = IdOr0(search->StayTermId);
    first_mood_id = IdOr0(search->FirstMoodId);
    second_mood_id = IdOr0(search->SecondMoodId);
    appealStr = search->Appeal.Typed();
    needed_users_count_id = InTermOr(search->NeededUsersCountId, NeededUsersCount::InTermIdList(),
                                     NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID);
  } else {
    needed_users_count_id = NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID;
  }
  ShowLabels();
  AppealInput->SetValue(appealStr);
  OnTextChanged();
}

void RecruitPopup::ShowLabels() {
  RookieLabel->SetText(TextOf(RookieItems(), rookie ? 1 : 2));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), needed_atk_dfn_sum_id));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), needed_battle_position_id));
  stayTermLabel->SetText(TextOf(StayTerms(), stay_term_id));
  usersCountLabel->SetText(TextOf(NeededUsersCounts(), needed_users_count_id));
  FirstMoodLabel->SetText(TextOf(MoodItems(), first_mood_id));
  SecondMoodLabel->SetText(TextOf(MoodItems(), second_mood_id));
}

std::string RecruitPopup::CleanAppeal(std::string_view text) { return Trim(Replace(Trim(text), "\n", " ")); }

int RecruitPopup::AppealLength(std::string_view text) { return Utf16Length(CleanAppeal(text)); }

void RecruitPopup::OnTextChanged() {
  TextNumLabel->SetText(std::to_string(AppealLength(AppealInput->Value().Typed())));
}

void RecruitPopup::OnClickRookie() {
  OfferChoice(RookieItems(), {.title = "初心者", .label = RookieLabel, .removeNone = true},
              Bind(this, [this](std::int64_t key) { rookie = key == 1; }));
}

void RecruitPopup::OnClickAtkDfnSum() { Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, needed_atk_dfn_sum_id); }
void RecruitPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, needed_battle_position_id);
}
void RecruitPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, stay_term_id); }
void RecruitPopup::OnClickUsersCount() {
  OfferRequired(NeededUsersCounts(), USERS_COUNT_TITLE_RECRUIT, usersCountLabel, needed_users_count_id);
}
void RecruitPopup::OnClickFirstMood() { Offer(MoodItems(), "ギルドの雰囲気", FirstMoodLabel, first_mood_id); }
void RecruitPopup::OnClickSecondMood() { Offer(MoodItems(), "ギルドの雰囲気", SecondMoodLabel, second_mood_id); }

void RecruitPopup::OnClickRecruitExecute() {
  const std::string appeal = CleanAppeal(AppealInput->Value().Typed());
  if (Utf16Length(appeal) > MAX_LABEL_NUMBER) {
    KsDialogManager::ShowDialog(Format(TOO_LONG, MAX_LABEL_NUMBER));
    return;
  }
  const Rec<GuildUser> member = User::Me()->GuildUser();
  const Rec<Guild> guild = member ? member->Guild() : nullptr;
  const std::int64_t gradeId = guild ? guild->GradeId.value_or(0) : 0;
  MyGuildsApi::RegisterGuild(rookie, appeal, gradeId, NEEDED_LV_ID, first_mood_id, second_mood_id,
                             needed_atk_dfn_sum_id, needed_battle_position_id, stay_term_id, needed_users_count_id,
                             Bind(this, &RecruitPopup::OnRegistered));
}

void RecruitPopup::OnRegistered() {
  KsDialogManager::ShowAlertDialog("メンバー募集条件を登録しました。");
  if (Alive()) Close();
  PageManager::Go<GuildSearchTopPage>({{"tab_member_search", true}}, {.refreshType = REFRESH_TYPE::Force});
}

void RegistUserSearchPopup::Init(Params param) {
  const Rec<User> me = User::Me();
  if (const Rec<UserSearch> registration = me->UserSearch()) {
    first_mood_id = IdOr0(registration->FirstMoodId);
    second_mood_id = IdOr0(registration->SecondMoodId);
    needed_atk_dfn_sum_id = IdOr0(registration->NeededAtkDfnSumId);
    needed_battle_position_id = IdOr0(registration->NeededBattlePositionId);
    stay_term_id = IdOr0(registration->StayTermId);
    const auto appeals = Appeal::InTermIdList();
    first_appeal_id = InTermOr(registration->FirstAppealId, appeals, DEFAULT_ID);
    second_appeal_id = InTermOr(registration->SecondAppealId, appeals, DEFAULT_ID);
    needed_users_count_id = InTermOr(registration->NeededUsersCountId, NeededUsersCount::InTermIdList(),
                                     NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID);
    high_attend1 = registration->HighAttend1;
    high_attend2 = registration->HighAttend2;
    high_attend3 = registration->HighAttend3;
  } else {
    needed_users_count_id = NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID;
  }
  FirstAppealLabel->SetText(TextOf(AppealItems(), first_appeal_id));
  SecondAppealLabel->SetText(TextOf(AppealItems(), second_appeal_id));
  MoodLabel->SetText(TextOf(MoodItems(), first_mood_id));
  MoodSecondLabel->SetText(TextOf(MoodItems(), second_mood_id));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), needed_atk_dfn_sum_id));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), needed_battle_position_id));
  stayTermLabel->SetText(TextOf(StayTerms(), stay_term_id));
  usersCountLabel->SetText(TextOf(NeededUsersCounts(), needed_users_count_id));
  AppealInput->SetValue(me->SearchedCaption.Typed());
  OnTextChanged();
  ShowChecks();
  // The window, not the backdrop behind it, which covers the screen.
  if (const Ref<SceneObject> window = Object()->Find("Window")) window->SetLocalY(DEFAULT_POPUP_POSITION);
}

void RegistUserSearchPopup::ShowChecks() {
  checkFirstBattleSprite->SetActive(high_attend1);
  checkSecondBattleSprite->SetActive(high_attend2);
  checkThirdBattleSprite->SetActive(high_attend3);
}

void RegistUserSearchPopup::OnTextChanged() {
  TextNumLabel->SetText(std::to_string(RecruitPopup::AppealLength(AppealInput->Value().Typed())));
}

void RegistUserSearchPopup::OnClickFirstBattle() {
  high_attend1 = !high_attend1;
  ShowChecks();
}
void RegistUserSearchPopup::OnClickSecondBattle() {
  high_attend2 = !high_attend2;
  ShowChecks();
}
void RegistUserSearchPopup::OnClickThirdBattle() {
  high_attend3 = !high_attend3;
  ShowChecks();
}

void RegistUserSearchPopup::OnClickFirstAppeal() {
  Offer(AppealItems(), "アピールポイント", FirstAppealLabel, first_appeal_id);
}
void RegistUserSearchPopup::OnClickSecondAppeal() {
  Offer(AppealItems(), "アピールポイント", SecondAppealLabel, second_appeal_id);
}
void RegistUserSearchPopup::OnClickMood() { Offer(MoodItems(), "ギルドの雰囲気", MoodLabel, first_mood_id); }
void RegistUserSearchPopup::OnClickSecondMood() {
  Offer(MoodItems(), "ギルドの雰囲気", MoodSecondLabel, second_mood_id);
}
void RegistUserSearchPopup::OnClickAtkDfnSum() {
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, needed_atk_dfn_sum_id);
}
void RegistUserSearchPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, needed_battle_position_id);
}
void RegistUserSearchPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, stay_term_id); }
void RegistUserSearchPopup::OnClickUsersCount() {
  OfferRequired(NeededUsersCounts(), USERS_COUNT_TITLE_MOVE, usersCountLabel, needed_users_count_id);
}

void RegistUserSearchPopup::OnClickRegistExec() {
  const Rec<GuildUser> member = User::Me()->GuildUser();
  if (member && !member->IsMoveableOtherGuild()) {
    KsDialogManager::ShowAlertDialog("マスターを引き継がないと、メンバー登録できません。");
    return;
  }
  const std::string text = RecruitPopup::CleanAppeal(AppealInput->Value().Typed());
  if (Utf16Length(text) > MAX_LABEL_NUMBER) {
    KsDialogManager::ShowDialog(Format(TOO_LONG, MAX_LABEL_NUMBER));
    return;
  }
  MyApi::RegisterSearch(first_mood_id, second_mood_id, first_appeal_id, second_appeal_id, text, needed_atk_dfn_sum_id,
                        needed_battle_position_id, stay_term_id, needed_users_count_id, high_attend1, high_attend2,
                        high_attend3, Bind(this, &RegistUserSearchPopup::OnRegistered));
}

void RegistUserSearchPopup::OnRegistered(const Data& answer) {
  if (!ApiCommon::HasMessage(answer)) return;
  if (Alive()) Close();
  KsDialogManager::ShowDialog(ApiCommon::Messages(answer).at(0));
  PageManager::Go<GuildSearchTopPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
