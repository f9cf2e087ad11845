/*
 * Moves a row of pages by shifting their parent's local x, which is 0 at page 1 and one
 * `ITEM_WIDTH` lower for each further page. Drags move the content directly; a release or an arrow
 * only sets `targetPosition`, and `Update` glides there. `scrollX` keeps the x of the resting
 * page, so each deliberate turn has to change it together with the target. The page number is
 * worked out from the content's position, and a change of it updates labels, arrows and active
 * pages. Call `Init`, create the pages, then call `PostInit`.
 */
#include "shell/lists/gallery_view.h"

#include "engine/input/touch_listener.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"

namespace olvane {

DEFINE_COMPONENT(GalleryPage);
DEFINE_COMPONENT(GalleryView, FIELDS(ITEM_WIDTH, SCROLL_SPEED, MIN_START_SCROLL_DISTANCE),
                 ACTIONS(NextPosition, BefoerPosition));

// The header only declares `Label`, so the constructor and destructor stand here, where the
// label's header is included.
GalleryView::GalleryView() : currentPageLabel(this, "currentPageLabel"), maxPageLabel(this, "maxPageLabel") {}

GalleryView::~GalleryView() = default;

void GalleryView::Awake() { targetPosition = scrollObject->LocalPosition(); }

// Ends a drag that is cut off by hiding the gallery. Otherwise `isTouching` would stay set and
// `Update` would not glide after the next showing.
void GalleryView::OnDisable() { OnTouchEnd(); }

void GalleryView::Init(bool disableOpt, bool activatesNearPages, GalleryPage::OnThumb onThumb,
                       std::function<void(int)> onChange, Param sort) {
  loadsLazily = !disableOpt;
  autoEnableActiveObjects = activatesNearPages;
  onThumbAfterInit = std::move(onThumb);
  onChangePage = std::move(onChange);
  sortType = std::move(sort);
  // With the target at the present position the view is at rest and does not start to glide.
  targetPosition = scrollObject->LocalPosition();
}

void GalleryView::PostInit() {
  cardContainers.clear();
  for (const Ref<SceneObject>& page : Pages()) {
    // Inactive pages are included, since pages far from the current one may be switched off.
    std::ranges::copy(page->GetAllInChildren<GalleryPage>(Inactive::Include), std::back_inserter(cardContainers));
  }
  for (int i = 0; i < std::ssize(cardContainers); ++i) cardContainers[i]->Init(i, onThumbAfterInit.Get(), sortType);
  SetUpdateActiveEnabled(true);
}

void GalleryView::SetUpdateActiveEnabled(bool enabled) {
  // While hidden, nothing changes here, not even the flag; `OnEnable` calls this again with true.
  if (!ActiveInHierarchy()) return;
  updateActiveEnabled = enabled;
  maxPage = static_cast<int>(Pages().size());
  currentPageLabel->Object()->Parent()->SetActive(maxPage > 0);
  if (maxPage == 0) {
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);
    return;
  }
  SetCurrentPage(PageAt(scrollObject->LocalPosition().x));
  ShowPosition();
}

void GalleryView::SetCurrentPage(int page) {
  currentPage = page;
  onChangePage(page);
}

// Without the pages that a rebuild has destroyed in this frame.
std::vector<Ref<SceneObject>> GalleryView::Pages() const {
  std::vector<Ref<SceneObject>> pages = scrollObject->Children();
  std::erase_if(pages, [](const Ref<SceneObject>& page) { return page->IsDoomed(); });
  return pages;
}

float GalleryView::ScrollWidth() const { return ITEM_WIDTH * static_cast<float>(std::ssize(Pages()) - 1); }

// Content that has been pulled far beyond the first page still shows the first.
int GalleryView::PageAt(float x) const {
  // Rounds to the nearest page. With a width of 720, x = 0 gives 1, x = -359 still gives 1, and x
  // = -360 gives 2. There is no upper limit here.
  return static_cast<int>((ITEM_WIDTH / 2 - std::min(x, 0.0f)) / ITEM_WIDTH) + 1;
}

bool GalleryView::IsAtRest() const { return scrollObject->LocalPosition() == targetPosition; }

void GalleryView::ShowPosition() {
  leftArrow->SetActive(currentPage > 1);
  rightArrow->SetActive(currentPage < maxPage);
  currentPageLabel->SetText(std::to_string(currentPage));
  maxPageLabel->SetText(std::to_string(maxPage));
}

void GalleryView::Update() {
  if (!updateActiveEnabled || maxPage == 0) return;
  if (isTouching || IsAtRest()) {
    // Loading waits for a moment without gliding. The flag is cleared first, so one request loads
    // one page.
    if (!std::exchange(schedulePreload, false)) return;
    if (const Ref<GalleryPage> next = NextContainer()) next->LoadCards();
    return;
  }
  const Vec3 way = targetPosition - scrollObject->LocalPosition();
  const float step = SCROLL_SPEED * Clock::DeltaTime();
  const bool arrives = glm::length(way) <= step;
  // The last step lands exactly on the target, because `IsAtRest` compares for equality. At 4000 a
  // second and 60 frames a second a step is about 67, so a page of 720 takes 11 frames.
  scrollObject->SetLocalPosition(arrives ? targetPosition : scrollObject->LocalPosition() + glm::normalize(way) * step);
  // Once a preload is due, the page is not checked again until the arrival.
  if (!schedulePreload || arrives) UpdateCheck(PageAt(scrollObject->LocalPosition().x));
}

