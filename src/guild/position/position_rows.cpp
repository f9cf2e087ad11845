/*
 * Fills the three kinds of row that the position pages and their popups show, and passes button
 * presses on. A row keeps the records given to Init and its click handlers use them later, so Init
 * has to run before a press. Which buttons show depends on the row's state and on whether the
 * player is a manager. A press opens the selection page or the removal popup, or calls the
 * selection page found in the scene, which then asks for confirmation.
 */
#include "guild/position/position_rows.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/position/position_select_page.h"
#include "guild/position/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/position.h"
#include "model/guild/position_search_order.h"
#include "model/masters/icon.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/access_time_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr char NO_POSITION_NAME[] = "---";
constexpr char NO_POSITION_TEXT[] = "（役職が任命されていません。）";

// A null position or one without an icon leaves the picture as it is.
void ShowPositionIcon(const Rec<Position>& position, const Ref<Picture>& picture) {
  if (const Rec<Icon> icon = position ? position->ShownIcon() : nullptr) {
    ImageDownloadManager::LoadTexture(icon, ICON_PING_TYPE::Small, picture);
  }
}

// The member figures that the two member rows of the position pages share.
struct MemberFigures {
  // The struct is filled by position in both rookieUI methods, so the order of these fields must
  // match their lists. The first six are all labels: swapping two would still compile and show the
  // figures in the wrong places.
  Label& name;
  Label& power;
  Label& level;
  Label& rate;
  Label& servePoint;
  Label& lastLogin;
  Picture& face;
  Sprite& rarity;
  SceneObject& rookieBadge;
  SceneObject& rookieBonusBadge;

  void Show(const GuildUser& member, const char* levelPattern) {
    name.SetText(member.Label);
    servePoint.SetText(Extentions::ToCommaString(member.ServeP));
    AccessTimeLabel::Show(lastLogin, member.LoginAt);
    rate.SetText(Format("{0}%", member.CurrentAttendRate()));
    // The two rows differ only in this pattern: level 35 gives "LV.35" for a seated member and
    // "Lv.35" for one without a seat.
    level.SetText(Format(levelPattern, member.Level));
    // Without a leader card the face picture stays as the template has it.
    if (const Rec<Card> leader = member.LeaderCard()) {
      ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, Ref<Picture>(&face));
    }
    rarity.SetSprite(GuildEvolSpriteName(member));
    rookieBadge.SetActive(member.IsRookie);
    rookieBonusBadge.SetActive(member.IsRookiePowerBonus());
    power.SetText(PowerText(member));
  }
};

}  // namespace

bool IsPositionManager() {
  // A missing user or guild member record counts as not being a manager.
  const Rec<GuildUser> mine = User::Me() ? User::Me()->GuildUser() : nullptr;
  return mine && mine->HasGuildMasterRole();
}

DEFINE_COMPONENT(ListItemPositionCtrl, ACTIONS(OnClickListAppointment));

void ListItemPositionCtrl::Init(const Rec<GuildPosition>& seat, bool showAppoint, int count) {
  guildPosition = seat;
  // A null seat is allowed here and leads to the placeholder texts, as does a seat without a
  // position to show.
  position = seat ? seat->ShownPosition() : nullptr;
  if (position) {
    nameLabel->SetText(Format("[FFF481]{0}[-]", position->Label));
    descriptionLabel->SetText(position->Text);
    ShowPositionIcon(position, iconTexture);
  } else {
    nameLabel->SetText(NO_POSITION_NAME);
    descriptionLabel->SetText(NO_POSITION_TEXT);
    // The other branch does not switch the icon on again, so this counts on a fresh row from the
    // template.
    iconTexture->SetActive(false);
  }
  appointArea->SetActive(showAppoint);
  descriptionLabel->SetWidth(showAppoint ? TEXT_WIDTH_SHORT : TEXT_WIDTH_LONG);
  countLabel->SetText(std::to_string(count));
  // This has to follow the width chosen above, because it overrides it: for a player who is not a
  // manager the button is hidden and the text gets 520, even when showAppoint is true.
  if (!isAuthor()) {
    appointButton->SetActive(false);
    descriptionLabel->SetWidth(TEXT_WIDTH_LONG);
  }
}

