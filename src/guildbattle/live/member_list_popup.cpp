/*
 * Lists the members of both guilds in a battle, one row each, and keeps their AP, hearts and
 * cheers in step with the server's answers. InitMemberListPopup starts making the rows and AddRow
 * indexes them by guild user id. An answer is then applied by showMemberListPopup, which looks the
 * rows up in that index, so the routines that feed it wait for makingRows, or start only once it
 * has ended. Opening, cheering and the repeated asking in Update all lead there. Turning sides or
 * tabs asks the server nothing: it shows, hides and moves parts of the rows, and tabState carries
 * the chosen tab across both. The small popup at the end sends the guild's notice and reports back
 * through a callback.
 */
#include "guildbattle/live/member_list_popup.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/controls/table.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guildbattle/live/member_hearts_popup.h"
#include "guildbattle/live/screens.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/king/guild_battle_event_king.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/livebattle/guild_member_list_item.h"
#include "model/masters/global_setting.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

// Without the notification and the enemy's list the preparation's list has more room.
constexpr float PREPARE_LIST_GROWTH = 60;
// The "_error_code" of a call to join that the guild has sent already.
constexpr int JOIN_NOTICE_ALREADY_SENT = 1;

// A path that the row lacks is passed over, so callers can name parts without checking for them
// first.
void Activate(const Ref<SceneObject>& row, std::string_view path, bool shown) {
  if (const auto found = row->Find(path)) found->SetActive(shown);
}

// A missing path is passed over as in Activate, but an object that is found has to carry a Label.
void SetText(const Ref<SceneObject>& row, std::string_view path, const std::string& text) {
  if (const auto found = row->Find(path)) found->Get<Label>()->SetText(text);
}

// Gives 0 when the player has no guild user, so callers can compare ids without a null check.
std::int64_t MyGuildUserId() {
  const Rec<GuildUser> me = User::Me()->GuildUser();
  return me ? me->Id : 0;
}

// Writes the breaks into the numbered slots under root, counting from 1: breaks[0] goes to
// HeartName_1, breaks[1] to HeartName_2. The first missing slot ends the loop, so entries beyond
// the slots are not shown, and slots beyond the entries stay as they were. findBreak turns an
// entry into the record that holds its resonance kind, which lets hearts and subbreaks share this
// code.
template <class Info, class Find>
void FillBreaks(const Ref<SceneObject>& root, const RecList<Info>& breaks, bool used, Find findBreak) {
  for (std::size_t at = 0; at < breaks.size(); ++at) {
    const Ref<SceneObject> slot = root->Find(Format("HeartName_{0}", at + 1));
    if (!slot) break;
    // An unknown beast leaves the name empty instead of ending the loop, so the later slots are
    // still filled.
    const Rec<Beast> beast = Beast::Find(breaks[at]->BeastId);
    const std::string name = beast ? beast->Label : "";
    const Ref<Label> value = slot->Find("Value")->Get<Label>();
    // The text has to be set before the badge is placed, since the badge's position comes from the
    // printed width. The grey markup for a used break wraps the name alone.
    value->SetText(used ? "[808080]" + name + "[-]" : name);
    if (const auto badge = slot->Find("Value/ResonanceBadge")) {
      const auto found = findBreak(*breaks[at]);
      const std::string sprite = found ? Heart::HeartResonanceIconSpriteName(found->ResonanceKindEnum()) : "";
      // The badge needs both a sprite and a time outside the king's event. A break that findBreak
      // doesn't know gives an empty sprite name and so hides the badge.
      badge->SetActive(!GuildBattleEventKing::InTerm() && !sprite.empty());
      if (!sprite.empty()) {
        badge->Get<Sprite>()->SetSprite(sprite);
        // Sits 4 units right of the name: a name printed 80 wide puts the badge at x 84.
        badge->SetLocalPosition({value->PrintedSize().x + 4, 2, 0});
      }
    }
    Activate(slot, "HeartYet", !used);
    Activate(slot, "HeartDone", used);
    Activate(slot, "Value", true);
    Activate(slot, "Empty", false);
  }
}

}  // namespace

