#include "tests/support/world_figures.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/controls/bar.h"
#include "engine/controls/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/web/web_sheet.h"
#include "engine/web/web_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/preferences/setting_social.h"
#include "model/user/user.h"
#include "platform/http.h"
#include "server/rewards.h"
#include "shell/chrome/pager_buttons_ctrl.h"
#include "shell/dialogs/alert.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "tests/support/target.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// The declarations of one kind that each test file adds: filled while the program starts, read only after.
template <class Row>
struct Declared {
  using Make = std::vector<Row> (*)();

  static bool Add(const char* file, Make make) { return Files().emplace(file, make).second; }

  static const std::vector<Row>& All() {
    static const std::vector<Row> all = [] {
      std::vector<Row> rows;
      for (const auto& [file, make] : Files()) std::ranges::move(make(), std::back_inserter(rows));
      return rows;
    }();
    return all;
  }

 private:
  static std::map<std::string, Make>& Files() {
    static std::map<std::string, Make> files;
    return files;
  }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits in a text, from `start` to before `end`, in which a comma between two digits groups them.
struct DigitRun {
  std::size_t start = 0, end = 0;
  bool isGrouped = false;
};

// The runs of digits of a text, from the left.
std::vector<DigitRun> DigitRuns(std::string_view text) {
  std::vector<DigitRun> runs;
  for (std::size_t at = 0; at < text.size();) {
    if (!IsDigit(text[at])) {
      ++at;
      continue;
    }
    DigitRun run{.start = at};
    for (;
         at < text.size() && (IsDigit(text[at]) || (text[at] == ',' && at + 1 < text.size() && IsDigit(text[at + 1])));
         ++at) {
      run.isGrouped = run.isGrouped || text[at] == ',';
    }
    run.end = at;
    runs.push_back(run);
  }
  return runs;
}

// Figures of this many digits or more are grouped by threes.
constexpr std::size_t GROUPED_FROM = 4;

// Every active object, and each one below it that is active.
template <class F>
void EachActive(SceneObject& object, const F& visit) {
  visit(object);
  for (const std::shared_ptr<SceneObject>& child : object.OwnedChildren()) {
    if (child->ActiveSelf()) EachActive(*child, visit);
  }
}

// The digits that the sprites shown below an object draw, from the left: a sprite whose name ends in "_" and digits
// draws those digits, or, where a stem is given, one whose name is the stem and digits; the others (a blank, a frame)
// draw none.
std::string SpriteDigitsOf(const SceneObject& object, std::string_view stem) {
  std::vector<std::pair<float, std::string>> drawn;
  for (const Ref<Sprite>& sprite : object.GetAllInChildren<Sprite>()) {
    const std::string& name = sprite->SpriteName();
    std::size_t digits = name.size();
    while (digits > 0 && IsDigit(name[digits - 1])) --digits;
    const bool isStemmed = stem.empty() ? digits > 0 && name[digits - 1] == '_' : name.substr(0, digits) == stem;
    if (digits == name.size() || !isStemmed || !sprite->Enabled() || !Sight::Shows(*sprite->Object())) continue;
    drawn.emplace_back(sprite->Object()->Position().x, name.substr(digits));
  }
  std::ranges::stable_sort(drawn, {}, &std::pair<float, std::string>::first);
  std::string text;
  for (const auto& [x, digits] : drawn) text += digits;
  return text;
}

// How many objects of that name are active below an object.
int DrawnBelow(const SceneObject& object, std::string_view name) {
  int count = 0;
  for (const std::shared_ptr<SceneObject>& child : object.OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    if (name.ends_with('_') ? child->Name().starts_with(name) : child->Name() == name) ++count;
    count += DrawnBelow(*child, name);
  }
  return count;
}

// The place of a text among words that "|" parts, as the one figure it reads; none for a text that is none of them.
std::vector<std::int64_t> PlaceAmong(std::string_view words, std::string_view text) {
  std::int64_t place = 0;
  for (std::size_t from = 0;; ++place) {
    const std::size_t bar = std::min(words.find('|', from), words.size());
    if (words.substr(from, bar - from) == text) return {place};
    if (bar == words.size()) return {};
    from = bar + 1;
  }
}

// The window of the picker that holds an object.
const SceneObject* PickerHolding(const SceneObject& touched) {
  for (const SceneObject* at = &touched; at; at = at->ParentPointer()) {
    if (at->Name().ends_with("PickerPopup")) return at;
  }
  return nullptr;
}

std::string PlainTextOf(const SceneObject* object) {
  const Ref<Label> label = object ? object->Get<Label>() : nullptr;
  return label ? label->PlainText() : std::string();
}

// The name of a row of a list without what tells the rows apart: a number at its end, "_" before it, or "(Clone)".
std::string_view StemOf(std::string_view name) {
  if (name.ends_with("(Clone)")) name.remove_suffix(std::string_view("(Clone)").size());
  while (!name.empty() && (IsDigit(name.back()) || name.back() == '_')) name.remove_suffix(1);
  return name;
}

// The values that the digit sprites shown below a counter write, one for each set of sprites named alike but for
// their numbers, each read from the left. While the clip that rolls the counter plays, its old digits going as its
// new ones come, it reads both sets, seen or not: the roll shows the one it leaves and the one it comes to.
std::vector<std::int64_t> RollingDigitsOf(const SceneObject& counter) {
  const Ref<Animation> roll = counter.GetInParent<Animation>();
  const bool isRolling = roll && roll->IsPlaying();
  std::map<std::string, std::vector<std::pair<float, char>>> sets;
  for (const Ref<Sprite>& sprite : counter.GetAllInChildren<Sprite>()) {
    const std::string& name = sprite->SpriteName();
    std::size_t digits = name.size();
    while (digits > 0 && IsDigit(name[digits - 1])) --digits;
    if (digits == name.size() || digits == 0 || name[digits - 1] != '_' || !sprite->Enabled() ||
        (!isRolling && !Sight::Shows(*sprite->Object()))) {
      continue;
    }
    std::vector<std::pair<float, char>>& set = sets[std::string(StemOf(sprite->Object()->Name()))];
    for (std::size_t at = digits; at < name.size(); ++at) set.emplace_back(sprite->Object()->Position().x, name[at]);
  }
  std::vector<std::int64_t> values;
  for (auto& [stem, set] : sets) {
    std::ranges::stable_sort(set, {}, &std::pair<float, char>::first);
    std::string text;
    for (const auto& [x, digit] : set) text += digit;
    if (!text.empty() && text.size() < 16) values.push_back(std::stoll(text));
  }
  return values;
}

// What an object is made of as a list's row: its name without what tells the rows apart, and the names of what it
// holds, as each row that a list makes from one template has them.
std::vector<std::string_view> MakeOf(const SceneObject& object) {
  std::vector<std::string_view> made{StemOf(object.Name())};
  for (const std::shared_ptr<SceneObject>& child : object.OwnedChildren()) made.push_back(child->Name());
  return made;
}

// The row of a list that holds an object: the nearest object above it, or itself, that stands among active siblings
// of its own make, with a number or "(Clone)" that tells it apart, as the rows that a list makes of its records do;
// rows written out in a template are the screen's own. A web page's links are the page's, no records', and a pager's
// pages and a picker's texts none either.
const SceneObject* RowHolding(const SceneObject& touched) {
  if (touched.GetInParent<WebSheet>()) return nullptr;
  // A pager's buttons stand for its pages, and a picker's items for texts that it reports by their place.
  if (touched.GetInParent<PagerButtonsCtrl>()) return nullptr;
  for (const SceneObject* at = &touched; at; at = at->ParentPointer()) {
    if (at->Name().ends_with("PickerPopup")) return nullptr;
  }
  for (const SceneObject* at = &touched; at && at->ParentPointer(); at = at->ParentPointer()) {
    const std::string_view stem = StemOf(at->Name());
    if (stem.empty() || stem.size() == at->Name().size() || at->OwnedChildren().empty()) continue;
    const std::vector<std::string_view> made = MakeOf(*at);
    const auto alike = std::ranges::count_if(
        at->ParentPointer()->OwnedChildren(),
        [&](const std::shared_ptr<SceneObject>& each) { return each->ActiveSelf() && MakeOf(*each) == made; });
    if (alike >= 2) return at;
  }
  return nullptr;
}

}  // namespace

