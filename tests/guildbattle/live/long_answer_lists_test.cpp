#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "base/date_time.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/content/template.h"
#include "engine/content/template_expander.h"
#include "engine/content/template_node.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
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
#include "model/livebattle/guild_member_list_item.h"
#include "shell/lists/gallery_view.h"
#include "shell/lists/row_feed.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"
#include "units/grid/grid_unit_container_ctrl.h"

namespace olvane {
namespace {

// Far more records than any of these screens shows, as a server at fault or someone in the middle might send.
constexpr int RECORDS = 1000;

class LongAnswerLists : public ScreenTest {
 protected:
  // Shows the screen, hands it the records, and then counts what it has made in each frame.
  struct Screen {
    const char* name;
    std::function<void()> open;
    std::function<std::size_t()> rows;
    std::size_t bound;
  };

  Ref<SceneObject> shown;
};

std::string MemberRankAnswer() {
  std::string users;
  for (int i = 1; i <= RECORDS; ++i) {
    users += fmt::format(R"({}{{"index": {}, "guild_user_id": {}, "label": "メンバー{}"}})", i > 1 ? "," : "", i, i, i);
  }
  return fmt::format(R"({{"users": {{"ally": [{}]}}}})", users);
}

void LoadRows(const std::string& table, const std::vector<std::vector<Data>>& rows) {
  std::vector<Data> grid;
  for (const auto& row : rows) grid.push_back(Data::Array(row));
  ModelLoader::Load(table, Data::Array(std::move(grid)).To2DArray());
}

void LoadDeckSkills() {
  std::vector<std::vector<Data>> skills{{"id", "marker", "label"}}, deckSkills{{"id", "skill_id"}};
  for (int i = 1; i <= RECORDS; ++i) {
    skills.push_back({i, 0, fmt::format("技{}", i)});
    deckSkills.push_back({i, i});
  }
  LoadRows("skills", skills);
  LoadRows("user_deck_skills", deckSkills);
}

// Newest first, as the server lists them, by another member.
RecList<GuildMessage> GuildMessages() {
  std::string list;
  for (int id = RECORDS; id > 0; --id) {
    list += fmt::format(R"({}{{"id": {}, "text": "line {}", "user_id": 2, "created_at": {}}})", id < RECORDS ? "," : "",
                        id, id, 1718150000 + id * 60);
  }
  return JsonData("[" + list + "]").AsList<GuildMessage>();
}

constexpr int UNITS_A_PAGE = 10;

TEST_F(LongAnswerLists, AScreenOfRecordsFromOutsideMakesABoundedListAFramesRowsAtATime) {
  const Screen screens[] = {
      {"the member rank popup",
       [this] {
         LoadTable("users", {{"id"}, {1}});
         shown = Show(ScreenOf<MemberRankPopup>::PATH);
         shown->Get<MemberRankPopup>()->settingDisplayInit(JsonData(MemberRankAnswer()), DateTime(), nullptr, 0);
       },
       [this] { return std::size_t(shown->FindById("allyListTable")->ChildCount()); }, Guild::MAX_MEMBERS},
      {"the skill pages of both battles' skill popups",
       [this] {
         LoadDeckSkills();
         AddTemplateFile("Prefab/Test/SkillItem", TemplateNode::Parse("<Widget/>", "Test/SkillItem"));
         shown = ShowXml("<Widget/>");
         SkillItemView::LayOutPages(
             shown->Get<Widget>(), UserDeckSkill::All(), Template::Load("GuildBattle/Live/SkillItemPage"),
             Template::Load("Test/SkillItem"), shown, [](const Ref<SceneObject>&) {},
             [](const Ref<SceneObject>&, const Rec<UserDeckSkill>&) {}, [](const Rec<UserDeckSkill>&) {});
       },
       [this] {
         std::size_t items = 0;
         for (int page = 0; page < shown->ChildCount(); ++page) {
           items += shown->Child(page)->Find("Grid")->ChildCount();
         }
         return items;
       },
       SkillItemView::MAX_SKILL_ROWS},
      {"the lines of the guild chat past its first five",
       [this] {
         LoadTable("users", {{"id"}, {1}});
         LoadTable("global_settings", {{"id", "max_talk_count"}, {1, RECORDS * 10}});
         shown = Show("GuildTop/GuildChatCtrl");
         const Ref<GuildChatCtrl> chat = shown->GetInChildren<GuildChatCtrl>(Inactive::Include);
         chat->Init(GuildMessages(), nullptr, nullptr, {});
         chat->OnClickShowMore();
       },
       [this] {
         return shown->GetAllInChildren<ListGuildChatCtrl>(Inactive::Include).size() - GuildChatCtrl::DEFAULT_COUNT;
       },
       Chat::MAX_LINES - GuildChatCtrl::DEFAULT_COUNT},
      {"the values that the home point's purchase changes",
       [this] {
         shown = Show("Popup/ConfirmUseHomePointPopup");
         ConfirmUseHomePointPopup::Param param;
         param.listParams.resize(RECORDS, {.title = "スライムの数", .fromNumStr = "1", .toNumStr = "2"});
         shown->GetInChildren<ConfirmUseHomePointPopup>(Inactive::Include)
             ->Init(ScreenParams<ConfirmUseHomePointPopup>(param));
       },
       [this] { return std::size_t(shown->FindById("grid")->ChildCount()); }, ConfirmUseHomePointPopup::MAX_ROWS},
      {"the pages of a gallery of units",
       [this] {
         shown = ShowXml("<Gallery id='gallery'/>");
         const Ref<GalleryView> gallery = shown->GetInChildren<GalleryView>(Inactive::Include);
         GridUnitContainerCtrl::AddPages(gallery, gallery, Template::Load("Prefab/Card/GridUnitItemData"),
                                         std::vector<PFF_DictionaryUnit>(RECORDS * 20), UNITS_A_PAGE);
       },
       [this] {
         return std::size_t(shown->GetInChildren<GalleryView>(Inactive::Include)->ScrollObject()->ChildCount());
       },
       GridUnitContainerCtrl::MAX_CELLS / UNITS_A_PAGE},
  };
  for (const Screen& screen : screens) {
    screen.open();
    std::size_t before = screen.rows(), most = before;
    for (int still = 0; still < 5; RunFrame()) {
      const std::size_t now = screen.rows();
      most = std::max(most, now - before);
      still = now == before ? still + 1 : 0;
      before = now;
    }
    EXPECT_LE(most, RowFeed::ROWS_PER_FRAME) << screen.name;
    EXPECT_EQ(before, screen.bound) << screen.name;
    shown->DestroyNow();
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
      EXPECT_EQ(std::size_t(shown->FindById("HeartsTableRoot")->ChildCount()), std::min(count, BOUND));
      shown->DestroyNow();
    }
  }
}

}  // namespace
}  // namespace olvane
