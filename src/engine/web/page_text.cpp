#include "engine/web/page_text.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace olvane::PageText {
namespace {

using Names = std::set<std::string, std::less<>>;

// Elements without an end, which never hold others.
const Names VOID_ELEMENTS = {"area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr",
                             "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
// Elements whose text the reader takes as it stands, up to their end tag.
const Names RAW_TEXT_ELEMENTS = {"iframe", "noembed", "noframes", "script", "style", "textarea", "title", "xmp"};
// Elements that a misplaced end tag of another kind does not close.
const Names SPECIAL_ELEMENTS = {
    "address",  "applet",   "area",     "article", "aside",   "base",     "basefont",   "bgsound", "blockquote",
    "body",     "br",       "button",   "caption", "center",  "col",      "colgroup",   "dd",      "details",
    "dir",      "div",      "dl",       "dt",      "embed",   "fieldset", "figcaption", "figure",  "footer",
    "form",     "frame",    "frameset", "h1",      "h2",      "h3",       "h4",         "h5",      "h6",
    "head",     "header",   "hgroup",   "hr",      "html",    "iframe",   "img",        "input",   "keygen",
    "li",       "link",     "listing",  "main",    "marquee", "menu",     "meta",       "nav",     "noembed",
    "noframes", "noscript", "object",   "ol",      "p",       "param",    "plaintext",  "pre",     "script",
    "section",  "select",   "source",   "style",   "summary", "table",    "tbody",      "td",      "template",
    "textarea", "tfoot",    "th",       "thead",   "title",   "tr",       "track",      "ul",      "wbr",
    "xmp"};
// What an end tag of a special element does not reach past, with the foreign elements that count the same.
// A list's counts too, as it does for the end of an item.
const Names SCOPE_BOUNDARIES = {
    "annotation-xml", "applet", "button", "caption", "desc", "foreignobject", "html", "marquee", "mi", "mn", "mo", "ms",
    "mtext",          "object", "ol",     "table",   "td",   "template",      "th",   "ul"};
// Elements that the reader reopens, inside whatever block follows, once a block's end has closed them.
const Names FORMATTING_ELEMENTS = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                   "nobr", "s", "small", "strike", "strong", "tt",   "u"};
// The start of one of these ends a paragraph that is open.
const Names ENDS_PARAGRAPH = {"address", "article", "aside",    "blockquote", "center", "details", "dialog", "dir",
                              "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "form",   "h1",
                              "h2",      "h3",      "h4",       "h5",         "h6",     "header",  "hgroup", "hr",
                              "li",      "dd",      "dt",       "listing",    "main",   "menu",    "nav",    "ol",
                              "p",       "pre",     "section",  "summary",    "ul",     "xmp"};

bool IsIn(const Names& names, std::string_view name) { return names.find(name) != names.end(); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

bool IsLetter(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; }
bool IsBlank(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
}

// Where a tag that starts at `from` ends, just past its '>': a quoted attribute value may hold one.
std::size_t TagEnd(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text[at] == '>') return at + 1;
    if (text[at] != '=') continue;
    std::size_t value = at + 1;
    while (value < text.size() && IsBlank(text[value])) ++value;
    if (value < text.size() && (text[value] == '"' || text[value] == '\'')) {
      const std::size_t closing = text.find(text[value], value + 1);
      if (closing == text.npos) return text.size();
      at = closing;
    } else {
      at = value - 1;
    }
  }
  return text.size();
}

// The elements that the reader has open as a page is read, counted so that it never holds fewer than the reader would.
// A formatting element that a block's end or a new item closes would be opened again by the reader in whatever comes
// next, as many as are closed, and again after each block: its own end tag goes in first, so that none is.
const Names TABLE_PARTS = {"tbody", "td", "tfoot", "th", "thead", "tr"};

class OpenElements {
 public:
  std::size_t Depth() const { return open.size(); }

  // `readable` takes the end tags that go before the start tag.
  void Start(const std::string& name, std::string& readable) {
    // Outside a table the reader makes nothing of a table's parts, and they close nothing either.
    if (IsIn(TABLE_PARTS, name) && std::find(open.begin(), open.end(), "table") == open.end()) return;
    if (IsIn(ENDS_PARAGRAPH, name)) CloseFromBoundary("p", SCOPE_BOUNDARIES, readable);
    if (name == "li") CloseItem({"li"}, readable);
    if (name == "dd" || name == "dt") CloseItem({"dd", "dt"}, readable);
    if (name == "td" || name == "th") CloseNearest({"td", "th"}, {"table", "html", "template"}, readable);
    if (name == "tr") CloseNearest({"tr"}, {"table", "html", "template", "tbody", "thead", "tfoot"}, readable);
    if (name == "tbody" || name == "thead" || name == "tfoot") {
      CloseNearest({"tbody", "thead", "tfoot"}, {"table", "html", "template"}, readable);
    }
    if ((name == "option" || name == "optgroup") && !open.empty() && open.back() == "option") open.pop_back();
    if (name == "optgroup" && !open.empty() && open.back() == "optgroup") open.pop_back();
    open.push_back(name);
  }

