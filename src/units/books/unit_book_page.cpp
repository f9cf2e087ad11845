/*
 * Runs the grid and the counters of a collection page. A derived page passes a Book to Open, which
 * keeps it, fills the header and builds the first grid. The sort popup returns its option to
 * SortUserUnit, which filters the owned entries and builds the grid again. Both ways end in
 * UpdateGrid, which turns units into cells through the virtual Describe.
 */
#include "units/books/unit_book_page.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "units/grid/grid_unit_container_ctrl.h"
#include "units/sort/sort_popup.h"

namespace olvane {
namespace {

constexpr float WAIT_BEFORE_BUILD = 0.1f;
constexpr float WAIT_AFTER_BUILD = 0.3f;
constexpr float OUT_OF_VIEW_Y = -10000;

// An empty search word passes every name. Dragons are judged by rarity alone, orbs by kind and
// rarity, so an option with an empty rarity list lets nothing through.
bool Passes(const Rec<IUnit>& unit, const SortOption& option) {
  if (unit->Label.find(option.searchWord) == std::string::npos) return false;
  if (unit->IsBeast()) return Seq::Contains(option.beastRarities, unit->RarityEnum());
  return Seq::Contains(option.cardKinds, unit.As<Card>()->KindEnum()) &&
         Seq::Contains(option.cardRarities, unit->RarityEnum());
}

}  // namespace

DEFINE_COMPONENT(UnitBookPage, ACTIONS(OnClickSort));

Routine UnitBookPage::Open(Book opened) {
  // Comes first because IsBeastBook and all the lines below read the stored book.
  book = std::move(opened);
  sortOption = SortPopup::CreateSortOptionInstance(book.sortType);
  countBGSprite->SetSprite(IsBeastBook() ? "elm_beast_num" : "elm_orb_num");
  // Both numbers are of the counted list, not of the cells in the grid.
  currentCountLabel->SetText(ToText(book.collection.OwnedOf(book.counted).size()));
  maxCountLabel->SetText(ToText(book.counted.size()));
  cautionLabel->SetText(book.caution);
  galleryView->Init(false, true);
  return UpdateGrid(book.entries);
}

PFF_DictionaryUnit UnitBookPage::Describe(const Rec<IUnit>& unit) const {
  return {.isUnlocked = book.collection.Has(unit), .unit = unit};
}

// Takes the list by value because the routine is suspended while it builds: SortUserUnit doesn't
// wait for it, and its own list is gone by the time the cells are made.
Routine UnitBookPage::UpdateGrid(RecList<IUnit> units) {
  const Ref<SceneObject> grid = galleryView->ScrollObject();
  // Lives in the routine's frame, so the loading sign stays up across the waits and goes when the
  // routine ends.
  const LoadingHold loading(LoadingType::LoadingSmall);
  galleryView->SetUpdateActiveEnabled(false);
  grid->DestroyChildren();
  // The cells are built far out of view, and the grid returns to 0 only when the pages are added
  // and the last wait is over.
  grid->SetLocalY(OUT_OF_VIEW_Y);
  co_await Seconds(WAIT_BEFORE_BUILD);

  const Template pageTemplate = Template::Load(IsBeastBook() ? "Dictionary/GridDictionaryBeastItemData"
                                                             : "Dictionary/GridDictionaryCardItemData");
  // Sorts by id here, so callers may pass units in any order.
  const auto cells = Seq::Select(Seq::OrderBy(units, &IUnit::Id), [&](const auto& unit) { return Describe(unit); });
  // The cells hang from the top of the gallery, however many rows it has room for.
  co_await GridUnitContainerCtrl::AddPages(
      this, galleryView, pageTemplate, cells, book.cellsPerPage, [this](const Ref<GridUnitContainerCtrl>& page) {
        // Half the height lifts the grid from the centre to the top edge: a gallery 800 high gives
        // 400.
        page->Object()->FindById("grid")->SetLocalY(galleryView->Object()->Size().y / 2);
      });
  co_await Seconds(WAIT_AFTER_BUILD);

  grid->SetLocalY(0);
  galleryView->ResetPosition();
  galleryView->PostInit();
}

void UnitBookPage::OnClickSort() {
  SortPopup::Open(book.sortType, sortOption, Bind(this, &UnitBookPage::SortUserUnit));
}

void UnitBookPage::SortUserUnit(const SortOption& option) {
  sortOption = option;
  // Starts from the whole book again, not from the cells on show, so filters don't add up. Units
  // that aren't owned drop out even when the option would let them pass.
  const RecList<IUnit> kept =
      Seq::Where(book.collection.OwnedOf(book.entries), [&](const auto& unit) { return Passes(unit, option); });
  // Without a match the old grid stays, but the option has been kept already, and the popup opens
  // with it next time.
  if (kept.empty()) {
    KsDialogManager::ShowAlertDialog(IsBeastBook() ? KsStrings::CARD_SORT_NO_MATCH_BEAST
                                                   : KsStrings::CARD_SORT_NO_MATCH_CARD);
  } else {
    UpdateGrid(kept);
  }
}

}  // namespace olvane
