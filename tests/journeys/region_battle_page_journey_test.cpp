#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "common/story/story_viewer.h"
#include "engine/controls/bar.h"
#include "engine/controls/input.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/material.h"
#include "engine/world3d/surface.h"
#include "events/region/guild_region_battle_ctrl.h"
#include "events/region/screens.h"
#include "guild/screens.h"
#include "home/presents/screens.h"
#include "home/screens.h"
#include "model/preferences/setting_social.h"
#include "model/region/battle_info.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/guild_region_battle_region.h"
#include "model/region/region_scores.h"
#include "model/user/user.h"
#include "server/region_battle.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/profile/screens.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

using namespace RegionBattle;

// The region battle page, entered from the home screen's button.
struct RegionBattlePageJourney : JourneyTest {
  explicit RegionBattlePageJourney(const std::string& scenario = "region_battle") : JourneyTest(scenario) {}

  Player& Enter() {
    StartGame();
    player.Tap("regionBattleInfoButton");
    return WaitForPage<RegionBattle::GuildRegionBattlePage>();
  }

  Ref<GuildRegionBattleCtrl> Ctrl() { return World::FindComponent<GuildRegionBattleCtrl>(); }

  bool Shows(const std::string& name) {
    const Ref<SceneObject> found = World::Find(name);
    return found && found->ActiveInHierarchy();
  }

  // Whether each object of the page with that id is on, in the template's order.
  // The places that an area's detail gives its unions, in its rows' order: a medal's sprite, or a dash for a union
  // without a point.
  static std::vector<std::string> ShownRanks(const Ref<SceneObject>& detail) {
    std::vector<std::string> ranks;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Id() == "rankSprites" && object->ActiveSelf()) ranks.push_back(object->Get<Sprite>()->SpriteName());
      if (object->Id() == "noneRanks" && object->ActiveSelf()) ranks.push_back("-");
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(detail);
    return ranks;
  }
  static std::vector<bool> OnesOn(const std::string& id) {
    std::vector<bool> on;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Id() == id) on.push_back(object->ActiveSelf());
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(PageManager::GetCurrentPageObject());
    return on;
  }

  // The pictures of a base's number and of its owner's flag, where they show.
  static std::vector<Ref<SceneObject>> ShownMarks(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> marks;
    if (!object->ActiveInHierarchy()) return marks;
    if (object->Name() == "regionNumberFrame" || object->Name().starts_with("Symbol_")) {
      marks.push_back(object->Name() == "regionNumberFrame" ? object : object->Child(0));
      return marks;
    }
    for (const Ref<SceneObject>& child : object->Children())
      std::ranges::move(ShownMarks(child), std::back_inserter(marks));
    return marks;
  }

  // Where a region's castle is painted on the screen, its number beside it: a look's picture holds its castle in the
  // middle of a wider square, the rest of it ground or clear.
  std::vector<Rect> PaintedParts(std::size_t at) {
    std::vector<Rect> parts;
    const std::function<void(const Ref<SceneObject>&)> look = [&](const Ref<SceneObject>& object) {
      if (!object->ActiveInHierarchy()) return;
      if (object->Name().starts_with("Look_")) {
        const Rect box = Placement(*object).Bounds();
        // From the left and from the top, as the art draws a home's two towers and a held region's single one.
        const bool isHome = object->Name().starts_with("Look_Home_");
        const float left = isHome ? 0.14f : 0.29f, right = isHome ? 0.86f : 0.71f, top = isHome ? 0.1f : 0.2f;
        const float bottom = isHome ? 0.88f : 0.86f;
        const Vec2 size = box.Size();
        parts.push_back({{box.min.x + left * size.x, box.max.y - bottom * size.y},
                         {box.min.x + right * size.x, box.max.y - top * size.y}});
      }
      if (object->Name() == "regionNumberFrame") parts.push_back(Placement(*object).Bounds());
      for (const Ref<SceneObject>& child : object->Children()) look(child);
    };
    look(Ctrl()->Map()->Bases()[at]->Object());
    return parts;
  }

  // What of the 争奪P view a player cannot read as its region's: a region's strip of shares that runs onto a region's
  // castle or number, its own too, or onto another strip, or whose figures stand outside it. Empty for none.
  std::string StripsOutOfTheirRegions() {
    const Ref<SceneObject> buttons = PageManager::GetCurrentPageObject()->FindById("baseRoot2D");
    const std::size_t count = Ctrl()->Map()->Bases().size();
    const auto strip = [&](std::size_t at) -> Ref<SceneObject> {
      const Ref<SceneObject> root = buttons->Find(Format("Base_{0:00}", at + 1))->FindById("contestBarRoot");
      return root && root->ActiveInHierarchy() ? root : nullptr;
    };
    for (std::size_t at = 0; at < count; ++at) {
      const Ref<SceneObject> own = strip(at);
      if (!own) continue;
      const Rect edges = Placement(*own).Bounds();
      for (const Ref<Label>& label : own->GetAllInChildren<Label>()) {
        if (!label->ActiveInHierarchy() || label->PlainText().empty()) continue;
        const Rect ink = InkOf(*label);
        if (ink.min.x < edges.min.x || ink.max.x > edges.max.x || ink.min.y < edges.min.y || ink.max.y > edges.max.y)
          return Format("「{0}」 of region {1} stands outside its strip", label->PlainText(), at + 1);
      }
      // Nor onto its own castle or number, which it hid.
      for (std::size_t other = 0; other < count; ++other) {
        std::vector<Rect> parts = PaintedParts(other);
        const Ref<SceneObject> theirs = other == at ? nullptr : strip(other);
        if (theirs) parts.push_back(Placement(*theirs).Bounds());
        for (const Rect& part : parts) {
          const Rect both = part.Intersect(edges);
          if (!both.Empty() && both.Size().x >= 1 && both.Size().y >= 1)
            return Format(
                "region {0}'s strip, {1:F0},{2:F0} to {3:F0},{4:F0}, runs onto region {5}'s castle, number "
                "or strip, {6:F0},{7:F0} to {8:F0},{9:F0}",
                at + 1, edges.min.x, edges.min.y, edges.max.x, edges.max.y, other + 1, part.min.x, part.min.y,
                part.max.x, part.max.y);
        }
      }
    }
    return "";
  }

  // Whether the detail view marks the region as one that the guild may attack.
  // The middle of a region's building on the screen, as it stands.
  Vec2 BuildingOf(std::int64_t region) {
    Vec2 building{};
    const std::function<void(const Ref<SceneObject>&)> look = [&](const Ref<SceneObject>& object) {
      if (object->Name().starts_with("Look_") && object->ActiveInHierarchy())
        building = Placement(*object).Bounds().Center();
      for (const Ref<SceneObject>& child : object->Children()) look(child);
    };
    look(Ctrl()->Map()->Bases()[region - 1]->Object());
    return building;
  }
  bool MarkedAttackable(std::int64_t region) {
    return Ctrl()->Map()->Bases()[region - 1]->Object()->Find("attackableCursor")->ActiveSelf();
  }

  // The base whose ground lies nearest on the screen to the shown part of the region's target cursor: the base that a
  // player reads the cursor as standing on.
  std::int64_t BaseUnderTargetCursor(std::int64_t region) {
    const auto& bases = Ctrl()->Map()->Bases();
    const Ref<SceneObject> cursor = bases[region - 1]->Object()->FindById("targetCursor");
    if (!cursor || !cursor->ActiveInHierarchy()) return 0;
    Rect shown;
    for (const Ref<SceneObject>& part : cursor->Children()) {
      const Rect box = Placement(*part).Bounds();
      shown = shown.Empty() ? box : Rect{glm::min(shown.min, box.min), glm::max(shown.max, box.max)};
    }
    std::int64_t nearest = 0;
    float best = 0;
    for (std::size_t i = 0; i < bases.size(); ++i) {
      const float distance =
          glm::length(Placement(*bases[i]->Object()->FindById("ground")).Bounds().Center() - shown.Center());
      if (nearest == 0 || distance < best) nearest = static_cast<std::int64_t>(i) + 1, best = distance;
    }
    return nearest;
  }

  Target RegionButton(std::int64_t id) { return Target(Format("Base_{0:00}", id)).In("baseRoot2D"); }
};

// The pictures of the guide and of its text that a story shows now.
std::vector<Rect> GuideBoxes() {
  std::vector<Rect> boxes;
  for (const Ref<StorySide>& side : World::FindComponents<StorySide>()) {
    for (const char* part : {"Chara", "CharaTexture", "TextFrame", "TextFrameTexture"}) {
      const Ref<SceneObject> shown = side->Object()->FindById(part);
      if (shown && shown->ActiveInHierarchy()) boxes.push_back(Placement(*shown).Bounds());
    }
  }
  return boxes;
}

