#pragma once

#include <functional>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
struct IUserUnit;

// A page of unit thumbnails, which makes them only when the gallery comes near it.
class GalleryPage : public Component {
  COMPONENT(GalleryPage, Component);

 public:
  using OnThumb = std::function<void(const Rec<IUserUnit>& unit, const Ref<SceneObject>& thumbnail)>;

  // `pageNum` counts from 0. `sortType` is what the gallery was given: an enumeration's member, or none.
  virtual void Init(int pageNum, OnThumb onThumbAfterInit, Param sortType) = 0;
  virtual void LoadCards() = 0;
  virtual bool HasLoadedCards() const = 0;
};

// Pages side by side, which a swipe or an arrow turns one at a time. They count from 1. See <Gallery>.
class GalleryView : public Component {
  COMPONENT(GalleryView, Component);

 public:
  GalleryView();
  ~GalleryView() override;

  // Without `disableOpt`, each `GalleryPage` is loaded when the view rests before it. With `autoEnableActiveObjects`,
  // only the current page and its two neighbours are active.
  void Init(bool disableOpt, bool autoEnableActiveObjects, GalleryPage::OnThumb onThumbAfterInit = {},
            std::function<void(int)> onChangePage = {}, Param sortType = {});
  // Once the pages exist.
  void PostInit();
  // Counts the pages again, and starts or stops the gliding.
  void SetUpdateActiveEnabled(bool enabled);

  int CurrentPage() const { return currentPage; }
  void SetCurrentPage(int page);
  // The parent of the pages.
  const Ref<SceneObject>& ScrollObject() const { return scrollObject; }
  float ScrollWidth() const;

  // These two do nothing until the view is at rest.
  void NextPosition() { TurnBy(1); }
  void BefoerPosition() { TurnBy(-1); }
  void ChangeTeleportPage(int page);
  void ResetPosition() { JumpTo(0); }

  void OnTouchMove(Vec2 delta);
  void OnTouchEnd();

  void SetItemWidth(float width) { ITEM_WIDTH = width; }
  void SetScrollSpeed(float speed) { SCROLL_SPEED = speed; }
  void SetMinScrollStartDistance(float distance) { MIN_START_SCROLL_DISTANCE = distance; }

 private:
  // Where a release sends the content.
  float ReleaseX();
  void Awake() override;
  void OnEnable() override { SetUpdateActiveEnabled(true); }
  void Update() override;
  void OnDisable() override;

  std::vector<Ref<SceneObject>> Pages() const;
  int PageAt(float x) const;
  bool IsAtRest() const;
  void TurnBy(int pages);
  void JumpTo(float x);
  void ShowPosition();
  void UpdateCheck(int page);
  void CheckForInnactiveAndUpdate(int page);
  void ActivateNearPages();
  Ref<GalleryPage> NextContainer() const;

  float ITEM_WIDTH = 720;
  float SCROLL_SPEED = 4000;
  float MIN_START_SCROLL_DISTANCE = 1;

  Wired<SceneObject> scrollObject{this, "scrollObject"};
  Wired<SceneObject> leftArrow{this, "leftArrow"};
  Wired<SceneObject> rightArrow{this, "rightArrow"};
  // Its parent is the whole page indicator.
  Wired<Label> currentPageLabel;
  Wired<Label> maxPageLabel;

  float dragStartX = 0;
  // The latest step of the drag, which decides where it ends.
  float lastDragStep = 0;
  bool isTouching = false;
  bool isReverse = false;
  // The content's x at the page on which it rests.
  float scrollX = 0;
  Vec3 targetPosition{0};

  int currentPage = 0;
  int maxPage = 0;
  std::vector<Ref<GalleryPage>> cardContainers;

  bool updateActiveEnabled = false;
  bool loadsLazily = false;
  bool autoEnableActiveObjects = false;
  bool schedulePreload = false;
  Param sortType;
  Callback<void(const Rec<IUserUnit>&, const Ref<SceneObject>&)> onThumbAfterInit{this};
  Callback<void(int)> onChangePage{this};
};

}  // namespace olvane