DEFINE_COMPONENT(MemberListItemCtrl);
DEFINE_COMPONENT(MemberListPopup,
                 FIELDS(MemberListItemTemplate, HeartsPositionX, HeartsJoinedX, StatusPositionX, StatusJoinedX),
                 ACTIONS(TurnToAllyMemberList, TurnToEnemyMemberList, TurnToStatusMemberListUI,
                         TurnToHeartsMemberListUI, TurnToSubbreaksMemberListUI, OnClickNotifyBattleJoin, OnClickClose));
DEFINE_COMPONENT(GuildBattleJoinNotificationPopup, ACTIONS(OnClickNotifyBattleJoin));

// Sets what stays the same while the list lives: name, line, frames and power. AP, hearts and the
// joined mark come later through UpdateState, once an answer is there.
void MemberListItemCtrl::Init(const Rec<GuildBattle>& battle, const Rec<GuildUser>& member, bool isEnemy,
                              Cheer onCheer) {
  guildUser = member;
  nameLabel->SetText(member->Label);
  // The line is asked of the side the member belongs to, so an enemy's row needs the enemy's
  // match. If that match is null, the row gets the back badge.
  const Rec<GuildBattleMatch> side = isEnemy ? EnemyExt::AsMatch(battle->Enemy) : Rec<GuildBattleMatch>(battle);
  const bool front = side && side->IsFront(member);
  frontBadge->SetActive(front);
  backBadge->SetActive(!front);
  const bool own = member->Id == MyGuildUserId();
  // The two frames take opposite conditions, so exactly one of them shows.
  frame->SetActive(!(own && !isEnemy));
  selfFrame->SetActive(own && !isEnemy);
  const Ref<SceneObject> row = Object();
  Activate(row, "Status/Yell", !isEnemy);
  // A first state until an answer comes: mates get the cheer button, the player's own row doesn't.
  // Later answers skip the own row's buttons, so what is set here for it stays.
  Activate(row, "Status/Yell/YellButton", !own);
  Activate(row, "Status/Yell/YellButtonAlready", false);
  youMark->SetActive(own);
  Activate(row, "Status/AP", !isEnemy);
  rookieBadge->SetActive(member->IsRookie);
  if (const auto bonus = row->FindById("rookieBonus")) bonus->SetActive(member->IsRookiePowerBonus());
  atkDfnSumLabel->SetText(Format("[fffaae]{0:#,0}", member->AtkDfnSumAdd()));
  cheer = std::move(onCheer);
  // Enemy rows are given an empty Cheer, so their button gets no handler.
  if (cheer) {
    if (const auto button = row->Find("Status/Yell/YellButton")) {
      // A cheer is sent by UserId, while the rows are indexed by the guild user's Id; the two must
      // not be swapped.
      const std::int64_t userId = member->UserId;
      button->Get<Button>()->onClick.Set(Bind(this, [this, userId] { cheer(userId); }));
    }
  }
}

// Remembers the AP it has drawn, so that Update can tell when the row has fallen behind.
void MemberListItemCtrl::ShowAp(int ap, int maxAp) {
  const Ref<SceneObject> row = Object();
  shownAp = ap;
  SetText(row, "Status/AP/Current", std::to_string(ap));
  SetText(row, "Status/AP/Max", std::to_string(maxAp));
  if (const auto gauge = row->Find("Status/AP/GaugeAP/Gauge")) {
    // The cast comes before the division: 3 of 10 AP gives 0.3, where whole numbers would give 0.
    // A maximum of 0 empties the gauge instead of dividing by it.
    gauge->Get<Bar>()->SetValue(maxAp > 0 ? static_cast<float>(ap) / maxAp : 0);
  }
}

// Redraws the player's own row only when the battle's AP differs from what is drawn, so on other
// frames no label or gauge is touched. Rows of other members leave at the first line.
void MemberListItemCtrl::Update() {
  if (!followsBattleAp) return;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (state && state->ActionPoint != shownAp) ShowAp(state->ActionPoint, state->MaxActionPoint);
}

