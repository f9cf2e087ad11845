#pragma once

#include "engine/content/template.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class MovieIntroduceNewUnitsPage;
struct Movie;

template <>
struct ScreenOf<MovieIntroduceNewUnitsPage> {
  static constexpr char PATH[] = "Prefab/Page/MovieIntroduceNewUnitsPage";
  static constexpr char SCENE[] = "MovieIntroduceNewUnit";
  struct Args {
    Rec<Movie> movie;
    // The movie's own template, from its bundle.
    Template asset;
  };
};

}  // namespace olvane
