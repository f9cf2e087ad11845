#include "model/core/record_type.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "model/core/once_each.h"
#include "model/core/record_link.h"
#include "net/data.h"

namespace olvane {
namespace {

using Role = RecordProperty::Role;

std::vector<const RecordType*>& Registry() {
  static std::vector<const RecordType*> types;
  return types;
}

// Of the record being read from a value and of the records it holds: whether a figure has been left unset, which is
// said once a read.
thread_local int readsUnderWay = 0;
thread_local bool isFigureRefused = false;

void* AddressIn(const IModel& record, const RecordProperty& property) {
  return const_cast<char*>(reinterpret_cast<const char*>(&record)) + property.offset;
}

}  // namespace

const RecordType& RecordSlot::ThrowUndefined() {
  throw std::logic_error("A record class is used that has no TABLE or RECORD line");
}

OptionalId RecordProperty::KeyOf(const IModel& record) const { return codec->key(AddressIn(record, *this)); }

RecordLink& RecordProperty::LinkIn(IModel& record) const { return *static_cast<RecordLink*>(AddressIn(record, *this)); }

struct RecordType::PropertyCache {
  std::vector<RecordProperty> properties;
  std::deque<std::string> slotNames;
  std::unordered_map<std::string_view, std::size_t> byKey;  // a later entry hides an earlier one of its name
  std::unordered_map<std::string_view, std::size_t> idColumns;

  void Add(const RecordProperty& property) {
    byKey[property.name] = properties.size();
    if (property.key) byKey[property.key] = properties.size();
    if (property.codec && property.codec->key) idColumns[property.name] = properties.size();
    properties.push_back(property);
  }

