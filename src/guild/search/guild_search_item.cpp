/*
 * Fills the cards that present a guild in the search lists and handles their buttons. ShowGuild
 * writes the part common to both kinds of card, and each Init calls it before choosing which
 * buttons to show. GuildSearchItem hands apply and approve to the callback it was given and sends
 * a denial through the search page. InfoGuildSearchItem serves the player's own recruiting entry,
 * with buttons to edit or withdraw it. A guild may lack a search entry, a summary or a leader
 * card, and ShowGuild has a fallback for each.
 */
#include "guild/search/guild_search_item.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guild/screens.h"
#include "guild/search/guild_search_page.h"
#include "guild/search/guild_search_top_page.h"
#include "guild/search/reopen.h"
#include "guild/search/screens.h"
#include "guild/search/search_rows.h"
#include "model/guild/guild.h"
#include "model/guild/guild_summary.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/needed_battle_position.h"
#include "model/masters/grade.h"
#include "model/search/guild_search.h"
#include "model/search/mood.h"
#include "model/search/needed_atk_dfn_sum.h"
#include "model/search/stay_term.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr int SCOUT_BUTTONS_HEIGHT = 88;
constexpr int MEMBER_BUTTONS_HEIGHT = 84;
constexpr char JOIN_AUTO_SPRITE[] = "btn_join_auto";
constexpr char JOIN_APPROVAL_SPRITE[] = "btn_join_approval";
constexpr char CANNOT_LEAVE[] = "マスターを引き継がないと他のギルドに加入できません。";

}  // namespace

DEFINE_COMPONENT(GuildSearchCard, ACTIONS(OnClickGuildInfoButton));
DEFINE_COMPONENT(GuildSearchItem, ACTIONS(PushApplyButton, OnClickApprove, OnClickDeny));
DEFINE_COMPONENT(InfoGuildSearchItem, ACTIONS(OnClickRecruit, DelegateRegistMyGuild));

void GuildSearchCard::ShowGuild(const Rec<Guild>& guild, bool isShowInfoButton, bool isCenterApplyButton,
                                bool loadOnManager) {
  // Kept for the info button, which needs only the id and so works for both kinds of card.
  shownGuildId = guild->Id;
  // Null for a guild without a search entry; the labels below then show "-", nothing or the
  // refusing text.
  const Rec<GuildSearch> search = guild->GuildSearch();
  GuildName->SetText(guild->Label);
  const Rec<Grade> grade = Grade::Find(guild->GradeId);
  GradeLabel->SetText("ギルドランク：" + (grade ? grade->Label : ""));
  AverageLevel->SetText(search ? std::to_string(search->AvgLevel) : "-");
  // The pattern groups thousands and still prints a zero: 0 of 1200 gives "0/1,200".
  MemberAmount->SetText(Format("{0:#,0}/{1:#,0}", guild->UsersCount, guild->Capacity));
  GuildInfoButton->SetActive(isShowInfoButton);
  if (isCenterApplyButton) ApplyButton->SetLocalX(0);

  firstRecruitFirstLabel->SetText(search && search->Rookie ? "初心者OK" : "初心者NG");
  // With ApplyDummyRating set, the label keeps the text it already has.
  if (!guild->ApplyDummyRating) ratingLabel->SetText(std::to_string(guild->Rating));
  firstRecruitSecondLabel->SetText(search ? SearchRows::LabelOf<NeededAtkDfnSum>(search->NeededAtkDfnSumId) : "");
  secondRecruitFirstLabel->SetText(search ? SearchRows::LabelOf<NeededBattlePosition>(search->NeededBattlePositionId)
                                          : "");
  secondRecruitSecondLabel->SetText(search ? SearchRows::LabelOf<StayTerm>(search->StayTermId) : "");
  multiMemberLabel->SetText(search ? search->NeedUserCountStr() : "");

  // A single atmosphere always shows in the first place.
  const std::string firstMood = search ? SearchRows::LabelOf<Mood>(search->FirstMoodId) : "";
  const std::string secondMood = search ? SearchRows::LabelOf<Mood>(search->SecondMoodId) : "";
  // With an empty first mood and a second one of "A", the first label gets "A" and the second gets
  // nothing. With both present, each keeps its own place.
  SearchRows::SetPlated(firstMoodLabel, firstMood.empty() ? secondMood : firstMood);
  SearchRows::SetPlated(secondMoodLabel, firstMood.empty() ? "" : secondMood);

  CommentLabel->SetText(search ? search->Appeal : PlayerText());
  AverageJoinLabel->SetText(Format("{0}%", guild->AttendRate));
  const Rec<GuildSummary> summary = guild->GuildSummary();
  // A guild without a summary reads as 0 wins, 0 losses and 0 draws.
  RecentResultlLabel->SetText(Format("{0}勝{1}負{2}分", summary ? summary->CurrentWinsCount : 0,
                                     summary ? summary->CurrentLosesCount : 0,
                                     summary ? summary->CurrentDrawsCount : 0));

  const Rec<Card> leader = Card::Find(guild->LeaderCardId);
  if (leader) {
    auto load = ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, IconTexture);
    // Hosting the load on the card ties it to this object; loadOnManager skips that, as
    // InfoGuildSearchItem asks.
    if (!loadOnManager) load.HostOn(this);
  }
  // This has to follow the setting of CommentLabel, since its text decides how far the card grows.
  SearchRows::GrowWithComment(CommentLabel, CommentLabel->Text(), commentLabelBGSprite, bGSprite, BottomButtons);
  // A guild without a leader orb keeps the plain frame of the template.
  if (leader) RarityImage->SetSprite(Format("guild_evol_{0}_r{1}", leader->EvolStep, leader->Rarity));
}

