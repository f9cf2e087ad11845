#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// While the band that says a tap skips an action shows, it hides the chat's row whole: no part of the input or of its
// buttons shows beside it or through it, as if they could be used. Says what shows, or "" when nothing does.
inline std::string WhatShowsOfTheChatRowBesideTheSkipBand() {
  const Ref<SceneObject> band = World::Find("SkipBand");
  if (!band || !band->ActiveInHierarchy()) return "";
  Rect cover;
  bool opaque = false;
  for (const Ref<Sprite>& part : band->GetAllInChildren<Sprite>()) {
    const Placement drawn(*part->Object());
    if (drawn.Bounds().Size().y < 20) continue;
    cover = drawn.Bounds();
    opaque = drawn.Alpha() > 0.99f;
  }
  const Ref<SceneObject> row = World::Find("chatBar");
  if (!row || !row->ActiveInHierarchy()) return "";
  for (const Ref<SceneObject>& control : row->Children()) {
    if (!control->ActiveInHierarchy()) continue;
    const Rect box = Placement(*control).Bounds();
    if (box.Intersect(cover).Empty()) continue;
    if (!opaque) return control->Name() + " shows through the band";
    if (!cover.Contains(box.min) || !cover.Contains(box.max)) return control->Name() + " shows beside the band";
  }
  return "";
}

}  // namespace olvane
