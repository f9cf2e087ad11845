/*
 * Opens each link of the link table that has a target, and taps the reachable controls of the
 * footer, the header, the home page and its menu, checking after each that the player finds the
 * way home. Links get a test and a world each, while a group of buttons shares one test and one
 * running game. There `ControlsOf` turns the objects under a group's root into points to tap,
 * found anew before each tap. Every trip starts from home, so one that does not come back ends its
 * group's test.
 */
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "home/popups/home_menu_popup.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/links/link_table.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/resilience/resilience_test.h"

// Every way out of the home page leads to a screen the game has: a missing template or scene is logged as an error,
// and a logged error fails the test.
namespace olvane {
namespace {

constexpr float SETTLE_SECONDS = 2.5f;

// The root counts as lying within itself; a null object lies nowhere.
bool LiesWithin(Ref<SceneObject> object, const Ref<SceneObject>& root) {
  for (; object; object = object->Parent()) {
    if (object == root) return true;
  }
  return false;
}

// The centres of the controls under `root` that a touch would reach now, from the top left.
std::vector<Vec2> ControlsOf(const Ref<SceneObject>& root) {
  std::vector<Vec2> points;
  for (const Ref<TouchArea>& area : World::FindComponents<TouchArea>()) {
    if (!LiesWithin(area->Object(), root)) continue;
    const Rect bounds = Placement(*area->Object()).VisibleBounds();
    // The touch at the centre must find this very area: a control that another covers there is
    // left out, even if its edges are free.
    if (!bounds.Empty() && TouchArea::At(bounds.Center()) == area) points.push_back(bounds.Center());
  }
  // The larger y comes first, then the smaller x: (5, 10), (1, 3), (2, 10) become (2, 10), (5,
  // 10), (1, 3). The buttons' test picks by index over repeated calls, so the order must not hang
  // on how the components were found.
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
  return points;
}

// A link as a banner or a letter carries it, in a world where its screen has something to show.
struct Link {
  std::string key;
  std::string text;
  std::string scenario = "default";
};

void PrintTo(const Link& link, std::ostream* out) { *out << link.key << " in " << link.scenario; }

// An entry replaces the whole link, so its key is written again inside: that inner one is what
// gets opened.
const std::map<std::string, Link> WORLDS_AND_TEXTS{
    {"banner_tracker", {"banner_tracker", "id=7&url=/web/news/index"}},
    {"popup_unit_detail", {"popup_unit_detail", "card_id=1"}},
    {"profile", {"profile", "user_id=1"}},
    {"event_region_top", {"event_region_top", "", "region_battle"}},
    {"dragon_battle_map", {"dragon_battle_map", "", "dragon_battle"}},
    {"home_boss_select", {"home_boss_select", "", "dragon_battle"}},
    {"popup_home_devil_boss", {"popup_home_devil_boss", "", "dragon_battle"}},
};

std::vector<Link> Links() {
  std::vector<Link> links;
  for (const auto& [key, target] : LinkTable()) {
    if (!target) continue;
    const auto special = WORLDS_AND_TEXTS.find(std::string(key));
    links.push_back(special != WORLDS_AND_TEXTS.end() ? special->second : Link{std::string(key), ""});
  }
  return links;
}

class EveryLinkJourney : public ResilienceTest, public testing::WithParamInterface<Link> {
 protected:
  EveryLinkJourney() : ResilienceTest(GetParam().scenario) {}
};

TEST_P(EveryLinkJourney, LeadsToAScreenOfTheGame) {
  StartGame();
  ASSERT_TRUE(FindsTheWayHome());
  PageLinkUtil::Open(IPageLink{GetParam().key, GetParam().text});
  player.Wait(SETTLE_SECONDS);
  EXPECT_TRUE(FindsTheWayHome()) << GetParam().key;
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique:
// keys that differ in punctuation alone would clash.
INSTANTIATE_TEST_SUITE_P(Keys, EveryLinkJourney, testing::ValuesIn(Links()), [](const auto& info) {
  std::string name = info.param.key;
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

// Which group of buttons, and how to bring it on the screen from an idle home page.
struct ButtonGroup {
  const char* name;
  std::function<Ref<SceneObject>(Player&)> show;
};

void PrintTo(const ButtonGroup& group, std::ostream* out) { *out << group.name; }

class EveryButtonJourney : public ResilienceTest, public testing::WithParamInterface<ButtonGroup> {};

TEST_P(EveryButtonJourney, LeadsToAScreenOfTheGame) {
  StartGame();
  ASSERT_TRUE(FindsTheWayHome());
  const std::size_t count = ControlsOf(GetParam().show(player)).size();
  ASSERT_GT(count, 0u) << GetParam().name;
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<Vec2> controls = ControlsOf(GetParam().show(player));
    // A group may show fewer controls on a later visit than when it was counted; the test then
    // ends without failing.
    if (i >= controls.size()) break;
    player.TapAt(controls[i]);
    player.Wait(SETTLE_SECONDS);
    ASSERT_TRUE(FindsTheWayHome()) << GetParam().name << " button " << i;
  }
}

Ref<SceneObject> Footer(Player&) { return CommonFooterCtrl::INSTANCE()->Object(); }
Ref<SceneObject> Header(Player&) { return CommonHeaderCtrl::INSTANCE()->Object(); }
Ref<SceneObject> Home(Player&) { return PageManager::GetCurrentPage()->Object(); }
Ref<SceneObject> Menu(Player& player) {
  // The count leaves the popup open, so the first round finds it there and must not tap the menu
  // button again.
  if (World::FindComponents<HomeMenuPopup>().empty()) player.Tap("menuButton");
  player.WaitFor([] { return !World::FindComponents<HomeMenuPopup>().empty(); }).Wait(0.6f);
  return World::FindComponents<HomeMenuPopup>().front()->Object();
}

INSTANTIATE_TEST_SUITE_P(Groups, EveryButtonJourney,
                         testing::Values(ButtonGroup{"footer", Footer}, ButtonGroup{"header", Header},
                                         ButtonGroup{"home", Home}, ButtonGroup{"menu", Menu}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvane
