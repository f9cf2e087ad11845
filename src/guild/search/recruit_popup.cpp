/*
 * Runs the two registration popups of the recruiting board, one for a guild that wants members and
 * one for a player who wants a guild. Init fills the chosen conditions from an earlier
 * registration or from defaults and shows them on the labels. The click handlers then offer new
 * choices, and the execute handler cleans the comment, checks its length and sends everything.
 * Once the answer arrives, the popup closes and the top page is reopened so that it shows the new
 * state.
 */
#include "guild/search/recruit_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "guild/search/guild_search_top_page.h"
#include "guild/search/reopen.h"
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

// Both popups fill {0} with their own MAX_LABEL_NUMBER, so the text follows the limit if that
// changes.
constexpr char TOO_LONG[] = "アピールポイントが{0}文字を超えています。";
constexpr char USERS_COUNT_TITLE_RECRUIT[] = "[FFFFFF]募集人数[-]";
constexpr char USERS_COUNT_TITLE_MOVE[] = "[FFFFFF]移動人数[-]";

// Turns an absent id into 0, the value the conditions use for "nothing stored".
std::int64_t IdOr0(OptionalId id) { return id.value_or(0); }

// A kept id only while its choice is still offered.
std::int64_t InTermOr(OptionalId id, const std::vector<std::int64_t>& inTerm, std::int64_t fallback) {
  // With 1 and 2 on offer, a stored 2 is kept, while a stored 7 or no id at all gives the
  // fallback.
  return id && Seq::Contains(inTerm, *id) ? *id : fallback;
}

}  // namespace

// The handlers named here are the popup's actions; a new button handler belongs in this list as
// well as in the header.
DEFINE_COMPONENT(RecruitPopup, ACTIONS(OnTextChanged, OnClickRookie, OnClickAtkDfnSum, OnClickBattlePosition,
                                       OnClickStayTerm, OnClickUsersCount, OnClickFirstMood, OnClickSecondMood,
                                       OnClickRecruitExecute, OnClickRecruitCancel));
DEFINE_COMPONENT(RegistUserSearchPopup,
                 ACTIONS(OnTextChanged, OnClickFirstBattle, OnClickSecondBattle, OnClickThirdBattle, OnClickFirstAppeal,
                         OnClickSecondAppeal, OnClickMood, OnClickSecondMood, OnClickAtkDfnSum, OnClickBattlePosition,
                         OnClickStayTerm, OnClickUsersCount, OnClickRegistExec, OnClickRegistCancel));

// Either the guild or its registration may be missing. In both cases rookie stays true, the appeal
// stays empty and only the users count gets an explicit default.
void RecruitPopup::Init(Params param) {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  const Rec<GuildSearch> search = guild ? guild->GuildSearch() : nullptr;
  if (search) {
    rookie = search->Rookie;
    chosen.neededAtkDfnSumId = IdOr0(search->NeededAtkDfnSumId);
    chosen.neededBattlePositionId = IdOr0(search->NeededBattlePositionId);
    chosen.stayTermId = IdOr0(search->StayTermId);
    chosen.firstMoodId = IdOr0(search->FirstMoodId);
    chosen.secondMoodId = IdOr0(search->SecondMoodId);
    appealStr = search->Appeal.Typed();
    // The users count is the one id checked here against the choices still on offer; the others
    // are taken over as stored.
    chosen.neededUsersCountId = InTermOr(search->NeededUsersCountId, NeededUsersCount::InTermIdList(),
                                         NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID);
  } else {
    chosen.neededUsersCountId = NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID;
  }
  ShowLabels();
  AppealInput->SetValue(appealStr);
  // Called by hand so that the counter fits the restored appeal before the player types anything.
  OnTextChanged();
}

void RecruitPopup::ShowLabels() {
  // RookieItems uses key 1 for yes and 2 for no; OnClickRookie reads the same keys back, so the
  // two must change together.
  RookieLabel->SetText(TextOf(RookieItems(), rookie ? 1 : 2));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), chosen.neededAtkDfnSumId));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), chosen.neededBattlePositionId));
  stayTermLabel->SetText(TextOf(StayTerms(), chosen.stayTermId));
  usersCountLabel->SetText(TextOf(NeededUsersCounts(), chosen.neededUsersCountId));
  FirstMoodLabel->SetText(TextOf(MoodItems(), chosen.firstMoodId));
  SecondMoodLabel->SetText(TextOf(MoodItems(), chosen.secondMoodId));
}

// Each inner line break becomes one space, so "  ab\ncd " turns into "ab cd", which counts as 5.
std::string RecruitPopup::CleanAppeal(std::string_view text) { return Trim(Replace(Trim(text), "\n", " ")); }

// Measures the cleaned text, so the counter agrees with the check made on sending. A character
// outside the basic plane, such as most emoji, counts as 2.
int RecruitPopup::AppealLength(std::string_view text) { return Utf16Length(CleanAppeal(text)); }

