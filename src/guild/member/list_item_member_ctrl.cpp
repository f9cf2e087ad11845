/*
 * Fills and drives two views of a guild member, the list row and the card of the member strip.
 * Init stores the member, then sets labels, badges and buttons from it, and the click handlers
 * later act on that stored member. What a row offers depends on its display type and on the
 * player's own member record, which MyMember looks up afresh at each call. Approving or refusing a
 * request and passing on the mastership go through the API classes, and their answers show a
 * dialog and close the popups.
 */
#include "guild/member/list_item_member_ctrl.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/bind.h"
#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_const.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guild/guild_page.h"
#include "guild/master/screens.h"
#include "guild/position/screens.h"
#include "guild/screens.h"
#include "guild/search/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/position.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/access_time_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/fav_actions.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr PageOptions FORCE{.refreshType = REFRESH_TYPE::Force};

// The player's own member row, which a player outside any guild lacks.
Rec<GuildUser> MyMember() {
  const Rec<User> me = User::Me();
  return me ? me->GuildUser() : nullptr;
}

// A player without a member record counts as not being the master.
bool IAmMaster() {
  const Rec<GuildUser> mine = MyMember();
  return mine && mine->HasGuildMasterRole();
}

void OpenProfile(std::int64_t userId) { PageManager::Go<ProfilePage>({.userId = userId}, FORCE); }

}  // namespace

// Clamping keeps the name within steps 0 to 4 and rarities 1 to 5: step 6 with rarity 3 gives
// guild_evol_4_r3. A member without a leader card gets guild_evol_0_r1.
std::string GuildEvolSpriteName(const GuildUser& member) {
  const Rec<Card> leader = member.LeaderCard();
  return Format("guild_evol_{0}_r{1}", leader ? std::clamp(leader->EvolStep, 0, 4) : 0,
                leader ? std::clamp(leader->Rarity, 1, 5) : 1);
}

std::string RankSpriteName(int rank) { return Format("rank_{0}", rank); }

// Digits are grouped in threes, and the rookie bonus wraps them in a colour tag that [-] ends:
// 1234567 becomes 1,234,567 or [FFFD51]1,234,567[-].
std::string PowerText(const GuildUser& member) {
  return Format(member.IsRookiePowerBonus() ? "[FFFD51]{0:#,0}[-]" : "{0:#,0}", member.AtkDfnSumAdd());
}

DEFINE_COMPONENT(ListItemMemberCtrl, FIELDS(type),
                 ACTIONS(OnClickPosition, OnClickRemoveButton, OnClickProfileButton, OnClickHelloButton,
                         OnClickRequetApprovalButton, OnClickRequestDenyButton, OnClickChangeGuildMasterButton));

// Compares guild ids, so it needs the member that Init stores. It is false for a player outside
// any guild.
bool ListItemMemberCtrl::IsInMyGuild() const {
  const Rec<GuildUser> mine = MyMember();
  return mine && mine->GuildId == member->GuildId;
}

bool ListItemMemberCtrl::isDispPositionUnderLine() const { return IsInMyGuild(); }

// Only the master gets the button, and only for others of the same guild. A member whose position
// is a leader's cannot be removed, while one without a seat or position can.
bool ListItemMemberCtrl::isDispRemoveButton() const {
  const Rec<GuildUser> mine = MyMember();
  if (!mine || !mine->HasGuildMasterRole() || !IsInMyGuild() || member->UserId == mine->UserId) return false;
  const Rec<GuildPosition> seat = member->GuildPosition();
  const Rec<Position> position = seat ? seat->Position() : nullptr;
  return !(position && position->IsLeader());
}

bool ListItemMemberCtrl::isDispApplyButton() { return IAmMaster(); }

