#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/rec.h"

namespace olvane {

class RecordType;

// The base of every record: a row of a table, or an object inside an answer.
struct IModel : std::enable_shared_from_this<IModel> {
  using BaseRecord = IModel;

  std::int64_t Id = 0;

  virtual ~IModel();

  virtual const RecordType& Class() const = 0;
  // Runs once the columns are set: by a table, an answer, `Make` or `With`.
  virtual void OnFilled() {}

  // What names the record in a list from outside whose rows each stand for one thing (a present, a member), which
  // reads a later row of the same key as a repeat (`OnceEach`). None by default: a list of what a draw gave may hold
  // one orb twice.
  virtual std::optional<std::int64_t> ListKey() const { return std::nullopt; }

  // The same exact class and id. Records of a class without an `Id` column equal only themselves.
  bool Equals(const IModel& other) const;
  bool operator==(const IModel& other) const { return Equals(other); }
  std::size_t GetHashCode() const;
  // "[Grade: Id=1, Name=a, Label=A]"
  std::string ToString() const;
};

using ModelPtr = std::shared_ptr<const IModel>;
using OptionalId = std::optional<std::int64_t>;

// Where `TABLE` or `RECORD` leaves a class's description. It exists for a forward-declared class too, so that a link
// needs neither the header nor the object file of its target.
struct RecordSlot {
  const RecordType* type = nullptr;

  const RecordType& Get() const { return type ? *type : ThrowUndefined(); }
  [[noreturn]] static const RecordType& ThrowUndefined();
};

template <class T>
inline constinit RecordSlot recordSlot;

template <class T>
Rec<T> DownCast(const ModelPtr& record) {
  return Rec<T>(std::static_pointer_cast<const T>(record));
}

template <class T>
RecList<T> DownCast(const std::vector<ModelPtr>& records) {
  RecList<T> list;
  list.reserve(records.size());
  for (const ModelPtr& record : records) list.push_back(DownCast<T>(record));
  return list;
}

}  // namespace olvane
