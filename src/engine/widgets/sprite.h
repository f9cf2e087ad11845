#pragma once

#include <memory>
#include <string>

#include "base/enum.h"
#include "engine/scene/routine.h"
#include "engine/widgets/image_widget.h"

namespace olvane {

class Atlas;
struct AtlasSprite;

// Shows a sprite of an atlas; one that has a border is nine-sliced.
class Sprite : public ImageWidget {
  COMPONENT(Sprite, ImageWidget);

 public:
  // From the left, from the bottom, or clockwise from the top.
  NESTED_ENUM(Fill, Horizontal, Vertical, Radial);

  const std::string& SpriteName() const { return name; }
  // A name that no atlas has shows nothing: names are often made from the server's data. In a template it is an error.
  void SetSprite(std::string value);
  bool HasSprite() const { return sprite != nullptr; }
  // An atlas to look in before the registered ones, such as one packed at run time.
  void SetAtlas(std::shared_ptr<Atlas> value);
  // The atlas of the sprite shown.
  const std::shared_ptr<Atlas>& GetAtlas() const { return atlas; }
  void SetSliced(bool value) { sliced = value; }

  // How much of it shows, from 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  void SetFill(Fill direction, bool reverse = false);

  Vec2 NaturalSize() const override;
  void Draw(Canvas& canvas) override;

 protected:
  Vec2 SizeFor(Vec2 given) const override;
  void FitBox() override;
  void CopyFrom(const Component& original) override;

 private:
  void LookUp();
  bool IsSliced() const;
  Rect FilledPart(Rect area) const;
  void DrawSlices(Canvas& canvas, const Rect& area, const Rect& uv, float borderScale) const;
  void DrawRadial(Canvas& canvas, const Rect& area, const Rect& uv) const;

  // Drawing reads these.
  const AtlasSprite* sprite = nullptr;
  std::shared_ptr<Atlas> atlas;
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  bool fillReverse = false;
  bool sliced = true;

  std::string name;
  std::shared_ptr<Atlas> ownAtlas;
};

// Reads the pictures of the atlases that the sprites under `root` show, one atlas a frame: for a scene that is not
// shown yet, so that the frame that first shows it reads none.
Routine ReadAtlasesAhead(Ref<SceneObject> root, Inactive inactive = Inactive::Skip);
// And has their pixels made, waiting a while at most, so that the frame that first shows the sprites draws them all:
// pixels are otherwise made only once a frame has shown them blank. With `Inactive::Skip`, of the sprites shown, where
// `shownLater`, under `root`, counts as shown.
Routine MakeAtlasPicturesAhead(Ref<SceneObject> root, Inactive inactive = Inactive::Skip,
                               Ref<SceneObject> shownLater = {});

}  // namespace olvane
