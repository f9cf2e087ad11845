#include "tests/support/popup_visits.h"

#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/content/template.h"
#include "engine/content/template_node.h"
#include "engine/input/touch_area.h"
#include "engine/scene/world.h"
#include "model/preferences/setting_scout.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/popup_visiting.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

constexpr int TIMES_A_VISIT = 2;
// The visits of a world are made in parts of at most about as many, each from a game begun afresh, so that a world of
// many visits takes a minute or two a part and a failure names the part where it lies.
constexpr std::size_t VISITS_A_PART = 10;

// A world's visits, or a part of them, made on one journey.
struct VisitPart {
  std::string world;
  int part = 1, parts = 1;
  std::vector<PopupVisit> visits;
};

// Where in the game a visit goes: the first two steps of its way and its taps, where a day let pass goes nowhere, or
// its link without what the link is given.
std::string PlaceOf(const PopupVisit& visit) {
  const std::string way = *visit.page ? std::string(visit.page) + "/" + visit.taps : std::string(visit.taps);
  if (way.starts_with("link:")) return way.substr(0, way.find_first_of("?/"));
  std::vector<std::string> steps;
  for (const std::string& step : Split(way, '/')) {
    if (step != "+day" && steps.size() < 2) steps.push_back(step);
  }
  return Join("/", steps);
}

// The worlds that the visits are made in, each in parts. The visits of a place open each other's popups on their way
// (the menu's buttons, a popup's button that opens the next), and a popup's visits each other's tabs, and they leave
// what the next finds (a greeting made, a choice kept), so that a popup's controls are tapped by the visits of its
// places: the visits of a place, and those of a popup, are made in one part, in their order. Such groups come in the
// order that their visits first come, as many as a part holds.
std::vector<VisitPart> VisitParts() {
  std::vector<VisitPart> parts;
  for (const auto& [world, visits] : PopupVisitsByWorld()) {
    std::vector<std::size_t> group(visits.size());
    const auto root = [&](std::size_t at) {
      while (group[at] != at) at = group[at] = group[group[at]];
      return at;
    };
    for (std::size_t at = 0; at < visits.size(); ++at) {
      group[at] = at;
      for (std::size_t before = 0; before < at; ++before) {
        if (std::string_view(visits[at].popup) == visits[before].popup ||
            PlaceOf(visits[at]) == PlaceOf(visits[before])) {
          group[root(at)] = root(before);
        }
      }
    }
    std::vector<std::pair<std::size_t, std::vector<PopupVisit>>> groups;
    for (std::size_t at = 0; at < visits.size(); ++at) {
      auto found = std::ranges::find(groups, root(at), &decltype(groups)::value_type::first);
      if (found == groups.end()) found = groups.insert(groups.end(), {root(at), {}});
      found->second.push_back(visits[at]);
    }
    const std::size_t first = parts.size();
    for (const auto& [_, own] : groups) {
      if (parts.size() == first || parts.back().visits.size() + own.size() > VISITS_A_PART) {
        parts.push_back({world, static_cast<int>(parts.size() - first) + 1, 1, {}});
      }
      parts.back().visits.insert(parts.back().visits.end(), own.begin(), own.end());
    }
    for (std::size_t at = first; at < parts.size(); ++at) parts[at].parts = static_cast<int>(parts.size() - first);
  }
  return parts;
}

// A world's name, and its part's where it has several.
std::string PartName(const VisitPart& part) {
  const std::string world = Replace(part.world, ",", "_");
  return part.parts == 1 ? world : world + "_part" + std::to_string(part.part);
}

void PrintTo(const VisitPart& part, std::ostream* out) { *out << PartName(part); }

// The templates that others include, which are built only inside them.
void CollectIncludes(const TemplateNode& node, std::set<std::string>& paths) {
  if (node.name == "Include") paths.insert(Template::NormalizePath(node.Value("template")));
  for (const auto& child : node.children) CollectIncludes(*child, paths);
}

// What a control does when it is tapped, by the first action that its click calls, without what it is called with: the
// controls of a popup that do the same to another of its choices (the rows, the arrows, the tabs) are one. None for a
// control whose click calls nothing that a template names.
std::string ActionOf(const TouchArea& area) {
  const std::vector<std::string> calls = area.onClick.Calls();
  return calls.empty() ? "" : calls.front().substr(0, calls.front().find('('));
}

