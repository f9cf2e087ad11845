/*
 * Builds the choice lists for search conditions and runs the pickers that offer them. Each list
 * getter goes through Cached, which fills an optional member on the first read and hands out a
 * reference to it from then on. OfferChoice turns such a list into picker texts and remembers the
 * key behind each position, so that OnPicked can turn the picked index back into a key.
 * OfferPositions does the same for plain texts, where the position is itself the value.
 */
#include "guild/search/base_search_popup.h"

#include "base/sequences.h"
#include "engine/widgets/label.h"
#include "model/guild/guild_grade_border.h"
#include "model/guild/needed_battle_position.h"
#include "model/masters/global_setting.h"
#include "model/masters/grade.h"
#include "model/search/appeal.h"
#include "model/search/guild_search_order.h"
#include "model/search/mood.h"
#include "model/search/needed_atk_dfn_sum.h"
#include "model/search/needed_rating.h"
#include "model/search/needed_users_count.h"
#include "model/search/rookie_sesrch_seting.h"
#include "model/search/stay_term.h"
#include "model/search/user_search_order.h"
#include "shell/pickers/picker.h"

namespace olvane {
namespace {

constexpr char GRADE_PREFIX[] = "ギルドランク";

using TextItems = BaseSearchPopup::TextItems;

// Starts a list with the "not set" entry, so that it comes before the rows added later.
TextItems WithNone() { return {{BaseSearchPopup::DEFAULT_ID, BaseSearchPopup::NO_CONDITION}}; }

// Adds the rows in the order given, after whatever the list already holds; callers therefore sort
// the rows first.
template <class List>
TextItems Labelled(TextItems items, const List& rows) {
  for (const auto& row : rows) items.Set(row->Id, row->Label);
  return items;
}

template <class T>
TextItems ById(TextItems items) {
  return Labelled(std::move(items), Seq::OrderBy(T::All(), &T::Id));
}

TextItems Grades() {
  TextItems items = WithNone();
  RecList<Grade> grades;
  // Several open borders can lead to one grade, so each grade is collected once, and a border
  // without a grade is skipped. The sort by id comes last, since the borders need not be in grade
  // order.
  for (const auto& border : GuildGradeBorder::Where(&GuildGradeBorder::Open)) {
    if (const Rec<Grade> grade = border->Grade(); grade && !Seq::Contains(grades, grade)) grades.push_back(grade);
  }
  for (const auto& grade : Seq::OrderBy(grades, &Grade::Id)) items.Set(grade->Id, GRADE_PREFIX + grade->Label);
  return items;
}

// The reference points into the slot, so a change made through it stays for later reads. The
// builder does not run again while the slot is filled, even if the data it read has changed since.
template <class T>
T& Cached(std::optional<T>& slot, const std::function<T()>& build) {
  if (!slot) slot = build();
  return *slot;
}

}  // namespace

DEFINE_COMPONENT(BaseSearchPopup);

TextItems& BaseSearchPopup::RookieItems() {
  // Key 0 equals DEFAULT_ID, so "not set" differs from a refusal, which is 2.
  return Cached<TextItems>(rookieItems, [] { return TextItems{{0, NO_CONDITION}, {1, "OK"}, {2, "NG"}}; });
}

TextItems& BaseSearchPopup::AtkDfnSumItems() {
  return Cached<TextItems>(atkDfnSumItems, [] { return ById<NeededAtkDfnSum>(WithNone()); });
}

TextItems& BaseSearchPopup::NeededBattlePositions() {
  return Cached<TextItems>(neededBattlePositions, [] { return ById<NeededBattlePosition>(WithNone()); });
}

TextItems& BaseSearchPopup::StayTerms() {
  return Cached<TextItems>(stayTerms, [] { return ById<StayTerm>(WithNone()); });
}

TextItems& BaseSearchPopup::NeededUsersCounts() {
  return Cached<TextItems>(neededUsersCounts, [] {
    // Rows outside their term are not offered. A saved id of such a row is missing from the list,
    // and TextOf then gives the text of "not set".
    return Labelled(WithNone(),
                    Seq::OrderBy(NeededUsersCount::Where(&NeededUsersCount::IsInTerm), &NeededUsersCount::Id));
  });
}

TextItems& BaseSearchPopup::AppealItems() {
  return Cached<TextItems>(appealItems, [] {
    // These follow SortOrder and not Id, so the ids need not rise down the list.
    return Labelled(WithNone(), Seq::OrderBy(Appeal::Where(&Appeal::IsInTerm), &Appeal::SortOrder));
  });
}

TextItems& BaseSearchPopup::MoodItems() {
  return Cached<TextItems>(moodItems, [] { return Labelled(WithNone(), Seq::OrderBy(Mood::All(), &Mood::SortOrder)); });
}

TextItems& BaseSearchPopup::GradeItems() { return Cached<TextItems>(gradeItems, Grades); }

TextItems& BaseSearchPopup::RatingItems() {
  return Cached<TextItems>(ratingItems, [] { return ById<NeededRating>(WithNone()); });
}

TextItems& BaseSearchPopup::AutoApprovalItems() {
  return Cached<TextItems>(autoApprovalItems,
                           [] { return TextItems{{0, NO_CONDITION}, {1, "自動承認"}, {2, "手動承認"}}; });
}

TextItems& BaseSearchPopup::UserSearchOrderItems() {
  // Starts from an empty list, because a sort order has no "not set" entry, unlike the conditions
  // above.
  return Cached<TextItems>(userSearchOrderItems, [] { return ById<UserSearchOrder>({}); });
}

TextItems& BaseSearchPopup::GuildSearchOrderItems() {
  return Cached<TextItems>(guildSearchOrderItems, [] { return ById<GuildSearchOrder>({}); });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchLevelItems() {
  return Cached<RookieSearchItems>(rookieSearchLevelItems,
                                   [] { return CreatRookieSearchItems(RookieSesrchSeting::Level); });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchAttendCountItems() {
  return Cached<RookieSearchItems>(rookieSearchAttendCountItems,
                                   [] { return CreatRookieSearchItems(RookieSesrchSeting::AttendCount); });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchMaxAtkDfnSumItems() {
  return Cached<RookieSearchItems>(rookieSearchMaxAtkDfnSumItems, [] {
    // The setting is read when the list is first built, so an open popup keeps the table it
    // started with even if the update begins meanwhile.
    return GlobalSetting::IsRookieSupport1stUpdateStart()
               ? CreatRookieSearchItems(RookieSesrchSeting::MaxAtkDfnSum1stUpdateAfter)
               : CreatRookieSearchItems(RookieSesrchSeting::MaxAtkDfnSum);
  });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchMaxDamageItems() {
  return Cached<RookieSearchItems>(rookieSearchMaxDamageItems,
                                   [] { return CreatRookieSearchItems(RookieSesrchSeting::MaxDamage); });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchMaxYellItems() {
  return Cached<RookieSearchItems>(rookieSearchMaxYellItems,
                                   [] { return CreatRookieSearchItems(RookieSesrchSeting::MaxYell); });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchMaxYellCountItems() {
  return Cached<RookieSearchItems>(rookieSearchMaxYellCountItems,
                                   [] { return CreatRookieSearchItems(RookieSesrchSeting::MaxYellCount); });
}

BaseSearchPopup::RookieSearchItems& BaseSearchPopup::RookieSearchOrderItems() {
  return Cached<RookieSearchItems>(rookieSearchOrderItems,
                                   [] { return CreatRookieSearchItems(RookieSesrchSeting::Order); });
}

// Keys are positions from 0, so values 10 and 20 become 0 to 10 and 1 to 20. What is stored for a
// condition can then be the position, with the value looked up here.
BaseSearchPopup::RookieSearchItems BaseSearchPopup::CreatRookieSearchItems(std::span<const int> values) {
  RookieSearchItems items;
  for (int position = 0; position < static_cast<int>(values.size()); ++position) items.Set(position, values[position]);
  return items;
}

// Only the number of texts matters here: three texts give 0 to 0, 1 to 1 and 2 to 2. The texts
// themselves are not kept.
BaseSearchPopup::RookieSearchItems BaseSearchPopup::CreatRookieSearchItems(std::span<const char* const> texts) {
  RookieSearchItems items;
  for (int position = 0; position < static_cast<int>(texts.size()); ++position) items.Set(position, position);
  return items;
}

std::string BaseSearchPopup::TextOf(const TextItems& items, std::int64_t id) { return items.ValueOr(id, NO_CONDITION); }

// With the suffix "人", an id whose text is "10" gives "10人". DEFAULT_ID and an id missing from the
// list both give their text without a suffix.
std::string BaseSearchPopup::DecoratedText(const TextItems& items, std::int64_t id, const std::string& suffix) {
  const std::string text = TextOf(items, id);
  return items.contains(id) && id != DEFAULT_ID ? text + suffix : text;
}

void BaseSearchPopup::OfferChoice(TextItems& items, Choice choice, OnChosen onChosen) {
  // The list is the caller's own, usually a cached one, so the entry is gone for later reads too.
  // Erasing it again does no harm.
  if (choice.removeNone) items.erase(DEFAULT_ID);
  std::vector<std::pair<std::int64_t, std::string>> shown;
  std::vector<std::string> texts;
  // Both vectors are filled in step, so a picker index fits either. With keys 0, 5 and 7, index 1
  // stands for key 5. The callback holds its own copy of the pairs, so later changes to the list
  // cannot shift the keys.
  for (const auto& [key, text] : items) {
    shown.emplace_back(key, key == DEFAULT_ID ? text : text + choice.suffix);
    texts.push_back(shown.back().second);
  }
  Picker::show(std::move(texts), Bind(this, &BaseSearchPopup::OnPicked, shown, choice.label, std::move(onChosen)),
               choice.title);
}

void BaseSearchPopup::OnPicked(std::vector<std::pair<std::int64_t, std::string>> shown, Ref<Label> label,
                               OnChosen onChosen, std::int64_t index) {
  // An index outside the list changes neither the label nor the stored value.
  if (index < 0 || index >= static_cast<std::int64_t>(shown.size())) return;
  if (label) label->SetText(shown[index].second);
  // The callback is called without a test, so an empty one must not be passed in.
  onChosen(shown[index].first);
}

void BaseSearchPopup::OfferPositions(std::vector<std::string> texts, const std::string& title, Ref<Label> label,
                                     std::function<void(int position)> onChosen) {
  // The picker and the callback each need the texts. The copy is made first, since the original is
  // moved away within the call below.
  std::vector<std::string> items = texts;
  Picker::show(std::move(items),
               Bind(this, &BaseSearchPopup::OnPositionPicked, std::move(texts), std::move(label), std::move(onChosen)),
               title);
}

void BaseSearchPopup::OnPositionPicked(std::vector<std::string> texts, Ref<Label> label,
                                       std::function<void(int)> onChosen, std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(texts.size())) return;
  if (label) label->SetText(texts[index]);
  // The third text gives 2, so reordering the texts changes the meaning of values already stored.
  onChosen(static_cast<int>(index));
}

}  // namespace olvane
