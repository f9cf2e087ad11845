/*
 * Turns key text into a time-sorted list and blends between neighbouring keys. Parse runs
 * ParseSteps first, which settles the times and keeps the rest of each key as text, then lets
 * ReadKeyValue turn that text into numbers. A curve made by ParseSteps alone carries its content
 * in the text, to be read through KeyAt. At also starts from KeyAt, so both rely on the order that
 * ParseSteps enforces.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/text.h"
#include "engine/content/values.h"

namespace olvane {
namespace {

bool IsWord(std::string_view text) { return std::isalpha(static_cast<unsigned char>(text.front())); }

void ReadKeyValue(Curve::Key& key) {
  std::vector<std::string_view> words = SplitWords(key.text);
  // A lone word stays as the value; a word after something else is an ease and replaces the one
  // set by Parse.
  if (words.size() > 1 && IsWord(words.back())) {
    key.ease = ParseValue<Ease>(words.back());
    words.pop_back();
  }
  if (words.empty() || words.size() > 4) ThrowBadValue(key.text, "one to four numbers");

  if (words[0] == "true" || words[0] == "false") {
    key.value = Vec4(words[0] == "true" ? 1 : 0);
    key.ease = Ease::Step;
  } else if (IsWord(words[0]) || words[0].starts_with('#')) {
    // The view runs from the first word to the last, so a colour written with spaces stays in one
    // piece.
    key.value = ToNumbers(ParseValue<Color>(std::string_view(words.front().begin(), words.back().end())));
    key.width = 4;
  } else {
    key.width = static_cast<int>(words.size());
    for (int i = 0; i < key.width; ++i) key.value[i] = ParseValue<float>(words[i]);
    if (key.width == 1) key.value = Vec4(key.value.x);
  }
}

}  // namespace

Curve Curve::ParseSteps(std::string_view text) {
  const std::vector<std::string_view> pieces = SplitWords(text, ";");
  if (pieces.empty()) throw std::invalid_argument("no keys");

  Curve curve;
  std::size_t timed = 0;
  for (std::string_view piece : pieces) {
    const std::size_t colon = piece.find(':');
    const auto time = colon == piece.npos ? std::nullopt : TryParseFloat(piece.substr(0, colon));
    if (time) {
      piece = piece.substr(colon + 1);
      ++timed;
    }
    // Three keys get 0/2, 1/2 and 2/2; a lone key divides by 1 and gets 0.
    const float evenly = static_cast<float>(curve.keys.size()) / std::max(static_cast<float>(pieces.size() - 1), 1.0f);
    curve.keys.push_back({.time = time.value_or(evenly), .ease = Ease::Step, .text = Trim(piece)});
  }
  if (timed != 0 && timed != pieces.size()) throw std::invalid_argument("give every key a time, or none");
  if (!std::ranges::is_sorted(curve.keys, {}, &Key::time)) throw std::invalid_argument("the times go backwards");
  return curve;
}

Curve Curve::Parse(std::string_view text, Ease ease) {
  Curve curve = ParseSteps(text);
  for (Key& key : curve.keys) {
    key.ease = ease;
    ReadKeyValue(key);
  }
  return curve;
}

int Curve::Width() const { return keys.empty() ? 0 : std::ranges::max(keys, {}, &Key::width).width; }

const Curve::Key& Curve::KeyAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // With no keys at all, at(0) throws std::out_of_range.
  return next == keys.begin() ? keys.at(0) : *(next - 1);
}

Vec4 Curve::At(float time) const {
  const Key& from = KeyAt(time);
  if (time <= from.time || &from == &keys.back()) return from.value;
  // The next key is strictly later than the time, or KeyAt would have returned it, so the division
  // below is never by zero.
  const Key& to = *(&from + 1);
  return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
}

}  // namespace olvane
