#pragma once

#include "net/table_sync.h"

namespace olvane {

// Joins the request road to the model loader and its cache.
class ModelTableSync final : public TableSync {
 public:
  std::vector<std::pair<std::string, std::string>> LoadedVersions() override;
  std::optional<Data> Receive(std::string body) override;
};

}  // namespace olvane