std::optional<PickerChoice> PickerChoiceAt(const SceneObject& touched) {
  const SceneObject* picker = PickerHolding(touched);
  if (!picker) return std::nullopt;
  const SceneObject* item = nullptr;
  for (const SceneObject* at = &touched; at && at != picker; at = at->ParentPointer()) {
    if (at->Name().starts_with("picker_item")) item = at;
  }
  if (!item) return std::nullopt;
  return PickerChoice{PlainTextOf(picker->FindDeep("titleLabel").Get()),
                      PlainTextOf(item->FindDeep("PickerLabel").Get())};
}

bool AddChosenValues(const char* file, std::vector<ChosenValue> (*values)()) {
  return Declared<ChosenValue>::Add(file, values);
}

const std::vector<ChosenValue>& AllChosenValues() { return Declared<ChosenValue>::All(); }

bool AddRecordRows(const char* file, std::vector<RecordRow> (*rows)()) { return Declared<RecordRow>::Add(file, rows); }

const std::vector<RecordRow>& AllRecordRows() { return Declared<RecordRow>::All(); }

void RecordWatch::Touched(Vec2 point, TestServer& server) {
  chosen.clear();
  if (server.IsApart() || !PageManager::InstanceOrNull()) return;
  // What the labels of choices show as the player touches: the requests that the touch sends hold it.
  chosenCalls = server.Logged();
  if (!AllChosenValues().empty()) {
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!label->ActiveInHierarchy()) continue;
      const std::string& name = label->Object()->Name();
      for (const ChosenValue& value : AllChosenValues()) {
        if (name != value.label) continue;
        const std::string text = label->PlainText();
        if (const std::optional<std::string> sends = value.sends(*label->Object(), text)) {
          chosen.push_back({&value, *sends, label->Object()->Path(), text});
        }
      }
    }
  }
  const Ref<TouchArea> area = TouchArea::At(point);
  if (!area) return;
  std::vector<Expected> expected;
  for (const RecordRow& row : AllRecordRows()) {
    if (const std::optional<std::int64_t> record = row.recordOf(*area->Object())) expected.push_back({*record, &row});
  }
  const std::optional<PickerChoice> choice = PickerChoiceAt(*area->Object());
  if (choice && expected.empty()) {
    // A choice that no row declares is declared by a label of choices that shows it, once the picker has written it.
    undeclared = Undeclared{area->Object()->Path(), PageManager::CurrentPageName(), server.Logged(), choice->text};
    return;
  }
  if (choice && pending) {
    // A picker asked from a row chooses a second record for the row's request, as the deck that a copy goes to; a
    // choice made again takes the place of the one before.
    for (const Expected& chosenNow : expected) {
      const auto isOfTheSameRow = [&](const Expected& before) { return before.row == chosenNow.row; };
      std::erase_if(pending->picked, isOfTheSameRow);
      std::erase_if(pending->expected, isOfTheSameRow);
    }
    std::ranges::copy(expected, std::back_inserter(pending->picked));
    std::ranges::move(expected, std::back_inserter(pending->expected));
    return;
  }
  if (expected.empty()) {
    // A window that a declared row opens (its question, a dialog that tells how it went) goes on with that row's
    // record; a touch on the page outside it ends the row's watch, as its request may have been refused before it left.
    const bool isInAWindow = area->Object()->GetInParent<BasePopup>() || area->Object()->GetInParent<Alert>();
    if (pending) {
      if (isInAWindow) return;
      pending.reset();
    }
    if (const SceneObject* row = RowHolding(*area->Object())) {
      undeclared = Undeclared{row->Path(), PageManager::CurrentPageName(), server.Logged()};
    } else if (!area->Object()->GetInParent<BasePopup>()) {
      // A touch on the page outside any row goes on with none; a window that asks first goes on with the row that
      // opened it.
      undeclared.reset();
    }
    return;
  }
  undeclared.reset();
  Pending next{std::move(expected), area->Object()->Path(), PageManager::CurrentPageName(), server.Logged()};
  // The same row touched again, as the button beside an amount picked for it, sends what was picked too.
  const auto isSameRow = [&](const Expected& touched) {
    return pending && std::ranges::any_of(pending->expected, [&](const Expected& before) {
             return before.row == touched.row && before.record == touched.record;
           });
  };
  if (std::ranges::any_of(next.expected, isSameRow)) {
    for (const Expected& picked : pending->picked) {
      next.expected.push_back(picked);
      next.picked.push_back(picked);
    }
  }
  pending = std::move(next);
}

// Whether a label of choices shows a text, as a picker writes the choice into the label that asked for it: as it
// stands, or in the label's own words for it, as a cost's 「指定なし」 reads "-", which send alike.
bool IsShownAsChosen(std::string_view text) {
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (!label->ActiveInHierarchy() || PickerHolding(*label->Object())) continue;
    for (const ChosenValue& value : AllChosenValues()) {
      if (label->Object()->Name() != value.label) continue;
      const std::string shown = label->PlainText();
      const std::optional<std::string> sent = value.sends(*label->Object(), shown);
      if (sent && (shown == text || value.sends(*label->Object(), text) == sent)) return true;
    }
  }
  return false;
}

void RecordWatch::LookUndeclared(TestServer& server) {
  if (undeclared->picked && IsShownAsChosen(*undeclared->picked)) return undeclared.reset();
  const std::size_t logged = server.Logged();
  if (logged < undeclared->calls) undeclared->calls = 0;
  const Rec<User> me = User::Me();
  for (const server::Call& call : server.CallsFrom(undeclared->calls)) {
    for (const std::string& field : call.FieldNames()) {
      const std::optional<std::int64_t> named = field.ends_with("_id") ? call.OptionalInt(field) : std::nullopt;
      if (!named || *named <= 0 || (me && *named == me->Id)) continue;
      if (undeclared->picked) {
        ADD_FAILURE() << call.path << " names " << field << " " << *named << " after the choice 「"
                      << *undeclared->picked << "」 of a picker (" << undeclared->row
                      << "), which no RECORD_ROWS declares and no CHOSEN_VALUES label shows: say which record it "
                         "stands for";
      } else {
        ADD_FAILURE() << call.path << " names " << field << " " << *named << " from a touch in " << undeclared->row
                      << ", a row of a list that no RECORD_ROWS declares: say which record it stands for";
      }
      return undeclared.reset();
    }
    // The first request that the touch sends tells.
    return undeclared.reset();
  }
  undeclared->calls = logged;
  if (PageManager::CurrentPageName() != undeclared->page) undeclared.reset();
}