  // Closes only what the reader surely closes: a block's end reaches past anything but a scope's boundary, another's
  // past nothing special.
  void End(const std::string& name, std::string& readable) {
    if (IsIn(SPECIAL_ELEMENTS, name)) {
      CloseFromBoundary(name, SCOPE_BOUNDARIES, readable);
    } else {
      CloseFromBoundary(name, SPECIAL_ELEMENTS, readable);
    }
  }

 private:
  // Closes the nearest `name` unless one of `boundaries` is open inside it.
  void CloseFromBoundary(std::string_view name, const Names& boundaries, std::string& readable) {
    for (std::size_t at = open.size(); at-- > 0;) {
      if (open[at] == name) return PopTo(at, readable);
      if (IsIn(boundaries, open[at])) return;
    }
  }

  // A new item closes the one before it, unless a block other than a paragraph or a division lies between.
  void CloseItem(const Names& kinds, std::string& readable) {
    for (std::size_t at = open.size(); at-- > 0;) {
      if (IsIn(kinds, open[at])) return PopTo(at, readable);
      if (open[at] != "address" && open[at] != "div" && open[at] != "p") return;
    }
  }

  void CloseNearest(const Names& kinds, const Names& boundaries, std::string& readable) {
    for (std::size_t at = open.size(); at-- > 0;) {
      if (IsIn(kinds, open[at])) return PopTo(at, readable);
      if (IsIn(boundaries, open[at])) return;
    }
  }

  void PopTo(std::size_t at, std::string& readable) {
    for (std::size_t inner = open.size(); --inner > at;) {
      if (IsIn(FORMATTING_ELEMENTS, open[inner])) readable += "</" + open[inner] + ">";
    }
    open.resize(at);
  }

  std::vector<std::string> open;
};

// Where the text of a raw text element that starts at `from` ends: at its end tag, or at the end of the page.
std::size_t RawTextEnd(std::string_view page, std::size_t from, std::string_view name) {
  for (std::size_t end = page.find("</", from); end != page.npos; end = page.find("</", end + 2)) {
    const std::size_t after = end + 2 + name.size();
    if (after > page.size() || Lower(page.substr(end + 2, name.size())) != name) continue;
    if (after == page.size() || IsBlank(page[after]) || page[after] == '/' || page[after] == '>') return end;
  }
  return page.size();
}

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// A character of a sheet that no reader may take for a part of its structure, as an escape.
std::string Escaped(char letter) {
  constexpr std::string_view HEX = "0123456789abcdef";
  const auto code = static_cast<unsigned char>(letter);
  return {'\\', HEX[code >> 4], HEX[code & 15], ' '};
}

bool IsStructural(char letter) { return std::string_view("{}\"'\\").find(letter) != std::string_view::npos; }

// A string from its opening quote, written again with an escape for every quote, brace and backslash in it, and
// closed. One that a line ends is ended there, as a reader ends it.
std::size_t CopyString(std::string_view sheet, std::size_t from, std::string& into) {
  const char quote = sheet[from];
  into += quote;
  std::size_t at = from + 1;
  for (; at < sheet.size() && sheet[at] != quote && sheet[at] != '\n'; ++at) {
    if (sheet[at] == '\\' && at + 1 < sheet.size()) {
      if (sheet[++at] != '\n') into += IsStructural(sheet[at]) ? Escaped(sheet[at]) : std::string{'\\', sheet[at]};
    } else {
      into += IsStructural(sheet[at]) ? Escaped(sheet[at]) : std::string(1, sheet[at]);
    }
  }
  into += quote;
  return at < sheet.size() && sheet[at] == quote ? at + 1 : at;
}

// An unquoted address, up to its ')', the same way.
std::size_t CopyAddress(std::string_view sheet, std::size_t from, std::string& into) {
  std::size_t at = from;
  for (; at < sheet.size() && sheet[at] != ')'; ++at) {
    into += IsStructural(sheet[at]) ? Escaped(sheet[at]) : std::string(1, sheet[at]);
  }
  return at;
}

bool OpensAddress(std::string_view sheet, std::size_t at) {
  if (at < 3 || Lower(sheet.substr(at - 3, 4)) != "url(") return false;
  std::size_t next = at + 1;
  while (next < sheet.size() && IsBlank(sheet[next])) ++next;
  return next >= sheet.size() || (sheet[next] != '"' && sheet[next] != '\'');
}

}  // namespace