TEST_F(RegionBattlePageJourney, AFirstVisitDealsTheUnionsOutOnceAndThenShowsTheMap) {
  Enter();
  EXPECT_EQ(server.Count("guild_region_battle/index"), 1);
  player.WaitFor([] { return StoryManager::IsShowRoot(); });
  player.Shot("region/distribution_story");
  // Four stories, with the unions' names between them and never under the guide; the player's union grows out of
  // them, and is framed at the end.
  const auto framed = [&] { return Shows("joinedUnionFrame"); };
  int namesSeen = 0;
  for (int taps = 0; taps < 30 && !framed(); ++taps) {
    player.WaitFor([&] { return StoryManager::IsShowRoot() || framed(); });
    if (!StoryManager::IsShowRoot()) break;
    player.Wait(0.8f);
    std::vector<std::string> shown;
    for (const char* name : {"distributeName1", "distributeName2", "distributeName3"}) {
      const Ref<SceneObject> names = World::Find(name);
      if (!names || !names->ActiveInHierarchy() || Placement(*names).Alpha() < 0.1f) continue;
      shown.push_back(name);
      for (const Ref<SceneObject>& part : names->Children()) {
        const Rect box = Placement(*part).Bounds();
        for (const Rect& guide : GuideBoxes()) EXPECT_TRUE(box.Intersect(guide).Empty()) << name;
      }
    }
    namesSeen += static_cast<int>(shown.size());
    if (shown == std::vector<std::string>{"distributeName1"}) {
      EXPECT_GT(World::Find("distributeName1")->LocalScale().x, 1.0f) << "the union dealt to the guild stands out";
      player.Shot("region/distribution_union");
    }
    player.TapAt({360, 1000});
  }
  EXPECT_GT(namesSeen, 0);
  player.WaitFor(framed);
  player.Shot("region/distribution_end");
  EXPECT_TRUE(Shows("topRoot"));
  // No battle has been fought yet: the history is offered greyed.
  EXPECT_EQ(OnesOn("enableHistoryButton"), std::vector<bool>{false});
  EXPECT_EQ(OnesOn("disableHistoryButton"), std::vector<bool>{true});
  // The header and the footer, which the production put away, come back with the map.
  player.WaitFor([&] { return player.CanTap("ホーム") && player.CanTap("menuButton"); }, 3);
  // Each union's panel counts the regions it holds.
  std::vector<std::string> held;
  for (const Ref<SceneObject>& label : Target("haveRegionCountLabel").Matches()) {
    held.push_back(label->Get<Label>()->Text());
  }
  EXPECT_EQ(held, (std::vector<std::string>{"3", "3", "3"}));
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedDistributeEffectEventId(), 1);
  // The owners kept for the next battle's result are those on the map, and an area no union holds is kept as none.
  std::vector<std::int64_t> owners;
  for (const auto& base : Ctrl()->Map()->Bases()) owners.push_back(base->OwningUnionId());
  EXPECT_EQ(std::ranges::count(owners, 0), 3);
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedOwningUnionIdList(), owners);
  // So are the regions' points, from which the first result tells where the unions fought.
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedUnionContestPointTotalList(), Ctrl()->Map()->GetContestPointTotalList());

  // The next visit shows the top view at once, and asks only for the page's state.
  server.ClearLog();
  player.Tap("遊び方");
  WaitForPage<WebViewPage>();
  player.Back();
  WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  EXPECT_FALSE(StoryManager::IsShowRoot());
  EXPECT_TRUE(Shows("topRoot"));
  // The guild's rank says among whom it counts: the unions' panels beside it rank the unions.
  player.Sees("全ギルド中の順位").Shot("region/top");
  EXPECT_EQ(server.Count("guild_region_battle/index"), 1);
  EXPECT_EQ(server.Count("guild_region_battle/*"), 1) << "nothing else, and nothing again while the page stands";
}

// A player of the last union is dealt out to it as to the first: its own clips play, and its panel is framed.
TEST_F(RegionBattlePageJourney, APlayerOfTheLastUnionIsDealtOutToIt) {
  server["guild_region_battle_guild_scores"].At(1)["union_id"] = 3;
  Enter();
  const auto framed = [&] { return Shows("joinedUnionFrame"); };
  for (int taps = 0; taps < 30 && !framed(); ++taps) player.Wait(0.8f).TapAt({360, 1000});
  ASSERT_TRUE(framed());
  EXPECT_EQ(Ctrl()->JoinedUnionId(), 3);
  EXPECT_EQ(OnesOn("joinedUnionFrame"), (std::vector<bool>{false, false, true}));
}

// A player taps through the guide's lines where its words stand, over the page's トーク and the footer's place, at
// one tap a little more than half a second apart, and goes on for a while once the last line is gone: every tap is the
// guide's, or nothing's, until the page stands whole again.
TEST_F(RegionBattlePageJourney, TapsMeantForTheLinesOfTheDistributionReachNothingUnderThem) {
  Enter();
  player.WaitFor([] { return StoryManager::IsShowRoot(); });
  constexpr Vec2 OVER_THE_TALK{331, 178};
  const auto framed = [&] { return Shows("joinedUnionFrame"); };
  const auto standsWhole = [&] { return framed() && player.CanTap("ホーム") && player.CanTap("menuButton"); };
  int taps = 0;
  // Each tap is made only while the page does not yet stand whole: one made after is the player's own.
  for (; taps < 60; ++taps) {
    player.Wait(0.6f);
    if (standsWhole()) break;
    player.TapAt(OVER_THE_TALK);
    ASSERT_FALSE(PopupManager::IsPopupShowing()) << "tap " << taps;
  }
  ASSERT_TRUE(standsWhole());
  player.Wait(0.6f);
  EXPECT_FALSE(PopupManager::IsPopupShowing());
  EXPECT_EQ(server.Count("guild_region_battle/*"), 1) << "only the page's state was asked for";
  EXPECT_TRUE(PageManager::IsCurrentPage<RegionBattle::GuildRegionBattlePage>());
  // Once the page stands, the same tap is the player's own.
  player.Wait(0.5f).TapAt(OVER_THE_TALK).WaitFor([] { return PopupManager::IsPopupShowing(); });
}

// A player who taps through the lines four times a second goes on tapping at that pace for a while after the page has
// come back whole under the finger: those taps are the lines' too, however long past the page's own moment they go
// on, and the talk under them opens only for a tap after a pause.
TEST_F(RegionBattlePageJourney, TapsMashedThroughTheDistributionStillReachNothingAsThePageComesBack) {
  Enter();
  player.WaitFor([] { return StoryManager::IsShowRoot(); });
  constexpr Vec2 OVER_THE_TALK{331, 178};
  const auto framed = [&] { return Shows("joinedUnionFrame"); };
  for (int taps = 0; taps < 150 && !framed(); ++taps) player.Wait(0.25f).TapAt(OVER_THE_TALK);
  ASSERT_TRUE(framed());
  // The header and the footer come back, and the page stands whole: the hand has not yet stopped.
  for (int taps = 0; taps < 12; ++taps) {
    player.Wait(0.25f).TapAt(OVER_THE_TALK);
    ASSERT_FALSE(PopupManager::IsPopupShowing()) << "tap " << taps << " after the page came back";
  }
  player.Wait(0.7f).TapAt(OVER_THE_TALK).WaitFor([] { return PopupManager::IsPopupShowing(); });
}

// A reader taps each line away once it has been read, a little more than the hand's pace apart, over the page's
// footer, and stops once the lines are gone; once the page is back (`back`) and `more` seconds have gone by, the
// player taps the talk, which opens: the page took no tap for a second after it stood whole, a deliberate one too.
void ReadTheLinesThenTapTheTalk(Player& player, const std::function<bool()>& back, float more) {
  constexpr Vec2 OVER_THE_LINES{360, 1000}, OVER_THE_TALK{331, 178};
  constexpr double READING_SECONDS = 0.7;
  player.WaitFor([] { return StoryManager::IsShowRoot(); });
  double tapped = -1;
  for (int look = 0; look < 3000 && !back(); ++look) {
    if (StoryManager::IsShowRoot() && Clock::SeenTime() - tapped >= READING_SECONDS) {
      player.TapAt(OVER_THE_LINES);
      tapped = Clock::SeenTime();
    }
    player.Wait(0.05f);
  }
  ASSERT_TRUE(back());
  ASSERT_FALSE(StoryManager::IsShowRoot());
  player.Wait(more).TapAt(OVER_THE_TALK).WaitFor([] { return PopupManager::IsPopupShowing(); }, 2);
}

// The header and the footer slide in over 0.3 s as the player's union is framed; the page stands whole after them.
TEST_F(RegionBattlePageJourney, APlayerWhoStopsAfterTheDistributionsLinesTapsThePageSoonAfterItStandsWhole) {
  Enter();
  ReadTheLinesThenTapTheTalk(player, [&] { return Shows("joinedUnionFrame"); }, 0.3f + 0.6f);
}

struct RegionBattleAttackJourney : RegionBattlePageJourney {
  void OnLaunched() override { Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1); }
};

// Choosing is for the leaders: a member without a leader's position is not asked to.
TEST_F(RegionBattleAttackJourney, AMemberWithoutALeadersPositionIsNotAskedToChoose) {
  server["guild_positions"].At(1)["guild_user_id"] = nullptr;
  Enter().Wait(1).Shot("region/member_top");
  EXPECT_FALSE(player.CanSee("エリアを選択\nするニャ！"));
  EXPECT_FALSE(Shows("devilDescriptionRoot"));
  EXPECT_FALSE(Shows("devilTimeRoot")) << "nothing chosen, nothing to wait for";
  // An area's detail tells him why it offers him no choice.
  player.TapAt(BuildingOf(11)).Sees("エリア選択はマスター権限を持ったプレイヤーのみ可能です");
  EXPECT_FALSE(player.CanSee("このエリアを選択しますか？"));
}