void RecordWatch::LookChosen(TestServer& server) {
  // A server apart keeps its calls to itself, and a touch there takes no labels of choices.
  if (chosen.empty()) return;
  const std::size_t logged = server.Logged();
  if (logged < chosenCalls) chosenCalls = 0;
  for (const server::Call& call : server.CallsFrom(chosenCalls)) {
    for (const Chosen& each : chosen) {
      if (!call.Has(each.value->field)) continue;
      EXPECT_EQ(call.Field(each.value->field), each.sends)
          << call.path << " sends " << each.value->field << " " << call.Field(each.value->field) << ", where "
          << each.label << " showed 「" << each.text << "」 as the player sent it, which stands for " << each.sends;
    }
  }
  chosenCalls = logged;
}

void RecordWatch::Look(TestServer& server) {
  LookChosen(server);
  if (undeclared) LookUndeclared(server);
  if (!pending) return;
  for (const Expected& expected : pending->expected) {
    if (!expected.row->opened) continue;
    if (const std::optional<std::int64_t> shown = expected.row->opened()) {
      EXPECT_EQ(*shown, expected.record) << "The screen opened from " << pending->row << " shows the record " << *shown
                                         << ", where the row stands for " << expected.record;
      return pending.reset();
    }
  }
  // A log cleared since starts again from its first call.
  const std::size_t logged = server.Logged();
  if (logged < pending->calls) pending->calls = 0;
  for (const server::Call& call : server.CallsFrom(pending->calls)) {
    bool isNamed = false;
    for (const Expected& expected : pending->expected) {
      const char* field = expected.row->field;
      // A field of many records, as the messages that a deletion names, holds the row's among them.
      if (*field && std::string_view(field).ends_with("_ids")) {
        const std::vector<std::int64_t> named = call.Ints(field);
        if (named.empty()) continue;
        isNamed = true;
        EXPECT_TRUE(std::ranges::find(named, expected.record) != named.end())
            << call.path << " names " << field << " " << fmt::format("{}", fmt::join(named, ", "))
            << ", where the row tapped, " << pending->row << ", stands for " << expected.record;
        continue;
      }
      const std::optional<std::int64_t> named = *field && call.Has(field) ? call.OptionalInt(field) : std::nullopt;
      if (!named) continue;
      isNamed = true;
      EXPECT_EQ(*named, expected.record) << call.path << " names " << field << " " << *named
                                         << ", where the row tapped, " << pending->row << ", stands for "
                                         << expected.record;
    }
    if (isNamed) return pending.reset();
  }
  pending->calls = logged;
  // The requests that a page sends as it opens come before it is the current one.
  if (PageManager::CurrentPageName() != pending->page) pending.reset();
}

void RecordWatch::TestMoves(TestServer& server) {
  if (PageManager::InstanceOrNull()) Look(server);
  chosen.clear();
  pending.reset();
  undeclared.reset();
}

bool AddWorldFigures(const char* file, std::vector<WorldFigure> (*figures)()) {
  return Declared<WorldFigure>::Add(file, figures);
}

const std::vector<WorldFigure>& AllWorldFigures() { return Declared<WorldFigure>::All(); }

bool AddCountsBeside(const char* file, std::vector<CountBeside> (*counts)()) {
  return Declared<CountBeside>::Add(file, counts);
}

const std::vector<CountBeside>& AllCountsBeside() { return Declared<CountBeside>::All(); }

bool AddFiguresBeside(const char* file, std::vector<FigureBeside> (*figures)()) {
  return Declared<FigureBeside>::Add(file, figures);
}

const std::vector<FigureBeside>& AllFiguresBeside() { return Declared<FigureBeside>::All(); }

std::optional<std::int64_t> FigureRead(std::string_view text, const char* after, int nth) {
  if (*after) {
    const std::size_t at = text.find(after);
    if (at == std::string_view::npos) return std::nullopt;
    text.remove_prefix(at + std::string_view(after).size());
  }
  const std::vector<std::int64_t> figures = FiguresOf(text);
  if (nth < 0 || nth >= std::ssize(figures)) return std::nullopt;
  return figures[static_cast<std::size_t>(nth)];
}

server::Row& Seen::Me() const { return world["users"].At(me); }

// As the game reads a count: none below 0, and no more than its 32 bits hold.
std::int64_t Seen::Holding(server::Id itemId) const {
  return std::clamp<std::int64_t>(server::AmountOf(world, me, itemId), 0, std::numeric_limits<std::int32_t>::max());
}

namespace {

// A piece of text on a page's paper, or the link whose text it is, as this frame places it.
struct PaperPiece {
  Rect box;
  std::string text;
  // For a link: the address it leads to.
  std::string link;
};

// The url of the page shown, and the pieces of a paper, once a frame: a page's ranking holds hundreds of pieces, and
// each piece's cell is looked up among all the others, which placed one by one each time cost a minute of a journey.
const std::string& ShownPageUrl() {
  static std::int64_t frame = -1;
  static std::string url;
  if (frame != Clock::FrameCount()) {
    frame = Clock::FrameCount();
    url.clear();
    for (const Ref<WebView>& view : World::FindComponents<WebView>()) {
      if (view->IsShown()) url = view->CurrentUrl();
    }
  }
  return url;
}

const std::vector<PaperPiece>& PiecesOf(const SceneObject& paper) {
  static std::int64_t frame = -1;
  static const SceneObject* cached = nullptr;
  static std::vector<PaperPiece> pieces;
  if (frame == Clock::FrameCount() && cached == &paper) return pieces;
  frame = Clock::FrameCount();
  cached = &paper;
  pieces.clear();
  const auto take = [&](const SceneObject& piece) {
    if (piece.Name() != "piece" || !piece.Get<Label>()) return;
    pieces.push_back({.box = Placement(piece).Bounds(), .text = piece.Get<Label>()->PlainText()});
  };
  for (const std::shared_ptr<SceneObject>& child : paper.OwnedChildren()) {
    if (child->Name().starts_with("link ")) {
      pieces.push_back({.box = Placement(*child).Bounds(), .link = child->Name().substr(5)});
      for (const std::shared_ptr<SceneObject>& inner : child->OwnedChildren()) take(*inner);
    } else {
      take(*child);
    }
  }
  return pieces;
}

}  // namespace

