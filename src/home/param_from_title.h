#pragma once

namespace olvane {

// What the title tells the home page, under this key of its parameters.
struct ParamFromTitle {
  static constexpr char KEY[] = "ParamFromTitle";

  // The player has been removed from their guild since their last visit.
  bool IsGuildResign = false;
};

}  // namespace olvane
