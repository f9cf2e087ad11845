/*
 * Drives the battle log's filter popup by touch and checks what it hands on and how it looks. The
 * first test opens a new popup for each list of taps, confirms with 決定 and compares the filter
 * that reaches the delegate, written as a string of flags. The second keeps one popup open and
 * switches each group off and on again, looking at colours, sprites and touch areas in between.
 */
#include <string>
#include <vector>

#include "engine/input/touch_area.h"
#include "engine/widgets/sprite.h"
#include "guildbattle/prepare/guild_battle_log_page.h"
#include "guildbattle/prepare/screens.h"
#include "shell/popups/base_popup.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using LogFilter = ScreenTest;

// The twelve choices that a decision hands on, as skills by whose, skills by kind, dragon breaks by whose.
std::string Flags(const GuildBattleLogPage::FilterParam& f) {
  // With only the player's own skills turned off this reads "011 111111 111".
  std::string flags;
  for (const bool on : {f.OwnSkill, f.AllySkill, f.EnemySkill}) flags += on ? '1' : '0';
  flags += ' ';
  for (const bool on : {f.FrontMagic, f.FrontAssault, f.FrontHeal, f.BackAssault, f.BackYell, f.BackShoot}) {
    flags += on ? '1' : '0';
  }
  flags += ' ';
  for (const bool on : {f.OwnHeart, f.AllyHeart, f.EnemyHeart}) flags += on ? '1' : '0';
  return flags;
}

TEST_F(LogFilter, EachGroupTurnsItsChoicesOffAndOneOfEachStaysOn) {
  // Each list starts from a popup with everything on, and its taps run in order. Tapping own, ally
  // and enemy skills in turn gives "001", as the third tap would leave none on and is refused. A
  // group remembers its choices: with magic off, skills off and on again gives "011111". A tap on
  // magic while the skills are off is ignored, so there the group comes back as "111111".
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{}, "111 111111 111"},
      {{"skillAllChangeButton"}, "000 000000 111"},
      // The two groups are never both off.
      {{"skillAllChangeButton", "heartAllChangeButton"}, "000 000000 111"},
      {{"heartAllChangeButton", "skillAllChangeButton"}, "111 111111 000"},
      {{"frontMagicButtonCollider"}, "111 011111 111"},
      {{"frontMagicButtonCollider", "skillAllChangeButton", "skillAllChangeButton"}, "111 011111 111"},
      {{"skillAllChangeButton", "frontMagicButtonCollider", "skillAllChangeButton"}, "111 111111 111"},
      {{"skillOwnTargetCollider", "skillAllyTargetCollider", "skillEnemyTargetCollider"}, "001 111111 111"},
      {{"frontMagicButtonCollider", "frontAssaultButtonCollider", "frontHealButtonCollider",
        "backAssaultButtonCollider", "backYellButtonCollider", "backShootButtonCollider"},
       "111 000001 111"},
      {{"heartOwnTargetCollider", "heartAllyTargetCollider", "heartEnemyTargetCollider"}, "111 111111 001"},
      {{"heartAllChangeButton", "heartOwnTargetCollider"}, "111 111111 000"},
      {{"heartAllChangeButton", "heartAllChangeButton", "heartAllyTargetCollider"}, "111 111111 101"},
      {{"skillOwnTargetCollider", "frontMagicButtonCollider", "heartAllyTargetCollider", "heartAllChangeButton",
        "リセット"},
       "111 111111 111"},
      {{"skillAllChangeButton", "リセット"}, "111 111111 111"},
  };
  for (const auto& [taps, flags] : cases) {
    const Ref<SceneObject> popup = Show(ScreenOf<GuildBattleLogFilterPopup>::PATH);
    // Stays "none" if 決定 never calls the delegate, which matches no expected flags and so fails
    // the case.
    std::string decided = "none";
    const GuildBattleLogPage::FilterDelegate delegate = [&](GuildBattleLogPage::FilterParam f) { decided = Flags(f); };
    popup->Get<BasePopup>()->Init(ScreenParams<GuildBattleLogFilterPopup>({.setFilterDelegate = delegate}));
    for (const std::string tap : taps) {
      if (tap == "リセット") player.Tap(tap);
      // The tap goes to the collider's place on the screen, so it can also be aimed at a choice
      // whose group is off and should ignore it.
      if (tap != "リセット") player.TapAt(Vec2(popup->FindById(tap)->Position()) + Vec2(360, 640));
    }
    player.Tap("決定");
    EXPECT_EQ(decided, flags) << testing::PrintToString(taps);
    EXPECT_FALSE(popup->ActiveSelf());
    popup->Destroy();
    player.Wait(0.1f);
  }
}

// A group that is off shows its choices grey and takes no touch on them; its own button says it is off.
TEST_F(LogFilter, AGroupThatIsOffGreysItsChoices) {
  const Ref<SceneObject> popup = Show(ScreenOf<GuildBattleLogFilterPopup>::PATH);
  const auto tap = [&](const char* id) { player.TapAt(Vec2(popup->FindById(id)->Position()) + Vec2(360, 640)); };
  const auto looks = [&](const char* id) { return popup->FindById(id)->Get<Widget>()->GetColor(); };
  const auto takesTouches = [&](const char* id) { return popup->FindById(id)->Get<TouchArea>()->Enabled(); };
  // Turned off before the loop and left so through both passes, to show that switching a group
  // does not bring a single choice back.
  tap("frontAssaultButtonCollider");
  for (const char* group : {"skillAllChangeButton", "heartAllChangeButton"}) {
    const bool skills = std::string_view(group) == "skillAllChangeButton";
    tap(group);
    EXPECT_EQ(popup->FindById(group)->Get<Sprite>()->SpriteName(), "btn_all_off");
    // In the hearts pass these are all white, frontAssaultLabelOff too, although its kind is off:
    // only the group greys that label, while the kind's own state greys its button.
    for (const char* id : {"skillOwnTargetLabel", "skillEnemyTargetLabel", "frontMagicButton", "backShootLabel",
                           "frontAssaultLabelOff"}) {
      EXPECT_EQ(looks(id), skills ? Color::Gray() : Color::White()) << group << " " << id;
    }
    for (const char* id : {"heartOwnTargetLabel", "heartEnemyTargetLabel"}) {
      if (!skills) EXPECT_EQ(looks(id), Color::Gray()) << id;
    }
    for (const char* id : {"skillOwnTargetCollider", "frontMagicButtonCollider", "backShootButtonCollider"}) {
      EXPECT_EQ(takesTouches(id), !skills) << group << " " << id;
    }
    for (const char* id : {"heartOwnTargetCollider", "heartEnemyTargetCollider"}) {
      EXPECT_EQ(takesTouches(id), skills) << group << " " << id;
    }
    // The group has to come back before the next pass: with the skills still off, the tap on the
    // hearts' button would be refused, as the two are never both off.
    tap(group);
    EXPECT_EQ(popup->FindById(group)->Get<Sprite>()->SpriteName(), "btn_all_on");
    // A kind that was off stays grey when its group comes back.
    EXPECT_EQ(looks("frontAssaultButton"), Color::Gray());
    EXPECT_EQ(looks("frontMagicButton"), Color::White());
  }
}

}  // namespace
}  // namespace olvane
