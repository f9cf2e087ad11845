#include <algorithm>
#include <optional>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "model/preferences/setting.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/tutorial/tutorial_block.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_script.h"

namespace olvane {
namespace {

// The arrow's art has its tip this far below the arrow's place; the tip comes a little into the control's top edge,
// however tall the control is. A control of no size of its own has the arrow this far above its middle.
constexpr float ARROW_TIP_BELOW = 104;
constexpr float ARROW_TIP_INTO = 12;
constexpr float ARROW_ABOVE_A_POINT = 150;
// The hint that answers a tap off the pointed control stands under it, or this far above the arrow, and this far from
// the control and from the screen's edges.
constexpr float HINT_ABOVE_ARROW = 120;
constexpr float HINT_MARGIN = 16;
constexpr Vec2 HINT_HALF{210, 32};
constexpr float HINT_SECONDS = 2.5f;
// How far apart the places are that the hint tries, clear of the controls: fine enough to find the gap between two
// rows of faces and their gauges.
constexpr float HINT_STEP = 8;
// The largest picture that the hint keeps clear of, as of a face or an icon.
constexpr Vec2 FACE_AT_MOST{240, 240};
// How long a line's control may take to come to rest before it is pointed at where it stands.
constexpr float SETTLE_LIMIT = 1.0f;

// A window's frame is the largest picture of a popup, at least this large; the hint keeps off its edge, this thick.
constexpr Vec2 FRAME_AT_LEAST{360, 240};
constexpr float FRAME_EDGE = 24;

// The frame of each popup in sight.
std::vector<Rect> PopupFrames() {
  std::vector<Rect> frames;
  for (const Ref<BasePopup>& popup : World::FindComponents<BasePopup>()) {
    if (!popup->Object()->ActiveInHierarchy()) continue;
    Rect largest;
    for (const Ref<Sprite>& picture : popup->Object()->GetAllInChildren<Sprite>()) {
      if (!picture->Object()->ActiveInHierarchy()) continue;
      const Rect box = Placement(*picture->Object()).VisibleBounds();
      if (box.Size().x < FRAME_AT_LEAST.x || box.Size().y < FRAME_AT_LEAST.y) continue;
      if (largest.Empty() || box.Size().x * box.Size().y > largest.Size().x * largest.Size().y) largest = box;
    }
    if (!largest.Empty()) frames.push_back(largest);
  }
  return frames;
}

// The four edges of a frame.
std::vector<Rect> EdgesOf(const Rect& frame) {
  const Vec2 lo = frame.min;
  const Vec2 hi = frame.max;
  return {Rect{lo, {hi.x, lo.y + FRAME_EDGE}}, Rect{{lo.x, hi.y - FRAME_EDGE}, hi}, Rect{lo, {lo.x + FRAME_EDGE, hi.y}},
          Rect{{hi.x - FRAME_EDGE, lo.y}, hi}};
}

// The nearest plate that holds `words` and no more than `largest`: the box they are read in.
Ref<SceneObject> PlateOf(const Ref<SceneObject>& words, Vec2 largest) {
  const Rect inside = Placement(*words).VisibleBounds();
  for (Ref<SceneObject> above = words->Parent(); above; above = above->Parent()) {
    if (!above->Get<Sprite>()) continue;
    const Rect box = Placement(*above).VisibleBounds();
    if (box.Size().x >= largest.x || box.Size().y >= largest.y) return nullptr;
    if (!box.Intersect(inside).Empty()) return above;
  }
  return nullptr;
}

Ref<SceneObject> FindMarked(const TutorialData& step) {
  for (const Ref<TutorialSetting>& mark : World::FindComponents<TutorialSetting>()) {
    if (step.CheckTutorialActionType(mark->ActionType)) return mark->Object();
  }
  return nullptr;
}

}  // namespace

Routine TutorialManager::showStory(std::vector<TutorialData> steps, std::size_t index) {
  for (; index < steps.size(); ++index) {
    if (steps[index].IsStory() && index + 1 < steps.size() && steps[index + 1].IsWaitUserAction()) {
      co_await SayThenWaitUserAction(steps[index], steps[index + 1]);
      ++index;
      continue;
    }
    co_await exec(steps[index]);
    if (steps[index].tutorialType == TutorialData::TutorialType::None) co_await NextFrame();
  }
}

// A line that asks for a control is followed by the wait for that control. The control is pointed at while the line
// still stands, and a tap on it answers the line as well: a player who does what the line says at once is not left
// with a tap that only closed the words. Once the line is read away, the wait goes on as alone.
Routine TutorialManager::SayThenWaitUserAction(TutorialData line, TutorialData tap) {
  const Routine story = script->StartStory(line.story());
  // The control may still be coming in with its window: it is lifted once it stands still, so that it keeps its place.
  Vec3 position, scale;
  Ref<SceneObject> element;
  for (float waited = 0; story.IsRunning() && waited < SETTLE_LIMIT; waited += Clock::DeltaTime()) {
    co_await NextFrame();
    const Ref<SceneObject> found = FindMarked(tap);
    if (found && found == element && found->Position() == position && found->WorldScale() == scale) break;
    element = found;
    if (found) position = found->Position(), scale = found->WorldScale();
  }
  if (!story.IsRunning() || !element) {
    co_await Ended(story);
    script->CloseStory();
    co_await WaitUserAction(tap);
    co_return;
  }
  userActed = false;
  const Routine wait = WaitUserAction(tap);
  // An action may play a while before it ends the wait; the line goes with the tap.
  co_await Until([&] { return !story.IsRunning() || !wait.IsRunning() || userActed; });
  if (story.IsRunning()) {
    script->AnswerStory();
  } else if (wait.IsRunning() && !userActed) {
    // Read away by a tap of its own, the line moves on as any other does: it leaves the pointed control and the sheet,
    // which answers a tap off the control.
    script->CloseStory();
  }
  co_await Ended(story);
  co_await Ended(wait);
}

Routine TutorialManager::exec(const TutorialData& step) {
  using Type = TutorialData::TutorialType;
  switch (step.tutorialType) {
    case Type::Story: return script->StartStory(step.story());
    case Type::WaitUserAction: return WaitUserAction(step);
    case Type::WaitAction: return SyncDo(step);
    case Type::NoWaitAction: return Do(step);
    case Type::Pause: return WaitUntilResume();
    case Type::Save: return SaveProgress(step.tutorialProgress);
    case Type::Wait: return Wait(step.waitTime);
    case Type::None: break;
  }
  return {};
}

Routine TutorialManager::SyncDo(TutorialData step) {
  waitingAction = true;
  step.action(*this);
  co_await While([this] { return waitingAction; });
}

Routine TutorialManager::Do(TutorialData step) {
  co_await NextFrame();
  step.action(*this);
}

Routine TutorialManager::WaitUntilResume() {
  waitingResume = true;
  co_await While([this] { return waitingResume; });
}

Routine TutorialManager::SaveProgress(TutorialProgress progress) {
  Setting::User::SetTutorialProgress(static_cast<int>(progress));
  co_await NextFrame();
}

Routine TutorialManager::Wait(float seconds) { co_await Seconds(seconds); }

Routine TutorialManager::WaitUserAction(TutorialData step) {
  const Ref<SceneObject> element = FindMarked(step);
  if (!element) {
    Debug::LogError("この画面では存在しないチュートリアル:" + std::string(EnumName(step.tutorialActionType)));
    co_return;
  }
  PointAt(element, step.adujstArrow, step.arrowTilt, step.arrowScale);
  ListenTo(element, step);
  waitingUserAction = true;
  co_await While([this] { return waitingUserAction; });
  reset();
}

bool TutorialManager::IsPointedAt(const SceneObject& object) {
  if (!NowTutorial()) return false;
  const Ref<TutorialBlock> block = World::FindComponent<TutorialBlock>();
  return block && block->Root && block->Front && block->Root->ActiveInHierarchy() && object.IsWithin(*block->Front);
}

// Lifts the element above the sheet, which also takes it out of any list that it could be dragged with.
void TutorialManager::PointAt(const Ref<SceneObject>& element, Vec3 arrowOffset, float arrowTilt, float arrowScale) {
  const Ref<TutorialBlock> block = World::FindComponent<TutorialBlock>();
  const Ref<SceneObject> root = block->Root;
  const Ref<SceneObject> hint = block->Hint;
  reset = [this, element, root, hint, parent = element->Parent(), place = element->SiblingIndex(),
           position = element->LocalPosition(), scale = element->LocalScale()] {
    if (element && parent) {
      element->SetParent(parent);
      element->SetSiblingIndex(place);
      element->SetLayer(parent->Layer());
      element->SetLocalPosition(position);
      element->SetLocalScale(scale);
    } else if (element) {
      element->Destroy();
    }
    if (root) root->SetActive(false);
    if (hint) hint->SetActive(false);
    reset = nullptr;
  };

  const Ref<BasePopup> popup = element->GetInParent<BasePopup>();
  const Ref<SceneObject> window = popup ? popup->Object() : nullptr;
  root->SetActive(true);
  element->SetParent(block->Front, Keep::WorldPose);
  element->SetLayer(block->Front->Layer());
  const Rect box = element->Box();
  const float above = box.Empty()
                          ? ARROW_ABOVE_A_POINT
                          : box.max.y * element->LocalScale().y + (ARROW_TIP_BELOW - ARROW_TIP_INTO) * arrowScale;
  block->Arrow->SetLocalPosition(element->LocalPosition() + Vec3(0, above, 0) + arrowOffset);
  block->Arrow->SetLocalEuler(Vec3(0, 0, -arrowTilt));
  block->Arrow->SetLocalScale(Vec3(arrowScale, arrowScale, 1));

  // The sheet keeps every other control from the player; a tap on it says where the tap is wanted, under the pointed
  // control, or over the arrow when the control stands too low for it, and within the screen.
  hint->SetActive(false);
  const float screenTop = Screen::SIZE.y / 2 - HINT_HALF.y - HINT_MARGIN;
  const float screenSide = Screen::SIZE.x / 2 - HINT_HALF.x - HINT_MARGIN;
  const Vec3 middle =
      element->LocalPosition() + (box.Empty() ? Vec3() : Vec3(box.Center().x * element->LocalScale().x, 0, 0));
  Vec3 at(
      middle.x,
      element->LocalPosition().y + (box.Empty() ? 0 : box.min.y * element->LocalScale().y) - HINT_HALF.y - HINT_MARGIN,
      0);
  if (at.y < -screenTop) at.y = block->Arrow->LocalPosition().y + HINT_ABOVE_ARROW;
  at.x = std::clamp(at.x, -screenSide, screenSide);
  at.y = std::clamp(at.y, -screenTop, screenTop);
  at = ClearOfTheControls(hint, element, at, block->Arrow->LocalPosition().y + HINT_ABOVE_ARROW, window);
  const Ref<TouchArea> sheet = block->Block->Get<TouchArea>();
  sheet->onClick.Clear();
  sheet->onClick.Add(this, [this, at] {
    if (waitingUserAction) AnswerTapOffGuide(at);
  });
}

// The hint hides nothing that the sheet leaves in view: of its places under the control and over the arrow, and on
// from there a band at a time down and up the screen, the nearest that lies on no button, no window's frame, no words,
// no gauge and no face (of the pointed control's window, when it stands in one); or else the nearest that lies on no
// button, no frame and no gauge; or else the nearest that lies on no button and no frame; or else the first. A button
// of the page that a window stands over is out of sight, and counts for nothing.
Vec3 TutorialManager::ClearOfTheControls(const Ref<SceneObject>& hint, const Ref<SceneObject>& pointed, Vec3 under,
                                         float overTheArrow, const Ref<SceneObject>& window) {
  const float screenTop = Screen::SIZE.y / 2 - HINT_HALF.y - HINT_MARGIN;
  const Ref<SceneObject> block = World::FindComponent<TutorialBlock>()->Object();
  const auto within = [](Ref<SceneObject> object, const Ref<SceneObject>& root) {
    for (; object; object = object->Parent()) {
      if (object == root) return true;
    }
    return false;
  };
  std::vector<Rect> controls, gauges, shown;
  const std::vector<Rect> frames = PopupFrames();
  for (const Ref<Button>& area : World::FindComponents<Button>()) {
    const Ref<SceneObject> object = area->Object();
    if (!area->ActiveAndEnabled() || !object->ActiveInHierarchy()) continue;
    // The sheet and the backdrops that take a tap anywhere cover the screen; the pointed control stands clear.
    const Rect box = Placement(*object).VisibleBounds();
    if (box.Empty() || (box.Size().x >= Screen::SIZE.x * 0.9f && box.Size().y >= Screen::SIZE.y * 0.5f)) continue;
    const bool underAWindow = !object->GetInParent<BasePopup>() && std::ranges::any_of(frames, [&](const Rect& frame) {
      return frame.Contains(box.min) && frame.Contains(box.max);
    });
    if (!within(object, pointed) && !underAWindow) controls.push_back(box);
  }
  for (const Rect& frame : frames) {
    for (const Rect& edge : EdgesOf(frame)) controls.push_back(edge);
  }
  // What the player reads and whom the screen shows, dimmed under the sheet or not: the words, the figures, the fields
  // and the faces; a picture as large as a window is its back.
  const auto keep = [&](const Ref<SceneObject>& object, Vec2 largest) {
    if (!object->ActiveInHierarchy() || within(object, pointed) || within(object, block)) return;
    if (window && !within(object, window)) return;
    const Rect box = Placement(*object).VisibleBounds();
    if (!box.Empty() && box.Size().x < largest.x && box.Size().y < largest.y) shown.push_back(box);
  };
  const Vec2 anyText(Screen::SIZE.x * 0.9f, Screen::SIZE.y);
  // A box that words stand in is read with them: the hint lies beside it, not in its empty part.
  const Vec2 anyBox(Screen::SIZE.x * 0.9f, Screen::SIZE.y * 0.5f);
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->PlainText().empty()) continue;
    keep(label->Object(), anyText);
    if (const Ref<SceneObject> box = PlateOf(label->Object(), anyBox)) keep(box, anyBox);
  }
  for (const Ref<SpriteLabel>& figure : World::FindComponents<SpriteLabel>()) {
    for (const Ref<Sprite>& digit : figure->Object()->GetAllInChildren<Sprite>()) keep(digit->Object(), anyText);
  }
  for (const Ref<Input>& field : World::FindComponents<Input>()) keep(field->Object(), anyText);
  // The gauges, such as the HP under each member's face, which the player reads as the battle goes.
  for (const Ref<Bar>& gauge : World::FindComponents<Bar>()) {
    const std::size_t before = shown.size();
    keep(gauge->Object(), anyText);
    if (shown.size() > before) gauges.push_back(shown.back());
  }
  for (const Ref<Picture>& picture : World::FindComponents<Picture>()) keep(picture->Object(), FACE_AT_MOST);
  const bool wasActive = hint->ActiveSelf();
  hint->SetActive(true);
  const auto clear = [&](Vec3 at, const std::vector<Rect>& things) {
    hint->SetLocalPosition(at);
    const Rect box = Placement(*hint).Bounds();
    return std::none_of(things.begin(), things.end(), [&](const Rect& thing) { return !thing.Intersect(box).Empty(); });
  };
  std::vector<float> places{under.y, std::clamp(overTheArrow, -screenTop, screenTop)};
  for (float step = HINT_STEP; step < Screen::SIZE.y; step += HINT_STEP) {
    places.push_back(under.y - step);
    places.push_back(places[1] + step);
  }
  const auto firstClearOf = [&](const std::vector<Rect>& things) -> std::optional<float> {
    for (const float y : places) {
      if (y < -screenTop || y > screenTop) continue;
      if (clear(Vec3(under.x, y, 0), things)) return y;
    }
    return std::nullopt;
  };
  std::vector<Rect> everything = controls;
  everything.insert(everything.end(), shown.begin(), shown.end());
  std::vector<Rect> controlsAndGauges = controls;
  controlsAndGauges.insert(controlsAndGauges.end(), gauges.begin(), gauges.end());
  Vec3 chosen = under;
  if (const std::optional<float> y = firstClearOf(everything)) {
    chosen.y = *y;
  } else if (const std::optional<float> y = firstClearOf(controlsAndGauges)) {
    chosen.y = *y;
  } else if (const std::optional<float> y = firstClearOf(controls)) {
    chosen.y = *y;
  }
  hint->SetLocalPosition(chosen);
  hint->SetActive(wasActive);
  return chosen;
}

