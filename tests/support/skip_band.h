#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// While an action plays, the chat's row stays open: the band that says a tap skips lies clear of its input and
// buttons, and a touch on each of them reaches it, not the cover that skips. The band lies clear of the log as well,
// whose rows the action's own lines come into. Says what is covered, or "" when nothing.
inline std::string WhatOfTheChatRowTheActionCovers() {
  const Ref<SceneObject> row = World::Find("chatBar");
  if (!row || !row->ActiveInHierarchy()) return "";
  const Ref<SceneObject> band = World::Find("SkipBand");
  Rect cover;
  if (band && band->ActiveInHierarchy()) {
    for (const Ref<Sprite>& part : band->GetAllInChildren<Sprite>()) {
      if (const Rect drawn = Placement(*part->Object()).Bounds(); drawn.Size().y >= 20) cover = drawn;
    }
  }
  if (const Ref<SceneObject> log = World::Find("scrollRootUIScrollView"); log && log->ActiveInHierarchy()) {
    const Rect shown = Placement(*log).Bounds();
    if (!shown.Intersect(cover).Empty()) {
      return "the log from " + std::to_string(shown.min.y) + " to " + std::to_string(shown.max.y) +
             " lies under the band from " + std::to_string(cover.min.y) + " to " + std::to_string(cover.max.y);
    }
  }
  for (const Ref<SceneObject>& control : row->Children()) {
    if (!control->ActiveInHierarchy()) continue;
    const Rect box = Placement(*control).Bounds();
    if (!box.Intersect(cover).Empty()) return control->Name() + " lies under the band";
    const Ref<TouchArea> taker = TouchArea::At(box.Center());
    if (!taker || !taker->Object()->IsWithin(*control)) {
      return control->Name() + " takes no touch" + (taker ? ": " + taker->Object()->Name() + " has it" : "");
    }
  }
  return "";
}

}  // namespace olvane
