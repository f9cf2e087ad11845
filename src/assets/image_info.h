#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assets/background_util.h"
#include "base/enum.h"
#include "base/rec.h"
#include "model/preferences/setting.h"

// Where each picture of the game server lies. The server publishes its files under exactly these names.
namespace olvane {

NAMED_ENUM(CARD_PING_TYPE, Combined, FaceUp, Stand, Upper, Face512, Face256, SkillCutin, FaceHalfBlink, FaceBlink,
           Stand512);
NAMED_ENUM(BEAST_PING_TYPE, Combined, Stand, Cutin, Face, BattleFace, DragonSkill, BattleFaceMain, BattleFaceSub);
NAMED_ENUM(ICON_PING_TYPE, Small, Large, LargeNoFrame);
NAMED_ENUM(LOGIN_PING_TYPE, Banner, InfoTop, InfoBottom, InfoText, InfoTitle);
NAMED_ENUM(BOSS_PING_TYPE, Stand, Face, ChaseBanner);
NAMED_ENUM(RAID_BOSS_PING_TYPE, Face, Stand, StandDefeated, Cutin, CutinDeated);
NAMED_ENUM(STAMP_GROUP_PING_TYPE, ThumbOn, ThumbOff);
NAMED_ENUM(MAP_PING_TYPE, Map, Prepare, Battle);
NAMED_ENUM(BINGO_PING_TYPE, Text, Not_Clear_Text_For_Battle, Reward);

// Which cache keeps a loaded picture: none, the one that page changes empty, the stamp popups', or the lasting one.
enum class ImageCache { None, Ordinary, Stamp, KeepAlive };

// One picture file.
struct ImageInfo {
  // Also its sprite's name in an atlas made at run time.
  std::string cacheKey() const { return folderNameBase + std::to_string(version) + fileName; }

  // Below the image root, without the version.
  std::string folderNameBase;
  std::string fileName;
  int version = 0;
  // Fetched from here instead of the image root, when set.
  std::string directURL;
  // Decoded instead of the file, when set.
  std::string imageBinary;

  ImageCache widgetCache = ImageCache::Ordinary;
  // For a material or a callback.
  ImageCache cache = ImageCache::Ordinary;
  // False for a picture that only the start-up download fetches.
  bool isFetchedOnDemand = true;
};

struct BingoMissionBoard;
struct DragonBattleMap;
struct GachaGroupDartEffect;
struct GuildBattleEvent;
struct GuildBattleEventLeague;
struct GuildBattleSpecialRule;
struct Heart;
struct IBanner;
struct Icon;
struct Item;
struct IUnit;
struct LoginReward;
struct Position;
struct RaidBoss;
struct ScoutEvent;
struct SeasonMission;
struct Skill;
struct Stamp;
struct StampGroup;
struct Subbreak;
struct Title;
struct Trophy;
struct UserBoss;

ImageInfo CreateImageInfo(std::string baseFolder, std::string fileName, int version);
ImageInfo CreateImageInfo(Setting::User::MiniTutorialType type, int version);
ImageInfo CreateImageInfo(BG_KIND kind);
ImageInfo CreateImageInfo(const Rec<IUnit>& unit, CARD_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<IUnit>& unit, BEAST_PING_TYPE type, bool isEnemy = false);
// Of a null icon, an empty description.
ImageInfo CreateImageInfo(const Rec<Icon>& icon, ICON_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<Item>& item, ICON_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<Skill>& skill, ICON_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<Position>& position, ICON_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<Heart>& heart);
ImageInfo CreateImageInfo(const Rec<Subbreak>& subbreak);
ImageInfo CreateImageInfo(const Rec<LoginReward>& reward, LOGIN_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<IBanner>& banner);
ImageInfo CreateImageInfo(const Rec<Stamp>& stamp, bool isPopup = false);
ImageInfo CreateImageInfo(const Rec<StampGroup>& group, STAMP_GROUP_PING_TYPE type);
ImageInfo CreateImageInfo(const Rec<Trophy>& trophy);
ImageInfo CreateImageInfo(const Rec<Title>& title);

// The pictures of battles and events, by the columns that name them.
namespace EventImages {

ImageInfo OfScoutEvent(std::int64_t id, std::string path);
ImageInfo OfRaidBoss(std::int64_t id, const std::optional<std::string>& imageDirName, int version,
                     RAID_BOSS_PING_TYPE type);
ImageInfo OfGuildBattleEvent(std::int64_t id);
ImageInfo OfEventLeague(std::int64_t id, std::optional<int> logoVersion);
ImageInfo OfBoss(std::int64_t id, bool isEvolved, int version, BOSS_PING_TYPE type);
ImageInfo OfBingoMission(std::int64_t missionId, int version, BINGO_PING_TYPE type);
ImageInfo OfSeasonMission(int versionNumber);
ImageInfo OfSpecialRule(std::int64_t id, int version);
// For the present time of day.
ImageInfo OfMap(int imageType, int version, MAP_PING_TYPE type, std::optional<int> material);
ImageInfo OfDartEffect(std::int64_t id, int version, ICON_PING_TYPE type);

}  // namespace EventImages

// These are templates so that only their callers need the headers of those features.
template <std::same_as<ScoutEvent> T>
ImageInfo CreateImageInfo(const Rec<T>& event, const std::string& path) {
  return EventImages::OfScoutEvent(event->Id, path);
}
template <std::same_as<RaidBoss> T>
ImageInfo CreateImageInfo(const Rec<T>& boss, RAID_BOSS_PING_TYPE type) {
  return EventImages::OfRaidBoss(boss->Id, boss->ImageDirName, boss->VersionNumber, type);
}
template <std::same_as<GuildBattleEvent> T>
ImageInfo CreateImageInfo(const Rec<T>& event) {
  return EventImages::OfGuildBattleEvent(event->Id);
}
template <std::same_as<GuildBattleEventLeague> T>
ImageInfo CreateImageInfo(const Rec<T>& league) {
  return EventImages::OfEventLeague(league->Id, league->LogoVersionNumber);
}
template <std::same_as<UserBoss> T>
ImageInfo CreateImageInfo(const Rec<T>& userBoss, BOSS_PING_TYPE type) {
  const auto boss = userBoss->Boss();
  return EventImages::OfBoss(boss->Id, userBoss->Level >= boss->EvolLevel, boss->VersionNumber, type);
}
template <class AnyMission, std::same_as<BingoMissionBoard> T>
ImageInfo CreateImageInfo(const Rec<AnyMission>& mission, const Rec<T>& board, BINGO_PING_TYPE type) {
  return EventImages::OfBingoMission(mission->Id, board->ImageVersion, type);
}
template <std::same_as<SeasonMission> T>
ImageInfo CreateImageInfo(const Rec<T>& mission) {
  return EventImages::OfSeasonMission(mission->VersionNumber);
}
template <std::same_as<GuildBattleSpecialRule> T>
ImageInfo CreateImageInfo(const Rec<T>& rule) {
  return EventImages::OfSpecialRule(rule->Id, rule->ImageVersion);
}
template <std::same_as<DragonBattleMap> T>
ImageInfo CreateImageInfo(const Rec<T>& map, MAP_PING_TYPE type, std::optional<int> material = {}) {
  return EventImages::OfMap(map->ImageType, map->ImageVersion, type, material);
}
template <std::same_as<GachaGroupDartEffect> T>
ImageInfo CreateImageInfo(const Rec<T>& effect, ICON_PING_TYPE type) {
  return EventImages::OfDartEffect(effect->Id, effect->ImageVersionNumber, type);
}

}  // namespace olvane