  void AddSlots(const RecordProperty& array) {
    for (std::size_t slot = 0; slot < array.slots; ++slot) {
      const std::string& slotName = slotNames.emplace_back(fmt::format(fmt::runtime(array.key), slot));
      Add({Role::Extra, slotName.c_str(), array.offset + slot * array.codec->size, array.codec});
    }
  }
};

RecordType::RecordType(RecordSlot& slot, const RecordSlot& base, Factory factory, std::size_t recordBytes,
                       const char* name, const char* tableName, std::initializer_list<RecordProperty> properties)
    : base(base),
      factory(factory),
      recordBytes(recordBytes),
      name(name),
      tableName(tableName),
      number(Registry().size()),
      declared(properties) {
  slot.type = this;
  Registry().push_back(this);
}

RecordType::~RecordType() = default;

const std::vector<const RecordType*>& RecordType::All() { return Registry(); }

const RecordType* RecordType::OfTable(std::string_view tableName) {
  if (tableName.empty()) return nullptr;
  for (const RecordType* type : All()) {
    if (type->tableName == tableName) return type;
  }
  return nullptr;
}

bool RecordType::IsA(const RecordType& other) const { return this == &other || (base.type && base.type->IsA(other)); }

const RecordType::PropertyCache& RecordType::Cache() const {
  if (cache) return *cache;
  auto built = std::make_unique<PropertyCache>();
  if (base.type) {
    for (const RecordProperty& property : base.type->Properties()) built->Add(property);
  }
  for (const RecordProperty& property : declared) {
    property.role == Role::Slots ? built->AddSlots(property) : built->Add(property);
  }
  cache = std::move(built);
  return *cache;
}

const std::vector<RecordProperty>& RecordType::Properties() const { return Cache().properties; }

const RecordProperty* RecordType::GetProperty(std::string_view propertyName) const {
  const auto found = Cache().byKey.find(propertyName);
  return found == Cache().byKey.end() ? nullptr : &Properties()[found->second];
}

const RecordProperty* RecordType::PropertyForKey(std::string_view key) const {
  const RecordProperty* exact = GetProperty(key);
  return exact ? exact : GetProperty(Camelize(key));
}

const RecordProperty& RecordType::Column(std::string_view columnName) const {
  const auto found = Cache().idColumns.find(columnName);
  if (found == Cache().idColumns.end()) throw std::logic_error(fmt::format("{} has no id column {}", name, columnName));
  return Properties()[found->second];
}

const RecordProperty* RecordType::BackLink(const LinkRule& rule, const RecordType& owner) const {
  if (!rule.targetColumn) return nullptr;
  for (const RecordProperty& property : Properties()) {
    const LinkRule& back = property.link;
    const bool findsById = property.role == Role::Link && back.ownColumn && !back.targetColumn;
    if (!findsById || std::string_view(back.ownColumn) != rule.targetColumn) continue;
    // Rows that merely share a key with an owner of their own class, such as the forms of one line, are no children.
    if (rule.ownColumn && this == &owner) continue;
    if (back.target->type && owner.IsA(*back.target->type)) return &property;
  }
  return nullptr;
}

std::shared_ptr<IModel> RecordType::Create() const {
  if (!factory) throw std::logic_error(fmt::format("{} is abstract", name));
  std::shared_ptr<IModel> record(factory(nullptr));
  // Offsets count from the start of the whole object.
  if (dynamic_cast<void*>(record.get()) != record.get()) {
    throw std::logic_error(fmt::format("Record must be the first base of {}", name));
  }
  for (const RecordProperty& property : Properties()) {
    if (property.role == Role::Link) property.LinkIn(*record).property = &property;
  }
  return record;
}

std::shared_ptr<IModel> RecordType::Copy(const IModel& source) const {
  std::shared_ptr<IModel> record(factory(&source));
  for (const RecordProperty& property : Properties()) {
    if (property.role != Role::Link) continue;
    RecordLink& link = property.LinkIn(*record);
    if (link.assigned) link.Assign(*link.assigned);  // the children now lead back to the copy
  }
  return record;
}

ModelPtr RecordType::FromData(const Data& data) const {
  if (!data.HasValue()) return nullptr;
  if (!data.IsObject()) {
    throw DataError(fmt::format("\"{0}\"を{1}に変換しようとしていますが、オブジェクトでないため変換できません",
                                data.ToString(), name));
  }
  const std::shared_ptr<IModel> record = Create();
  const struct Reading {
    Reading() { ++readsUnderWay; }
    ~Reading() {
      if (--readsUnderWay == 0) isFigureRefused = false;
    }
  } reading;
  for (const auto& [key, value] : data.ToObject()) {
    const RecordProperty* property = PropertyForKey(key);
    if (!property) continue;
    // A figure that its field cannot hold, or a date field's text that is no date, leaves the field as a new record
    // has it (a moment reads as one that cannot be read), and the rest is read as it was sent, as a table's cell is:
    // thrown on, one member's figure past any player's kept a whole guild page from opening, and one present's
    // garbled date the whole box. A value of another kind, or a list where a record stands, still fails the read,
    // and so does any such field of a push.
    const auto leaveUnset = [&](const DataError& error, const char* what) {
      if (StrictFigures::IsHeld()) throw;
      if (!std::exchange(isFigureRefused, true)) {
        Log::Warning(fmt::format("{} has {} of {} that it cannot hold, left unset: {}", name, what, property->name,
                                 error.what()));
      }
    };
    try {
      Set(*record, *property, value);
    } catch (const DataRangeError& error) {
      leaveUnset(error, "a figure");
    } catch (const DateTextError& error) {
      leaveUnset(error, "a date");
    }
  }
  record->OnFilled();
  return record;
}

void RecordType::Set(IModel& record, const RecordProperty& property, const Data& value) {
  if (!value.HasValue()) return;
  if (property.role == Role::Setter) return property.setter(record, value);
  if (property.role != Role::Link) return property.codec->set(AddressIn(record, property), value);

  const RecordType& target = property.link.target->Get();
  std::vector<ModelPtr> records;
  if (property.link.many) {
    RequireArray(value);
    OnceEach once;
    for (const Data& element : value) {
      ModelPtr read = target.FromData(element);
      if (!once.Repeats(read.get())) records.push_back(std::move(read));
    }
  } else {
    records.push_back(target.FromData(value));
  }
  property.LinkIn(record).Assign(std::move(records));
}

IModel::~IModel() = default;

bool IModel::Equals(const IModel& other) const {
  return this == &other || (Id == other.Id && &Class() == &other.Class() && Class().GetProperty("Id"));
}

std::size_t IModel::GetHashCode() const { return std::hash<std::int64_t>{}(Id) * 31 + Class().Number(); }

std::string IModel::ToString() const {
  std::string columns;
  for (const RecordProperty& property : Class().Properties()) {
    if (property.role != Role::Column) continue;
    if (!columns.empty()) columns += ", ";
    columns += fmt::format("{}={}", property.name, property.codec->print(AddressIn(*this, property)));
  }
  return fmt::format("[{}: {}]", Class().Name(), columns);
}

}  // namespace olvane
