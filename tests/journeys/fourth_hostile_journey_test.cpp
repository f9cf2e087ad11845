#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "base/format.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guild/guild_page.h"
#include "guild/screens.h"
#include "social/fav/screens.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/target.h"

namespace olvane {
namespace {

// Names that other players gave themselves of forty lines, one word a line: each row that names them keeps to a line
// or two of its own, as a name of one line does, and the rows below stay in sight.
class HostileNamesJourney : public JourneyTest {
 protected:
  static constexpr std::string_view MARKED = "WWWWWWWWWWWW";

  void NameTheOthersInFortyLines() {
    std::string name(MARKED);
    for (int line = 0; line < 40; ++line) name += "\n行";
    for (server::Row& user : server["users"].All()) {
      if (user.Id() != server.Me().Id()) user["label"] = name;
    }
    for (server::Row& member : server["guild_users"].All()) {
      if (member["user_id"] != server.Me()["id"]) member["label"] = name;
    }
  }

  // A label of this frame that shows a marked name over more than two of its lines, where the player sees it.
  static std::string NameTallerThanTwoLines() {
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!Draws(*label) || label->PlainText().find(MARKED) == std::string::npos) continue;
      const Rect shown = Placement(*label->Object()).VisibleBounds();
      if (shown.Empty()) continue;
      if (shown.Size().y > 2.5f * label->FontSize()) {
        return Format("{0} stands {1:F0} high in a font of {2:F0}", label->Object()->Name(), shown.Size().y,
                      label->FontSize());
      }
    }
    return "";
  }

  void Keeps(const std::string& where) {
    player.Wait(1);
    player.Shot("hostile4/names_of_forty_lines_" + where);
    EXPECT_EQ(NameTallerThanTwoLines(), "") << where;
  }
};

TEST_F(HostileNamesJourney, NamesOfFortyLinesKeepToTheirRowsInTheMemberListsAndTheFollows) {
  NameTheOthersInFortyLines();
  SignIn();
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Wait(1);
  Keeps("own_members");
  OpenPage<GuildPage>({.guildId = 3}).Sees("ギルドデータ").Tap("メンバー").Wait(1);
  Keeps("other_members");
  OpenPage<FavListPage>().Sees("フォロー数");
  Keeps("follows");
}

}  // namespace
}  // namespace olvane