// The top view asks to choose an area over its map: a tap on a building there does what the close view's button on it
// does, where it did nothing.
TEST_F(RegionBattleAttackJourney, ATapOnABuildingOfTheTopViewOpensItsRegion) {
  Enter().Sees("エリアを選択\nするニャ！").Wait(0.5f);
  const std::int64_t region = 11;
  const Rec<GuildRegionBattleRegion> shown = GuildRegionBattleRegion::Find(region);
  ASSERT_TRUE(shown && shown->DisplayNumber);
  player.TapAt(BuildingOf(region)).WaitFor([] { return PopupManager::IsPopupShowing(); });
  const Ref<SceneObject> number = World::Find("regionNameLabel");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->Get<Label>()->PlainText(), std::to_string(*shown->DisplayNumber));
  player.Shot("region/top_building_tapped");
  player.Back().WaitFor([] { return !PopupManager::IsPopupShowing(); });
  player.Sees("トップへ");
  ASSERT_TRUE(MarkedAttackable(region)) << "the close view stands under the popup";
  // No battle has been fought yet: the history's grey button takes a tap and asks for none.
  player.TapAt(Placement(*player.Find("disableHistoryButton")).Bounds().Center()).Wait(0.5f);
  EXPECT_EQ(server.Count("guild_region_battle/region_history"), 0);
  EXPECT_FALSE(PopupManager::IsPopupShowing());
}

TEST_F(RegionBattleAttackJourney, TheMasterChoosesTheAreaToAttack) {
  Enter().Sees("エリアを選択\nするニャ！");
  player.Tap("エリア詳細").Wait(1);
  // エリア 8, a region behind which another stands close on the screen.
  const std::int64_t region = 11;
  ASSERT_TRUE(MarkedAttackable(region));
  // So is the map's last region, which no union holds yet.
  EXPECT_TRUE(MarkedAttackable(static_cast<std::int64_t>(Ctrl()->Map()->Bases().size())));
  player.Shot("region/detail_view");
  // The marks belong to the close view: the top view leaves them behind, and the close view brings them back.
  player.Tap("トップへ").Wait(0.6f);
  EXPECT_FALSE(MarkedAttackable(region));
  player.Tap("エリア詳細").Wait(1);
  ASSERT_TRUE(MarkedAttackable(region));

  // A tap on the middle of a region's building opens that region, not the one behind or in front of it.
  const auto& bases = Ctrl()->Map()->Bases();
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const Rec<GuildRegionBattleRegion> shown = GuildRegionBattleRegion::Find(static_cast<std::int64_t>(i) + 1);
    if (!shown || !shown->DisplayNumber) continue;
    player.TapAt(BuildingOf(static_cast<std::int64_t>(i) + 1)).WaitFor([] { return PopupManager::IsPopupShowing(); });
    const Ref<SceneObject> number = World::Find("regionNameLabel");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->Get<Label>()->PlainText(), std::to_string(*shown->DisplayNumber)) << "region " << shown->Id;
    // Only a region that the map marks as open to attack offers itself to be chosen.
    player.Wait(0.3f);
    EXPECT_EQ(player.CanSee("このエリアを選択しますか？"), MarkedAttackable(shown->Id)) << "region " << shown->Id;
    player.Back().WaitFor([] { return !PopupManager::IsPopupShowing(); });
  }

  // The union's nameplate stands clear of every number and flag on the map.
  const Ref<SceneObject> plate = World::Find(Format("JoinedUnion_{0}", Ctrl()->JoinedUnionId()));
  ASSERT_TRUE(plate && plate->ActiveInHierarchy());
  const Rect plateBox = Placement(*plate->Child(0)).Bounds();
  for (const auto& base : Ctrl()->Map()->Bases()) {
    for (const Ref<SceneObject>& mark : ShownMarks(base->Object())) {
      EXPECT_TRUE(plateBox.Intersect(Placement(*mark).Bounds()).Empty()) << base->Object()->Name();
    }
  }

  // A failed choice leaves the popup, the cursor and the saved choice as they were.
  server.Next("guild_region_battle/decide_attack").Errors("このエリアは選択できません。");
  player.Tap(RegionButton(region)).Sees("このエリアを選択しますか？").Shot("region/detail_popup");
  // Nobody has fought for it yet: no union has a place there.
  EXPECT_EQ(ShownRanks(PopupManager::FindFrontShownPopup()), std::vector<std::string>(3, "-"));
  player.Tap("決定").Sees("このエリアは選択できません。").Tap("閉じる");
  EXPECT_TRUE(PopupManager::IsPopupShowing());
  EXPECT_EQ(Ctrl()->Map()->TargetRegionId(), 0);
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedAttackedRegionId(), 0);

  EXPECT_TRUE(Shows("regionUnselectedBadgeForDetail"));
  EXPECT_TRUE(PageManager::GetCurrentPageObject()->FindById("regionUnselectedBadgeForTop")->ActiveSelf());
  player.Tap("決定").Sees("攻撃するエリアを決定しました。").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  EXPECT_FALSE(Shows("regionUnselectedBadgeForDetail")) << "a region is chosen now";
  EXPECT_FALSE(PageManager::GetCurrentPageObject()->FindById("regionUnselectedBadgeForTop")->ActiveSelf())
      << "nor on the top view";
  EXPECT_EQ(server.Last("guild_region_battle/decide_attack").Field("region_id"), std::to_string(region));
  EXPECT_EQ(Ctrl()->Map()->TargetRegionId(), region);
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedAttackedRegionId(), region);
  player.Sees("バトル開始まで\n待つのニャ！").Shot("region/target_cursor");
  // Beside the wait, the time of the guild's battle that it waits for.
  EXPECT_TRUE(Shows("devilTimeRoot"));
  EXPECT_EQ(World::Find("devilTimeLabel")->Get<Label>()->Text(), User::Me()->BattleStartAtWithNext().ToString("HH:mm"));
  EXPECT_EQ(BaseUnderTargetCursor(region), region) << "the cursor stands on the chosen region, not the one behind it";

  // The chosen region says so, and the contest-point bars come up only in this view.
  player.Tap(RegionButton(region)).Sees("このエリアを選択中です").Tap("closeButton");
  player.Tap("争奪P").Wait(0.5f).Shot("region/contest_bars");
  EXPECT_EQ(StripsOutOfTheirRegions(), "");
  player.Tap("トップへ").Wait(0.6f);
  EXPECT_TRUE(Shows("topRoot"));

  // Another region that the guild may attack is offered in the chosen one's place, and takes it.
  player.Tap("エリア詳細").Wait(1);
  std::int64_t other = 0;
  for (std::int64_t r = 1; r <= static_cast<std::int64_t>(bases.size()) && other == 0; ++r) {
    if (r != region && MarkedAttackable(r)) other = r;
  }
  ASSERT_NE(other, 0);
  player.Tap(RegionButton(other)).Sees("このエリアに変更しますか？").Tap("決定");
  player.Sees("攻撃するエリアを決定しました。").Tap("閉じる");
  EXPECT_EQ(server.Last("guild_region_battle/decide_attack").Field("region_id"), std::to_string(other));
  EXPECT_EQ(Ctrl()->Map()->TargetRegionId(), other);
  // The cursor goes with the choice: the region given up shows none.
  EXPECT_EQ(BaseUnderTargetCursor(other), other);
  EXPECT_EQ(BaseUnderTargetCursor(region), 0) << "the region given up still wears the cursor";
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Taps through the guide's stories until `ended` holds.
void ReadStoriesUntil(Player& player, const std::function<bool()>& ended, int most) {
  for (int stories = 0; stories < most && !ended(); ++stories) {
    player.WaitFor([&] { return StoryManager::IsShowRoot() || ended(); });
    if (StoryManager::IsShowRoot()) ReadStory(player);
  }
  player.WaitFor(ended);
}

// A day of battles later: the page tells the battles' result once, then shows the map as they left it.
struct RegionBattleResultJourney : RegionBattlePageJourney {
  RegionBattleResultJourney() : RegionBattlePageJourney("region_battle_after_battle") {}
  // The map as the distribution showed it: each region with its first union. The points were kept before the last
  // area was added, and a region past the list counts from none.
  void OnLaunched() override {
    Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1);
    Setting::GuildRegionBattle::SetShowedOwningUnionIdList({1, 2, 3, 1, 1, 2, 2, 3, 3, 0, 0, 0});
    Setting::GuildRegionBattle::SetShowedUnionContestPointTotalList(std::vector<std::int64_t>(11, 0));
  }
};

