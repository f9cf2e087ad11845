#include "guild/guild_page.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/counts.h"
#include "base/format.h"
#include "base/sequences.h"
#include "common/banners/banner_ctrl.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guild/grade/guild_grade_border_ctrl.h"
#include "guild/member/list_item_member_ctrl.h"
#include "model/core/answer.h"
#include "model/core/model_loader.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_summary.h"
#include "model/guild/guild_trophy.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/other_guild.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_social.h"
#include "model/social/rating_setting.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"
#include "social/decoration_ctrl.h"

namespace olvane {
namespace {

constexpr float WEEK_LOOK_SECONDS = 1;

}  // namespace

DEFINE_COMPONENT(GuildPage,
                 FIELDS(MemberLoopCtrlTemplate, guildGradeBorderCtrlTemplate, guildChatCtrlTemplate,
                        ListItemMemberCtrlTemplate),
                 ACTIONS(ChangeTabGuildInfo, ChangeTabTalk, ChangeTabMember, OnClickBattleHistory,
                         OnClickGuildMissionButton, OnClickPositionButton, OnClickGuildSearchButton, OnClickUserSearch,
                         OnPushNotification, OnClickGuildShop, OnClickChangeGuildNamePopup,
                         OnClickApprovalSelectedButton, OnClickGuildMasterChangeButton, OnClickTrophy, OnClickHelloAll,
                         OnClickStandUpButton, ApplyToOtherGuild, OnClickGuildJoinGrayBtn, OnClickUserSearchOrder));

NamedAction GuildPage::CreateCallbackList(std::string_view methodName) {
  return KsCommon::CreateCallbackList(Ref<Component>(this), methodName);
}

Rec<GuildUser> GuildPage::MyMember() const {
  const Rec<User> me = User::Me();
  return me ? me->GuildUser() : nullptr;
}

bool GuildPage::isMyGuild() const {
  const Rec<GuildUser> mine = MyMember();
  return _otherGuild && mine && mine->GuildId == _otherGuild->Id;
}

bool GuildPage::HasRepresentTrophy() const { return _otherGuild && _otherGuild->RepresentGuildTrophy(); }

std::string_view GuildPage::RatingFontPath() const { return RatingSetting::PATH_RATING_FONT_GUILD; }

BG_KIND GuildPage::GetBgKind() const { return HasRepresentTrophy() ? BG_KIND::Guild_Trophy : BG_KIND::Guild; }

Coroutine<bool> GuildPage::BeforeInit(ChangeParams param) {
  const Data answer = co_await GuildsApi::Show(ArgsOf<GuildPage>(*param).guildId);
  if (ApiCommon::HasError(answer)) co_return false;
  // An answer that cannot be read, or that holds no guild, leaves the page with nothing to show: the page manager
  // tells the player so, as of a failed connection, where a page that said nothing left the tap without a word.
  const Rec<OtherGuild> shown = AnswerOf<GuildsApi::ShowAnswer>(answer)->Guild;
  if (!shown) throw DataError("The guild's answer holds no guild");
  Prepare(*param, shown);
  co_return true;
}

Routine GuildPage::Init(Params param) {
  tabState = ArgsOf<GuildPage>(param).tabState;
  basePositionX = 50;
  diffFromPreFrame = 0;
  isAutoLoop = true;
  // Outside any guild there is no member row: the player then has no guild to compare with.
  if (const Rec<GuildUser> mine = MyMember()) _prevMyGuildId = mine->GuildId;
  bannerCtrl->UpdateBanner();
  _otherGuild = Prepared<Rec<OtherGuild>>(param);
  askedGuildId = ArgsOf<GuildPage>(param).guildId;
  LoadGuild();
  ModelLoader::Reloaded().Add(this, [this](const std::vector<std::string>& reloaded) { FollowSummary(reloaded); });
  FollowTheWeek();
  if (isMyGuild()) {
    trophyMyGuildPadding->SetActive(HasRepresentTrophy());
    // Entered on the talk tab, this second fill brings the stamps that the guild owns.
    DispTalk();
  }
  MemberScroll->SetActive(false);
  MainTable->Object()->SetActive(false);
  co_await Base::Init(param);
}

Routine GuildPage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  if (HasRepresentTrophy()) {
    if (const Ref<SceneObject> background = Root()->Find("CommonBG")) {
      co_await ImageDownloadManager::LoadTexture(BG_KIND::Guild_Trophy, background->Get<Picture>());
      if (!isMyGuild()) {
        const Vec3 at = background->LocalPosition();
        background->SetLocalPosition({at.x, 35, at.z});
      }
    }
  }
  MemberScroll->SetActive(true);
  MainTable->Object()->SetActive(true);
  // Come back to from the positions, the rows show the seats as they now stand.
  for (const Ref<ListItemMemberCtrl>& row : MemberGrid->Object()->GetAllInChildren<ListItemMemberCtrl>()) {
    row->ShowPosition();
  }
  KeepRoomForTalk();
  if (const std::optional<float> scrolled = ArgsOf<GuildPage>(param).scrollY) {
    ScrollPanel->SetPosition({0, *scrolled});
  } else if (tabState == TAB_STATE::Talk) {
    BringTalkIntoView();
  }
}

