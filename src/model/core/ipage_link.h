#pragma once

#include <string>

namespace olvane {

// Where a tap on a banner, a mission or a letter leads. A record derives from it and lists the two as its columns.
struct IPageLink {
  std::string PageName;  // the link key
  std::string LinkUrl;   // its parameter or address; may be empty
};

}  // namespace olvane
