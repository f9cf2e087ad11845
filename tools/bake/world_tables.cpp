/*
 * Reads pipe-separated table files into rows of text, merging the base world with its scenarios.
 * Rows parses a table on first use and keeps it, and Find searches those rows. Blank cells are
 * left out while parsing, so that they can be filled first from an earlier row of the same id and
 * then from the defaults.
 */
#include "tools/bake/world_tables.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace olvane::bake {
namespace {

using Row = WorldTables::Row;

std::vector<std::string> Cells(const std::string& line, char separator) {
  constexpr const char* kPadding = " \t\r\"";
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, separator);) {
    // For a cell of nothing but padding the search returns npos, and adding 1 wraps it to 0, so
    // the whole cell is erased.
    cell.erase(cell.find_last_not_of(kPadding) + 1);
    cells.push_back(cell.erase(0, cell.find_first_not_of(kPadding)));
  }
  return cells;
}

Row* FindById(std::vector<Row>& rows, const Row& row) {
  if (!row.contains("id")) return nullptr;
  const auto found = std::ranges::find_if(rows, [&](Row& other) { return other["id"] == row.at("id"); });
  return found == rows.end() ? nullptr : &*found;
}

// After a blank line a file may start over with other columns, which add to the rows of the same id.
std::vector<Row> ReadRows(const fs::path& file, Row& defaults) {
  const std::string directive = "@default ";
  std::vector<Row> rows;
  std::vector<std::string> header;
  bool isAfterBlank = true;
  std::istringstream in(ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> cells = Cells(line, '|');
    if (cells.empty() || (cells.size() == 1 && cells[0].empty())) {
      isAfterBlank = true;
    } else if (line.starts_with(directive)) {
      // The added space gives "name=" a second, empty side. Without it the split would yield one
      // cell, and the column's own name would become its default.
      const std::vector<std::string> sides = Cells(line.substr(directive.size()) + " ", '=');
      for (const std::string& column : Cells(sides.front(), ',')) defaults[column] = sides.back();
    } else if (cells[0].starts_with('#') || cells[0].starts_with('@')) {
      continue;
    } else if (std::exchange(isAfterBlank, false) && (header.empty() || cells[0] == header[0])) {
      header = cells;
      // emplace leaves a value alone that an @default line has already set.
      for (const std::string& column : header) defaults.emplace(column, "");
    } else {
      Row row;
      for (std::size_t i = 0; i < std::min(cells.size(), header.size()); ++i) {
        if (!cells[i].empty()) row[header[i]] = cells[i];
      }
      if (Row* earlier = FindById(rows, row))
        row.merge(*earlier), *earlier = row;
      else
        rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace

const std::vector<Row>& WorldTables::Rows(const std::string& table) const {
  const auto [entry, isNew] = tables.try_emplace(table);
  std::vector<Row>& rows = entry->second;
  if (!isNew) return rows;

  std::vector<fs::path> sources;
  std::ranges::copy_if(files, std::back_inserter(sources), [&](const fs::path& file) { return file.stem() == table; });
  // Base files must come first, because a scenario row can only inherit from rows already in the
  // list.
  std::ranges::stable_partition(sources, [&](const fs::path& file) { return file.parent_path() == world / "tables"; });
  Row defaults;
  for (const fs::path& file : sources) {
    for (Row& row : ReadRows(file, defaults)) {
      // The repeated id becomes a further row and the earlier one stays as it was.
      if (const Row* base = FindById(rows, row)) row.insert(base->begin(), base->end());
      row.insert(defaults.begin(), defaults.end());
      row.emplace("id", std::to_string(rows.size() + 1));
      for (auto& [column, cell] : row) {
        // As a blank cell inherits, "null" is how a row asks for an empty one. It must be cleared
        // after both inserts, or they would fill the cell again.
        if (cell == "null") cell.clear();
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::string WorldTables::Find(const std::string& table, const std::string& column, const std::string& value,
                              const std::string& wanted) const {
  for (const Row& row : Rows(table)) {
    // Rows of an earlier file can lack a column that only a later file introduces, so both columns
    // are checked.
    if (const auto key = row.find(column); key != row.end() && key->second == value)
      return row.contains(wanted) ? row.at(wanted) : "";
  }
  return "";
}

}  // namespace olvane::bake
