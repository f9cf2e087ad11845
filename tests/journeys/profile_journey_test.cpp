#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <tuple>

#include "deck/open/screens.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "guild/guild_page.h"
#include "model/preferences/setting_social.h"
#include "model/social/letter.h"
#include "model/social/user_block.h"
#include "model/social/user_hello.h"
#include "model/social/user_letter.h"
#include "model/social/user_message.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/web/web_view_page.h"
#include "social/block/screens.h"
#include "social/decoration/screens.h"
#include "social/fav/fav_list_item_ctrl.h"
#include "social/fav/fav_list_page.h"
#include "social/fav/screens.h"
#include "social/fav_actions.h"
#include "social/hello/select_hello_popup.h"
#include "social/messages/message_kind_ctrl.h"
#include "social/messages/message_list_ctrl.h"
#include "social/messages/message_list_item_ctrl.h"
#include "social/profile/profile_page.h"
#include "social/profile/screens.h"
#include "social/screens.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/json_data.h"
#include "units/books/screens.h"
#include "units/display/unit_detail_popup.h"

namespace olvane {
namespace {

using ProfileJourney = JourneyTest;

TEST_F(ProfileJourney, TheOwnProfileEditsItsCommentDeckMedalAndIcon) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>();
  player.Sees("アルト").Shot("profile/own").ScrollTo("招待コード").Shot("profile/own_lower");
  // The own profile offers the player's lists, not a follow or a block of himself.
  std::vector<std::string> ownButtons;
  for (const auto& label : player.Find("OwnButtonsPanel")->GetAllInChildren<Label>()) {
    ownButtons.push_back(label->PlainText());
  }
  EXPECT_EQ(ownButtons, (std::vector<std::string>{"フォロー一覧", "ブロック一覧", "戦績"}));
  player.Type("UserCommentEditInput", "今日も元気にスライム狩り").Tap("コメント保存");
  player.WaitFor([&] { return server.Count("my/update_caption") == 1; });
  EXPECT_EQ(server.Last("my/update_caption").Field("caption"), "今日も元気にスライム狩り");
  player.Tap("閉じる");

  player.Tap("OpenDeckSelector").Tap("ギルドのみ公開").Sees("ギルドのみ公開").Tap("保存");
  player.WaitFor([&] { return server.Count("my/update_deck_open_type") == 1; });
  EXPECT_EQ(server.Last("my/update_deck_open_type").Field("type"), "1");
  player.Tap("閉じる");

  player.Tap("個人勲章");
  WaitForPage<SelectDecorationPage>();
  player.Sees("Sリーグ入賞 第2位").Shot("profile/medals");
  player.Tap(Target("2").In("pagerFooterAnchor")).Sees("decoration_000").Tap(Target("1").In("pagerFooterAnchor"));
  player.Tap(Target("選択").Beside("Zリーグ覇者 第1位"));
  player.WaitFor([&] { return server.Count("my/update_user_title") == 1; });
  player.Sees("個人勲章を変更しました。").Tap("閉じる");
  WaitForPage<ProfilePage>();
  // The medal shown is named beside it, for whoever reads the profile.
  player.Sees("代表勲章").Sees("Zリーグ覇者\n第1位");
  player.ScrollTo("個人勲章").Shot("profile/own_new_medal");

  const auto scrolled = [&] { return player.Find("PageScroll")->Get<ScrollView>()->Position().y; };
  player.ScrollTo("アイコン変更");
  const float atIcon = scrolled();
  ASSERT_GT(atIcon, 100);
  player.Tap("アイコン変更");
  WaitForPage<LeaderIconPage>();
  player.Tap("00000_Unit").Tap("決定");
  player.WaitFor([&] { return server.Count("my/change_leader_card") == 1; });
  WaitForPage<ProfilePage>().Wait(0.8f);
  EXPECT_NEAR(scrolled(), atIcon, 2) << "the page stands where the player left it for the icon";
  player.Shot("profile/own_new_icon");
  // The change keeps the way back.
  player.Back();
  WaitForPage<LeaderIconPage>();
}

// The newest message of each kind is seen when its tab is, and a higher id that the talk popup saved meanwhile stays;
// the greeting letter is read once the three kinds are seen as they were when the profile opened.
TEST_F(ProfileJourney, TheMessageTabsSaveTheNewestMessageSeenAndReadTheGreetingOnceAllAre) {
  using Saved = Setting::MesseageComment;
  constexpr std::int64_t READ_ELSEWHERE = std::int64_t{1} << 40;
  StartGame();
  Saved::SetLastCheckedGuildMemberMessageId(0);
  Saved::SetLastCheckedFriendMemberMessageId(READ_ELSEWHERE);
  Saved::SetLastCheckedOtherMemberMessageId(0);
  const auto greetingUnread = [] { return Letter::IsUnRead(UserLetter::First(&UserLetter::IsHello)); };
  ASSERT_TRUE(greetingUnread());

  player.Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>();
  const Ref<MessageKindCtrl> messages = World::FindComponent<MessageKindCtrl>();
  const int shown = server.Count("users/show");
  const auto newest = [&](MESSAGE_KIND kind) {
    const RecList<UserMessage> list = messages->getUserMessageByKind(kind);
    return list.empty() ? 0 : list.front()->Id;
  };
  for (const MESSAGE_KIND kind : {MESSAGE_KIND::Guild, MESSAGE_KIND::Friend, MESSAGE_KIND::Other}) {
    ASSERT_GT(newest(kind), 0) << "the world gives each kind a message";
  }
  EXPECT_EQ(Saved::LastCheckedGuildMemberMessageId(), newest(MESSAGE_KIND::Guild));
  EXPECT_EQ(Saved::LastCheckedOtherMemberMessageId(), 0);

  const auto chosenTabs = [&] {
    std::vector<bool> on;
    for (const auto& tab : messages->Object()->GetAllInChildren<Sprite>(Inactive::Include)) {
      if (tab->SpriteName() == "tab_on") on.push_back(tab->Object()->ActiveSelf());
    }
    return on;
  };
  EXPECT_EQ(chosenTabs(), (std::vector{true, false, false, false}));
  player.ScrollTo("フォロー").Tap(Target("フォロー").In("ownRoot")).Wait(0.2f);
  EXPECT_EQ(chosenTabs(), (std::vector{false, true, false, false}));
  player.Tap(Target("その他").In("ownRoot")).Wait(0.2f);
  // Only a way back from the favourites asks for the profile again.
  EXPECT_EQ(server.Count("users/show"), shown);
  EXPECT_EQ(Saved::LastCheckedFriendMemberMessageId(), READ_ELSEWHERE);
  EXPECT_EQ(Saved::LastCheckedOtherMemberMessageId(), newest(MESSAGE_KIND::Other));
  EXPECT_TRUE(greetingUnread());

  Saved::SetLastCheckedFriendMemberMessageId(newest(MESSAGE_KIND::Friend));
  player.Tap(Target("お気に入り").In("ownRoot")).WaitFor([&]() -> bool { return chosenTabs().back(); });
  EXPECT_TRUE(greetingUnread()) << "the favourites are none of the three kinds";
  // The favourites show their own foot, and no way to more.
  const auto shows = [&](const char* id) {
    for (const Ref<MessageListCtrl>& list : World::FindComponents<MessageListCtrl>()) {
      if (list->Object()->ActiveInHierarchy()) return list->Object()->FindById(id)->ActiveSelf();
    }
    return false;
  };
  EXPECT_TRUE(shows("favView"));
  EXPECT_FALSE(shows("moreButton"));
  // A mate writes meanwhile: the way back from the favourites fills the lists again from the profile it asks for.
  const std::int64_t written = server["user_messages"]
                                   .Insert({{"user_id", 1},
                                            {"from_user_id", 3},
                                            {"at", server.World().Now()},
                                            {"text", "さっきの応援、ありがとう！"}})
                                   .Id();
  player.Tap(Target("ギルメン").In("ownRoot")).WaitFor([&]() -> bool { return chosenTabs().front(); });
  EXPECT_EQ(server.Count("users/show"), shown + 1);
  EXPECT_EQ(newest(MESSAGE_KIND::Guild), written);
  player.Sees("さっきの応援、ありがとう！");
  EXPECT_EQ(messages->CurrentKind(), MESSAGE_KIND::Guild);
  EXPECT_TRUE(shows("moreButton")) << "fewer than a page of them";
  EXPECT_FALSE(shows("favView"));
  EXPECT_FALSE(greetingUnread());
}

// A kind's way to more shows the list as the server holds it now. A favourite's bin only takes the message off the
// favourites, and their way to more says when nothing more is kept.
TEST_F(ProfileJourney, MoreMessagesComeInAndAFavouritesBinOnlyLetsItGo) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1);
  server["user_messages"].Insert(
      {{"user_id", 1}, {"from_user_id", 3}, {"at", server.World().Now()}, {"text", "あとから届いた応援"}});
  player.DoesNotSee("あとから届いた応援").Tap("moreButton");
  player.WaitFor([&] { return server.Count("users/user_messages_from_guild_member") == 1; });
  player.Sees("あとから届いた応援");

  player.Tap("favButtonSprite").WaitFor([&] { return server.Count("users/fav_user_message") == 1; });
  player.Tap(Target("お気に入り").In("ownRoot"));
  player.WaitFor([&] { return server.Count("users/faved_user_message_list") == 1; }).Wait(0.5f);
  player.Tap("deleteButtonSprite").Sees("お気に入り登録を解除しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("users/unfav_user_message") == 1; });
  EXPECT_EQ(server.Count("users/destroy_messages"), 0);
  player.Wait(0.5f).Tap("favMoreButton").Sees("あいさつ履歴はありません。").Tap("閉じる").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("favMoreButton"));
  // Opened again, the favourites offer もっと見る again: what was found since may be asked for.
  player.Tap(Target("ギルメン").In("ownRoot")).Wait(0.5f).Tap(Target("お気に入り").In("ownRoot"));
  player.WaitFor([&] { return server.Count("users/faved_user_message_list") == 3; }).Wait(0.5f);
  player.Tap("favMoreButton").WaitFor([&] { return server.Count("users/faved_user_message_list") == 4; });
  player.Sees("あいさつ履歴はありません。").Tap("閉じる").Wait(0.5f);
  // With the last favourite gone, the list says it has none and offers no more of them, though it offered more as
  // it opened.
  player.Tap(Target("ギルメン").In("ownRoot")).Wait(0.5f).Tap(Target("お気に入り").In("ownRoot"));
  player.WaitFor([&] { return server.Count("users/faved_user_message_list") == 5; }).Wait(0.5f);
  EXPECT_TRUE(player.CanSee("favMoreButton"));
  player.Tap("deleteButtonSprite").Sees("お気に入り登録を解除しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("users/unfav_user_message") == 2; }).Wait(0.5f);
  player.Sees("メッセージはありません。");
  EXPECT_FALSE(player.CanSee("favMoreButton"));
}

