#pragma once

#include "net/table_sync.h"

namespace olvane {

// Joins the request road to the model loader and its cache.
class ModelTableSync final : public TableSync {
 public:
  std::vector<std::pair<std::string, std::string>> LoadedVersions() override;
  AnswerDecoder Decoder(std::size_t maxValues) override;
  std::optional<Data> Receive(DecodedAnswer decoded) override;
};

}  // namespace olvane
