#pragma once

#include <optional>
#include <string>

#include "base/rec.h"

namespace olvane {

struct LeagueGrade;

// The medal templates and number fonts, and the rules that turn a family and a placing into the medal's look.
struct DecorationUtil {
  static constexpr auto TEMPLATE_BRAVERY_GRADE_TIER_0_PATH = "Prefab/SelectDecoration/BraveryRanking/BRMedal00";
  static constexpr auto TEMPLATE_BRAVERY_GRADE_TIER_1_PATH = "Prefab/SelectDecoration/BraveryRanking/BRMedal01";
  static constexpr auto TEMPLATE_BRAVERY_GRADE_TIER_2_PATH = "Prefab/SelectDecoration/BraveryRanking/BRMedal02";
  static constexpr auto TEMPLATE_BRAVERY_GRADE_TIER_3_PATH = "Prefab/SelectDecoration/BraveryRanking/BRMedal03";
  static constexpr auto TEMPLATE_LEAGUE_Z_PATH = "Prefab/SelectDecoration/LeagueMadal/LeagueMedalZ";
  static constexpr auto TEMPLATE_LEAGUE_S_PATH = "Prefab/SelectDecoration/LeagueMadal/LeagueMedalS";
  static constexpr auto TEMPLATE_LEAGUE_A_PATH = "Prefab/SelectDecoration/LeagueMadal/LeagueMedalA";
  static constexpr auto TEMPLATE_LEAGUE_B_PATH = "Prefab/SelectDecoration/LeagueMadal/LeagueMedalB";
  static constexpr auto FONT_LEAGUE_Z_PATH = "Atlas/Medals/AtlasLeagueMedal/LeagueMedalNumZ";
  static constexpr auto FONT_LEAGUE_S_PATH = "Atlas/Medals/AtlasLeagueMedal/LeagueMedalNumS";
  static constexpr auto FONT_LEAGUE_A_PATH = "Atlas/Medals/AtlasLeagueMedal/LeagueMedalNumA";
  static constexpr auto FONT_LEAGUE_EVENT_NUM_Z_S_PATH = "Atlas/Medals/AtlasLeagueMedal/LeagueMedalText_1_200";
  static constexpr auto FONT_LEAGUE_EVENT_NUM_A_PATH = "Atlas/Medals/AtlasLeagueMedal/LeagueMedalText_201_3000";
  static constexpr auto FONT_LEAGUE_EVENT_NUM_B_PATH = "Atlas/Medals/AtlasLeagueMedal/LeagueMedalText_3001_";
  static constexpr auto TEMPLATE_RYUGEKI_00_PATH = "Prefab/SelectDecoration/RyugekiGrandprix/RyugekiGrandprixMedal00";
  static constexpr auto TEMPLATE_RYUGEKI_01_PATH = "Prefab/SelectDecoration/RyugekiGrandprix/RyugekiGrandprixMedal01";
  static constexpr auto FONT_RYUGEKI_EVENT_NUM_1_20_PATH =
      "Atlas/Medals/AtlasRyugekiGrandprixMedal/RyugekiGrandprixMedalText_1_20";
  static constexpr auto FONT_RYUGEKI_EVENT_NUM_21_300_PATH =
      "Atlas/Medals/AtlasRyugekiGrandprixMedal/RyugekiGrandprixMedalText_21_300";
  static constexpr auto FONT_RYUGEKI_EVENT_NUM_301_10000_PATH =
      "Atlas/Medals/AtlasRyugekiGrandprixMedal/RyugekiGrandprixMedalText_301_";
  static constexpr auto TEMPLATE_REGION_TIER_PATH = "Prefab/SelectDecoration/RegionBattle/RegionMedal";

  // A font is the path of a template whose `BitmapFont` names the sprite font; empty for none.
  struct DecorationSetting {
    std::string templatePath;
    std::string eventNumFont;
    int eventNumFontSize = 0;
    std::string eventNumStr;
    std::string rankFont;
    int rankFontSize = 0;
    std::string rankStr;
    bool resetFontColor = false;  // the placing turns white
    bool showEffect = false;
    bool showEffectRank1 = false;
  };

  // None for a grade that is missing or is none of "z", "s", "a" and "b".
  static std::optional<DecorationSetting> GetDecorationSettingForLeague(const Rec<LeagueGrade>& grade, int eventNumber,
                                                                        int placing);
  static std::optional<DecorationSetting> GetDecorationSettingForBravery(int placing);
  static std::optional<DecorationSetting> GetDecorationSettingForRegion();
  static std::optional<DecorationSetting> GetDecorationSettingForRyugeki(int eventNumber, int placing);
  static DecorationSetting GetDecorationSettingForRaid(int eventNumber, int placing);
  static DecorationSetting GetDecorationSettingForTournament(int eventNumber, int placing);

  // The sprite font that the template at `path` names; empty when there is none. Nothing is kept.
  static std::string getFont(const std::string& path);
};

}  // namespace olvane