void RecruitPopup::OnTextChanged() {
  TextNumLabel->SetText(std::to_string(AppealLength(AppealInput->Value().Typed())));
}

void RecruitPopup::OnClickRookie() {
  // removeNone is set because the answer is kept as a bool, which has no room for "not chosen".
  OfferChoice(RookieItems(), {.title = "初心者", .label = RookieLabel, .removeNone = true},
              Bind(this, [this](std::int64_t key) { rookie = key == 1; }));
}

void RecruitPopup::OnClickAtkDfnSum() {
  // The label and the id handed over must belong to the same condition, here and in the handlers
  // below.
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, chosen.neededAtkDfnSumId);
}
void RecruitPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, chosen.neededBattlePositionId);
}
void RecruitPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, chosen.stayTermId); }
void RecruitPopup::OnClickUsersCount() {
  // A count is required, which is why this goes through OfferRequired and why Init falls back to a
  // default count and not to 0.
  OfferRequired(NeededUsersCounts(), USERS_COUNT_TITLE_RECRUIT, usersCountLabel, chosen.neededUsersCountId);
}
void RecruitPopup::OnClickFirstMood() { Offer(MoodItems(), "ギルドの雰囲気", FirstMoodLabel, chosen.firstMoodId); }
void RecruitPopup::OnClickSecondMood() { Offer(MoodItems(), "ギルドの雰囲気", SecondMoodLabel, chosen.secondMoodId); }

void RecruitPopup::OnClickRecruitExecute() {
  const std::string appeal = CleanAppeal(AppealInput->Value().Typed());
  // Exactly 100 units pass and 101 are refused. The popup then stays open with the text untouched,
  // so the player can shorten it.
  if (Utf16Length(appeal) > MAX_LABEL_NUMBER) {
    KsDialogManager::ShowDialog(Format(TOO_LONG, MAX_LABEL_NUMBER));
    return;
  }
  const Rec<GuildUser> member = User::Me()->GuildUser();
  const Rec<Guild> guild = member ? member->Guild() : nullptr;
  // The grade is read from the guild at the moment of sending; without a membership, a guild or a
  // grade it is sent as 0.
  const std::int64_t gradeId = guild ? guild->GradeId.value_or(0) : 0;
  // The ids go by position, so their order must stay in step with RegisterGuild. The level is
  // always sent as NEEDED_LV_ID, as this popup offers no choice for it.
  MyGuildsApi::RegisterGuild(rookie, appeal, gradeId, NEEDED_LV_ID, chosen.firstMoodId, chosen.secondMoodId,
                             chosen.neededAtkDfnSumId, chosen.neededBattlePositionId, chosen.stayTermId,
                             chosen.neededUsersCountId, Bind(this, &RecruitPopup::OnRegistered));
}

void RecruitPopup::OnRegistered() {
  KsDialogManager::ShowAlertDialog("メンバー募集条件を登録しました。");
  // The popup may already be gone when the answer comes. Only Close depends on it; the page is
  // reopened either way.
  if (Alive()) Close();
  // memberSearch brings the player back to the side of the board where guilds look for members.
  ReopenSearchPage<GuildSearchTopPage>({.memberSearch = true});
}

void RegistUserSearchPopup::Init(Params param) {
  const Rec<User> me = User::Me();
  // Without a registration this branch is skipped, and the three attendance flags keep the true
  // they get in the header.
  if (const Rec<UserSearch> registration = me->UserSearch()) {
    chosen.firstMoodId = IdOr0(registration->FirstMoodId);
    chosen.secondMoodId = IdOr0(registration->SecondMoodId);
    chosen.neededAtkDfnSumId = IdOr0(registration->NeededAtkDfnSumId);
    chosen.neededBattlePositionId = IdOr0(registration->NeededBattlePositionId);
    chosen.stayTermId = IdOr0(registration->StayTermId);
    const auto appeals = Appeal::InTermIdList();
    // Appeals can go out of term, so a stored one that is no longer offered falls back to
    // DEFAULT_ID.
    chosen.firstAppealId = InTermOr(registration->FirstAppealId, appeals, DEFAULT_ID);
    chosen.secondAppealId = InTermOr(registration->SecondAppealId, appeals, DEFAULT_ID);
    chosen.neededUsersCountId = InTermOr(registration->NeededUsersCountId, NeededUsersCount::InTermIdList(),
                                         NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID);
    // Replaces the header's default of true, so a battle the player opted out of stays unchecked.
    chosen.highAttend1 = registration->HighAttend1;
    chosen.highAttend2 = registration->HighAttend2;
    chosen.highAttend3 = registration->HighAttend3;
  } else {
    chosen.neededUsersCountId = NeededUsersCount::DEFAULT_NEED_USERS_COUNT_ID;
  }
  FirstAppealLabel->SetText(TextOf(AppealItems(), chosen.firstAppealId));
  SecondAppealLabel->SetText(TextOf(AppealItems(), chosen.secondAppealId));
  MoodLabel->SetText(TextOf(MoodItems(), chosen.firstMoodId));
  MoodSecondLabel->SetText(TextOf(MoodItems(), chosen.secondMoodId));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), chosen.neededAtkDfnSumId));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), chosen.neededBattlePositionId));
  stayTermLabel->SetText(TextOf(StayTerms(), chosen.stayTermId));
  usersCountLabel->SetText(TextOf(NeededUsersCounts(), chosen.neededUsersCountId));
  // The comment is read from the user and not from the registration, so it is filled in even when
  // no registration exists.
  AppealInput->SetValue(me->SearchedCaption.Typed());
  OnTextChanged();
  ShowChecks();
  // The window, not the backdrop behind it, which covers the screen.
  if (const Ref<SceneObject> window = Object()->Find("Window")) window->SetLocalY(DEFAULT_POPUP_POSITION);
}

