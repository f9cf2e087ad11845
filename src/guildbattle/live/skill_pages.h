#pragma once

#include <vector>

#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

struct Skill;

// The pages of one skill kind in the skill popups, one shown at a time, with the page indicator's "Current" and
// "Max".
class SkillPages {
 public:
  void Add(const Ref<SceneObject>& page) { pages.push_back(page); }
  int Count() const { return static_cast<int>(pages.size()); }
  void SetLabel(const Ref<SceneObject>& indicator) { pageLabel = indicator; }
  void ShowFirst() {
    page = 0;
    Show();
  }
  // Round from the last page to the first and back.
  void Turn(int step);

 private:
  void Show();

  std::vector<Ref<SceneObject>> pages;
  Ref<SceneObject> pageLabel;
  int page = 0;
};

// The skill's name on an item, with its resonance mark just after the name.
void ShowSkillName(const Ref<SceneObject>& item, const Skill& skill);

}  // namespace olvane