void GuildSearchCard::OnClickGuildInfoButton() {
  // Opens that guild's page on its first tab, since only guildId is set, and forces a refresh.
  PageManager::Go<GuildPage>({.guildId = shownGuildId}, {.refreshType = REFRESH_TYPE::Force});
}

// Brings the rows of a guild up to date in place after a join, without rebuilding the list. The
// guild is looked up again by id, and nothing changes if it is not found. Every row under the list
// must have been through Init, because its _guild is read without a test.
void GuildSearchItem::ShowJoined(SceneObject& list, std::int64_t guildId) {
  const Rec<Guild> joined = Guild::Find(guildId);
  if (!joined) return;
  for (const Ref<GuildSearchItem>& row : list.GetAllInChildren<GuildSearchItem>()) {
    if (row->_guild->Id != guildId) continue;
    // Replacing the record as well as the labels makes the buttons hand on the new one.
    row->_guild = joined;
    // The player now counts among its members, in their average level and in their attendance.
    row->MemberAmount->SetText(Format("{0:#,0}/{1:#,0}", joined->UsersCount, joined->Capacity));
    row->AverageJoinLabel->SetText(Format("{0}%", joined->AttendRate));
    if (const Rec<GuildSearch> search = joined->GuildSearch())
      row->AverageLevel->SetText(std::to_string(search->AvgLevel));
  }
}

