#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/controls/button.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/world3d/particles.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/overlays/result_card.h"
#include "tests/support/player.h"
#include "tests/support/target.h"

namespace olvane {

// How a battle's result card stood under a player who goes on tapping at a fast beat.
struct CardUnderTaps {
  // Seconds in sight from the first frame that showed the card to the first that did not.
  double stood = 0;
  bool seen = false;
  bool gone = false;
};

// Taps `at` every tenth of a second, from the last blow on, until the card has come and gone (or `seconds` pass).
inline CardUnderTaps TapEveryTenthThroughTheCard(Player& player, Vec2 at, const std::function<bool()>& card,
                                                 float seconds = 40) {
  CardUnderTaps seen;
  double came = 0;
  const double until = Clock::RealTime() + seconds;
  while (Clock::RealTime() < until) {
    player.TapAt(at).Wait(0.1f);
    const bool shows = card();
    if (shows && !seen.seen) {
      seen.seen = true;
      came = Clock::SeenTime();
    }
    if (seen.seen && !shows) {
      seen.stood = Clock::SeenTime() - came;
      seen.gone = true;
      return seen;
    }
  }
  if (seen.seen) seen.stood = Clock::SeenTime() - came;
  return seen;
}

// The card stood to be read, and the tap after that dismissed it.
inline void ExpectTheCardReadThenDismissed(const CardUnderTaps& card) {
  EXPECT_TRUE(card.seen) << "the card never came up";
  EXPECT_TRUE(card.gone) << "the taps never dismissed the card";
  EXPECT_GE(card.stood, ResultCard::READ_SECONDS - 0.15) << "a tap aimed at the battle took the card away unread";
  EXPECT_LE(card.stood, ResultCard::READ_SECONDS + 1.5) << "the card held on past the taps once it had been read";
}

// A result at rest shows its buttons whole: each stands above the footer (the screen's foot where no footer shows), or
// wholly under that edge where a scroll brings it, and none is cut in two by it. Returns the buttons seen whole above.
inline int ExpectButtonsWholeAboveTheFooter(const std::string& where) {
  const Ref<CommonFooterCtrl> footer = CommonFooterCtrl::INSTANCE();
  const bool footerShows = footer && footer->Object()->ActiveInHierarchy() && Sight::Shows(*footer->Object());
  const float edge = footerShows ? Placement(*footer->Object()).Bounds().max.y : 0;
  int whole = 0;
  for (const Ref<Button>& button : World::FindComponents<Button>()) {
    const SceneObject& object = *button->Object();
    if (!object.ActiveInHierarchy() || (footerShows && object.IsWithin(*footer->Object()))) continue;
    const Rect bounds = Placement(object).Bounds();
    if (bounds.Empty() || Placement(object).Clip().Intersect(bounds).Empty()) continue;
    EXPECT_FALSE(bounds.min.y < edge - 1 && bounds.max.y > edge + 1)
        << where << ": " << (footerShows ? "the footer" : "the screen's foot") << " cuts " << object.Name();
    if (bounds.min.y >= edge - 1) ++whole;
  }
  return whole;
}

// A reveal's sparkles shine under its words: each word of the place where they shine is drawn in front of them, so that
// no spark or glow lies over a name, a figure or a prize. Returns how many sparkles were seen.
inline int ExpectSparklesUnderTheWords(const std::string& where) {
  int seen = 0;
  for (const Ref<Particles>& sparkles : World::FindComponents<Particles>()) {
    if (!sparkles->Object()->ActiveInHierarchy() || !sparkles->Object()->Parent()) continue;
    ++seen;
    const Placement::DrawOrder under = Placement(*sparkles->Object()).Order();
    for (const Ref<Label>& word : sparkles->Object()->Parent()->GetAllInChildren<Label>()) {
      if (word->PlainText().empty() || !Sight::Shows(*word->Object())) continue;
      EXPECT_GT(Placement(*word->Object()).Order(), under)
          << where << ": " << sparkles->Object()->Id() << " over " << word->PlainText();
    }
  }
  return seen;
}

}  // namespace olvane
