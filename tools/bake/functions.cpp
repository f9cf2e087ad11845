/*
 * Implements functions that expressions in a sheet can call. CallPureFunction computes its answer
 * from the arguments alone. Paints::Call also changes its object: gradients and filters become
 * definitions of which only a url is returned, and rand moves the random state on. Both return
 * nullopt for a name they do not know, so that the caller can try elsewhere, while a text that is
 * no number or colour where one is needed throws std::invalid_argument.
 */
#include "tools/bake/functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/bake/files.h"

namespace olvane::bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
using Color = std::array<double, 4>;

Color ToColor(const std::string& text) {
  std::string digits = text.starts_with('#') ? text.substr(1) : "";
  // #f80 doubles to ff8800 and then gets ff for alpha. A text without # leaves digits empty and
  // fails the length test, and the digit test keeps std::stoi from meeting anything but hex.
  if (digits.size() == 3 || digits.size() == 4) {
    std::string doubled;
    for (const char digit : digits) doubled.append(2, digit);
    digits = doubled;
  }
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::invalid_argument(fmt::format("\"{}\" is not a #colour", text));
  Color color;
  for (std::size_t i = 0; i < color.size(); ++i) color[i] = std::stoi(digits.substr(i * 2, 2), nullptr, 16) / 255.0;
  return color;
}

std::string ColorText(const Color& color) {
  std::string text = "#";
  for (std::size_t i = 0; i < (color[3] < 1 ? 4 : 3); ++i)
    text += fmt::format("{:02x}", std::lround(std::clamp(color[i], 0.0, 1.0) * 255));
  return text;
}

std::string Mix(const std::string& from, const std::string& to, double percent) {
  Color color = ToColor(from);
  const Color goal = ToColor(to);
  // Alpha is mixed too. A quarter of the way from #000000 to #ffffff is 0.25 * 255 = 63.75,
  // rounded to 64: #404040.
  for (std::size_t i = 0; i < color.size(); ++i) color[i] = std::lerp(color[i], goal[i], percent / 100);
  return ColorText(color);
}

// As a painter shades: the colour grows richer as it darkens, and ends in the theme's indigo rather than in black.
std::string Shade(const std::string& text, double percent) {
  Color color = ToColor(text);
  // The power leaves a full channel alone and pulls lower ones down, which widens the gaps between
  // them: at 55 percent 0.5 becomes 0.25.
  for (std::size_t i = 0; i < 3; ++i) color[i] = std::pow(color[i], 1 + percent / 55);
  // The share of indigo is 40 percent at 50 (50 * 0.8) and 100 percent at 100.
  return Mix(ColorText(color), "#140a2e", percent * (0.6 + percent / 250));
}

std::string FromHsl(double hue, double saturation, double lightness) {
  const double reach = saturation * std::min(lightness, 1 - lightness);
  const auto channel = [&](double offset) {
    // 1200 is a multiple of 12, so it does not change the result but keeps the remainder from
    // going negative for hues down to -36000.
    const double k = std::fmod(offset + hue / 30 + 1200, 12);
    return lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0);
  };
  return ColorText({channel(0), channel(8), channel(4), 1});
}

std::string WithAlpha(const std::string& text, double percent) {
  Color color = ToColor(text);
  color[3] = percent / 100;
  return ColorText(color);
}

// Spreads neighbouring inputs over [0, 1).
double Scatter(std::uint64_t bits) {
  // Without the + 1 an input of 0 would stay 0 through all the steps.
  bits = (bits + 1) * 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The shift leaves 53 bits, as many as a double holds exactly, so the quotient stays below 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) / (1ull << 53);
}

// Roughly, in ems of the bold face: enough to shrink a caption into its button.
double TextWidth(const std::string& text) {
  double width = 0;
  for (const std::string& character : Characters(text)) {
    const auto isOneOf = [&](std::string_view set) { return set.find(character[0]) != std::string_view::npos; };
    // A character of several bytes counts as a full em. The narrow set has to be tried before the
    // capitals because it contains I.
    if (character.size() > 1)
      width += 1;
    else if (isOneOf(" .,:;!'/()Iiljtfr"))
      width += 0.37;
    else if (isOneOf("MWmw%"))
      width += 0.92;
    else
      width += character[0] >= 'A' && character[0] <= 'Z' ? 0.69 : 0.6;
  }
  return width;
}

