/*
 * Keeps the atlas pictures on disk in step with a built-in table of names and versions. A
 * picture's version is part of its file name, so the existence of the file alone tells whether it
 * is up to date. Missing picks the entries without a file, DownloadTexture fetches and saves them
 * in table order, and LoadAtlasTexture later reads them by name for the drawing code. The same
 * relative path serves for the disk and for the server.
 */
#include "assets/atlas_manager.h"

#include <fmt/format.h>

#include "assets/picture_files.h"
#include "engine/render/atlas.h"
#include "framework/debug.h"
#include "net/ks_network_api_manager.h"
#include "platform/io_util.h"
#include "platform/paths.h"

namespace olvane {

DEFINE_COMPONENT(AtlasManager);

namespace {

using AtlasVersion = AtlasManager::AtlasVersion;

// Names the flag in the table below; an entry without it has InitResource false.
constexpr bool INITIAL = true;

// Each row is a name, a version and, for the first download, the flag. Raising AtlasDeck from 9 to
// 10 changes its file name, so the old file no longer counts and the picture is fetched again.
constexpr AtlasVersion ATLASES[] = {
    {"AtlasCardFrame", 12, INITIAL},
    {"AtlasCardSelect", 10},
    {"AtlasDeck", 9},
    {"AtlasDragonBattleMenu", 5, INITIAL},
    {"AtlasDragonBattlePrepare", 2, INITIAL},
    {"AtlasDragonSelect", 1},
    {"AtlasFav", 2},
    {"AtlasGacha", 2, INITIAL},
    {"AtlasGemPurchase", 2},
    {"AtlasGuild", 10},
    {"AtlasGuildBattle", 16, INITIAL},
    {"AtlasGuildBattle32bit", 16, INITIAL},
    {"AtlasGuildBattleAdd", 1, INITIAL},
    {"AtlasGuildBattlePrepare", 18, INITIAL},
    {"AtlasGuildSearch", 11},
    {"AtlasHomeBoss", 3, INITIAL},
    {"AtlasHomeBossSelect", 1, INITIAL},
    {"AtlasHomeQuest", 36, INITIAL},
    {"AtlasLeagueMedalNum", 2},
    {"AtlasLoginBonus", 4},
    {"AtlasOpenDeck", 2},
    {"AtlasPosition", 2, INITIAL},
    {"AtlasPowerUp", 15},
    {"AtlasKyouka", 9},
    {"AtlasPresent", 11},
    {"AtlasProfile", 13},
    {"AtlasResignPopup", 1},
    {"AtlasSettings", 4},
    {"AtlasSkill", 11, INITIAL},
    {"AtlasStatusAllocation", 2},
    {"AtlasStory", 1, INITIAL},
    {"AtlasTutorial", 5, INITIAL},
    {"AtlasTutorialGuildBattle", 1, INITIAL},
    {"AtlasTwitter", 6},
    {"AtlasCaptureEvent", 9},
    {"AtlasGuildBattleEventKing", 3},
    {"AtlasGuildBattleEventKing2", 1},
    {"AtlasGuildBattleEventKingAdd", 2},
    {"AtlasBingoMission", 4},
    {"AtlasAutoPowerup", 1},
    {"AtlasBraveryRankingMedal", 1},
    {"AtlasEventRaid", 7},
    {"AtlasEventRaidBattle", 5},
    {"AtlasCountDown", 1},
    {"AtlasRegionBattle", 2},
    {"AtlasRegionBattleMedal", 1},
    {"AtlasRyugekiGrandprixMedal", 1},
    {"AtlasBattleJoinStamp", 1},
    {"AtlasSummonsRescueMedal", 1},
    {"AtlasTournamentBattle", 2},
    {"AtlasTournamentBattleProduction", 1},
    {"AtlasTournamentBattleProduction_Result", 1},
    {"AtlasTournamentBattleProduction_FinalResult", 1},
    {"AtlasTournamentBattleProduction_ForecastResult", 1},
    {"AtlasTournamentMedal", 1},
};

// For AtlasDeck at version 9 this gives "asset_bundle/images/atlas/AtlasDeck/AtlasDeck009.png".
// Each atlas has a folder to itself, which Save relies on when it deletes the folder.
std::string ServerPath(const AtlasVersion& atlas) {
  return fmt::format("{0}{1}/{1}{2:03}.png", AtlasManager::FILE_PATH, atlas.AtlasName, atlas.AndroidVersion);
}

// Looks at the disk at each call, so the result shrinks as pictures are saved. With the argument
// true, only entries flagged for the first download are considered.
std::vector<AtlasVersion> Missing(bool isOnlyInitialResource) {
  std::vector<AtlasVersion> missing;
  for (const AtlasVersion& atlas : ATLASES) {
    if ((atlas.InitResource || !isOnlyInitialResource) && !AtlasManager::isFileExist(atlas)) missing.push_back(atlas);
  }
  return missing;
}

// The folder goes first, and with it the picture of the version before.
bool Save(const AtlasVersion& atlas, std::string_view bytes) {
  try {
    const std::filesystem::path folder = AtlasManager::LocalDirectoryPath(atlas);
    // Version numbers differ in the file name, so writing alone would leave the old picture beside
    // the new one. If the write then fails, the atlas simply counts as missing and is fetched at
    // the next download.
    if (exists(folder)) IOUtil::DirectoryDelete(folder, true);
    IOUtil::FileWriteAllBytes(AtlasManager::LocalFilePath(atlas), bytes);
    Debug::Log(fmt::format("DL: ATLAS FILE NAME:{}", atlas.AtlasName));
    return true;
  } catch (const std::system_error& error) {
    // File system errors derive from system_error, so they end here as a false result, which the
    // download turns into IOError. Exceptions of other kinds pass through.
    Debug::Log(error.what());
    return false;
  }
}

}  // namespace

// From here on the atlases get their pictures through LoadAtlasTexture, so one drawn before this
// component wakes cannot use it.
void AtlasManager::Awake() {
  KsSingletonComponent::Awake();
  Atlases::SetPictureSource(&LoadAtlasTexture);
}

std::span<const AtlasVersion> AtlasManager::AtlasVersions() { return ATLASES; }

std::filesystem::path AtlasManager::LocalDirectoryPath(const AtlasVersion& atlas) {
  return LocalFilePath(atlas).parent_path();
}

std::filesystem::path AtlasManager::LocalFilePath(const AtlasVersion& atlas) {
  return Paths::Data() / ServerPath(atlas);
}

std::string AtlasManager::RemoteFilePath(const AtlasVersion& atlas) {
  return KsNetworkApiManager::Instance()->UrlBase() + ServerPath(atlas);
}

bool AtlasManager::isFileExist(const AtlasVersion& atlas) { return PictureFiles::Exists(LocalFilePath(atlas)); }

// Matches the number of progress calls in a full download with the same argument, provided it is
// asked before that download starts.
int AtlasManager::GetTotalDownloadCount(bool isOnlyInitialResource) {
  return std::ssize(Missing(isOnlyInitialResource));
}

std::string AtlasManager::GetAllTexturesDownloadPath() {
  std::string paths;
  for (const AtlasVersion& atlas : Missing(false)) paths += ServerPath(atlas) + ",";
  return paths;
}

Coroutine<DOWNLOAD_ERROR> AtlasManager::DownloadAllTextures(std::function<void()> updateProgress,
                                                            bool isOnlyInitialResource) {
  // The work runs as a member because each fetch is given the component itself.
  return Instance()->DownloadTexture(std::move(updateProgress), isOnlyInitialResource);
}

Coroutine<DOWNLOAD_ERROR> AtlasManager::DownloadTexture(std::function<void()> updateProgress,
                                                        bool isOnlyInitialResource) {
  // The list is fixed before the first wait. The addresses are built from it in the same order, so
  // index i means the same atlas in both.
  const std::vector<AtlasVersion> missing = Missing(isOnlyInitialResource);
  std::vector<std::string> urls;
  for (const AtlasVersion& atlas : missing) urls.push_back(RemoteFilePath(atlas));
  HttpQueue queue = PictureFiles::Queue(urls);
  for (std::size_t i = 0; i < missing.size(); ++i) {
    const std::string bytes = (co_await PictureFiles::Fetch(this, queue.Next().transfer, urls[i])).bytes;
    // No bytes means that the request failed; nothing is saved, and the file already on disk
    // stays. Pictures saved earlier in the loop stay too, so another attempt fetches only the
    // rest.
    if (bytes.empty()) co_return DOWNLOAD_ERROR::ConnectinonError;
    if (!Save(missing[i], bytes)) co_return DOWNLOAD_ERROR::IOError;
    // Called after the picture is on disk, so progress counts saved files and not finished
    // requests.
    if (updateProgress) updateProgress();
    // As many as the frame has room for: what it takes up is bounded, and its end lets go of what nothing holds any
    // more, so that a long first download piles up no memory.
    co_await FrameRoom();
  }
  co_return DOWNLOAD_ERROR::None;
}

TexturePtr AtlasManager::LoadAtlasTexture(const std::string& name) {
  // The name must match the table exactly. The version comes from the table, so callers never deal
  // with it.
  const auto found = std::ranges::find(ATLASES, name, &AtlasVersion::AtlasName);
  return found == std::end(ATLASES) ? nullptr : LoadLocalTexture(*found);
}

TexturePtr AtlasManager::LoadLocalTexture(const AtlasVersion& atlas) {
  const TexturePtr texture = PictureFiles::Load(LocalFilePath(atlas));
  // The texture may be null, so its size is read only when there is one.
  if (texture) Debug::Log(fmt::format("height{}, width : {}", texture->Height(), texture->Width()));
  return texture;
}

}  // namespace olvane
