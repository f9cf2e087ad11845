#include "model/core/model_loader.h"

#include <fmt/format.h>

#include "base/per_run.h"
#include "model/core/record_table.h"
#include "model/core/record_type.h"

namespace olvane {
namespace {

constexpr std::string_view RELOADS = "_reloads";
constexpr std::string_view VERSIONS = "_versions";
// Every request carries the versions back in its address, which a server takes up to a few kilobytes: a version of
// a table that the game has no records of means nothing, and the game's are a few characters.
constexpr std::size_t MAX_VERSION_BYTES = 64;

PerRun<ModelLoader::Versions> loadedVersions;
PerRun<Event<const std::vector<std::string>&>> reloaded;

}  // namespace

bool ModelLoader::ReloadCapture::Capture(Levels levels) { return levels.size() == 2 && levels[0] == RELOADS; }

void ModelLoader::ReloadCapture::Captured(Levels levels, std::string_view bytes) {
  raw[std::string(levels[1])] = bytes;
}

std::vector<std::string> ModelLoader::LoadFrom(const Data& answer) {
  std::vector<std::string> loaded;
  for (const auto& [longName, table] : answer[RELOADS].ToObject()) {
    if (Load(longName, RowsOf(longName, table))) loaded.push_back(longName);
  }
  if (answer[VERSIONS].HasValue()) {
    Versions versions;
    for (const auto& [shortName, version] : answer[VERSIONS].ToObject()) {
      std::string text = version.ToString();
      if (ModelNamesDictionary().Find(shortName) && text.size() <= MAX_VERSION_BYTES)
        versions[shortName] = std::move(text);
    }
    SetLoadedVersions(std::move(versions));
  }
  if (!loaded.empty()) Reloaded()(loaded);
  return loaded;
}

Event<const std::vector<std::string>&>& ModelLoader::Reloaded() { return *reloaded; }

DataGrid ModelLoader::RowsOf(std::string_view longName, const Data& table) {
  // Anything else reads as a grid of no rows, and loading it would empty the table: a lost byte emptied the player's
  // own record, and every page that follows the player's record then met none.
  if (!table.IsArray()) throw DataError(fmt::format("The table {} is not a table of rows", longName));
  return table.To2DArray();
}

bool ModelLoader::Load(std::string_view longName, const DataGrid& grid) {
  const RecordType* type = RecordType::OfTable(longName);
  if (type) RecordTable::Reload(*type, grid);
  return type != nullptr;
}

const ModelLoader::Versions& ModelLoader::LoadedVersions() { return *loadedVersions; }

void ModelLoader::SetLoadedVersions(Versions versions) { *loadedVersions = std::move(versions); }

}  // namespace olvane