// Brings an ally's row up to the answer's record. It fills the heart and subbreak parts even while
// they are hidden, so turning the tab later needs no new answer.
void MemberListItemCtrl::UpdateState(const Rec<GuildMemberListItem>& record) {
  const Ref<SceneObject> row = Object();
  // The preparation shows the list without a battle's state.
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // The player's own row follows the battle's AP, which the header shows, while the list stays open: the AP that
  // comes back meanwhile, and in the king's battle a recovery that the list's answer, begun before it, cannot hold.
  followsBattleAp = state && record->GuildUserId == MyGuildUserId();
  // Mates take their AP from the record, but during a battle the maximum comes from the battle's
  // state for every row updated here. Without that state both numbers come from the record.
  ShowAp(followsBattleAp ? state->ActionPoint : record->Ap, state ? state->MaxActionPoint : record->MaxAp);
  Activate(row, "Status/Joined/Joined", record->Joined);
  Activate(row, "Status/Joined/NotJoined", !record->Joined);
  if (const auto hearts = row->Find("Status/HeartsRoot")) {
    // Hearts and subbreaks are looked up in different tables by different ids, which is all the
    // two lambdas differ in.
    FillBreaks(hearts, record->Hearts, record->Hearted,
               [](const GuildMemberListItem::HeartInfo& info) { return Heart::Find(info.HeartId); });
    Activate(hearts, "Hearts/Yet", !record->Hearted);
    Activate(hearts, "Hearts/Done", record->Hearted);
  }
  if (const auto subbreaks = row->Find("Status/SubbreaksRoot")) {
    FillBreaks(subbreaks, record->Subbreaks, record->Subbreaked,
               [](const GuildMemberListItem::SubbreakInfo& info) { return Subbreak::Find(info.SubbreakId); });
    Activate(subbreaks, "Subbreaks/Yet", !record->Subbreaked);
    Activate(subbreaks, "Subbreaks/Done", record->Subbreaked);
  }
}

// The callers compare one tab with each of the three values, so one flag at most is true. The
// cheer and AP parts go with the status tab, because the heart tabs use their room.
void MemberListItemCtrl::ChangeUI(bool isHeartsUI, bool isSubbreaksUI, bool isState) {
  const Ref<SceneObject> row = Object();
  Activate(row, "Status/HeartsRoot", isHeartsUI);
  Activate(row, "Status/SubbreaksRoot", isSubbreaksUI);
  Activate(row, "Status/TotalParameter", isState);
  Activate(row, "Status/Yell", isState);
  Activate(row, "Status/AP", isState);
}

// Prepares the popup and starts making the rows, without asking the server. The battle and the
// type are stored before MakeRows starts, as AddRow reads guildBattle.
void MemberListPopup::InitMemberListPopup(const Rec<GuildBattle>& battle, MEMBER_LIST_TYPE type,
                                          Ref<SceneObject> gaugeGroup, std::function<void()> close) {
  guildBattle = battle;
  memberListType = type;
  gauges = gaugeGroup;
  onClose = std::move(close);
  tabState = TAB_STATE::StatusInfo;
  const Rec<Guild> own = User::Me()->JoinedGuild();
  AllyGuildNameLabel->SetText(own ? own->Label : PlayerText());
  RecList<GuildUser> enemies;
  // In the king's event there is no enemy guild to list: enemies stays empty and the enemy's name
  // is left unset.
  if (!GuildBattleEventKing::InTerm()) {
    if (const Rec<GuildBattleMatch> enemy = EnemyExt::AsMatch(battle->Enemy)) {
      EnemyGuildNameLabel->SetText(enemy->Guild() ? enemy->Guild()->Label : PlayerText());
      // Empty places are dropped, because AddRow reads each member without a check. Positions in
      // this list can therefore differ from those in MatchedGuildUsers.
      enemies = Seq::Where(enemy->MatchedGuildUsers(), [](const Rec<GuildUser>& member) { return member != nullptr; });
    }
  }
  const RecList<GuildUser> allies =
      Seq::Where(battle->MatchedGuildUsers(), [](const Rec<GuildUser>& member) { return member != nullptr; });
  makingRows = MakeRows(allies, enemies);
  if (type == MEMBER_LIST_TYPE::GuildBattlePrepare) {
    CenterGuildName();
    // A negative distance moves up. The list grows by 60 and rises by 30, so with its origin at
    // the centre the lower edge stays put and the upper one gains the full 60, the distance the
    // tabs and the caption rise too.
    KsCommon::MoveDown(AllyListRoot, -(PREPARE_LIST_GROWTH / 2));
    AllyListRoot->SetSize(AllyListRoot->Size() + Vec2(0, PREPARE_LIST_GROWTH));
    KsCommon::MoveDown(TabButtonsRoot, -PREPARE_LIST_GROWTH);
    // With no gauges above the tabs, the guild's name takes their row, and the caption rises with the tabs so that the
    // longer list leaves it clear.
    AllyGuildNameLabelRoot->SetLocalY(MemberListHeaderGaugeRoot->LocalPosition().y);
    KsCommon::MoveDown(AllyMemberListInfoLabel->Object(), -PREPARE_LIST_GROWTH);
    AllyListTable->Reposition();
  }
  showBattleJoinNotification();
}

