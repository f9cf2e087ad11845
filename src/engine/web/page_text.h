#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A page or a style sheet as the layout library is given it. The library reads both by recursion, and its memory grows
// with the square of their nesting, so each is cut to a bounded depth first, in one pass over its text: a page then
// costs memory in proportion to its bytes. What lies deeper is left out (a page's elements keep their text), and no
// page or sheet of the game's own comes near the bounds.
namespace olvane::PageText {

// Elements open at once.
constexpr std::size_t MAX_PAGE_DEPTH = 512;
// Elements in all: the reader and the library hold a few hundred bytes for each, and their reading cannot be stopped
// half-way, so a page of a million elements side by side took gigabytes and seconds. The game's pages have tens.
constexpr std::size_t MAX_PAGE_ELEMENTS = 10000;
// Blocks within blocks: a rule in a media query in a supports query is three.
constexpr std::size_t MAX_SHEET_DEPTH = 8;
// What a page's style sheets may hold in all, those in the page and those it links each: the library keeps every rule
// that applies to an element with the element. The game's own sheet is a few kilobytes.
constexpr std::size_t MAX_STYLE_BYTES = std::size_t{1} << 20;

// Up to the first NUL, as the library reads it, with every element deeper than `MAX_PAGE_DEPTH` or after the first
// `MAX_PAGE_ELEMENTS` left out (its text is kept), an end tag
// put in for each element that the count closes, the tags that the reader reads by rules of their own left out, and
// the sheets of its <style> elements made as `ReadableSheet` makes them, up to `MAX_STYLE_BYTES` of them in all.
// `goesOn` is called now and then, and may throw to end the reading.
std::string ReadablePage(std::string_view html, const std::function<void()>& goesOn = {});

// Up to the first NUL, without comments, with each string, escape and unquoted `url(` written so that no reader can
// take a brace or a quote in them for one of the sheet's own, and with every block deeper than `MAX_SHEET_DEPTH` left
// out with the rule or query that opens it. The library's reader never returns from a comment left open, nor from a
// "/*" in a string at the start of a sheet, which this also spares it: no "/*" is left.
std::string ReadableSheet(std::string_view sheet);

}  // namespace olvane::PageText
