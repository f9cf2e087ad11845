#pragma once

#include <string>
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
  // Gives a rating label a gradation font, with digits no taller than the plain digits it had: the font marks a rating
  // that has reached the threshold by its colours, and a number beside a plain one stands level with it, not over it.
  static void SetGradationFont(const Ref<Label>& label, const std::string& font);

  // A gradation digit's height for a plain one's, at one font size: the sprites' digits stand taller.
  static constexpr float GRADATION_DIGITS_SCALE = 0.87f;
};

}  // namespace olvane
