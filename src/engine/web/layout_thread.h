#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/web/page_layout.h"

namespace olvane {

struct LayoutWork;

// One layout on a thread of its own. Letting it go tells the thread to stop at the next element it reaches, and does
// not wait for that: the reader's and the library's reading of a page cannot be stopped half-way, and a page as large
// as a page may be holds them for a fifth of a second. The thread's work and what it makes then wait for a later frame.
class LayoutThread {
 public:
  // Layouts let go and not yet ended that a new one waits for, so that pages opened and closed again and again hold no
  // more than a few pages' worth.
  static constexpr std::size_t MOST_LET_GO = 2;

  LayoutThread(std::function<PageLayout(const LayoutStop&)> work, double budgetSeconds);
  LayoutThread(const LayoutThread&) = delete;
  LayoutThread& operator=(const LayoutThread&) = delete;
  ~LayoutThread();

  bool IsDone() const;
  // Once done: the page, or the error that ended its layout.
  PageLayout Take();

  // The threads still at work, those let go too.
  static int Running();
  // The layouts let go whose threads have not ended yet, as a frame finds them.
  static std::size_t LetGoStillEnding();
  // Whether a new layout may begin: fewer than `MOST_LET_GO` are still ending.
  static bool MayStartAnother() { return LetGoStillEnding() < MOST_LET_GO; }

 private:
  std::shared_ptr<LayoutWork> shared;
};

}  // namespace olvane