void ListItemMemberCtrl::Init(const Rec<GuildUser>& guildUser, DISPLAY_TYPE displayType, OnChanged changed) {
  // The three fields are set before anything is shown, because the Show methods take no arguments
  // and read them.
  member = guildUser;
  type = displayType;
  onChanged = std::move(changed);
  const Rec<GuildUser> mine = MyMember();
  const bool isMe = mine && mine->UserId == member->UserId;

  ShowRank();
  NameLabel->SetText(member->Label);
  LevelLabel->SetText(Format("Lv.{0}", member->Level));
  ServicePLabel->SetText(Extentions::ToCommaString(member->ServeP));
  ShowPosition();
  aceIcon->SetActive(member->IsAce());
  // This icon and newIcon are switched on here but not off, so Init counts on a row in which they
  // start hidden.
  if (isMe) meIcon->SetActive(true);
  // The mark goes to members who joined after the player and less than 72 hours ago: 71 hours
  // still shows it, exactly 72 does not. Reading mine is sound after IsInMyGuild, which is false
  // when the player has no member record.
  if (IsInMyGuild() && !isMe && member->Joinday > mine->Joinday && member->Joinday.AddHours(72) > Times::Now()) {
    newIcon->SetActive(true);
  }
  ShowButtons();
  AccessTimeLabel::Show(*LastAccessLabel, member->LoginAt);
  BattleRateLabel->SetText(Format("{0}％", member->CurrentAttendRate()));
  // A member may have no leader card; the picture is then left as it was, while
  // GuildEvolSpriteName below falls back to its lowest values.
  if (const Rec<Card> leader = member->LeaderCard()) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, IconTexture);
  }
  RarityImage->SetSprite(GuildEvolSpriteName(*member));
  rookieBadge->SetActive(member->IsRookie);  // before the name, in its row
  ShowPower();
}

// Ranks 1 to 3 show a medal sprite in place of the label. Rank 4 shows 4位, and a member without a
// rank gets an empty text. On a join request the label stays hidden, though a medal would still
// show.
void ListItemMemberCtrl::ShowRank() {
  const std::optional<int> rank = member->AtkDfnRank();
  if (rank && *rank >= 1 && *rank <= 3) {
    RankImage->SetActive(true);
    RankImage->SetSprite(RankSpriteName(*rank));
    RankLabel->SetActive(false);
    return;
  }
  RankImage->SetActive(false);
  RankLabel->SetText(rank ? Format("{0}位", *rank) : "");
  RankLabel->SetActive(type != DISPLAY_TYPE::Requests);
}

// A member of the player's own guild holds the seat that the guild's table gives, which each appointment and removal
// bring again: the seat in the answer that brought the member is the one of that moment.
Rec<GuildPosition> ListItemMemberCtrl::Seat() const {
  const std::int64_t guild = member->GuildId;
  // One seat of this guild in the table is enough to trust the table for all its members. With
  // none there, the member's own record has to serve, as it does for members of other guilds.
  const bool tableHoldsTheGuild =
      IsInMyGuild() && GuildPosition::First([guild](const GuildPosition& seat) { return seat.GuildId == guild; });
  if (!tableHoldsTheGuild) return member->GuildPosition();
  const std::int64_t id = member->Id;
  // Null here means that the member holds no seat, even if the record that brought the member
  // still names one.
  return GuildPosition::First(
      [guild, id](const GuildPosition& seat) { return seat.GuildId == guild && seat.GuildUserId == id; });
}

// A held position needs only its name. The rest of the method deals with a member who has no seat,
// or whose seat has no position.
void ListItemMemberCtrl::ShowPosition() {
  const Rec<GuildPosition> seat = Seat();
  if (const Rec<Position> position = seat ? seat->Position() : nullptr) {
    PositionLabel->SetText(position->Label);
    return;
  }
  PositionLabel->SetText("役職未設定");
  // Both ends of the gradient take the label's own colour, which gives the text one flat tone.
  PositionLabel->SetGradient(PositionLabel->GetColor(), PositionLabel->GetColor());
  PositionLabel->SetActive(type != DISPLAY_TYPE::Requests);
  PositionUnderline->SetActive(type == DISPLAY_TYPE::Normal && isDispPositionUnderLine());
}