std::optional<WebCell> WebCellOf(const SceneObject& label, std::initializer_list<std::string_view> pages) {
  const Ref<Label> text = label.Get<Label>();
  if (!text || label.Name() != "piece") return std::nullopt;
  const std::string& url = ShownPageUrl();
  constexpr std::string_view WEB = "/web/";
  const std::size_t at = url.find(WEB);
  if (at == std::string::npos) return std::nullopt;
  WebCell cell{.page = url.substr(at + WEB.size(), url.find('?', at) - at - WEB.size())};
  // Only a page asked about is looked through: a page may hold thousands of pieces.
  if (std::ranges::find(pages, std::string_view(cell.page)) == pages.end()) return std::nullopt;
  if (!label.GetInParent<WebSheet>()) return std::nullopt;
  // The pieces of a row lie on the page's paper, or on the link that they are the text of.
  const SceneObject* holder = label.ParentPointer();
  const bool inLink = holder && holder->Name().starts_with("link ");
  const SceneObject* paper = inLink ? holder->ParentPointer() : holder;
  if (!paper) return std::nullopt;
  const Rect own = Placement(label).Bounds();
  const auto inRow = [&](const Rect& box) {
    const float middle = (box.min.y + box.max.y) / 2;
    return middle >= own.min.y && middle <= own.max.y;
  };
  std::vector<std::pair<float, std::string>> cells;
  for (const PaperPiece& piece : PiecesOf(*paper)) {
    if (!inRow(piece.box)) continue;
    if (!piece.link.empty()) {
      if (cell.link.empty()) cell.link = piece.link;
      continue;
    }
    cells.emplace_back(piece.box.min.x, piece.text);
  }
  std::ranges::sort(cells);
  const auto mine = std::ranges::find(cells, std::pair(own.min.x, text->PlainText()));
  if (cells.empty() || mine == cells.end()) return std::nullopt;
  cell.heading = cells.front().second;
  cell.column = static_cast<int>(mine - cells.begin());
  return cell;
}

std::optional<std::int64_t> LinkQueryInt(std::string_view link, std::string_view key) {
  const std::string wanted = std::string(key) + "=";
  for (std::size_t at = link.find('?'); at != std::string_view::npos; at = link.find('&', at + 1)) {
    const std::string_view pair = link.substr(at + 1, link.find('&', at + 1) - at - 1);
    if (pair.starts_with(wanted)) return TryParseLong(pair.substr(wanted.size()));
  }
  return std::nullopt;
}

std::vector<std::int64_t> FiguresOf(std::string_view text) {
  std::vector<std::int64_t> figures;
  for (const DigitRun& run : DigitRuns(text)) {
    const bool isNegative = run.start > 0 && text[run.start - 1] == '-';
    std::int64_t figure = 0;
    for (const char c : text.substr(run.start, run.end - run.start)) {
      if (c != ',') figure = figure * 10 + (c - '0');
    }
    figures.push_back(isNegative ? -figure : figure);
  }
  return figures;
}