std::string StarPoints(int points, double outer, double inner) {
  std::string text;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top and goes clockwise, as y points down: five points make ten corners 36
    // degrees apart, outer and inner by turns.
    const double angle = i * std::numbers::pi / points, radius = i % 2 ? inner : outer;
    text += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
  }
  return text;
}

// The corners of wedges around the origin; `spread` is the part of the circle that they cover.
std::string FanPoints(int wedges, double radius, double spread) {
  std::string text;
  for (int i = 0; i < wedges; ++i) {
    for (const double side : {-spread, spread}) {
      // Four wedges with a spread of 0.5 are centred 90 degrees apart and reach 22.5 degrees to
      // either side; the first one points up.
      const double angle = (2 * i + side) * std::numbers::pi / wedges;
      text += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
    }
    text += "0,0 ";
  }
  return text;
}

// One argument is a list of words; several are the list themselves.
std::string Pick(const Arguments& arguments) {
  const Arguments choices =
      arguments.size() == 2 ? Words(arguments[1]) : Arguments(arguments.begin() + 1, arguments.end());
  if (choices.empty()) throw std::invalid_argument("nothing to pick from");
  // The remainder keeps large numbers within the list: 7 with three choices gives 7 % 3 = 1, the
  // second.
  return choices[static_cast<std::size_t>(std::abs(ToNumber(arguments[0]))) % choices.size()];
}

// match(text, 'word word', result, ..., fallback): the result after the first list that has a word in the text.
std::string Match(const Arguments& arguments) {
  for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
    for (const std::string& word : Words(arguments[i])) {
      if (arguments[0].find(word) != std::string::npos) return arguments[i + 1];
    }
  }
  // The text and its complete pairs make an odd count, so an even one means that a fallback was
  // given.
  return arguments.size() % 2 == 0 ? arguments.back() : "";
}

// Colours are spread evenly; a number before a colour is its offset in percent.
std::string Stops(const Arguments& arguments) {
  const auto isColor = [](const std::string& value) { return value.starts_with('#'); };
  const auto count = std::ranges::count_if(arguments, isColor);
  if (count < 2) throw std::invalid_argument("a gradient needs two #colours");
  std::string stops;
  // Holds for the next colour alone; the others keep their even places. With 30 before the second
  // of three colours the stops are at 0, 30 and 100. The minimum of two colours keeps count - 1
  // above zero.
  std::optional<double> offset;
  int index = 0;
  for (const std::string& argument : arguments) {
    if (!isColor(argument)) {
      offset = ToNumber(argument);
      continue;
    }
    stops += fmt::format(R"(<stop offset="{:.1f}%" stop-color="{}"/>)",
                         offset.value_or(100.0 * index / static_cast<double>(count - 1)), argument);
    offset.reset();
    ++index;
  }
  return stops;
}

}  // namespace