void GuildSearchItem::Init(const Rec<Guild>& guild, EXECUTE_MODE mode, OnApply onClickApplyBtn, bool isShowInfoButton,
                           bool isCenterApplyButton) {
  _execMode = mode;
  _guild = guild;
  _onClickApplyBtn = std::move(onClickApplyBtn);
  ShowGuild(guild, isShowInfoButton, isCenterApplyButton, false);
  // Both buttons get the sprite, whichever the mode shows, so the player can tell an immediate
  // entry from one that awaits approval.
  const char* joinSprite = guild->AutoApproval ? JOIN_AUTO_SPRITE : JOIN_APPROVAL_SPRITE;
  for (const Ref<SceneObject>& button : {Ref<SceneObject>(ApplyButton), Ref<SceneObject>(JoinButton)}) {
    if (const Ref<Sprite> sprite = button->Get<Sprite>()) sprite->SetSprite(joinSprite);
  }
  // The three button groups exclude each other, so each mode sets all of them. The unkwon mode
  // leaves them as the template has them.
  switch (mode) {
    case EXECUTE_MODE::search:
    case EXECUTE_MODE::recommend:
      ApplyButtons->SetActive(false);
      ScoutButtons->SetActive(false);
      SearchButtons->SetActive(true);
      break;
    case EXECUTE_MODE::scouted:
      ApplyButtons->SetActive(false);
      SearchButtons->SetActive(false);
      ScoutButtons->SetActive(true);
      // Makes room for the scout buttons, after ShowGuild has fitted the background to the
      // comment.
      KsCommon::Grow(bGSprite, SCOUT_BUTTONS_HEIGHT);
      break;
    case EXECUTE_MODE::unkwon: break;
  }
}

void GuildSearchItem::PushApplyButton() {
  const Rec<GuildUser> member = User::Me()->GuildUser();
  // A player in no guild passes. A member who may not move sees the alert, and the callback does
  // not run.
  if (member && !member->IsMoveableOtherGuild()) return void(KsDialogManager::ShowAlertDialog(CANNOT_LEAVE));
  if (_onClickApplyBtn) _onClickApplyBtn(_guild);
}

// A scout has no callback of its own: accepting hands the guild to the one given to Init for
// applying.
void GuildSearchItem::OnClickApprove() {
  if (_onClickApplyBtn) _onClickApplyBtn(_guild);
}

void GuildSearchItem::OnClickDeny() {
  KsDialogManager::ShowDialog(Format("[FFFAAE]{0}[-]からの勧誘を[FFA290]否認[-]しますか？", _guild->Label),
                              Bind(this, &GuildSearchItem::Deny), {});
}

void GuildSearchItem::Deny() {
  // The page owns the denial, so without a GuildSearchPage in the scene nothing is sent.
  if (const Ref<GuildSearchPage> page = World::FindComponent<GuildSearchPage>()) page->ScoutDeny(_guild->Id);
}

void InfoGuildSearchItem::Init(const Rec<Guild>& guild, EXECUTE_MODE mode, bool isShowInfoButton,
                               bool isCenterApplyButton) {
  _execMode = mode;
  ShowGuild(guild, isShowInfoButton, isCenterApplyButton, true);
  // Only switches the buttons on; in other modes they stay as the template has them.
  if (mode == EXECUTE_MODE::search) SearchButtons->SetActive(true);
}

void InfoGuildSearchItem::OnClickRecruit() { PopupManager::CreatePopup<RecruitPopup>(); }

void InfoGuildSearchItem::DelegateRegistMyGuild() {
  // Withdraw is a routine, so a lambda wraps it to give the dialog a plain callback.
  KsDialogManager::ShowDialog("登録を取り消しますか？", Bind(this, [this] { Withdraw(); }), {});
}

Routine InfoGuildSearchItem::Withdraw() {
  const Data answer = co_await MyGuildsApi::DeleteRegistMyGuild();
  // On an error the page stays as it is; only a successful withdrawal opens the search page anew,
  // with the entry gone.
  if (ApiCommon::HasError(answer)) co_return;
  ReopenSearchPage<GuildSearchTopPage>({.memberSearch = true});
}

// Call this after Init, which would otherwise switch SearchButtons on again, and only once per
// card: the negative growth takes 84 off the present height each time.
void InfoGuildSearchItem::hideButtonMember() {
  BottomButtons->SetActive(false);
  SearchButtons->SetActive(false);
  KsCommon::Grow(bGSprite, -MEMBER_BUTTONS_HEIGHT);
}

}  // namespace olvane
