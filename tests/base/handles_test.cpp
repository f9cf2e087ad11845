/*
 * Checks what outlives what: references to destroyed objects, callbacks bound to them, and state
 * that lasts for one run. It also covers the names of enum values and the conversion between Euler
 * angles and rotations.
 */
#include <gtest/gtest.h>

#include "base/bind.h"
#include "base/enum.h"
#include "base/geometry.h"
#include "base/per_run.h"
#include "base/rec.h"
#include "base/ref.h"

namespace olvane {
namespace {

struct Thing : Destroyable {
  using Destroyable::MarkDestroyed;
  // Huge follows Large as 0x11. Default shares the value 0 with Small, and a value's name is the
  // first one declared for it.
  NESTED_ENUM(Kind, None = -1, Small, Large = 0x10, Huge, Default = Small);
  int Add(int a, int b) { return total += a + b; }
  int total = 0;
};

TEST(Handles, ARefReadsNullOnceDestroyedWhileABoundCallbackStillRuns) {
  auto thing = std::make_shared<Thing>();
  const Ref<Thing> ref = thing.get();
  const std::function<int(int)> callback = Bind(thing.get(), &Thing::Add, 40);

  thing->MarkDestroyed();
  thing.reset();

  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->total++, NullReferenceError);
  // No shared pointer is left in the test, so the callback itself has to keep the object alive. It
  // adds the bound 40 and the passed 2 to a total still at 0.
  EXPECT_EQ(callback(2), 42);
  EXPECT_THROW(*Rec<struct NeverDefined>(), NullReferenceError);
}

TEST(Handles, PerRunStateEndsWithTheRun) {
  static PerRun<int> counter;
  ++*counter;
  EndRun();
  EXPECT_EQ(*counter, 0);
}

TEST(Enums, KnowTheirNames) {
  EXPECT_EQ(EnumName(Thing::Kind::Huge), "Huge");
  EXPECT_EQ(EnumName(Thing::Kind::Default), "Small");
  EXPECT_EQ(EnumName(Thing::Kind{7}), "7");
  EXPECT_EQ(ParseEnum<Thing::Kind>("None"), Thing::Kind::None);
  EXPECT_EQ(ParseEnum<Thing::Kind>("none"), std::nullopt);
}

TEST(Geometry, EulerAnglesSurviveARoundTrip) {
  const Vec3 angles{20, 250, 100};
  EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
}

}  // namespace
}  // namespace olvane
