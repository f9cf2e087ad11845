#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/per_run.h"
#include "model/core/imodel.h"

namespace olvane {

class Data;
class RecordLink;

// What can be done with a column of one C++ type, given its address.
struct ColumnCodec {
  void (*set)(void* column, const Data& value);
  std::string (*print)(const void* column);
  OptionalId (*key)(const void* column);  // null unless the column can hold an id
  std::size_t size;
};

// How a link finds its records in the target's table.
struct LinkRule {
  const RecordSlot* target = nullptr;
  bool many = false;
  const char* targetColumn = nullptr;  // null: the target's id
  const char* ownColumn = nullptr;     // null: this record's id; with both null the link is only ever assigned
};

// One entry of a record's list: something that a column of a table or a key of an answer can set.
struct RecordProperty {
  enum class Role { Column, Extra, Slots, Setter, Link };

  Role role;
  const char* name;
  std::size_t offset = 0;
  const ColumnCodec* codec = nullptr;
  const char* key = nullptr;  // when the server's key is not the name in snake case
  std::size_t slots = 0;
  void (*setter)(IModel& record, const Data& value) = nullptr;
  LinkRule link = {};

  OptionalId KeyOf(const IModel& record) const;
  RecordLink& LinkIn(IModel& record) const;
};

class RecordTable;

// Describes one record class: how to make it, its table's name, and its properties by name.
class RecordType {
 public:
  // Makes a blank record, or a copy of `source`. Null for an abstract base.
  using Factory = IModel* (*)(const IModel* source);

  RecordType(RecordSlot& slot, const RecordSlot& base, Factory factory, std::size_t recordBytes, const char* name,
             const char* tableName, std::initializer_list<RecordProperty> properties);
  ~RecordType();

  static const std::vector<const RecordType*>& All();
  // The class whose table has this long name, or null.
  static const RecordType* OfTable(std::string_view tableName);

  std::string_view Name() const { return name; }
  std::string_view TableName() const { return tableName; }
  // What one record takes in itself, without the texts and lists that it holds.
  std::size_t RecordBytes() const { return recordBytes; }
  // The class's position in `All`.
  std::size_t Number() const { return number; }
  // The table that `RecordTable::Current` hands out; held here, so that a look-up reaches it in a step.
  std::shared_ptr<RecordTable>& CurrentTable() const { return *table; }
  bool IsA(const RecordType& other) const;

  // Inherited properties first.
  const std::vector<RecordProperty>& Properties() const;
  const RecordProperty* GetProperty(std::string_view propertyName) const;
  // The property that a server key sets: of that very name, else of the name in Pascal case, else null.
  const RecordProperty* PropertyForKey(std::string_view key) const;
  // The id column of that name. Throws when there is none.
  const RecordProperty& Column(std::string_view columnName) const;
  // The link of this class that leads back to an `owner` which reached it by `rule`, or null.
  const RecordProperty* BackLink(const LinkRule& rule, const RecordType& owner) const;

  std::shared_ptr<IModel> Create() const;
  std::shared_ptr<IModel> Copy(const IModel& source) const;
  // Null for the empty value; throws unless the value is a map. A figure that its property cannot hold, or a text of
  // a date property that is no date, leaves the property unset, with one warning for the read and the records within
  // it; while `StrictFigures` is held (a push), it fails the read.
  ModelPtr FromData(const Data& data) const;
  // An empty value leaves the property as it is.
  static void Set(IModel& record, const RecordProperty& property, const Data& value);

 private:
  struct PropertyCache;
  const PropertyCache& Cache() const;

  const RecordSlot& base;
  Factory factory;
  std::size_t recordBytes;
  std::string_view name;
  std::string_view tableName;
  std::size_t number;
  std::vector<RecordProperty> declared;
  // Built on first use, because a base class in another file may not have been described yet at start-up.
  mutable std::unique_ptr<const PropertyCache> cache;
  PerRun<std::shared_ptr<RecordTable>> table;
};

}  // namespace olvane