float GuildPage::ScrolledY() const { return ScrollPanel->Position().y; }

void GuildPage::LoadGuild() {
  MemberNum = static_cast<int>(_otherGuild->GuildUsers().size());
  MemberMaxNum = CappedCount(std::max(_otherGuild->Capacity, MemberNum), Guild::MAX_MEMBERS, "A guild page's places");
  isAutoLoop = isMyGuild();
  DispCommonInfo();
  DispGuildInfo();
  tab2->SetActive(!isMyGuild());
  tab3->SetActive(isMyGuild());
  ChangeTab(tabState);
  if (tabState == TAB_STATE::Talk) DispTalk();
  if (tabState == TAB_STATE::Member) DispMember();
}

void GuildPage::DispCommonInfo() {
  const bool mine = isMyGuild();
  OthorGuildName->SetActive(!mine);
  MyGuildNameSpaceA->SetActive(mine);
  MyGuildNameSpaceZ->SetActive(mine);
  MyGuildNameSpaceZ2->SetActive(false);
  ZZ_OtherGuild->SetActive(!mine);
  GuildNameLabel->SetText(_otherGuild->Label);
  MyGuildNameLabel->SetText(_otherGuild->Label);
  if (HasRepresentTrophy()) {
    MyGuildNameSpaceZ->SetActive(false);
    MyGuildNameSpaceZ2->SetActive(mine);
    trophieRoot->SetActive(true);
    DecorationCtrl::Create(trophieRoot)->Init(_otherGuild->RepresentGuildTrophy(), false);
  }

  RecList<GuildUser> members = _otherGuild->GuildUsers();
  std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
    return std::pair(a->AtkDfnSumAdd(), a->AtkDfnSum) > std::pair(b->AtkDfnSumAdd(), b->AtkDfnSum);
  });
  const auto makeCell = [this, members, mine](std::size_t i) {
    const Ref<class MemberLoopCtrl> cell = MemberLoopCtrlTemplate.Instantiate<class MemberLoopCtrl>(MemberScroll);
    cell->Init(i < members.size() ? members[i] : nullptr, mine);
    cell->Object()->SetName(Format("member_loop_id_{0:000}", i));
    MemberLoopCtrlIns.push_back(cell);
  };
  RowFeed::Fill(this, static_cast<std::size_t>(MemberMaxNum), Guild::MAX_MEMBERS, "A guild page's places", makeCell,
                [this] { PlaceCells(); });
}

void GuildPage::ShowSummary(const Rec<GuildSummary>& summary) {
  maxRatingLabel->SetText(summary ? summary->GetMaxRating() : GuildSummary::DEFAULT_RATING);
  totalWinLabel->SetText(Extentions::ToCommaString(summary ? summary->WinsCount : 0));
  totalLoseLabel->SetText(Extentions::ToCommaString(summary ? summary->LosesCount : 0));
  totalDrawLabel->SetText(Extentions::ToCommaString(summary ? summary->DrawsCount : 0));
  currentWinLabel->SetText(Extentions::ToCommaString(summary ? summary->CurrentWinsCount : 0));
  currentLoseLabel->SetText(Extentions::ToCommaString(summary ? summary->CurrentLosesCount : 0));
  currentDrawLabel->SetText(Extentions::ToCommaString(summary ? summary->CurrentDrawsCount : 0));
  maxGetBpLabel->SetText(Extentions::ToCommaString(summary ? summary->MaxGainedBp : 0));
  maxDamageLabel->SetText(Extentions::ToCommaString(summary ? summary->MaxDamage : 0));
}