Routine TutorialManager::AnswerTapOffGuide(Vec3 at) {
  const Ref<SceneObject> hint = World::FindComponent<TutorialBlock>()->Hint;
  const int mine = ++offGuideTaps;
  hint->SetLocalPosition(at);
  hint->SetActive(true);
  hint->Get<Animation>()->Play();
  co_await Seconds(HINT_SECONDS);
  if (hint && mine == offGuideTaps) hint->SetActive(false);
}

void TutorialManager::ListenTo(const Ref<SceneObject>& element, const TutorialData& step) {
  const Ref<TouchArea> control = element->GetInChildren<TouchArea>();
  if (!control) return;
  control->onClick.Add(this, [this] { userActed = true; });
  if (!step.action) {
    control->onClick.Add(this, [this] { FinishWaitingUserAction(); });
    return;
  }
  if (step.tutorialActionTypeOverrideSetting == TutorialData::TutorialActionTypeOverrideSetting::Override) {
    control->onClick.Clear();
    control->onClick.Add(this, [this] { userActed = true; });
  }
  control->onClick.Add(this, [this, action = step.action] { action(*this); });
}

Routine TutorialManager::waitTime(float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  callback();
}

Routine TutorialManager::changeScene(std::string sceneName, std::string pageName, Params param,
                                     std::function<void()> turnWaitingFlag) {
  co_await PageManager::GoScene(sceneName, pageName, param, {.refreshType = REFRESH_TYPE::Force});
  if (turnWaitingFlag) turnWaitingFlag();
}

void TutorialManager::ShowSwipePrompt() {
  script->AddTutorialObject(Template::Load("Prefab/Page/Tutorial/TutorialCutin/TutorialAreaMove"));
}

void TutorialManager::DeleteSwipePrompt() { script->DeleteTutorialObject(); }

void TutorialManager::ShowTutorialCutin(std::string_view path) {
  if (currentTutorialCutin) currentTutorialCutin->Destroy();
  currentTutorialCutin = Template::Load(path).Instantiate(script->StoryViewer());
  currentTutorialCutin->Get<Animator>()->SetEnabled(true);
}

void TutorialManager::ProgressTutorialCutin(std::string_view trigger) {
  if (currentTutorialCutin) currentTutorialCutin->Get<Animator>()->SetTrigger(trigger);
}

}  // namespace olvane