// A list that shows no message says so and offers no more, on another's profile and on one's own tabs alike.
TEST_F(ProfileJourney, AListWithNoMessageOffersNoMore) {
  server["user_messages"].EraseWhere({{"user_id", 2}});
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  player.Wait(1).ScrollTo("メッセージはありません。").Sees("メッセージはありません。");
  EXPECT_FALSE(player.CanSee("moreButton"));
  player.Shot("profile/other_no_messages");

  server["user_messages"].EraseWhere({{"user_id", 1}});
  OpenPage<ProfilePage>({.userId = std::int64_t{1}});
  player.Wait(1);
  for (const char* tab : {"ギルメン", "フォロー", "その他"}) {
    // The guild's tab is the one open.
    if (tab != std::string_view("ギルメン")) player.ScrollTo(Target(tab).In("ownRoot")).Tap(Target(tab).In("ownRoot"));
    player.Wait(0.3f).ScrollTo("メッセージはありません。").Sees("メッセージはありません。");
    EXPECT_FALSE(player.CanSee("moreButton")) << tab;
  }
}

// もっと見る stays while fewer than 30 messages are listed and goes at 30: with 29 it asks again and lists the kind as
// the server holds it now, with 30 or 31 it is gone and every one of them is listed.
TEST_F(ProfileJourney, MoreMessagesAreOfferedUntilThirtyAreListed) {
  const auto list = [] {
    for (const Ref<MessageListCtrl>& shown : World::FindComponents<MessageListCtrl>()) {
      if (shown->Object()->ActiveInHierarchy()) return shown;
    }
    return Ref<MessageListCtrl>();
  };
  const auto rows = [&] { return std::ssize(list()->Object()->GetAllInChildren<MessageListItemCtrl>()); };
  const auto offersMore = [&] { return list()->Object()->FindById("moreButton")->ActiveSelf(); };
  const auto fromAMate = [&](int count) {
    const std::int64_t guildMessages = server["user_messages"].Count({{"user_id", 1}, {"from_user_id", 3}});
    for (std::int64_t i = guildMessages; i < count; ++i) {
      server["user_messages"].Insert({{"user_id", 1},
                                      {"from_user_id", 3},
                                      {"at", server.Peek().Now() - 3600 + 60 * i},
                                      {"text", fmt::format("応援その{}", i + 1)}});
    }
  };
  // Only mate 3 writes to the guild tab, so that the count is known.
  server["user_messages"].EraseWhere({{"user_id", 1}});
  fromAMate(29);
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1);
  ASSERT_TRUE(list());
  EXPECT_EQ(rows(), 10);
  EXPECT_TRUE(offersMore());
  int asked = 0;
  const auto askForMore = [&] {
    player.ScrollTo("moreButton").Tap("moreButton");
    ++asked;
    player.WaitFor([&] { return server.Count("users/user_messages_from_guild_member") == asked; }).Wait(1);
  };
  askForMore();
  EXPECT_EQ(rows(), 29);
  EXPECT_TRUE(offersMore()) << "29 listed";
  player.Shot("profile/messages_29");
  fromAMate(30);
  askForMore();
  EXPECT_EQ(rows(), 30);
  EXPECT_FALSE(offersMore()) << "30 listed";

  fromAMate(31);
  player.Back().Wait(1.5f).Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1);
  EXPECT_EQ(rows(), 10);
  EXPECT_TRUE(offersMore());
  askForMore();
  EXPECT_EQ(rows(), 31);
  EXPECT_FALSE(offersMore()) << "31 listed";
}

// The favourites come ten at a time: もっと見る brings the next ones in below those already listed.
TEST_F(ProfileJourney, MoreFavouritesComeInBelowThoseListed) {
  for (int i = 0; i < 12; ++i) {
    server["user_messages"].Insert({{"user_id", 1},
                                    {"from_user_id", 3},
                                    {"at", server.Peek().Now() - 3600 * (i + 1)},
                                    {"faved", true},
                                    {"text", fmt::format("お気に入りの応援{}", i)}});
  }
  const auto faved = static_cast<int>(server["user_messages"].Where({{"user_id", 1}, {"faved", true}}).size());
  ASSERT_GT(faved, 10);
  ASSERT_LE(faved, 20);
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1).Tap(Target("お気に入り").In("ownRoot"));
  player.WaitFor([&] { return server.Count("users/faved_user_message_list") == 1; }).Wait(0.5f);
  const auto listed = [] {
    return std::ranges::count_if(World::FindComponents<MessageListItemCtrl>(),
                                 [](const auto& row) { return row->Object()->ActiveInHierarchy(); });
  };
  EXPECT_EQ(listed(), 10);
  player.Sees("お気に入りの応援11");
  player.ScrollTo("favMoreButton").Tap("favMoreButton");
  player.WaitFor([&] { return server.Count("users/faved_user_message_list") == 2; }).Wait(0.5f);
  EXPECT_EQ(listed(), faved) << "the next favourites took the place of those listed";
  player.ScrollTo("お気に入りの応援0").ScrollTo("お気に入りの応援11");
}

// A line deleted from the own box, and one let go of from the favourites, leave their lists and do not come back as
// the lists are drawn again; the row under the deleted one takes its place, and the list's foot comes up with it, where
// a gap stood over the foot until the list was drawn again.
TEST_F(ProfileJourney, ADeletedLineAndAnUnstarredOneLeaveTheirListsForGood) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1).ScrollTo("deleteButtonSprite");
  const auto rowOf = [&](const char* button) {
    return player.Find(button)->GetInParent<MessageListItemCtrl>()->Object();
  };
  // Where a row's top stands below the top of its list.
  const auto depth = [](const Ref<SceneObject>& row) {
    return Placement(*row->Parent()).Bounds().max.y - Placement(*row).Bounds().max.y;
  };
  // The row drawn under the one that goes, how far down the one that goes stands, and how far below it the next.
  const auto under = [&](const Ref<SceneObject>& going) {
    std::string next;
    float nearest = 1e9f;
    for (const Ref<SceneObject>& row : going->Parent()->Children()) {
      if (row == going || !row->ActiveSelf() || !row->Get<MessageListItemCtrl>()) continue;
      const float below = depth(row) - depth(going);
      if (below > 0 && below < nearest) nearest = below, next = row->Name();
    }
    return std::tuple{next, depth(going), nearest};
  };
  const Ref<SceneObject> deletedRow = rowOf("deleteButtonSprite");
  const std::string deleted = deletedRow->Name();
  const auto [afterDeleted, deletedDepth, deletedStep] = under(deletedRow);
  const Ref<SceneObject> footer = deletedRow->GetInParent<MessageListCtrl>()->Object()->FindById("footer");
  const float footerDepth = depth(footer);
  ASSERT_FALSE(afterDeleted.empty()) << "no row under the deleted one";
  player.Tap("deleteButtonSprite").Sees("このメッセージを削除しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("users/destroy_messages") == 1; }).Wait(1);
  EXPECT_FALSE(player.CanSee(deleted));
  EXPECT_NEAR(depth(player.Find(afterDeleted)), deletedDepth, 2) << "a gap stands where the deleted line stood";
  EXPECT_NEAR(depth(footer), footerDepth - deletedStep, 2) << "the list's foot stays where it stood";

  player.Tap(Target("お気に入り").In("ownRoot"));
  player.WaitFor([&] { return server.Count("users/faved_user_message_list") == 1; }).Wait(0.5f);
  const std::string unstarred = rowOf("deleteButtonSprite")->Name();
  player.Tap("deleteButtonSprite").Sees("お気に入り登録を解除しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("users/unfav_user_message") == 1; }).Wait(1);
  EXPECT_FALSE(player.CanSee(unstarred));
}

// A mate greeted from his message's row: the row says so and takes no second greeting, also once the list is drawn
// again.
TEST_F(ProfileJourney, AMessagesRowGreetedSaysSoAndKeepsSaying) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1).ScrollTo("helloButton");
  const Ref<SceneObject> hello = player.Find(Target("helloButton"));
  const std::string row = hello->GetInParent<MessageListItemCtrl>()->Object()->Name();
  player.Tap(hello).WaitFor([&] { return server.Count("users/hello") == 1; });
  player.Sees("コメントを送るとさらにガチャPがもらえます").Tap("閉じる");
  player.Sees(Target(FavActions::GREETED).In(row));
  EXPECT_FALSE(player.CanTap(Target("helloButton").In(row)));
  // Back from the favourites, the lists are drawn again from the profile.
  const int shown = server.Count("users/show");
  player.Tap(Target("お気に入り").In("ownRoot")).Tap(Target("ギルメン").In("ownRoot"));
  player.WaitFor([&] { return server.Count("users/show") == shown + 1; }).Wait(0.5f);
  player.Sees(Target(FavActions::GREETED).In(row));
  EXPECT_FALSE(player.CanTap(Target("helloButton").In(row)));
}

