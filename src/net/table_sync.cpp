/*
 * Keeps the run's one TableSync: Use installs it, replacing any earlier one, and Current lends it
 * out by reference.
 */
#include "net/table_sync.h"

#include <stdexcept>

#include "base/per_run.h"

namespace olvane {
namespace {

PerRun<std::unique_ptr<TableSync>> current;

}  // namespace

TableSync& TableSync::Current() {
  if (!*current) throw std::logic_error("TableSync::Use has not been called");
  return **current;
}

void TableSync::Use(std::unique_ptr<TableSync> tables) { *current = std::move(tables); }

}  // namespace olvane