TEST_F(RegionBattleResultJourney, ABattleResultTurnsTheRegionsAndThePageEntersAgain) {
  Enter();
  player.WaitFor([] { return StoryManager::IsShowRoot(); }).Sees("お待ちかねの結果発表ニャ！");
  player.Shot("region/battle_result_start");
  // The header and the footer make way for the production, and nothing of theirs lies under the guide's lines.
  player.Wait(1);
  for (const char* chrome : {"ホーム", "menuButton"}) EXPECT_FALSE(player.CanSee(chrome)) << chrome;
  // Regions 5 and 10 changed hands; region 7 saw no fight.
  const auto owner = [&](int region) { return Ctrl()->Map()->Bases()[region - 1]->OwningUnionId(); };
  EXPECT_EQ(owner(5), 1) << "the owner as last seen, until the result turns it";
  ReadStory(player);
  player.WaitFor([&] { return owner(5) == 3; });
  EXPECT_GT(Ctrl()->Map()->Bases()[4]->Object()->FindById("body")->LocalScale().x, 1.0f)
      << "a base swells as it changes hands, and never shrinks out of sight";
  player.Shot("region/battle_result_turned");
  EXPECT_EQ(owner(10), 1);
  EXPECT_EQ(owner(7), 2);
  player.WaitFor([] { return StoryManager::IsShowRoot(); }).Sees("オマエ達のユニオンは3位だニャ！");
  ReadStory(player);
  player.WaitFor([&] { return Shows("battleResultPanel"); }).Wait(0.5f).Sees("×5").Shot("region/battle_result_panel");
  ExpectButtonsWholeAboveTheFooter("the region battle's result");
  // The player's union, the first, is marked over the map and on its row, the third.
  EXPECT_EQ(OnesOn("joinedUnionBalloons"), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(OnesOn("battleResultJoinedUnionBalloonList"), (std::vector<bool>{false, false, true}));
  ReadStoriesUntil(player, [&] { return server.Count("guild_region_battle/index") == 2; }, 2);
  // The page is built again, and its glyphs made, a few a frame: none of the frames once the map is back makes
  // them all.
  Draw();
  bool left = false;
  std::int64_t mostOnceBack = -1;
  for (int frame = 0; frame < 60; ++frame) {
    const std::int64_t before = Font::RasterizedGlyphs();
    RunFrame();
    Draw();
    if (!Shows("topRoot")) {
      left = true;
    } else if (left) {
      mostOnceBack = std::max(mostOnceBack, Font::RasterizedGlyphs() - before);
    }
  }
  ASSERT_GE(mostOnceBack, 0) << "the map did not show again";
  EXPECT_LE(mostOnceBack, 16);

  // The page comes back with the map as the battles left it, and tells nothing again.
  WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  EXPECT_FALSE(StoryManager::IsShowRoot());
  EXPECT_EQ(owner(5), 3);
  EXPECT_TRUE(Shows("topRoot"));
  // The next result tells its changes from what this one left: the owners and each region's points are kept.
  std::vector<std::int64_t> owners;
  for (const auto& base : Ctrl()->Map()->Bases()) owners.push_back(base->OwningUnionId());
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedOwningUnionIdList(), owners);
  EXPECT_EQ(Setting::GuildRegionBattle::ShowedUnionContestPointTotalList(), Ctrl()->Map()->GetContestPointTotalList());

  // The history opens on the last battle, and the arrow steps back to the one before, with its owners and standing.
  // The map shows the areas as the last battle left them, and says so beside its date.
  player.Tap("エリア詳細").Wait(0.6f).Sees("6/11 第3試合 22:00").Sees("前回の結果").Tap("enableHistoryButton");
  player.Sees("決定").Tap("決定");
  player.WaitFor([&] { return Shows("historyRoot"); }).Sees("過去のバトルを表示中").Sees("6/11 第3試合 22:00");
  EXPECT_EQ(owner(5), 3);
  EXPECT_FALSE(Shows("enableNextButton")) << "nothing after the last battle";
  player.Tap("enablePrevButton").Sees("6/11 第2試合");
  EXPECT_EQ(server.Count("guild_region_battle/region_history"), 2);
  EXPECT_EQ(server.Last("guild_region_battle/region_history").Field("guild_battle_schedule_id"), "2");
  EXPECT_EQ(owner(5), 1);
  EXPECT_TRUE(Shows("enableNextButton"));
  player.Shot("region/history_view");
  // An area's detail tells what the battle on the map left there: region 5, taken in the third, had no points before.
  player.Tap(RegionButton(5)).Sees("ユニオン別争奪P").Wait(0.5f).Shot("region/history_detail");
  EXPECT_FALSE(player.CanSee("950"));
  player.Tap("closeButton").Tap("戻る").Wait(0.5f);
  EXPECT_TRUE(Shows("detailRoot"));
  EXPECT_EQ(owner(5), 3);
  player.Tap(RegionButton(5)).Sees("950").Wait(0.5f).Tap("closeButton");
  EXPECT_EQ(server.Count("guild_region_battle/*"), 4) << "two entries and two histories, nothing polled";
}

// An answer that ranks fewer unions than there are fills the rows of those it ranks and leaves the page as it was.
TEST_F(RegionBattleResultJourney, AResultThatRanksFewerUnionsFillsOnlyTheirRows) {
  server.Next("guild_region_battle/index").Lengthen(2);
  Enter();
  ReadStoriesUntil(player, [&] { return Shows("battleResultPanel"); }, 3);
  ReadStoriesUntil(player, [&] { return server.Count("guild_region_battle/index") == 2; }, 2);
  WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  EXPECT_TRUE(Shows("topRoot"));
}

TEST_F(RegionBattleResultJourney, TheHistoryRanksByRegionsFirstAndPointsBreakTies) {
  SignIn();
  // Held regions per union and contest points per union, and the ranks that they give, union by union.
  struct Case {
    std::vector<int> owners;
    std::vector<std::array<int, 3>> points;
    std::vector<int> ranks;
  };
  const Case cases[] = {
      {{1, 1, 1, 2, 2, 2, 3}, {{100, 200, 900}}, {2, 1, 3}},
      {{1, 1, 2, 2}, {{800, 800, 0}}, {1, 1, 3}},
      {{}, {{0, 0, 0}}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    RecList<GuildRegionBattleRegionStatus> statuses;
    for (int owner : c.owners) {
      statuses.push_back(GuildRegionBattleRegionStatus::Make([&](GuildRegionBattleRegionStatus& status) {
        status.OwningUnionId = owner;
        status.UnionContestP = Data::Map({});
      }));
    }
    statuses.push_back(GuildRegionBattleRegionStatus::Make([&](GuildRegionBattleRegionStatus& status) {
      const auto& p = c.points.front();
      status.UnionContestP = Data::Map({{"1", p[0]}, {"2", p[1]}, {"3", p[2]}});
    }));
    std::vector<int> ranks(3);
    for (const UnionScore& score : GuildRegionBattleRegionHistoryCtrl::UnionRanking(statuses)) {
      ranks[score.Id - 1] = score.Rank;
    }
    EXPECT_EQ(ranks, c.ranks);
  }
}

// A day into the battle, its result told: yesterday's last battle left the regions that a test names as it says.
struct RegionBattleFoughtJourney : RegionBattleAttackJourney {
  void OnLaunched() override {
    RegionBattleAttackJourney::OnLaunched();
    Setting::GuildRegionBattle::SetShowedBattleResultEffectBattleDateTime(DateTime::MaxValue());
  }
  static constexpr std::int64_t YESTERDAY = static_cast<std::int64_t>(TestServer::START) - 10 * 3600 - 86400;
  void Fought(std::int64_t region, std::int64_t owner, std::array<int, 3> points) {
    server["guild_region_battles"].At(1)["start_at"] = YESTERDAY;
    server["guild_region_battle_statuses"].Insert({{"date", YESTERDAY},
                                                   {"guild_battle_schedule_id", 3},
                                                   {"region_id", region},
                                                   {"owning_union_id", owner},
                                                   {"contest_1", points[0]},
                                                   {"contest_2", points[1]},
                                                   {"contest_3", points[2]}});
  }
};

// A region's detail ranks its unions by contest points, equal points sharing a place and the next place skipped, and
// says why the region cannot be chosen: where the guild may not attack, and while the battles are fought and counted.
TEST_F(RegionBattleFoughtJourney, TheDetailRanksTheUnionsAndSaysWhyNoChoiceCanBeMade) {
  // The player's union, the first, holds region 11, the third has a single point there; the second holds region 12 with
  // points in the thousands.
  Fought(11, 1, {300, 1, 300});
  Fought(12, 2, {0, 1500, 20});
  const auto openDetail = [&](bool attackable, std::int64_t region = 11, std::optional<std::int64_t> owner = {}) {
    const server::Row& fought = *server["guild_region_battle_statuses"].FindBy({{"region_id", region}});
    const auto status = GuildRegionBattleRegionStatus::Make([&](GuildRegionBattleRegionStatus& made) {
      made.GuildRegionBattleRegionId = region;
      made.UnionContestP = Data::Map(
          {{"1", fought["contest_1"].Int()}, {"2", fought["contest_2"].Int()}, {"3", fought["contest_3"].Int()}});
    });
    const Ref<SceneObject> popup = PopupManager::CreatePopup<GuildRegionBattleRegionDetailPopup>(
        {.region = GuildRegionBattleRegion::Find(region),
         .status = status,
         .owningId = owner.value_or(fought["owning_union_id"].Int()),
         .isAttackable = attackable,
         .hasAuthority = true});
    player.Wait(0.5f);
    return popup;
  };
  Enter().Wait(1);
  const Ref<SceneObject> detail = openDetail(false);
  player.Sees("このエリアは選択できません").Shot("region/detail_not_attackable");
  // One with a single point has its place.
  EXPECT_EQ(ShownRanks(detail),
            (std::vector<std::string>{"RegionBattle_Ranking1", "RegionBattle_Ranking1", "RegionBattle_Ranking3"}));
  // The event's rate for the points of a region taken from another union is offered only where another holds it.
  EXPECT_FALSE(Shows("areaPointMagnificationBalloon"));
  player.Tap("closeButton");
  // A union without a point shows a dash for its place, below those who have one.
  EXPECT_EQ(ShownRanks(openDetail(false, 12)),
            (std::vector<std::string>{"RegionBattle_Ranking1", "RegionBattle_Ranking2", "-"}));
  EXPECT_TRUE(Shows("areaPointMagnificationBalloon"));
  player.Tap("closeButton");
  openDetail(false, 11, 0);
  EXPECT_FALSE(Shows("areaPointMagnificationBalloon")) << "a region that no union holds";
  player.Tap("closeButton");
  // A base whose region the tables lack opens a detail that offers nothing to choose, and says what is missing.
  ExpectLoggedError("GuildRegionBattleRegion または GuildRegionBattleRegion.DisplayNumberが存在しません。");
  PopupManager::CreatePopup<GuildRegionBattleRegionDetailPopup>({.hasAuthority = true});
  player.Wait(0.5f).Sees("このエリアは選択できません").Tap("closeButton");

  // In a battle no region is chosen, whatever the guild may attack.
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  player.Restart();
  OpenPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  openDetail(true);
  player.Sees("召喚バトル・結果集計中はエリア選択できません");
  EXPECT_FALSE(player.CanSee("このエリアを選択しますか？"));
}

struct RegionBattleFinalJourney : RegionBattlePageJourney {
  RegionBattleFinalJourney() : RegionBattlePageJourney("region_battle_final") {}
  void OnLaunched() override { Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1); }
};

