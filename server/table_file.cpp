/*
 * Reads a text table line by line: ReadLine tells comments, directives, headers and data apart,
 * and ReadCell gives each cell its type. The order of lines matters, as a header names the columns
 * of the rows below it and a directive acts from its line on. The header is kept as views into the
 * text, which must outlive the reader.
 */
#include "server/table_file.h"

#include <fmt/format.h>

#include <charconv>
#include <set>
#include <stdexcept>

#include "server/codec.h"
#include "server/text.h"

namespace olvane::server {
namespace {

std::optional<double> ParseReal(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  // The whole cell must be used up and contain a point: "2.5" is a number, "1e5" is not. The point
  // also keeps out "inf" and "nan", which from_chars accepts.
  if (error != std::errc() || end != text.data() + text.size() || text.find('.') == text.npos) return std::nullopt;
  return number;
}

std::string WithLineBreaks(std::string_view cell) {
  std::string text(cell);
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

class TableReader {
 public:
  // Decided before the first line, so rows that this file inserts do not make it an overlay.
  TableReader(Table& table, Time now) : table(table), now(now), isOverlay(table.Count() > 0) {}

  void ReadLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (line.starts_with('@')) return ReadDirective(line);
    std::vector<std::string_view> cells = Split(line, '|');
    for (std::string_view& cell : cells) cell = Trim(cell);
    // A line that repeats the header's first cell is a new header, so one file can change its
    // columns midway.
    if (header.empty() || cells.front() == header.front()) {
      header = std::move(cells);
    } else {
      ReadRow(cells);
    }
  }

 private:
  void ReadDirective(std::string_view line) {
    constexpr std::string_view kDefault = "@default ";
    if (line == "@replace") return table.Clear();
    const std::size_t equals = line.find('=');
    if (!line.starts_with(kDefault) || equals == line.npos) throw std::runtime_error("unknown directive");
    const Value value = ReadCell(Trim(line.substr(equals + 1)));
    for (std::string_view column : Split(line.substr(kDefault.size(), equals - kDefault.size()), ',')) {
      table.Defaults()[Trim(column)] = value;
    }
  }

  void ReadRow(const std::vector<std::string_view>& cells) {
    if (cells.size() > header.size()) throw std::runtime_error("more cells than columns");
    Row row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // An empty cell leaves the column out, so the default or the existing value stands; a
      // written "null" does set null.
      if (!cells[i].empty()) row[header[i]] = ReadCell(cells[i]);
    }
    const Value id = row["id"];
    const bool isRepeated = !id.IsNull() && !ids.insert(id.Int()).second;
    // Find scans the table, so a fresh table is searched only when an id comes up again.
    Row* existing = isOverlay || isRepeated ? table.Find(id) : nullptr;
    if (existing) {
      existing->Set(row);
    } else {
      ids.insert(table.Insert(std::move(row)).Id());
    }
  }

  Value ReadCell(std::string_view cell) const {
    // The order of the tests decides the type: 12 is a number, while "12" in quotes passes through
    // JSON and stays text.
    if (const auto number = ParseInt(cell)) return *number;
    if (cell.empty() || cell == "null") return nullptr;
    if (cell == "true" || cell == "false") return cell == "true";
    if (cell.starts_with('"')) return FromJson(cell);
    if (cell.starts_with("json:")) return FromJson(cell.substr(cell.find(':') + 1));
    if (const auto number = ParseReal(cell)) return *number;
    if (const auto time = ParseRelativeTime(cell, now)) return *time;
    // Whatever begins like a date but did not parse is an error; otherwise a mistyped date would
    // quietly become text.
    for (std::string_view start : {"now+", "now-", "today+", "today-", "week+", "week-"}) {
      if (cell.starts_with(start)) throw std::runtime_error(fmt::format("cannot read the date {}", cell));
    }
    return WithLineBreaks(cell);
  }

  Table& table;
  Time now;
  bool isOverlay;
  std::vector<std::string_view> header;
  std::set<Id> ids;
};

}  // namespace

void ReadTableFile(std::string_view text, std::string_view fileName, Time now, Table& table) {
  TableReader reader(table, now);
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Blank and comment lines count too, so the number in an error matches the file.
    ++lineNumber;
    try {
      reader.ReadLine(Trim(line));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", fileName, lineNumber, error.what()));
    }
  }
}

}  // namespace olvane::server