namespace {

// Digits between these are a price in yen, which the store's pattern writes ungrouped on every screen: " ￥2900" on
// the list's row and the store's sheet, "2900円" in the question before a purchase.
bool IsYen(std::string_view before, std::string_view after) {
  return before.ends_with("￥") || before.ends_with("¥") || after.starts_with("円");
}

bool IsPriceInYen(std::string_view text, std::string_view digits) {
  for (std::size_t at = text.find(digits); at != std::string_view::npos; at = text.find(digits, at + 1)) {
    if (IsYen(text.substr(0, at), text.substr(at + digits.size()))) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> BareFigureOf(std::string_view text) {
  for (const DigitRun& run : DigitRuns(text)) {
    const std::string_view before = text.substr(0, run.start);
    const bool isNoQuantity = before.ends_with(':') || before.ends_with('.') || before.ends_with("ID") ||
                              before.ends_with("ID ") || before.ends_with("ID:");
    if (run.end - run.start >= GROUPED_FROM && !run.isGrouped && !isNoQuantity) {
      return std::string(text.substr(run.start, run.end - run.start));
    }
  }
  return std::nullopt;
}

const std::vector<PlainDigits>& KeptPlainDigits() {
  static const std::vector<PlainDigits> kept = {
      {"an id, a player's or a guild's, is a name written in digits",
       [](std::string_view before, std::string_view, std::string_view) {
         return before.ends_with("ID") || before.ends_with("ID ") || before.ends_with("ID:") ||
                before.ends_with("ID：") || before.ends_with("ID: ");
       }},
      {"a year, and a date written with slashes or dashes",
       [](std::string_view before, std::string_view, std::string_view after) {
         const auto dated = [](std::string_view text, char mark) {
           return text.size() >= 2 && text[0] == mark && IsDigit(text[1]);
         };
         return after.starts_with("年") || after.starts_with("/") || dated(after, '-') || before.ends_with('/');
       }},
      {"the minutes and seconds of a time, and what follows a decimal point or a version's dot",
       [](std::string_view before, std::string_view, std::string_view after) {
         return before.ends_with(':') || before.ends_with('.') ||
                (after.size() >= 2 && after[0] == '.' && IsDigit(after[1]));
       }},
      {"a rating is a score, written as its digits alone (\"Rt 1741\")",
       [](std::string_view before, std::string_view, std::string_view) {
         return before.ends_with("Rt") || before.ends_with("Rt ") || before.ends_with("Rt.") ||
                before.ends_with("Rtが");
       }},
      {"digits in square brackets are a colour's tag, shown as typed where a player's words hold one",
       [](std::string_view before, std::string_view, std::string_view after) {
         const auto isHex = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
         const std::size_t open = before.find_last_not_of("0123456789abcdefABCDEF");
         const std::size_t close = after.find_first_not_of("0123456789abcdefABCDEF");
         return open != std::string_view::npos && before[open] == '[' && close != std::string_view::npos &&
                after[close] == ']' && std::ranges::all_of(after.substr(0, close), isHex);
       }},
      {"a running number joined to a name by an underscore, as an effect's \"3D_00001\"",
       [](std::string_view before, std::string_view, std::string_view) { return before.ends_with('_'); }},
      {"a price in yen is written as the store's pattern gives it, ungrouped",
       [](std::string_view before, std::string_view, std::string_view after) { return IsYen(before, after); }},
  };
  return kept;
}

std::optional<std::string> BareFigureAnywhere(std::string_view text) {
  for (const DigitRun& run : DigitRuns(text)) {
    if (run.end - run.start < GROUPED_FROM || run.isGrouped) continue;
    const std::string_view before = text.substr(0, run.start), digits = text.substr(run.start, run.end - run.start),
                           after = text.substr(run.end);
    if (std::ranges::none_of(KeptPlainDigits(),
                             [&](const PlainDigits& kept) { return kept.holds(before, digits, after); })) {
      return std::string(digits);
    }
  }
  return std::nullopt;
}

namespace {

// Whether a label's figures are counted from the end of its text, as they are where a player's words (a name, which
// may hold digits of its own) come before them.
bool IsCountedFromTheEnd(std::string_view name, std::string_view path) {
  return std::ranges::any_of(AllWorldFigures(), [&](const WorldFigure& figure) {
    return figure.nth < 0 && name == figure.label &&
           (!*figure.within || path.find(figure.within) != std::string_view::npos);
  });
}

// Whether a label lies within what a figure names: an object of its path, or the component of the label or of an object
// above it, as a popup's controller whose template is named otherwise ("Prefab/EventRaid/RaidBattlePowderPopup" holds
// a RaidEventBattlePowderPopup).
bool LiesWithin(const SceneObject& label, std::string_view path, std::string_view within) {
  if (path.find(within) != std::string_view::npos) return true;
  for (const SceneObject* object = &label; object; object = object->Parent().Get()) {
    for (const std::shared_ptr<Component>& component : object->OwnedComponents()) {
      if (component->Class().name == within) return true;
    }
  }
  return false;
}

// Whether a hidden label of a badge stands for a count of 0: the first hidden object from the label up is the object
// named `hides` or one below it, and what that object stands on shows. A badge on a screen that is not up says
// nothing.
bool IsBadgeHiddenAtZero(const SceneObject& label, std::string_view hides) {
  for (Ref<SceneObject> object = const_cast<SceneObject*>(&label); object; object = object->Parent()) {
    if (!object->ActiveSelf()) {
      bool isAtOrBelow = false;
      for (Ref<SceneObject> up = object; up && !isAtOrBelow; up = up->Parent()) isAtOrBelow = up->Name() == hides;
      const Ref<SceneObject> under = object->Parent();
      return isAtOrBelow && under && under->ActiveInHierarchy();
    }
    if (object->Name() == hides) return false;
  }
  return false;
}

// Whether a label of this name shows a rating or a rate: a score, written as its digits alone wherever it shows.
bool IsRatingLabel(std::string_view name) {
  return name.find("ating") != std::string_view::npos || name.starts_with("rt") ||
         name.find("Rt") != std::string_view::npos || name.find("Rate") != std::string_view::npos;
}

// Whether a label shows what the game writes in plain digits by what the label is: a rating, in its effects too; a
// player's code or id, which other players type to find him; an address; or what the player types into a field.
bool PlainDigitsOfLabel(const SceneObject& label, std::string_view path, std::string_view text) {
  const std::string& name = label.Name();
  // A web page's pieces are all named alike: a code that one shows alone (the invitation code) is its whole text, and
  // longer than any figure that a page writes by itself.
  constexpr std::size_t CODE_FROM = 9;
  if (label.GetInParent<WebSheet>() && text.size() >= CODE_FROM && std::ranges::all_of(text, IsDigit)) return true;
  // The ratings' ranking writes each guild's rating in its third column, as every screen writes a rating.
  if (const std::optional<WebCell> cell = WebCellOf(label, {"guilds/rating_rankings"}); cell && cell->column == 2) {
    return true;
  }
  // "MyPlayerIdLabel", "idLabel": a player's id, which other players type to find him, as his code.
  const std::size_t id = name.find("Id");
  const bool isId =
      name.starts_with("id") || (id != std::string::npos && (id + 2 == name.size() || std::isupper(name[id + 2]) != 0));
  // The development build's server address, whose port is no figure of the game's.
  const bool isAddress = name.find("Url") != std::string::npos || name.find("url") != std::string::npos;
  return IsRatingLabel(name) || path.find("Rating") != std::string_view::npos ||
         name.find("Code") != std::string::npos || isId || isAddress || label.GetInParent<Input>() != nullptr;
}

}  // namespace

bool IsQuantityLabel(std::string_view name, std::string_view path) {
  // A rating or a rate is a score, not an amount, and is written as its digits alone wherever it shows, "Rt" too, as
  // the tournament's "Rt 1880".
  if (IsRatingLabel(name)) return false;
  static const std::set<std::string, std::less<>> WORDS = {
      "hp",    "bp",    "damage", "damege", "penny", "jewel",   "gem", "atk", "dfn",
      "point", "power", "sum",    "amount", "yell",  "gachap",  "rp",  "p",   "gold",
      "gill",  "fang",  "stock",  "status", "total", "contest", "num"};
  // A declared figure where it is declared: a name as common as "descriptionLabel" says nothing elsewhere.
  for (const WorldFigure& figure : AllWorldFigures()) {
    if (name == figure.label && (!*figure.within || path.find(figure.within) != std::string_view::npos)) return true;
  }
  // The words of a name in camel case or with underscores: "guildSideABpLabel" holds "guild", "side", "a", "bp".
  for (std::size_t at = 0; at < name.size();) {
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isLower = [](char c) { return (c >= 'a' && c <= 'z') || IsDigit(c); };
    if (!isUpper(name[at]) && !isLower(name[at])) {
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    if (isUpper(name[at])) {
      while (end < name.size() && isUpper(name[end])) ++end;
      // "HPLabel": the last capital begins the next word.
      if (end - at > 1 && end < name.size() && isLower(name[end])) --end;
    }
    while (end < name.size() && isLower(name[end])) ++end;
    std::string word(name.substr(at, end - at));
    std::ranges::transform(word, word.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    if (WORDS.contains(word)) return true;
    at = end;
  }
  return false;
}

bool FigureWatch::IsQuiet(TestServer& server) {
  if (!PageManager::InstanceOrNull() || BlockManager::IsBlock() || KsLoadingManager::IsShowing() ||
      PageManager::IsLoading()) {
    return false;
  }
  return HttpClient::Current().InFlight() <= server.Holding();
}

bool FigureWatch::IsSettled(TestServer& server) { return IsQuiet(server) && server.IsKnownToTheGame(); }

std::vector<FigureWatch::Disagreement> FigureWatch::Disagreements(TestServer& server, bool onlyUnderBlocker) {
  std::vector<Disagreement> found;
  for (Compared& compared : Compare(server, onlyUnderBlocker)) {
    if (compared.agrees) continue;
    compared.disagreement.figure = std::move(compared.figure);
    found.push_back(std::move(compared.disagreement));
  }
  return found;
}

namespace {

// A figure on the screen: its label's path, the object itself (the rows of a list share their paths), which of its
// figures, and what it measures, as two declarations may read one label.
std::string FigureKey(const std::string& path, const WorldFigure& figure, const SceneObject& label) {
  return fmt::format("{}#{}@{}/{}", path, figure.nth, static_cast<const void*>(&label),
                     static_cast<const void*>(&figure));
}

}  // namespace

std::vector<FigureWatch::Compared> FigureWatch::Compare(TestServer& server, bool onlyUnderBlocker) {
  std::vector<Compared> found;
  const std::vector<WorldFigure>& figures = AllWorldFigures();
  // The player whom the game has signed in, whose row the world holds.
  const Rec<User> signedIn = User::Me();
  server::World& world = server.Peek();
  if (!signedIn || !world["users"].Find(signedIn->Id)) return found;
  const server::Id me = signedIn->Id;
  struct Shown {
    Ref<SceneObject> label;
    std::string text;
    Shows shows = Shows::Digits;
    std::string_view digitsAfter;
    // A badge's label that is hidden, as a badge is while its count is 0.
    bool isHidden = false;
  };
  std::vector<Shown> labels;
  std::set<std::string_view> ofBadges;
  for (const WorldFigure& figure : figures) {
    if (*figure.hidesAtZero) ofBadges.insert(figure.label);
  }
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->ActiveInHierarchy()) labels.push_back({label->Object(), label->PlainText()});
  }
  if (!ofBadges.empty()) {
    for (const std::shared_ptr<SceneObject>& root : World::Roots()) {
      if (!root->ActiveSelf()) continue;
      for (const Ref<Label>& label : root->GetAllInChildren<Label>(Inactive::Include)) {
        if (!label->ActiveInHierarchy() && ofBadges.contains(label->Object()->Name())) {
          labels.push_back({label->Object(), "", Shows::Digits, {}, true});
        }
      }
    }
  }
  for (const Ref<SpriteLabel>& label : World::FindComponents<SpriteLabel>()) {
    if (label->ActiveInHierarchy()) labels.push_back({label->Object(), label->Text()});
  }
  for (const Ref<Bar>& bar : World::FindComponents<Bar>()) {
    if (!bar->ActiveInHierarchy()) continue;
    labels.push_back({bar->Object(), std::to_string(std::lround(bar->Value() * 100)), Shows::Fill});
  }
  // The objects whose sprites draw a figure, or that hold the drawn objects that count one.
  std::set<std::string_view> ofSprites;
  std::map<std::string_view, std::set<std::string_view>> stems;
  for (const WorldFigure& figure : figures) {
    if (figure.shows == Shows::SpriteDigits || figure.shows == Shows::Drawn) ofSprites.insert(figure.label);
    if (figure.shows == Shows::SpriteDigits) stems[figure.label].insert(figure.digitsAfter);
  }
  if (!ofSprites.empty()) {
    for (const std::shared_ptr<SceneObject>& root : World::Roots()) {
      if (!root->ActiveSelf()) continue;
      EachActive(*root, [&](SceneObject& object) {
        if (!ofSprites.contains(object.Name())) return;
        // Digits that the player cannot see (a panel slid away, faded out) show nothing to disagree with.
        if (Sight::Shows(object)) {
          for (const std::string_view stem : stems[object.Name()]) {
            labels.push_back({&object, SpriteDigitsOf(object, stem), Shows::SpriteDigits, stem});
          }
        }
        labels.push_back({&object, "", Shows::Drawn});
      });
    }
  }
  for (const auto& [label, labelText, shows, digitsAfter, isHidden] : labels) {
    const std::string& name = label->Name();
    std::string path;
    for (const WorldFigure& figure : figures) {
      // A label of words is a label of text, as one of digits is.
      const Shows read = figure.shows == Shows::Words ? Shows::Digits : figure.shows;
      if (name != figure.label || read != shows || *figure.differs || (figure.isHeld && figure.isHeld()) ||
          (onlyUnderBlocker && !figure.isUnderBlocker) ||
          (shows == Shows::SpriteDigits && digitsAfter != figure.digitsAfter)) {
        continue;
      }
      if (path.empty()) path = label->Path();
      if (*figure.within && !LiesWithin(*label, path, figure.within)) continue;
      if (isHidden && !IsBadgeHiddenAtZero(*label, figure.hidesAtZero)) continue;
      const std::optional<std::int64_t> held = figure.reads(Seen{world, me, *label, &server});
      if (!held) continue;
      if (isHidden) {
        found.push_back({FigureKey(path, figure, *label),
                         {fmt::format("{} is hidden, as a count of 0, where the server's world holds {}", path, *held),
                          figure.lagsBy, std::abs(*held)},
                         *held == 0});
        continue;
      }
      const std::string text =
          shows == Shows::Drawn ? fmt::format("{} {}", DrawnBelow(*label, figure.drawn), figure.drawn) : labelText;
      const std::vector<std::int64_t> shown =
          figure.shows == Shows::Words ? PlaceAmong(figure.words, text) : FiguresOf(text);
      const std::ptrdiff_t at = figure.nth < 0 ? std::ssize(shown) + figure.nth : figure.nth;
      const bool isShown = at >= 0 && at < std::ssize(shown);
      const std::optional<std::int64_t> figureShown =
          isShown ? std::optional(shown[static_cast<std::size_t>(at)]) : std::nullopt;
      const std::optional<std::int64_t> off =
          figureShown ? std::optional(std::abs(*figureShown - *held)) : std::nullopt;
      found.push_back({FigureKey(path, figure, *label),
                       {fmt::format("{} reads \"{}\", where the server's world holds {}", path, text, *held),
                        figure.lagsBy, off, "", figureShown, held},
                       off == 0});
    }
  }
  return found;
}

bool FigureWatch::IsAnyHeld() {
  return std::ranges::any_of(AllWorldFigures(),
                             [](const WorldFigure& figure) { return figure.isHeld && figure.isHeld(); });
}

double FigureWatch::LongestLag() {
  double longest = FIGURE_LAG;
  for (const WorldFigure& figure : AllWorldFigures()) longest = std::max(longest, figure.lagsBy);
  return longest;
}

void FigureWatch::HoldStill(bool isStillNow) {
  isStill = isStillNow;
  reached.clear();
}

void FigureWatch::LookStill(TestServer& server) {
  for (Compared& compared : Compare(server)) {
    if (compared.agrees) {
      reached.insert(compared.figure);
    } else if (reached.erase(compared.figure) > 0) {
      // Told once, until it has come back.
      ADD_FAILURE() << "The screen went back from the server's world, which stands still: "
                    << compared.disagreement.says;
    }
  }
}

namespace {

// Whether a text holds a run of four digits, as every figure that must be grouped does: most labels hold none.
bool HoldsFourDigits(std::string_view text) {
  int run = 0;
  for (const char c : text) {
    run = IsDigit(c) ? run + 1 : 0;
    if (run == 4) return true;
  }
  return false;
}

}  // namespace

void FigureWatch::LookForBareFiguresAnywhere() {
  const auto look = [&](const Ref<SceneObject>& label, const std::string& text) {
    const std::optional<std::string> bare = BareFigureAnywhere(text);
    if (!bare || !Sight::Shows(*label)) return;
    const std::string path = label->Path();
    if (IsCountedFromTheEnd(label->Name(), path) || PlainDigitsOfLabel(*label, path, text)) return;
    if (toldBare.insert(path).second) {
      ADD_FAILURE() << path << " shows \"" << text
                    << "\": a figure on the screen is written with its digits grouped, as "
                    << Extentions::ToCommaString(*bare) << " where it shows " << *bare
                    << ", unless it is one that the game writes in plain digits";
    }
  };
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (HoldsFourDigits(label->Text()) && label->ActiveInHierarchy()) look(label->Object(), label->PlainText());
  }
  for (const Ref<SpriteLabel>& label : World::FindComponents<SpriteLabel>()) {
    if (HoldsFourDigits(label->Text()) && label->ActiveInHierarchy()) look(label->Object(), label->Text());
  }
}

void FigureWatch::LookForBareFigures() {
  std::vector<std::pair<Ref<SceneObject>, std::string>> labels;
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->ActiveInHierarchy() && IsQuantityLabel(label->Object()->Name(), label->Object()->Path())) {
      labels.emplace_back(label->Object(), label->PlainText());
    }
  }
  for (const Ref<SpriteLabel>& label : World::FindComponents<SpriteLabel>()) {
    if (label->ActiveInHierarchy() && IsQuantityLabel(label->Object()->Name(), label->Object()->Path())) {
      labels.emplace_back(label->Object(), label->Text());
    }
  }
  for (const auto& [label, text] : labels) {
    const std::string path = label->Path();
    // The digits of a player's words are no quantity of the game's.
    if (IsCountedFromTheEnd(label->Name(), path)) continue;
    // A web page's texts are all named alike: the figures declared among them are read, and its dates are no figures.
    if (label->GetInParent<WebSheet>()) continue;
    const std::optional<std::string> bare = BareFigureOf(text);
    if (!bare) continue;
    if (IsPriceInYen(text, *bare)) continue;
    // A rating is a score, written as its digits alone, in its effects too, and wherever it says so ("Rt 1880").
    if (path.find("Rating") != std::string::npos || text.starts_with("Rt ")) continue;
    if (toldBare.insert(path).second) {
      ADD_FAILURE() << path << " reads \"" << text << "\": a quantity is written with its digits grouped, as "
                    << Extentions::ToCommaString(*bare) << " where it shows " << *bare;
    }
  }
}