// The own profile's smaller controls: the leader's icon opens its detail, the arrow turns the leader round, 入力
// takes the comment's field, a message's あいさつ greets its sender, the ranking opens its page, a sender's icon opens
// his profile, and his guild's plate his guild.
TEST_F(ProfileJourney, TheOwnProfilesSmallerControlsLeadWhereTheySay) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1);
  const auto page = [] { return PageManager::GetCurrentPage()->Get<ProfilePage>(); };
  player.Tap("LeaderIcon").WaitFor([] { return World::FindComponent<UnitDetailPopup>() != nullptr; });
  player.Back().WaitFor([] { return World::FindComponent<UnitDetailPopup>() == nullptr; });
  ASSERT_TRUE(page()->OrbInFront());
  player.Tap("rotateLeft").Wait(0.5f);
  EXPECT_EQ(page()->PrevAnimatorTrigger(), "Right2");
  EXPECT_FALSE(page()->OrbInFront());
  player.ScrollTo("入力").Tap("入力");
  EXPECT_TRUE(player.Find("UserCommentEditInput")->Get<Input>()->IsFocused());

  player.ScrollTo("helloButton");
  const Ref<MessageListItemCtrl> row = player.Find("helloButton")->GetInParent<MessageListItemCtrl>();
  ASSERT_TRUE(row);
  const std::int64_t sender = row->Message()->FromUserId;
  player.Tap("helloButton");
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  EXPECT_EQ(server.Last("users/hello").Field("user_id"), std::to_string(sender));
  player.Tap("閉じる");

  player.ScrollTo("ダメージランキング").Tap("ダメージランキング");
  WaitForPage<WebViewPage>();
  player.Tap("backButton");
  WaitForPage<ProfilePage>().Wait(1);
  // The first tab's messages are the mates'.
  player.ScrollTo("iconTexture").Tap("iconTexture");
  player.WaitFor([&] { return server.Last("users/show").Field("user_id") != std::to_string(server.Me().Id()); });
  WaitForPage<ProfilePage>().Wait(1);
  EXPECT_NE(page()->ShowUser()->Id, server.Me().Id());
  player.ScrollTo("GuildLinkSprite").Tap("GuildLinkSprite");
  WaitForPage<GuildPage>();
  EXPECT_TRUE(PageManager::GetCurrentPage()->Get<GuildPage>()->isMyGuild());
}

// A top grade's glowing medal stands on the guild's plate, as the other grades' do.
// A mate's message is kept among the favourites by its star, and once kept its star takes no more taps.
TEST_F(ProfileJourney, AMessageIsKeptByItsStarOnce) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1).ScrollTo("favButtonSprite");
  const Ref<SceneObject> star = player.Find("favButtonSprite");
  ASSERT_TRUE(player.CanTap(star)) << "a message not yet kept";
  player.Tap(star);
  player.WaitFor([&] { return server.Count("users/fav_user_message") == 1; });
  player.Wait(0.5f);
  EXPECT_FALSE(player.CanTap(star));
}

TEST_F(ProfileJourney, ATopGradesMedalStaysOnTheGuildsPlate) {
  for (server::Row& guild : server["guilds"].Where({})) guild["grade_id"] = 10;
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  player.Sees("guild_grade_s").Shot("profile/top_grade");
  const Rect plate = Placement(*player.Find("GuildLinkSprite")).Bounds();
  const Rect medal = Placement(*player.Find("guild_grade_s")).Bounds();
  EXPECT_TRUE(plate.Contains(medal.min) && plate.Contains(medal.max)) << "the medal leaves its plate";
}

// Between the leader's panel and the comment, the medal and the deck's buttons follow one another with no empty band,
// on every profile: the player's own or another's, with a medal shown or none. A button that only the own profile
// has kept its room on another's, and the medal stood far above what follows it.
TEST_F(ProfileJourney, TheMedalAndTheDeckLeaveNoEmptyBandOnAnyProfile) {
  const auto largestGap = [&](bool own) {
    const Rect leader = Placement(*World::Find("ShowLeaderPanel")).Bounds();
    const Rect comment = Placement(*World::Find(own ? "UserCommentEditPanel" : "UserCommentPanel")).Bounds();
    std::vector<std::pair<float, float>> drawn;  // top and bottom, from the top
    for (const Ref<Widget>& widget : World::Find("PageTable")->GetAllInChildren<Widget>()) {
      if (!Draws(*widget)) continue;
      const Rect box = Placement(*widget->Object()).Bounds();
      if (box.max.y <= comment.max.y || box.min.y >= leader.min.y) continue;
      drawn.emplace_back(std::min(box.max.y, leader.min.y), std::max(box.min.y, comment.max.y));
    }
    std::ranges::sort(drawn, std::greater{});
    float reached = leader.min.y, gap = 0;
    for (const auto& [top, bottom] : drawn) {
      gap = std::max(gap, reached - top);
      reached = std::min(reached, bottom);
    }
    return std::max(gap, reached - comment.max.y);
  };
  for (const bool own : {true, false}) {
    for (const bool medal : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", own ? "own" : "another's", medal ? "a medal" : "no medal"));
      const std::int64_t user = own ? 1 : 2;
      for (server::Row& title : server["user_titles"].Where({{"user_id", user}})) title["represent"] = false;
      if (medal) server["user_titles"].Find(own ? 2 : 4)->Set({{"represent", true}});
      OpenPage<ProfilePage>({.userId = user});
      player.ScrollTo(own ? "個人勲章" : "デッキを見る").Wait(0.5f);
      EXPECT_EQ(player.CanSee("代表勲章"), medal);
      EXPECT_LE(largestGap(own), 40);
      player.Shot(fmt::format("profile/band_{}_{}", own ? "own" : "other", medal ? "medal" : "none"), 0);
    }
  }
}

// A rookie's header shows his power and, beside it, the power that his bonus lifts it to, as the watch holds it.
TEST_F(ProfileJourney, ARookiesProfileShowsHisPowerWithTheBonus) {
  server["users"].Find(2)->Set(
      {{"is_rookie", true}, {"atk_dfn_sum", 12345}, {"tutorial_finished_at", server.World().Now() - 86400}});
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  player.Sees("RookieBonusStatusLabel").Sees("12,345").Shot("profile/rookie_bonus");
}

TEST_F(ProfileJourney, AnotherPlayersProfileShowsHisDeckAndRecord) {
  server["rating_settings"].First()["rating_gradietion_font_threshold"] = 1500;
  server["user_messages"].Insert(
      {{"user_id", 2}, {"from_user_id", 3}, {"at", server.World().Now() - 60}, {"text", "また一緒に戦おう！"}});
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  const auto page = [] { return PageManager::GetCurrentPage()->Get<ProfilePage>(); };
  player.Tap("rotateRight").Tap("rotateRight").Wait(0.5f);
  EXPECT_EQ(page()->PrevAnimatorTrigger(), "Left1");
  EXPECT_FALSE(page()->OrbInFront());
  // The pill that names the front one lies above both pictures: the dragon's horns covered ドラゴン.
  for (const char* picture : {"DragonTexture", "SphereTexture"}) {
    EXPECT_LT(Placement(*player.Find(picture)).Order(), Placement(*player.Find("FrontDragonSprite")).Order())
        << picture;
  }
  player.Wait(0.5f).Tap("rotateRight").Wait(0.5f);
  EXPECT_EQ(page()->PrevAnimatorTrigger(), "Left2");
  EXPECT_TRUE(page()->OrbInFront());
  EXPECT_EQ(player.Find("rtLabel")->Get<Label>()->FontName(), "rating_profile");
  player.Sees("ミナモ").Shot("profile/other").ScrollTo("ギルドに勧誘").Shot("profile/other_lower");
  // A message of one's own on another's profile can be deleted but not greeted.
  const std::string mine = fmt::format("01_Comment_{:024}", std::numeric_limits<std::int64_t>::max() - 3);
  player.ScrollTo("いつもサブマスターありがとう。").Sees(Target("deleteButtonSprite").In(mine));
  player.DoesNotSee(Target("helloButton").In(mine));
  // Every row names its sender; only the player's own rows offer to delete.
  int others = 0;
  for (const Ref<MessageListItemCtrl>& row : World::FindComponents<MessageListItemCtrl>()) {
    const std::string sender = row->Object()->FindById("nameLabel")->Get<Label>()->PlainText();
    EXPECT_FALSE(sender.empty()) << row->Object()->Name();
    const bool own = row->Object()->Name() == mine;
    EXPECT_EQ(row->Object()->FindById("buttonPanel")->ActiveSelf(), own) << row->Object()->Name();
    others += own ? 0 : 1;
  }
  EXPECT_GT(others, 0);
  player.Tap("戦績").Sees("参加回数").Shot("profile/battle_record").Tap("閉じる");
  player.Tap("戦績").Sees("参加回数").Tap("閉じる");
  EXPECT_EQ(server.Count("users/user_summary"), 1);

  player.Tap("デッキを見る");
  WaitForPage<OpenDeckPage>();
  player.Sees("ミナモ").Sees("使用中のデッキ").Shot("profile/open_deck");
  EXPECT_EQ(server.Last("users/used_deck").Field("user_id"), "2");
  // Another's breaks are to be read, not changed: their rows offer no button.
  player.Tap(Target("スキル").Whole()).Wait(0.5f);
  for (const char* tab : {"ドラブレ", "サブドラブレ"}) {
    player.Tap(Target(tab).Whole()).Wait(0.5f);
    EXPECT_TRUE(player.CanSee("02_Heart_0")) << tab;
    for (const char* button : {"変更", "はずす"}) EXPECT_FALSE(player.CanSee(button)) << tab << ": " << button;
  }
}