// Copies the three flags to their check marks. Init and each toggle call it, since changing a flag
// alone doesn't alter the screen.
void RegistUserSearchPopup::ShowChecks() {
  checkFirstBattleSprite->SetActive(chosen.highAttend1);
  checkSecondBattleSprite->SetActive(chosen.highAttend2);
  checkThirdBattleSprite->SetActive(chosen.highAttend3);
}

void RegistUserSearchPopup::OnTextChanged() {
  // Uses RecruitPopup's count so that both popups measure a comment by the same rule.
  TextNumLabel->SetText(std::to_string(RecruitPopup::AppealLength(AppealInput->Value().Typed())));
}

void RegistUserSearchPopup::OnClickFirstBattle() {
  // The three battles toggle independently, so all of them may be off at once.
  chosen.highAttend1 = !chosen.highAttend1;
  ShowChecks();
}
void RegistUserSearchPopup::OnClickSecondBattle() {
  chosen.highAttend2 = !chosen.highAttend2;
  ShowChecks();
}
void RegistUserSearchPopup::OnClickThirdBattle() {
  chosen.highAttend3 = !chosen.highAttend3;
  ShowChecks();
}

void RegistUserSearchPopup::OnClickFirstAppeal() {
  Offer(AppealItems(), "アピールポイント", FirstAppealLabel, chosen.firstAppealId);
}
void RegistUserSearchPopup::OnClickSecondAppeal() {
  Offer(AppealItems(), "アピールポイント", SecondAppealLabel, chosen.secondAppealId);
}
void RegistUserSearchPopup::OnClickMood() { Offer(MoodItems(), "ギルドの雰囲気", MoodLabel, chosen.firstMoodId); }
void RegistUserSearchPopup::OnClickSecondMood() {
  Offer(MoodItems(), "ギルドの雰囲気", MoodSecondLabel, chosen.secondMoodId);
}
void RegistUserSearchPopup::OnClickAtkDfnSum() {
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, chosen.neededAtkDfnSumId);
}
void RegistUserSearchPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, chosen.neededBattlePositionId);
}
void RegistUserSearchPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, chosen.stayTermId); }
void RegistUserSearchPopup::OnClickUsersCount() {
  OfferRequired(NeededUsersCounts(), USERS_COUNT_TITLE_MOVE, usersCountLabel, chosen.neededUsersCountId);
}

void RegistUserSearchPopup::OnClickRegistExec() {
  const Rec<GuildUser> member = User::Me()->GuildUser();
  // Comes before the text check, so a member who may not move sees only this message. A player
  // without a guild passes straight on.
  if (member && !member->IsMoveableOtherGuild()) {
    KsDialogManager::ShowAlertDialog("マスターを引き継がないと、メンバー登録できません。");
    return;
  }
  // The cleaned text is both measured and sent, so what passes the check is exactly what goes out.
  const std::string text = RecruitPopup::CleanAppeal(AppealInput->Value().Typed());
  if (Utf16Length(text) > MAX_LABEL_NUMBER) {
    KsDialogManager::ShowDialog(Format(TOO_LONG, MAX_LABEL_NUMBER));
    return;
  }
  MyApi::RegisterSearch(chosen, text, Bind(this, &RegistUserSearchPopup::OnRegistered));
}

void RegistUserSearchPopup::OnRegistered(const Data& answer) {
  // Without a message nothing is closed or reopened, and the player's entries stay on screen. The
  // check also has to come before at(0) below, which throws on an empty list.
  if (!ApiCommon::HasMessage(answer)) return;
  if (Alive()) Close();
  KsDialogManager::ShowDialog(ApiCommon::Messages(answer).at(0));
  // Default arguments leave memberSearch unset, unlike the guild's registration above.
  ReopenSearchPage<GuildSearchTopPage>({});
}

}  // namespace olvane
