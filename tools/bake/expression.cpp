/*
 * Evaluates the small expressions in a sheet's texts. Interpolate cuts them out of their braces
 * and has a Parser read them, in which one method stands for one level of precedence: Choice binds
 * loosest, Factor tightest, and the levels between call the next tighter one for their operands.
 * They share position, which only moves forward, and pass values on as text. An untaken branch is
 * not skipped but parsed with live off, because parsing is what finds its end.
 */
#include "tools/bake/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace olvane::bake {
namespace {

std::string FromBool(bool value) { return value ? "1" : "0"; }

// Evaluates while it parses. A branch that is not taken is parsed with `live` off, so it may name what is not set.
class Parser {
 public:
  Parser(std::string_view text, const Scope& scope, const Functions& functions)
      : text(text), scope(scope), functions(functions) {}

  std::string Whole() {
    std::string value = Choice();
    SkipSpace();
    if (position != text.size()) Fail();
    return value;
  }

 private:
  using Rule = std::string (Parser::*)();

  // live can only narrow here: inside a dead branch a nested condition cannot switch evaluation on
  // again.
  std::string Branch(bool taken, Rule rule) {
    const bool wasLive = live;
    live = live && taken;
    std::string value = (this->*rule)();
    live = wasLive;
    return value;
  }

  std::string Choice() {
    std::string condition = Either();
    if (!Take("?")) return condition;
    std::string yes = Branch(IsTrue(condition), &Parser::Choice);
    Expect(":");
    std::string no = Branch(!IsTrue(condition), &Parser::Choice);
    return IsTrue(condition) ? yes : no;
  }

  std::string Either() {
    std::string value = Both();
    // The space in the token keeps a word such as order from being read as the operator. The
    // result is an operand, not 1 or 0: '' or 'x' gives x.
    while (Take("or ")) {
      std::string other = Branch(!IsTrue(value), &Parser::Both);
      if (!IsTrue(value)) value = other;
    }
    return value;
  }

  std::string Both() {
    std::string value = Comparison();
    while (Take("and ")) {
      std::string other = Branch(IsTrue(value), &Parser::Comparison);
      if (IsTrue(value)) value = other;
    }
    return value;
  }

  std::string Comparison() {
    const std::string left = Sum();
    // == and != compare texts, so 1.0 == 1 is false; the others compare numbers. <= has to be
    // tried before <, which would otherwise take its first character.
    if (Take("==")) return FromBool(left == Sum());
    if (Take("!=")) return FromBool(left != Sum());
    if (Take("<=")) return FromBool(Number(left) <= Number(Sum()));
    if (Take(">=")) return FromBool(Number(left) >= Number(Sum()));
    if (Take("<")) return FromBool(Number(left) < Number(Sum()));
    if (Take(">")) return FromBool(Number(left) > Number(Sum()));
    return left;
  }

  // Works from left to right, with the joining ~ on the same level as + and -: 1 ~ 2 + 3 is 12 +
  // 3, so 15.
  std::string Sum() {
    for (std::string value = Term();;) {
      if (Take("+"))
        value = ToText(Number(value) + Number(Term()));
      else if (Take("-"))
        value = ToText(Number(value) - Number(Term()));
      else if (Take("~"))
        value += Term();
      else
        return value;
    }
  }

  std::string Term() {
    for (std::string value = Factor();;) {
      if (Take("*"))
        value = ToText(Number(value) * Number(Factor()));
      else if (Take("/"))
        value = ToText(Number(value) / Number(Factor()));
      else if (Take("%"))
        value = ToText(std::fmod(Number(value), Number(Factor())));
      else
        return value;
    }
  }

  std::string Factor() {
    if (Take("-")) return ToText(-Number(Factor()));
    if (Take("!")) return FromBool(!IsTrue(Factor()));
    if (Take("#")) return "#" + Word();
    if (Take("'")) return Quoted();
    if (Take("(")) {
      std::string value = Choice();
      Expect(")");
      return value;
    }
    // The attempts above have already skipped the spaces, which Word itself does not do.
    const std::string word = Word();
    if (std::isdigit(word[0]) || word[0] == '.') return word;
    if (Take("(")) return Call(word);
    return live ? scope.At(word) : "";
  }

  std::string Call(const std::string& name) {
    Arguments arguments;
    if (!Take(")")) {
      do arguments.push_back(Choice());
      while (Take(","));
      Expect(")");
    }
    // The arguments had to be parsed to get past them, but a dead call must not run: rand would
    // use up a number.
    if (!live) return "";
    if (name != "get") return functions(name, arguments);
    // get is answered here because it needs the scope: get('size', 5) gives 5 where size is unset
    // or empty.
    const std::string* value = scope.Find(arguments.at(0));
    return value && !value->empty() ? *value : arguments.size() > 1 ? arguments[1] : "";
  }

  std::string Quoted() {
    const std::size_t end = text.find('\'', position);
    if (end == std::string_view::npos) Fail();
    const std::string value(text.substr(position, end - position));
    position = end + 1;
    return value;
  }

  std::string Word() {
    const std::size_t start = position;
    const auto isWordPart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    while (position < text.size() && isWordPart(text[position])) ++position;
    if (position == start) Fail();
    return std::string(text.substr(start, position - start));
  }

  // A dead operand counts as 1, not 0, so that a division in an untaken branch stays finite and
  // does not throw.
  double Number(const std::string& value) const { return live ? ToNumber(value) : 1; }

  void SkipSpace() {
    while (position < text.size() && text[position] == ' ') ++position;
  }

  bool Take(std::string_view token) {
    SkipSpace();
    if (!text.substr(position).starts_with(token)) return false;
    position += token.size();
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail();
  }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument(fmt::format("cannot read {{{}}} at \"{}\"", text, text.substr(position)));
  }

  std::string_view text;
  const Scope& scope;
  const Functions& functions;
  std::size_t position = 0;
  bool live = true;
};

}  // namespace

// The whole text has to be a number: "12px", "+5", " 5" and an empty text throw.
double ToNumber(const std::string& value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size())
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", value));
  return number;
}

std::string ToText(double number) {
  if (!std::isfinite(number)) throw std::invalid_argument("division by zero");
  // Four decimals hide rounding noise, so 0.1 + 0.2 gives 0.3. Adding 0.0 turns a negative zero
  // into a plain one, which would otherwise keep its minus sign and count as true.
  return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

bool IsTrue(const std::string& value) { return !value.empty() && value != "0" && value != "false"; }

// An empty value also counts as found and hides one further out.
const std::string* Scope::Find(const std::string& name) const {
  const auto found = values.find(name);
  if (found != values.end()) return &found->second;
  return outer ? outer->Find(name) : nullptr;
}

const std::string& Scope::At(const std::string& name) const {
  if (const std::string* value = Find(name)) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is not set", name));
}

std::string Evaluate(std::string_view expression, const Scope& scope, const Functions& functions) {
  return Parser(expression, scope, functions).Whole();
}

std::string Interpolate(std::string_view text, const Scope& scope, const Functions& functions) {
  std::string result;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    // The first } ends the expression, even inside quotes. Values put into the result are not
    // searched for braces again.
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::invalid_argument(fmt::format("unclosed {{ in \"{}\"", text));
    result += text.substr(0, open);
    result += Evaluate(text.substr(open + 1, close - open - 1), scope, functions);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace olvane::bake
