#pragma once

#include <optional>

#include "base/rec.h"
#include "net/data.h"

namespace olvane {

// One page of a list that the server sends in pages: `answer["guilds"].As<Pager<Guild>>()`. A missing one is empty.
template <class T>
struct Pager {
  RecList<T> List;
  int TotalPages = 0;
  int TotalCount = 0;
  int CurrentPage = 0;  // from 1

  static Pager FromData(const Data& data) {
    return {data["list"].AsList<T>(), data["total_pages"].ToInt(), data["total_count"].ToInt(),
            data["current_page"].ToInt()};
  }

  bool IsFirstPage() const { return CurrentPage == 1; }
  bool IsLastPage() const { return CurrentPage >= TotalPages; }
  std::optional<int> NextPage() const { return IsLastPage() ? std::nullopt : std::optional(CurrentPage + 1); }
  std::optional<int> PrevPage() const { return IsFirstPage() ? std::nullopt : std::optional(CurrentPage - 1); }
};

}  // namespace olvane