std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // A byte of the form 10xxxxxx continues a UTF-8 character. The empty test gives a stray one at
    // the start an entry to go to.
    if ((byte & 0xc0) != 0x80 || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

std::optional<std::string> CallPureFunction(const std::string& name, const Arguments& arguments) {
  const auto text = [&](std::size_t index) -> const std::string& {
    if (index >= arguments.size()) throw std::invalid_argument(name + "() needs more arguments");
    return arguments[index];
  };
  const auto number = [&](std::size_t index) { return ToNumber(text(index)); };
  const auto whole = [&](std::size_t index) { return std::llround(number(index)); };

  if (name == "light") return Mix(text(0), "#ffffff", number(1));
  if (name == "dark") return Shade(text(0), number(1));
  if (name == "mix") return Mix(text(0), text(1), number(2));
  if (name == "alpha") return WithAlpha(text(0), number(1));
  if (name == "hsl") return FromHsl(number(0), number(1) / 100, number(2) / 100);
  if (name == "min") return ToText(std::min(number(0), number(1)));
  if (name == "max") return ToText(std::max(number(0), number(1)));
  if (name == "abs") return ToText(std::abs(number(0)));
  if (name == "floor") return ToText(std::floor(number(0)));
  if (name == "ceil") return ToText(std::ceil(number(0)));
  if (name == "sin") return ToText(std::sin(number(0) * kDegree));
  if (name == "cos") return ToText(std::cos(number(0) * kDegree));
  // The result is a whole number from 0 to 5039. Pairs reach Scatter as distinct numbers while the
  // second argument is from 0 to 1008; beyond that 0, 1009 meets 1, 0.
  if (name == "hash") return ToText(std::floor(Scatter(whole(0) * 1009 + whole(1)) * 5040));
  if (name == "grouped") {
    std::string digits = std::to_string(std::llabs(whole(0)));
    // Goes from the right, so an insertion does not shift the places still to come: 1234567 gets
    // commas at 4 and then at 1. The sign is added afterwards, or -123 would become -,123.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return whole(0) < 0 ? "-" + digits : digits;
  }
  if (name == "pad") return fmt::format("{:0>{}}", text(0), whole(1));
  if (name == "width") return ToText(TextWidth(text(0)));
  if (name == "star") return StarPoints(static_cast<int>(whole(0)), number(1), number(2));
  if (name == "fan") return FanPoints(static_cast<int>(whole(0)), number(1), number(2));
  if (name == "pick" && arguments.size() > 1) return Pick(arguments);
  if (name == "match" && arguments.size() > 2) return Match(arguments);
  return std::nullopt;
}

std::optional<std::string> Paints::Call(const std::string& name, const Arguments& arguments) {
  // An SVG gradient runs from left to right by default, so `across` needs no attributes, while
  // `down` and `slant` move its end.
  if (name == "down") return Define("linearGradient", R"(x2="0" y2="1")", Stops(arguments));
  if (name == "across") return Define("linearGradient", "", Stops(arguments));
  if (name == "slant") return Define("linearGradient", R"(y2="1")", Stops(arguments));
  if (name == "radial") return Define("radialGradient", "", Stops(arguments));
  if (name == "ball") return Define("radialGradient", R"(cx=".38" cy=".3" r=".75")", Stops(arguments));
  if (name == "halo" && !arguments.empty()) {
    const std::string& color = arguments[0];
    return Call("radial", {color, "30", WithAlpha(color, 60), "65", WithAlpha(color, 16), WithAlpha(color, 0)});
  }
  if (name == "blur" && !arguments.empty())
    return Filter(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", arguments[0]));
  if (name == "grey") return Filter(R"(<feColorMatrix type="saturate" values="0"/>)");
  if (name == "rand" && arguments.size() == 2)
    return ToText(std::lerp(ToNumber(arguments[0]), ToNumber(arguments[1]), Scatter(randomState++)));
  return std::nullopt;
}

std::string Paints::Filter(const std::string& body) {
  // The region reaches 60 percent past the shape on each side, since a blur spills over the
  // outline and would be cut at the region's edge. Without the last attribute filters would
  // compute in linearRGB.
  return Define("filter", R"(x="-60%" y="-60%" width="220%" height="220%" color-interpolation-filters="sRGB")", body);
}

std::string Paints::Define(const std::string& tag, const std::string& attributes, const std::string& body) {
  // Equal definitions share one url. operator[] has already added the entry, so size() counts it
  // and the first id is paint1.
  std::string& url = urls[tag + attributes + body];
  if (url.empty()) {
    url = fmt::format("url(#paint{})", urls.size());
    definitions += fmt::format(R"(<{0} id="paint{1}" {2}>{3}</{0}>)", tag, urls.size(), attributes, body);
  }
  return url;
}

}  // namespace olvane::bake
