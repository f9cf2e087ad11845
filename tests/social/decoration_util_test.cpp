/*
 * Checks which template, fonts, sizes and glow flags DecorationUtil picks for a medal, and that
 * its font paths lead to fonts. The first two tests hold inputs or ready-made settings beside the
 * expected values and walk them in one loop. League cases also need a grade, which is loaded into
 * a table and looked up before the setting is asked for.
 */
#include "social/decoration_util.h"

#include <gtest/gtest.h>

#include "model/guildbattle/league_grade.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using Setting = DecorationUtil::DecorationSetting;

// Every grade gets id 1, so the name alone tells one case from another. The load has to come
// before the lookup, which finds the row just written.
Rec<LeagueGrade> Grade(const char* name) {
  LoadTable("league_grades", {{"id", "name"}, {1, name}});
  return LeagueGrade::Find(1);
}

struct LeagueCase {
  const char* grade;
  int placing;
  const char* templatePath;
  const char* rankFont;
  // Two digits go with a smaller size than one sign: in grade z 96 for "0" and 85 for "31", in
  // grade b 92 for "/" and 78 for "12".
  int rankFontSize;
  // Not always the placing's digits: placing 2 in grade s expects ":", placing 3 in grade b
  // expects "/", and placing 1 in grade z expects no text and no font.
  const char* rankStr;
  bool resetFontColor, showEffect, showEffectRank1;
};

TEST(DecorationUtil, LeagueMedalsTakeTheirGradesFramesFontsAndGlows) {
  const LeagueCase cases[] = {
      {"s", 2, DecorationUtil::TEMPLATE_LEAGUE_S_PATH, DecorationUtil::FONT_LEAGUE_S_PATH, 92, ":", false, false,
       false},
      {"z", 1, DecorationUtil::TEMPLATE_LEAGUE_Z_PATH, "", 1, "", false, true, true},
      {"z", 0, DecorationUtil::TEMPLATE_LEAGUE_Z_PATH, DecorationUtil::FONT_LEAGUE_Z_PATH, 96, "0", false, true, false},
      {"z", 31, DecorationUtil::TEMPLATE_LEAGUE_Z_PATH, DecorationUtil::FONT_LEAGUE_Z_PATH, 85, "31", false, false,
       false},
      {"a", 0, DecorationUtil::TEMPLATE_LEAGUE_A_PATH, DecorationUtil::FONT_LEAGUE_A_PATH, 92, "/", false, false,
       false},
      {"b", 3, DecorationUtil::TEMPLATE_LEAGUE_B_PATH, DecorationUtil::FONT_LEAGUE_A_PATH, 92, "/", true, false, false},
      {"b", 12, DecorationUtil::TEMPLATE_LEAGUE_B_PATH, DecorationUtil::FONT_LEAGUE_A_PATH, 78, "12", false, false,
       false},
  };
  for (const LeagueCase& c : cases) {
    SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.placing));
    // The grade is loaded anew on each pass. The 12 is the event number, which must come out as
    // "12" at size 80 whatever the grade.
    const std::optional<Setting> setting = DecorationUtil::GetDecorationSettingForLeague(Grade(c.grade), 12, c.placing);
    // An assertion that ends the test here, since the lines below dereference the optional.
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->templatePath, c.templatePath);
    EXPECT_EQ(setting->rankFont, c.rankFont);
    EXPECT_EQ(setting->rankFontSize, c.rankFontSize);
    EXPECT_EQ(setting->rankStr, c.rankStr);
    EXPECT_EQ(setting->eventNumStr, "12");
    EXPECT_EQ(setting->eventNumFontSize, 80);
    EXPECT_EQ(setting->resetFontColor, c.resetFontColor);
    EXPECT_EQ(setting->showEffect, c.showEffect);
    EXPECT_EQ(setting->showEffectRank1, c.showEffectRank1);
  }
  // A grade name without a medal, or no grade at all, gives an empty optional and not a default
  // setting.
  EXPECT_FALSE(DecorationUtil::GetDecorationSettingForLeague(Grade("c"), 1, 1));
  EXPECT_FALSE(DecorationUtil::GetDecorationSettingForLeague(nullptr, 1, 1));
}

