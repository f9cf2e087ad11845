#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "model/resources/movie.h"

namespace olvane {

// The root of a movie's template. Its animator is disabled until the start, and its last clip calls `EndEvent`.
class UnitMovieCtrl : public Component {
  COMPONENT(UnitMovieCtrl, Component);

 public:
  // The routine ends with the movie, and outlives this object.
  Routine StartUnitMovie(const Rec<Movie>& movie);
  // Opens the movie's link and destroys the object.
  void EndEvent();
  void SkipEvent() { EndEvent(); }

 private:
  bool m_IsPlay = false;
  Rec<Movie> m_Movie;
  std::string m_BGM;
  Wired<Animator> m_UnitMovieAnimator{this, "animator"};
};

}  // namespace olvane