// Whichever union wins, the first as well, the final result names it, over the map of the last battle.
TEST_F(RegionBattleFinalJourney, TheFirstUnionWinningIsNamedToo) {
  for (server::Row& status : server["guild_region_battle_statuses"].All()) status["owning_union_id"] = 1;
  OpenPage<RegionBattle::GuildRegionBattlePage>({}, "GuildRegionBattle");
  player.WaitFor([] { return StoryManager::IsShowRoot(); }).Sees("最終結果の発表ニャ！");
  ReadStory(player);
  player.WaitFor([&] { return Shows("championPanel"); }).Wait(0.5f).Shot("region/final_champion_first");
  // The map under the champion is the last battle's, and says so.
  EXPECT_THAT(PageManager::GetCurrentPageObject()->FindById("battleDateLabel")->Get<Label>()->Text(),
              testing::MatchesRegex("[0-9]+/[0-9]+ 第3試合 22:00"));
}

TEST_F(RegionBattleFinalJourney, TheFinalResultNamesTheWinnerOnce) {
  // The home screen no longer offers the event, whose results the page still shows: its banner leads there.
  StartGame();
  EXPECT_FALSE(player.CanSee("regionBattleInfoButton"));
  player.Shot("region/final_home");
  player.Tap("campaignBanner");
  WaitForPage<RegionBattle::GuildRegionBattlePage>();
  player.WaitFor([] { return StoryManager::IsShowRoot(); })
      .Sees("最終結果の発表ニャ！\nどのユニオンが優勝するのか\nワガハイもドッキドキだニャ！");
  ReadStory(player);
  player.WaitFor([&] { return Shows("championPanel"); }).Wait(0.5f).Shot("region/final_champion");
  // The champion's panel counts its own regions and contest points: a union behind it has more points.
  const auto text = [](const char* id) {
    return PageManager::GetCurrentPageObject()->FindById(id)->Get<Label>()->Text();
  };
  EXPECT_EQ(text("finalResultChampionRegionNumLabel"), "×5");
  EXPECT_EQ(text("finalResultChampionContestPLabel"), "2,850");
  // The champion stands over the map as the last battle left it, though the player had never seen it: as the page
  // shows it when entered again.
  const auto owners = [&] {
    std::vector<std::int64_t> each;
    for (const auto& base : Ctrl()->Map()->Bases()) each.push_back(base->OwningUnionId());
    return each;
  };
  const std::vector<std::int64_t> underTheChampion = owners();
  ReadStory(player);
  player.WaitFor([&] { return Shows("finalStandings"); }).Wait(0.6f).Shot("region/final_standings");
  EXPECT_EQ(OnesOn("finaltResultJoinedUnionBalloonForSymbolList"), (std::vector<bool>{true, false, false}))
      << "the player's union, the first, is marked under its symbol";
  ReadStoriesUntil(player, [&] { return server.Count("guild_region_battle/index") == 2; }, 2);
  WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  EXPECT_FALSE(StoryManager::IsShowRoot());
  player.Sees("イベントは終了しました").Sees("イベントは\nおしまいニャ！").Shot("region/after_final");
  EXPECT_EQ(underTheChampion, owners());
  // Nothing is left to choose or plan: the area choice and the tactics look closed, with no NEW.
  EXPECT_FALSE(player.CanTap("エリア詳細"));
  EXPECT_FALSE(player.CanTap("作戦"));
  EXPECT_FALSE(Shows("tacticsBadge"));
  EXPECT_TRUE(player.CanTap("活躍ギルド")) << "what was done stays to be seen";
  // The guild's place, which the page names, has paid its reward into the present box.
  player.Sees("3位");
  OpenPage<PresentPage>().Sees("第1回 ユニオンバトル ギルド3位の報酬です。").Sees("50個").Sees("200枚");
  player.Shot("region/final_present");
}

TEST_F(RegionBattleFinalJourney, AFinalResultThatRanksFewerUnionsNamesItsWinnerAndFillsOnlyTheirRows) {
  server.Next("guild_region_battle/index").Lengthen(2);
  OpenPage<RegionBattle::GuildRegionBattlePage>({}, "GuildRegionBattle");
  ReadStoriesUntil(player, [&] { return Shows("championPanel"); }, 2);
  ReadStoriesUntil(player, [&] { return Shows("finalStandings"); }, 2);
  ReadStoriesUntil(player, [&] { return server.Count("guild_region_battle/index") == 2; }, 2);
  WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  player.Sees("イベントは終了しました");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

struct RegionBattleTalkJourney : RegionBattlePageJourney {
  RegionBattleTalkJourney() : RegionBattlePageJourney("region_battle_after_battle") {}
  void OnLaunched() override {
    Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1);
    Setting::GuildRegionBattle::SetShowedBattleResultEffectBattleDateTime(DateTime::MaxValue());
  }
};

// However the answer orders the unions, each union's panel shows its own standing: the panels keep the unions' order.
TEST_F(RegionBattleTalkJourney, EachUnionsPanelShowsItsOwnStandingWhateverOrderTheAnswerGives) {
  server.PauseActors();
  const server::List standings = server::UnionStandings(server.Peek());
  ASSERT_EQ(standings.size(), 3u);
  server.Always("guild_region_battle/index")
      .Add({{"union_scores", server::List(standings.rbegin(), standings.rend())}});
  Enter().Wait(1);
  std::vector<std::string> shown, held;
  const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
    if (object->Id() == "guildRegionBattleUnionInfoList") {
      shown.push_back(object->FindById("rankSprite")->Get<Sprite>()->SpriteName() + " " +
                      object->FindById("haveRegionCountLabel")->Get<Label>()->PlainText());
    }
    for (const Ref<SceneObject>& child : object->Children()) visit(child);
  };
  visit(PageManager::GetCurrentPageObject());
  for (const server::Value& standing : standings) {
    held.push_back(Format(GuildRegionBattleUnionInfoCtrl::SPRITE_NAME_RANKING, standing["rank"].Int()) + " " +
                   std::to_string(standing["region_count"].Int()));
  }
  // The unions do not stand level here, so an order taken from the answer would show on the wrong panels.
  EXPECT_NE(held.front(), held.back());
  EXPECT_EQ(shown, held);
}

