#include "model/core/record_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <unordered_set>

#include "base/log.h"
#include "model/core/record_type.h"

namespace olvane {
namespace {

const ModelPtr noRecord;
const std::vector<ModelPtr> noRecords;

// The server writes a missing value as a text of the one character U+0000.
bool IsNullMarker(const Data& cell) {
  return cell.Kind() == DataKind::String && cell.ToString() == std::string_view("\0", 1);
}

// Of every run, as a table may outlive the run that made it: what the tables there are now have taken of the room.
std::atomic<std::size_t> recordBytesTaken = 0;

// The rows of the table that get a record: those that fit in the room left, which they take until the table goes.
int RowsWithinRoom(const RecordType& type, int rows) {
  const std::size_t each = type.RecordBytes() + RecordTable::BYTES_BESIDE_A_RECORD;
  const std::size_t taken = recordBytesTaken.load();
  constexpr std::size_t MOST = RecordTable::MOST_RECORD_BYTES;
  const std::size_t fitting = taken < MOST ? (MOST - taken) / each : 0;
  if (static_cast<std::size_t>(rows) <= fitting) return rows;
  Log::Warning(fmt::format("The table {} lists {} rows, and only its first {} fit in the room that records have",
                           type.TableName(), rows, fitting));
  return static_cast<int>(fitting);
}

}  // namespace

IdIndex::IdIndex() = default;
IdIndex::~IdIndex() = default;

void IdIndex::Set(std::size_t rows, const ModelPtr& record) {
  if (!slots) {
    // At most half full, so that a probe ends soon.
    const int bits = std::bit_width(std::max<std::size_t>(rows, 1)) + 1;
    slots = std::make_unique<Slot[]>(std::size_t{1} << bits);
    mask = (std::size_t{1} << bits) - 1;
    shift = 64 - bits;
  }
  std::size_t place = Home(record->Id);
  while (slots[place].record && slots[place].id != record->Id) place = (place + 1) & mask;
  slots[place] = {record->Id, record};
}

RecordTable::RecordTable(const RecordType& type, DataGrid sent) : type(type), grid(std::move(sent)), rows(RowsOnce()) {
  instances.resize(RowsWithinRoom(type, rows.empty() ? std::max(grid.Rows() - 1, 0) : std::ssize(rows)));
  takenBytes = instances.size() * (type.RecordBytes() + BYTES_BESIDE_A_RECORD);
  recordBytesTaken += takenBytes;
  if (grid.Rows() == 0) return;
  for (int column = 0; column < grid.Columns(); ++column) {
    columns.push_back(type.PropertyForKey(grid.At(0, column).ToString()));
  }
}

// A table names each record once, as a list from an answer does: a row that names an earlier row's id again is the
// server's fault or someone else's doing, and counted twice it would show a present or an item twice. The ids of a
// table mostly count up, which is told at one look each; only a table that does not is searched for repeats.
std::vector<int> RecordTable::RowsOnce() const {
  int idColumn = -1;
  for (int column = 0; grid.Rows() > 0 && column < grid.Columns(); ++column) {
    if (grid.At(0, column).ToString() == "id") idColumn = column;
  }
  if (idColumn < 0) return {};
  const auto idOf = [&](int row) -> OptionalId {
    const Data cell = grid.At(row, idColumn);
    return cell.Kind() == DataKind::Integer ? OptionalId(cell.ToLong()) : std::nullopt;
  };
  bool countsUp = true;
  std::int64_t last = std::numeric_limits<std::int64_t>::min();
  for (int row = 1; countsUp && row < grid.Rows(); ++row) {
    const OptionalId id = idOf(row);
    if (!id) continue;
    countsUp = *id > last;
    last = *id;
  }
  if (countsUp) return {};
  std::unordered_set<std::int64_t, IdHash> seen;
  std::vector<int> taken;
  for (int row = 1; row < grid.Rows(); ++row) {
    const OptionalId id = idOf(row);
    if (!id || seen.insert(*id).second) taken.push_back(row);
  }
  if (std::ssize(taken) == grid.Rows() - 1) return {};
  Log::Warning(fmt::format("The table {} names {} of its rows' ids again: those rows are passed over", type.TableName(),
                           grid.Rows() - 1 - std::ssize(taken)));
  return taken;
}

RecordTable::~RecordTable() { recordBytesTaken -= takenBytes; }

std::size_t RecordTable::RecordBytesTaken() { return recordBytesTaken.load(); }

void RecordTable::Reload(const RecordType& type, DataGrid grid) {
  type.CurrentTable() = std::make_shared<RecordTable>(type, std::move(grid));
}

const ModelPtr& RecordTable::Create(int position) {
  ModelPtr& instance = instances.at(position);
  if (instance) return instance;

  const std::shared_ptr<IModel> record = type.Create();
  for (int column = 0; column < std::ssize(columns); ++column) {
    if (!columns[column]) continue;
    const Data cell = grid.At(rows.empty() ? position + 1 : rows[position], column);
    if (IsNullMarker(cell)) continue;
    // A cell that its field cannot hold (a figure past the field's range, a text where a number goes) leaves the field
    // as a new record has it. Thrown on, it failed every later use of the table: one member's figure beyond any
    // player's put the player in no guild and kept the field's slimes away.
    try {
      RecordType::Set(*record, *columns[column], cell);
    } catch (const DataError& error) {
      if (!isCellRefused) {
        Log::Warning(fmt::format("The table {} has a cell of {} that its record cannot hold, left unset: {}",
                                 type.TableName(), columns[column]->name, error.what()));
      }
      isCellRefused = true;
    }
  }
  record->OnFilled();
  instance = record;
  index.Set(instances.size(), record);
  if (++created == Count()) grid = {};  // lets go of the answer that the cells lie in
  return instance;
}

const ModelPtr& RecordTable::Search(OptionalId id) {
  if (!id) return noRecord;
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
