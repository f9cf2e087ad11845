/*
 * Checks what a row of the user search writes for a search registration and its user. The fixture
 * loads the tables first; each test then builds a row with Show, which keeps it in current, and
 * reads it by object id through Text and Shows. Show has to run before either of them, since
 * nothing else sets current.
 */
#include "guild/search/user_search_item_ctrl.h"

#include "engine/widgets/label.h"
#include "model/search/user_search.h"
#include "model/user/user.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class UserSearchItemCtrlTest : public ScreenTest {
 protected:
  UserSearchItemCtrlTest() {
    // Only ids 1 and 2 exist here, so the id 9 used in a case below names no record.
    LoadTable("appeals", {{"id", "label", "sort_order", "expired_at"},
                          {1, "毎日ログイン", 1, Cell(DateTime::MaxValue())},
                          {2, "皆勤", 2, Cell(DateTime::MaxValue())}});
    // Before the rookie support, so that a rookie has no bonus.
    LoadTable("global_settings", {{"id", "rookie_support_start_at"}, {1, Cell(DateTime::MaxValue())}});
  }

  // Each call replaces current, so a loop over cases reads a newly made row every time.
  void Show(const std::string& registration, bool isRookie = false) {
    current = ScreenTest::Show("GuildSearch/UserSearchItemCtrl");
    const auto user = JsonData(std::string(R"({"id": 21, "label": "ルリ", "level": 33, "is_rookie": )") +
                               (isRookie ? "true" : "false") + "}")
                          .As<User>();
    current->Get<UserSearchItemCtrl>()->Init(JsonData(registration).As<UserSearch>(), user, nullptr,
                                             UserSearchItemCtrl::DISPLAY_TYPE::SearchResult, {}, {});
    RunFrame();
  }
  std::string Text(std::string_view id) { return current->FindById(id)->Get<Label>()->Text(); }
  bool Shows(std::string_view id) { return current->FindById(id)->ActiveSelf(); }

  Ref<SceneObject> current;
};

TEST_F(UserSearchItemCtrlTest, ChoicesArePackedToTheFrontAndNoConditionIsNeverLeftOnARow) {
  struct Case {
    std::string registration;
    std::string first;
    std::string second;
  };
  // In the second case only the second choice is set, so 皆勤 moves up to the first label and the
  // second is empty. In the third, 9 finds no appeal and its label is empty too.
  const Case cases[] = {
      {R"({"id": 1, "first_appeal_id": 1, "second_appeal_id": 2})", "毎日ログイン", "皆勤"},
      {R"({"id": 1, "second_appeal_id": 2})", "皆勤", ""},
      {R"({"id": 1, "first_appeal_id": 1, "second_appeal_id": 9})", "毎日ログイン", ""},
      {R"({"id": 1})", "", ""},
  };
  for (const Case& c : cases) {
    Show(c.registration);
    // A failed EXPECT lets the loop go on, so the registration is printed to tell which case it
    // was.
    EXPECT_EQ(Text("appealLabel1"), c.first) << c.registration;
    EXPECT_EQ(Text("appealLabel2"), c.second) << c.registration;
  }
}

TEST_F(UserSearchItemCtrlTest, TheMatchesAttendedAndTheRookieBadgeFollowTheRecords) {
  // high_attend2 is left out, so the second match reads "-" while the first and third are named.
  Show(R"({"id": 1, "high_attend1": true, "high_attend3": true})", true);
  EXPECT_EQ(Text("joinBattleFirstLabel"), "第一試合");
  EXPECT_EQ(Text("joinBattleSecondLabel"), "-");
  EXPECT_EQ(Text("joinBattleThirdLabel"), "第三試合");
  // The user that Show builds carries no login time, which the row writes as "--".
  EXPECT_EQ(Text("lastLoginLabel"), "--");
  EXPECT_TRUE(Shows("rookieBadge"));
  EXPECT_FALSE(Shows("rookieBonusBadge"));
  // Show passes SearchResult as the display type, and such a row offers the profile but no
  // cancelling.
  EXPECT_TRUE(Shows("profileButton"));
  EXPECT_FALSE(Shows("cancelButton"));
}

}  // namespace
}  // namespace olvane
