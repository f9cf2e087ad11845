/*
 * Maps a medal's family, edition and placing to a DecorationSetting: which template to build,
 * which fonts and texts to use and which glows to light. League medals go through a table keyed by
 * grade name and then one of two placing rules; the other families choose by ranges of the placing
 * alone. The functions keep no state, and apart from `getFont` they load nothing, so the paths
 * they return are not checked here.
 */
#include "social/decoration_util.h"

#include "assets/resource_util.h"
#include "engine/content/template.h"
#include "model/guildbattle/league_grade.h"
#include "social/bitmap_font.h"

namespace olvane {
namespace {

using MedalSetting = DecorationUtil::DecorationSetting;

constexpr int EVENT_NUM_FONT_SIZE = 80;

// Plain pointers to constant paths let the whole table be built at compile time.
struct LeagueLook {
  const char* name;
  const char* templatePath;
  const char* eventNumFont;
  const char* rankFont;
};

// A grade is found by its name, so the order of the rows does not matter. A new grade needs a row
// here, and takes the `PlaceLeague` rule unless it is singled out as "z" is.
constexpr LeagueLook LEAGUE_LOOKS[] = {
    {"z", DecorationUtil::TEMPLATE_LEAGUE_Z_PATH, DecorationUtil::FONT_LEAGUE_EVENT_NUM_Z_S_PATH,
     DecorationUtil::FONT_LEAGUE_Z_PATH},
    {"s", DecorationUtil::TEMPLATE_LEAGUE_S_PATH, DecorationUtil::FONT_LEAGUE_EVENT_NUM_Z_S_PATH,
     DecorationUtil::FONT_LEAGUE_S_PATH},
    {"a", DecorationUtil::TEMPLATE_LEAGUE_A_PATH, DecorationUtil::FONT_LEAGUE_EVENT_NUM_A_PATH,
     DecorationUtil::FONT_LEAGUE_A_PATH},
    // Grade b has no placing font of its own.
    {"b", DecorationUtil::TEMPLATE_LEAGUE_B_PATH, DecorationUtil::FONT_LEAGUE_EVENT_NUM_B_PATH,
     DecorationUtil::FONT_LEAGUE_A_PATH},
};

// Places 1 to 3 carry no number, and only place 1 asks for the second glow. From 4 on the number
// is written, smaller from 11 on: place 25 glows and shows "25" at size 85, while place 31 shows
// its number without a glow.
void PlaceTopLeague(MedalSetting& setting, const char* rankFont, int placing) {
  setting.showEffect = placing <= 30;
  if (placing >= 1 && placing <= 3) {
    // With `rankFont` left empty the control never applies this size.
    setting.rankFontSize = 1;
    setting.showEffectRank1 = placing == 1;
    return;
  }
  setting.rankFont = rankFont;
  setting.rankFontSize = placing < 11 ? 96 : 85;
  setting.rankStr = std::to_string(placing);
}

// Sets no glow for any placing. Place 7 gives "7" at size 92, and place 11 gives "11" at size 78.
void PlaceLeague(MedalSetting& setting, const LeagueLook& look, int placing) {
  setting.rankFont = look.rankFont;
  setting.rankFontSize = placing < 11 ? 92 : 78;
  // The top three are drawn as signs of the font.
  if (placing < 4) {
    // Place 1 gives ";", 2 gives ":" and 3 gives "/", so the font must have its top-three signs on
    // those characters.
    setting.rankStr = placing == 2 ? ":" : placing == 1 ? ";" : "/";
    // Comparing through a string_view checks the text; two bare `const char*` would be compared by
    // address.
    setting.resetFontColor = std::string_view(look.name) == "b";
  } else {
    setting.rankStr = std::to_string(placing);
  }
}

}  // namespace

std::optional<MedalSetting> DecorationUtil::GetDecorationSettingForLeague(const Rec<LeagueGrade>& grade,
                                                                          int eventNumber, int placing) {
  if (!grade) return std::nullopt;
  for (const LeagueLook& look : LEAGUE_LOOKS) {
    if (grade->Name != look.name) continue;
    // Designated initialisers must keep the field order of DecorationSetting, and fields left out
    // take their defaults, here no glow and no placing.
    MedalSetting setting{.templatePath = look.templatePath,
                         .eventNumFont = look.eventNumFont,
                         .eventNumFontSize = EVENT_NUM_FONT_SIZE,
                         .eventNumStr = std::to_string(eventNumber)};
    if (std::string_view(look.name) == "z") {
      PlaceTopLeague(setting, look.rankFont, placing);
    } else {
      PlaceLeague(setting, look, placing);
    }
    return setting;
  }
  return std::nullopt;
}

// The limits are tested from the lowest up, so each later test only sees what the earlier ones let
// through: 10 is tier 0, 11 and 200 are tier 1, 201 is tier 2 and 3001 is tier 3. Only tier 0
// glows.
std::optional<MedalSetting> DecorationUtil::GetDecorationSettingForBravery(int placing) {
  if (placing <= 10) {
    return MedalSetting{
        .templatePath = TEMPLATE_BRAVERY_GRADE_TIER_0_PATH, .showEffect = true, .showEffectRank1 = placing == 1};
  }
  if (placing <= 200) return MedalSetting{.templatePath = TEMPLATE_BRAVERY_GRADE_TIER_1_PATH};
  if (placing <= 3000) return MedalSetting{.templatePath = TEMPLATE_BRAVERY_GRADE_TIER_2_PATH};
  return MedalSetting{.templatePath = TEMPLATE_BRAVERY_GRADE_TIER_3_PATH};
}

std::optional<MedalSetting> DecorationUtil::GetDecorationSettingForRegion() {
  return MedalSetting{.templatePath = TEMPLATE_REGION_TIER_PATH};
}

// Template and font have separate limits: place 15 takes the second template but still the first
// font, and place 301 takes the second template with the last font.
std::optional<MedalSetting> DecorationUtil::GetDecorationSettingForRyugeki(int eventNumber, int placing) {
  MedalSetting setting{.eventNumFontSize = EVENT_NUM_FONT_SIZE, .eventNumStr = std::to_string(eventNumber)};
  setting.templatePath = placing <= 10 ? TEMPLATE_RYUGEKI_00_PATH : TEMPLATE_RYUGEKI_01_PATH;
  setting.eventNumFont = placing <= 20    ? FONT_RYUGEKI_EVENT_NUM_1_20_PATH
                         : placing <= 300 ? FONT_RYUGEKI_EVENT_NUM_21_300_PATH
                                          : FONT_RYUGEKI_EVENT_NUM_301_10000_PATH;
  return setting;
}

MedalSetting DecorationUtil::GetDecorationSettingForRaid(int eventNumber, int placing) {
  static constexpr const char* PATHS[] = {"Prefab/SelectDecoration/SummonsRescue/RescueMedal_1st",
                                          "Prefab/SelectDecoration/SummonsRescue/RescueMedal_2nd",
                                          "Prefab/SelectDecoration/SummonsRescue/RescueMedal_3rd"};
  // Keeps the index within the three paths; place 0 or below gets the common template. Places 4 to
  // 10 share that template but still glow.
  const bool isTop = placing >= 1 && placing <= 3;
  return MedalSetting{
      .templatePath = isTop ? PATHS[placing - 1] : "Prefab/SelectDecoration/SummonsRescue/RescueMedal_Other",
      .eventNumStr = std::to_string(eventNumber),
      .showEffect = placing >= 1 && placing <= 10};
}

// Place 3 has its own template and no number, 8 glows and shows "8", 9 shows its number without a
// glow, and 101 takes the last template.
MedalSetting DecorationUtil::GetDecorationSettingForTournament(int eventNumber, int placing) {
  MedalSetting setting{.eventNumStr = std::to_string(eventNumber), .showEffect = placing >= 1 && placing <= 8};
  if (placing >= 1 && placing <= 3) {
    static constexpr const char* PATHS[] = {"Prefab/SelectDecoration/TournamentBattle/TournamentMedal_1st",
                                            "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_2nd",
                                            "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_3rd"};
    setting.templatePath = PATHS[placing - 1];
    return setting;
  }
  setting.rankStr = std::to_string(placing);
  setting.templatePath = placing >= 4 && placing <= 8 ? "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_4-8th"
                         : placing <= 100 ? "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_9-100th"
                                          : "Prefab/SelectDecoration/TournamentBattle/TournamentMedal_Other";
  return setting;
}

// An empty path, a template that does not load and one without a BitmapFont all end in an empty
// string, which callers read as "keep the font you have".
std::string DecorationUtil::getFont(const std::string& path) {
  if (path.empty()) return {};
  const Template font = ResourceUtil::LoadTemplate(path);
  if (!font) return {};
  const Ref<BitmapFont> component = font.Get<BitmapFont>();
  return component ? component->Font() : std::string();
}

}  // namespace olvane
