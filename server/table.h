#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "server/value.h"

namespace olvane::server {

// Some rows of a table, to loop over (`for (Row& row : rows)`), narrow down, or put into an answer.
class Rows : public std::vector<std::reference_wrapper<Row>> {
 public:
  Rows Filter(const std::function<bool(const Row&)>& keep) const;
  Rows SortBy(std::string_view column) const;
  Rows SortByDescending(std::string_view column) const;
  Rows Slice(std::int64_t offset, std::int64_t count) const;
  // Pages count from 1.
  Rows Page(std::int64_t page, std::int64_t perPage) const;

  List Pluck(std::string_view column) const;
  List Map(const std::function<Value(const Row&)>& describe) const;
  operator Value() const;
};

// The rows of one table, in order. A reference to a row stays good until that row is erased.
class Table {
 public:
  Row* Find(const Value& id);
  Row* FindBy(const Row& pattern);
  // As Find, but a missing row refuses the request.
  Row& At(const Value& id);
  Row& AtBy(const Row& pattern);
  Row& First() { return AtBy({}); }

  Rows Where(const Row& pattern);
  Rows All() { return Where({}); }
  std::int64_t Count(const Row& pattern = {}) const;

  // Fills in the table's defaults and, unless the row brings one, the next id.
  Row& Insert(Row row);
  Row& FindOrInsert(const Row& pattern);
  void Erase(const Value& id);
  void EraseWhere(const Row& pattern);
  void Clear() { rows.clear(); }

  Row& Defaults() { return defaults; }

 private:
  std::list<Row> rows;
  Row defaults;
  Id lastId = 0;
};

// Changes whenever a cell of the rows does.
std::uint64_t Fingerprint(const Rows& rows, bool withHiddenColumns);

}  // namespace olvane::server