// Each base of the map shows who holds it: a home region its union's castle and no flag, a contested one its owner's
// flag. The contest-point view trades a contested region's flag for the unions' shares of its points, in the unions'
// order, and leaves a home region as it stood.
TEST_F(RegionBattleTalkJourney, EachRegionShowsItsOwnersFlagAndTheUnionsSharesOfItsPoints) {
  Enter().Wait(1);
  player.Tap("エリア詳細").Wait(1);
  const auto& bases = Ctrl()->Map()->Bases();
  ASSERT_EQ(bases.size(), 12u);
  // Regions 5, 10, 11 and 12 were fought yesterday; the others stay with their first union.
  const std::vector<std::int64_t> owners{1, 2, 3, 1, 3, 2, 2, 3, 3, 1, 3, 2};
  const auto flags = [&](std::size_t at) {
    std::vector<std::string> shown;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Name().starts_with("Symbol_") && object->ActiveInHierarchy()) shown.push_back(object->Name());
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(bases[at]->Object());
    return shown;
  };
  const auto button = [](std::size_t at) {
    return PageManager::GetCurrentPageObject()->FindById("baseRoot2D")->Find(Format("Base_{0:00}", at + 1));
  };
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const bool home = GuildRegionBattleRegion::Find(static_cast<std::int64_t>(i) + 1)->HomeUnionId.has_value();
    EXPECT_EQ(bases[i]->OwningUnionId(), owners[i]) << "region " << i + 1;
    EXPECT_EQ(flags(i), home ? std::vector<std::string>{} : std::vector<std::string>{Format("Symbol_{0}", owners[i])})
        << "region " << i + 1;
  }

  player.Tap("争奪P").Wait(0.5f).Shot("region/contest_bars_fought");
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const bool home = GuildRegionBattleRegion::Find(static_cast<std::int64_t>(i) + 1)->HomeUnionId.has_value();
    const Ref<SceneObject> bars = button(i)->FindById("contestBarRoot");
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->ActiveInHierarchy(), !home) << "region " << i + 1;
    EXPECT_TRUE(flags(i).empty()) << "region " << i + 1;
  }
  // Region 11: 400, 350 and 900 points; region 4, never fought, has none.
  const auto shares = [&](std::size_t at) {
    std::vector<float> values;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Id() == "contestPBars") values.push_back(object->Get<Bar>()->Value());
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(button(at));
    return values;
  };
  const std::vector<float> fought = shares(10);
  ASSERT_EQ(fought.size(), 3u);
  EXPECT_NEAR(fought[0], 400.0f / 1650.0f, 0.001f);
  EXPECT_NEAR(fought[1], 350.0f / 1650.0f, 0.001f);
  EXPECT_NEAR(fought[2], 900.0f / 1650.0f, 0.001f);
  EXPECT_EQ(shares(3), (std::vector<float>{0, 0, 0}));
  // A region that no union holds a point of says so on its empty strip; one with points shows the shares alone.
  const auto saysNone = [&](std::size_t at) { return button(at)->FindById("noContestPLabel")->ActiveInHierarchy(); };
  EXPECT_TRUE(saysNone(3));
  EXPECT_FALSE(saysNone(10));
  // Each strip reads as its own region's, with its shares in figures, as the watch holds them to the world.
  const auto sharesSaid = [&](std::size_t at) {
    std::vector<std::string> said;
    for (const Ref<Label>& label : button(at)->GetAllInChildren<Label>()) {
      if (label->Object()->Id() == "contestShareLabels" && Sight::Shows(*label->Object()))
        said.push_back(label->PlainText());
    }
    return said;
  };
  EXPECT_EQ(sharesSaid(10), (std::vector<std::string>{"24%", "21%", "55%"}));
  EXPECT_EQ(sharesSaid(3), std::vector<std::string>{}) << "the strip of a region without points says 0P alone";
  // Each strip's figures make the whole: area 2's shares, each rounded by itself, read 34% 11% 54%.
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const std::vector<std::string> said = sharesSaid(i);
    int total = 0;
    for (const std::string& share : said) total += std::stoi(share);
    if (!said.empty()) EXPECT_EQ(total, 100) << "region " << i + 1;
  }
  EXPECT_EQ(StripsOutOfTheirRegions(), "");
  // The board reads in the order of the regions' numbers, three to a row, each number framed in its owner's colour.
  std::map<int, Rect> byNumber;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const Ref<SceneObject> bars = button(i)->FindById("contestBarRoot");
    const auto number = GuildRegionBattleRegion::Find(static_cast<std::int64_t>(i) + 1)->DisplayNumber;
    if (!bars->ActiveInHierarchy() || !number) continue;
    byNumber[*number] = Placement(*bars).Bounds();
    EXPECT_EQ(bars->FindById("contestNumberFrame")->Get<Sprite>()->SpriteName(),
              Format("RegionBattle_BaseNumFrame_{0:00}", owners[i]))
        << "region " << i + 1;
  }
  ASSERT_FALSE(byNumber.empty());
  for (const auto& [number, box] : byNumber) {
    for (const auto& [other, theirs] : byNumber) {
      if (other <= number) continue;
      const bool sameRow = (number - 1) / 3 == (other - 1) / 3;
      if (sameRow) {
        EXPECT_LT(box.max.x, theirs.min.x + 1) << number << " stands left of " << other;
        EXPECT_NEAR(box.Center().y, theirs.Center().y, 1) << number << " and " << other << " share a row";
      } else {
        EXPECT_GT(box.min.y, theirs.max.y - 1) << number << " stands above " << other;
      }
    }
  }

  // Back from the view, each contested region's owner's flag stands again.
  player.Tap("争奪P").Wait(0.5f);
  for (std::size_t i = 3; i < bases.size(); ++i) {
    EXPECT_EQ(flags(i), std::vector<std::string>{Format("Symbol_{0}", owners[i])}) << "region " << i + 1;
  }
}

// While the battle is fought or counted, the region chosen for it keeps its cursor; one chosen for an earlier battle
// has none.
TEST_F(RegionBattleTalkJourney, TheRegionChosenForTheBattleKeepsItsCursorWhileItIsFought) {
  server.Me()["battle_closing"] = true;
  SignIn();
  DateTime fought;
  const Request index = GuildRegionBattleApi::Index(
      [&](const Data& answer) { fought = answer["updated_battle_info"].As<BattleInfo>()->GetBattleSchedule(); });
  player.WaitFor([&] { return !index.IsRunning(); });
  ASSERT_NE(fought, DateTime::MinValue());
  for (const auto& [chosenFor, marked] : {std::pair(fought, true), std::pair(fought.AddMinutes(-1), false)}) {
    Setting::GuildRegionBattle::SetShowedAttackedBattleDateTime(chosenFor);
    Setting::GuildRegionBattle::SetShowedAttackedRegionId(5);
    OpenPage<RegionBattle::GuildRegionBattlePage>({}, "GuildRegionBattle");
    WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
    EXPECT_EQ(Ctrl()->Map()->Bases()[4]->Object()->FindById("targetCursor")->ActiveSelf(), marked) << marked;
  }
}

TEST_F(RegionBattleTalkJourney, TheUnionsAndTheGuildTalkAndTheFeaturedGuildsLeadToAGuild) {
  Enter();
  EXPECT_TRUE(Shows("talkUnreadBadgeForTop")) << "others have talked since the player last read";
  player.Tap("トーク").Sees("古城跡はうちのギルドが攻めます！").Shot("region/talk_union");
  EXPECT_EQ(server.Count("guild_region_battle/union_messages"), 1);
  EXPECT_FALSE(Shows("talkUnreadBadgeForTop"));

  // Blanks alone are no message: the player is told so, and nothing goes out.
  player.Type("messageInput", "  ").Tap("送信").Sees("文字が入力されていません。").Tap("閉じる");
  player.Type("messageInput", "  星見の塔へ向かいます  ").Tap("送信");
  player.WaitFor([&] { return server.Count("guild_region_battle/message") == 1; });
  EXPECT_EQ(server.Last("guild_region_battle/message").Field("kind"), "1");
  EXPECT_EQ(server.Last("guild_region_battle/message").Field("text"), "星見の塔へ向かいます");
  player.Sees(Target("星見の塔へ向かいます").In("chatTable"));
  // A double tap on 送信 sends the line once; its second tap lands once the line has gone and asks nothing.
  player.Type("messageInput", "了解です");
  const Vec2 send = Placement(*player.Find("送信")).Bounds().Center();
  player.TapAt(send);
  player.WaitFor([&] { return player.Find("messageInput")->Get<Input>()->Value().empty(); }, 0.4f);
  player.TapAt(send).Wait(1);
  EXPECT_FALSE(player.CanSee("文字が入力されていません。"));
  EXPECT_EQ(server.Count("guild_region_battle/message"), 2);
  // The player's own picture leads to no profile.
  player.Tap(Target("userThumb").Beside("星見の塔へ向かいます")).Wait(1);
  EXPECT_FALSE(PageManager::IsCurrentPage<ProfilePage>());

  // The masters' talk, which this master may write in; then the guild's, with a stamp.
  player.Tap("マスター").Sees("今日は古城跡に集中しましょう。").Sees("送信");
  player.Tap("ギルド").Wait(0.5f).Shot("region/talk_guild");
  player.Tap("stampButton");
  const Target stamp = Target("00001").In("stampGrid");
  player.Tap(Target("00001").In("stampGroupGrid")).Tap(stamp).Tap(stamp);
  player.WaitFor([&] { return server.Count("guild_region_battle/guild_message") == 1; });
  EXPECT_EQ(server.Last("guild_region_battle/guild_message").Field("stamp_id"), "2");
  player.Wait(0.5f).Shot("region/talk_guild_stamp");
  player.Type("messageInput", "ギルドのみんな、集合！").Tap("送信");
  player.Sees(Target("ギルドのみんな、集合！").In("chatTable"));
  EXPECT_EQ(server.Count("guild_region_battle/union_messages"), 3) << "one for each tab, none by itself";

  player.Tap("closeButton").Tap("活躍ギルド").Sees("第3試合 22:00").Tap("S");
  player.Tap("ギルド情報");
  WaitForPage<GuildPage>();
}

// The talk shows its newest lines first and the rest on もっと見る, each line once: the more button showed the first
// lines again.
TEST_F(RegionBattleTalkJourney, TheMoreButtonShowsTheOlderLinesEachOnce) {
  for (int line = 1; line <= 8; ++line) {
    server["guild_region_battle_union_messages"].Insert({{"union_id", 1},
                                                         {"kind", 1},
                                                         {"user_id", 26},
                                                         {"text", "連絡その" + std::to_string(line)},
                                                         {"stamp_id", 0},
                                                         {"created_at", server.World().Now() - 60}});
  }
  Enter();
  player.Tap("トーク").Sees("連絡その8").Tap("moreButton");
  player.ScrollTo(Target("古城跡はうちのギルドが攻めます！").In("chatTable"));
  std::map<std::string, int> rows;
  for (const Ref<Label>& label : player.Find("chatTable")->GetAllInChildren<Label>()) ++rows[label->PlainText()];
  for (int line = 1; line <= 8; ++line) EXPECT_EQ(rows["連絡その" + std::to_string(line)], 1) << line;
  EXPECT_EQ(rows["古城跡はうちのギルドが攻めます！"], 1);
}

