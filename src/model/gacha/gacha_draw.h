#pragma once

#include <string>

#include "base/rec.h"
#include "net/data.h"

namespace olvane {

struct Gacha;

// A draw that the server has answered, on its way through its presentations to its result page.
struct GachaDraw {
  // The draw's answer.
  Data answer;
  // The address of the draw's result page.
  std::string url;
  // What was drawn from, when known.
  Rec<Gacha> gacha;
};

}  // namespace olvane
