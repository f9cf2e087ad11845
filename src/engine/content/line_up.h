#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace olvane {

// Keeps a row or a column lined up after its template was laid out. When one of the children that the template put in
// it changes its size or its pivot (a text set later, a list that filled), it places them again, and fits its own box
// round them if the template left that to them. That happens once, after the frame's routines, and only for those that
// changed, so a page that holds still costs nothing. Children added later by code are left where code put them.
class LineUp : public Component {
  COMPONENT(LineUp, Component);

 public:
  struct Cell {
    Ref<SceneObject> object;
    Vec2 offset{0};
    // None for one in the flow.
    std::optional<Vec2> anchor;
    glm::bvec2 fills{false};
    // What a filling side leaves free.
    Vec2 leaves{0};
  };
  struct Plan {
    // 0 for a row, 1 for a column.
    int axis = 0;
    float gap = 0;
    Vec2 align{0.5f};
    bool spread = false;
    Vec2 paddingLow{0};
    Vec2 paddingHigh{0};
    // The sides of its own box that follow its children.
    glm::bvec2 fits{false};
    // Where its parent is no row or column: the spot of its box that stays put when it grows, its anchor or else the
    // side its children gather at. None when its pivot was given, which stays put by itself.
    std::optional<Vec2> keeps;
    std::vector<Cell> cells;
  };

  static void Keep(SceneObject& object, Plan plan);
  // A child of `parent` changed its box.
  static void NoteChildChanged(const SceneObject& parent);
  // Lines up again all that changed. The world calls it once a frame.
  static void RefreshChanged();

 protected:
  void OnResized() override;

 private:
  // The plan, which a clone takes over with its own children.
  class Kept : public ComponentPart {
   public:
    explicit Kept(Component* owner) : ComponentPart(owner) {}
    void CopyFrom(const ComponentPart& original, const Wiring& wiring) override;

    Plan plan;
  };

  void Note();
  void Refresh();
  void FitOwnBox();
  void ShareFilling() const;
  void PlaceCells() const;

  Kept kept{this};
  bool queued = false;
  bool refreshing = false;
};

}  // namespace olvane
