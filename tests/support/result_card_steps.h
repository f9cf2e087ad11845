#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/particles.h"
#include "engine/world3d/quad.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/overlays/result_card.h"
#include "shell/pages/base_page.h"
#include "shell/popups/base_popup.h"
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

// Taps `at` every tenth of a second (or at the `pace` given), from the last blow on, until the card has come and gone
// (or `seconds` pass).
inline CardUnderTaps TapEveryTenthThroughTheCard(Player& player, Vec2 at, const std::function<bool()>& card,
                                                 float seconds = 40, float pace = 0.1f) {
  CardUnderTaps seen;
  double came = 0;
  const double until = Clock::RealTime() + seconds;
  while (Clock::RealTime() < until) {
    player.TapAt(at).Wait(pace);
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

// The card stood to be read under a hand that never rested, and the tap after that dismissed it. Its words may come up
// a moment after the card, which counts its seconds from its coming.
inline void ExpectTheCardReadThenDismissed(const CardUnderTaps& card) {
  EXPECT_TRUE(card.seen) << "the card never came up";
  EXPECT_TRUE(card.gone) << "the taps never dismissed the card";
  EXPECT_GE(card.stood, ResultCard::READ_MOST_SECONDS - 1.5) << "a tap aimed at the battle took the card away unread";
  EXPECT_LE(card.stood, ResultCard::READ_MOST_SECONDS + 1.5) << "the card held on past the taps once it had been read";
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

// A reveal's sparkles and rays shine under its words: each word of the place where they shine, and each word of their
// page or popup that a spark or the rays' bright middle lies on, is drawn in front of them, so that no spark, ray or
// glow lies over a name, a figure, a prize or a title. A word is a label's text or a picture of words (a sprite or a
// quad of a "word_" picture), in the interface or in a 3D scene; one that a backdrop hides from the sparkles is none
// of theirs. Returns how many sparkles were seen.
inline int ExpectSparklesUnderTheWords(const std::string& where) {
  const auto stem = [](const std::string& sprite) { return sprite.substr(sprite.rfind('/') + 1); };
  struct Word {
    const SceneObject* object;
    std::string says;
    Rect shown;
  };
  std::vector<Word> words;
  const auto addPicture = [&](const SceneObject& object, const std::string& sprite) {
    if (stem(sprite).starts_with("word_") && Sight::Shows(object)) {
      words.push_back({&object, stem(sprite), Placement(object).VisibleBounds()});
    }
  };
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->PlainText().empty() || !Sight::Shows(*label->Object())) continue;
    words.push_back({label->Object().Get(), label->PlainText(), Placement(*label->Object()).VisibleBounds()});
  }
  for (const Ref<Sprite>& sprite : World::FindComponents<Sprite>()) addPicture(*sprite->Object(), sprite->SpriteName());
  for (const Ref<Quad>& quad : World::FindComponents<Quad>()) {
    if (quad->Enabled()) addPicture(*quad->Object(), quad->SpriteName());
  }
  // Backdrops: what hides all that lies behind it.
  std::vector<std::pair<Rect, Placement::DrawOrder>> backdrops;
  for (const Ref<Sprite>& sprite : World::FindComponents<Sprite>()) {
    const Placement placed(*sprite->Object());
    if (Sight::Shows(*sprite->Object()) && placed.Alpha() * sprite->GetColor().a >= 0.9f) {
      backdrops.emplace_back(placed.VisibleBounds(), placed.Order());
    }
  }
  const auto screenOf = [](const SceneObject& object) {
    const SceneObject* screen = &object;
    while (screen->ParentPointer() && !screen->Get<BasePage>() && !screen->Get<BasePopup>()) {
      screen = screen->ParentPointer();
    }
    return screen;
  };
  // Whether the word is one that the effect shows over, and so must stand in front of it.
  const auto isTheirs = [&](const SceneObject& effect, const Word& word) {
    if (!word.object->IsWithin(*screenOf(effect))) return false;
    const Placement::DrawOrder wordOrder = Placement(*word.object).Order(), effectOrder = Placement(effect).Order();
    return std::ranges::none_of(backdrops, [&](const auto& backdrop) {
      const auto& [area, order] = backdrop;
      return area.Intersect(word.shown) == word.shown && wordOrder < order && order < effectOrder;
    });
  };
  const auto expectInFront = [&](const SceneObject& effect, const Word& word) {
    EXPECT_GT(Placement(*word.object).Order(), Placement(effect).Order())
        << where << ": " << (effect.Id().empty() ? effect.Name() : effect.Id()) << " over " << word.says;
  };

  int seen = 0;
  for (const Ref<Particles>& sparkles : World::FindComponents<Particles>()) {
    const SceneObject& effect = *sparkles->Object();
    if (!effect.ActiveInHierarchy() || !effect.Parent()) continue;
    ++seen;
    const Ref<Camera> camera = Placement(effect).GetCamera();
    std::vector<Vec2> sparks;
    for (const Vec3 spark : sparkles->WorldPositions()) {
      if (camera) sparks.push_back(Vec2(camera->WorldToScreen(spark)));
    }
    for (const Word& word : words) {
      const bool beside = word.object->IsWithin(*effect.Parent());
      const bool under = std::ranges::any_of(sparks, [&](Vec2 spark) { return word.shown.Contains(spark); });
      if (beside || (under && isTheirs(effect, word))) expectInFront(effect, word);
    }
  }
  const auto expectRaysUnder = [&](const SceneObject& rays, const std::string& sprite) {
    if (stem(sprite) != "rays" || !Sight::Shows(rays)) return;
    const Rect all = Placement(rays).VisibleBounds();
    const Vec2 inset = all.Size() * 0.2f;
    const Rect middle{all.min + inset, all.max - inset};
    for (const Word& word : words) {
      if (!word.shown.Intersect(middle).Empty() && isTheirs(rays, word)) expectInFront(rays, word);
    }
  };
  for (const Ref<Sprite>& sprite : World::FindComponents<Sprite>())
    expectRaysUnder(*sprite->Object(), sprite->SpriteName());
  for (const Ref<Quad>& quad : World::FindComponents<Quad>()) {
    if (quad->Enabled()) expectRaysUnder(*quad->Object(), quad->SpriteName());
  }
  return seen;
}

}  // namespace olvane