std::string ReadableSheet(std::string_view text) {
  const std::string_view sheet = UpToNul(text);
  std::string readable;
  readable.reserve(sheet.size());
  std::size_t depth = 0, skipped = 0;
  // Where the rule or query being read began in `readable`, so that one opening a block too deep goes whole.
  std::size_t statement = 0;
  std::string ignored;
  for (std::size_t at = 0; at < sheet.size();) {
    std::string& into = skipped ? ignored : readable;
    const char letter = sheet[at];
    if (sheet.substr(at, 2) == "/*") {
      const std::size_t end = sheet.find("*/", at + 2);
      at = end == sheet.npos ? sheet.size() : end + 2;
      into += ' ';
    } else if (letter == '"' || letter == '\'') {
      at = CopyString(sheet, at, into);
    } else if (letter == '\\' && at + 1 < sheet.size()) {
      into += IsStructural(sheet[at + 1]) ? Escaped(sheet[at + 1]) : std::string(sheet.substr(at, 2));
      at += 2;
    } else if (letter == '(' && OpensAddress(sheet, at)) {
      into += '(';
      at = CopyAddress(sheet, at + 1, into);
    } else if (letter == '{') {
      ++at;
      if (skipped) {
        ++skipped;
      } else if (depth == MAX_SHEET_DEPTH) {
        readable.resize(statement);
        skipped = 1;
      } else {
        ++depth;
        readable += '{';
        statement = readable.size();
      }
    } else if (letter == '}') {
      ++at;
      if (skipped) {
        --skipped;
        ignored.clear();
      } else if (depth > 0) {
        --depth;
        readable += '}';
        statement = readable.size();
      }
    } else {
      into += letter;
      ++at;
      if (letter == ';' && !skipped) statement = readable.size();
    }
  }
  return readable;
}

std::string ReadablePage(std::string_view text) {
  const std::string_view page = UpToNul(text);
  std::string readable;
  readable.reserve(page.size());
  OpenElements open;
  // Elements left out that are still open, whose end tags go with them.
  std::size_t leftOut = 0;
  for (std::size_t at = 0; at < page.size();) {
    const std::size_t tag = page.find('<', at);
    readable.append(page.substr(at, tag - at));
    if (tag == page.npos) break;
    const bool isEnd = tag + 2 < page.size() && page[tag + 1] == '/' && IsLetter(page[tag + 2]);
    if (page.substr(tag, 4) == "<!--") {
      const std::size_t end = page.find("-->", tag + 4);
      at = end == page.npos ? page.size() : end + 3;
      readable.append(page.substr(tag, at - tag));
      continue;
    }
    if (!isEnd && (tag + 1 >= page.size() || !IsLetter(page[tag + 1]))) {
      const bool isDeclaration = tag + 1 < page.size() && (page[tag + 1] == '!' || page[tag + 1] == '?');
      at = isDeclaration ? std::min(page.find('>', tag), page.size() - 1) + 1 : tag + 1;
      readable.append(page.substr(tag, at - tag));
      continue;
    }
    const std::size_t nameStart = tag + (isEnd ? 2 : 1);
    std::size_t nameEnd = nameStart;
    while (nameEnd < page.size() && !IsBlank(page[nameEnd]) && page[nameEnd] != '/' && page[nameEnd] != '>') ++nameEnd;
    const std::string name = Lower(page.substr(nameStart, nameEnd - nameStart));
    at = TagEnd(page, nameEnd);
    const std::string_view whole = page.substr(tag, at - tag);

    if (isEnd) {
      if (leftOut > 0) {
        --leftOut;
      } else {
        open.End(name, readable);
        readable.append(whole);
      }
      continue;
    }
    if (IsIn(VOID_ELEMENTS, name)) {
      readable.append(whole);
      continue;
    }
    if (leftOut > 0 || open.Depth() >= MAX_PAGE_DEPTH) {
      ++leftOut;
      continue;
    }
    open.Start(name, readable);
    readable.append(whole);
    if (name == "plaintext") {
      readable.append(page.substr(at));
      break;
    }
    if (!IsIn(RAW_TEXT_ELEMENTS, name)) continue;
    // Its end tag is read as any other, next.
    const std::size_t end = RawTextEnd(page, at, name);
    const std::string_view content = page.substr(at, end - at);
    if (name == "style") {
      readable += ReadableSheet(content);
    } else {
      readable.append(content);
    }
    at = end;
  }
  return readable;
}

}  // namespace olvane::PageText