// A popup by the last part of its name.
std::string PopupName(const SceneObject& popup) { return popup.Name().substr(popup.Name().rfind('/') + 1); }

// What a popup's close button calls, which the back key calls too.
constexpr char CLOSE[] = "OnClickClose";

// Every popup of the visits is opened as its visit opens it, on the page its visit begins on, and once each tap of its
// visit has been made, nothing outside the popup in front takes a tap, whatever a seed of the random taps happens to
// open: not the page's controls, not the header's or the footer's, not those of a popup behind it. Each visit is made
// twice, as the benchmark's first visits are, so that the next begins from what a visit leaves as the benchmark's do.
// And each control that a visited popup holds, shown or hidden, on any of its tabs, is tapped by its visits, so that
// what a tap on it keeps is weighed, or CONTROLS_NOT_TAPPED_YET names it.
class PopupVisitsJourney : public PopupVisiting<JourneyTest>, public testing::WithParamInterface<VisitPart> {
 protected:
  PopupVisitsJourney() : PopupVisiting(GetParam().world) {
    // On the scout's world the player has hunted the scout's slime as often as its gate asks, and the home page offers
    // the way there.
    if (GetParam().world == "scout") {
      Setting::ScoutEvent::SetSavedDataEventId(1);
      Setting::ScoutEvent::SetIsEncouted(true);
    }
    // The ways that the visits take are the journeys' and the random taps' to hold: these only look under popups.
    isMoving = true;
  }

  void AfterVisitTap(const PopupVisit& visit) override {
    if (const std::string under = TakesATapUnderTheFrontPopup(); !under.empty()) {
      ADD_FAILURE() << under << ", as the visit to " << visit.popup << " taps " << visit.taps << " on "
                    << (*visit.page ? visit.page : "the home page") << " (tap " << player.Touched() << ")";
    }
    // What the visited popup holds, shown or not, and what of it the taps took.
    for (const Ref<BasePopup>& shown : World::FindComponents<BasePopup>()) {
      if (!shown->ActiveInHierarchy() || PopupName(*shown->Object()) != visit.popup) continue;
      for (const Ref<TouchArea>& area : shown->Object()->GetAllInChildren<TouchArea>(Inactive::Include)) {
        if (const std::string action = ActionOf(*area); !action.empty()) held[visit.popup].insert(action);
      }
    }
  }

  // A visit that leads away from its page ends where its last tap leads.
  void VisitEnded(const PopupVisit& visit) override {
    if (!*visit.leadsTo) return;
    EXPECT_TRUE(PageManager::IsCurrentPage(visit.leadsTo))
        << "the visit to " << visit.popup << " taps " << visit.taps << " and ends on " << PageManager::CurrentPageName()
        << ", where it leads to " << visit.leadsTo;
  }

  // What a touch of a visit comes down on, as it comes down: a tap that decides closes its popup in the same frames.
  // A control of another popup that the visit taps (the question that a decision asks, a popup met on the way back to
  // the page) is tapped as much as one of the visited popup's own, and weighed with the visit.
  void RunFrame() override {
    if (visiting && std::exchange(pressesSeen, player.Presses()) != player.Presses()) {
      if (const Ref<TouchArea>& pressed = player.Pressed(); pressed && pressed->Object()) {
        const Ref<BasePopup> owner = pressed->Object()->GetInParent<BasePopup>();
        if (owner) tapped[PopupName(*owner->Object())].insert(ActionOf(*pressed));
      }
    }
    PopupVisiting::RunFrame();
  }

  const PopupVisit* visiting = nullptr;
  int pressesSeen = 0;
  // Each visited popup's actions, and those that its visits' taps took. The back key that closes what a visit leaves
  // open calls what a popup's close button calls.
  std::map<std::string, std::set<std::string>> held, tapped;
};