TEST(DecorationUtil, OtherFamiliesPickTheirTemplateByPlacing) {
  // Tournament cases sit at the edges of the placing bands: 3 has its own template and no rank
  // text, 4 shows its number and still glows, 9 loses the glow, and 101 falls to the last
  // template. Placing 0 lands with 9.
  const struct {
    Setting setting;
    const char* templatePath;
    const char* rankStr;
    bool showEffect;
  } cases[] = {
      {*DecorationUtil::GetDecorationSettingForBravery(1), DecorationUtil::TEMPLATE_BRAVERY_GRADE_TIER_0_PATH, "",
       true},
      {*DecorationUtil::GetDecorationSettingForBravery(11), DecorationUtil::TEMPLATE_BRAVERY_GRADE_TIER_1_PATH, "",
       false},
      {*DecorationUtil::GetDecorationSettingForBravery(3001), DecorationUtil::TEMPLATE_BRAVERY_GRADE_TIER_3_PATH, "",
       false},
      {DecorationUtil::GetDecorationSettingForRaid(4, 11), "Prefab/SelectDecoration/SummonsRescue/RescueMedal_Other",
       "", false},
      {DecorationUtil::GetDecorationSettingForRaid(4, 2), "Prefab/SelectDecoration/SummonsRescue/RescueMedal_2nd", "",
       true},
      {DecorationUtil::GetDecorationSettingForTournament(7, 3),
       "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_3rd", "", true},
      {DecorationUtil::GetDecorationSettingForTournament(7, 4),
       "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_4-8th", "4", true},
      {DecorationUtil::GetDecorationSettingForTournament(7, 9),
       "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_9-100th", "9", false},
      {DecorationUtil::GetDecorationSettingForTournament(7, 0),
       "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_9-100th", "0", false},
      {DecorationUtil::GetDecorationSettingForTournament(7, 101),
       "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_Other", "101", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templatePath);
    EXPECT_EQ(c.setting.templatePath, c.templatePath);
    // Tells apart the two tournament cases that share a template path, placings 9 and 0.
    EXPECT_EQ(c.setting.rankStr, c.rankStr);
    EXPECT_EQ(c.setting.showEffect, c.showEffect);
  }
  // Both calls keep 10 as the second argument, so the change of font from 3 to 301 comes from the
  // first.
  const Setting early = *DecorationUtil::GetDecorationSettingForRyugeki(3, 10);
  EXPECT_EQ(early.templatePath, DecorationUtil::TEMPLATE_RYUGEKI_00_PATH);
  EXPECT_EQ(early.eventNumFont, DecorationUtil::FONT_RYUGEKI_EVENT_NUM_1_20_PATH);
  EXPECT_EQ(DecorationUtil::GetDecorationSettingForRyugeki(3, 301)->eventNumFont,
            DecorationUtil::FONT_RYUGEKI_EVENT_NUM_301_10000_PATH);
  EXPECT_EQ(DecorationUtil::GetDecorationSettingForRegion()->templatePath, DecorationUtil::TEMPLATE_REGION_TIER_PATH);
}

TEST(DecorationUtil, EveryFontPathNamesASpriteFont) {
  for (const char* path :
       {DecorationUtil::FONT_LEAGUE_Z_PATH, DecorationUtil::FONT_LEAGUE_S_PATH, DecorationUtil::FONT_LEAGUE_A_PATH,
        DecorationUtil::FONT_LEAGUE_EVENT_NUM_Z_S_PATH, DecorationUtil::FONT_LEAGUE_EVENT_NUM_A_PATH,
        DecorationUtil::FONT_LEAGUE_EVENT_NUM_B_PATH, DecorationUtil::FONT_RYUGEKI_EVENT_NUM_1_20_PATH,
        DecorationUtil::FONT_RYUGEKI_EVENT_NUM_21_300_PATH, DecorationUtil::FONT_RYUGEKI_EVENT_NUM_301_10000_PATH}) {
    EXPECT_FALSE(DecorationUtil::getFont(path).empty()) << path;
  }
  // An unknown path yields an empty result, which is what gives the check in the loop its meaning.
  EXPECT_TRUE(DecorationUtil::getFont("Atlas/Medals/NoSuchFont").empty());
}

}  // namespace
}  // namespace olvane