// The page's guild is the one its answer sent, the summary of its battles with it. The player's own guild's summary
// comes again with any answer once the server's figures have moved (a battle's result, the week begun on Monday, a
// new term): the information tab then shows that one, as the page opened now would, and so does its grade panel.
void GuildPage::FollowSummary(const std::vector<std::string>& reloaded) {
  if (!isMyGuild() || std::ranges::find(reloaded, "guild_summaries") == reloaded.end()) return;
  const Rec<GuildSummary> now = GuildSummary::FirstBy("GuildId", _otherGuild->Id);
  if (!now) return;
  ShowSummary(now);
}

// The week's records are the server's of that week. Once it has turned, on Monday, the page shows the new week, which
// has seen no battle yet, at once, and asks for its guild again to show what the server holds now, as the page opened
// now would: no other answer brings another guild's summary, nor need one come soon for the player's own.
Routine GuildPage::FollowTheWeek() {
  while (_otherGuild) {
    const DateTime now = Times::Now();
    const int sinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
    const DateTime turn = DateTime(now.Date().Ticks()) + TimeSpan(7 - sinceMonday, 0, 0, 0);
    while (Times::Now() < turn) co_await NextFrame();
    for (const Ref<GuildGradeBorderCtrl>& panel : guildGradeBorderRoot->GetAllInChildren<GuildGradeBorderCtrl>()) {
      panel->ShowWeekBegun();
    }
    // Asked while the page stands in front, free.
    while (!Object()->ActiveInHierarchy() || PopupManager::GetPopupCount() > 0 || KsDialogManager::IsDialogShowing() ||
           KsDialogManager::IsAlertShowing()) {
      co_await Seconds(WEEK_LOOK_SECONDS);
    }
    // A refused ask, or an answer that is not of the page's guild, leaves the page as it stands until the next turn.
    const Data answer = co_await GuildsApi::Show(askedGuildId);
    if (ApiCommon::HasError(answer)) continue;
    const Rec<OtherGuild> shown = AnswerOf<GuildsApi::ShowAnswer>(answer)->Guild;
    if (!shown || shown->Id != _otherGuild->Id) continue;
    _otherGuild = shown;
    ShowSummary(shown->GuildSummary());
    for (const Ref<GuildGradeBorderCtrl>& panel : guildGradeBorderRoot->GetAllInChildren<GuildGradeBorderCtrl>()) {
      panel->ShowResults(shown->GuildSummary());
    }
    // The answer brings the talk too, whose unread lines the tab's badge counts; the open talk keeps its own.
    if (isMyGuild() && tabState != TAB_STATE::Talk) ShowTalk(shown->GuildMessages(), {});
  }
}

