#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/core/imodel.h"

namespace olvane {

struct RecordProperty;

// A relation of a record. It gives what was assigned to it, and otherwise looks in the target's current table.
class RecordLink {
 public:
  RecordLink() = default;
  RecordLink(const RecordLink& other);
  RecordLink& operator=(const RecordLink&) = delete;

  // The link leads to at least one record.
  bool Any() const { return First() != nullptr; }

 protected:
  ModelPtr First() const;
  const std::vector<ModelPtr>& All() const;
  // Takes the records and points their link back, if they have one, at this link's owner.
  void Assign(std::vector<ModelPtr> records);
  void AssignParent(std::weak_ptr<const IModel> record);
  void Clear() { AssignParent({}); }

 private:
  friend class RecordType;

  const RecordProperty& Property() const;
  const IModel& Owner() const;

  const RecordProperty* property = nullptr;
  // Held apart, as most links are never assigned and every record has several: a record that is kept by the
  // thousand, as the entries of a battle's log, stays small.
  std::unique_ptr<std::vector<ModelPtr>> assigned;
  std::weak_ptr<const IModel> parent;
};

// A link to one record, or none: `stamp->StampGroup()`.
template <class T>
class One : public RecordLink {
 public:
  using Target = T;

  Rec<T> operator()() const { return DownCast<T>(First()); }

  // Null hands the link back to the table.
  void operator=(const Rec<T>& record) { record ? Assign({record->shared_from_this()}) : Clear(); }
  // Points at a record that holds this one, without keeping it alive.
  void AssignWeak(const IModel& holder) { AssignParent(holder.weak_from_this()); }
};

// A link to a list of records, in table order: `card->CardSkills()`.
template <class T>
class Many : public RecordLink {
 public:
  using Target = T;

  RecList<T> operator()() const { return DownCast<T>(All()); }

  void operator=(const RecList<T>& records) {
    std::vector<ModelPtr> models;
    for (const Rec<T>& record : records) models.push_back(record ? record->shared_from_this() : nullptr);
    Assign(std::move(models));
  }
};

}  // namespace olvane
