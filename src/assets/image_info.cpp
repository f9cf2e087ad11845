/*
 * Describes where a picture lies and how it is cached, given a game record and the kind of picture
 * wanted. The overloads typically build a base from the record's number, let NameOf turn the kind
 * into a part of the file name, and pass folder, file and version to the plain CreateImageInfo at
 * the centre. The version stays a separate field, which the download manager appends to the
 * folder's name, so folder bases mostly end in an underscore. Nothing is loaded here, but a test
 * setting of the manager can replace the numbers of units and icons.
 */
#include "assets/image_info.h"

#include <fmt/format.h>

#include <initializer_list>

#include "assets/image_download_manager.h"
#include "base/text.h"
#include "framework/debug.h"
#include "model/guild/position.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/home/banner.h"
#include "model/items/item.h"
#include "model/login/login_reward.h"
#include "model/masters/icon.h"
#include "model/social/title.h"
#include "model/social/trophy.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "platform/crypto.h"

namespace olvane {
namespace {

using Names = std::initializer_list<std::string_view>;

// `names` follows the order of the kinds. A value that is no kind has an empty name.
template <class Kind>
std::string NameOf(Kind kind, Names names, std::string_view complaint) {
  // A negative value turns into a huge index and so fails the range test below like one that is
  // too large.
  const auto index = static_cast<std::size_t>(kind);
  if (index < names.size()) return std::string(std::data(names)[index]);
  // The complaint is a parameter, so fmt cannot check it while compiling and needs runtime(). Some
  // complaints have no placeholder; fmt ignores the surplus argument.
  Debug::Log(fmt::format(fmt::runtime(complaint), EnumName(kind)));
  return "";
}

std::string GetFileName(const std::string& base, const std::string& part) {
  // Keeps an unknown kind recognizable: a name like 00012_1_.png would look valid and be
  // requested, whereas an empty one is refused by the manager.
  return part.empty() ? "" : base + part + ".png";
}

ImageInfo Uncached(ImageInfo info) {
  info.widgetCache = info.cache = ImageCache::None;
  return info;
}

// One picture in a folder of its own, both named by a number.
ImageInfo Numbered(std::string_view folder, std::int64_t number, int version, int digits = 5) {
  // The width comes from the next argument: 42 with 5 digits gives 00042, hence the folder base
  // heart/00042_ and the file 00042.png. Longer numbers are not cut.
  const std::string name = fmt::format("{:0{}}", number, digits);
  return CreateImageInfo(fmt::format("{}/{}_", folder, name), name + ".png", version);
}

// These appear on nearly every screen.
bool isDontDestroy(CARD_PING_TYPE type) { return type == CARD_PING_TYPE::Combined; }
bool isDontDestroy(BEAST_PING_TYPE type) { return type == BEAST_PING_TYPE::Combined; }
bool isDontDestroy(ICON_PING_TYPE type) { return type == ICON_PING_TYPE::Small; }

// Picks the overload of isDontDestroy by the enum's type, so a new kind needs one of its own
// before it can be used here.
template <class Kind>
ImageCache CacheFor(Kind type) {
  return isDontDestroy(type) ? ImageCache::KeepAlive : ImageCache::Ordinary;
}

// Null unless a debug build is set to show one test picture for everything.
Ref<ImageDownloadManager> TestImages() {
  // InstanceOrNull lets pictures be described while there is no manager; the test settings are
  // then simply off.
  const Ref<ImageDownloadManager> manager = Debug::isDebugBuild() ? ImageDownloadManager::InstanceOrNull() : nullptr;
  return manager && manager->SHOW_TEST_IMAGES ? manager : nullptr;
}

std::string FileNameBase(const IUnit& unit) {
  if (const auto test = TestImages()) return fmt::format("{:05}_{}_", test->TEST_IMAGE_NUMBER, test->TEST_EVOL_STEP);
  const std::optional<int> step = unit.IsBeast() ? unit.EvolStep : unit.ImageEvolStep;
  // Unit 12 at step 2 gives 00012_2_. A unit without a step keeps both underscores, as in 00012__.
  return fmt::format("{:05}_{}_", unit.ImageNumber, step ? std::to_string(*step) : "");
}

template <class Kind>
ImageInfo UnitImage(const IUnit& unit, Kind type, const std::string& part) {
  const auto test = TestImages();
  // The same base names the folder and begins the file: version 3 of a face_256 picture is
  // chara/00012_2_03/00012_2_face_256.png.
  const std::string base = FileNameBase(unit);
  ImageInfo info =
      CreateImageInfo("chara/" + base, GetFileName(base, part), test ? test->TEST_VIRSION_NUMBER : unit.VersionNumber);
  info.cache = CacheFor(type);
  // Reads info.cache, so it has to follow the line that sets it. A Stand picture stays out of the
  // widget cache but keeps its place in the other one.
  info.widgetCache = type == Kind::Stand ? ImageCache::None : info.cache;
  return info;
}

bool HasEnemyForm(const Rec<IUnit>& unit, BEAST_PING_TYPE type) {
  using enum BEAST_PING_TYPE;
  // The cast gives null for a unit that is not a beast, which then has no enemy form.
  const Rec<Beast> beast = unit.As<Beast>();
  return beast && beast->ImageIgnoreReverse &&
         (type == Cutin || type == BattleFace || type == BattleFaceMain || type == BattleFaceSub);
}

std::string GetFileNameDragonBattleMap(const std::string& base, MAP_PING_TYPE type) {
  // Every type other than Prepare and Battle shares the map picture.
  const auto part = type == MAP_PING_TYPE::Prepare ? "prepare" : type == MAP_PING_TYPE::Battle ? "battle" : "map";
  // The time zone is asked for at each call, so a description names the picture for the moment at
  // which it was made. The ending with .png is left to the caller.
  return fmt::format("{}{}_{}", base, part, ToLower(EnumName(BackGroundUtil::TimeZone())));
}

}  // namespace

ImageInfo CreateImageInfo(std::string baseFolder, std::string fileName, int version) {
  return {.folderNameBase = std::move(baseFolder), .fileName = std::move(fileName), .version = version};
}

ImageInfo CreateImageInfo(Setting::User::MiniTutorialType type, int version) {
  const std::string name = NameOf(type,
                                  {"devil", "boss", "mission", "general_mission", "deck", "orb_powerup",
                                   "beast_powerup", "slime_levelup", "dragon_drop_rate"},
                                  "mini tutorial type is not exist.: {}");
  // Here the kind selects the folder, and the file is info.png for each of them: version 2 of boss
  // is mini_tutorial/boss_02/info.png.
  return Uncached(CreateImageInfo("mini_tutorial/" + name + "_", "info.png", version));
}

ImageInfo CreateImageInfo(BG_KIND kind) {
  // Folder and file follow the enumerator's own name, so renaming one changes which picture is
  // asked for.
  const std::string name = ToLower(EnumName(kind));
  ImageInfo info = CreateImageInfo("background/" + name + "_", name + ".png", BackGroundUtil::GetVersion(kind));
  // Makes Ahead pass over backgrounds, neither queueing nor fetching them;
  // DownloadAllBackgroundImages gets them in a pass of its own.
  info.isFetchedOnDemand = false;
  return info;
}

ImageInfo CreateImageInfo(const Rec<IUnit>& unit, CARD_PING_TYPE type) {
  return UnitImage(*unit, type,
                   NameOf(type,
                          {"combined", "face_up", "stand", "upper", "face_512", "face_256", "skill_cutin",
                           "face_half_blink", "face_blink", "stand_512"},
                          "card ping type is not exist.: {}"));
}

ImageInfo CreateImageInfo(const Rec<IUnit>& unit, BEAST_PING_TYPE type, bool isEnemy) {
  const std::string part = NameOf(
      type, {"combined", "stand", "cutin", "face", "battle_face", "skill", "battle_face_main", "battle_face_sub"},
      "card ping type is not exist.: {}");
  // Only the four kinds that HasEnemyForm lists can get the suffix, for example cutin_r. An
  // unknown kind is not among them, so its part stays empty and the file name does too.
  return UnitImage(*unit, type, isEnemy && HasEnemyForm(unit, type) ? part + "_r" : part);
}

ImageInfo CreateImageInfo(const Rec<Icon>& icon, ICON_PING_TYPE type) {
  const auto test = TestImages();
  const Rec<Icon> shown = test ? Icon::Find(test->TEST_ICON_ID) : icon;
  // The overloads for items, skills and positions pass on whatever their icon lookup gives, so a
  // null is answered here for all of them, with a default description.
  if (!shown) return {};
  const std::string base = fmt::format("{:06}_", shown->ImageNumber);
  const std::string part = NameOf(type, {"small", "large", "large_no_frame"}, "icon file name is not exist.");
  ImageInfo info = CreateImageInfo("icon/" + base, GetFileName(base, part), shown->VersionNumber);
  info.widgetCache = info.cache = CacheFor(type);
  return info;
}

ImageInfo CreateImageInfo(const Rec<Item>& item, ICON_PING_TYPE type) {
  return CreateImageInfo(Icon::GetItemIcon(item), type);
}

ImageInfo CreateImageInfo(const Rec<Skill>& skill, ICON_PING_TYPE type) {
  return CreateImageInfo(Icon::GetSkillIcon(skill), type);
}

ImageInfo CreateImageInfo(const Rec<Position>& position, ICON_PING_TYPE type) {
  return CreateImageInfo(Icon::GetHeartIcon(position), type);
}

ImageInfo CreateImageInfo(const Rec<Heart>& heart) {
  return Numbered("heart", heart->Id, heart->LabelTextureVersionNumber);
}

ImageInfo CreateImageInfo(const Rec<Subbreak>& subbreak) {
  return Numbered("subbreak", subbreak->Id, subbreak->LabelTextureVersionNumber);
}

ImageInfo CreateImageInfo(const Rec<LoginReward>& reward, LOGIN_PING_TYPE type) {
  const std::string base = fmt::format("{:05}_", reward->Id);
  const std::string part = NameOf(type, {"banner", "info_top", "info_bottom", "info_text", "info_title"},
                                  "login reward file name is not exist.");
  return CreateImageInfo("loginbonus/" + base, GetFileName(base, part), reward->ImageVersionNumber);
}

ImageInfo CreateImageInfo(const Rec<IBanner>& banner) {
  const std::string url = banner->ComplementedImageUrl();
  // Banners share one folder and have no version, so the name has to tell them apart: a hash of
  // the address changes whenever the address does, and holds no slash that could lead to another
  // folder. With directURL set, the address is used as it is instead of a path on the game's
  // server.
  return {.folderNameBase = ImageDownloadManager::BANNER_FOLDER, .fileName = Md5Hex(url) + ".png", .directURL = url};
}

ImageInfo CreateImageInfo(const Rec<Stamp>& stamp, bool isPopup) {
  ImageInfo info = Numbered("stamp", stamp->Id, stamp->VersionNumber);
  // Only the file gets the prefix: stamp 12 lies in stamp/00012_ plus its version, as
  // stamp_00012.png.
  info.fileName.insert(0, "stamp_");
  if (isPopup) info.widgetCache = info.cache = ImageCache::Stamp;
  return info;
}

ImageInfo CreateImageInfo(const Rec<StampGroup>& group, STAMP_GROUP_PING_TYPE type) {
  const std::string base = fmt::format("{:05}_", group->Id);
  const std::string part = NameOf(type, {"thumb_on", "thumb_off"}, "stamp file name is not exist.");
  return CreateImageInfo("stamp_group/" + base, GetFileName(base, part), group->VersionNumber);
}

ImageInfo CreateImageInfo(const Rec<Trophy>& trophy) {
  return Numbered("trophies", trophy->PictureNumber(), trophy->VersionNumber);
}

ImageInfo CreateImageInfo(const Rec<Title>& title) {
  return Numbered("titles", title->PictureNumber(), title->VersionNumber);
}

namespace EventImages {

ImageInfo OfScoutEvent(std::int64_t id, std::string path) {
  // The path must bring its own ending, as nothing is added to it. The version is fixed at 1, for
  // which DeleteOldFiles has nothing to remove.
  return Uncached(CreateImageInfo(fmt::format("scout_event/{:05}_", id), std::move(path), 1));
}

ImageInfo OfRaidBoss(std::int64_t id, const std::optional<std::string>& imageDirName, int version,
                     RAID_BOSS_PING_TYPE type) {
  // A missing and an empty directory name are treated alike: raid boss 7 then uses
  // raid_boss/00007_.
  const std::string folder = imageDirName && !imageDirName->empty() ? *imageDirName : fmt::format("{:05}", id);
  const std::string part =
      NameOf(type, {"face", "stand", "stand_defeated", "cutin", "cutin_defeated"}, "raid file name is not exist.");
  // The folder alone identifies the boss, so the file is just face.png. GetFileName is still used
  // for its empty result on an unknown kind.
  ImageInfo info = CreateImageInfo("raid_boss/" + folder + "_", GetFileName("", part), version);
  info.widgetCache = ImageCache::None;
  return info;
}

ImageInfo OfGuildBattleEvent(std::int64_t id) { return Uncached(Numbered("guild_battle_event", id, 1)); }

ImageInfo OfEventLeague(std::int64_t id, std::optional<int> logoVersion) {
  return Uncached(Numbered("guild_battle_event_league", id, logoVersion.value_or(1)));
}

ImageInfo OfBoss(std::int64_t id, bool isEvolved, int version, BOSS_PING_TYPE type) {
  // Both forms of a boss have folders of their own: boss 7 gives 00007_1_ at first and 00007_2_
  // when evolved.
  const std::string base = fmt::format("{:05}_{}_", id, isEvolved ? 2 : 1);
  const std::string part = NameOf(type, {"stand", "face", "chase_banner"}, "boss ping type is not exist.: {}");
  return CreateImageInfo("boss/" + base, GetFileName(base, part), version);
}

ImageInfo OfBingoMission(std::int64_t missionId, int version, BINGO_PING_TYPE type) {
  return CreateImageInfo(fmt::format("bingo_mission/{:08}_", missionId), ToLower(EnumName(type)) + ".png", version);
}

ImageInfo OfSeasonMission(int versionNumber) {
  const std::string base = fmt::format("{:05}_", versionNumber);
  // The number is already part of the names, so the version is 0. For 12 the local folder is
  // season_mission/00012_, while the server's path spells it season_mission/00012_00.
  return CreateImageInfo("season_mission/" + base, GetFileName(base, "header"), 0);
}

ImageInfo OfSpecialRule(std::int64_t id, int version) { return Numbered("guild_battle_special_rule", id, version, 3); }

ImageInfo OfMap(int imageType, int version, MAP_PING_TYPE type, std::optional<int> material) {
  const std::string base = fmt::format("field{:02}_", imageType);
  const std::string ending = material ? fmt::format("_{:02}.png", *material) : ".png";
  // Image type 3 in battle with material 2 gives a file that starts with field03_battle_ and ends
  // in _02.png, with the time zone between them.
  return CreateImageInfo("map/" + base, GetFileNameDragonBattleMap(base, type) + ending, version);
}

ImageInfo OfDartEffect(std::int64_t id, int version, ICON_PING_TYPE type) {
  const std::string base = fmt::format("{:05}_", id);
  // Any kind but Small takes the large picture, so the name is never empty here.
  const std::string part = type == ICON_PING_TYPE::Small ? "small" : "large";
  ImageInfo info = CreateImageInfo("gacha_dart_effect/" + base, GetFileName(base, part), version);
  info.cache = CacheFor(type);
  return info;
}

}  // namespace EventImages
}  // namespace olvane