void GuildPage::DispGuildInfo() {
  guildGradeBorderCtrlTemplate.Instantiate<GuildGradeBorderCtrl>(guildGradeBorderRoot)->Init(_otherGuild);
  usersCountLabel->SetText(Extentions::ToCommaString(_otherGuild->UsersCount));
  maxUsersCountLabel->SetText(Extentions::ToCommaString(_otherGuild->Capacity));
  passDaysLabel->SetText(Format("{0:#,0}日", _otherGuild->PassDays()));
  medalCountLabel->SetText(Extentions::ToCommaString(_otherGuild->GuildTrophiesCount));
  atkDfnAvgLabel->SetText(Extentions::ToCommaString(_otherGuild->AtkDfnAvg()));
  ShowSummary(_otherGuild->GuildSummary());
  guildMoneyLabel->SetText(Extentions::ToCommaString(_otherGuild->GuildPenny));
  isAutoApproval = _otherGuild->AutoApproval;
  isAutoApprovalTop = _otherGuild->AcceptRequestAtTop;

  const std::vector<Ref<SceneObject>> menus{GuildMissionFrame, GuildMissionFrameZz, GuildMenuFrame,    GuildMenuFrameZz,
                                            MasterMenuAuthor,  FriendMenuAuthor,    MasterMenuAuthorZz};
  if (isMyGuild()) {
    const Rec<GuildUser> mine = MyMember();
    PushNotification->SetActive(false);
    for (const Ref<SceneObject>& menu : menus) menu->SetActive(true);
    MasterMenuAuthor->SetActive(mine->HasGuildMasterRole());
    MasterMenuAuthorZz->SetActive(mine->HasGuildMasterRole());
    GuildMasterChangeButtonInMasterMenu->SetActive(mine->Leader);
    if (!mine->Leader) {
      GuildMasterChangeButton->SetActive(false);
      ChangeGuildNameButtonInMasterMenu->SetActive(true);
      const Vec3 at = ChangeGuildNameButtonInMasterMenu->LocalPosition();
      ChangeGuildNameButtonInMasterMenu->SetLocalPosition({0, at.y, at.z});
    }
    StandUpInFriendMenuButton->SetActive(!mine->Leader);
    // A menu with none of its buttons left would stand as an empty panel.
    FriendMenuAuthor->SetActive(StandUpInFriendMenuButton->ActiveSelf() || GuildMasterChangeButton->ActiveSelf());
    JoinButtons->SetActive(false);
  } else {
    for (const Ref<SceneObject>& menu : menus) menu->SetActive(false);
    JoinButtons->SetActive(true);
    const bool allowed = _otherGuild->AcceptRequestAtTop;
    const bool automatic = _otherGuild->AutoApproval;
    AutoJoinButton->SetActive(allowed && automatic);
    ApprovalJoinButton->SetActive(allowed && !automatic);
    AutoJoinButtonOff->SetActive(!allowed && automatic);
    ApprovalJoinButtonOff->SetActive(!allowed && !automatic);
  }
  Reposition();
}

void GuildPage::Reposition() {
  MemberGrid->Reposition();
  MemberTable->Reposition();
  GuildInfoTable->Reposition();
  MainTable->Reposition();
}

void GuildPage::SetTab(TAB_STATE state, bool on) {
  switch (state) {
    case TAB_STATE::GuildInfo:
      guildInfoTab->SetActive(on);
      guildInfoSelected->SetActive(on);
      guildInfoSelected2Tub->SetActive(on);
      return;
    case TAB_STATE::Talk:
      talkTab->SetActive(on);
      talkSelected->SetActive(on);
      if (on) {
        GuildLetter::ReadTalk();
        // The lines that the talk already holds come into view with its tab, and are read from now on, whether or not
        // the newer ones that the tap asks for come.
        readBeforeTalkTab = Setting::Guild::LastCheckedGuildMessageUnixTime();
        if (const Ref<GuildChatCtrl> chat = chatRoot->GetInChildren<GuildChatCtrl>()) chat->MarkRead();
        chatBadgeObj->SetActive(false);
      }
      return;
    case TAB_STATE::Member:
      memberTab->SetActive(on);
      memberSelected->SetActive(on);
      memberSelected2Tub->SetActive(on);
      return;
  }
}

void GuildPage::ChangeTab(TAB_STATE state) {
  tabState = state;
  for (const TAB_STATE tab : {TAB_STATE::GuildInfo, TAB_STATE::Talk, TAB_STATE::Member}) SetTab(tab, tab == state);
  Reposition();
}

void GuildPage::ChangeTabTalk() {
  ChangeTab(TAB_STATE::Talk);
  BringTalkIntoView();
  DispTalk();
}

void GuildPage::ChangeTabMember() {
  ChangeTab(TAB_STATE::Member);
  DispMember();
}

void GuildPage::DispTalk() {
  if (isFirstShow) {
    isFirstShow = false;
    ShowTalk(_otherGuild->GuildMessages(), {});
    return;
  }
  const int limit = GlobalSetting::First() ? GlobalSetting::First()->MaxTalkCount : 0;
  MyGuildsApi::GuildMessages(0, limit, [self = Ref<GuildPage>(this)](const Data& answer) {
    if (!self) return;
    const Rec<MyGuildsApi::GuildMessagesAnswer> read = AnswerOf<MyGuildsApi::GuildMessagesAnswer>(answer);
    self->ShowTalk(read->Messages, read->GuildStampIds);
  });
}

