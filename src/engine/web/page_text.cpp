#include "engine/web/page_text.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>
#include <vector>

namespace olvane::PageText {
namespace {

using Names = std::set<std::string, std::less<>>;

// Elements without an end, which never hold others.
const Names VOID_ELEMENTS = {"area", "base",  "basefont", "bgsound", "br",     "col",  "embed",
                             "hr",   "image", "img",      "input",   "keygen", "link", "menuitem",
                             "meta", "param", "source",   "track",   "wbr"};
// Left out, start and end tags alike. The reader reads what lies in each by rules of its own (drawings and formulas as
// another language, templates, lists to choose from, frames, groups of columns), which no page of the game's needs:
// without them it reads a whole page by the rules counted here.
const Names LEFT_OUT_ELEMENTS = {"colgroup", "frame", "frameset", "isindex", "math", "select", "svg", "template"};
// Elements that the reader makes once, whatever tags the page has for them: the tags open and close nothing.
const Names ROOT_ELEMENTS = {"body", "head", "html"};
// Elements whose text the reader takes as it stands, up to their end tag. A script's is left out: no script runs, and
// the reader reads it by rules of its own.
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
// What the end tag of a block does not reach past, and a new cell or an item either.
const Names SCOPE_BOUNDARIES = {"applet", "caption", "html", "marquee", "object", "table", "td", "th"};
const Names BUTTON_SCOPE_BOUNDARIES = {"applet", "button", "caption", "html", "marquee", "object", "table", "td", "th"};
const Names LIST_SCOPE_BOUNDARIES = {"applet", "caption", "html", "marquee", "object", "ol", "table", "td", "th", "ul"};
const Names TABLE_SCOPE_BOUNDARIES = {"html", "table"};
// Blocks whose end tag closes whatever is open inside them, up to a boundary.
const Names CLOSED_WITHIN_SCOPE = {"address",  "applet",     "article", "aside",  "blockquote", "button", "center",
                                   "dd",       "details",    "dialog",  "dir",    "div",        "dl",     "dt",
                                   "fieldset", "figcaption", "figure",  "footer", "header",     "hgroup", "listing",
                                   "main",     "marquee",    "menu",    "nav",    "object",     "ol",     "pre",
                                   "section",  "summary",    "ul"};
const Names HEADINGS = {"h1", "h2", "h3", "h4", "h5", "h6"};
// A table's parts, which the reader makes nothing of outside a table.
const Names TABLE_PARTS = {"caption", "tbody", "td", "tfoot", "th", "thead", "tr"};
const Names ROW_GROUPS = {"tbody", "tfoot", "thead"};
// Elements that the reader reopens, inside whatever block follows, once something else has closed them.
const Names FORMATTING_ELEMENTS = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                   "nobr", "s", "small", "strike", "strong", "tt",   "u"};
// Where the formatting that the reader reopens starts again from.
const Names FORMATTING_MARKERS = {"applet", "caption", "marquee", "object", "td", "th"};
// The start of one of these ends a paragraph that is open.
const Names ENDS_PARAGRAPH = {"address", "article",   "aside",    "blockquote", "center",  "details", "dialog", "dir",
                              "div",     "dl",        "fieldset", "figcaption", "figure",  "footer",  "form",   "h1",
                              "h2",      "h3",        "h4",       "h5",         "h6",      "header",  "hgroup", "hr",
                              "li",      "dd",        "dt",       "listing",    "main",    "menu",    "nav",    "ol",
                              "p",       "plaintext", "pre",      "section",    "summary", "table",   "ul",     "xmp"};
// What the reader closes by itself when it closes a block, as long as one of these is the innermost.
const Names ENDED_BY_IMPLICATION = {"dd", "dt", "li", "option", "optgroup", "p", "rb", "rp", "rt", "rtc"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

bool IsLetter(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; }
// CR is read as LF.
bool IsBlank(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
}

// Where a tag whose name ends at `from` ends, just past its '>', read as the reader reads it: a value is quoted only
// when its first letter is a quote, and a quote anywhere else is a letter like any other. A tag that the page's end
// cuts short ends there.
std::size_t TagEnd(std::string_view text, std::size_t from) {
  enum class State { BETWEEN, NAME, AFTER_NAME, BEFORE_VALUE, UNQUOTED, AFTER_QUOTED };
  State state = State::BETWEEN;
  for (std::size_t at = from; at < text.size(); ++at) {
    const char letter = text[at];
    switch (state) {
      case State::BETWEEN:
        if (letter == '>') return at + 1;
        if (!IsBlank(letter) && letter != '/') state = State::NAME;
        break;
      case State::NAME:
        if (letter == '>') return at + 1;
        if (IsBlank(letter)) state = State::AFTER_NAME;
        if (letter == '/') state = State::BETWEEN;
        if (letter == '=') state = State::BEFORE_VALUE;
        break;
      case State::AFTER_NAME:
        if (letter == '>') return at + 1;
        if (letter == '/') state = State::BETWEEN;
        if (letter == '=') state = State::BEFORE_VALUE;
        if (!IsBlank(letter) && letter != '/' && letter != '=') state = State::NAME;
        break;
      case State::BEFORE_VALUE:
        if (letter == '>') return at + 1;
        if (letter == '"' || letter == '\'') {
          const std::size_t closing = text.find(letter, at + 1);
          if (closing == text.npos) return text.size();
          at = closing;
          state = State::AFTER_QUOTED;
        } else if (!IsBlank(letter)) {
          state = State::UNQUOTED;
        }
        break;
      case State::UNQUOTED:
        if (letter == '>') return at + 1;
        if (IsBlank(letter)) state = State::BETWEEN;
        break;
      case State::AFTER_QUOTED:
        if (letter == '>') return at + 1;
        state = IsBlank(letter) || letter == '/' ? State::BETWEEN : State::NAME;
        break;
    }
  }
  return text.size();
}

// Where a comment that starts at `from` ends, just past its end: "-->", or "--!>", and the empty "<!-->" and "<!--->".
std::size_t CommentEnd(std::string_view page, std::size_t from) {
  const std::size_t body = from + 4;
  if (page.substr(body, 1) == ">") return body + 1;
  if (page.substr(body, 2) == "->") return body + 2;
  for (std::size_t dashes = page.find("--", body); dashes != page.npos; dashes = page.find("--", dashes + 1)) {
    if (page.substr(dashes + 2, 1) == ">") return dashes + 3;
    if (page.substr(dashes + 2, 2) == "!>") return dashes + 4;
  }
  return page.size();
}

// What the rules below ask of an element's name, found once for each tag.
enum Kind : unsigned {
  SPECIAL = 1 << 0,
  SCOPE = 1 << 1,
  BUTTON_SCOPE = 1 << 2,
  LIST_SCOPE = 1 << 3,
  TABLE_SCOPE = 1 << 4,
  HEADING = 1 << 5,
  TABLE_PART = 1 << 6,
  ROW_GROUP = 1 << 7,
  FORMATTING = 1 << 8,
  MARKER = 1 << 9,
  ENDS_A_PARAGRAPH = 1 << 10,
  CLOSED_WITHIN = 1 << 11,
  IMPLIED = 1 << 12,
  VOID = 1 << 13,
  LEFT_OUT = 1 << 14,
  ROOT = 1 << 15,
  RAW_TEXT = 1 << 16,
};

unsigned KindsOf(std::string_view name) {
  static const std::unordered_map<std::string_view, unsigned> KINDS = [] {
    std::unordered_map<std::string_view, unsigned> kinds;
    const std::pair<const Names*, Kind> sets[] = {
        {&SPECIAL_ELEMENTS, SPECIAL},
        {&SCOPE_BOUNDARIES, SCOPE},
        {&BUTTON_SCOPE_BOUNDARIES, BUTTON_SCOPE},
        {&LIST_SCOPE_BOUNDARIES, LIST_SCOPE},
        {&TABLE_SCOPE_BOUNDARIES, TABLE_SCOPE},
        {&HEADINGS, HEADING},
        {&TABLE_PARTS, TABLE_PART},
        {&ROW_GROUPS, ROW_GROUP},
        {&FORMATTING_ELEMENTS, FORMATTING},
        {&FORMATTING_MARKERS, MARKER},
        {&ENDS_PARAGRAPH, ENDS_A_PARAGRAPH},
        {&CLOSED_WITHIN_SCOPE, CLOSED_WITHIN},
        {&ENDED_BY_IMPLICATION, IMPLIED},
        {&VOID_ELEMENTS, VOID},
        {&LEFT_OUT_ELEMENTS, LEFT_OUT},
        {&ROOT_ELEMENTS, ROOT},
        {&RAW_TEXT_ELEMENTS, RAW_TEXT},
    };
    for (const auto& [names, kind] : sets) {
      for (const std::string& name : *names) kinds[name] |= kind;
    }
    return kinds;
  }();
  const auto found = KINDS.find(name);
  return found == KINDS.end() ? 0 : found->second;
}

// The elements that the reader has open as a page is read, counted so that it never holds more than are counted here.
// Whatever is closed here is closed in what the reader is given too, by an end tag for each element from the innermost
// out, so that the reader closes the same elements whatever its own rules would have closed: a formatting element it
// has closed is not opened again, and one that is counted here but that the reader had closed already is only
// dropped from its list of those to reopen. Each tag may look through all that is open: the looks are counted, and a
// page that takes more than a few for each of its bytes is read no further.
class OpenElements {
 public:
  explicit OpenElements(std::size_t pageSize) : mostLooks(LOOKS_PER_BYTE * pageSize + FREE_LOOKS) {}

  std::size_t Depth() const { return open.size(); }
  bool HasLookedTooLong() const { return looks > mostLooks; }

  // Whether the start tag is to be given to the reader: it makes nothing of some, and the end tags that go before it
  // go into `readable`.
  bool Start(const std::string& name, unsigned kinds, std::string& readable) {
    if ((kinds & TABLE_PART) && !Reaches("table", 0)) return false;
    if (name == "form" && hasForm) return false;
    // A link within a link, or a run that does not break within another, would have the reader close the first and
    // open it again around what lies between.
    if ((name == "a" || name == "nobr") && Reaches(name, MARKER)) return false;
    if (kinds & ENDS_A_PARAGRAPH) CloseFromBoundary("p", BUTTON_SCOPE, readable, true);
    if (name == "li") CloseItem("li", "li", readable);
    if (name == "dd" || name == "dt") CloseItem("dd", "dt", readable);
    if ((kinds & HEADING) && !open.empty() && (open.back().kinds & HEADING)) PopTo(open.size() - 1, readable, true);
    if (name == "button") CloseFromBoundary("button", SCOPE, readable, true);
    if ((name == "option" || name == "optgroup") && !open.empty() && open.back().name == "option") {
      PopTo(open.size() - 1, readable, true);
    }
    if ((name == "rp" || name == "rt") && Reaches("ruby", SCOPE)) CloseImplied(readable);
    if (name == "table" && IsInTable()) CloseFromBoundary("table", TABLE_SCOPE, readable, true);
    if (kinds & TABLE_PART) StartTablePart(name, kinds, readable);
    if (name == "form") hasForm = true;
    open.push_back({name, kinds});
    return true;
  }

  // A rule ends a paragraph as well.
  void Void(const std::string& name, std::string& readable) {
    if (name == "hr") CloseFromBoundary("p", BUTTON_SCOPE, readable, true);
  }

  // Whether the end tag is to be given to the reader. One that closes nothing is not, as the reader would keep what was
  // open at each such fault, and one of a formatting element that a block lies within is not either: it would have
  // the reader move the block, and the block's end closes it instead.
  bool End(const std::string& name, unsigned kinds, std::string& readable) {
    if (name == "form") {
      hasForm = false;
      const std::size_t at = Nearest(name, SCOPE);
      // The reader takes the form off what it has open but leaves what it opened inside it there, so that it still
      // counts: it is only no longer the form.
      if (at < open.size()) {
        CloseImplied(readable);
        open[std::min(at, open.size() - 1)] = {};
      }
      return true;
    }
    if (name == "p") return CloseFromBoundary("p", BUTTON_SCOPE, readable, false), true;
    if (name == "li") return CloseFromBoundary("li", LIST_SCOPE, readable, false);
    if (kinds & HEADING) {
      for (std::size_t at = open.size(); at-- > 0; ++looks) {
        if (open[at].kinds & HEADING) return PopTo(at, readable, false), true;
        if (open[at].kinds & SCOPE) return false;
      }
      return false;
    }
    if (kinds & CLOSED_WITHIN) return CloseFromBoundary(name, SCOPE, readable, false);
    if ((kinds & TABLE_PART) || name == "table") return CloseFromBoundary(name, TABLE_SCOPE, readable, false);
    if (kinds & FORMATTING) {
      const std::size_t at = Nearest(name, SPECIAL);
      if (at < open.size()) return PopTo(at, readable, false), true;
      return !Reaches(name, MARKER);
    }
    return name == "br" || CloseFromBoundary(name, SPECIAL, readable, false);
  }

 private:
  // More than the game's pages take by far: most tags look at a few elements.
  static constexpr std::size_t LOOKS_PER_BYTE = 2;
  static constexpr std::size_t FREE_LOOKS = std::size_t{1} << 22;

  struct Element {
    std::string name;
    unsigned kinds = 0;
  };

  // Where the innermost `name` is open, unless an element of one of `boundaries` is open inside it: past the end else.
  std::size_t Nearest(std::string_view name, unsigned boundaries) {
    for (std::size_t at = open.size(); at-- > 0; ++looks) {
      if (open[at].name == name) return at;
      if (open[at].kinds & boundaries) break;
    }
    return open.size();
  }

  bool Reaches(std::string_view name, unsigned boundaries) { return Nearest(name, boundaries) < open.size(); }

  // Whether the innermost of a table's parts is the table itself, a group of its rows or a row, not a cell.
  bool IsInTable() {
    for (std::size_t at = open.size(); at-- > 0; ++looks) {
      const std::string& name = open[at].name;
      if (name == "td" || name == "th" || name == "caption") return false;
      if (name == "table" || name == "tr" || (open[at].kinds & ROW_GROUP)) return true;
    }
    return false;
  }

  // A new part closes the caption, a cell, a row or a group of rows as the reader would, and is given the group and
  // the row that the reader makes for it, which are counted and closed like any other.
  void StartTablePart(const std::string& name, unsigned kinds, std::string& readable) {
    if (name == "caption") {
      CloseFromBoundary("table", TABLE_SCOPE, readable, true, true);
      return;
    }
    CloseFromBoundary("caption", TABLE_SCOPE, readable, true);
    const bool isCell = name == "td" || name == "th";
    // What each closes: a cell a cell, a row a cell or a row, a group any of them.
    const auto closes = [&](const Element& open) {
      return open.name == "td" || open.name == "th" || (!isCell && open.name == "tr") ||
             ((kinds & ROW_GROUP) && (open.kinds & ROW_GROUP));
    };
    for (std::size_t at = open.size(); at-- > 0; ++looks) {
      if (closes(open[at])) {
        PopTo(at, readable, true);
        break;
      }
      if (open[at].kinds & TABLE_SCOPE) break;
    }
    std::string_view inner;
    for (std::size_t at = open.size(); at-- > 0 && inner.empty(); ++looks) {
      if (open[at].name == "table" || open[at].name == "tr" || (open[at].kinds & ROW_GROUP)) inner = open[at].name;
    }
    if ((isCell || name == "tr") && inner == "table") open.push_back({"tbody", KindsOf("tbody")});
    if (isCell && inner != "tr") open.push_back({"tr", KindsOf("tr")});
  }

  // Closes the nearest `name` unless one of `boundaries` is open inside it; with `keepsIt`, only what is inside it.
  // Whether it found one.
  bool CloseFromBoundary(std::string_view name, unsigned boundaries, std::string& readable, bool withIt,
                         bool keepsIt = false) {
    const std::size_t at = Nearest(name, boundaries);
    if (at >= open.size()) return false;
    PopTo(keepsIt ? at + 1 : at, readable, withIt);
    return true;
  }

  // A new item closes the one before it, unless a block other than a paragraph or a division lies between.
  void CloseItem(std::string_view kind, std::string_view otherKind, std::string& readable) {
    for (std::size_t at = open.size(); at-- > 0; ++looks) {
      const std::string& name = open[at].name;
      if (name == kind || name == otherKind) return PopTo(at, readable, true);
      if ((open[at].kinds & SPECIAL) && name != "address" && name != "div" && name != "p") return;
    }
  }

  // What the reader closes by itself before it closes a block.
  void CloseImplied(std::string& readable) {
    std::size_t at = open.size();
    while (at > 0 && (open[at - 1].kinds & IMPLIED)) --at;
    PopTo(at, readable, true);
  }

  // Closes the elements from the innermost down to the one at `at`, with an end tag for each; with `withIt`, that
  // one's too, else the page's own end tag for it follows.
  void PopTo(std::size_t at, std::string& readable, bool withIt) {
    for (std::size_t inner = open.size(); inner-- > at + (withIt ? 0 : 1);) {
      if (!open[inner].name.empty()) readable += "</" + open[inner].name + ">";
    }
    open.resize(std::min(at, open.size()));
  }

  std::vector<Element> open;
  // The reader makes no form within a form, until the end tag of the first, even when something else has closed it.
  bool hasForm = false;
  std::size_t looks = 0;
  const std::size_t mostLooks;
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

// A few milliseconds of reading at the most.
constexpr std::size_t TAGS_BETWEEN_CALLS = 1024;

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
  // The comments are gone, but the library's reader takes a "/*" left in a string, an address or an escape for one,
  // and never returns from it at the start of a sheet: such a star goes as an escape.
  for (std::size_t slash = readable.find("/*"); slash != std::string::npos; slash = readable.find("/*", slash)) {
    readable.replace(slash + 1, 1, Escaped('*'));
  }
  return readable;
}

std::string ReadablePage(std::string_view text, const std::function<void()>& goesOn) {
  const std::string_view page = UpToNul(text);
  std::string readable;
  readable.reserve(page.size());
  OpenElements open(page.size());
  // Elements left out that are still open, whose end tags go with them.
  std::size_t leftOut = 0;
  std::size_t styleBytesLeft = MAX_STYLE_BYTES;
  std::size_t elements = 0;
  for (std::size_t at = 0, tags = 0; at < page.size() && !open.HasLookedTooLong(); ++tags) {
    if (goesOn && tags % TAGS_BETWEEN_CALLS == 0) goesOn();
    const std::size_t tag = page.find('<', at);
    readable.append(page.substr(at, tag - at));
    if (tag == page.npos) break;
    const char next = tag + 1 < page.size() ? page[tag + 1] : '\0';
    const bool isEnd = next == '/' && tag + 2 < page.size() && IsLetter(page[tag + 2]);
    if (page.substr(tag, 4) == "<!--") {
      at = CommentEnd(page, tag);
      readable.append(page.substr(tag, at - tag));
      continue;
    }
    if (!isEnd && !IsLetter(next)) {
      // A declaration, or what the reader takes for a comment, up to its first '>'; a "</>" it makes nothing of.
      // Any other '<' is a letter, and written as one, as it might else start a tag with the text after a tag that is
      // left out.
      const bool isComment = next == '!' || next == '?' || (next == '/' && tag + 2 < page.size());
      at = isComment ? std::min(page.find('>', tag), page.size() - 1) + 1 : tag + 1;
      readable.append(isComment ? page.substr(tag, at - tag) : "&lt;");
      continue;
    }
    const std::size_t nameStart = tag + (isEnd ? 2 : 1);
    std::size_t nameEnd = nameStart;
    while (nameEnd < page.size() && !IsBlank(page[nameEnd]) && page[nameEnd] != '/' && page[nameEnd] != '>') ++nameEnd;
    const std::string name = Lower(page.substr(nameStart, nameEnd - nameStart));
    at = TagEnd(page, nameEnd);
    const std::string_view whole = page.substr(tag, at - tag);
    const unsigned kinds = KindsOf(name);

    if (kinds & LEFT_OUT) continue;
    if (kinds & ROOT) {
      readable.append(whole);
      continue;
    }
    if (isEnd) {
      if (leftOut > 0) {
        --leftOut;
      } else if (open.End(name, kinds, readable)) {
        readable.append(whole);
      }
      continue;
    }
    if (kinds & VOID) {
      if (elements >= MAX_PAGE_ELEMENTS) continue;
      ++elements;
      if (leftOut == 0) open.Void(name, readable);
      readable.append(whole);
      continue;
    }
    if (leftOut > 0 || open.Depth() >= MAX_PAGE_DEPTH || elements >= MAX_PAGE_ELEMENTS) {
      ++leftOut;
      continue;
    }
    if (!open.Start(name, kinds, readable)) continue;
    ++elements;
    readable.append(whole);
    if (name == "plaintext") {
      readable.append(page.substr(at));
      break;
    }
    if (!(kinds & RAW_TEXT)) continue;
    // Its end tag is read as any other, next.
    const std::size_t end = RawTextEnd(page, at, name);
    const std::string_view content = page.substr(at, end - at);
    if (name == "style") {
      const std::size_t size = std::min(content.size(), styleBytesLeft);
      readable += ReadableSheet(content.substr(0, size));
      styleBytesLeft -= size;
    } else if (name != "script") {
      readable.append(content);
    }
    at = end;
  }
  return readable;
}

}  // namespace olvane::PageText