void FigureWatch::EndRun(const Run& run) {
  // What the run passed through lies between where it began and where it ended.
  const std::int64_t low = std::min(run.from, run.now), high = std::max(run.from, run.now);
  if (run.isOfTheWorld && run.changes > 1 && (run.lowest < low || run.highest > high) &&
      toldRuns.insert(run.path).second) {
    ADD_FAILURE() << run.path << " ran from " << run.from << " to " << run.now << " through "
                  << (run.lowest < low ? run.lowest : run.highest) << ", outside both";
  }
}

void FigureWatch::LookAtCounts(TestServer& server, double now) {
  // Changes this many frames apart or closer are one run, as a count's steps are; a figure that then stands still for
  // longer has stopped.
  constexpr std::int64_t kRunGap = 2;
  ++frame;
  // A clock that skipped (a test that moves the world on by a day) ends every run where it stood: what the figure
  // shows after it follows another world, as a badge of the day's missions that read 2 on one day and 1 on the next.
  if (now - lastCountsLook > LONGEST_LOOK_GAP) {
    for (const auto& [key, run] : runs) EndRun(run);
    runs.clear();
  }
  lastCountsLook = now;
  std::set<std::string_view> names;
  for (const WorldFigure& figure : AllWorldFigures()) {
    if (figure.shows == Shows::Digits && !*figure.passesThrough) names.insert(figure.label);
  }
  // The player whom the game has signed in, whose row the world holds.
  const Rec<User> signedIn = User::Me();
  server::World& world = server.Peek();
  const bool isSignedIn = signedIn && world["users"].Find(signedIn->Id);
  std::map<std::pair<const void*, int>, Run> seen;
  const auto look = [&](const Ref<SceneObject>& object, const std::string& text) {
    if (!names.contains(object->Name())) return;
    const std::vector<std::int64_t> shown = FiguresOf(text);
    std::string path;
    for (const WorldFigure& figure : AllWorldFigures()) {
      if (figure.shows != Shows::Digits || *figure.passesThrough || object->Name() != figure.label) continue;
      if (path.empty()) path = object->Path();
      if (*figure.within && !LiesWithin(*object, path, figure.within)) continue;
      const std::ptrdiff_t at = figure.nth < 0 ? std::ssize(shown) + figure.nth : figure.nth;
      if (at < 0 || at >= std::ssize(shown)) continue;
      const std::int64_t value = shown[static_cast<std::size_t>(at)];
      const std::pair<const void*, int> key{object.Get(), figure.nth};
      if (seen.contains(key)) continue;
      const auto was = runs.find(key);
      Run run = was == runs.end() ? Run{value, value, value, value, frame, 0} : was->second;
      if (run.changes > 0 && value == run.now && frame - run.changedAt > kRunGap) {
        EndRun(run);
        run = Run{value, value, value, value, frame, 0};
      }
      if (value != run.now) {
        run.path = path;
        run.now = value;
        run.lowest = std::min(run.lowest, value);
        run.highest = std::max(run.highest, value);
        run.changedAt = frame;
        ++run.changes;
        // A figure that the world holds nothing of where it stands (a price of what the player has picked and not
        // yet sent) follows the player's taps, which may take back the last within a frame or two.
        run.isOfTheWorld =
            run.isOfTheWorld || (isSignedIn && figure.reads(Seen{world, signedIn->Id, *object, &server}).has_value());
      }
      seen.emplace(key, run);
    }
  };
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->ActiveInHierarchy()) look(label->Object(), label->PlainText());
  }
  for (const Ref<SpriteLabel>& label : World::FindComponents<SpriteLabel>()) {
    if (label->ActiveInHierarchy()) look(label->Object(), label->Text());
  }
  // A figure that left the screen starts afresh when it comes back.
  runs = std::move(seen);
}

