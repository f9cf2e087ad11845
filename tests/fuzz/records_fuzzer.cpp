// Feeds arbitrary bytes to the decoder and to the tables. Bad input may throw; it may not crash, leak or hang.

#include <algorithm>
#include <string>
#include <vector>

#include "model/core/model_loader.h"
#include "model/core/record_link.h"
#include "model/core/record_table.h"
#include "model/core/record_type.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

void UseRecord(const IModel& record) {
  record.ToString();
  for (const RecordProperty& property : record.Class().Properties()) {
    if (property.role == RecordProperty::Role::Link) property.LinkIn(const_cast<IModel&>(record)).Any();
  }
}

// Each row of a table taken in becomes a record, whatever its cells hold: one that failed failed every later use of
// its table.
void UseTable(const RecordType& type) {
  const std::shared_ptr<RecordTable> table = RecordTable::Current(type);
  Attempt([&] { table->Find(1); });
  for (int row = 0; row < table->Count(); ++row) {
    const IModel* record = nullptr;
    try {
      record = table->Create(row).get();
    } catch (const DataError&) {
      FuzzFault("a row of a table taken in failed to become a record");
    }
    Attempt([&] { UseRecord(*record); });
  }
}

// A list longer than the game takes, given to a link of many records.
bool IsAListPastItsBound(const RecordProperty& property, const Data& cell) {
  return property.role == RecordProperty::Role::Link && property.link.many && cell.IsArray() &&
         cell.Length() > MOST_LISTED;
}

// The class's own keys over cells from the input, since a fuzzer would take long to spell a column's name.
void FillFromCells(const RecordType& type, const Data& cells) {
  std::vector<Data> table = {type.Properties().size()};
  std::vector<std::pair<std::string, Data>> entries;
  bool isPastABound = false;
  for (const RecordProperty& property : type.Properties()) {
    table.emplace_back(property.name);
    if (std::ssize(entries) < cells.Length()) {
      entries.emplace_back(property.name, cells[std::ssize(entries)]);
      isPastABound |= IsAListPastItsBound(property, entries.back().second);
    }
  }
  for (const Data& cell : cells) table.push_back(cell);
  RecordTable::Reload(type, Data::Array(table).To2DArray());
  UseTable(type);
  ModelPtr record;
  try {
    record = type.FromData(Data::Map(entries));
  } catch (const DataRangeError&) {
    FuzzFault("a figure past what its field holds failed the read of a record from an answer");
  }
  if (isPastABound) FuzzFault("a list longer than the game takes became a record's links");
  UseRecord(*record);
}

// The classes by name, so that an input picks the same class however the program's files are linked.
const std::vector<const RecordType*>& TypesByName() {
  static const std::vector<const RecordType*> types = [] {
    std::vector<const RecordType*> sorted = RecordType::All();
    std::ranges::sort(sorted, {}, &RecordType::Name);
    return sorted;
  }();
  return types;
}

void Run(const RecordType& type, const std::string& bytes) {
  ModelLoader::ReloadCapture capture;
  const Data value = MessagePackReader::Unpack(bytes, &capture);
  value.ToString();
  for (const auto& [longName, raw] : capture.RawData()) {
    if (raw.empty() || bytes.find(raw) == std::string::npos) FuzzFault("a table was captured as bytes it did not have");
  }
  Attempt([&] { ModelLoader::LoadFrom(value); });
  Attempt([&] { RecordTable::Reload(type, value.To2DArray()); });
  UseTable(type);
  Attempt([&] { FillFromCells(type, value); });
}

}  // namespace

// The first two bytes pick the record class, and the rest is the document: long enough for a list one past the most
// values a list becomes.
FUZZ_TARGET(records, 128 * 1024) {
  if (bytes.size() < 2) return;
  const auto& types = TypesByName();
  const auto pick = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
  Attempt([&] { Run(*types[pick % types.size()], std::string(bytes.substr(2))); });
}

}  // namespace olvane
