/*
 * Describes two collection books and leaves showing them to UnitBookPage. Init picks one by the
 * type in its Args, and a builder for each gathers its units, sort type, page size and caution.
 */
#include "framework/ks_strings.h"
#include "units/books/screens.h"
#include "units/books/unit_book_page.h"

namespace olvane {

// The player's collection book of orbs or of dragons, as it is opened.
class DictionaryCardPage : public UnitBookPage {
  COMPONENT(DictionaryCardPage, UnitBookPage);

 public:
  using DICTIONARY_TYPE = ScreenOf<DictionaryCardPage>::DICTIONARY_TYPE;

  Routine Init(Params param) override {
    const DICTIONARY_TYPE dictionaryType = ArgsOf<DictionaryCardPage>(param).dictionaryType;
    // Any type other than Beast opens the orb book, so a new type needs a case of its own here.
    return Open(dictionaryType == DICTIONARY_TYPE::Beast ? DragonBook() : OrbBook());
  }

 private:
  // At these sizes 30 entries take two pages of orbs but three of dragons.
  static constexpr int PAGE_MAX_CARD_ITEM = 16;
  static constexpr int PAGE_MAX_BEAST_ITEM = 12;

  static Book OrbBook() {
    const UnitCollection orbs = UnitCollection::Orbs();
    // Orbs are listed from BookEntries, dragons from All; in both books the entries shown are also
    // those counted.
    const RecList<IUnit> entries = orbs.BookEntries();
    return {.sortType = SORT_TYPE::CardDictionary,
            .collection = orbs,
            .entries = entries,
            .counted = entries,
            .cellsPerPage = PAGE_MAX_CARD_ITEM,
            .caution = KsStrings::DICTIONARY_CARD_ITEMS};
  }

  static Book DragonBook() {
    const UnitCollection dragons = UnitCollection::Dragons();
    return {.sortType = SORT_TYPE::BeastDictionary,
            .collection = dragons,
            .entries = dragons.All(),
            .counted = dragons.All(),
            .cellsPerPage = PAGE_MAX_BEAST_ITEM,
            .caution = KsStrings::DICTIONARY_BEAST_ITEMS};
  }
};

DEFINE_COMPONENT(DictionaryCardPage);

}  // namespace olvane
