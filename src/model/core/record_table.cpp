#include "model/core/record_table.h"

#include <algorithm>

#include "base/per_run.h"
#include "model/core/record_type.h"

namespace olvane {
namespace {

PerRun<std::vector<std::shared_ptr<RecordTable>>> currentTables;

const ModelPtr noRecord;
const std::vector<ModelPtr> noRecords;

std::shared_ptr<RecordTable>& PlaceOf(const RecordType& type) {
  auto& tables = *currentTables;
  if (tables.empty()) tables.resize(RecordType::All().size());
  return tables[type.Number()];
}

// The server writes a missing value as a text of the one character U+0000.
bool IsNullMarker(const Data& cell) {
  return cell.Kind() == DataKind::String && cell.ToString() == std::string_view("\0", 1);
}

}  // namespace

RecordTable::RecordTable(const RecordType& type, DataGrid sent)
    : type(type), grid(std::move(sent)), instances(std::max(grid.Rows() - 1, 0)) {
  if (grid.Rows() == 0) return;
  for (int column = 0; column < grid.Columns(); ++column) {
    columns.push_back(type.PropertyForKey(grid.At(0, column).ToString()));
  }
}

RecordTable::~RecordTable() = default;

const std::shared_ptr<RecordTable>& RecordTable::Current(const RecordType& type) {
  std::shared_ptr<RecordTable>& table = PlaceOf(type);
  if (!table) [[unlikely]]
    Reload(type, {});
  return table;
}

void RecordTable::Reload(const RecordType& type, DataGrid grid) {
  PlaceOf(type) = std::make_shared<RecordTable>(type, std::move(grid));
}

const ModelPtr& RecordTable::Create(int position) {
  ModelPtr& instance = instances.at(position);
  if (instance) return instance;

  const std::shared_ptr<IModel> record = type.Create();
  for (int column = 0; column < std::ssize(columns); ++column) {
    if (!columns[column]) continue;
    const Data cell = grid.At(position + 1, column);
    if (!IsNullMarker(cell)) RecordType::Set(*record, *columns[column], cell);
  }
  record->OnFilled();
  instance = index[record->Id] = record;
  if (++created == Count()) grid = {};  // lets go of the answer that the cells lie in
  return instance;
}

const ModelPtr& RecordTable::Find(OptionalId id) {
  if (!id) return noRecord;
  if (const auto known = index.find(*id); known != index.end()) return known->second;
  for (; searched < Count(); ++searched) {
    if (const ModelPtr& record = Create(searched); record->Id == *id) return record;
  }
  return noRecord;
}

const std::vector<ModelPtr>& RecordTable::All() {
  for (; searched < Count(); ++searched) Create(searched);
  return instances;
}

const std::vector<ModelPtr>& RecordTable::Many(std::string_view column, OptionalId id) {
  const RecordProperty& key = type.Column(column);
  if (!id) return noRecords;
  auto groups = references.find(&key);
  if (groups == references.end()) {
    Groups byKey;
    for (const ModelPtr& record : All()) {
      if (const OptionalId value = key.KeyOf(*record)) byKey[*value].push_back(record);
    }
    groups = references.emplace(&key, std::move(byKey)).first;
  }
  const auto group = groups->second.find(*id);
  return group == groups->second.end() ? noRecords : group->second;
}

}  // namespace olvane