// Takes the lists by value: the routine goes on after its caller has returned, and its own copies
// have to last until the final row. The allies' rows are finished before the enemies' begin.
Routine MemberListPopup::MakeRows(RecList<GuildUser> allies, RecList<GuildUser> enemies) {
  const auto rows = [this](const RecList<GuildUser>& members, bool isEnemy) {
    return RowFeed::Fill(this, members.size(), Guild::MAX_MEMBERS,
                         isEnemy ? "The enemy's member list" : "The member list",
                         [this, members, isEnemy](std::size_t index) { AddRow(members[index], isEnemy); });
  };
  co_await Ended(rows(allies, false));
  co_await Ended(rows(enemies, true));
}

// Makes one row under the table of its side. Only allies get a cheer handler.
void MemberListPopup::AddRow(const Rec<GuildUser>& member, bool isEnemy) {
  const Ref<SceneObject> row = MemberListItemTemplate.Instantiate((isEnemy ? EnemyListTable : AllyListTable)->Object());
  MemberListItemCtrl::Cheer onCheer;
  if (!isEnemy) onCheer = Bind(this, &MemberListPopup::cheer);
  row->Get<MemberListItemCtrl>()->Init(guildBattle, member, isEnemy, onCheer);
  if (const auto face = row->Find("Status/CharaThumbnail")) {
    // Without a leader card the picture keeps what the template shows.
    if (member->LeaderCard())
      ImageDownloadManager::LoadTexture(member->LeaderCard(), CARD_PING_TYPE::FaceUp, face->Get<Picture>());
  }
  // Both sides share this one map, so code meant for one side has to sort the rows out itself, as
  // TurnMemberUI does.
  GuildUserId2MemberListItem[member->Id] = row;
}

void MemberListPopup::GrayOutTapped(std::function<void()> action) { GrayOut->onClick.Set(Bind(this, action)); }

namespace {

// The newest entry of the running battle's log, none when the battle is over or shows none.
std::optional<std::int64_t> NewestLogOfTheRunningBattle() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattle> battle = state ? state->GuildBattle : nullptr;
  if (!battle || battle->IsBattleEnd()) return std::nullopt;
  // Looks through the whole log without relying on its order, and skips empty entries: ids 7, 12,
  // 9 give 12.
  std::optional<std::int64_t> newest;
  for (const Rec<GuildBattleLog>& log : battle->Logs) {
    if (log && (!newest || log->Id > *newest)) newest = log->Id;
  }
  return newest;
}

}  // namespace

void MemberListPopup::Update() {
  // The battle keeps the list made, and shows and hides its root.
  if (memberListType != MEMBER_LIST_TYPE::GuildBattle || !listedAtLog || following.IsRunning()) return;
  // A hidden list asks nothing. Its old listedAtLog stays, so a log that has moved on meanwhile is
  // noticed once the root is shown again.
  if (!MemberListPopupRoot->ActiveInHierarchy()) return;
  // Rows still being made would miss the answer. The pause counts from the last asking: asked at
  // 10.0, a log entry at 11.0 leads to the next asking at 13.0 or later, however many entries come
  // in between.
  if (makingRows.IsRunning() || Clock::Time() - lastAsked < FOLLOW_SECONDS) return;
  // The scan of the log comes last, behind the cheaper checks. A battle that has ended gives no
  // value, which ends the asking.
  const std::optional<std::int64_t> newest = NewestLogOfTheRunningBattle();
  if (newest && *newest != *listedAtLog) following = FollowTheBattle();
}

