#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/callback.h"
#include "engine/scene/routine.h"
#include "net/message_pack_reader.h"

namespace olvane {

// Turns the `_reloads` and `_versions` of an answer into the local tables, and keeps them in the save file.
// A table has a long name, which keys its rows, and a short name, which keys its version.
class ModelLoader {
 public:
  using Versions = OrderedMap<std::string, std::string>;  // short name to version
  using RawTables = std::map<std::string, std::string>;   // long name to the table's bytes as they arrived

  // Picks the bytes of each reloaded table out of an answer while it is decoded.
  class ReloadCapture : public MapCapture {
   public:
    bool Capture(Levels levels) override;
    void Captured(Levels levels, std::string_view bytes) override;
    RawTables& RawData() { return raw; }

   private:
    RawTables raw;
  };

  // Replaces every table that the answer carries and takes over its versions. Gives the long names loaded. Throws
  // `DataError` at a table that is not a table of rows, which is left as it was, as are the versions; the tables
  // before it stay replaced.
  static std::vector<std::string> LoadFrom(const Data& answer);
  // Raised with the long names of the tables that an answer has just replaced, so that what a screen shows of the
  // player's record follows it wherever it was changed.
  static Event<const std::vector<std::string>&>& Reloaded();
  // The grid of a table as it was sent or stored; throws `DataError` when it is no array, and so no table of rows.
  static DataGrid RowsOf(std::string_view longName, const Data& table);
  // False when no record class has that table.
  static bool Load(std::string_view longName, const DataGrid& grid);
  static const Versions& LoadedVersions();
  // Short name to long name.
  static const OrderedMap<std::string, std::string>& ModelNamesDictionary();

  // True when every guarded table that the answer reloads comes with its checksum.
  static bool VerifyChecksum(const Data& answer, const RawTables& raw);

  static Versions SavedVersions();
  // Loads the stored tables and takes over their versions. Throws when one of them is damaged.
  static Versions LoadFromCache();
  // Stores the named tables, pausing for a frame whenever frames run long.
  static Routine CreateSaveCoroutine(std::vector<std::string> longNames, RawTables raw);
  // Forgets all versions and deletes the cache. The tables in memory stay.
  static void ClearVersions();
  static std::string GetModelFileName(std::string_view longName);
  static std::vector<std::string> GetModelNameList();

 private:
  static void SetLoadedVersions(Versions versions);
};

}  // namespace olvane
