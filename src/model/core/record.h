#pragma once

#include <string_view>

#include "base/date_time.h"
#include "model/core/imodel.h"
#include "model/core/models.h"
#include "model/core/once_each.h"
#include "model/core/record_enum.h"
#include "model/core/record_link.h"
#include "model/core/record_type.h"
#include "net/data.h"

namespace olvane {

// The base of a record class T: `struct Grade : Record<Grade>`, or `Record<Card, IUnit>` to derive from another.
// Its columns are listed once, by `TABLE` or `RECORD` in its .cpp. See docs/records.md.
template <class T, class Base = IModel>
struct Record : Base {
  using BaseRecord = Base;

  const RecordType& Class() const override { return recordSlot<T>.Get(); }

  static olvane::Models<T> Models() { return olvane::Models<T>(CurrentTable()); }
  static void Reload(const DataGrid& grid) { RecordTable::Reload(recordSlot<T>.Get(), grid); }

  static Rec<T> Find(OptionalId id) { return DownCast<T>(CurrentTable()->Find(id)); }
  static RecList<T> All() { return DownCast<T>(CurrentTable()->All()); }
  // The rows whose id column of that name holds `id`, from an index: `UserCard::AllBy("CardId", id)`.
  static RecList<T> AllBy(std::string_view column, OptionalId id) {
    return DownCast<T>(CurrentTable()->Many(column, id));
  }

  // The first of those, with no list made.
  static Rec<T> FirstBy(std::string_view column, OptionalId id) {
    const std::vector<ModelPtr>& rows = CurrentTable()->Many(column, id);
    return rows.empty() ? nullptr : DownCast<T>(rows.front());
  }

  static Rec<T> First() {
    RecordTable& table = *CurrentTable();
    return table.Count() > 0 ? DownCast<T>(table.Create(0)) : nullptr;
  }

  static Rec<T> Last() {
    RecordTable& table = *CurrentTable();
    return table.Count() > 0 ? DownCast<T>(table.Create(table.Count() - 1)) : nullptr;
  }

  template <class Predicate>
  static RecList<T> Where(Predicate predicate) {
    return RecordsWhere<T>(Models(), predicate);
  }

  template <class Predicate>
  static Rec<T> First(Predicate predicate) {
    for (const Rec<T>& record : Models()) {
      if (RecordMatches(record, predicate)) return record;
    }
    return nullptr;
  }

  // What `data.As<T>()` calls.
  static Rec<T> FromData(const Data& data) { return DownCast<T>(recordSlot<T>.Get().FromData(data)); }

  // A record that belongs to no table: `Card::Make([](Card& card) { card.Label = "x"; })`.
  template <class Fill>
  static Rec<T> Make(Fill fill) {
    return Finish(recordSlot<T>.Get().Create(), fill);
  }

  static Rec<T> Make() {
    return Make([](T&) {});
  }

  // A changed copy.
  template <class Change>
  Rec<T> With(Change change) const {
    return Finish(Class().Copy(*this), change);
  }

  // This record as a handle, for a rule that returns or lists it.
  Rec<T> Self() const { return DownCast<T>(this->shared_from_this()); }

 private:
  static const std::shared_ptr<RecordTable>& CurrentTable() { return RecordTable::Current(recordSlot<T>.Get()); }

  template <class Fill>
  static Rec<T> Finish(const std::shared_ptr<IModel>& record, Fill& fill) {
    fill(static_cast<T&>(*record));
    record->OnFilled();
    return DownCast<T>(record);
  }
};

// A list of records from outside, each thing once where its records say what names them (`IModel::ListKey`).
template <class T>
struct DataConverter<std::vector<Rec<T>>> {
  static std::vector<Rec<T>> Convert(const Data& data) {
    RequireArray(data);
    std::vector<Rec<T>> list;
    OnceEach once;
    for (const Data& element : data) {
      Rec<T> record = DataConverter<Rec<T>>::Convert(element);
      if (!once.Repeats(record.Get())) list.push_back(std::move(record));
    }
    return list;
  }
};

}  // namespace olvane