void ListItemMemberCtrl::ShowButtons() {
  const Rec<GuildUser> mine = MyMember();
  const bool isMe = mine && mine->UserId == member->UserId;
  const bool normal = type == DISPLAY_TYPE::Normal;
  const bool masterChange = type == DISPLAY_TYPE::MasterChangeList || type == DISPLAY_TYPE::MasterChangePopup;
  const bool requests = type == DISPLAY_TYPE::Requests;
  // This must come before the choice of frame below, which reads the button's active state.
  RemoveButton->SetActive(normal && isDispRemoveButton());
  HelloButton->SetActive(normal && !isMe);
  // Called after the button's visibility is set, and for each display type; it only changes the
  // button if the player has already greeted this member today.
  ShowGreeting();
  profileButton->SetActive(normal || masterChange);
  MasterChangeButton->SetActive(masterChange);
  requestApprovalButton->SetActive(requests && isDispApplyButton());
  requestDenyButton->SetActive(requests && isDispApplyButton());
  profileSmallButton->SetActive(requests);
  // Request rows and rows with a remove button take the frame_member_auth background and leave the
  // labels where they are.
  if (requests || (normal && RemoveButton->ActiveSelf())) {
    FrameBG->SetSprite("frame_member_auth");
    return;
  }
  FrameBG->SetSprite("frame_member");
  // On the other frame these two labels move to a fixed x and keep their y and z. The x is
  // absolute, so a second call moves nothing further.
  for (const Ref<SceneObject>& moved : {LastAccessLabel->Object(), BattleRateLabel->Object()}) {
    const Vec3 at = moved->LocalPosition();
    moved->SetLocalPosition({SHORT_FRAME_LABEL_X, at.y, at.z});
  }
}

void ListItemMemberCtrl::ShowPower() {
  rookieBonusBadge->SetActive(member->IsRookiePowerBonus());
  AtkDfnSumLabel->SetText(PowerText(*member));
}

void ListItemMemberCtrl::OnClickPosition() { PageManager::Go<PositionPage>({}, FORCE); }

void ListItemMemberCtrl::OnClickRemoveButton() {
  // The row only reports the tap; the guild page decides what follows.
  if (const Ref<GuildPage> page = World::FindComponent<GuildPage>()) page->removeButtonPushed(member);
}

void ListItemMemberCtrl::OnClickProfileButton() {
  // This button also stands on the row inside the master-change popup, so open popups are closed
  // before the page changes.
  PopupManager::DestroyAllPopup();
  OpenProfile(member->UserId);
}

void ListItemMemberCtrl::OnClickHelloButton() {
  // The callback runs ShowGreeting, which asks GreetedToday again and locks the button if the
  // greeting counted.
  FavActions::Hello(member->UserId, member->Label, Bind(this, [this] { ShowGreeting(); }));
}

// Once greeted today, the button says so and takes no second greeting, which would bring nothing.
void ListItemMemberCtrl::ShowGreeting() {
  if (!FavActions::GreetedToday(member->UserId)) return;
  if (const Ref<Button> button = HelloButton->Get<Button>()) {
    button->SetText(FavActions::GREETED);
    button->SetInteractable(false);
  }
}

// Nothing is sent yet: the request goes out from OnApproved, once the player confirms in the
// dialog.
void ListItemMemberCtrl::OnClickRequetApprovalButton() {
  KsDialogManager::ShowDialog(Format("{0}からの加入申請を承認しますか？", member->Label),
                              Bind(this, &ListItemMemberCtrl::OnApproved), {});
}

void ListItemMemberCtrl::OnApproved() {
  const Rec<User> me = User::Me();
  const Rec<Guild> mine = me ? me->JoinedGuild() : nullptr;
  // The guild is looked up at the time of confirming, and without one no request is sent.
  if (!mine) return;
  // The row can be gone when the answer comes. The dialog and the closing of popups do not need it
  // and run regardless; only onChanged is behind the check on self.
  GuildsApi::Join(mine->Id, member->UserId, [self = Ref<ListItemMemberCtrl>(this)](const Data&) {
    KsDialogManager::ShowDialog("承認しました。", [] { PageManager::Go<GuildPage>({}, FORCE); });
    PopupManager::DestroyAllPopup();
    // The requests page stays behind the guild's, for Back: the one admitted leaves it as one refused does.
    if (self && self->onChanged) self->onChanged(self);
  });
}

void ListItemMemberCtrl::OnClickRequestDenyButton() {
  KsDialogManager::ShowDialog(Format("{0}からの加入申請を拒否しますか？", member->Label),
                              Bind(this, &ListItemMemberCtrl::OnDenied), {});
}

