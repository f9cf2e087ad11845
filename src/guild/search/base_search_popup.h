#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "base/bind.h"
#include "base/ordered_map.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;

// The base of every popup that picks conditions of the recruiting board. It builds each choice list once, on its first
// read, and keeps it for the popup's life, so a list from which a popup removed "指定無し" stays without it.
class BaseSearchPopup : public BasePopup {
  COMPONENT(BaseSearchPopup, BasePopup);

 public:
  // The id of "指定無し", and of a condition that is not set.
  static constexpr std::int64_t DEFAULT_ID = 0;
  static constexpr char NO_CONDITION[] = "指定無し";

  // A condition's id (or a position) to the text the player reads, in the order in which they are offered.
  using TextItems = OrderedMap<std::int64_t, std::string>;
  // A position to a value.
  using RookieSearchItems = OrderedMap<int, int>;

  TextItems& RookieItems();
  TextItems& AtkDfnSumItems();
  TextItems& NeededBattlePositions();
  TextItems& StayTerms();
  TextItems& NeededUsersCounts();
  TextItems& AppealItems();
  TextItems& MoodItems();
  TextItems& GradeItems();
  TextItems& RatingItems();
  TextItems& AutoApprovalItems();
  TextItems& UserSearchOrderItems();
  TextItems& GuildSearchOrderItems();

  RookieSearchItems& RookieSearchLevelItems();
  RookieSearchItems& RookieSearchAttendCountItems();
  RookieSearchItems& RookieSearchMaxAtkDfnSumItems();
  RookieSearchItems& RookieSearchMaxDamageItems();
  RookieSearchItems& RookieSearchMaxYellItems();
  RookieSearchItems& RookieSearchMaxYellCountItems();
  RookieSearchItems& RookieSearchOrderItems();

  static RookieSearchItems CreatRookieSearchItems(std::span<const int> values);
  static RookieSearchItems CreatRookieSearchItems(std::span<const char* const> texts);

  // The text of an id; "指定無し" for one that the list lacks, such as a saved id whose row has gone.
  static std::string TextOf(const TextItems& items, std::int64_t id);

 protected:
  struct Choice {
    std::string title;
    Ref<Label> label;
    // Appended to every item but "指定無し", in the picker and on the label.
    std::string suffix;
    // Removes "指定無し" from the list, for a condition that must be set.
    bool removeNone = false;
  };
  using OnChosen = std::function<void(std::int64_t key)>;

  // Opens the picker on the list; a choice writes its text into the label and hands its key on.
  void OfferChoice(TextItems& items, Choice choice, OnChosen onChosen);
  // Offers the list; a choice writes its text into the label, with the suffix, and keeps its key in `field`, a member
  // of the popup.
  template <class Field>
  void Offer(TextItems& items, const char* title, const Ref<Label>& label, Field& field, const char* suffix = "") {
    OfferChoice(items, {.title = title, .label = label, .suffix = suffix}, Keep(field));
  }
  // The same for a condition that must be set: "指定無し" is not offered.
  template <class Field>
  void OfferRequired(TextItems& items, const char* title, const Ref<Label>& label, Field& field) {
    OfferChoice(items, {.title = title, .label = label, .removeNone = true}, Keep(field));
  }
  // The label's text for an id, with the suffix unless it is "指定無し".
  static std::string DecoratedText(const TextItems& items, std::int64_t id, const std::string& suffix);
  // Offers texts whose position is the value kept, and writes the chosen text into the label.
  void OfferPositions(std::vector<std::string> texts, const std::string& title, Ref<Label> label,
                      std::function<void(int position)> onChosen);

 private:
  template <class Field>
  OnChosen Keep(Field& field) {
    return Bind(this, [&field](std::int64_t key) { field = static_cast<Field>(key); });
  }
  void OnPicked(std::vector<std::pair<std::int64_t, std::string>> shown, Ref<Label> label, OnChosen onChosen,
                std::int64_t index);
  void OnPositionPicked(std::vector<std::string> texts, Ref<Label> label, std::function<void(int)> onChosen,
                        std::int64_t index);

  std::optional<TextItems> rookieItems, atkDfnSumItems, neededBattlePositions, stayTerms, neededUsersCounts,
      appealItems, moodItems, gradeItems, ratingItems, autoApprovalItems, userSearchOrderItems, guildSearchOrderItems;
  std::optional<RookieSearchItems> rookieSearchLevelItems, rookieSearchAttendCountItems, rookieSearchMaxAtkDfnSumItems,
      rookieSearchMaxDamageItems, rookieSearchMaxYellItems, rookieSearchMaxYellCountItems, rookieSearchOrderItems;
};

}  // namespace olvane
