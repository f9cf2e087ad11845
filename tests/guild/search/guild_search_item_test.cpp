/*
 * Checks how a guild's card in the search list fills its labels and grows with its content. Row()
 * builds a guild from JSON, shows the card, initializes it and runs a frame, then keeps it in
 * `current`, from which Of(), Height() and ButtonsY() read. A size needed for comparison must
 * therefore be copied before the next call of Row().
 */
#include "guild/search/guild_search_item.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/guild/guild.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using Mode = GuildSearchTopPage::EXECUTE_MODE;

class GuildSearchItemTest : public ScreenTest {
 protected:
  GuildSearchItemTest() {
    LoadTable("moods", {{"id", "label", "sort_order"}, {1, "まったり", 1}, {2, "わいわい", 2}});
    LoadTable("grades", {{"id", "name", "label"}, {3, "gold", "ゴールド"}});
    LoadTable("stay_terms", {{"id", "label"}, {2, "長く遊べる方"}});
  }

  // The appeal goes into the JSON text unescaped, so callers write a line break as a backslash and
  // an n, and a bare quotation mark would end the string early. The default moods leave the first
  // one null.
  Ref<GuildSearchItem> Row(const std::string& appeal, Mode mode = Mode::search, const char* moods = "null, 2") {
    const Ref<SceneObject> shown = Show("GuildSearch/GuildSearchItem");
    const Rec<Guild> guild = JsonData(R"({"id": 5, "label": "白銀の翼", "auto_approval": false, "capacity": 20,
        "users_count": 3, "grade_id": 3, "guild_search": {"id": 9, "guild_id": 5, "stay_term_id": 2, "appeal": ")" +
                                      appeal + R"(", "first_mood_id": )" + Moods(moods).first +
                                      R"(, "second_mood_id": )" + Moods(moods).second + "}}")
                                 .As<Guild>();
    const Ref<GuildSearchItem> row = shown->Get<GuildSearchItem>();
    row->Init(guild, mode, {}, true, false);
    RunFrame();
    current = shown;
    return row;
  }
  // "null, 2" gives "null" and "2", which enter the JSON as bare values, not strings. The
  // separator must be a comma and one blank, since exactly two characters are skipped.
  static std::pair<std::string, std::string> Moods(std::string_view both) {
    const auto comma = both.find(", ");
    return {std::string(both.substr(0, comma)), std::string(both.substr(comma + 2))};
  }
  // Of the row shown last.
  template <class T>
  Ref<T> Of(std::string_view id) {
    return current->FindById(id)->Get<T>();
  }
  float Height(std::string_view id) { return Of<Sprite>(id)->Height(); }
  float ButtonsY() { return current->FindById("BottomButtons")->LocalPosition().y; }

  Ref<SceneObject> current;
};

TEST_F(GuildSearchItemTest, AnAppealOfTwoLinesKeepsTheCardAndALongerOneGrowsItByTheSameHeightEverywhere) {
  Row("一行目\\n二行目");
  const float card = Height("bGSprite");
  const float comment = Height("commentLabelBGSprite");
  const float buttons = ButtonsY();

  Row("一行目\\n二行目\\n三行目\\n四行目");
  const float extra = Height("bGSprite") - card;
  EXPECT_GT(extra, 0);
  EXPECT_FLOAT_EQ(Height("commentLabelBGSprite") - comment, extra);
  // The buttons' y falls as the card grows, so the new value is subtracted from the old one to get
  // a positive difference.
  EXPECT_FLOAT_EQ(buttons - ButtonsY(), extra);
}

TEST_F(GuildSearchItemTest, ASingleAtmosphereShowsFirstAndAnInvitationRowIsTallerForItsButtons) {
  Row("よろしく");
  // The card names the guild's rank and how long it wants its members to stay.
  EXPECT_EQ(Of<Label>("GradeLabel")->Text(), "ギルドランク：ゴールド");
  EXPECT_EQ(Of<Label>("secondRecruitSecondLabel")->Text(), "長く遊べる方");
  // The first mood is null and the second is 2, so the label of mood 2 moves up to the first place
  // and the second stays blank.
  EXPECT_EQ(Of<Label>("firstMoodLabel")->Text(), "わいわい");
  EXPECT_EQ(Of<Label>("secondMoodLabel")->Text(), "");
  // The guild has auto_approval false, which selects the sprite for joining by approval.
  EXPECT_EQ(Of<Sprite>("ApplyButton")->SpriteName(), "btn_join_approval");
  const float card = Height("bGSprite");

  Row("よろしく", Mode::scouted, "1, 2");
  EXPECT_EQ(Of<Label>("firstMoodLabel")->Text(), "まったり");
  EXPECT_EQ(Of<Label>("secondMoodLabel")->Text(), "わいわい");
  // Both rows have the same appeal of one line, so the text adds nothing to the difference of 88.
  EXPECT_FLOAT_EQ(Height("bGSprite") - card, 88);
  EXPECT_TRUE(current->FindById("ScoutButtons")->ActiveSelf());
  EXPECT_FALSE(current->FindById("SearchButtons")->ActiveSelf());
}

}  // namespace
}  // namespace olvane
