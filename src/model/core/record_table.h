#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/id_hash.h"
#include "model/core/imodel.h"
#include "model/core/record_type.h"
#include "net/data.h"

namespace olvane {

struct RecordProperty;

// The made records of a table by id, in one flat block: a look-up reads a slot and then the record, with no chain of
// nodes between. It holds at most one entry for each row, so its room is fixed when the first arrives, and what `Find`
// hands out stays where it is.
class IdIndex {
 public:
  IdIndex();
  ~IdIndex();
  IdIndex(const IdIndex&) = delete;
  IdIndex& operator=(const IdIndex&) = delete;

  // The record of that id, or null. Inline, since it is most of every `Find`.
  const ModelPtr* Find(std::int64_t id) const {
    if (!slots) return nullptr;
    for (std::size_t place = Home(id);; place = (place + 1) & mask) {
      const Slot& slot = slots[place];
      if (!slot.record) return nullptr;
      if (slot.id == id) return &slot.record;
    }
  }

  // Enters a record in place of one with the same id, in a table of that many rows.
  void Set(std::size_t rows, const ModelPtr& record);

 private:
  // The id beside the record, so that a look-up reads one slot and then only the record that it finds.
  struct Slot {
    std::int64_t id = 0;
    ModelPtr record;  // null while the slot is free
  };

  // From the high bits of the mix, which spreads ids that count up by any step over the whole block, and ids that the
  // server chose to meet on one slot as well.
  std::size_t Home(std::int64_t id) const { return static_cast<std::size_t>(MixId(id) >> shift); }

  std::unique_ptr<Slot[]> slots;
  std::size_t mask = 0;
  int shift = 64;
};

// One version of a server table, whatever its class. A row becomes a record when it is first used.
class RecordTable {
 public:
  // What the records of all the tables held may take in all, and what each takes beside itself: its handle, its
  // slot in the index and what its allocation costs. A row of a table is a few bytes of an answer, and its record
  // hundreds, so that an answer of a few megabytes that listed only ids made gigabytes of records. Far more than every
  // table of the game's takes.
  static constexpr std::size_t MOST_RECORD_BYTES = std::size_t{256} << 20;
  static constexpr std::size_t BYTES_BESIDE_A_RECORD = 96;
  // What the tables there are now have taken of that room.
  static std::size_t RecordBytesTaken();

  RecordTable(const RecordType& type, DataGrid grid);
  ~RecordTable();

  // Empty until the first `Reload`.
  static const std::shared_ptr<RecordTable>& Current(const RecordType& type) {
    const std::shared_ptr<RecordTable>& table = type.CurrentTable();
    if (!table) [[unlikely]]
      Reload(type, {});
    return table;
  }
  static void Reload(const RecordType& type, DataGrid grid);

  int Count() const { return static_cast<int>(instances.size()); }
  // How many rows have become records.
  int CreatedCount() const { return created; }

  const ModelPtr& Create(int position);
  const ModelPtr& Find(OptionalId id) {
    const ModelPtr* known = id ? index.Find(*id) : nullptr;
    return known ? *known : Search(id);
  }
  const std::vector<ModelPtr>& All();
  // The records whose id column of that name holds `id`, in table order.
  const std::vector<ModelPtr>& Many(std::string_view column, OptionalId id);

 private:
  using Groups = std::unordered_map<std::int64_t, std::vector<ModelPtr>, IdHash>;

  // Makes records up to the one with that id.
  const ModelPtr& Search(OptionalId id);
  // The rows of the grid that become records, in order, where a row names the id of an earlier one, which is passed
  // over; none where every row names its own.
  std::vector<int> RowsOnce() const;

  const RecordType& type;
  DataGrid grid;
  std::vector<const RecordProperty*> columns;  // null where the class does not know the column
  std::vector<int> rows;                       // the grid's row of each record, where not all rows are taken
  std::vector<ModelPtr> instances;
  int created = 0;
  // Of the room that the records of all tables share.
  std::size_t takenBytes = 0;
  int searched = 0;            // the rows before this one are all in the index, so no miss is searched twice
  bool isCellRefused = false;  // said once a table
  IdIndex index;
  std::unordered_map<const RecordProperty*, Groups> references;
};

}  // namespace olvane