void FigureWatch::LookBeside(double now) {
  const std::vector<CountBeside>& counts = AllCountsBeside();
  if (counts.empty()) return;
  // The screen is searched for the counters and their things every look; each frame compares those found.
  if (now - lastLookForCounters >= EVERY || now < lastLookForCounters) {
    lastLookForCounters = now;
    besideObjects.clear();
    for (const CountBeside& count : counts) {
      besideObjects[count.counter];
      besideObjects[count.things];
    }
    for (const std::shared_ptr<SceneObject>& root : World::Roots()) {
      if (!root->ActiveSelf()) continue;
      EachActive(*root, [&](SceneObject& object) {
        if (const auto found = besideObjects.find(object.Name()); found != besideObjects.end()) {
          found->second.emplace_back(&object);
        }
      });
    }
  }
  for (const CountBeside& count : counts) {
    for (const Ref<SceneObject>& counter : besideObjects[count.counter]) {
      // A counter that the player cannot see, as a panel slid away while an effect plays, says nothing.
      if (!counter || !Sight::Shows(*counter)) continue;
      std::vector<std::int64_t> reads;
      if (count.shows == Shows::SpriteDigits) {
        reads = RollingDigitsOf(*counter);
      } else if (const Ref<Label> label = counter->Get<Label>()) {
        const std::vector<std::int64_t> figures = FiguresOf(label->PlainText());
        if (!figures.empty()) reads.push_back(figures.front());
      }
      if (reads.empty()) continue;
      // The things may stand on a stage of their own, whose objects are drawn wherever they are active.
      for (const Ref<SceneObject>& holder : besideObjects[count.things]) {
        if (!holder || !holder->ActiveInHierarchy()) continue;
        const std::int64_t drawn = DrawnBelow(*holder, count.drawn);
        const bool agrees = std::ranges::any_of(
            reads, [&](std::int64_t value) { return (count.most > 0 ? std::min(value, count.most) : value) == drawn; });
        if (agrees) continue;
        const std::string path = counter->Path();
        if (!toldBeside.insert(path).second) continue;
        ADD_FAILURE() << path << " counts " << fmt::format("{}", fmt::join(reads, " or ")) << " beside " << drawn << " "
                      << count.drawn << " drawn below " << holder->Path()
                      << (count.most > 0 ? fmt::format(" (of {} at most)", count.most) : std::string()) << ", "
                      << fmt::format("{:.2f}", now) << " s into the journey";
      }
    }
  }
}