// Each message on a board names who wrote it, and the star keeps another's message: the player's own message on
// another's board has none, the others' messages have theirs.
TEST_F(ProfileJourney, NoStarStandsOnThePlayersOwnMessage) {
  server["user_messages"].Insert(
      {{"user_id", 2}, {"from_user_id", 1}, {"at", server.World().Now() - 20}, {"text", "自分の書き込み"}});
  server["user_messages"].Insert(
      {{"user_id", 2}, {"from_user_id", 3}, {"at", server.World().Now() - 30}, {"text", "ほかの書き込み"}});
  OpenPage<ProfilePage>({.userId = std::int64_t{2}}).ScrollTo("自分の書き込み");
  int seen = 0;
  for (const Ref<MessageListItemCtrl>& row : World::FindComponents<MessageListItemCtrl>()) {
    const std::string text = row->Object()->FindById("messageLabel")->Get<Label>()->Text();
    if (text != "自分の書き込み" && text != "ほかの書き込み") continue;
    ++seen;
    const bool own = text == "自分の書き込み";
    EXPECT_EQ(row->Object()->FindById("nameLabel")->Get<Label>()->Text(),
              server["users"].At(own ? 1 : 3)["label"].Text());
    EXPECT_EQ(row->Object()->FindById("favButtonSprite")->ActiveSelf(), !own) << text;
  }
  EXPECT_EQ(seen, 2);
}

// Another player's comment and his message of many lines end inside their frames, where the comment ran out under
// the buttons and over the messages.
TEST_F(ProfileJourney, AnotherPlayersTextsOfManyLinesStayInsideTheirFrames) {
  server["users"].At(2)["caption"] = ManyLinedText();
  server["user_messages"].Insert(
      {{"user_id", 2}, {"from_user_id", 3}, {"at", server.World().Now() - 30}, {"text", ManyLinedText()}});
  OpenPage<ProfilePage>({.userId = std::int64_t{2}}).Sees("ミナモ").ScrollTo("UserCommentLabel");
  const Ref<Label> comment = player.Find("UserCommentLabel")->Get<Label>();
  EXPECT_TRUE(comment->IsCut());
  EXPECT_EQ(InkOutside(*comment, *player.Find("UserCommentPanel")), "");
  player.Shot("profile/many_lined_comment");
  bool seen = false;
  for (const Ref<MessageListItemCtrl>& row : World::FindComponents<MessageListItemCtrl>()) {
    const Ref<Label> message = row->Object()->FindById("messageLabel")->Get<Label>();
    if (!message->Text().starts_with("一行目")) continue;
    seen = true;
    EXPECT_TRUE(message->IsCut());
    EXPECT_EQ(InkOutside(*message, *row->Object()->FindById("messageBg")), "");
    player.ScrollTo(message->Object()).Shot("profile/many_lined_message");
  }
  EXPECT_TRUE(seen);
}

// On the own profile a message of many lines grows its row, and the buttons under it stay clear of its text.
TEST_F(ProfileJourney, AnOwnMessageOfManyLinesKeepsItsButtonsClearOfItsText) {
  server["user_messages"].Insert(
      {{"user_id", 1}, {"from_user_id", 3}, {"at", server.World().Now() - 30}, {"text", ManyLinedText()}});
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage<ProfilePage>().Wait(1);
  bool seen = false;
  for (const Ref<MessageListItemCtrl>& row : World::FindComponents<MessageListItemCtrl>()) {
    const Ref<Label> message = row->Object()->FindById("messageLabel")->Get<Label>();
    if (!message->Text().starts_with("一行目") || !row->Object()->ActiveInHierarchy()) continue;
    seen = true;
    const Rect buttons = Placement(*row->Object()->FindById("buttonPanel")).Bounds();
    EXPECT_TRUE(InkOf(*message).Intersect(buttons).Empty()) << "the buttons lie over the message";
    EXPECT_EQ(InkOutside(*message, *row->Object()->FindById("messageBg")), "");
    player.ScrollTo(message->Object()).Shot("profile/own_many_lined_message");
  }
  EXPECT_TRUE(seen);
}

// Greeted today, from the profile or another way, the profile's button says so and takes no second greeting.
TEST_F(ProfileJourney, AGreetedPlayersProfileSaysSoOnItsButton) {
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  player.ScrollTo("HelloButton").Tap("HelloButton");
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  player.Sees("コメントを送るとさらにガチャPがもらえます").Tap("閉じる");
  player.Sees(FavActions::GREETED).Shot("profile/other_greeted");
  EXPECT_FALSE(player.CanTap("HelloButton"));
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  player.ScrollTo("HelloButton").Sees(FavActions::GREETED);
  EXPECT_FALSE(player.CanTap("HelloButton"));
  // The game started again the same day still knows of the greeting.
  player.Restart();
  StartGame();
  OpenPage<ProfilePage>({.userId = std::int64_t{2}});
  player.ScrollTo("HelloButton").Sees(FavActions::GREETED);
  EXPECT_FALSE(player.CanTap("HelloButton"));
}

TEST_F(ProfileJourney, CommentsAreCheckedBeforeTheyAreSent) {
  OpenPage<ProfilePage>({.userId = std::int64_t{1}});
  std::string full;
  for (int i = 0; i < 50; ++i) full += "あ";
  const struct {
    std::string typed;
    const char* refusal;
    const char* sent;
  } cases[] = {
      {" \n　", "コメントが入力されていません。", nullptr},
      {full + "い", "50文字を超えています。", nullptr},
      {full, nullptr, nullptr},
      {"一行目\n二行目", nullptr, "一行目 二行目"},
  };
  const auto field = [&] { return player.Find("UserCommentEditInput")->Get<Input>(); };
  int sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A comment is kept on one run of text, so the field takes no break: one typed is a blank.
    player.Type("UserCommentEditInput", c.typed);
    EXPECT_THAT(field()->Value().Typed(), testing::Not(testing::HasSubstr("\n")));
    player.Tap("コメント保存");
    if (c.refusal) {
      player.Sees(c.refusal).Tap("閉じる");
      EXPECT_EQ(server.Count("my/update_caption"), sent);
      continue;
    }
    player.WaitFor([&] { return server.Count("my/update_caption") == sent + 1; });
    ++sent;
    if (c.sent) EXPECT_EQ(server.Last("my/update_caption").Field("caption"), c.sent);
    player.Tap("閉じる");
    EXPECT_EQ(field()->Value().Typed(), server.Last("my/update_caption").Field("caption"));
  }
  // Nor does the enter key break its line: it ends the typing.
  player.Type("UserCommentEditInput", "一行目").PressKey(Key::Enter);
  EXPECT_EQ(field()->Value().Typed(), "一行目");
  EXPECT_FALSE(field()->IsFocused());
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// A list with nobody in it says so, and unfollowing its last player leaves it on its first page.
TEST_F(ProfileJourney, AnEmptiedFollowListSaysSoOnItsFirstPage) {
  server["user_favs"].EraseWhere({{"user_id", 1}});
  server["user_favs"].Insert({{"user_id", 1}, {"fav_user_id", 2}, {"_at", server.World().Now()}});
  // The own profile's button leads to the list of follows.
  SignIn();
  OpenPage<ProfilePage>({.userId = User::Me()->Id}).ScrollTo("フォロー一覧").Tap("フォロー一覧");
  WaitForPage<FavListPage>().Sees("1/");
  const auto page = [] { return PageManager::GetCurrentPage()->Get<FavListPage>(); };
  EXPECT_EQ(page()->CurrentTab(), FavListPage::TabType::FollowList);
  EXPECT_FALSE(player.CanSee("プレイヤーがいません。"));
  player.Tap(Target("設定").In("04_user_020")).Tap("フォローをはずす").Tap("決定");
  player.Sees("をフォローからはずしました。").Tap("閉じる");
  player.Sees("プレイヤーがいません。").Shot("profile/follows_empty");
  EXPECT_EQ(page()->CurrentPage(), 1);
  EXPECT_EQ(server.Count("friends/unfollow"), 1);
}

class PopularProfileJourney : public JourneyTest {
 protected:
  PopularProfileJourney() : JourneyTest("popular") {}
};

// Each tab of the player's own follows counts them against its own limit: the silent ones against the silent limit.
TEST_F(PopularProfileJourney, TheSilentTabCountsItsFollowsAgainstItsOwnLimit) {
  server["global_settings"].First().Set({{"max_follow", 40}, {"max_silent_follow", 9}});
  server["user_favs"].Insert({{"user_id", 1}, {"fav_user_id", 5}, {"silent", true}, {"_at", server.World().Now()}});
  const std::int64_t silent = server["user_favs"].Count({{"user_id", 1}, {"silent", true}});
  OpenPage<FavListPage>().Sees("/40");
  player.Tap(Target("サイレント").In("tabUI")).Sees("サイレント数").Sees(fmt::format("{}/9", silent)).Sees("レイヴン");
  player.Shot("profile/follows_silent").Tap(Target("フォロー").In("tabUI")).Sees("フォロー数").Sees("/40");
}

TEST_F(PopularProfileJourney, AFollowIsFoundMadeAndGreetedAndFollowersPageOnTheServer) {
  OpenPage<FavListPage>().Sees("フォロー数").Shot("profile/follows");
  player.Tap("ID検索").Type("inputSearchId", "100000005").Tap("検索").Sees("レイヴン").Shot("profile/id_search");
  EXPECT_EQ(server.Last("users/find").Field("id"), "100000005");
  player.Tap(Target("フォロー").In("followButton")).Sees("フォローしますか").Shot("profile/follow_confirm");
  EXPECT_EQ(ButtonsOutOfTheWindow(), "");
  player.Tap(Target("フォロー").In("buttonRow"));
  player.WaitFor([&] { return server.Count("friends/follow") == 1; });
  EXPECT_EQ(server.Last("friends/follow").Field("silent"), "0");
  player.Tap("閉じる").Sees("fav_mark_followed");

  player.Back().Sees("フォロー数").Tap("一括あいさつ").Sees("選択数").Shot("profile/select_hello");
  player.Tap("全選択/解除").Tap("あいさつする");
  player.WaitFor([&] { return server.Count("users/hello_all") == 1; });
  player.Sees("コメントを送るとさらにガチャPがもらえます").Shot("profile/hello_result");
  player.Type("newCommentLabel", "いつもありがとう！").Tap("コメントする");
  player.WaitFor([&] { return server.Count("users/post_message_all") == 1; });
  EXPECT_EQ(server.Last("users/post_message_all").Field("text"), "いつもありがとう！");
  player.Sees("コメントしました。").Tap("閉じる");

  player.Tap("フォロワー").Sees("フォロワー数").Shot("profile/followers");
  EXPECT_EQ(server.Last("friends/followers").Field("page"), "1");
  for (const char* page : {"2", "3", "4", "5"}) player.Tap(Target(page).In("pagerFooter"));
  EXPECT_EQ(server.Count("friends/followers"), 1);
  player.Tap(Target("rightButton").In("pagerFooter")).Tap(Target("6").In("pagerFooter"));
  player.WaitFor([&] { return server.Count("friends/followers") == 2; });
  EXPECT_EQ(server.Last("friends/followers").Field("page"), "2");
  player.Sees("04_user_120").Shot("profile/followers_page6");
  // The pager's left arrow turns back to the first pages' numbers.
  player.Tap(Target("leftButton").In("pagerFooter")).Sees(Target("1").In("pagerFooter"));
  EXPECT_FALSE(player.CanSee(Target("6").In("pagerFooter")));
}

