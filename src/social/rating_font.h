#pragma once

#include <string_view>

#include "base/ref.h"

namespace olvane {

class Label;

// A page whose rating numbers take a gradation font once they reach the term's threshold.
class IRatingFontPage {
 public:
  virtual ~IRatingFontPage() = default;
  // The font template for its ratings.
  virtual std::string_view RatingFontPath() const = 0;
};

struct RatingFont {
  // Gives the label the current page's gradation font when the rating has reached the current term's threshold. On a
  // page without one, and with no term in force, the label keeps its font.
  static void ChangeFont(int rating, const Ref<Label>& label);
};

}  // namespace olvane