void ListItemPositionCtrl::OnClickListAppointment() {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (!guild) return;
  // Only seats with a member in them count, so the order asked for has no effect on the result.
  const auto filled = Seq::Count(guild->GetSortedGuildPositions(PositionSearchOrder::First()),
                                 [](const auto& held) { return held->GuildUser() != nullptr; });
  const auto members = std::ssize(guild->GuildUsers());
  // One member beyond the filled seats still counts as nobody to appoint. With 10 members and 9
  // filled seats, 10 == 9 + 1 shows the dialog; with 8 filled seats the selection page opens.
  if (members < 2 || members == filled + 1) {
    KsDialogManager::ShowDialog("未任命のメンバーがいないため\n任命できません。");
    return;
  }
  PageManager::Go<PositionSelectPage>({.position = position, .guildPosition = guildPosition},
                                      {.refreshType = REFRESH_TYPE::Force});
}

DEFINE_COMPONENT(ListItemPositionUserCtrl, ACTIONS(OnClickListAppointment, OnClickRemoveButton));

void ListItemPositionUserCtrl::Init(const Rec<GuildPosition>& held, const Rec<GuildUser>& holder, VIEW_STATE state) {
  seat = held;
  member = holder;
  viewState = state;
  // Unlike in ListItemPositionCtrl, the seat must not be null, and rookieUI needs a member as
  // well.
  position = seat->ShownPosition();
  if (position) {
    positionNameLabel->SetText(Format("[FFF481]{0}[-]", position->Label));
    positionTextLabel->SetText(position->Text);
    ShowPositionIcon(position, positionIcon);
  }
  rookieUI();
  // At most one of the two buttons shows. For the state nothing this can be true, but neither
  // comparison below matches, so both stay hidden.
  const bool shown = state != VIEW_STATE::popup && isButtonDisp();
  AppointButton->SetActive(shown && state == VIEW_STATE::appoint);
  RemoveButton->SetActive(shown && state == VIEW_STATE::remove);
}

void ListItemPositionUserCtrl::rookieUI() {
  MemberFigures{
      *Label_Name,          *Label_AtkDfnSum, *Label_Num_Lv, *Label_Num_BattleRate, *Label_Num_GuildServicePoint,
      *Label_Num_LastLogin, *CharaTexture,    *RarityImage,  *RookieBadge,          *RookieBonusBadge}
      .Show(*member, "LV.{0}");
}

bool ListItemPositionUserCtrl::isButtonDisp() const {
  // The leader's seat offers no button even to a manager, so the leader cannot be moved or removed
  // from this row.
  if (seat->Position() && seat->Position()->IsLeader()) return false;
  return IsPositionManager();
}

void ListItemPositionUserCtrl::OnClickListAppointment() {
  if (const Ref<PositionSelectPage> page = World::FindComponent<PositionSelectPage>()) {
    // The seat passed is the one the member holds now; the page adds the seat to be filled.
    page->ListReAppointmentPushFromItem(member, seat);
  }
}

void ListItemPositionUserCtrl::OnClickRemoveButton() {
  PopupManager::CreatePopup<RemoveConfirmPopup>({.position = seat, .guildUser = member});
}

DEFINE_COMPONENT(ListItemUserCtrl, ACTIONS(OnClickListAppointment));

void ListItemUserCtrl::Init(const Rec<GuildUser>& member, VIEW_STATE vs) {
  // Set before isPositionButtonDisp is called below, which reads it and would otherwise still see
  // the default, nothing.
  viewState = vs;
  gu = member;
  rookieUI();
  AppointButton->SetActive(viewState != VIEW_STATE::popup && isPositionButtonDisp());
}

void ListItemUserCtrl::rookieUI() {
  MemberFigures{
      *Label_Name,          *Label_AtkDfnSum, *Label_Num_Lv, *Label_Num_BattleRate, *Label_Num_GuildServicePoint,
      *Label_Num_LastLogin, *CharaTexture,    *RarityImage,  *RookieBadge,          *RookieBonusBadge}
      .Show(*gu, "Lv.{0}");
}

void ListItemUserCtrl::OnClickListAppointment() {
  if (const Ref<PositionSelectPage> page = World::FindComponent<PositionSelectPage>()) {
    page->ListAppointmentPushFromItem(gu);
  }
}

}  // namespace olvane