void FigureWatch::LookAlike(double now) {
  const std::vector<FigureBeside>& pairs = AllFiguresBeside();
  if (pairs.empty()) return;
  // The screen is searched for the labels every look; each frame compares those found.
  if (now - lastLookForAlike >= EVERY || now < lastLookForAlike) {
    lastLookForAlike = now;
    alikeObjects.clear();
    for (const FigureBeside& pair : pairs) {
      alikeObjects[pair.figure.label];
      alikeObjects[pair.beside.label];
    }
    for (const std::shared_ptr<SceneObject>& root : World::Roots()) {
      if (!root->ActiveSelf()) continue;
      EachActive(*root, [&](SceneObject& object) {
        if (const auto found = alikeObjects.find(object.Name()); found != alikeObjects.end()) {
          found->second.emplace_back(&object);
        }
      });
    }
  }
  // What a label that the player sees reads now.
  const auto read = [](const Ref<SceneObject>& object, const FigureBeside::Read& how) -> std::optional<std::int64_t> {
    if (!object || !Sight::Shows(*object)) return std::nullopt;
    if (const Ref<Label> label = object->Get<Label>()) return FigureRead(label->PlainText(), how.after, how.nth);
    if (const Ref<SpriteLabel> label = object->Get<SpriteLabel>()) return FigureRead(label->Text(), how.after, how.nth);
    return std::nullopt;
  };
  const auto textOf = [](const Ref<SceneObject>& object) {
    if (const Ref<Label> label = object->Get<Label>()) return label->PlainText();
    if (const Ref<SpriteLabel> label = object->Get<SpriteLabel>()) return label->Text();
    return std::string();
  };
  for (const FigureBeside& pair : pairs) {
    for (const Ref<SceneObject>& object : alikeObjects[pair.figure.label]) {
      const std::optional<std::int64_t> figure = read(object, pair.figure);
      if (!figure) continue;
      bool besideAny = false;
      for (const Ref<SceneObject>& other : alikeObjects[pair.beside.label]) {
        const std::optional<std::int64_t> beside = read(other, pair.beside);
        if (!beside) continue;
        besideAny = true;
        if (*beside == *figure) continue;
        const std::string told = object->Path() + " / " + other->Path();
        if (!toldAlike.insert(told).second) continue;
        ADD_FAILURE() << object->Path() << " reads \"" << textOf(object) << "\" beside " << other->Path()
                      << ", which reads \"" << textOf(other) << "\": " << *figure << " against " << *beside << ", "
                      << fmt::format("{:.2f}", now) << " s into the journey";
      }
      if (besideAny || !pair.onlyBeside) continue;
      // The other may have come in sight since the screen was last searched.
      bool cameInSight = false;
      for (const std::shared_ptr<SceneObject>& root : World::Roots()) {
        if (!root->ActiveSelf()) continue;
        EachActive(*root, [&](SceneObject& shown) {
          cameInSight = cameInSight ||
                        (shown.Name() == pair.beside.label && read(Ref<SceneObject>(&shown), pair.beside).has_value());
        });
      }
      if (cameInSight) continue;
      const std::string told = object->Path() + " alone";
      if (!toldAlike.insert(told).second) continue;
      ADD_FAILURE() << object->Path() << " reads \"" << textOf(object) << "\", naming " << *figure << " where no "
                    << pair.beside.label << " shows it, " << fmt::format("{:.2f}", now) << " s into the journey";
    }
  }
}

void FigureWatch::Tell(std::vector<Disagreement> found, std::map<std::string, Open>& opened, double now) {
  std::map<std::string, Open> still;
  for (Disagreement& disagreement : found) {
    const auto seen = opened.find(disagreement.figure);
    double since = seen == opened.end() ? now : seen->second.since;
    // A figure that has come nearer to the world since the last look follows it, as a count that runs to it does.
    if (seen != opened.end() && disagreement.off && (!seen->second.off || *disagreement.off < *seen->second.off)) {
      since = now;
    }
    // A count that chases a world which keeps running on stands as far behind at every look, yet shows what the world
    // held a moment ago: it lags from the last look at which the world still held what it shows, or lay short of it.
    std::deque<std::pair<double, std::int64_t>> held;
    if (seen != opened.end()) held = std::move(seen->second.held);
    if (disagreement.shown && disagreement.held) {
      const std::int64_t shown = *disagreement.shown, ahead = *disagreement.held - shown;
      for (const auto& [at, was] : held) {
        if ((was - shown) * ahead <= 0) since = std::max(since, at);
      }
      // Looks before the disagreement's start can move it no more.
      while (!held.empty() && (held.front().first < since || held.size() >= MAX_HELD_LOOKS)) held.pop_front();
      held.emplace_back(now, *disagreement.held);
    } else {
      held.clear();
    }
    if (now - since >= disagreement.lagsBy && told.insert(disagreement.figure).second) {
      ADD_FAILURE() << "The screen disagrees with the server: " << disagreement.says
                    << fmt::format(" (for {:.1f} s, where it may lag by {:.1f} s)", now - since, disagreement.lagsBy);
    }
    still.emplace(std::move(disagreement.figure), Open{since, disagreement.off, std::move(held)});
  }
  opened = std::move(still);
}

void FigureWatch::LookUnderTheBlocker(TestServer& server, double now) {
  const bool isAnswered = PageManager::InstanceOrNull() && !PageManager::IsLoading() &&
                          HttpClient::Current().InFlight() <= server.Holding() && server.MayBeKnownToTheGame();
  if (!isAnswered) return openUnderBlocker.clear();
  if (now - lastLookUnderBlocker < EVERY) return;
  if (!server.IsKnownToTheGame()) return openUnderBlocker.clear();
  if (now - lastLookUnderBlocker > LONGEST_LOOK_GAP) openUnderBlocker.clear();
  lastLookUnderBlocker = now;
  Tell(Disagreements(server, true), openUnderBlocker, now);
}

void FigureWatch::Look(TestServer& server, double now) {
  if (paused || server.IsApart() || !testing::UnitTest::GetInstance()->current_test_info()) return;
  LookAtCounts(server, now);
  LookForBareFiguresAnywhere();
  LookBeside(now);
  LookAlike(now);
  if (isStill) LookStill(server);
  if (!IsQuiet(server) || !server.MayBeKnownToTheGame()) {
    open.clear();
    return LookUnderTheBlocker(server, now);
  }
  openUnderBlocker.clear();
  if (now - lastLook < EVERY) return;
  // A test that has only looked into the world since leaves the screen to be held to it: that is found once a look,
  // as it takes the world's fingerprint.
  if (!server.IsKnownToTheGame()) return open.clear();
  // Time that the clock skipped (a test that moves the world on by minutes) is none that the screen was seen in: a
  // disagreement is timed again from the first look after it.
  if (now - lastLook > LONGEST_LOOK_GAP) open.clear();
  lastLook = now;
  LookForBareFigures();
  Tell(Disagreements(server), open, now);
}

std::optional<std::int64_t> AttendRateOf(const server::Row* member) {
  if (!member) return std::nullopt;
  constexpr std::int64_t kMarked = 10;
  const std::int64_t battles = std::min((*member)["current_battles_count"].Int(), kMarked);
  if (battles < 1) return 0;
  std::int64_t fought = 0;
  for (std::int64_t at = 0; at < battles; ++at) fought += (*member)[fmt::format("attend{}", at)].Bool() ? 1 : 0;
  return fought * 100 / battles;
}

std::optional<std::int64_t> UnreadGuildTalk(const Seen& seen, const server::Value& guildId,
                                            std::initializer_list<const char*> fetchedBy) {
  if (!seen.server) return std::nullopt;
  std::optional<std::int64_t> fetchedAt;
  for (const char* path : fetchedBy) {
    if (const auto at = seen.server->LastReceivedAt(path)) fetchedAt = std::max(fetchedAt.value_or(*at), *at);
  }
  if (!fetchedAt) return std::nullopt;
  const std::int64_t held = seen.world["global_settings"].First()["max_talk_count"].Int();
  const std::int64_t lastRead = Setting::Guild::LastCheckedGuildMessageUnixTime();
  const server::Rows fetched =
      seen.world["guild_messages"]
          .Where({{"guild_id", guildId}})
          .Filter([&](const server::Row& message) { return message["created_at"] <= *fetchedAt; })
          .SortByDescending("id")
          .Slice(0, held);
  return std::ssize(fetched.Filter(
      [&](const server::Row& message) { return message["user_id"] != seen.me && message["created_at"] > lastRead; }));
}

}  // namespace olvane
