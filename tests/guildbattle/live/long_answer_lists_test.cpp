/*
 * Opens popups and lists with more records than they may show and counts the rows that come of it.
 * Each table entry pairs a function that builds the records and opens a screen with one that
 * counts its rows, and a single loop drives them all, frame by frame, until the count settles.
 * Both functions work on the fixture's `shown`, which the loop destroys before the next screen
 * opens. The log is read too, since a cut list has to be reported once.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "base/date_time.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/content/template.h"
#include "engine/content/template_expander.h"
#include "engine/content/template_node.h"
#include "engine/controls/button.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "events/region/screens.h"
#include "events/tournament/guild_tournament_battle_guild_detail_popup.h"
#include "events/tournament/screens.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/member_hearts_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/member_rank_popup.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/live/skill_item_view.h"
#include "home/slimes/confirm_use_home_point_popup.h"
#include "model/core/model_loader.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/livebattle/guild_member_list_item.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/tournament/guild_info.h"
#include "shell/lists/gallery_view.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/base_popup.h"
#include "tests/support/json_data.h"
#include "tests/support/logged_errors.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"
#include "units/grid/grid_unit_container_ctrl.h"

namespace olvane {
namespace {

// Far more records than any of these screens shows, as a server at fault or someone in the middle might send.
constexpr int RECORDS = 1000;

class LongAnswerLists : public ScreenTest {
 protected:
  // The player alone on his side, of a battle that hears no pushes: a screen has no channel.
  void EnterABattle() {
    // Allowed before the battle is made, so that the error over the absent push channel does not
    // count against the test.
    AllowLoggedError("PubSubManager");
    LoadTable("users", {{"id"}, {1}});
    LoadTable("guilds", {{"id"}, {1}});
    // Membership 201 ties user 1 to guild 1, and the battle's member at index 0 carries the same
    // 201; the two must agree for the player to be found in the battle.
    LoadTable("guild_users", {{"id", "user_id", "guild_id"}, {201, 1, 1}});
    battle = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    battle->Init(JsonData(R"({"guild_battle": {"users_count": 1, "front_count": 1, "status": {"hp0": 9},
                 "guild_battle_members": [{"index": 0, "guild_user_id": 201}]}})"),
                 false);
  }

  // A dragon break or sub break popup, which stands in a live battle.
  void ShowBreakPopup(std::string_view path, ScreenArgs<GuildBattleHeartPopup> args) {
    EnterABattle();
    shown = Show(path);
    shown->GetInChildren<GuildBattleHeartPopup>(Inactive::Include)
        ->Init(ScreenParams<GuildBattleHeartPopup>(std::move(args)));
  }

  // The top object of the screen now open. Every opener sets it, the row counters read it on each
  // call, and the tests destroy it before the next one.
  Ref<SceneObject> shown;
  // Set by EnterABattle alone, so it stays null until a break popup has been opened; the loop
  // tests it before destroying its object.
  Ref<GuildDataManager> battle;
};

// Owned breaks numbered from one, each at its first level.
template <typename Break, std::int64_t Break::* Id>
RecList<Break> FirstLevelBreaks(std::size_t count) {
  RecList<Break> breaks;
  for (std::size_t at = 0; at < count; ++at) {
    breaks.push_back(Break::Make([&](Break& one) {
      // The member pointer is a template argument, which lets one function number both HeartId and
      // SubbreakId.
      one.*Id = static_cast<std::int64_t>(at + 1);
      one.Level = 1;
    }));
  }
  return breaks;
}

// Builds the answer as text: doubled braces are literal ones to fmt, and the comma goes before
// each entry but the first, so a count of 0 still gives a valid empty array.
std::string MemberRankAnswer(std::size_t count) {
  std::string users;
  for (std::size_t i = 1; i <= count; ++i) {
    users += fmt::format(R"({}{{"index": {}, "guild_user_id": {}, "label": "メンバー{}"}})", i > 1 ? "," : "", i, i, i);
  }
  return fmt::format(R"({{"users": {{"ally": [{}]}}}})", users);
}

// For tables whose rows are made in a loop. The first row holds the column names, and the rest
// must follow its order.
void LoadRows(const std::string& table, const std::vector<std::vector<Data>>& rows) {
  std::vector<Data> grid;
  for (const auto& row : rows) grid.push_back(Data::Array(row));
  ModelLoader::Load(table, Data::Array(std::move(grid)).To2DArray());
}

// Gives each deck skill a skill of its own, id for id, so the number of records is also the number
// of different skills.
void LoadDeckSkills(std::size_t count) {
  std::vector<std::vector<Data>> skills{{"id", "marker", "label"}}, deckSkills{{"id", "skill_id"}};
  for (std::size_t at = 1; at <= count; ++at) {
    const auto i = static_cast<std::int64_t>(at);
    skills.push_back({i, 0, fmt::format("技{}", i)});
    deckSkills.push_back({i, i});
  }
  LoadRows("skills", skills);
  LoadRows("user_deck_skills", deckSkills);
}

// Newest first, as the server lists them, by another member.
RecList<GuildMessage> GuildMessages(std::size_t count) {
  std::string list;
  // Counts down, so the comma test asks for an id below the count: with 3 messages, 3 comes first
  // without a comma, then 2 and 1 with one.
  for (auto id = static_cast<std::int64_t>(count); id > 0; --id) {
    list += fmt::format(R"({}{{"id": {}, "text": "line {}", "user_id": 2, "created_at": {}}})",
                        id < static_cast<std::int64_t>(count) ? "," : "", id, id, 1718150000 + id * 60);
  }
  return JsonData("[" + list + "]").AsList<GuildMessage>();
}

constexpr int UNITS_A_PAGE = 10;

// The union's talk, each message by another member, newest first as the server lists them.
Data UnionTalk(std::size_t count) {
  std::string list;
  for (std::size_t at = 0; at < count; ++at) {
    list += fmt::format(R"({}{{"id": {}, "user_id": 2, "text": "line {}", "created_at": {}}})", at > 0 ? "," : "",
                        count - at, at, 1718150000 - static_cast<std::int64_t>(at) * 60);
  }
  return JsonData(
      fmt::format(R"({{"normal_union_messages": [{}], "special_union_messages": [], "guild_messages": []}})", list));
}

Rec<TournamentBattle::GuildInfo> TournamentGuild(std::size_t count) {
  std::string members;
  for (std::size_t at = 0; at < count; ++at) {
    members += fmt::format(R"({}{{"guild_user_id": {}, "label": "メンバー{}"}})", at > 0 ? "," : "", at + 1, at + 1);
  }
  return JsonData(fmt::format(R"({{"guild_id": 7, "label": "蒼穹騎士団", "guild_members": [{}]}})", members))
      .As<TournamentBattle::GuildInfo>();
}

// A screen of records from outside, given as many as its bound and one more: the rows it makes at most in a frame, and
// in all, and whether it says what it left out.
TEST_F(LongAnswerLists, AScreenOfRecordsFromOutsideMakesABoundedListAFramesRowsAtATime) {
  // One entry of the table that the loop walks. `bound` counts records and `boundRows` counts what
  // they turn into, which differs where a page holds several units or the first five lines are
  // left out of the count.
  struct Screen {
    const char* name;
    // As the log names it.
    const char* list;
    std::size_t bound;
    // Must leave the new screen in `shown`; the loop counts whatever rows exist on return as made
    // in one frame.
    std::function<void(std::size_t count)> open;
    std::function<std::size_t()> rows;
    // The rows that the records of the bound make.
    std::size_t boundRows;
  };
  const Screen screens[] = {
      {"the member rank popup", "The member rank", Guild::MAX_MEMBERS,
       [this](std::size_t count) {
         LoadTable("users", {{"id"}, {1}});
         shown = Show(ScreenOf<MemberRankPopup>::PATH);
         shown->Get<MemberRankPopup>()->settingDisplayInit(JsonData(MemberRankAnswer(count)), DateTime(), nullptr, 0);
       },
       [this] { return std::size_t(shown->FindById("allyListTable")->ChildCount()); }, Guild::MAX_MEMBERS},
      {"the skill pages of both battles' skill popups", "The skill list", SkillItemView::MAX_SKILL_ROWS,
       [this](std::size_t count) {
         LoadDeckSkills(count);
         // A bare widget serves as the skill item, registered under Prefab/ and loaded below
         // without that prefix. The page template is the game's own, since its Grid is where the
         // items are counted.
         AddTemplateFile("Prefab/Test/SkillItem", TemplateNode::Parse("<Widget/>", "Test/SkillItem"));
         shown = ShowXml("<Widget/>");
         SkillItemView::LayOutPages(
             shown->Get<Widget>(), UserDeckSkill::All(), Template::Load("GuildBattle/Live/SkillItemPage"),
             Template::Load("Test/SkillItem"), shown, [](const Ref<SceneObject>&) {},
             [](const Ref<SceneObject>&, const Rec<UserDeckSkill>&) {}, [](const Rec<UserDeckSkill>&) {});
       },
       [this] {
         // The items are spread over pages, so the grids of all pages are summed; the limit for a
         // frame is on items, not on pages.
         std::size_t items = 0;
         for (int page = 0; page < shown->ChildCount(); ++page) {
           items += shown->Child(page)->Find("Grid")->ChildCount();
         }
         return items;
       },
       SkillItemView::MAX_SKILL_ROWS},
      {"the lines of the guild chat past its first five", "The guild chat", Chat::MAX_LINES,
       [this](std::size_t count) {
         LoadTable("users", {{"id"}, {1}});
         // 10,000, ten times RECORDS, keeps this setting well above the thousand messages, so that
         // the bound under test is what cuts the list.
         LoadTable("global_settings", {{"id", "max_talk_count"}, {1, RECORDS * 10}});
         shown = Show("GuildTop/GuildChatCtrl");
         const Ref<GuildChatCtrl> chat = shown->GetInChildren<GuildChatCtrl>(Inactive::Include);
         chat->Init(GuildMessages(count), nullptr, nullptr, {});
         // The lines past the first five come with this press, which is why the count below takes
         // DEFAULT_COUNT off.
         chat->OnClickShowMore();
       },
       [this] {
         return shown->GetAllInChildren<ListGuildChatCtrl>(Inactive::Include).size() - GuildChatCtrl::DEFAULT_COUNT;
       },
       Chat::MAX_LINES - GuildChatCtrl::DEFAULT_COUNT},
      {"the lines of the region battle's talk past its first five", "The region battle's talk", Chat::MAX_LINES,
       [this](std::size_t count) {
         LoadTable("users", {{"id"}, {1}});
         LoadTable("global_settings", {{"id", "max_talk_count"}, {1, RECORDS * 10}});
         shown = Show(ScreenOf<RegionBattle::GuildRegionBattleTalkPopup>::PATH);
         shown->GetInChildren<BasePopup>(Inactive::Include)
             ->Init(ScreenParams<RegionBattle::GuildRegionBattleTalkPopup>({.messages = UnionTalk(count)}));
         // What Init, this frame and the press make beyond the first five lines falls into the
         // loop's first count, so all of it together has to fit in one frame's limit.
         RunFrame();
         shown->FindById("moreButton")->GetInChildren<Button>(Inactive::Include)->onClick();
       },
       [this] { return std::size_t(shown->FindById("chatTable")->ChildCount()) - GuildChatCtrl::DEFAULT_COUNT; },
       Chat::MAX_LINES - GuildChatCtrl::DEFAULT_COUNT},
      {"the values that the home point's purchase changes", "The home point's uses", ConfirmUseHomePointPopup::MAX_ROWS,
       [this](std::size_t count) {
         shown = Show("Popup/ConfirmUseHomePointPopup");
         ConfirmUseHomePointPopup::Param param;
         param.listParams.resize(count, {.title = "スライムの数", .fromNumStr = "1", .toNumStr = "2"});
         shown->GetInChildren<ConfirmUseHomePointPopup>(Inactive::Include)
             ->Init(ScreenParams<ConfirmUseHomePointPopup>(param));
       },
       [this] { return std::size_t(shown->FindById("grid")->ChildCount()); }, ConfirmUseHomePointPopup::MAX_ROWS},
      {"the pages of a gallery of units", "The unit gallery", GridUnitContainerCtrl::MAX_CELLS,
       [this](std::size_t count) {
         shown = ShowXml("<Gallery id='gallery'/>");
         const Ref<GalleryView> gallery = shown->GetInChildren<GalleryView>(Inactive::Include);
         // Default units are enough, since only their number matters. The rows counted here are
         // pages: a bound of 200 units, say, would have to end in 200 / 10 = 20 of them.
         GridUnitContainerCtrl::AddPages(gallery, gallery, Template::Load("Prefab/Card/GridUnitItemData"),
                                         std::vector<PFF_DictionaryUnit>(count), UNITS_A_PAGE);
       },
       [this] {
         return std::size_t(shown->GetInChildren<GalleryView>(Inactive::Include)->ScrollObject()->ChildCount());
       },
       GridUnitContainerCtrl::MAX_CELLS / UNITS_A_PAGE},
      {"a tournament guild's members", "A tournament guild's members", Guild::MAX_MEMBERS,
       [this](std::size_t count) {
         shown = Show(ScreenOf<TournamentBattle::GuildTournamentBattleGuildDetailPopup>::PATH);
         shown->GetInChildren<TournamentBattle::GuildTournamentBattleGuildDetailPopup>(Inactive::Include)
             ->Init(ScreenParams<TournamentBattle::GuildTournamentBattleGuildDetailPopup>(
                 {.guild = TournamentGuild(count)}));
       },
       [this] {
         return std::size_t(
             shown->GetAllInChildren<TournamentBattle::EventTournamentBattleGuildMemberListCtrl>(Inactive::Include)
                 .size());
       },
       Guild::MAX_MEMBERS},
      {"the dragon break popup", "The dragon break popup", GuildBattleHeartPopup::MAX_BREAK_ROWS,
       [this](std::size_t count) {
         ShowBreakPopup(ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_MULTI,
                        {.hearts = FirstLevelBreaks<UserBeastHeart, &UserBeastHeart::HeartId>(count),
                         .invoke = [](std::int64_t) {}});
       },
       [this] { return shown->GetAllInChildren<GuildBattleHeartItemCtrl>(Inactive::Include).size(); },
       GuildBattleHeartPopup::MAX_BREAK_ROWS},
      {"the sub break popup", "The sub break popup", GuildBattleHeartPopup::MAX_BREAK_ROWS,
       [this](std::size_t count) {
         ShowBreakPopup(ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SUB_SELECT,
                        {.subbreaks = FirstLevelBreaks<UserBeastSubbreak, &UserBeastSubbreak::SubbreakId>(count),
                         .invoke = [](std::int64_t) {}});
       },
       [this] { return std::size_t(shown->FindById("selectSubbreakIconRoot")->ChildCount()); },
       GuildBattleHeartPopup::MAX_BREAK_ROWS},
  };
  for (const Screen& screen : screens) {
    // Far past the bound, the left out are not said again.
    for (const std::size_t count : {screen.bound, screen.bound + 1, std::max<std::size_t>(RECORDS, screen.bound * 4)}) {
      SCOPED_TRACE(fmt::format("{}, {} records", screen.name, count));
      // The log grows over the whole test, so each run remembers where it began and reads only the
      // lines after that.
      const std::size_t linesBefore = LoggedLines().size();
      screen.open(count);
      // Rows made while opening count as one frame's work, so a screen that built its whole list
      // at once would show up in `most` before any frame has run here.
      std::size_t before = screen.rows(), most = before;
      // Runs until five counts in a row are unchanged, because a list fed a few rows at a time may
      // pause. The first pass compares the count with itself and takes one of the five.
      for (int still = 0; still < 5; RunFrame()) {
        const std::size_t now = screen.rows();
        // Unsigned: should rows vanish between two counts, the difference wraps to a huge number
        // and the limit below fails.
        most = std::max(most, now - before);
        still = now == before ? still + 1 : 0;
        before = now;
      }
      EXPECT_LE(most, RowFeed::ROWS_PER_FRAME);
      EXPECT_EQ(before, screen.boundRows);
      const std::string leftOut = fmt::format("{}: {} asked for, {} shown", screen.list, count, screen.bound);
      const auto said =
          std::count_if(LoggedLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LoggedLines().end(),
                        [&](const std::string& line) { return line.find(screen.list) != line.npos; });
      const auto saidLeftOut =
          std::count_if(LoggedLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LoggedLines().end(),
                        [&](const std::string& line) { return line.find(leftOut) != line.npos; });
      // `said` catches any other line about this list, `saidLeftOut` the exact wording. At the
      // bound nothing may be logged, and one past it gives one line. The largest count has to come
      // after that line to stay silent, so the order of the counts matters.
      EXPECT_EQ(said, count == screen.bound + 1 ? 1 : 0);
      EXPECT_EQ(saidLeftOut, count == screen.bound + 1 ? 1 : 0);
      // The next run must start from no rows, and from no battle of the run before.
      shown->DestroyNow();
      if (battle) battle->Object()->DestroyNow();
    }
  }
}

// A member's dragon breaks, and sub breaks, make a row each up to the bound of the window, and no more past it.
TEST_F(LongAnswerLists, AMembersBreaksMakeRowsUpToTheirBoundAndNoMore) {
  constexpr std::size_t BOUND = GuildBattleHeartPopup::MAX_BREAK_ROWS;
  for (const std::size_t count : {BOUND, BOUND + 1, std::size_t{RECORDS}}) {
    for (const bool subbreaks : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", count, subbreaks ? "sub breaks" : "dragon breaks"));
      shown = Show(ScreenOf<MemberHeartsPopup>::PATH);
      ScreenOf<MemberHeartsPopup>::Args args;
      // Only one of the two lists is filled, so the rows counted can come from that kind alone.
      if (subbreaks) {
        RecList<GuildMemberListItem::SubbreakInfo> list;
        for (std::size_t i = 0; i < count; ++i) {
          list.push_back(GuildMemberListItem::SubbreakInfo::Make([](auto& info) { info.Level = 1; }));
        }
        args.subbreaks = list;
      } else {
        RecList<GuildMemberListItem::HeartInfo> list;
        for (std::size_t i = 0; i < count; ++i) {
          list.push_back(GuildMemberListItem::HeartInfo::Make([](auto& info) { info.Level = 1; }));
        }
        args.hearts = list;
      }
      shown->GetInChildren<MemberHeartsPopup>(Inactive::Include)->Init(ScreenParams<MemberHeartsPopup>(args));
      // Read right after Init with no frame between, so this window has to make its rows at once.
      // With a bound of 30, a count of 31 would still give 30.
      EXPECT_EQ(std::size_t(shown->FindById("HeartsTableRoot")->ChildCount()), std::min(count, BOUND));
      shown->DestroyNow();
    }
  }
}

}  // namespace
}  // namespace olvane
