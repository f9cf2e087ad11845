/*
 * Drives the stamp picker: Init works out how many slots are needed, and Build creates the tabs,
 * slots and page markers over several frames before showing the history. After that, changing tabs
 * makes no new slots; SetStampHistory and SetStampGroup rebind the existing ones and UpdatePages
 * fits pages, markers and scrolling to the count. Tab clicks are ignored while Build runs, because
 * the slots they would bind may not exist yet. The first tap on a stamp previews it, and a second
 * tap or the decide button posts it, which also updates the stored history and closes the popup.
 */
#include "guild/stamp/stamp_popup.h"

#include <algorithm>
#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/ks_const.h"
#include "guild/stamp/screens.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/preferences/setting_social.h"
#include "shell/lists/row_feed.h"

namespace olvane {
namespace {

constexpr char NO_SHOP_STAMP[] = "使用可能なスタンプがありません";
constexpr char NO_HISTORY[] = "スタンプの使用履歴がありません";

// Only stamps of a shop group depend on the guild's unlocked ids; a stamp without a group, or in
// another kind of group, is usable by everyone.
bool IsUsable(const Stamp& stamp, const std::vector<int>& guildStampIds) {
  const Rec<StampGroup> group = stamp.StampGroup();
  if (!group || !group->IsShopGroup()) return true;
  return std::ranges::find(guildStampIds, stamp.Id) != guildStampIds.end();
}

}  // namespace

DEFINE_COMPONENT(StampGroupCtrl, ACTIONS(OnClickStampGroup));

// Shares the record and callback setup with the history tab, which calls InitStampGroupHistory
// alone and so requests no group pictures.
void StampGroupCtrl::Init(const Rec<StampGroup>& group, std::function<void(Rec<StampGroup>)> action) {
  InitStampGroupHistory(group, std::move(action));
  ImageDownloadManager::LoadTexture(group, STAMP_GROUP_PING_TYPE::ThumbOn, selectedImage->Get<Picture>());
  ImageDownloadManager::LoadTexture(group, STAMP_GROUP_PING_TYPE::ThumbOff, notSelectedImage->Get<Picture>());
}

void StampGroupCtrl::InitStampGroupHistory(const Rec<StampGroup>& group, std::function<void(Rec<StampGroup>)> action) {
  stampGroup = group;
  onClickStampGroup = std::move(action);
}

void StampGroupCtrl::SetSelected(const Rec<StampGroup>& group) {
  const bool selected = group == stampGroup;
  selectedImage->SetActive(selected);
  notSelectedImage->SetActive(!selected);
}

void StampGroupCtrl::OnClickStampGroup() {
  if (onClickStampGroup) onClickStampGroup(stampGroup);
}

DEFINE_COMPONENT(StampItemCtrl, ACTIONS(OnClickStamp));

void StampItemCtrl::Init() { UpdateStamp(nullptr, {}); }

// Stops the load of the former stamp and hides its picture before binding the new one, so a reused
// slot never shows the old image under a new stamp. A null stamp leaves the slot blank and
// ignoring clicks.
void StampItemCtrl::UpdateStamp(const Rec<Stamp>& wanted, std::function<void(Rec<Stamp>)> action) {
  loading.Stop();
  stampImage->SetActive(false);
  stamp = wanted;
  onClickStamp = std::move(action);
  if (stamp) loading = Load(stamp);
}

Routine StampItemCtrl::Load(Rec<Stamp> wanted) {
  const TexturePtr texture = co_await ImageDownloadManager::LoadTexture(CreateImageInfo(wanted, true));
  // The slot may have been bound to another stamp during the wait, so the texture is used only if
  // the stamp is still the wanted one.
  if (!texture || stamp != wanted) co_return;
  stampImage->SetTexture(texture);
  stampImage->SetActive(true);
}

void StampItemCtrl::OnClickStamp() {
  if (stamp && onClickStamp) onClickStamp(stamp);
}

DEFINE_COMPONENT(StampPageNumCtrl);

void StampPageNumCtrl::UpdatePageNum(int page) {
  pageOnObj->SetActive(page == pageNum);
  pageOffObj->SetActive(page != pageNum);
}

DEFINE_COMPONENT(StampPopup,
                 FIELDS(stampItemCtrlTemplate, stampItemsTemplate, stampGroupCtrlTemplate, stampPageNumCtrlTemplate),
                 ACTIONS(OnClickDecideStamp, OnClickColosePreview));

// Keeps the stored order and drops ids that no longer resolve to a stamp as well as shop stamps
// the guild lacks. It only reads; SetStampHistory does the writing back.
std::vector<std::int64_t> StampPopup::UsableHistory(const std::vector<int>& guildStampIds) {
  std::vector<std::int64_t> kept;
  for (const std::int64_t id : Setting::Stamp::StampHistoryIds()) {
    const Rec<Stamp> stamp = Stamp::Find(id);
    if (stamp && IsUsable(*stamp, guildStampIds)) kept.push_back(id);
  }
  return kept;
}

void StampPopup::newStampHistory(std::int64_t stampId) {
  std::vector<std::int64_t> history = Setting::Stamp::StampHistoryIds();
  // Removing the id before putting it in front keeps each stamp once: with 5, 7, 9 stored, posting
  // 7 gives 7, 5, 9. The oldest entries fall off the end once HISTORY_MAX is exceeded.
  std::erase(history, stampId);
  history.insert(history.begin(), stampId);
  if (std::ssize(history) > Setting::Stamp::HISTORY_MAX) history.resize(Setting::Stamp::HISTORY_MAX);
  Setting::Stamp::SetStampHistoryIds(history);
}

void StampPopup::Init(Params param) {
  ImageDownloadManager::ClearStampTextureCache();
  RecList<StampGroup> groups = StampGroup::PublishedStampGroups();
  // Cut before the maximum is taken, so only groups that get a tab count towards the number of
  // slots.
  groups.resize(RowFeed::Shown(groups.size(), MAX_GROUPS, "The stamp groups"));
  for (const Rec<StampGroup>& group : groups) maxStamps = std::max(maxStamps, static_cast<int>(group->Stamps().size()));
  // The history tab binds a slot for each kept stamp, and the history may be longer than the largest group.
  const int historyLength = std::min<int>(Setting::Stamp::StampHistoryIds().size(), Setting::Stamp::HISTORY_MAX);

  // This record stands for the history tab. The same record goes to the tab and into
  // selectedStampGroup, which is how SetSelected and the click handlers recognise the history.
  stampGroupHistory = StampGroup::Make();
  auto args = ArgsOf<StampPopup>(param);
  onPostStamp = std::move(args.onPost);
  guildStampIds = std::move(args.guildStampIds);
  ShowPreview(false);

  stampGroupHistoryTemplate->InitStampGroupHistory(stampGroupHistory, Bind(this, &StampPopup::OnClickHistoryTab));
  stampGroupCtrls.push_back(stampGroupHistoryTemplate);
  selectedStampGroup = stampGroupHistory;
  stampScrollView->onStop.Add(this, [this] { onPageChanged(); });
  building = Build(groups, std::max(maxStamps, historyLength));
}

Routine StampPopup::Build(RecList<StampGroup> groups, int slots) {
  const auto makeTab = [this, groups](std::size_t index) {
    const Ref<StampGroupCtrl> tab = stampGroupCtrlTemplate.Instantiate<StampGroupCtrl>(stampGroupGrid->Object());
    tab->Init(groups[index], Bind(this, &StampPopup::OnClickGroupTab));
    tab->Object()->SetName(Format("{0:00000}", groups[index]->Id));
    stampGroupCtrls.push_back(tab);
  };
  // The tabs must all exist before the grid is laid out, hence the wait; the slots below are
  // awaited likewise before the history is bound to them.
  co_await Ended(RowFeed::Fill(this, groups.size(), MAX_GROUPS, "The stamp groups", makeTab));
  stampGroupGrid->Reposition();
  stampGroupScrollView->ResetPosition();
  const auto makeSlot = [this](std::size_t index) { MakeSlot(static_cast<int>(index)); };
  co_await Ended(RowFeed::Fill(this, static_cast<std::size_t>(slots), MAX_SLOTS, "The stamp slots", makeSlot));
  // One marker for each page of eight, rounded up: 17 slots give 2.125, so 3 markers. The slot
  // count is capped first, so there are at most 50.
  const int pages = static_cast<int>(std::ceil(std::min(slots, MAX_SLOTS) * 0.125));
  for (int p = 0; p < pages; ++p) {
    const Ref<StampPageNumCtrl> marker = stampPageNumCtrlTemplate.Instantiate<StampPageNumCtrl>(pageGrid->Object());
    marker->Object()->SetName(Format("{0:000}", p));
    marker->Init(p);
    stampPageNumCtrls.push_back(marker);
  }
  SetStampHistory();
  SetSelectedTabs();
  for (const Ref<StampPageNumCtrl>& marker : stampPageNumCtrls) marker->UpdatePageNum(0);
}

// Must be called with ascending indexes from 0, since each multiple of eight opens a new page and
// the slots that follow join the last one. Slot 10 thus lands on the page named 008, after that
// page's first slot.
void StampPopup::MakeSlot(int index) {
  if (index % STAMPS_PER_PAGE == 0) {
    const Ref<Grid> page = stampItemsTemplate.Instantiate<Grid>(stampGrid->Object());
    page->Object()->SetName(Format("{0:000}", index));
    stampItemGrids.push_back(page);
  }
  const Ref<Grid>& page = stampItemGrids.back();
  const Ref<StampItemCtrl> slot = stampItemCtrlTemplate.Instantiate<StampItemCtrl>(page->Object());
  slot->Init();
  slot->Object()->SetName(Format("{0:00000}", index));
  stampItemCtrls.push_back(slot);
  page->Reposition();
}

void StampPopup::OnClickHistoryTab(const Rec<StampGroup>& group) {
  if (building.IsRunning() || selectedStampGroup == stampGroupHistory) return;
  selectedStampGroup = stampGroupHistory;
  SetSelectedTabs();
  SetStampHistory();
}

void StampPopup::OnClickGroupTab(const Rec<StampGroup>& group) {
  if (building.IsRunning() || selectedStampGroup == group) return;
  selectedStampGroup = group;
  SetSelectedTabs();
  SetStampGroup(group);
}

void StampPopup::SetSelectedTabs() {
  for (const Ref<StampGroupCtrl>& tab : stampGroupCtrls) tab->SetSelected(selectedStampGroup);
  ShowPreview(false);
}

// Run before each rebinding. The history then shows only the slots it fills, while a group shows
// every slot and leaves the surplus blank.
void StampPopup::HideAllSlots() {
  ImageDownloadManager::ClearStampTextureCache();
  for (const Ref<StampItemCtrl>& slot : stampItemCtrls) slot->Object()->SetActive(false);
}

void StampPopup::SetStampHistory() {
  HideAllSlots();
  const std::vector<std::int64_t> kept = UsableHistory(guildStampIds);
  // The reduced list replaces the stored one, but not when nothing is left, so a guild that may
  // use none of the recent stamps does not wipe the history.
  if (!kept.empty()) Setting::Stamp::SetStampHistoryIds(kept);
  // Bounded by the slots as well, because their number was fixed when the popup was built.
  for (int k = 0; k < std::ssize(kept) && k < std::ssize(stampItemCtrls); ++k) {
    stampItemCtrls[k]->Object()->SetActive(true);
    stampItemCtrls[k]->UpdateStamp(Stamp::Find(kept[k]), Bind(this, &StampPopup::onSelectStamp));
  }
  UpdatePages(static_cast<int>(kept.size()));
}

void StampPopup::SetStampGroup(const Rec<StampGroup>& group) {
  HideAllSlots();
  RecList<Stamp> stamps = group->Stamps();
  if (group->IsShopGroup()) {
    std::erase_if(stamps, [&](const auto& stamp) { return !IsUsable(*stamp, guildStampIds); });
  }
  for (int i = 0; i < std::ssize(stampItemCtrls); ++i) {
    stampItemCtrls[i]->Object()->SetActive(true);
    stampItemCtrls[i]->UpdateStamp(i < std::ssize(stamps) ? stamps[i] : nullptr,
                                   Bind(this, &StampPopup::onSelectStamp));
  }
  UpdatePages(static_cast<int>(stamps.size()));
}

void StampPopup::UpdatePages(int count) {
  // A page shows if its first slot is in use: with 17 stamps, pages 0 to 2 start at 0, 8 and 16
  // and show, while page 3 would start at 24 and is hidden.
  for (int j = 0; j < std::ssize(stampItemGrids); ++j)
    stampItemGrids[j]->Object()->SetActive(STAMPS_PER_PAGE * j < count);
  for (int j = 0; j < std::ssize(stampPageNumCtrls); ++j) {
    stampPageNumCtrls[j]->Object()->SetActive(STAMPS_PER_PAGE * j < count);
  }
  pageGrid->Reposition();
  // Rounds up to whole pages: 16 stamps give 2 columns and 17 give 3. For 0, the integer division
  // of -1 by 8 yields 0, so one column remains.
  stampGrid->SetColumns((count - 1) / STAMPS_PER_PAGE + 1);
  stampGrid->Reposition();
  stampScrollView->ResetPosition();
  if (count == 0) {
    noStampLabel->SetText(selectedStampGroup->IsShopGroup() ? NO_SHOP_STAMP : NO_HISTORY);
    noStampLabel->SetActive(true);
    stampScrollView->SetEnabled(false);
  } else {
    noStampLabel->SetActive(false);
    stampScrollView->SetEnabled(true);
  }
  // No page has this number, so onPageChanged cannot return early and the markers are redrawn even
  // if page 0 was already shown.
  shownPage = -1;
  onPageChanged();
}

// Runs when the scroll view stops and after each rebinding. Without a centered page it falls back
// to page 0, and an unchanged page leaves the markers as they are.
void StampPopup::onPageChanged() {
  const Ref<SceneObject> centered = stampScrollView->CenteredChild();
  int page = 0;
  for (int j = 0; j < std::ssize(stampItemGrids); ++j) {
    if (centered && stampItemGrids[j]->Object() == centered) page = j;
  }
  if (page == shownPage) return;
  shownPage = page;
  for (const Ref<StampPageNumCtrl>& marker : stampPageNumCtrls) marker->UpdatePageNum(page);
}

// The first tap selects and previews; tapping the same stamp again posts it. Tapping a different
// one moves the preview to that stamp instead.
void StampPopup::onSelectStamp(const Rec<Stamp>& stamp) {
  if (selectedStamp && selectedStamp == stamp) return postStamp(stamp);
  selectedStamp = stamp;
  ShowPreview(true);
  ImageDownloadManager::LoadTexture(CreateImageInfo(stamp, true), previewImage);
}

void StampPopup::ShowPreview(bool shown) {
  previewView->SetActive(shown);
  // Dropping the texture keeps the next preview from opening with the former stamp's picture while
  // its own loads.
  if (!shown) previewImage->SetTexture(nullptr);
}

void StampPopup::OnClickDecideStamp() {
  ShowPreview(false);
  if (selectedStamp) postStamp(selectedStamp);
}

void StampPopup::OnClickColosePreview() {
  // Clearing the selection makes the next tap on the same stamp preview it again rather than post
  // it.
  selectedStamp = nullptr;
  ShowPreview(false);
}

// Both ways of posting end here. The history is written before the callback runs, and it is
// written even if no callback was given.
void StampPopup::postStamp(const Rec<Stamp>& stamp) {
  newStampHistory(stamp->Id);
  if (onPostStamp) onPostStamp(stamp);
  Close();
}

}  // namespace olvane
