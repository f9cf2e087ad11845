#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "base/text.h"

namespace olvane {
namespace {

// The digits that a float and a double are good for. Rounding starts from these, so 0.15f shows as "0.2".
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

// A number as decimal digits: `whole` has no leading zero and `fraction` no trailing one.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  static Decimal FromDigits(bool negative, std::string digits, int wholeCount) {
    if (wholeCount < 0) digits.insert(0, -wholeCount, '0');
    const std::size_t point = std::max(wholeCount, 0);
    digits.resize(std::max(digits.size(), point), '0');
    Decimal number{negative, digits.substr(0, point), digits.substr(point)};
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    number.negative = negative && !number.IsZero();
    return number;
  }

  static Decimal FromReal(double value, int precision) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t exponentAt = scientific.find('e');
    return FromDigits(value < 0, Replace(scientific.substr(0, exponentAt), ".", ""),
                      ParseInt(scientific.substr(exponentAt + 1)) + 1);
  }

  bool IsZero() const { return whole.empty() && fraction.empty(); }

  Decimal Percent() const { return FromDigits(negative, whole + fraction, static_cast<int>(whole.size()) + 2); }

  // Halves go away from zero.
  Decimal Rounded(std::size_t decimals) const {
    if (fraction.size() <= decimals) return *this;
    std::string digits = "0" + whole + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5') {
      auto digit = digits.rbegin();
      for (; *digit == '9'; ++digit) *digit = '0';
      ++*digit;
    }
    return FromDigits(negative, digits, static_cast<int>(whole.size()) + 1);
  }
};

// One section of a number picture, such as "Lv.#,0.0#%".
class Picture {
 public:
  explicit Picture(std::string_view section) {
    const std::size_t first = std::min(section.find_first_of("0#"), section.size());
    const std::size_t start = first > 0 && first < section.size() && section[first - 1] == '.' ? first - 1 : first;
    const std::size_t end = std::min(section.find_first_not_of("0#,.", start), section.size());
    prefix = section.substr(0, start);
    suffix = section.substr(end);
    const std::string_view digits = section.substr(start, end - start);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    whole = digits.substr(0, point);
    fraction = digits.substr(std::min(point + 1, digits.size()));
  }

  Decimal Fit(const Decimal& number) const {
    return (Contains(prefix, "%") || Contains(suffix, "%") ? number.Percent() : number).Rounded(fraction.size());
  }

  // Writes the magnitude of a fitted number.
  std::string Write(const Decimal& number) const {
    if (whole.empty() && fraction.empty()) return std::string(prefix);
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    std::string digits =
        PadLeft(number.whole, static_cast<int>(required.size() - std::ranges::count(required, ',')), '0');
    if (Contains(whole, ",")) {
      for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    }
    const std::string decimals = PadRight(number.fraction, static_cast<int>(fraction.rfind('0') + 1), '0');
    return fmt::format("{}{}{}{}{}", prefix, digits, decimals.empty() ? "" : ".", decimals, suffix);
  }

 private:
  std::string_view prefix;
  std::string_view whole;
  std::string_view fraction;
  std::string_view suffix;
};

