#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The outcome of one step of a quest.
struct QuestStep : Record<QuestStep> {
  int Progress = 0;
  int Penny = 0;
  std::optional<int> Ap;
  std::optional<int> Stamina;
  std::optional<int> Gachap;
  std::optional<int> CardId;
};

}  // namespace olvane