TEST_P(PopupVisitsJourney, OpenEachPopupWithNothingOutsideItTakingATap) {
  const std::vector<PopupVisit>& visits = GetParam().visits;
  if (std::ranges::all_of(visits, [](const PopupVisit& visit) { return visit.page == TITLE; })) {
    Launch();
    player.WaitFor([this] { return player.CanTap("startButton"); }, 120);
  } else {
    StartGame();
    SkipMiniTutorials();
    ComeHome();
  }
  for (const PopupVisit& visit : visits) {
    tapped[visit.popup].insert(CLOSE);
    GoTo(visit.page);
    visiting = &visit;
    // On a page where the other players act by themselves, as in a running battle, they stand still while the popup
    // is visited, as the benchmark has them.
    server.PauseActors();
    player.Wait(1);
    // A button that a moment of the battle holds back is waited for by the visit's own taps, so a visit that fails
    // fails whatever ran before it.
    for (int time = 0; time < TIMES_A_VISIT; ++time) {
      const int sent = *visit.sends ? server.Count(visit.sends) : 0;
      const std::size_t refused = server.Refusals("*").size();
      Visit(visit);
      if (*visit.sends) {
        EXPECT_EQ(server.Count(visit.sends), sent + 1) << "the visit to " << visit.popup << " taps " << visit.taps
                                                       << ", whose decision sends " << visit.sends << " once";
      }
      // What a visit decides or spends, the server takes: one that it refuses has spent nothing.
      const std::vector<std::string> refusals = server.Refusals("*");
      EXPECT_EQ(refusals.size(), refused)
          << "the server refused what the visit to " << visit.popup << " (" << visit.taps << ") asked: "
          << Join(" | ",
                  std::vector<std::string>(refusals.begin() + std::min(refused, refusals.size()), refusals.end()));
    }
    server.PauseActors(false);
    visiting = nullptr;
  }
  for (const auto& [popup, actions] : held) {
    for (const std::string& action : actions) {
      const auto names = [&](const auto& left) {
        const std::vector<std::string> named = Split(left.actions, ' ');
        return popup == left.popup && std::ranges::find(named, action) != named.end();
      };
      const bool ofAnotherWorld = std::ranges::any_of(CONTROLS_OF_ONE_WORLD, [&](const ControlsOfOneWorld& own) {
        return names(own) && GetParam().world != own.world;
      });
      if (ofAnotherWorld) continue;
      const bool excused = std::ranges::any_of(CONTROLS_NOT_TAPPED_YET, names);
      EXPECT_TRUE(tapped[popup].contains(action) || excused)
          << "no visit of " << popup << " in " << PartName(GetParam()) << " taps its control that calls " << action
          << ": a visit taps each control of its popup, on each tab it has, so that what a tap on it keeps is weighed, "
             "or, for now, CONTROLS_NOT_TAPPED_YET in tests/support/popup_visits.h names it";
      EXPECT_FALSE(tapped[popup].contains(action) && excused)
          << "a visit of " << popup << " in " << PartName(GetParam()) << " taps its control that calls " << action
          << ": take it out of CONTROLS_NOT_TAPPED_YET in tests/support/popup_visits.h";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, PopupVisitsJourney, testing::ValuesIn(VisitParts()),
                         [](const auto& info) { return PartName(info.param); });

// Every popup that the game holds, by the templates that make one, is visited, so that what it keeps is weighed and
// what lies under it is looked at whether or not a seed of the random taps opens it; or POPUPS_NOT_WEIGHED says why
// not. A popup that a bundle brings is held by the random taps' own count of what they opened.
TEST(PopupVisits, EveryPopupOfTheGameIsVisitedOrSaysWhyNot) {
  std::set<std::string> visited, excused;
  for (const PopupVisit& visit : POPUP_VISITS) visited.insert(visit.popup);
  for (const PopupNotWeighed& named : POPUPS_NOT_WEIGHED) {
    EXPECT_FALSE(visited.contains(named.popup)) << named.popup << " is visited, and named as not weighed too";
    EXPECT_FALSE(std::string_view(named.why).empty()) << named.popup << " says not why it is not weighed";
    excused.insert(named.popup);
  }
  std::set<std::string> included;
  for (const auto& file : ContentFiles("templates")) CollectIncludes(*TemplateNode::Load(file), included);
  int popups = 0;
  for (const std::string& path : Template::AllPaths()) {
    if (included.contains(path)) continue;
    const Template made = Template::Find(path);
    const Ref<SceneObject> root = made.Prototype();
    if (!root->Get<BasePopup>()) continue;
    ++popups;
    const std::string name = made.Name();
    EXPECT_TRUE(visited.contains(name) || excused.contains(name))
        << path << " makes a popup that no visit of POPUP_VISITS in tests/support/popup_visits.h opens, and "
        << "POPUPS_NOT_WEIGHED says not why";
  }
  std::cout << popups << " popups, " << visited.size() << " visited\n";
}

}  // namespace
}  // namespace olvane
