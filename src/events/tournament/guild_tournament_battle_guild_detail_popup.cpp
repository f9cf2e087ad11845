/*
 * Shows one bracket guild in a popup: its figures, its odds when the caller passes them, and a row
 * for each member. The popup's Init writes the figures first, then settles the layout for the case
 * with or without odds, and last hands RowFeed a function that builds one member row at a time.
 * Each row is made from a template and fills itself through its own Init.
 */
#include "events/tournament/guild_tournament_battle_guild_detail_popup.h"

#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "assets/resource_util.h"
#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/guild/guild.h"
#include "model/guild/rookie.h"
#include "model/tournament/data_name.h"
#include "model/tournament/tournament_data.h"
#include "model/units/card.h"
#include "shell/lists/row_feed.h"

namespace olvane::TournamentBattle {

using namespace DataName;

namespace {

constexpr char MEMBER_ROW[] = "EventTournamentBattle/EventTournamentBattle_Popup_GuildMemberListCtrl";

}  // namespace

DEFINE_COMPONENT(EventTournamentBattleGuildMemberListCtrl);
DEFINE_COMPONENT(GuildTournamentBattleGuildDetailPopup);

void EventTournamentBattleGuildMemberListCtrl::Init(const GuildMember& member, bool isMaster) {
  // The bonus depends on the member's total as well as on the rookie flag, so a rookie can carry
  // the rookie badge without the bonus badge.
  const bool bonus = Rookie::IsRookiePowerBonus(member.IsRookie, static_cast<int>(member.TotalAtkDfn));
  nameLabel->SetText(member.Label);
  // The colour code opens the text and [-] closes it: a total of 1234567 with the bonus becomes
  // [FFFD51]1,234,567[-].
  sumAtkDfnNameLabel->SetText(Format("{0}{1:#,0}[-]", bonus ? ROOKIE_COLOR : DEFAULT_COLOR, member.TotalAtkDfn));
  guildPLabel->SetText(Extentions::ToCommaString(member.ServeP));
  rookieBadge->SetActive(member.IsRookie);
  rookieBonusBadge->SetActive(bonus);
  masterBadge->SetActive(isMaster);
  if (const Rec<Card> card = Card::Find(member.LeaderCardId))
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, cardTexture);
  // The shift is relative to the current position, so Init is meant to run once per row: a name at
  // x 20 goes to 35, and a second call would take it to 50.
  if (member.IsRookie) nameLabel->Object()->SetLocalX(nameLabel->Object()->LocalPosition().x + ROOKIE_NAME_ADD_X);
}

void GuildTournamentBattleGuildDetailPopup::Init(Params param) {
  const ScreenArgs<GuildTournamentBattleGuildDetailPopup> args = ArgsOf<GuildTournamentBattleGuildDetailPopup>(param);
  const Rec<GuildInfo>& guild = args.guild;
  if (!guild) return Close();
  guildId = guild->GuildId;
  guildNameLabel->SetText(guild->Label);
  guildQualifyingRankLabel->SetText(std::to_string(guild->QualifyingRank));
  guildRtLabel->SetText(guild->DecimalRatingForDisplay);
  guildEventRankLabel->SetText(guild->EventRanks);
  guildSumBpLabel->SetText(guild->TotalBattleP);
  uildMemberCountLabel->SetText(std::to_string(guild->GuildMembers.size()));
  // Odds are optional: the prediction passes them, while other callers leave them out and the
  // member list takes over their room.
  if (const auto& odds = args.odds) {
    guildInfoUI->SetActive(true);
    const bool empty = OddsData::IsEmpty(*odds);
    for (std::size_t i = 0; i < oddsLabels.size(); ++i) {
      // Empty odds put a question mark in every label. Otherwise labels beyond the end of the list
      // are blanked, so with 3 odds the fourth label is empty.
      oddsLabels[i]->SetText(empty ? "?" : i < odds->size() ? OddsData::Text((*odds)[i]->Odds, false) : "");
    }
  } else {
    guildInfoUI->SetActive(false);
    // A negative distance moves the member block up, here by 470.
    KsCommon::MoveDown(memberUI, -MY_GUILD_MEMBER_ADD_Y);
    // The list keeps its top below the figures and reaches down into the room the odds leave.
    memberPanel->SetHeight(memberPanel->Height() + MY_GUILD_MEMBER_ADD_Y);
    // The added 470 spreads evenly around the middle, 235 up and 235 down, so moving down by half
    // brings the top edge back to where it was.
    KsCommon::MoveDown(memberPanel->Object(), MY_GUILD_MEMBER_ADD_Y / 2);
    memberScroll->SetHeight(memberScroll->Size().y + MY_GUILD_MEMBER_ADD_Y);
    KsCommon::MoveDown(memberScroll, MY_GUILD_MEMBER_ADD_Y / 2);
    if (const Ref<SceneObject> bar = memberScroll->Find("scrollBar")) {
      bar->SetHeight(bar->Size().y + MY_GUILD_MEMBER_ADD_Y);
    }
  }
  // The leader may be null, in which case no row gets the master badge.
  const Rec<GuildMember> leader = guild->LeaderMember();
  const auto members = guild->GuildMembers;
  // Members and leader are captured by value, so the function does not depend on locals of Init.
  const auto makeRow = [this, members, leader](std::size_t index) {
    const auto& member = members[index];
    const Ref<SceneObject> row = ResourceUtil::InstantiateTemplate(MEMBER_ROW, table->Object());
    // Padding to four digits makes the names sort in list order: 0002 comes before 0010.
    row->SetName(fmt::format("{:04}", index));
    row->Get<EventTournamentBattleGuildMemberListCtrl>()->Init(*member,
                                                               leader && member->GuildUserId == leader->GuildUserId);
  };
  RowFeed::Fill(this, members.size(), Guild::MAX_MEMBERS, "A tournament guild's members", makeRow,
                [this] { table->Reposition(); });
}

}  // namespace olvane::TournamentBattle
