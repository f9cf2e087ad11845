#include "net/request_ui.h"

#include <stdexcept>

#include "base/per_run.h"

namespace olvane {
namespace {

PerRun<std::unique_ptr<RequestUi>> current;

}  // namespace

RequestUi& RequestUi::Current() {
  if (!*current) throw std::logic_error("RequestUi::Use has not been called");
  return **current;
}

void RequestUi::Use(std::unique_ptr<RequestUi> ui) { *current = std::move(ui); }

}  // namespace olvane