// Up to three sections: for positive numbers, for negative ones and for zero. An empty one falls back on the first.
std::string WriteSections(const Decimal& number, std::string_view pattern) {
  // Views into the pattern, so that a number shown in every frame allocates nothing for its picture.
  std::array<std::string_view, 3> sections{};
  for (std::string_view& section : sections) {
    const std::size_t end = std::min(pattern.find(';'), pattern.size());
    section = pattern.substr(0, end);
    pattern.remove_prefix(std::min(end + 1, pattern.size()));
  }
  const bool hasNegativeSection = number.negative && !sections[1].empty();
  const Picture picture(sections[hasNegativeSection ? 1 : 0]);
  const Decimal fitted = picture.Fit(number);
  if (fitted.IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Write(fitted);
  return (fitted.negative && !hasNegativeSection ? "-" : "") + picture.Write(fitted);
}

// A pattern of one letter and an optional precision, such as "D2".
struct StandardPattern {
  char letter = 0;
  std::optional<int> precision;

  static StandardPattern From(std::string_view pattern) {
    const bool isStandard = !pattern.empty() && pattern.size() <= 3 &&
                            std::isalpha(static_cast<unsigned char>(pattern.front())) &&
                            pattern.find_first_not_of("0123456789", 1) == pattern.npos;
    return isStandard ? StandardPattern{pattern.front(), TryParseInt(pattern.substr(1))} : StandardPattern{};
  }
};

std::string WriteNumber(const Decimal& number, std::string_view pattern) {
  const auto [letter, precision] = StandardPattern::From(pattern);
  const std::string decimals(precision.value_or(2), '0');
  switch (std::toupper(letter)) {
    case 0: return WriteSections(number, pattern);
    case 'D': return WriteSections(number, std::string(std::max(precision.value_or(1), 1), '0'));
    case 'F': return WriteSections(number, "0." + decimals);
    case 'N': return WriteSections(number, "#,0." + decimals);
    case 'P': return WriteSections(number, "#,0." + decimals + "%");
    default: throw std::invalid_argument(fmt::format("\"{}\" is not a number pattern", pattern));
  }
}

template <class Integer>
std::string WriteInteger(Integer value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(value);
  const auto [letter, precision] = StandardPattern::From(pattern);
  const auto bits = static_cast<std::uint64_t>(value);
  if (letter == 'x') return PadLeft(fmt::format("{:x}", bits), precision.value_or(0), '0');
  if (letter == 'X') return PadLeft(fmt::format("{:X}", bits), precision.value_or(0), '0');
  const std::string digits = std::to_string(value < 0 ? 0 - bits : bits);
  return WriteNumber(Decimal::FromDigits(value < 0, digits, static_cast<int>(digits.size())), pattern);
}

std::string WriteReal(double value, int precision, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (pattern.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
  return WriteNumber(Decimal::FromReal(value, precision), pattern);
}

struct ArgWriter {
  std::string_view pattern;

  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(std::int64_t number) const { return WriteInteger(number, pattern); }
  std::string operator()(std::uint64_t number) const { return WriteInteger(number, pattern); }
  std::string operator()(float number) const { return WriteReal(number, FLOAT_DIGITS, pattern); }
  std::string operator()(double number) const { return WriteReal(number, DOUBLE_DIGITS, pattern); }
  std::string operator()(DateTime moment) const {
    return pattern.empty() ? moment.ToString() : moment.ToString(pattern);
  }
};

// Fills "index[,width][:pattern]"; none when it is malformed.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::initializer_list<FormatArg> args) {
  constexpr int MAX_WIDTH = 1000;
  const std::size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const std::size_t comma = head.find(',');
  const std::optional<int> index = TryParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
  if (!width || *width < -MAX_WIDTH || *width > MAX_WIDTH) return std::nullopt;

  const std::string text = args.begin()[*index].Text(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatArg::Text(std::string_view pattern) const { return std::visit(ArgWriter{pattern}, value); }

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string text;
  FormatListInto(text, format, args);
  return text;
}

void FormatListInto(std::string& text, std::string_view format, std::initializer_list<FormatArg> args) {
  text.clear();
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char letter = format[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < format.size() && format[at + 1] == letter) {
      text += format[++at];
    } else {
      const std::size_t close = letter == '{' ? format.find('}', at) : format.npos;
      const auto filled =
          close == format.npos ? std::nullopt : FillPlaceholder(format.substr(at + 1, close - at - 1), args);
      if (!filled) throw std::invalid_argument(fmt::format("bad placeholder in \"{}\"", format));
      text += *filled;
      at = close;
    }
  }
}

std::string ConcatList(std::initializer_list<FormatArg> args) {
  std::string text;
  for (const FormatArg& arg : args) text += arg.Text({});
  return text;
}

std::string Replace(std::string_view text, std::string_view from, const PlayerText& to) {
  return Replace(text, from, std::string_view(to.Escaped()));
}

}  // namespace olvane
