/*
 * Keeps rows in a linked list and answers lookups by scanning it in insertion order against a
 * pattern. Selections are Rows, vectors of references to the stored rows: writing through one
 * changes the table, and erasing a row leaves a dangling reference in any selection that still
 * holds it. Fingerprint reduces a selection to one number by which changes are noticed.
 */
#include "server/table.h"

#include <algorithm>
#include <bit>

#include "server/codec.h"
#include "server/refusal.h"

namespace olvane::server {
namespace {

constexpr const char* kMissingRow = "対象が見つかりませんでした。";

// The result depends on the order of the calls. The shift brings the high bits down, which the
// multiplication alone never does.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t more) {
  hash = (hash ^ more) * 0x9E3779B97F4A7C15;
  return hash ^ (hash >> 29);
}

std::uint64_t HashOf(const Value& value) {
  const Value::Content& content = value.Variant();
  if (const auto* number = std::get_if<std::int64_t>(&content)) return *number;
  if (const auto* text = std::get_if<std::string>(&content)) return std::hash<std::string>()(*text);
  if (const auto* flag = std::get_if<bool>(&content)) return *flag;
  if (const auto* real = std::get_if<double>(&content)) return std::bit_cast<std::uint64_t>(*real);
  return std::hash<std::string>()(ToJson(value));
}

}  // namespace

Rows Rows::Filter(const std::function<bool(const Row&)>& keep) const {
  Rows kept = *this;
  std::erase_if(kept, [&](const Row& row) { return !keep(row); });
  return kept;
}

Rows Rows::SortBy(std::string_view column) const {
  Rows sorted = *this;
  // Stable, so sorting by a minor column first and by the major one afterwards gives a two-level
  // order.
  std::ranges::stable_sort(sorted, [&](const Row& a, const Row& b) { return a[column] < b[column]; });
  return sorted;
}

Rows Rows::SortByDescending(std::string_view column) const {
  Rows sorted = *this;
  std::ranges::stable_sort(sorted, [&](const Row& a, const Row& b) { return a[column] > b[column]; });
  return sorted;
}

Rows Rows::Slice(std::int64_t offset, std::int64_t count) const {
  const std::int64_t total = std::ssize(*this);
  // Out-of-range requests shrink instead of failing: of 5 rows, offset 4 and count 3 give one row.
  offset = std::clamp<std::int64_t>(offset, 0, total);
  count = std::clamp<std::int64_t>(count, 0, total - offset);
  Rows slice;
  slice.assign(begin() + offset, begin() + offset + count);
  return slice;
}

// Page 3 at 10 a page is Slice(20, 10). Page 0 would start at -10, is clamped to 0, and so equals
// page 1.
Rows Rows::Page(std::int64_t page, std::int64_t perPage) const { return Slice((page - 1) * perPage, perPage); }

List Rows::Pluck(std::string_view column) const {
  return Map([&](const Row& row) { return row[column]; });
}

List Rows::Map(const std::function<Value(const Row&)>& describe) const {
  List items;
  for (const Row& row : *this) items.push_back(describe(row));
  return items;
}

Rows::operator Value() const {
  return Map([](const Row& row) { return row; });
}

Row* Table::Find(const Value& id) { return FindBy({{"id", id}}); }

Row* Table::FindBy(const Row& pattern) {
  const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.Matches(pattern); });
  return found == rows.end() ? nullptr : &*found;
}

Row& Table::At(const Value& id) { return AtBy({{"id", id}}); }

Row& Table::AtBy(const Row& pattern) {
  Row* row = FindBy(pattern);
  if (!row) throw Refusal(kMissingRow);
  return *row;
}

Rows Table::Where(const Row& pattern) {
  Rows found;
  for (Row& row : rows) {
    if (row.Matches(pattern)) found.emplace_back(row);
  }
  return found;
}

std::int64_t Table::Count(const Row& pattern) const {
  return std::ranges::count_if(rows, [&](const Row& row) { return row.Matches(pattern); });
}

Row& Table::Insert(Row row) {
  for (const auto& [column, value] : defaults.Columns()) {
    // Only an absent column takes the default; a null that the row brings stays null.
    if (!row.Columns().contains(column)) row[column] = value;
  }
  if (row["id"].IsNull()) row["id"] = lastId + 1;
  // An id that the row brings moves the counter up: after 500 comes 501. Erasing never lowers it,
  // so an id is not handed out again.
  lastId = std::max(lastId, row.Id());
  return rows.emplace_back(std::move(row));
}

Row& Table::FindOrInsert(const Row& pattern) {
  Row* row = FindBy(pattern);
  // The pattern itself becomes the new row, completed by the defaults.
  return row ? *row : Insert(pattern);
}

void Table::Erase(const Value& id) { EraseWhere({{"id", id}}); }

void Table::EraseWhere(const Row& pattern) {
  rows.remove_if([&](const Row& row) { return row.Matches(pattern); });
}

std::uint64_t Fingerprint(const Rows& rows, bool withHiddenColumns) {
  std::uint64_t hash = 1;
  for (const Row& row : rows) {
    for (const auto& [column, value] : row.Columns()) {
      // Merely reading a column leaves a null cell behind, which must not count as a change.
      if (value.IsNull() || (!withHiddenColumns && IsHiddenColumn(column))) continue;
      hash = Mix(Mix(hash, std::hash<std::string>()(column)), HashOf(value));
    }
    // Marks the end of a row, so that a cell moving to the neighbouring row changes the hash.
    hash = Mix(hash, 0);
  }
  return hash;
}

}  // namespace olvane::server
