#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

class Animator;
class Label;
class Picture;
class Sprite;
class TouchArea;
class Drawable;
class Widget;
struct DragonBattleMap;
struct DragonBattleMapSchedule;

// The world map behind the stages: one set of objects for each time of day, and the land that pans to the centred
// stage's place.
class MapController : public Component {
  COMPONENT(MapController, Component);

 public:
  // To the place of an area's `MapPos`.
  void MoveTo(int positionIndex);
  // The spot of an area's id; an id beyond the spots lights none.
  void SetBattleSpotActive(int spotIndex, bool active);
  Vec2 Offset() const;

 private:
  void Start() override;
  Routine MoveImpl(Vec3 target);

  WiredList<SceneObject> DayTimeSceneObjects{this, "DayTimeSceneObjects"};
  WiredList<SceneObject> EveningTimeSceneObjects{this, "EveningTimeSceneObjects"};
  WiredList<SceneObject> NightTimeSceneObjects{this, "NightTimeSceneObjects"};
  WiredList<SceneObject> MapObjects{this, "MapObjects"};
  // Each marks, by its own local position, where the land goes for one place.
  WiredList<SceneObject> StagePositions{this, "StagePositions"};
  WiredList<SceneObject> BattleSpots{this, "BattleSpots"};
  float TransitionTime = 0.5f;
  Routine moving;
};

// One dot of the row under the stages.
class MapIndicator : public Component {
  COMPONENT(MapIndicator, Component);

 public:
  void Init(int number) { pageNumber = number; }
  void Apply(int centred);

 private:
  Wired<SceneObject> PageOnSprite{this, "PageOnSprite"};
  Wired<SceneObject> PageOffScript{this, "PageOffScript"};
  int pageNumber = 0;
};

// One area's button on the carousel: its picture, schedule and term, and a balloon for a guerrilla or a featured
// dragon. It grows and dims with its distance from the centre. The cards beside the centre lie half under it, so
// their words would stand cut: the name, the term and the balloons fade out as a card leaves the centre.
class StageButton : public Component {
  COMPONENT(StageButton, Component);

 public:
  static constexpr float LINE_WIDTH = 120;
  static constexpr float MOVE_TIME = 0.2f;

  // `position` is its place on the line, from the centred area; `mapAnswer` the map's answer, with its guerrillas.
  void Init(Rec<DragonBattleMap> area, float position, const Data& mapAnswer);
  void SetNextLinePosition(float position);
  // The carousel is being dragged by `distance` (in units of 480 pixels).
  void MoveLinePosition(float distance);
  void Tapped();
  void Swiped();
  void OnTapReleased();

  float LinePosition() const { return linePosition; }
  // Whether its card lies under a point of the screen.
  bool Covers(Vec2 screen) const;
  const Rec<DragonBattleMap>& Map() const { return dragonBattleMap; }

 private:
  void place(float position);
  void ApplyScale();
  void ApplyDepth(float position);
  void tint();
  void ShowGuerrillaBalloon();
  void ShowPickedUpBalloon();
  Routine MoveImpl();
  Routine GrowImpl();
  Routine ShrinkImpl();
  Routine LoadPictures();

  Wired<Label> StageName{this, "StageName"};
  Wired<Label> TimeLabel{this, "TimeLabel"};
  Wired<Widget> CentreTexts{this, "CentreTexts"};
  Wired<Picture> FieldPictTexture{this, "FieldPictTexture"};
  WiredList<Sprite> SpritesForColorTint{this, "SpritesForColorTint"};
  WiredList<Picture> TexturesForColorTint{this, "TexturesForColorTint", Need::Optional};
  WiredList<Label> LabelsForColorTint{this, "LabelsForColorTint", Need::Optional};
  float ColorFadeStep = 0.3f;
  Wired<Sprite> PickedUpBalloon{this, "PickedUpBalloon"};
  Wired<Sprite> PickedUpLabel{this, "PickedUpLabel"};
  Wired<Picture> PickedUpDragonTexture{this, "PickedUpDragonTexture"};
  Wired<SceneObject> GuerrillaBalloon{this, "GuerrillaBalloon"};
  Wired<Picture> GuerrillaDragonTexture{this, "GuerrillaDragonTexture"};
  Wired<Label> GuerrillaDragonStockLabel{this, "GuerrillaDragonStockLabel"};
  Wired<SceneObject> RemainLabelObjLeft{this, "RemainLabelObjLeft"};
  Wired<SceneObject> RemainLabelObjRight{this, "RemainLabelObjRight"};
  float RemainTextSpacing = 16;
  Wired<SceneObject> HighCost{this, "HighCost"};
  WiredList<Drawable> PanelsForChangingDepth{this, "PanelsForChangingDepth"};

  Rec<DragonBattleMap> dragonBattleMap;
  Rec<DragonBattleMapSchedule> schedule;
  Data data;
  float linePosition = 0;
  float nextLinePosition = 0;
  float additionalExtRate = 0;
  bool isRunningTapAction = false;
  bool isExistGuerilla = false;
  Routine movingCoroutine;
  Rec<struct Dragon> guerrillaDragon;
  Rec<struct Dragon> pickedUpDragon;
};

// The carousel of the open areas over the world map, with arrows, page dots and the cost of a search on the centred
// area. The centred stage is kept for the next visit.
class StageSelectButtonsController : public Component, public TouchListener {
  COMPONENT(StageSelectButtonsController, Component);

 public:
  static constexpr float DRAG_PIXELS = 480;
  static constexpr float DRAG_UNITS = 100;
  static constexpr float SWIPE_THRESHOLD = 0.3f;

  // `data` is the map's answer, with its guerrillas.
  void Init(Ref<MapController> worldMap, const Data& data);
  // Into the open areas; -1 when none is open.
  static int StageNumber();
  void OnClickLeftButton() { moveStageButton(false); }
  void OnClickRightButton() { moveStageButton(true); }

  void OnPress(bool down) override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;
  void OnClick() override;

 private:
  void OnEnable() override;
  void moveStageButton(bool right);
  void MoveStageTo(int number);
  void settle();
  void ApplyArrows();
  void ApplyIndicators();
  void ApplyRequiredMp();
  void FingerUp();
  Ref<StageButton> centred() const;
  // The front-most card under the finger, or the centred one where none lies.
  Ref<StageButton> PressedAt(Vec2 screen) const;

  Template StageSelectButtonTemplate;
  Template MapIndicatorTemplate;
  Wired<Label> RequiredMPLabel{this, "RequiredMPLabel"};
  Wired<TouchArea> LeftButtonCollider{this, "LeftButtonCollider"};
  Wired<TouchArea> RightButtonCollider{this, "RightButtonCollider"};
  WiredList<Animator> StageInfoObjects{this, "StageInfoObjects"};
  Wired<SceneObject> ButtonRoot{this, "ButtonRoot"};
  Wired<SceneObject> IndicatorRoot{this, "IndicatorRoot"};
  float IndicatorSpacing = 28;
  float IndicatorVerticalPos = 0;

  int maxStageNumber = 0;
  std::vector<Ref<StageButton>> stageButtonList;
  std::vector<Ref<MapIndicator>> indicators;
  Ref<MapController> map;
  Vec2 startPos{0};
  bool wasDragging = false;
  float delta = 0;
  bool fingerDown = false;
  Ref<StageButton> pressed;
};

}  // namespace olvane