// The time is noted before the request goes out, so a failed one also waits out the pause. As a
// failure leaves listedAtLog unchanged, Update then finds the same difference and asks again.
Routine MemberListPopup::FollowTheBattle() {
  lastAsked = Clock::Time();
  const bool king = GuildBattleEventKing::InTerm();
  const Data answer = co_await (king ? GuildBattlesApi::Ally({}, {}, true) : GuildBattlesApi::Users({}, {}, true));
  // A list closed meanwhile stays closed, and asks again as it opens.
  if (!answer.HasValue() || ApiCommon::HasError(answer) || !MemberListPopupRoot->ActiveInHierarchy()) co_return;
  showMemberListPopup(answer);
}

// Asks for the list and opens it on the given side. On an error the popup stays as it was.
Routine MemberListPopup::ShowMemberListPopupWithConnect(bool isEnemy) {
  lastAsked = Clock::Time();
  const Data answer = co_await (GuildBattleEventKing::InTerm() ? GuildBattlesApi::Ally() : GuildBattlesApi::Users());
  if (ApiCommon::HasError(answer)) co_return;
  // The answer goes to the rows, which a long list makes over a few frames.
  co_await Ended(makingRows);
  showMemberListPopup(answer);
  // Comes after the answer is applied, so that the table is laid out with the rows' new names and
  // the tab is set on filled rows.
  isEnemy ? TurnToEnemyMemberList() : TurnToAllyMemberList();
}

// An unset listedAtLog means no battle answer has been applied, so the list is asked for anew. The
// preparation never sets it and so takes this path each time. Otherwise the rows are still filled
// and showing the root is enough; Update catches up with the log.
Routine MemberListPopup::ShowAgain() {
  if (!listedAtLog) {
    co_await ShowMemberListPopupWithConnect(false);
    co_return;
  }
  if (gauges) {
    // The gauges are put back under this header before they are placed, since a local position
    // counts from the parent.
    gauges->SetParent(MemberListHeaderGaugeRoot);
    gauges->SetLocalPosition({0, 0, 0});
  }
  MemberListPopupRoot->SetActive(true);
}

