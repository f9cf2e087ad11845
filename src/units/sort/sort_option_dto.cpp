/*
 * Converts a list's option to JSON text and back. Members saved as they stand pass through one
 * shared visitor, so writing and reading use the same names. The detailed filter goes under keys
 * that begin with the list's own prefix, and the check boxes become two parallel arrays. Writing
 * puts out the detail keys of every list that has such a filter, while reading takes just those of
 * the list asked for. Reading throws on text it can't use, which the popup's loader catches.
 */
#include "units/sort/sort_option_dto.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "units/sort/sort_profile.h"

namespace olvane::SortOptionDTO {
namespace {

using Json = nlohmann::json;

// Matters to `Read` alone: a missing `Required` member throws, a missing `Optional` one keeps the
// field's value. `Write` puts out both.
enum class Presence { Required, Optional };

// Calls `visit(name, field, presence)` for each member that is saved as it stands.
template <class Option, class Visit>
void ForEachMember(Option& option, Visit visit) {
  using enum Presence;
  // `Option` is deduced as const for writing and as mutable for reading, so one list serves both.
  // Changing a name here cuts off texts saved under the old one: a `Required` member then makes
  // the whole read fail.
  visit("CardKinds", option.cardKinds, Required);
  visit("BeastKinds", option.beastKinds, Required);
  visit("BoostMarks", option.boostMarks, Optional);
  visit("BoostKinds", option.boostKinds, Optional);
  visit("InheritableSkillKinds", option.inheritableSkillKinds, Required);
  visit("ReInheritableSkillKinds", option.reInheritableSkillKinds, Required);
  visit("BurstItemCardRarities", option.burstItemCardRarities, Required);
  visit("CardRarities", option.cardRarities, Required);
  visit("BeastRarities", option.beastRarities, Required);
  visit("SortRule", option.sortRule, Optional);
  visit("BoostSortRule", option.boostSortRule, Optional);
  visit("SkillSortRule", option.skillSortRule, Optional);
  visit("DictionarySkillSortRule", option.dictionarySkillSortRule, Optional);
  visit("SortOrder", option.sortOrder, Optional);
  visit("SortOrderBaseTab", option.sortOrderBaseTab, Optional);
  visit("SortOrderBoostTab", option.sortOrderBoostTab, Optional);
  visit("SearchWord", option.searchWord, Optional);
}

// The prefix and the member are joined, so `PowerupCardBase` keeps its skill kinds under
// "DetailSortPowerupCardBaseSkillKinds". `DeckCard` is the exception: its prefix is
// "DetailSortDeck", yet its rarities have a key with "DeckCard" in it.
std::string DetailKey(const SortProfile& list, std::string_view member) {
  if (list.type == SORT_TYPE::DeckCard && member == "Rarities") return "DetailSortDeckCardRarities";
  return std::string(list.detailName).append(member);
}

void WriteDetail(Json& saved, const SortProfile& list, const SortOption::Detail& detail) {
  using enum SortProfile::Section;
  if (list.Has(DetailSkillKind)) saved[DetailKey(list, "SkillKinds")] = detail.skillKinds;
  if (list.Has(DetailRarity | DetailBeastRarity)) saved[DetailKey(list, "Rarities")] = detail.rarities;
  if (list.Has(DetailResonance)) saved[DetailKey(list, "ResonanceKinds")] = detail.resonanceKinds;
  saved[DetailKey(list, "MinCost")] = CostBoundText(detail.minCost);
  saved[DetailKey(list, "MaxCost")] = CostBoundText(detail.maxCost);
}

// Absent and null both give the fallback. A value of the wrong type still throws from `get`.
template <class T>
T ValueOr(const Json& saved, const std::string& name, T fallback) {
  const auto found = saved.find(name);
  return found == saved.end() || found->is_null() ? fallback : found->get<T>();
}

// A missing list of values comes back as every value, while a saved empty one stays empty. A
// missing cost key leaves that bound unset.
SortOption::Detail ReadDetail(const Json& saved, const SortProfile& list) {
  using enum SortProfile::Section;
  using enum Heart::RESONANCE_KIND;
  SortOption::Detail detail;
  if (list.Has(DetailSkillKind)) {
    detail.skillKinds = ValueOr(saved, DetailKey(list, "SkillKinds"), EnumValues<Skill::DISPLAY_KIND>());
  }
  if (list.Has(DetailRarity | DetailBeastRarity)) {
    detail.rarities = ValueOr(saved, DetailKey(list, "Rarities"), EnumValues<IUnit::RARITY>());
  }
  if (list.Has(DetailResonance)) {
    detail.resonanceKinds =
        ValueOr(saved, DetailKey(list, "ResonanceKinds"), std::vector{All, Angel, Darkness, Ground, None});
  }
  detail.minCost = ParseCostBound(ValueOr(saved, DetailKey(list, "MinCost"), std::string()));
  detail.maxCost = ParseCostBound(ValueOr(saved, DetailKey(list, "MaxCost"), std::string()));
  return detail;
}

}  // namespace

std::string Write(const SortOption& option, SORT_TYPE type) {
  Json saved;
  ForEachMember(option, [&](const char* name, const auto& field, Presence) { saved[name] = field; });
  for (const SortProfile& list : SortProfile::All()) {
    // Lists other than `type` get a blank detail, with empty arrays and "-" for both costs. Their
    // real filters are not lost by this, as each kind of list is saved under a key of its own.
    if (list.HasDetail()) WriteDetail(saved, list, list.type == type ? option.detail : SortOption::Detail{});
  }
  // Part of the form, though no list fills it.
  saved["SkillKinds"] = Json::array();
  // `Read` pairs the two arrays by index, so they must keep the same order and length.
  saved["SortCheckBoxesKeys"] = option.sortCheckBoxes.Keys();
  saved["SortCheckBoxesValues"] = option.sortCheckBoxes.Values();
  // The text is compact and keeps UTF-8 as it is. With `replace`, invalid bytes in the search word
  // become replacement characters, where the default handler would throw.
  return saved.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SortOption Read(std::string_view text, SORT_TYPE type) {
  // The reader holds tens of bytes for each value of a text, and the data folder may hold anything under the name.
  if (text.size() > MAX_SAVED_BYTES) throw std::length_error("a saved sort is longer than any that is written");
  const Json saved = Json::parse(text);
  SortOption option;
  // Must come before the visit below, which takes each optional field's current value as its
  // fallback. The two tab orders are not touched here, so they fall back to `Desc`.
  option.sortOrder = SORT_ORDER::Asc;  // a plain number, so a missing one is 0
  ForEachMember(option, [&](const char* name, auto& field, Presence presence) {
    if (presence == Presence::Required) {
      saved.at(name).get_to(field);
    } else {
      field = ValueOr(saved, name, field);
    }
  });
  // Covers a missing member and a saved empty one alike: both come back with every mark selected.
  if (option.boostMarks.empty()) option.boostMarks = EnumValues<Card::MARK_KIND>();
  if (const SortProfile& list = SortProfile::Of(type); list.HasDetail()) option.detail = ReadDetail(saved, list);

  const auto boxes = saved.at("SortCheckBoxesKeys").get<std::vector<CHECK_BOX>>();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // `at` throws when there are fewer values than keys; surplus values are ignored.
    option.sortCheckBoxes.Set(boxes[i], saved.at("SortCheckBoxesValues").at(i).get<bool>());
  }
  return option;
}

}  // namespace olvane::SortOptionDTO
