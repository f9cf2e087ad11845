/*
 * Loads literal tables into the client's models and compares table, column and link names with the
 * registered record types. LoadTable checks its rows with the same function that tests can run on
 * a server's reloads, and loads nothing when a name is unknown.
 */
#include "tests/support/tables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "model/core/model_loader.h"
#include "model/core/record_type.h"

namespace olvane {

void LoadTable(std::string_view longName, std::initializer_list<std::initializer_list<Data>> rows) {
  std::vector<Data> table;
  for (const auto& row : rows) table.push_back(Data::Array(row));
  // Wrapped as a reload of one table, because the check reads a map from long names to grids.
  const Data reloads = Data::Map({{std::string(longName), Data::Array(std::move(table))}});
  const std::vector<std::string> unknown = UnknownTablesAndColumns(reloads);
  if (!unknown.empty()) throw std::logic_error("The client does not know " + unknown.front());
  ModelLoader::Load(longName, reloads[longName].To2DArray());
}

Data Cell(DateTime moment) { return moment.ToString("yyyy-MM-dd HH:mm:ss.fff"); }

std::vector<std::string> UnknownTablesAndColumns(const Data& reloads) {
  std::vector<std::string> unknown;
  for (const auto& [longName, table] : reloads.ToObject()) {
    const RecordType* type = RecordType::OfTable(longName);
    if (!type) {
      unknown.push_back(longName);
      continue;
    }
    const DataGrid grid = table.To2DArray();
    // Row 0 holds the column names; a column "labl" of "grades" is reported as "grades.labl".
    for (int column = 0; column < grid.Columns(); ++column) {
      const std::string key = grid.At(0, column).ToString();
      if (!type->PropertyForKey(key)) unknown.push_back(longName + "." + key);
    }
  }
  return unknown;
}

std::vector<std::string> TablesWithoutClass() {
  std::vector<std::string> missing;
  for (const auto& [shortName, longName] : ModelLoader::ModelNamesDictionary()) {
    if (!RecordType::OfTable(longName)) missing.push_back(longName);
  }
  return missing;
}

std::vector<std::string> LinksWithoutTarget() {
  std::vector<std::string> missing;
  for (const RecordType* type : RecordType::All()) {
    for (const RecordProperty& property : type->Properties()) {
      // A property without a target is skipped; a target slot with a null type is one that leads
      // to no record type.
      const RecordSlot* target = property.link.target;
      if (target && !target->type) missing.push_back(fmt::format("{}.{}", type->Name(), property.name));
    }
  }
  return missing;
}

}  // namespace olvane
