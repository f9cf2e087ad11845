// The half of the model loader that keeps tables in the save file and guards them against tampering.

#include <fmt/format.h>

#include <optional>

#include "base/per_run.h"
#include "framework/debug.h"
#include "framework/sampling.h"
#include "framework/times.h"
#include "model/core/model_loader.h"
#include "model/core/record_table.h"
#include "model/core/record_type.h"
#include "net/local_setting.h"
#include "platform/crypto.h"
#include "platform/save_file.h"

namespace olvane {
namespace {

constexpr std::string_view MODEL_VERSIONS_FILE_NAME = "versions";
constexpr std::string_view MODEL_FILE_BASE_NAME = "model_";
constexpr std::string_view OBSOLETE_FILE_NAME = "models";

constexpr const char* GUARDED_TABLES[] = {"user_slimes"};
constexpr std::size_t CHECKSUM_LENGTH = 5;

void DeleteIfExists(std::string_view key) {
  if (SaveFile::Default().Exists(key)) SaveFile::Default().Delete(key);
}

const std::string* ShortNameOf(std::string_view longName) {
  for (const auto& names : ModelLoader::ModelNamesDictionary()) {
    if (names.second == longName) return &names.first;
  }
  return nullptr;
}

// What the save file holds under MODEL_VERSIONS_FILE_NAME, as this run last read or wrote it. Nothing else writes
// there, so a save need not read it back.
PerRun<std::optional<ModelLoader::Versions>> savedVersions;

// The bytes and their version go together: a stop leaves both old or both new.
void SaveTable(const std::string& longName, std::string& bytes, const ModelLoader::Versions& versions) {
  const std::string* shortName = ShortNameOf(longName);
  if (!shortName || !versions.contains(*shortName)) return;
  Extentions::Scramble(bytes, LocalSetting::GetCacheScrambleKey());

  // Another answer's writer may have run since the last table, so this starts from what is saved now.
  ModelLoader::Versions saved = *savedVersions ? **savedVersions : ModelLoader::SavedVersions();
  saved.Set(*shortName, versions.at(*shortName));
  SaveFile::Batch batch;
  batch.Save(ModelLoader::GetModelFileName(longName), bytes)
      .Save(MODEL_VERSIONS_FILE_NAME, SaveFile::TextPairs(saved.begin(), saved.end()));
  SaveFile::Default().Save(batch);
  *savedVersions = std::move(saved);
}

}  // namespace

bool ModelLoader::VerifyChecksum(const Data& answer, const RawTables& raw) {
  for (const std::string longName : GUARDED_TABLES) {
    const auto bytes = raw.find(longName);
    if (bytes == raw.end()) continue;
    const Data sent = answer[longName + "_checksum"];
    if (!sent.HasValue()) return false;
    const std::string computed =
        Md5Hex(LocalSetting::GetChecksumSalt() + Md5Hex(bytes->second)).substr(0, CHECKSUM_LENGTH);
    Debug::Log(fmt::format("server:{}, computed:{}", sent.ToString(), computed));
    if (sent.ToString() != computed) return false;
  }
  return true;
}

ModelLoader::Versions ModelLoader::SavedVersions() {
  SaveFile& file = SaveFile::Default();
  if (LocalSetting::GetIgnoreVersion()) return {};
  Versions versions;
  if (file.Exists(MODEL_VERSIONS_FILE_NAME)) {
    try {
      for (auto& [shortName, version] : file.Load<SaveFile::TextPairs>(MODEL_VERSIONS_FILE_NAME)) {
        versions.Set(std::move(shortName), std::move(version));
      }
    } catch (const std::exception&) {
      versions = {};
      file.Delete(MODEL_VERSIONS_FILE_NAME);
    }
  }
  *savedVersions = versions;
  return versions;
}

ModelLoader::Versions ModelLoader::LoadFromCache() {
  Versions loaded;
  for (const auto& [shortName, version] : SavedVersions()) {
    const std::string* longName = ModelNamesDictionary().Find(shortName);
    if (!longName || !SaveFile::Default().Exists(GetModelFileName(*longName))) continue;
    auto bytes = SaveFile::Default().Load<std::string>(GetModelFileName(*longName));
    Extentions::DeScramble(bytes, LocalSetting::GetCacheScrambleKey());
    const Data table = MessagePackReader::Unpack(std::move(bytes));
    // Garbled bytes often decode to one small number. Taken as an empty table of the right version, the server would
    // never send it again.
    DataGrid grid;
    try {
      grid = RowsOf(*longName, table);
    } catch (const DataError&) {
      throw DataError(fmt::format("The cached table {} is damaged", *longName));
    }
    if (Load(*longName, grid)) loaded.Set(shortName, version);
  }
  // The game reports no version of a table that the cache did not give back, and the server then sends nothing of it
  // where it holds no rows: rows kept from before (another player's, once the game signs in as someone else) would
  // stand for good.
  for (const auto& [shortName, longName] : ModelNamesDictionary()) {
    if (loaded.contains(shortName)) continue;
    if (const RecordType* type = RecordType::OfTable(longName)) RecordTable::Reload(*type, {});
  }
  SetLoadedVersions(loaded);
  return loaded;
}

Routine ModelLoader::CreateSaveCoroutine(std::vector<std::string> longNames, RawTables raw) {
  const Versions versions = LoadedVersions();
  for (const std::string& longName : longNames) {
    SaveTable(longName, raw.at(longName), versions);
    if (Times::OutOfFrame()) co_await NextFrame();
  }
}

void ModelLoader::ClearVersions() {
  SetLoadedVersions({});
  DeleteIfExists(OBSOLETE_FILE_NAME);
  DeleteIfExists(MODEL_VERSIONS_FILE_NAME);
  *savedVersions = Versions();
  for (const auto& [shortName, longName] : ModelNamesDictionary()) DeleteIfExists(GetModelFileName(longName));
}

std::string ModelLoader::GetModelFileName(std::string_view longName) {
  return fmt::format("{}{}", MODEL_FILE_BASE_NAME, longName);
}

std::vector<std::string> ModelLoader::GetModelNameList() {
  std::vector<std::string> longNames;
  for (const auto& [shortName, version] : SavedVersions()) {
    if (const std::string* longName = ModelNamesDictionary().Find(shortName)) longNames.push_back(*longName);
  }
  return longNames;
}

}  // namespace olvane
