/*
 * Turns one member rank answer into three parallel tables: status, dragon breaks and sub breaks.
 * Init unpacks the popup's parameters and passes them to settingDisplayInit, which writes the
 * title, reads the ally records and hands the row feed a maker that adds one row per record to
 * each table. Each record's leader face is then loaded once by setIcon and shared by its three
 * rows. The tab methods only switch which layout is in view, so changing tabs builds nothing.
 */
#include "guildbattle/live/member_rank_popup.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "guildbattle/live/member_list_popup.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guild/my_guilds_api.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/livebattle/guild_member_list_item.h"
#include "model/units/card.h"
#include "shell/lists/row_feed.h"
#include "shell/lists/tab_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(MemberRankPopup, FIELDS(memberListItemTemplate),
                 ACTIONS(SelectedStatusTab, SelectedDragonTab, SelectedSubdragonTab));

void MemberRankPopup::Init(Params param) {
  const auto args = ArgsOf<MemberRankPopup>(param);
  settingDisplayInit(args.answer, args.dateTime, args.schedule, args.days);
}

void MemberRankPopup::settingDisplayInit(const Data& answer, DateTime dateTime,
                                         const Rec<GuildBattleSchedule>& schedule, int days) {
  // The schedule may be null: its label and hour then become empty text and the date stands alone.
  // With a schedule the title reads like "3/5  Noon  12:00", in the device's local time.
  titleLabel->SetText(Format("{0}  {1}  {2}", dateTime.ToLocalTime().ToString("M/d"), schedule ? schedule->Label : "",
                             schedule ? schedule->StartAt().ToLocalTime().ToString("H:mm") : ""));
  const Rec<GuildBattlesApi::MemberLists> users = AnswerOf<MyGuildsApi::MemberRankAnswer>(answer)->Users;
  const RecList<GuildMemberListItem> records =
      RowFeed::First<GuildMemberListItem>(users ? users->Ally : Data(), Guild::MAX_MEMBERS, "The member rank");
  // The list and the schedule are captured by value, so the maker doesn't depend on this call's
  // locals.
  const auto makeRow = [this, records, schedule, dateTime](std::size_t index) {
    const Rec<GuildMemberListItem>& record = records[index];
    // Two digits, so index 7 gives "07" and the row names sort as text in index order up to 99.
    const std::string suffix = Format("{0:D2}", record->Index);
    const auto make = [&](const Ref<Table>& table) {
      const Ref<SceneObject> row = memberListItemTemplate.Instantiate(table->Object());
      row->SetName(row->Name() + suffix);
      return row;
    };
    const Ref<SceneObject> status = make(allyListTable);
    const Ref<SceneObject> dragon = make(dragonListTable);
    const Ref<SceneObject> subDragon = make(subDragonListTable);
    status->Get<MemberListItemCtrl>()->InitBeforeMatching(record);
    dragon->Get<MemberListItemCtrl>()->InitBeforeMatchingDragon(record, schedule, dateTime, false);
    subDragon->Get<MemberListItemCtrl>()->InitBeforeMatchingDragon(record, schedule, dateTime, true);
    setIcon(record, status, dragon, subDragon);
  };
  const auto repositioned = [this] {
    for (const auto& table : {&allyListTable, &dragonListTable, &subDragonListTable}) (*table)->Reposition();
  };
  RowFeed::Fill(this, records.size(), Guild::MAX_MEMBERS, "The member rank", makeRow, repositioned);
  SelectedStatusTab();
}

// The enum's values double as the tab control's indexes, so the two orders must stay the same.
void MemberRankPopup::Select(TAB_KIND tab) { tabCtrl->setSelectTabChangeLayout(static_cast<int>(tab)); }

// The parameters are taken by value because the routine suspends while the face loads, and
// references to the caller's rows could be gone by then.
Routine MemberRankPopup::setIcon(Rec<GuildMemberListItem> record, Ref<SceneObject> status, Ref<SceneObject> dragon,
                                 Ref<SceneObject> subDragon) {
  const Rec<Card> card = Card::Find(record->LeaderCardId);
  // Without a card for the leader the three icons stay as the template has them.
  if (!card) co_return;
  const auto picture = [](const Ref<SceneObject>& row) {
    return row->Get<MemberListItemCtrl>()->IconTexture()->Get<Picture>();
  };
  // The load fills the status row's picture itself; the texture it returns is what the other two
  // rows receive.
  const TexturePtr texture = co_await ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, picture(status));
  if (!texture) co_return;
  for (const Ref<SceneObject>& row : {dragon, subDragon}) {
    if (row) picture(row)->SetTexture(texture);
  }
}

}  // namespace olvane
