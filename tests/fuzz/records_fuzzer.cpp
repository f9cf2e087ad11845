// Feeds arbitrary bytes to the decoder and to the tables. Bad input may throw; it may not crash, leak or hang.

#include <string>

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

void UseTable(const RecordType& type) {
  const std::shared_ptr<RecordTable> table = RecordTable::Current(type);
  Attempt([&] { table->Find(1); });
  for (int row = 0; row < table->Count(); ++row) Attempt([&] { UseRecord(*table->Create(row)); });
}

// The class's own keys over cells from the input, since a fuzzer would take long to spell a column's name.
void FillFromCells(const RecordType& type, const Data& cells) {
  std::vector<Data> table = {type.Properties().size()};
  std::vector<std::pair<std::string, Data>> entries;
  for (const RecordProperty& property : type.Properties()) {
    table.emplace_back(property.name);
    if (std::ssize(entries) < cells.Length()) entries.emplace_back(property.name, cells[std::ssize(entries)]);
  }
  for (const Data& cell : cells) table.push_back(cell);
  RecordTable::Reload(type, Data::Array(table).To2DArray());
  UseTable(type);
  UseRecord(*type.FromData(Data::Map(entries)));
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

// The first two bytes pick the record class, and the rest is the document.
FUZZ_TARGET(records, 64 * 1024) {
  if (bytes.size() < 2) return;
  const auto& types = RecordType::All();
  const auto pick = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
  Attempt([&] { Run(*types[pick % types.size()], std::string(bytes.substr(2))); });
}

}  // namespace olvane