// A player found by his id is greeted from his row, and his icon opens his profile.
TEST_F(PopularProfileJourney, APlayerFoundByIdIsGreetedAndOpenedFromHisRow) {
  OpenPage<FavListPage>().Tap("ID検索").Type("inputSearchId", "100000005").Tap("検索").Sees("レイヴン");
  player.Tap("helloButton");
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  EXPECT_EQ(server.Last("users/hello").Field("user_id"), "5");
  player.Tap("閉じる").Tap("iconTexture");
  WaitForPage<ProfilePage>().Sees("レイヴン");
  EXPECT_EQ(server.Last("users/show").Field("user_id"), "5");
}

// A follower whom the player does not follow is followed back from his row in the followers' list.
TEST_F(PopularProfileJourney, AFollowerIsFollowedBackFromHisRow) {
  OpenPage<FavListPage>().Tap("フォロワー").Sees("フォロワー数");
  const Ref<FavListItemCtrl> row = player.Find(Target("フォロー").In("followButton"))->GetInParent<FavListItemCtrl>();
  ASSERT_TRUE(row);
  const std::int64_t follower = row->Shown()->Id;
  player.Tap(Target("フォロー").In("followButton")).Sees("フォローしますか").Tap(Target("フォロー").In("buttonRow"));
  player.WaitFor([&] { return server.Count("friends/follow") == 1; });
  EXPECT_EQ(server.Last("friends/follow").Field("user_id"), std::to_string(follower));
  player.Tap("閉じる");
}

// The sort popup's tick marks the order chosen beside its caption, never over it, whichever order and direction are
// ticked; and its captions keep clear of their buttons' ends.
TEST_F(PopularProfileJourney, TheSortPopupsTicksStandBesideTheirCaptions) {
  OpenPage<FavListPage>().Tap("フォロワー").Sees("フォロワー数");
  player.Tap(Target("label_sort_btn_day")).Sees("並び替えの条件");
  for (const char* order : {"フォロー日時", "最終ログイン", "総戦力"}) {
    for (const char* direction : {"昇順", "降順"}) {
      player.Tap(order).Tap(direction).Wait(0.2f);
      EXPECT_EQ(CrowdedCaptions(PopupManager::FindFrontShownPopup()), "") << order << ", " << direction;
    }
  }
  player.Tap("フォロー日時").Tap("昇順").Shot("profile/follower_sort");
  player.Tap("閉じる");
}

// The follow list stands in the order ticked: by total power, the lowest first or the highest first.
TEST_F(PopularProfileJourney, TheFollowListStandsInTheOrderTicked) {
  OpenPage<FavListPage>().Sees("フォロー数");
  for (const bool lowestFirst : {true, false}) {
    player.Tap("icon_sort").Sees("並び替えの条件").Tap("総戦力").Tap(lowestFirst ? "昇順" : "降順").Tap("決定");
    player.DoesNotSee("並び替えの条件");
    std::vector<std::pair<float, std::int64_t>> rows;  // from the top of the screen down
    for (const Ref<FavListItemCtrl>& row : World::FindComponents<FavListItemCtrl>()) {
      if (!row->Object()->ActiveInHierarchy() || !row->Shown()) continue;
      rows.emplace_back(-Placement(*row->Object()).Bounds().max.y, row->Shown()->AtkDfnSum);
    }
    ASSERT_GE(rows.size(), 3u);
    std::ranges::sort(rows);
    EXPECT_NE(rows.front().second, rows.back().second) << "the follows differ in power";
    for (std::size_t at = 1; at < rows.size(); ++at) {
      if (lowestFirst) EXPECT_LE(rows[at - 1].second, rows[at].second) << "昇順, row " << at;
      if (!lowestFirst) EXPECT_GE(rows[at - 1].second, rows[at].second) << "降順, row " << at;
    }
  }
}

// A row of the follow list greeted says so, as the profile and the guild's member list do.
TEST_F(PopularProfileJourney, AGreetedFollowsRowSaysSo) {
  OpenPage<FavListPage>().Sees("フォロー数");
  player.Tap(Target("helloButton").Nth(1));
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  player.Sees("コメントを送るとさらにガチャPがもらえます").Tap("閉じる");
  player.Sees(FavActions::GREETED).Shot("profile/follow_greeted");
}

// A follow greeted from his profile, opened from his row, is greeted on the row too when the player comes back, as if
// greeted from the row: the list showed itself as it was left, with あいさつ still offered.
TEST_F(PopularProfileJourney, AFollowGreetedFromHisProfileIsGreetedOnHisRow) {
  OpenPage<FavListPage>().Sees("フォロー数");
  const Ref<FavListItemCtrl> row = player.Find(Target("helloButton").Nth(1))->GetInParent<FavListItemCtrl>();
  ASSERT_TRUE(row);
  const std::int64_t greeted = row->Shown()->Id;
  const std::string rowName = row->Object()->Name();
  player.Tap(Target("iconTexture").In(rowName));
  WaitForPage<ProfilePage>().Sees(row->Shown()->Label.Typed()).Tap("あいさつ");
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  EXPECT_EQ(server.Last("users/hello").Field("user_id"), std::to_string(greeted));
  player.Sees("コメントを送るとさらにガチャPがもらえます").Tap("閉じる");
  player.Back();
  WaitForPage<FavListPage>().Sees("フォロー数");
  player.Sees(Target(FavActions::GREETED).In(rowName)).Shot("profile/greeted_from_profile");
  EXPECT_FALSE(player.CanTap(Target("helloButton").In(rowName)));
}

TEST_F(PopularProfileJourney, APlayerWithoutGuildOrDeckStillHasAProfile) {
  OpenPage<FavListPage>({.tab = FavListTab::FollowerList}).Tap("iconTexture");
  WaitForPage<ProfilePage>();
  player.Sees("あいさつ").Shot("profile/without_guild");
  EXPECT_FALSE(player.CanSee("GuildRank"));
}

TEST_F(PopularProfileJourney, APlayerOfAnotherGuildIsInvitedOnce) {
  OpenPage<ProfilePage>({.userId = std::int64_t{10}}).ScrollTo("ギルドに勧誘").Tap("ギルドに勧誘");
  player.Sees("勧誘しますか").Tap("決定");
  player.WaitFor([&] { return server.Count("my_guilds/scout") == 1; });
  EXPECT_EQ(server.Last("my_guilds/scout").Field("user_id"), "10");
  player.Sees("かすみを勧誘しました。").Tap("閉じる").Sees("勧誘済み").Shot("profile/invited");
  EXPECT_EQ(TipOverAButton(), "") << "the tip hides the button that it speaks of";
  EXPECT_FALSE(player.CanTap("InviteGuildButton"));
}