// Applies one answer to the rows and shows the list. It can run again on the same rows: the texts,
// marks and handlers are set afresh, and the open tab is kept. Records without a row are passed
// over, so the rows have to be complete beforehand.
void MemberListPopup::showMemberListPopup(const Data& answer) {
  if (gauges) {
    gauges->SetParent(MemberListHeaderGaugeRoot);
    gauges->SetLocalPosition({0, 0, 0});
  }
  const Rec<GuildBattlesApi::UsersAnswer> read = AnswerOf<GuildBattlesApi::UsersAnswer>(answer);
  // An answer that leaves the number out counts as no cheers left.
  const int remaining = read->RemainCheers.value_or(0);
  if (memberListType == MEMBER_LIST_TYPE::GuildBattle) {
    // An empty log is stored as 0, not as unset, because Update and ShowAgain take a set value to
    // mean that an answer has been applied.
    listedAtLog = NewestLogOfTheRunningBattle().value_or(0);
    const Ref<GuildDataManager> state = GuildDataManager::Instance();
    // The battle's state is brought up to date before the rows, as UpdateState reads the player's
    // AP from it.
    state->TakePlayersAp();
    state->RecoverApForEventKing(answer);
    state->TakeRemainCheers(remaining);
  }
  const std::int64_t myId = MyGuildUserId();
  // Runs once for each side, and the numbering starts at 0 again each time.
  const auto apply = [&](const Data& list, bool isEnemy) {
    int count = 0;
    const RecList<GuildMemberListItem> records = RowFeed::First<GuildMemberListItem>(
        list, Guild::MAX_MEMBERS, isEnemy ? "The enemy's member answer" : "The member answer");
    for (const Rec<GuildMemberListItem>& record : ReOrderGuildMemberListItems(records)) {
      const auto found = GuildUserId2MemberListItem.find(record->GuildUserId);
      if (found == GuildUserId2MemberListItem.end() || !found->second) continue;
      const Ref<SceneObject>& row = found->second;
      // Zeros pad the names to one width, so that sorting them as text gives the order of the
      // records: unpadded, 10 would come before 9. The number is taken after the check above, so a
      // record without a row leaves no gap.
      row->SetName(Format("{0:000000000000000000000000}", count++));
      // An enemy's row takes just the joined mark from the answer.
      if (isEnemy) {
        Activate(row, "Status/Joined/Joined", record->Joined);
        Activate(row, "Status/Joined/NotJoined", !record->Joined);
        continue;
      }
      const Ref<MemberListItemCtrl> item = row->Get<MemberListItemCtrl>();
      item->UpdateState(record);
      item->ChangeUI(tabState == TAB_STATE::Hearts, tabState == TAB_STATE::Subbreaks,
                     tabState == TAB_STATE::StatusInfo);
      setHeartInfoOpen(record, row->Find("Status/HeartsRoot/DetailButton"), false);
      setHeartInfoOpen(record, row->Find("Status/SubbreaksRoot/DetailButton"), true);
      if (record->GuildUserId != myId) {
        // The three conditions keep the buttons apart. With 2 cheers left, a mate not yet cheered
        // shows the cheer button; with 0 left, the one for no remaining cheers. A mate already
        // cheered shows the mark for it, whatever is left.
        Activate(row, "Status/Yell/YellButton", !record->Cheered && remaining > 0);
        Activate(row, "Status/Yell/YellButtonAlready", record->Cheered);
        Activate(row, "Status/Yell/NoRemainYellButton", remaining == 0 && !record->Cheered);
      }
    }
  };
  apply(read->Users ? read->Users->Ally : Data(), false);
  apply(read->Users ? read->Users->Enemy : Data(), true);
  if (GlobalSetting::IsNotifyBattleJoinOpenAt()) updateBattleJoinNotification(read->Notified);
  // The root is shown last, when the rows already hold the answer.
  MemberListPopupRoot->SetActive(true);
}