// Takes the same path as OnApproved, but the dialog leads nowhere, so the player stays on the
// requests page and onChanged lets its owner deal with the settled row.
void ListItemMemberCtrl::OnDenied() {
  const Rec<User> me = User::Me();
  const Rec<Guild> mine = me ? me->JoinedGuild() : nullptr;
  if (!mine) return;
  GuildsApi::RefuseRequest(mine->Id, member->UserId, [self = Ref<ListItemMemberCtrl>(this)](const Data&) {
    KsDialogManager::ShowDialog("否認しました。");
    PopupManager::DestroyAllPopup();
    if (self && self->onChanged) self->onChanged(self);
  });
}

// One button serves both steps of the handover. In the list it opens the popup for this member;
// the popup's own row has the type MasterChangePopup, so the same handler there sends PassLeader.
void ListItemMemberCtrl::OnClickChangeGuildMasterButton() {
  if (type == DISPLAY_TYPE::MasterChangeList) {
    PopupManager::CreatePopup<ChangeGuildMasterPopup>({.member = member});
    return;
  }
  if (type != DISPLAY_TYPE::MasterChangePopup) return;
  // The callback captures the name and not the row, so it can report the result even when the row
  // no longer exists.
  const PlayerText name = member->Label;
  MyGuildsApi::PassLeader(member->UserId, [name](const Data&) {
    KsDialogManager::ShowDialog(Format("{0}にマスターを引き継ぎました。", name),
                                [] { PageManager::Go<GuildPage>({}, FORCE); });
    PopupManager::DestroyAllPopup();
  });
}

DEFINE_COMPONENT(MemberLoopCtrl, ACTIONS(OnClickMemberInfoButton, OnClickNoMemberButton));

// A null member turns the card into an empty place. In the player's own guild that place keeps its
// button, which leads to the user search.
void MemberLoopCtrl::Init(const Rec<GuildUser>& gu, bool isMyGuild) {
  member = gu;
  Member->SetActive(member != nullptr);
  Empty->SetActive(member == nullptr);
  if (!member) {
    if (!isMyGuild) {
      // A place of another guild takes no tap: its words stand alone in the middle of the card.
      emptyLabel->SetText("メンバー\nが\nいません");
      emptyButton->SetInteractable(false);
      emptyButton->Object()->SetActive(false);
      const Vec3 at = emptyLabel->Object()->LocalPosition();
      emptyLabel->Object()->SetLocalPosition({at.x, 0, at.z});
    }
    return;
  }
  const std::optional<int> rank = member->AtkDfnRank();
  // The same split as in ShowRank: ranks 1 to 3 get the medal, while others show the label, which
  // is empty for a member without a rank.
  const bool medal = rank && *rank >= 1 && *rank <= 3;
  RankImage->SetActive(medal);
  RankLabel->SetActive(!medal);
  if (medal) RankImage->SetSprite(RankSpriteName(*rank));
  RankLabel->SetText(rank ? Format("{0}位", *rank) : "");

  const Rec<GuildPosition> seat = member->GuildPosition();
  // Zero stands for having no seat and matches neither badge. Ids 1 and 2 pick the master and
  // sub-master sprites, and for other ids the badge is hidden.
  const std::int64_t positionId = seat ? seat->PositionId : 0;
  roleBadge->SetActive(positionId == 1 || positionId == 2);
  if (positionId == 1) roleBadge->SetSprite("badge_master");
  if (positionId == 2) roleBadge->SetSprite("badge_sub_master");
  const Rec<User> me = User::Me();
  // Switched on only, so the badge has to start hidden.
  if (me && me->Id == member->UserId) MeIconBadge->SetActive(true);
  if (const Rec<Card> leader = member->LeaderCard()) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Upper, IconTexture);
  }
  RarityImage->SetSprite(GuildEvolSpriteName(*member));
  rookieBadge->SetActive(member->IsRookie);
}

void MemberLoopCtrl::OnClickMemberInfoButton() {
  // An empty place has no member, and a tap then does nothing.
  if (member) OpenProfile(member->UserId);
}

void MemberLoopCtrl::OnClickNoMemberButton() { PageManager::Go<UserSearchPage>({}, FORCE); }

}  // namespace olvane