TEST_F(PopularProfileJourney, TheFollowConfirmationFollowsTheLimitsThatAreFull) {
  // The player follows six players openly and two silently.
  const struct {
    int maxFollow, maxSilent;
    const char* shown;
    bool canFollow;
  } cases[] = {{50, 20, "silentCountLabel", true},
               {6, 20, "silentFrameCountLabel", true},
               {50, 2, "noSilentView", true},
               {6, 2, "closeOnlyView", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    server["global_settings"].First()["max_follow"] = c.maxFollow;
    server["global_settings"].First()["max_silent_follow"] = c.maxSilent;
    player.Restart();  // for the settings to come again
    // The window takes taps once it has stood a moment.
    OpenPage<ProfilePage>({.userId = std::int64_t{5}}).Tap("FavButton").Sees(c.shown).Wait(0.5f);
    EXPECT_EQ(player.CanTap(Target("フォロー").In("buttonRow")), c.canFollow);
    player.Tap(c.canFollow ? "キャンセル" : "閉じる");
  }
}

TEST_F(PopularProfileJourney, AGreetingsCommentIsCheckedBeforeItIsSent) {
  OpenPage<ProfilePage>({.userId = std::int64_t{5}}).Tap("あいさつ");
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  std::string full;
  for (int i = 0; i < 150; ++i) full += "あ";
  // The points that each side earned, with the other's name in colour and not the colour's code.
  player.Sees("レイヴン").Sees("レイヴンにガチャP +10").Shot("profile/hello_one");
  for (const auto& [typed, refusal] : {std::pair<std::string, const char*>{"", "コメントが入力されていません。"},
                                       {"　 ", "空白でのコメントはできません。"},
                                       {full + "い", "150文字を超えています。"}}) {
    player.Type("newCommentLabel", typed).Tap("コメントする").Sees(refusal).Tap("閉じる");
  }
  EXPECT_EQ(server.Count("users/post_message_all"), 0);
  // A blank is as wide as a full-width character; the blanks at the ends go as they were typed.
  const std::string widest = " " + full.substr(6) + " ";
  player.Type("newCommentLabel", widest).Tap("コメントする");
  player.WaitFor([&] { return server.Count("users/post_message_all") == 1; });
  EXPECT_EQ(server.Last("users/post_message_all").Field("text"), widest);
}

// The result of a greeting counts what each side earned: a greeting of one player names him, one of several from the
// selection names neither and leaves the other side's line out.
TEST_F(PopularProfileJourney, TheGreetingsResultCountsWhatEachSideEarns) {
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->PlainText(); };
  OpenPage<ProfilePage>({.userId = std::int64_t{5}}).Tap("あいさつ");
  player.WaitFor([&] { return server.Count("users/hello") == 1; }).Sees("helloMyPointLabel");
  EXPECT_EQ(text("helloTitleLabel"), "レイヴン");
  EXPECT_EQ(text("helloMyPointLabel"), User::Me()->Label.Typed() + "にガチャP +10");
  EXPECT_EQ(text("helloOtherPointLabel"), "レイヴンにガチャP +10");
  EXPECT_EQ(text("commentMyPointLabel1"), User::Me()->Label.Typed() + "にガチャP +10");
  EXPECT_EQ(text("commentOtherPointLabel1"), "レイヴンにガチャP +5");
  player.Tap("閉じる");

  OpenPage<FavListPage>().Tap("一括あいさつ").Tap("全選択/解除").Tap("あいさつする");
  player.WaitFor([&] { return server.Count("users/hello_all") == 1; }).Sees("helloMyPointLabel");
  EXPECT_EQ(text("helloTitleLabel"), "チェックしたユーザー");
  EXPECT_FALSE(player.CanSee("helloOtherPointLabel"));
  EXPECT_EQ(text("helloMyPointLabel"), User::Me()->Label.Typed() + "にガチャP +60");
  EXPECT_EQ(text("commentMyPointLabel1"), User::Me()->Label.Typed() + "にガチャP +60");
  EXPECT_EQ(text("commentOtherPointLabel1"), "他のユーザーにガチャP +5");
  player.Shot("profile/hello_several").Tap("閉じる");

  // Greeted again the same day, they earn nothing more, but the comments still wait.
  player.Tap("一括あいさつ").Sees("6/6").Tap("あいさつする");
  player.WaitFor([&] { return server.Count("users/hello_all") == 2; }).Sees("commentMyPointLabel2");
  EXPECT_FALSE(player.CanSee("helloMyPointLabel"));
  EXPECT_EQ(text("commentMyPointLabel2"), User::Me()->Label.Typed() + "にガチャP +60");
  EXPECT_EQ(text("commentOtherPointLabel2"), "他のユーザーにガチャP +5");

  // Once commented, a greeting again names no points at all.
  player.Type("newCommentLabel", "また明日！").Tap("コメントする").Sees("コメントしました。").Tap("閉じる");
  player.Tap("一括あいさつ").Sees("6/6").Tap("あいさつする");
  player.WaitFor([&] { return server.Count("users/hello_all") == 3; }).Sees("コメントを残しましょう。");
  EXPECT_FALSE(player.CanSee("commentMyPointLabel2"));
  EXPECT_FALSE(player.CanSee("commentMyPointLabel1"));
}

// Points from an answer near the largest count, or below none, show neither wrapped nor negative.
TEST_F(PopularProfileJourney, TheGreetingsPointsAreNeverShownWrappedOrNegative) {
  SignIn();
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->PlainText(); };
  const RecList<UserHello> hellos =
      JsonData(R"([{"from_user_gachap": 2147483647, "user_gachap": -5}, {"from_user_gachap": 1, "user_gachap": -5}])")
          .AsList<UserHello>();
  const std::string me = User::Me()->Label.Typed();
  OpenPopup(ScreenOf<HelloPopup>::HELLO_ALL_POINT_POPUP,
            ScreenParams<HelloPopup>(
                {.users = {User::Me(), User::Me()}, .hellos = hellos, .commentGachap = 1 << 30, .notYetComments = 1}));
  player.Sees("helloMyPointLabel");
  EXPECT_EQ(text("helloMyPointLabel"), me + "にガチャP +2,147,483,647");
  EXPECT_EQ(text("commentMyPointLabel1"), me + "にガチャP +2,147,483,647");
  EXPECT_EQ(text("commentOtherPointLabel1"), "他のユーザーにガチャP +1,073,741,824");
  player.Tap("閉じる");

  OpenPopup(
      ScreenOf<HelloPopup>::HELLO_ALL_POINT_POPUP,
      ScreenParams<HelloPopup>({.users = {User::Me()}, .hellos = hellos, .commentGachap = -3, .notYetComments = 2}));
  player.Sees("helloOtherPointLabel");
  EXPECT_EQ(text("helloOtherPointLabel"), me + "にガチャP +0");
  EXPECT_EQ(text("commentMyPointLabel1"), me + "にガチャP +0");
}

TEST_F(PopularProfileJourney, TheGreetingSelectionKeepsItsOrderAndTheLastGreetedTicks) {
  OpenPage<FavListPage>().Tap("一括あいさつ").Sees("0/6");
  player.Tap(Target("checkbox").Nth(1)).Sees("1/6").Tap("sortNameLabel").Tap("総戦力高い順").Sees("1/6");
  player.Tap("あいさつする");
  player.WaitFor([&] { return server.Count("users/hello_all") == 1; });
  EXPECT_EQ(server.Last("users/hello_all").Fields("user_ids").size(), 1u);
  player.Tap("閉じる");
  player.Tap("一括あいさつ").Sees("1/6").Sees("総戦力高い順");
}

TEST_F(PopularProfileJourney, ARefusedFollowerPageKeepsThePageAndTheTabShown) {
  OpenPage<FavListPage>().Sees("フォロー数");
  const auto page = [] { return PageManager::GetCurrentPage()->Get<FavListPage>(); };
  server.Next("friends/followers").Errors("ただいま混み合っています。");
  player.Tap("フォロワー").Sees("ただいま混み合っています。").Tap("閉じる");
  EXPECT_EQ(page()->CurrentTab(), FavListPage::TabType::FollowList);

  player.Tap("フォロワー").Sees("フォロワー数");
  player.Tap(Target("5").In("pagerFooter")).Sees("04_user_100");
  server.Next("friends/followers").Errors("ただいま混み合っています。");
  player.Tap(Target("rightButton").In("pagerFooter")).Tap(Target("6").In("pagerFooter"));
  player.Sees("ただいま混み合っています。").Tap("閉じる");
  EXPECT_EQ(page()->CurrentPage(), 5);
  EXPECT_EQ(page()->CurrentTab(), FavListPage::TabType::FollowerList);
  player.Sees("04_user_100");

  const int asked = server.Count("friends/followers");
  player.Tap(Target("rightButton").In("pagerFooter")).Tap(Target("6").In("pagerFooter")).Sees("04_user_120");
  EXPECT_EQ(server.Count("friends/followers"), asked + 1);
  EXPECT_EQ(server.Last("friends/followers").Field("page"), "2");
}

TEST_F(PopularProfileJourney, UnfollowingARowKeepsItsPageUntilThePageIsEmpty) {
  for (int user = 301; user <= 316; ++user) {
    server["user_favs"].Insert({{"user_id", 1}, {"fav_user_id", user}, {"_at", server.World().Now()}});
  }
  OpenPage<FavListPage>().Sees("22/");
  const auto page = [] { return PageManager::GetCurrentPage()->Get<FavListPage>(); };
  const auto nameIn = [&](const char* row) {
    return player.Find(Target("userNameLabel").In(row))->Get<Label>()->PlainText();
  };
  const auto unfollow = [&](const char* row) {
    player.Tap(Target("設定").In(row)).Tap("フォローをはずす").Tap("決定");
    player.Sees("をフォローからはずしました。").Tap("閉じる");
  };
  const std::string firstOfAll = nameIn("04_user_020");
  player.Tap(Target("2").In("pagerFooter")).Sees("04_user_041");
  const std::string lastOfAll = nameIn("04_user_041");

  unfollow("04_user_040");
  player.Sees("21/").DoesNotSee("04_user_041");
  EXPECT_EQ(page()->CurrentPage(), 2);
  EXPECT_EQ(nameIn("04_user_040"), lastOfAll);

  unfollow("04_user_040");
  player.Sees("20/");
  EXPECT_EQ(page()->CurrentPage(), 1);
  EXPECT_EQ(nameIn("04_user_020"), firstOfAll);
  player.ScrollTo("04_user_039").DoesNotSee("04_user_040").Shot("profile/unfollowed_last_page");
  EXPECT_EQ(server.Count("friends/unfollow"), 2);
}

// Once followed, the profile's button leads to the follow's settings, whose switch makes the follow silent.
TEST_F(PopularProfileJourney, AFollowFromTheProfileTurnsItsButtonToTheSettings) {
  OpenPage<ProfilePage>({.userId = std::int64_t{5}}).ScrollTo("ギルドに勧誘");
  player.Tap("FavButton").Tap(Target("フォロー").In("buttonRow"));
  player.WaitFor([&] { return server.Count("friends/follow") == 1; });
  player.Tap("閉じる").Sees("label_btn_follow_setting").DoesNotSee("label_btn_follow");
  player.Tap("FavButton").Sees("フォローをはずす").Tap("switchButton");
  player.WaitFor([&] { return server.Count("friends/follow") == 2; });
  EXPECT_EQ(server.Last("friends/follow").Field("silent"), "1");
  player.Sees("レイヴンをサイレントフォローしました。").Tap("閉じる").DoesNotSee("フォローをはずす");
}

// A follow ended from the profile: an answer with no message only closes the settings; one that says so turns the
// button back to a follow once its dialog is closed.
TEST_F(PopularProfileJourney, AFollowEndedFromTheProfileTurnsItsButtonBackOnceTheDialogCloses) {
  server["user_favs"].Insert({{"user_id", 1}, {"fav_user_id", 5}, {"_at", server.World().Now()}});
  OpenPage<ProfilePage>({.userId = std::int64_t{5}}).ScrollTo("ギルドに勧誘").Sees("label_btn_follow_setting");
  server.Next("friends/unfollow").Replace({});
  player.Tap("FavButton").Tap("フォローをはずす").DoesNotSee("フォローをはずす");
  player.Wait(0.5f).Sees("label_btn_follow_setting");
  EXPECT_FALSE(player.CanSee("をフォローからはずしました。"));

  player.Tap("FavButton").Tap("フォローをはずす").Sees("レイヴンをフォローからはずしました。");
  player.Tap("閉じる").Sees("label_btn_follow").DoesNotSee("label_btn_follow_setting");
  EXPECT_EQ(server.Count("friends/unfollow"), 2);
}

