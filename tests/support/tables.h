#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/data.h"

namespace olvane {

// Replaces a table with literal rows, the first of them the column names. Throws for a table or a column that the
// client does not know, so that a typing slip cannot pass as a default value.
//
//   LoadTable("grades", {{"id", "label"}, {1, "A"}, {2, nullptr}});
void LoadTable(std::string_view longName, std::initializer_list<std::initializer_list<Data>> rows);

// A moment as a cell.
Data Cell(DateTime moment);

// What the client would drop of these `_reloads`: "table" for an unknown table, "table.column" for an unknown column.
std::vector<std::string> UnknownTablesAndColumns(const Data& reloads);
// The long names that the loader lists but no record class has.
std::vector<std::string> TablesWithoutClass();
// "Class.Link" for every link whose target has no `TABLE` or `RECORD` line.
std::vector<std::string> LinksWithoutTarget();

}  // namespace olvane
