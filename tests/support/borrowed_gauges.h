#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/format.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/labels/sprite_label.h"
#include "tests/support/player.h"

namespace olvane {

// The battle's HP and AP gauges as the popup that borrows them shows them: the player's values as they stand, on the
// screen, nothing of the popup drawn over them, and they (and the battle's time) clear of the popup's title.
// `underTheTime`: a window over which the battle shows its time, the skills' and the dragon break's.
inline void ExpectBorrowedGauges(Player& player, const Target& popup, bool underTheTime = false) {
  const Ref<SceneObject> window = player.Find(popup);
  const Ref<SceneObject> gauges = player.Find("Gauges");
  ASSERT_TRUE(gauges->IsWithin(*window)) << "the gauges stay on the page";
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const auto text = [&](const char* id) { return player.Find(id)->Get<SpriteLabel>()->Text(); };
  const std::string hp = Format("{0:#,0}/{1:#,0}", state->HitPoint, state->MaxHitPoint);
  const std::string ap = Format("{0}/", state->ActionPoint);
  player.WaitFor([&] { return text("HpValue") == hp && text("ApValue").starts_with(ap); }, 3);
  // Each figure begins after its bar, with room between them: the drawn digits, not the label's origin.
  for (const auto& [value, bar] : {std::pair{"HpValue", "HpProgress"}, std::pair{"ApValue", "ApProgress"}}) {
    float firstDigit = 720;
    for (const Ref<Sprite>& digit : player.Find(value)->GetAllInChildren<Sprite>()) {
      if (digit->Object()->ActiveInHierarchy() && !digit->SpriteName().empty()) {
        firstDigit = std::min(firstDigit, Placement(*digit->Object()).Bounds().min.x);
      }
    }
    EXPECT_GE(firstDigit, Placement(*player.Find(bar)).Bounds().max.x + 6) << value << " touches its bar";
  }
  // The faint's words, while they show, lie on the HP bar that the faint emptied, and on nothing else.
  if (const Ref<SceneObject> stun = World::Find("GaugeStunLabel"); stun && stun->ActiveInHierarchy()) {
    const Rect words = Placement(*stun).Bounds();
    const Rect bar = Placement(*player.Find("HpProgress")).Bounds();
    const bool onTheBar = words.min.x >= bar.min.x && words.max.x <= bar.max.x && bar.min.y <= words.Center().y &&
                          words.Center().y <= bar.max.y;
    EXPECT_TRUE(onTheBar) << "the faint's words stand off the HP bar";
  }
  const Rect screen{{0, 0}, {720, 1280}};
  for (const char* part : {"HpValue", "ApValue", "HpProgress", "ApProgress"}) {
    const Placement gauge(*player.Find(part));
    const Rect shown = gauge.Bounds();
    EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << part;
    for (const Ref<Widget>& widget : window->GetAllInChildren<Widget>()) {
      if (!widget->Enabled() || widget->Object()->IsWithin(*gauges)) continue;
      const Placement over(*widget->Object());
      if (over.Alpha() <= 0 || !(gauge.Order() < over.Order())) continue;
      EXPECT_TRUE(shown.Intersect(over.Bounds()).Empty())
          << part << " lies under " << widget->Object()->Name() << " of " << widget->Object()->Parent()->Name();
    }
  }
  // A window under the battle's time keeps them below it, off the guilds' names and points that it dims.
  if (underTheTime) {
    Rect strip = Placement(*player.Find("HpValue")).Bounds();
    for (const char* part : {"ApValue", "HpProgress", "ApProgress"}) {
      const Rect more = Placement(*player.Find(part)).Bounds();
      strip = {{std::min(strip.min.x, more.min.x), std::min(strip.min.y, more.min.y)},
               {std::max(strip.max.x, more.max.x), std::max(strip.max.y, more.max.y)}};
    }
    for (const char* header : {"_GuildNameLabel", "_EnemyGuildNameLabel", "AsyncPlayerBP", "AsyncEnemyBP"}) {
      const Ref<SceneObject> named = World::Find(header);
      if (!named || !named->ActiveInHierarchy()) continue;
      for (const Ref<Widget>& drawn : named->GetAllInChildren<Widget>()) {
        if (!drawn->Object()->ActiveInHierarchy()) continue;
        EXPECT_TRUE(strip.Intersect(Placement(*drawn->Object()).Bounds()).Empty())
            << "the HP/AP strip lies over " << header;
      }
    }
  }
  std::vector<Ref<SceneObject>> above = {player.Find("Gauges")};
  if (const Ref<SceneObject> time = World::Find("TimesRoot"); underTheTime && time) above.push_back(time);
  for (const Ref<Sprite>& title : window->GetAllInChildren<Sprite>()) {
    if (title->SpriteName() != "ribbon" || !title->Object()->ActiveInHierarchy()) continue;
    const Placement ribbon(*title->Object());
    for (const Ref<SceneObject>& shown : above) {
      for (const Ref<Widget>& part : shown->GetAllInChildren<Widget>()) {
        const Placement drawn(*part->Object());
        if (!part->Object()->ActiveInHierarchy() || drawn.Alpha() <= 0) continue;
        EXPECT_TRUE(drawn.Bounds().Intersect(ribbon.Bounds()).Empty())
            << shown->Name() << "'s " << part->Object()->Name() << " lies on the title";
      }
    }
  }
}

}  // namespace olvane