TEST_F(PopularProfileJourney, ARefusedFollowOffersTheSilentOneOrGreysTheButton) {
  OpenPage<ProfilePage>({.userId = std::int64_t{5}}).ScrollTo("ギルドに勧誘");
  server.Next("friends/follow").Errors("フォロー数が上限に達しています。").Add({{"_error_code", 1}});
  player.Tap("FavButton").Tap(Target("フォロー").In("buttonRow")).Sees("フォロー数が上限に達しています。");
  player.Tap("閉じる").Sees("サイレントフォロー数").Shot("profile/follow_silent_layout");
  EXPECT_EQ(ButtonsOutOfTheWindow(), "");
  server.Next("friends/follow").Errors("フォローできませんでした。").Add({{"_error_code", 100}});
  player.Tap(Target("フォロー").In("buttonRow")).Sees("フォローできませんでした。").Tap("閉じる");
  player.DoesNotSee("サイレントフォロー数").Shot("profile/follow_blocked");
  EXPECT_FALSE(player.CanTap("FavButton"));
}

// A player who blocked the viewer since the profile opened refuses the switch to a silent follow: the settings close
// and the follow button greys.
TEST_F(PopularProfileJourney, ASilentSwitchRefusedByAPlayerWhoBlockedMeanwhileGreysTheButton) {
  server["user_favs"].Insert({{"user_id", 1}, {"fav_user_id", 5}, {"_at", server.World().Now()}});
  OpenPage<ProfilePage>({.userId = std::int64_t{5}}).ScrollTo("ギルドに勧誘").Sees("label_btn_follow_setting");
  server["user_blocks"].Insert({{"user_id", 5}, {"target_user_id", 1}, {"at", server.World().Now()}});
  player.Tap("FavButton").Sees("フォローをはずす").Tap("switchButton");
  player.Sees("フォローできませんでした。").Tap("閉じる").DoesNotSee("フォローをはずす");
  EXPECT_EQ(server.Last("friends/follow").Field("silent"), "1");
  EXPECT_FALSE(player.CanTap("FavButton"));
  for (const char* label : {"FavButtonLabel", "FavSettingButtonLabel"}) {
    const Ref<SceneObject> sprite = PageManager::GetCurrentPage()->Object()->FindById(label);
    EXPECT_EQ(sprite->Get<Sprite>()->GetColor(), Color::Gray()) << label;
  }
  player.Shot("profile/silent_switch_blocked");
}

// After a follow or a block on a profile, the list the player came from is built again on the way back: a follower
// followed shows the mark, a follow blocked has left the list.
TEST_F(PopularProfileJourney, TheListBehindAProfileShowsAFollowOrABlockMadeThere) {
  const auto nameIn = [&](const char* row) {
    return player.Find(Target("userNameLabel").In(row))->Get<Label>()->PlainText();
  };
  const auto listed = [&] {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& row : player.Find("listTable")->Children()) {
      if (row->Name().starts_with("04_user_") && row->ActiveSelf()) {
        names.push_back(row->FindById("userNameLabel")->Get<Label>()->PlainText());
      }
    }
    return names;
  };
  OpenPage<FavListPage>({.tab = FavListTab::FollowerList}).Sees(Target("followButton").In("04_user_020"));
  const std::string follower = nameIn("04_user_020");
  player.Tap(Target("iconTexture").In("04_user_020"));
  WaitForPage<ProfilePage>().ScrollTo("ギルドに勧誘").Tap("FavButton").Tap(Target("フォロー").In("buttonRow"));
  player.Sees("をフォローしました。").Tap("閉じる").Back();
  WaitForPage<FavListPage>().Sees(Target("followedMark").In("04_user_020"));
  EXPECT_EQ(nameIn("04_user_020"), follower);
  EXPECT_FALSE(player.CanSee(Target("followButton").In("04_user_020")));

  OpenPage<FavListPage>().Sees("04_user_020");
  const std::string followed = nameIn("04_user_020");
  player.Tap(Target("iconTexture").In("04_user_020"));
  WaitForPage<ProfilePage>().ScrollTo("ギルドに勧誘").Sees("label_btn_follow_setting");
  const auto blockWord = [&] { return player.Find("BlockButtonLabel")->Get<Label>()->Text(); };
  EXPECT_EQ(blockWord(), "ブロック") << "the round button says what it does";
  player.Tap("BlockButton").Tap("ブロックする").Sees("をブロックリストに入れました").Tap("閉じる");
  player.WaitFor([&] { return blockWord() == "ブロック中"; }, 3);
  // The block ended the follow: the profile's button follows again.
  player.Sees("label_btn_follow").DoesNotSee("label_btn_follow_setting").Back();
  WaitForPage<FavListPage>().Wait(0.5f);
  EXPECT_EQ(std::ranges::count(listed(), followed), 0) << followed << " is blocked, and so no longer followed";
  EXPECT_FALSE(listed().empty());
}

// The block list counts the blocks against their limit, and each of its four orders puts the rows in its own order.
TEST_F(PopularProfileJourney, TheBlockListCountsItsBlocksAndSortsThemFourWays) {
  server["user_blocks"].Insert({{"user_id", 1}, {"target_user_id", 5}, {"at", TestServer::START - 2 * 86400}});
  server["user_blocks"].Insert({{"user_id", 1}, {"target_user_id", 7}, {"at", TestServer::START - 5 * 86400}});
  OpenPage<BlockListPage>().Sees("ネロ").Sees("レイヴン").Sees("ユズリハ");
  EXPECT_EQ(player.Find("userSumLabel")->Get<Label>()->Text(), "3");
  EXPECT_EQ(player.Find("userSumMaxLabel")->Get<Label>()->Text(), "/20");
  // Each row shows the blocked player's leader.
  player.WaitFor([&] {
    const auto icons = player.Find("userTable")->GetAllInChildren<Picture>();
    return std::ranges::count_if(icons, [](const Ref<Picture>& icon) {
             return icon->Object()->Id() == "IconTexture" && icon->GetTexture();
           }) == 3;
  });
  const auto rows = [&] {
    std::vector<std::pair<float, std::string>> found;
    for (const Ref<Label>& label : player.Find("userTable")->GetAllInChildren<Label>()) {
      if (label->Object()->Id() == "userNameLabel") {
        found.emplace_back(-Placement(*label->Object()).Bounds().max.y, label->PlainText());
      }
    }
    std::ranges::sort(found);
    std::vector<std::string> names;
    for (const auto& [top, name] : found) names.push_back(name);
    return names;
  };
  // Blocked 12, 5 and 2 days ago; last seen 3 days, 12 and 45 minutes ago.
  const std::pair<const char*, std::vector<std::string>> orders[] = {
      {"ブロックが古い順", {"ネロ", "ユズリハ", "レイヴン"}},
      {"ブロックが新しい順", {"レイヴン", "ユズリハ", "ネロ"}},
      {"最終ログイン新しい順", {"ユズリハ", "レイヴン", "ネロ"}},
      {"最終ログイン古い順", {"ネロ", "レイヴン", "ユズリハ"}}};
  for (const auto& [order, names] : orders) {
    SCOPED_TRACE(order);
    if (!player.CanSee(Target(order).In("FriendOrderLable"))) player.Tap("FriendOrderLable").Tap(order);
    player.Wait(0.5f);
    EXPECT_EQ(rows(), names);
  }
  // A row's icon opens the profile of the player it blocks.
  player.Tap(Target("IconTexture").Beside("ユズリハ"));
  WaitForPage<ProfilePage>().Sees("ユズリハ");
  EXPECT_EQ(PageManager::GetCurrentPage()->Get<ProfilePage>()->ShowUser()->Id, 7);
}