void GalleryView::UpdateCheck(int page) {
  CheckForInnactiveAndUpdate(page);
  const Ref<GalleryPage> next = NextContainer();
  if (loadsLazily && next && !next->HasLoadedCards()) schedulePreload = true;
}

void GalleryView::CheckForInnactiveAndUpdate(int page) {
  if (page == currentPage || page > maxPage) return;
  SetCurrentPage(page);
  ShowPosition();
  ActivateNearPages();
}

void GalleryView::ActivateNearPages() {
  if (!autoEnableActiveObjects) return;
  const std::vector<Ref<SceneObject>> pages = Pages();
  // Index 0 is page 1, hence the `i + 1`: on page 3 the indexes 1, 2 and 3 are active.
  for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(std::abs(i + 1 - currentPage) <= 1);
}

Ref<GalleryPage> GalleryView::NextContainer() const {
  // `currentPage` counts from 1 and the containers from 0, so the same number picks the page after
  // the current one. On the last page there is none.
  return currentPage < std::ssize(cardContainers) ? cardContainers.at(currentPage) : nullptr;
}

void GalleryView::TurnBy(int pages) {
  if (!IsAtRest()) return;
  // Going forward moves the content left, so the sign is reversed.
  const float way = -ITEM_WIDTH * static_cast<float>(pages);
  targetPosition.x += way;
  scrollX += way;
  SetUpdateActiveEnabled(true);
}

void GalleryView::ChangeTeleportPage(int page) {
  JumpTo(-ITEM_WIDTH * static_cast<float>(page - 1));
  SetUpdateActiveEnabled(true);
  // The call above has already set `currentPage`, so `CheckForInnactiveAndUpdate` would see no
  // change and leave the neighbours as they were.
  if (ActiveInHierarchy()) ActivateNearPages();
}

void GalleryView::JumpTo(float x) {
  scrollX = x;
  scrollObject->SetLocalX(x);
  targetPosition = scrollObject->LocalPosition();
}

void GalleryView::OnTouchMove(Vec2 delta) {
  // The first movement only records where the drag starts; its `delta` is not applied.
  if (!isTouching) {
    isTouching = true;
    isReverse = false;
    dragStartX = scrollObject->LocalPosition().x;
    lastDragStep = 0;
    return;
  }
  scrollObject->SetLocalX(scrollObject->LocalPosition().x + delta.x);
  // Steps of -30 and then +25 leave the content 5 from its start, less than the earlier step of
  // 30, so the drag counts as reversed.
  if (std::abs(lastDragStep) > std::abs(scrollObject->LocalPosition().x - dragStartX)) isReverse = !isReverse;
  lastDragStep = delta.x;
}

void GalleryView::OnTouchEnd() {
  // Without a drag under way this does nothing, so `OnDisable` can call it at any time.
  if (!std::exchange(isTouching, false)) return;
  targetPosition.x = ReleaseX();
}

// Back to the page it rested on after a reversed drag; else a page on by the last movement, or the end that the
// gallery has gone past.
float GalleryView::ReleaseX() {
  // The branches below may move `scrollX` itself, so call this once for each release. Resting at
  // -720 with a last step of -12 and more pages to come, it returns -1440.
  if (isReverse) return scrollX;
  if (lastDragStep > MIN_START_SCROLL_DISTANCE) return scrollX < 0 ? scrollX += ITEM_WIDTH : 0;
  if (lastDragStep < -MIN_START_SCROLL_DISTANCE) {
    return scrollX > -ScrollWidth() ? scrollX -= ITEM_WIDTH : -ScrollWidth();
  }
  return scrollX;
}

// Hands the drags on its object's touch area to a gallery: the one that it names, or the nearest round it.
class DragGalleryView : public Component, public TouchListener {
  COMPONENT(DragGalleryView, Component);

  Ref<GalleryView> Gallery() const {
    // Drags are dropped while this component is inactive or disabled.
    if (!ActiveAndEnabled()) return nullptr;
    return galleryView ? Ref<GalleryView>(galleryView) : Object()->GetInParent<GalleryView>();
  }

  void OnDrag(Vec2 delta) override {
    if (const Ref<GalleryView> gallery = Gallery()) gallery->OnTouchMove(delta);
  }

  void OnDragEnd() override {
    if (const Ref<GalleryView> gallery = Gallery()) gallery->OnTouchEnd();
  }

  Wired<GalleryView> galleryView{this, "draggedGallery", Need::Optional};
};

DEFINE_COMPONENT(DragGalleryView);

}  // namespace olvane
