/*
 * Fills the placeholders of a text with variables or computed numbers. Each is tried as a
 * variable's name, then as a padded value, then as a comparison with a bare word, and last as
 * arithmetic. There, comparisons call sums, sums call products and products call factors, each
 * taking its part off the front of one shared view; brackets lead back to comparisons.
 */
#include "engine/content/placeholders.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "engine/content/values.h"

namespace olvane {
namespace {

constexpr std::size_t LONGEST_EXPRESSION = 200;

class Calculator {
 public:
  Calculator(std::string_view expression, const Variables& variables)
      : whole(expression), rest(expression), variables(variables) {}

  double Result() {
    if (whole.size() > LONGEST_EXPRESSION) Fail();
    const double value = Comparison();
    // Whatever is left over is an error, so a second comparison, as in "1 < 2 < 3", fails here.
    if (Peek() != '\0') Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { ThrowBadValue(whole, "a parameter or a sum"); }

  char Peek() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    return rest.empty() ? '\0' : rest.front();
  }

  bool Accept(std::string_view sign) {
    if (!Peek() || !rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  double Comparison() {
    const double left = Sum();
    if (Accept("==")) return left == Sum();
    if (Accept("<")) return left < Sum();
    return Accept(">") ? left > Sum() : left;
  }

  // Leaves the sign for `Factor` to take as a unary one: "5 - 2 * 3" adds -6 to 5 and gives -1.
  double Sum() {
    double value = Product();
    while (Peek() == '+' || Peek() == '-') value += Product();
    return value;
  }

  double Product() {
    for (double value = Factor();;) {
      if (Accept("*")) {
        value *= Factor();
      } else if (Accept("/")) {
        value /= Factor();
      } else if (Accept("%")) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Accept("+")) return Factor();
    if (Accept("-")) return -Factor();
    if (Accept("(")) {
      const double value = Comparison();
      if (!Accept(")")) Fail();
      return value;
    }
    const std::string_view word = rest.substr(0, rest.find_first_of(" +-*/%()=<>"));
    rest.remove_prefix(word.size());
    const auto variable = variables.find(word);
    if (variable != variables.end()) return ParseValue<double>(variable->second);
    // A number must start with a digit, so an unknown name fails here, and so does ".5".
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word.front()))) Fail();
    return ParseValue<double>(word);
  }

  std::string_view whole;
  std::string_view rest;
  const Variables& variables;
};

std::string Evaluate(std::string_view expression, const Variables& variables) {
  if (const auto variable = variables.find(expression); variable != variables.end()) return variable->second;
  if (const auto parts = SplitWords(expression, ":"); parts.size() == 2) {
    // The mask keeps the width within 0 to 15. With i at 7, "i:2" gives "07".
    return fmt::format("{:0>{}}", Evaluate(parts[0], variables), ParseValue<int>(parts[1]) & 15);
  }
  if (const auto sides = SplitWords(expression, "="); sides.size() == 2 && variables.contains(sides[0])) {
    const bool isWord = std::isalpha(static_cast<unsigned char>(sides[1].front())) && !variables.contains(sides[1]);
    if (isWord) return Evaluate(sides[0], variables) == sides[1] ? "1" : "0";
  }
  // Adding 0.0 turns a negative zero into a plain one, so "0 * -1" gives "0" and not "-0".
  return fmt::format("{:.10g}", Calculator(expression, variables).Result() + 0.0);
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const Variables& variables) {
  std::string filled;
  for (auto open = text.find("${"); open != text.npos; open = text.find("${")) {
    const auto close = text.find('}', open);
    if (close == text.npos) ThrowBadValue(text, "closed by }");
    filled.append(text.substr(0, open)).append(Evaluate(text.substr(open + 2, close - open - 2), variables));
    // The search goes on behind the bracket, so a "${" that came in with a variable's text is not
    // filled again.
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace olvane
