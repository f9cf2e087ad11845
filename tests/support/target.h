#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"

namespace olvane {

class SceneObject;

// Names something on the screen by its text, its id, its name or its sprite.
//
//   "決定"    Target("row").Nth(2)    Target("受け取る").In("dailyTab")    Target("購入").Beside("回復薬")
class Target {
 public:
  Target(const char* key) : key(key) {}
  Target(std::string key) : key(std::move(key)) {}
  Target(const Ref<SceneObject>& object);

  // From 0, from the top down and then from left to right, scrolled out of view or not.
  Target Nth(int index) const;
  // Inside an object with that id or name.
  Target In(std::string parent) const;
  // The one that is nearest in the tree to that text: the button of the row that says so.
  Target Beside(std::string text) const;
  // By its whole text only, never by a longer one that holds it: a button, not a line of a log that names it.
  Target Whole() const;

  // The active objects that it names, in the order of `Nth`. With `partly`, also the labels that hold its text.
  std::vector<Ref<SceneObject>> Matches(bool partly = false) const;
  std::string ToString() const;

 private:
  bool Names(const SceneObject& object, bool partly) const;

  std::string key;
  std::optional<Ref<SceneObject>> only;
  std::optional<int> nth;
  std::string within;
  std::string beside;
  bool whole = false;
};

// What a player can make of an object.
namespace Sight {

// On the screen, not clipped away and not faded out.
bool Shows(const SceneObject& object);

// Where a finger would work the control that the object is, belongs to or holds; or else why none would.
struct Access {
  std::optional<Vec2> point;
  std::string obstacle;
};
Access AccessTo(const SceneObject& object);

}  // namespace Sight
}  // namespace olvane