// Indices up to 4 keep the order they came in and stay ahead, whatever their power; the others
// follow by falling TotalAtkDfn. Indices 0, 5, 6, 7 with totals 10, 20, 50, 20 come out as 0, 6,
// 5, 7: the stable sort keeps 5 before 7 on equal totals. The given list is not changed.
RecList<GuildMemberListItem> MemberListPopup::ReOrderGuildMemberListItems(const RecList<GuildMemberListItem>& items) {
  RecList<GuildMemberListItem> front, back;
  for (const Rec<GuildMemberListItem>& item : items) (item->Index <= 4 ? front : back).push_back(item);
  std::stable_sort(back.begin(), back.end(),
                   [](const auto& a, const auto& b) { return a->TotalAtkDfn > b->TotalAtkDfn; });
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

void MemberListPopup::EachRow(const std::function<void(const Ref<SceneObject>&)>& act) const {
  for (const auto& [id, row] : GuildUserId2MemberListItem) {
    if (row) act(row);
  }
}

// Shows the player's side again on the tab it was left at, since TurnToEnemyMemberList doesn't
// touch tabState.
void MemberListPopup::TurnToAllyMemberList() {
  for (SceneObject* shown :
       {&*AllyGuildNameLabelRoot, &*AllyListRoot, &*TabButtonsRoot, &*battleJoinNotificationRoot}) {
    shown->SetActive(true);
  }
  AllyMemberListInfoLabel->Object()->SetActive(true);
  EnemyGuildNameLabelRoot->SetActive(false);
  EnemyListRoot->SetActive(false);
  ShowAllyMemberListButton->SetActive(false);
  // The way to the enemy's list is open only in a battle outside the king's event; the preparation
  // offers none.
  ShowEnemyMemberListButton->SetActive(memberListType == MEMBER_LIST_TYPE::GuildBattle &&
                                       !GuildBattleEventKing::InTerm());
  TurnMemberUI(tabState);
  AllyListTable->Reposition();
}

void MemberListPopup::TurnToEnemyMemberList() {
  for (SceneObject* hidden :
       {&*AllyGuildNameLabelRoot, &*AllyListRoot, &*TabButtonsRoot, &*battleJoinNotificationRoot}) {
    hidden->SetActive(false);
  }
  AllyMemberListInfoLabel->Object()->SetActive(false);
  EnemyGuildNameLabelRoot->SetActive(true);
  EnemyListRoot->SetActive(true);
  ShowAllyMemberListButton->SetActive(memberListType == MEMBER_LIST_TYPE::GuildBattle);
  ShowEnemyMemberListButton->SetActive(false);
  // This reaches the allies' rows too. They are hidden meanwhile, and TurnMemberUI sets their
  // parts again on the way back.
  EachRow([this](const Ref<SceneObject>& row) {
    Activate(row, "Status/HeartsRoot", false);
    Activate(row, "Status/SubbreaksRoot", false);
    Activate(row, "Status/TotalParameter", true);
    Activate(row, "Status/Yell", false);
    Activate(row, "Status/AP", false);
    if (const auto joined = row->Find("Status/Joined")) joined->SetLocalX(StatusJoinedX);
    if (const auto position = row->Find("Status/Position")) position->SetLocalX(StatusPositionX);
  });
  EnemyListTable->Reposition();
}

// Stores the tab, so that later answers and a return from the enemy's list keep to it, then sets
// the allies' rows to match.
void MemberListPopup::TurnMemberUI(TAB_STATE tab) {
  tabState = tab;
  // The enum's number is the tab's number, so the values of TAB_STATE have to follow the order of
  // the tabs.
  tabCtrl->setSelectTab(static_cast<int>(tab));
  const bool state = tab == TAB_STATE::StatusInfo;
  for (const auto& [id, row] : GuildUserId2MemberListItem) {
    // Enemy rows lie in the same map and are told apart by their table; they keep the status
    // layout.
    if (!row || !row->IsWithin(*AllyListTable->Object())) continue;
    row->Get<MemberListItemCtrl>()->ChangeUI(tab == TAB_STATE::Hearts, tab == TAB_STATE::Subbreaks, state);
    // The header gives both layouts the same default places, so the marks shift between tabs only
    // where these fields are set to other values.
    if (const auto joined = row->Find("Status/Joined")) joined->SetLocalX(state ? StatusJoinedX : HeartsJoinedX);
    if (const auto position = row->Find("Status/Position"))
      position->SetLocalX(state ? StatusPositionX : HeartsPositionX);
  }
  AllyMemberListInfoLabel->SetText(state ? "エールでお互いにAP5回復" : "仲間のドラゴンを確認");
  AllyListTable->Reposition();
}

// Binds the detail button to the newest record. It runs for each applied answer, so that the popup
// opens with the latest hearts and joined mark.
void MemberListPopup::setHeartInfoOpen(const Rec<GuildMemberListItem>& record, const Ref<SceneObject>& button,
                                       bool isSub) {
  if (!button) return;
  // The record's Index counts places in the unfiltered list, empty ones included. With members A,
  // empty, B, index 2 is B; in the list without empty places it would point past the end. An index
  // out of range or an empty place leaves the button as it was.
  const auto& members = guildBattle->MatchedGuildUsers();
  const Rec<GuildUser> member =
      record->Index >= 0 && record->Index < static_cast<int>(members.size()) ? members[record->Index] : nullptr;
  if (!member) return;
  const Rec<GuildBattleSchedule> next = GuildBattleSchedule::NextBattle(true);
  // With no next battle the rule stays null and is handed to the popup like that.
  const Rec<GuildBattleSpecialRuleSchedule> rule =
      next ? GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(next->StartAt(), next->Id) : nullptr;
  const bool front = guildBattle->IsFront(member);
  // The lambda holds its own copies, as the click comes long after this method has returned.
  // Whether the member is in front is settled now, not at the click.
  button->Get<Button>()->onClick.Set(Bind(this, [record, member, rule, front, isSub] {
    ScreenOf<MemberHeartsPopup>::Args args{.name = member->Label,
                                           .userId = member->UserId,
                                           .leader = member->LeaderCard(),
                                           .joined = record->Joined,
                                           .front = front,
                                           .rule = rule};
    if (isSub) {
      args.subbreaks = record->Subbreaks;
      args.used = record->Subbreaked;
    } else {
      args.hearts = record->Hearts;
      args.used = record->Hearted;
    }
    PopupManager::CreatePopup<MemberHeartsPopup>(std::move(args));
  }));
}

void MemberListPopup::CenterGuildName() { AllyGuildNameLabelRoot->SetLocalX(0); }

void MemberListPopup::cheer(std::int64_t userId) { CheerImpl(userId); }

// The cheer's answer is read like the list's, so one cheer refreshes all rows and the remaining
// count. The popup may be gone by the time the answer comes, hence the check before any member is
// used.
Routine MemberListPopup::CheerImpl(std::int64_t userId) {
  const Data answer = co_await GuildBattlesApi::Cheer(userId);
  if (ApiCommon::HasError(answer) || !Alive()) co_return;
  co_await Ended(makingRows);
  showMemberListPopup(answer);
}

void MemberListPopup::showBattleJoinNotification() {
  const bool open = GlobalSetting::IsNotifyBattleJoinOpenAt();
  // Without the notice button the tabs move to the middle.
  if (memberListType == MEMBER_LIST_TYPE::GuildBattlePrepare || !open) {
    TabButtonsRoot->SetLocalX(0);
    // The button itself is hidden rather than its root, since TurnToAllyMemberList switches the
    // root on each time.
    battleJoinNotificationButtonSprite->Object()->SetActive(false);
  } else {
    battleJoinNotificationButtonSprite->Object()->SetActive(true);
  }
}

// Called with an answer's flag or from the notice popup, whose request may end after this popup
// has gone. A flag of false makes the button usable but leaves its sprite alone.
void MemberListPopup::updateBattleJoinNotification(bool notified) {
  if (!Alive()) return;
  if (notified) {
    if (const auto sprite = battleJoinNotificationButtonSprite->Object()->Get<Sprite>()) {
      sprite->SetSprite(SPRITE_NAME_BATTLE_JOIN_NOTIFIED_BUTTON);
    }
  }
  battleJoinNotificationButtonSprite->SetInteractable(!notified);
}

void MemberListPopup::OnClickNotifyBattleJoin() {
  const std::function<void(bool)> callback = Bind(this, &MemberListPopup::updateBattleJoinNotification);
  PopupManager::CreatePopup<GuildBattleJoinNotificationPopup>({.onNotified = callback});
}

// A handler given at the start replaces the usual closing altogether, so the owner decides what
// happens to the list; without one the base class closes it.
void MemberListPopup::OnClickClose() {
  if (onClose) return onClose();
  Base::OnClickClose();
}

void GuildBattleJoinNotificationPopup::Init(Params param) {
  descriptionLabel->SetText(
      "以下の通知をギルドメンバーに送ります\n「ギルメンがバトルに参加しています。一緒に戦おう!!」\n"
      "[FFABAB]（ギルドで1度のみ送ることができます）[-]");
  callbackNotifiedBattleJoin = ArgsOf<GuildBattleJoinNotificationPopup>(param).onNotified;
}

void GuildBattleJoinNotificationPopup::OnClickNotifyBattleJoin() {
  // The popup closes before the request is answered, so the lambdas below hold this copy and not
  // the popup itself.
  const std::function<void(bool)> callback = callbackNotifiedBattleJoin;
  GuildBattlesApi::NotifyBattleJoin(
      [callback](const Data&) {
        // The player is told even when no callback was given.
        KsDialogManager::ShowDialog("\n\n通知を送りました\n\n");
        if (callback) callback(true);
      },
      // The server refuses a second notice, as a guild sends one only, with a code that says so: the button then says
      // it was sent. Any other refusal, or a request lost on its way, sent nothing, and the button stays for another
      // try.
      [callback](const Data& answer) {
        if (callback && ApiCommon::ErrorCode(answer) == JOIN_NOTICE_ALREADY_SENT) callback(true);
      });
  // Closes at once without waiting for the answer, which also keeps the button from being tapped
  // for a second request.
  Close();
}

}  // namespace olvane