// The talk's tabs mark what others wrote since each was last read, but for the tab that is open.
TEST_F(RegionBattleTalkJourney, EachTabOfTheTalkMarksWhatOthersWroteSinceItWasRead) {
  const auto marks = [] {
    std::vector<bool> on;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Id() == "badges") on.push_back(object->ActiveSelf());
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    for (const auto& root : ::olvane::World::Roots()) {
      for (const Ref<SceneObject>& child : root->Children()) visit(child);
    }
    return on;
  };
  Enter();
  player.Tap("トーク").Sees("古城跡はうちのギルドが攻めます！").Wait(0.5f);
  EXPECT_EQ(marks(), (std::vector<bool>{false, true, true})) << "the masters' and the guild's talk are unread";
  player.Tap("マスター").Sees("今日は古城跡に集中しましょう。").Wait(0.5f);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
  // A mate writes in the union's talk meanwhile: the next tab opened marks it.
  const server::Row* mine = server["guild_region_battle_union_messages"].FindBy({{"kind", 1}});
  ASSERT_NE(mine, nullptr);
  server["guild_region_battle_union_messages"].Insert({{"union_id", (*mine)["union_id"]},
                                                       {"kind", 1},
                                                       {"user_id", 3},
                                                       {"text", "東の砦も見ておきます"},
                                                       {"stamp_id", 0},
                                                       {"created_at", server.World().Now()}});
  player.Tap("ギルド").Wait(0.5f);
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
}

// Each of the talk's tabs read, the page entered again marks nothing new, until a mate writes in the guild's talk.
TEST_F(RegionBattleTalkJourney, TheTalksMarkStaysAwayOnceEveryTabIsReadUntilAMateWrites) {
  const auto enterAgain = [&] {
    player.Tap("ホーム");
    WaitForPage<HomeQuestPage>().Tap("regionBattleInfoButton");
    WaitForPage<RegionBattle::GuildRegionBattlePage>().Wait(1);
  };
  Enter();
  ASSERT_TRUE(Shows("talkUnreadBadgeForTop"));
  player.Tap("トーク").Sees("古城跡はうちのギルドが攻めます！").Tap("マスター").Sees("今日は古城跡に集中しましょう。");
  player.Tap("ギルド").Wait(0.5f).Tap("closeButton");
  enterAgain();
  EXPECT_FALSE(Shows("talkUnreadBadgeForTop")) << "every tab was read";
  server["guild_messages"].Insert({{"guild_id", server.Member(3)["guild_id"]},
                                   {"user_id", 3},
                                   {"text", "明日も集合！"},
                                   {"stamp_id", 0},
                                   {"created_at", server.World().Now() + 1}});
  enterAgain();
  EXPECT_TRUE(Shows("talkUnreadBadgeForTop")) << "a mate wrote in the guild's talk";
}

// A member without a master's position reads the masters' talk but is told that he cannot write in it; the tabs
// lead back to the union's talk, where another player's picture leads to his profile.
TEST_F(RegionBattleTalkJourney, AMemberReadsTheMastersTalkWithoutWritingAndAMatesPictureLeadsToHim) {
  server["guild_positions"].At(1)["guild_user_id"] = server.Member(6).Id();
  Enter();
  player.Tap("トーク").Sees("古城跡はうちのギルドが攻めます！");
  player.Tap("マスター").Sees("今日は古城跡に集中しましょう。");
  player.Sees("マスタートークはギルドのマスター権限を\n持ったプレイヤーのみがコメント可能です。");
  EXPECT_FALSE(player.CanTap("送信"));
  player.Shot("region/talk_masters_as_member");
  player.Tap("ユニオン").Sees("古城跡はうちのギルドが攻めます！");
  player.WaitFor([&] { return server.Count("guild_region_battle/union_messages") == 3; });
  EXPECT_TRUE(player.CanTap("送信"));
  player.Tap(Target("userThumb").Beside("古城跡はうちのギルドが攻めます！"));
  WaitForPage<ProfilePage>();
}

// The union's tactics, changed by another since the player last read them, open in a page of their own and are then
// read.
TEST_F(RegionBattleTalkJourney, TheTacticsOpenFromTheMapAndAreThenRead) {
  Enter();
  EXPECT_TRUE(Shows("tacticsBadge"));
  player.Tap("作戦");
  WaitForPage<WebViewPage>();
  player.WaitFor([&] { return server.Count("web/guild_region_battle/tactic/index") == 1; });
  EXPECT_GT(Setting::GuildRegionBattle::LastCheckedUnionTacticsUnixTime(), 0);
}