void GuildPage::ShowTalk(RecList<GuildMessage> messages, std::vector<int> stampIds) {
  for (const auto& child : chatRoot->OwnedChildren()) child->Destroy();
  const Ref<GuildChatCtrl> chat = guildChatCtrlTemplate.Instantiate<GuildChatCtrl>(chatRoot);
  chat->Init(std::move(messages), chatBadgeLabel, chatBadgeObj, std::move(stampIds),
             tabState == TAB_STATE::Talk ? readBeforeTalkTab : std::nullopt);
  // The messages on the open tab are being read.
  if (tabState == TAB_STATE::Talk) chatBadgeObj->SetActive(false);
  // The page stays where the tap on the tab put it: the rows that come fill the room kept for them.
  Reposition();
}

void GuildPage::KeepRoomForTalk() {
  const float viewHeight = ScrollPanel->Object()->Box().Size().y;
  talkTab->SetHeight(std::max(0.0f, viewHeight - tab3->Parent()->Box().Size().y));
  Reposition();
}

// The talk needs the room of the page: at the tap on its tab the page stands with its tabs at the top of the view. The
// talk keeps a view's room below them, so that the page stands there from the first frame, before its rows are made
// or its answer comes, and nothing moves under the player's next tap.
void GuildPage::BringTalkIntoView() {
  const Ref<SceneObject> tabs = tab3->Parent();
  const float viewHeight = ScrollPanel->Object()->Box().Size().y;
  KeepRoomForTalk();
  const Vec2 centred = ScrollPanel->PositionThatCenters(*tabs);
  ScrollPanel->SetPosition({0, centred.y + (viewHeight - tabs->Box().Size().y) / 2});
}

void GuildPage::DispMember() {
  CurrentUserCount->SetText(Extentions::ToCommaString(_otherGuild->UsersCount));
  MaxUserCount->SetText(Extentions::ToCommaString(_otherGuild->Capacity));
  searchMemberButton->SetActive(isMyGuild());
  for (const auto& child : MemberGrid->Object()->OwnedChildren()) child->Destroy();
  const RecList<GuildUser> members = GuildUserSortOrder::SortGuildUsers(_otherGuild->GuildUsers(), sortOrder);
  ElmUserSearchOrder->SetText(GuildUserSortOrder::SortOrders().at(static_cast<int>(sortOrder)).label);
  const auto makeRow = [this, members](std::size_t index) {
    const Ref<ListItemMemberCtrl> row =
        ListItemMemberCtrlTemplate.Instantiate<ListItemMemberCtrl>(MemberGrid->Object());
    row->Init(members[index], ListItemMemberCtrl::DISPLAY_TYPE::Normal);
    row->Object()->SetName(Format("member_id_{0:000}", index + 1));
  };
  // A new order's rows replace the old ones, also those still being made.
  memberRows.Stop();
  memberRows = RowFeed::Fill(this, members.size(), Guild::MAX_MEMBERS, "A guild page's members", makeRow,
                             [this] { Reposition(); });
}

void GuildPage::OnClickUserSearchOrder() {
  std::vector<std::string> labels;
  for (const auto& order : GuildUserSortOrder::SortOrders()) labels.push_back(order.label);
  Picker::show(labels, static_cast<int>(sortOrder), [self = Ref<GuildPage>(this)](std::int64_t index) {
    if (!self) return;
    self->sortOrder = GuildUserSortOrder::SortOrders().at(index).order;
    self->DispMember();
  });
}

void GuildPage::DispPersonalInfo(const Rec<GuildUser>& member) {
  if (member == shownMember && (member || showsEmptyCell)) return;
  shownMember = member;
  showsEmptyCell = !member;
  if (!member) {
    RookieBonusBadge->SetActive(false);
    for (Label* label : {&*AtkdfnLabel, &*UserLabel, &*LevelLabel}) label->SetText("-");
    return;
  }
  RookieBonusBadge->SetActive(member->IsRookiePowerBonus());
  AtkdfnLabel->SetText(PowerText(*member));
  UserLabel->SetText(member->Label);
  LevelLabel->SetText(std::to_string(member->Level));
  const Rec<User> me = User::Me();
  if (me && member->UserId == me->Id) isAutoLoop = false;
}

DEFINE_COMPONENT(GuildMemberPane);

void GuildMemberPane::Init(const Rec<User>& user) {
  NameLabel->SetText(user->Label);
  if (const Rec<Card> leader = user->LeaderCard()) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Combined, IconTexture);
  }
}

}  // namespace olvane