// A block is offered only within the limits: the blocks held, and those made today. The player holds one block, made
// twelve days ago.
TEST_F(PopularProfileJourney, ABlockIsOfferedOnlyWithinTheLimitsOfAllAndOfToday) {
  const struct {
    int all, today, madeToday;
    const char* said;
  } cases[] = {{20, 5, 0, "このプレイヤーをブロックしますか？"},
               {1, 5, 0, "ブロック数が上限に達しているため\nブロックできませんでした。"},
               {20, 2, 1, "このプレイヤーをブロックしますか？"},
               {20, 2, 2, "ブロックは一日に５人までしかできません。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    server["global_settings"].First()["max_block_count"] = c.all;
    server["global_settings"].First()["max_daily_block_count"] = c.today;
    server["user_blocks"].EraseWhere({{"user_id", 1}, {"target_user_id", 31}});
    server["user_blocks"].EraseWhere({{"user_id", 1}, {"target_user_id", 32}});
    for (int made = 0; made < c.madeToday; ++made) {
      server["user_blocks"].Insert({{"user_id", 1}, {"target_user_id", 31 + made}, {"at", TestServer::START - 60}});
    }
    player.Restart();
    OpenPage<ProfilePage>({.userId = std::int64_t{7}}).ScrollTo("ギルドに勧誘").Tap("BlockButton").Sees(c.said);
    player.Tap(std::string(c.said).ends_with("？") ? "キャンセル" : "閉じる");
  }
  EXPECT_EQ(server.Count("users/block_user"), 0);
}

TEST_F(PopularProfileJourney, ABlockedPlayerIsNotGreetedUntilUnblockedFromTheList) {
  OpenPage<ProfilePage>({.userId = std::int64_t{7}}).ScrollTo("ギルドに勧誘");
  player.Tap("BlockButton")
      .Sees("このプレイヤーをブロックしますか？")
      .Shot("profile/block_confirm")
      .Tap("ブロックする");
  player.WaitFor([&] { return server.Count("users/block_user") == 1; });
  player.Sees("ユズリハをブロックリストに入れました").Tap("閉じる");
  player.Tap("あいさつ").Sees("あいさつできませんでした。").Tap("閉じる");
  EXPECT_EQ(server.Count("users/hello"), 0);

  OpenPage<ProfilePage>({.userId = User::Me()->Id}).ScrollTo("ブロック一覧").Tap("ブロック一覧");
  player.Sees("ユズリハ").Sees("ブロックが古い順").Shot("profile/block_list");
  player.Tap(Target("解除").Beside("ユズリハ")).Sees("ブロックを解除しますか？").Tap("解除する");
  player.WaitFor([&] { return server.Count("users/unblock_user") == 1; });
  player.Sees("ユズリハをブロックリストから外しました").Tap("閉じる").DoesNotSee("ユズリハ");
  player.Tap("解除").Tap("解除する").Tap("閉じる").Sees("ブロックしていません。").Shot("profile/block_list_empty");
  EXPECT_TRUE(User::Me()->UserBlocks().empty());
}

TEST_F(PopularProfileJourney, ANameThatLooksLikeMarkupShowsAsItWasTypedInEveryDialog) {
  // A transparent colour that would hide all that follows it, and a closing tag that would end the dialog's own.
  server["users"].At(7)["label"] = "[00000000]ユズ[-]リハ";
  OpenPage<ProfilePage>({.userId = std::int64_t{7}}).Sees("[00000000]ユズ[-]リハ");
  player.ScrollTo("ギルドに勧誘").Tap("FavButton").Sees("[00000000]ユズ[-]リハをフォローしますか？");
  player.Shot("profile/markup_name_follow").Tap("キャンセル");
  player.Tap("BlockButton").Tap("ブロックする");
  player.Sees("[00000000]ユズ[-]リハをブロックリストに入れました").Shot("profile/markup_name_blocked").Tap("閉じる");

  // The invitation puts the name inside a colour of ours, which the name's own "[-]" must not close.
  server["users"].At(10)["label"] = "[00000000]かす[-]み";
  OpenPage<ProfilePage>({.userId = std::int64_t{10}}).ScrollTo("ギルドに勧誘").Tap("ギルドに勧誘");
  player.Sees("[00000000]かす[-]みを勧誘しますか？").Shot("profile/markup_name_invite").Tap("決定");
  player.Sees("[00000000]かす[-]みを勧誘しました。").Shot("profile/markup_name_invited");
}

TEST_F(PopularProfileJourney, AFailedUnblockKeepsThePlayerOnTheBlockList) {
  server["user_blocks"].Insert({{"user_id", 1}, {"target_user_id", 7}, {"at", TestServer::START - 3600}});
  OpenPage<BlockListPage>().Sees("ユズリハ");
  server.Next("users/unblock_user").Errors("解除できませんでした。");
  player.Tap("解除").Tap("解除する").Sees("解除できませんでした。").Tap("閉じる");
  player.Sees("ブロックを解除しますか？").Tap("キャンセル").Sees("ユズリハ").DoesNotSee("ブロックしていません。");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

using TalkJourney = JourneyTest;

TEST_F(TalkJourney, TheInboxMarksNewMessagesUntilEveryTabIsSeen) {
  // A message that looks like mark-up shows as it was typed.
  server["user_messages"].At(1)["text"] = "[00000000]この前の[-]応援";
  StartGame().Tap("homeTalkButton");
  player.WaitFor([&] { return server.Count("my_guilds/guild_messages") == 1; });
  player.Sees("messageInput").Shot("profile/talk_guild");
  player.Tap("メッセージ");
  player.WaitFor([&] { return server.Count("home/get_latest_messages") == 1; });
  player.Sees("今夜のバトルもがんばろうね。").Sees("[00000000]この前の[-]応援").Shot("profile/talk_messages");
  EXPECT_FALSE(server.Last("home/get_latest_messages").Field("count").empty());

  player.Tap("favButtonSprite");
  player.WaitFor([&] { return server.Count("users/fav_user_message") == 1; });
  player.Tap("deleteButtonSprite").Sees("このメッセージを削除しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("users/user_messages_from_guild_member") == 1; });
  EXPECT_EQ(server.Count("users/destroy_messages"), 1);

  for (const char* tab : {"フォロー", "その他", "お気に入り", "ギルメン"})
    player.Tap(Target(tab).In("messageUI")).Wait(0.2f);
  player.Shot("profile/talk_all_seen");
  player.Tap("ギルドトーク");
  player.WaitFor([&] { return server.Count("my_guilds/guild_messages") == 2; });
  player.Sees("messageInput");
  EXPECT_FALSE(player.CanSee("tabBadge"));
  EXPECT_FALSE(player.CanSee("messageBadge"));
}

TEST_F(TalkJourney, GreetingAllFromTheInboxLeavesThePlayerOutOrAsksWhomToGreet) {
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->PlainText(); };
  StartGame().Tap("homeTalkButton").Tap("メッセージ").Sees("一括あいさつ");
  EXPECT_EQ(text("messageGreetingAllLabel"), "ギルメン全員にあいさつします");
  player.Tap("一括あいさつ");
  player.WaitFor([&] { return server.Count("users/hello_all") == 1; });
  const std::vector<std::string> greeted = server.Last("users/hello_all").Fields("user_ids");
  EXPECT_FALSE(greeted.empty());
  EXPECT_EQ(std::ranges::count(greeted, "1"), 0);
  // Every mate was greeted, not a selection.
  player.Sees("helloTitleLabel");
  EXPECT_EQ(text("helloTitleLabel"), "全員");
  player.Tap("閉じる");

  player.Tap(Target("フォロー").In("messageUI"));
  player.WaitFor([&] { return text("messageGreetingAllLabel") == "フォローに一括あいさつします"; });
  player.Tap("一括あいさつ").Sees("選択数");
  player.Tap(Target("閉じる").In("Window")).Tap("一括あいさつ").Sees("選択数");
  EXPECT_EQ(server.Count("friends/followings"), 1);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Seeded taps and back keys over the social screens, each stretch starting on one of them.
class ProfileRandomTapsJourney : public ResilienceTest {
 protected:
  ProfileRandomTapsJourney() : ResilienceTest("popular") {}

  std::mt19937 random{11};
};

TEST_F(ProfileRandomTapsJourney, LeadToNoErrorAndNoDeadEnd) {
  const std::pair<const char*, Params> starts[] = {
      {ScreenOf<ProfilePage>::PATH, ScreenParams<ProfilePage>({.userId = 1})},
      {ScreenOf<ProfilePage>::PATH, ScreenParams<ProfilePage>({.userId = 2})},
      {ScreenOf<FavListPage>::PATH, ScreenParams<FavListPage>({.tab = FavListTab::FollowerList})},
      {ScreenOf<BlockListPage>::PATH, {}},
      {ScreenOf<SelectDecorationPage>::PATH, ScreenParams<SelectDecorationPage>({})},
      {ScreenOf<FavListPage>::PATH, ScreenParams<FavListPage>({})}};
  const int stretches = IsFullRun() ? 36 : 6;
  for (int stretch = 0; stretch < stretches; ++stretch) {
    const auto& [page, param] = starts[stretch % std::size(starts)];
    OpenPage(page, param).Wait(1);
    for (int step = 0; step < 30; ++step) TapOnThePage(random);
    ASSERT_FALSE(HasFailure()) << "stretch " << stretch;
  }
  EXPECT_TRUE(FindsTheWayHome());
}

// Each order of the greeting list, picked from its picker, lays the follows out by it: the latest login, the power, the
// latest follow first or last; ties keep no order but the id's.
TEST_F(PopularProfileJourney, EachOrderOfTheGreetingListLaysTheFollowsOutByIt) {
  OpenPage<FavListPage>().Tap("一括あいさつ").Sees("0/6");
  const auto shown = [] {
    std::vector<Rec<FavUser>> users(World::FindComponents<SelectHelloListItem>().size());
    for (const auto& row : World::FindComponents<SelectHelloListItem>()) {
      const std::size_t at = std::stoul(std::string(row->Object()->Name().substr(std::string_view("04_user_").size())));
      if (at < users.size()) users[at] = row->Shown().As<FavUser>();
    }
    return users;
  };
  const auto login = [](const Rec<FavUser>& user) { return user->LoginAt.value_or(DateTime()).Ticks(); };
  const auto power = [](const Rec<FavUser>& user) { return std::int64_t(user->AtkDfnSum); };
  const auto faved = [](const Rec<FavUser>& user) { return user->FavedAt.Ticks(); };
  const struct {
    const char* order;
    std::function<std::int64_t(const Rec<FavUser>&)> key;
    bool highFirst;
  } orders[] = {{"最終ログイン新しい順", login, true}, {"最終ログイン古い順", login, false},
                {"総戦力高い順", power, true},         {"総戦力低い順", power, false},
                {"登録日新しい順", faved, true},       {"登録日古い順", faved, false}};
  for (const auto& order : orders) {
    player.Tap("sortNameLabel").Tap(order.order).Sees(order.order);
    player.WaitFor([&] { return World::FindComponents<SelectHelloListItem>().size() == 6; });
    const std::vector<Rec<FavUser>> users = shown();
    ASSERT_EQ(users.size(), 6u) << order.order;
    for (const auto& user : users) ASSERT_TRUE(user) << order.order;
    // The world's follows differ in it, so that the wrong way round shows.
    ASSERT_NE(order.key(users.front()), order.key(users.back())) << order.order;
    for (std::size_t at = 1; at < users.size(); ++at) {
      const std::int64_t above = order.key(users[at - 1]), below = order.key(users[at]);
      EXPECT_TRUE(order.highFirst ? above >= below : above <= below) << order.order << " row " << at;
      if (above == below) EXPECT_LT(users[at - 1]->Id, users[at]->Id) << order.order << " row " << at;
    }
  }
}

}  // namespace
}  // namespace olvane
