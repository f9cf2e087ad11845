#pragma once

#include <optional>

#include "base/rec.h"
#include "net/data.h"

namespace olvane {

// The figures of a page that the server sends, read as the page's own rows and counts can hold them.
struct PageFigures {
  // The most pages of a list that the game believes an answer about, many times the longest list a player has.
  static constexpr int MOST_PAGES = 1000;

  int totalPages = 0;
  int totalCount = 0;
  int currentPage = 1;

  // A count below 0 reads as none and one past what an `int` holds as its most; no list has more pages than rows,
  // pages past `MOST_PAGES` or a page from 1 past its last: the footer offers no page the list cannot have.
  static PageFigures Of(const Data& data);
};

// One page of a list that the server sends in pages: `answer["guilds"].As<Pager<Guild>>()`. A missing one is empty.
template <class T>
struct Pager {
  RecList<T> List;
  int TotalPages = 0;
  int TotalCount = 0;
  int CurrentPage = 0;  // from 1

  static Pager FromData(const Data& data) {
    const PageFigures figures = PageFigures::Of(data);
    return {data["list"].AsList<T>(), figures.totalPages, figures.totalCount, figures.currentPage};
  }

  bool IsFirstPage() const { return CurrentPage == 1; }
  bool IsLastPage() const { return CurrentPage >= TotalPages; }
  std::optional<int> NextPage() const { return IsLastPage() ? std::nullopt : std::optional(CurrentPage + 1); }
  std::optional<int> PrevPage() const { return IsFirstPage() ? std::nullopt : std::optional(CurrentPage - 1); }
};

}  // namespace olvane