// An area's detail leads to the same tactics.
TEST_F(RegionBattleTalkJourney, TheTacticsOpenFromAnAreasDetailToo) {
  Enter().Tap("エリア詳細").Wait(1).Tap(RegionButton(11)).Tap("ユニオン作戦");
  WaitForPage<WebViewPage>();
  player.WaitFor([&] { return server.Count("web/guild_region_battle/tactic/index") == 1; });
  EXPECT_GT(Setting::GuildRegionBattle::LastCheckedUnionTacticsUnixTime(), 0);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// No event is open, yet an answer came: the page shows its top view, without dates, and plays nothing.
TEST_F(RegionBattleAttackJourney, WithoutAnOpenEventThePageShowsTheTopViewWithoutDates) {
  const std::int64_t openAt = server["guild_region_battles"].At(1)["open_at"].Int();
  server["guild_region_battles"].At(1).Set({{"open_at", openAt + 30 * 86400}, {"close_at", openAt + 40 * 86400}});
  server.Next("guild_region_battle/index").Replace(server::Row{{"region_statuses", server::List{}}});
  ExpectLoggedError("開催中のイベント期間が不正です。");
  ExpectLoggedError("所属同盟が不明です");
  OpenPage<RegionBattle::GuildRegionBattlePage>({}, "GuildRegionBattle");
  ASSERT_EQ(GuildRegionBattle::OpenEvent(), nullptr);
  player.Sees(R"(開催期間：??/??～??/??)").Wait(1);
  EXPECT_FALSE(StoryManager::IsShowRoot());
  EXPECT_TRUE(Shows("topRoot"));
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// In the evening the map wears the evening's sky and ground, and its loop plays the evening's motes.
TEST_F(RegionBattlePageJourney, InTheEveningTheMapWearsTheEveningsSkyAndMotes) {
  SkipTime(TimeSpan::FromHours(7));
  Enter().Wait(1);
  for (const char* quad : {"bgSky", "bgField", "bgMap"}) {
    EXPECT_TRUE(World::Find(quad)->Get<Surface>()->GetMaterial()->name.ends_with("_Evening")) << quad;
  }
  EXPECT_TRUE(Shows("motesEvening"));
  EXPECT_FALSE(Shows("motesNoon"));
}

// Announced but not begun: the home screen's button explains the event instead of opening the map.
TEST_F(RegionBattlePageJourney, BeforeItsStartTheHomeButtonExplainsTheEvent) {
  const std::int64_t startAt = server["guild_region_battles"].At(1)["start_at"].Int();
  server["guild_region_battles"].At(1).Set({{"start_at", startAt + 2 * 86400}});
  StartGame();
  player.Tap("regionBattleInfoButton");
  WaitForPage<WebViewPage>();
  EXPECT_EQ(server.Count("guild_region_battle/index"), 0);
  EXPECT_EQ(server.Count("web/guild_region_battle/about"), 1);
  // It goes by the name the home gives it, says what orders the unions, and whose ranks its rewards follow.
  player.Sees("ユニオンバトルとは")
      .Sees("争奪Pの多い連合が上")
      .Sees("全ギルド中の順位")
      .DoesNotSee("地域")
      .Shot("region/about");
  player.Tap("報酬").Sees("ギルドの順位ごとの報酬").Sees("三つの連合すべての参加ギルド").Shot("region/rewards");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Two days of battles fought: the history shows the day and battle picked in it, not the last one.
struct RegionBattleTwoDaysJourney : RegionBattleTalkJourney {
  RegionBattleTwoDaysJourney() {
    const std::int64_t startAt = server["guild_region_battles"].At(1)["start_at"].Int();
    server["guild_region_battles"].At(1).Set({{"start_at", startAt - 86400}, {"open_at", startAt - 2 * 86400}});
  }

  // The unions' standing that the history shows, place by place: the rank's sprite, then the union's emblem.
  static std::vector<std::string> HistoryStanding() {
    std::vector<std::string> shown;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Id() == "rankSpriteList" || object->Id() == "unionSpriteList") {
        shown.push_back(object->Get<Sprite>()->SpriteName());
      }
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(World::Find("historyRoot"));
    return shown;
  }

  // The same as the world ranks the unions after its last battle, the first place first and a tie by the unions' order.
  std::vector<std::string> StandingAfterTheLastBattle() {
    std::vector<std::pair<std::int64_t, std::int64_t>> places;
    for (const server::Value& standing : server::UnionStandings(server.World())) {
      places.emplace_back(standing["rank"].Int(), standing["union_id"].Int());
    }
    std::ranges::sort(places);
    std::vector<std::string> shown;
    for (const auto& [rank, unionId] : places) {
      shown.push_back(Format(GuildRegionBattleRegionHistoryCtrl::SPRITE_NAME_RANK, rank));
      shown.push_back(Format(GuildRegionBattleRegionHistoryCtrl::SPRITE_NAME_UNION, unionId));
    }
    return shown;
  }
};

TEST_F(RegionBattleTwoDaysJourney, TheHistoryShowsTheDayPicked) {
  Enter();
  // The map shows the areas as the last battle left them, and says so beside its date.
  player.Tap("エリア詳細").Wait(0.6f).Sees("6/11 第3試合 22:00").Sees("前回の結果").Tap("enableHistoryButton");
  player.Sees("6/10").Sees("6/11");
  const auto part = [&](const char* root, const char* path) { return player.Find(root)->Find(path); };
  player.Tap(part("dateRoot", "Date_01/Btn_Date_Enable"));
  // The day picked comes up on its first battle.
  EXPECT_TRUE(part("scheduleRoot", "Select_01/Btn_Select_Enable/Base")->ActiveInHierarchy());
  EXPECT_FALSE(part("scheduleRoot", "Select_02/Btn_Select_Enable/Base")->ActiveInHierarchy());
  EXPECT_FALSE(part("scheduleRoot", "Select_03/Btn_Select_Enable/Base")->ActiveInHierarchy());
  player.Tap(part("scheduleRoot", "Select_02/Btn_Select_Enable"));
  player.Shot("region/history_pick_day").Tap("決定");
  player.WaitFor([&] { return Shows("historyRoot"); }).Sees("過去のバトルを表示中").DoesNotSee("前回の結果");
  player.Sees("過去のバトルを\n見ているニャ！").DoesNotSee("エリアを選択\nするニャ！");
  EXPECT_EQ(server.Last("guild_region_battle/region_history").Field("date"), "2024-06-10");
  player.Sees("6/10 第2試合 19:00").Shot("region/history_day");
  // Before the second day's battles turned any region, the unions held as many each and stood level.
  const std::vector<std::string> level = {"RegionBattle_Ranking1", "RegionBattle_Emblem_1", "RegionBattle_Ranking1",
                                          "RegionBattle_Emblem_2", "RegionBattle_Ranking1", "RegionBattle_Emblem_3"};
  EXPECT_EQ(HistoryStanding(), level);
  player.Tap("enableNextButton").Sees("6/10 第3試合").Tap("enableNextButton").Sees("6/11 第1試合");
  // The last battle fought has no next: none of a day after it is offered.
  player.Tap("enableNextButton").Sees("6/11 第2試合").Tap("enableNextButton").Sees("6/11 第3試合").Wait(0.5f);
  EXPECT_FALSE(player.CanTap("enableNextButton"));
  // Stepped on to it, the history stands the unions as the map stands now.
  EXPECT_NE(StandingAfterTheLastBattle(), level);
  EXPECT_EQ(HistoryStanding(), StandingAfterTheLastBattle());
  // Its grey button takes a tap and moves nothing on.
  const int histories = server.Count("guild_region_battle/region_history");
  player.TapAt(Placement(*player.Find("disableNextButton")).Bounds().Center()).Wait(0.5f);
  player.Sees("6/11 第3試合");
  EXPECT_EQ(server.Count("guild_region_battle/region_history"), histories);
  // A past battle's area promises no rate of points, whoever held it.
  int heldByOthers = 0;
  const std::string joined = Format("RegionBattle_AreaEmblem_{0}", Ctrl()->JoinedUnionId());
  for (std::int64_t region = 1; region <= std::ssize(Ctrl()->Map()->Bases()); ++region) {
    const Rec<GuildRegionBattleRegion> shown = GuildRegionBattleRegion::Find(region);
    if (!shown || !shown->DisplayNumber || !player.CanTap(RegionButton(region))) continue;
    player.Tap(RegionButton(region)).WaitFor([] { return PopupManager::IsPopupShowing(); });
    const Ref<SceneObject> owner = World::Find("regionOwnerSprite");
    if (owner && owner->ActiveInHierarchy() && owner->Get<Sprite>()->SpriteName() != joined) ++heldByOthers;
    EXPECT_FALSE(player.CanSee("争奪P倍率")) << "region " << region;
    player.Back().WaitFor([] { return !PopupManager::IsPopupShowing(); });
  }
  EXPECT_GT(heldByOthers, 0);

  // Back across the night, the day's first battle leads to the last of the day before.
  player.Tap("enablePrevButton").Sees("6/11 第2試合").Tap("enablePrevButton").Sees("6/11 第1試合");
  player.Tap("enablePrevButton").Sees("6/10 第3試合");
  // Opened on the event's first battle, the history offers none before it.
  player.Tap("戻る").Wait(0.5f).Tap("enableHistoryButton");
  player.Tap(part("dateRoot", "Date_01/Btn_Date_Enable")).Tap(part("scheduleRoot", "Select_01/Btn_Select_Enable"));
  player.Tap("決定").WaitFor([&] { return Shows("historyRoot"); }).Sees("6/10 第1試合").Wait(0.5f);
  EXPECT_FALSE(player.CanTap("enablePrevButton"));
  // Its grey button takes a tap and moves nothing back.
  const int asked = server.Count("guild_region_battle/region_history");
  player.TapAt(Placement(*player.Find("disablePrevButton")).Bounds().Center()).Wait(0.5f);
  player.Sees("6/10 第1試合");
  EXPECT_EQ(server.Count("guild_region_battle/region_history"), asked);
}

// The cursor on the area chosen for the next battle belongs to the map as it stands now: a past battle shown on the
// map takes it down, and the way back from the history puts it up again on the same area.
TEST_F(RegionBattleTalkJourney, APastBattleOnTheMapWearsNoCursorOfTheChoiceForTheNext) {
  Enter();
  player.Tap("エリア詳細").Wait(1);
  const auto& bases = Ctrl()->Map()->Bases();
  std::int64_t region = 0;
  for (std::int64_t r = 1; r <= std::ssize(bases) && region == 0; ++r) {
    if (MarkedAttackable(r)) region = r;
  }
  ASSERT_NE(region, 0) << "no area to choose";
  player.Tap(RegionButton(region)).Sees("このエリアを選択しますか？").Tap("決定");
  player.Sees("攻撃するエリアを決定しました。").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  const auto cursorOn = [&] { return bases[region - 1]->Object()->FindById("targetCursor")->ActiveSelf(); };
  ASSERT_TRUE(cursorOn());

  player.Tap("enableHistoryButton").Sees("決定").Tap("決定");
  player.WaitFor([&] { return Shows("historyRoot"); }).Sees("過去のバトルを表示中").Wait(0.5f);
  EXPECT_FALSE(cursorOn()) << "a past battle wears the cursor of the choice for the next";
  EXPECT_EQ(BaseUnderTargetCursor(region), 0);
  player.Shot("region/history_without_cursor");
  player.Tap("enablePrevButton").Wait(0.5f);
  EXPECT_FALSE(cursorOn()) << "the battle before it, too";

  player.Tap("戻る").Wait(0.5f);
  EXPECT_TRUE(Shows("detailRoot"));
  EXPECT_TRUE(cursorOn()) << "back from the history, the choice has lost its cursor";
  EXPECT_EQ(BaseUnderTargetCursor(region), region);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// A result's last line leads into the page again, under a hand that taps through the lines four times a second and
// goes on for a while once the page stands: those taps are the lines' too, and the talk under them opens only for a
// tap after a pause.
void MashThroughTheLinesIntoThePageAgain(Player& player) {
  constexpr Vec2 OVER_THE_TALK{331, 178};
  player.WaitFor([] { return StoryManager::IsShowRoot(); });
  bool entered = false;
  for (int taps = 0; taps < 150; ++taps) {
    player.Wait(0.25f).TapAt(OVER_THE_TALK);
    ASSERT_FALSE(PopupManager::IsPopupShowing()) << "tap " << taps << " through the lines";
    entered = entered || PageManager::IsLoading();
    if (entered && !PageManager::IsLoading()) break;
  }
  ASSERT_TRUE(entered) << "the lines led nowhere";
  for (int taps = 0; taps < 12; ++taps) {
    player.Wait(0.25f).TapAt(OVER_THE_TALK);
    ASSERT_FALSE(PopupManager::IsPopupShowing()) << "tap " << taps << " after the page came back";
  }
  EXPECT_FALSE(StoryManager::IsShowRoot());
  player.Wait(0.7f).TapAt(OVER_THE_TALK).WaitFor([] { return PopupManager::IsPopupShowing(); });
}

TEST_F(RegionBattleResultJourney, APlayerWhoStopsAfterTheResultsLinesTapsThePageSoonAfterItEntersAgain) {
  Enter();
  bool entered = false;
  ReadTheLinesThenTapTheTalk(
      player,
      [&] {
        entered = entered || PageManager::IsLoading();
        return entered && !PageManager::IsLoading();
      },
      0.6f);
}

TEST_F(RegionBattleResultJourney, TapsMashedThroughTheResultReachNothingAsThePageEntersAgain) {
  Enter();
  MashThroughTheLinesIntoThePageAgain(player);
}

TEST_F(RegionBattleFinalJourney, TapsMashedThroughTheFinalResultReachNothingAsThePageEntersAgain) {
  OpenPage<RegionBattle::GuildRegionBattlePage>({}, "GuildRegionBattle");
  MashThroughTheLinesIntoThePageAgain(player);
}

}  // namespace
}  // namespace olvane
