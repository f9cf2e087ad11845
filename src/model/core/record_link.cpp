/*
 * Resolves a record's relation each time it is read. Assigned records win, then, for a single
 * record, a parent that is still alive, then the target's current table, so an unassigned link
 * follows a reload. `RecordType::Create` must have set `property` first, since it gives both the
 * rule and the owner's address.
 */
#include "model/core/record_link.h"

#include <stdexcept>

#include "model/core/record_table.h"
#include "model/core/record_type.h"

namespace olvane {

// The copied list's children still lead back to the source until `RecordType::Copy` assigns them
// again.
RecordLink::RecordLink(const RecordLink& other)
    : property(other.property),
      assigned(other.assigned ? std::make_unique<std::vector<ModelPtr>>(*other.assigned) : nullptr),
      parent(other.parent) {}

const RecordProperty& RecordLink::Property() const {
  if (!property) throw std::logic_error("A link is missing from its record's list, or the record was not made by Make");
  return *property;
}

const IModel& RecordLink::Owner() const {
  return *reinterpret_cast<const IModel*>(reinterpret_cast<const char*>(this) - Property().offset);
}

ModelPtr RecordLink::First() const {
  if (assigned) return assigned->empty() ? nullptr : assigned->front();
  if (ModelPtr holder = parent.lock()) return holder;
  const LinkRule& rule = Property().link;
  if (rule.targetColumn) {
    const std::vector<ModelPtr>& records = All();
    return records.empty() ? nullptr : records.front();
  }
  if (!rule.ownColumn || !rule.target->type) return nullptr;
  return RecordTable::Current(*rule.target->type)->Find(Owner().Class().Column(rule.ownColumn).KeyOf(Owner()));
}

const std::vector<ModelPtr>& RecordLink::All() const {
  static const std::vector<ModelPtr> none;
  if (assigned) return *assigned;
  const LinkRule& rule = Property().link;
  if (!rule.targetColumn || !rule.target->type) return none;
  // With no own column, the owner's `Id` is what the target column must hold.
  const OptionalId id = rule.ownColumn ? Owner().Class().Column(rule.ownColumn).KeyOf(Owner()) : Owner().Id;
  return RecordTable::Current(*rule.target->type)->Many(rule.targetColumn, id);
}

void RecordLink::Assign(std::vector<ModelPtr> records) {
  const IModel& owner = Owner();
  for (ModelPtr& record : records) {
    const RecordProperty* back = record ? record->Class().BackLink(Property().link, owner.Class()) : nullptr;
    if (!back) continue;
    // Others may hold the record, and to them it is immutable.
    if (record.use_count() > 1) record = record->Class().Copy(*record);
    // Only a weak handle goes back, so owner and child do not keep each other alive.
    back->LinkIn(const_cast<IModel&>(*record)).AssignParent(owner.weak_from_this());
  }
  assigned = std::make_unique<std::vector<ModelPtr>>(std::move(records));
  parent.reset();
}

void RecordLink::AssignParent(std::weak_ptr<const IModel> record) {
  // `First` reads `assigned` before `parent`, so a list left here would hide the new parent.
  assigned.reset();
  parent = std::move(record);
}

}  // namespace olvane
