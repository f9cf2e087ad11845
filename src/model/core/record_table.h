#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/core/imodel.h"
#include "net/data.h"

namespace olvane {

struct RecordProperty;

// One version of a server table, whatever its class. A row becomes a record when it is first used.
class RecordTable {
 public:
  RecordTable(const RecordType& type, DataGrid grid);
  ~RecordTable();

  // Empty until the first `Reload`.
  static const std::shared_ptr<RecordTable>& Current(const RecordType& type);
  static void Reload(const RecordType& type, DataGrid grid);

  int Count() const { return static_cast<int>(instances.size()); }
  // How many rows have become records.
  int CreatedCount() const { return created; }

  const ModelPtr& Create(int position);
  const ModelPtr& Find(OptionalId id);
  const std::vector<ModelPtr>& All();
  // The records whose id column of that name holds `id`, in table order.
  const std::vector<ModelPtr>& Many(std::string_view column, OptionalId id);

 private:
  using Groups = std::unordered_map<std::int64_t, std::vector<ModelPtr>>;

  const RecordType& type;
  DataGrid grid;
  std::vector<const RecordProperty*> columns;  // null where the class does not know the column
  std::vector<ModelPtr> instances;
  int created = 0;
  int searched = 0;  // the rows before this one are all in the index, so no miss is searched twice
  std::unordered_map<std::int64_t, ModelPtr> index;
  std::unordered_map<const RecordProperty*, Groups> references;
};

}  // namespace olvane
