#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "model/core/imodel.h"
#include "model/core/record_table.h"

namespace olvane {

// A table of T as it was when asked for: a reload does not disturb a loop over it. Makes records as it is walked.
template <class T>
class Models {
 public:
  class Iterator {
   public:
    using value_type = Rec<T>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(RecordTable* table, int position) : table(table), position(position) {}

    Rec<T> operator*() const { return DownCast<T>(table->Create(position)); }
    Iterator& operator++() { return ++position, *this; }
    Iterator operator++(int) { return {table, position++}; }
    bool operator==(const Iterator& other) const { return position == other.position; }

   private:
    RecordTable* table = nullptr;
    int position = 0;
  };

  explicit Models(std::shared_ptr<RecordTable> table) : table(std::move(table)) {}

  int Count() const { return table->Count(); }
  int CreatedCount() const { return table->CreatedCount(); }
  Rec<T> Create(int position) const { return DownCast<T>(table->Create(position)); }
  Rec<T> Find(OptionalId id) const { return DownCast<T>(table->Find(id)); }
  RecList<T> ToList() const { return DownCast<T>(table->All()); }

  Iterator begin() const { return {table.get(), 0}; }
  Iterator end() const { return {table.get(), Count()}; }

 private:
  std::shared_ptr<RecordTable> table;
};

// Two tables as one list of the interface that their classes share.
template <class Interface, class A, class B>
RecList<Interface> ConcatModels(const Models<A>& first, const Models<B>& second) {
  RecList<Interface> all;
  for (const Rec<A>& record : first) all.push_back(record);
  for (const Rec<B>& record : second) all.push_back(record);
  return all;
}

// Applies a test that takes the handle (as any `auto` lambda does) or the record, or that is one of its members.
template <class T, class Predicate>
bool RecordMatches(const Rec<T>& record, Predicate& predicate) {
  if constexpr (std::is_invocable_v<Predicate&, const Rec<T>&>)
    return std::invoke(predicate, record);
  else
    return std::invoke(predicate, *record);
}

template <class T, class Records, class Predicate>
RecList<T> RecordsWhere(const Records& records, Predicate& predicate) {
  RecList<T> matches;
  for (const Rec<T>& record : records) {
    if (RecordMatches(record, predicate)) matches.push_back(record);
  }
  return matches;
}

}  // namespace olvane
