/*
 * Turns the source of a key into nested closures that compute its value from a record. The parser
 * eats the source from the left, and each part it returns is a variant whose alternative is the
 * type of its value. Sum and Function choose an operation, and Call checks the number and types of
 * its operands, so mistakes in a key surface while compiling and not while records are read. The
 * closures own their operands and copies of the field definitions, so neither the source nor the
 * fields need outlive them.
 */
#include "platform/dbase/expression.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"

namespace dbase {
namespace {

using Text = std::string;
using Arguments = std::vector<Expression>;

constexpr std::size_t kSignificantNameLength = 10;
constexpr std::size_t kLongestText = 255;

// `number` as a count of characters, from none to `most`.
std::size_t Length(const Decimal& number, std::size_t most) {
  // A negative count becomes zero before the cast, which would otherwise turn it into a huge
  // number. Fractions are dropped, so 2.9 counts as 2.
  return std::min(static_cast<std::size_t>(std::max(number.ToInt(), 0)), most);
}

Text TrimLeft(const Text& text) { return Text(files::TrimLeft(text)); }
Text TrimRight(const Text& text) { return Text(files::TrimRight(text)); }
Text Left(const Text& text, const Decimal& n) { return text.substr(0, Length(n, text.size())); }

Text Right(const Text& text, const Decimal& n) {
  // Length is at most the size of the text, so the subtraction cannot wrap.
  return text.substr(text.size() - Length(n, text.size()));
}

Text Substring(const Text& text, const Decimal& start, const Decimal& n) {
  // Positions count from 1, and anything lower is taken as 1. The cap of one past the end keeps
  // substr from throwing: in "ABCDE", start 3 and length 2 give "CD", while start 9 becomes 6 and
  // gives an empty text.
  const std::size_t position = std::max<std::size_t>(Length(start, text.size() + 1), 1);
  return text.substr(position - 1, Length(n, text.size()));
}

// Right-aligned. A number that is too wide gives up decimals, and then turns into asterisks.
Text Str(const Decimal& number, const Decimal& width_wanted, const Decimal& decimals_wanted) {
  const std::size_t width = Length(width_wanted, kLongestText);
  // For 12.345 in width 5 with 3 decimals, "12.345" is too long, so the next round yields "12.35".
  // A whole number such as 1234 in width 3 runs out of decimals to drop and ends as "***".
  for (int decimals = static_cast<int>(Length(decimals_wanted, width)); decimals >= 0; --decimals) {
    const Text text = number.Fixed(decimals);
    if (text.size() <= width) return Text(width - text.size(), ' ') + text;
  }
  Text overflow(width, '*');
  return overflow;
}

Date DaysAfter(const Date& date, const Decimal& days) {
  // An empty date stays empty, whatever is added to it.
  return date ? Date(*date + std::chrono::days(days.ToInt())) : date;
}

template <typename Value>
Expression Constant(Value value) {
  return Formula<Value>([value](std::string_view) { return value; });
}

template <typename Value>
bool Is(const Expression& expression) {
  return std::holds_alternative<Formula<Value>>(expression);
}

template <typename... Values, typename Function, std::size_t... kIndex>
Expression Bind(Function function, Arguments arguments, std::index_sequence<kIndex...> /*all*/) {
  // Pairs each expected type with the argument at the same index. Once this has passed, std::get
  // in the closure below cannot meet the wrong alternative.
  if (!(Is<Values>(arguments[kIndex]) && ...)) throw DatabaseError("types do not match");
  return Formula<std::invoke_result_t<Function, Values...>>(
      [function, operands = std::move(arguments)](std::string_view record) {
        return function(std::get<Formula<Values>>(operands[kIndex])(record)...);
      });
}

// `function` applied to `arguments`, which must be of the types given as `Values`.
template <typename... Values, typename Function>
Expression Call(Function function, Arguments arguments) {
  // Must come before Bind, which indexes the arguments without looking at their number.
  if (arguments.size() != sizeof...(Values)) throw DatabaseError("wrong number of arguments");
  return Bind<Values...>(function, std::move(arguments), std::index_sequence_for<Values...>());
}

Expression Sum(Arguments terms) {
  // A date may stand on either side of the plus; swapping leaves one case to handle. Two dates
  // still fail, as the second operand must then be a number, and text is not converted to join a
  // number.
  if (Is<Date>(terms[1])) std::swap(terms[0], terms[1]);
  if (Is<Date>(terms[0])) return Call<Date, Decimal>(DaysAfter, std::move(terms));
  if (Is<Text>(terms[0])) return Call<Text, Text>(std::plus<>(), std::move(terms));
  return Call<Decimal, Decimal>(std::plus<>(), std::move(terms));
}

Expression Function(const std::string& name, Arguments arguments) {
  const auto by_default = [&](std::size_t position, std::string_view number) {
    // Adds a default only when it is the next argument due. STR(x) thus gains a width and then
    // decimals, while STR() gains nothing and is refused by Call.
    if (arguments.size() == position) arguments.push_back(Constant(Decimal::Parse(number)));
  };
  if (name == "UPPER") return Call<Text>(files::UpperCase, std::move(arguments));
  if (name == "LOWER") return Call<Text>(files::LowerCase, std::move(arguments));
  if (name == "TRIM" || name == "RTRIM") return Call<Text>(TrimRight, std::move(arguments));
  if (name == "LTRIM") return Call<Text>(TrimLeft, std::move(arguments));
  if (name == "LEFT") return Call<Text, Decimal>(Left, std::move(arguments));
  if (name == "RIGHT") return Call<Text, Decimal>(Right, std::move(arguments));
  if (name == "DTOS") return Call<Date>(StoredDate, std::move(arguments));
  if (name == "VAL") return Call<Text>(Decimal::Parse, std::move(arguments));
  if (name == "SUBSTR") {
    // Substring cuts this down to the size of the text, so a missing length means the rest of it.
    by_default(2, "1000000");
    return Call<Text, Decimal, Decimal>(Substring, std::move(arguments));
  }
  if (name == "STR") {
    by_default(1, "10");
    by_default(2, "0");
    return Call<Decimal, Decimal, Decimal>(Str, std::move(arguments));
  }
  throw DatabaseError("unknown function " + name);
}

Expression FieldValue(const FieldDefinition& field) {
  switch (field.type) {
    case 'C':
      return Formula<Text>([field](std::string_view record) { return Text(field.In(record)); });
    case 'N':
    case 'F':
      return Formula<Decimal>(
          [field](std::string_view record) { return Decimal::ParseField(field.In(record)); });
    case 'D':
      return Formula<Date>(
          [field](std::string_view record) { return ParseDate(field.In(record)); });
    default:
      throw DatabaseError("field " + field.name + " is not a text, a number or a date");
  }
}

bool IsNumberCharacter(char c) { return files::IsDigit(c) || c == '.'; }

bool IsNameCharacter(char c) {
  // A letter is recognised by its two cases being different.
  return files::IsDigit(c) || c == '_' || files::ToUpper(c) != files::ToLower(c);
}

// Recursive descent. An index has room for 220 characters of source, which bounds the depth.
class Parser {
 public:
  Parser(std::string_view source, std::span<const FieldDefinition> fields)
      : rest_(source), fields_(fields) {}

  Expression ParseAll() {
    Expression expression = ParseSum();
    // Looking for another plus has already removed trailing blanks, so what is left is a real
    // leftover, such as the "-B" of "A-B".
    if (!rest_.empty()) ThrowUnexpected();
    return expression;
  }

 private:
  Expression ParseSum() {
    Expression sum = ParseTerm();
    // Groups from the left: A+B+C is the sum of A+B and C, and the types are checked at each plus.
    while (Accept('+')) {
      Arguments terms;
      terms.push_back(std::move(sum));
      terms.push_back(ParseTerm());
      sum = Sum(std::move(terms));
    }
    return sum;
  }

  Expression ParseTerm() {
    // This first Accept also skips the blanks that TakeWhile would stop at further down.
    if (Accept('(')) {
      Expression inner = ParseSum();
      Expect(')');
      return inner;
    }
    if (Accept('"')) return ParseString('"');
    if (Accept('\'')) return ParseString('\'');
    if (Accept('[')) return ParseString(']');
    // Numbers are tried before names because a name may contain digits, and "10" would otherwise
    // be looked up as a field.
    if (const std::string_view number = TakeWhile(IsNumberCharacter); !number.empty()) {
      return Constant(Decimal::Parse(number));
    }
    // The whole name is consumed but only its first ten characters count, so CUSTOMERNAME is
    // looked up as CUSTOMERNA.
    const std::string_view name = TakeWhile(IsNameCharacter).substr(0, kSignificantNameLength);
    if (name.empty()) ThrowUnexpected();
    if (Accept('(')) return Function(files::UpperCase(std::string(name)), ParseArguments());
    const FieldDefinition* field = FindField(fields_, name);
    if (!field) throw DatabaseError("unknown field " + std::string(name));
    return FieldValue(*field);
  }

  Expression ParseString(char closing) {
    // Starts right behind the opening quote, so blanks at the start of a literal are kept. There
    // is no escape for the closing character.
    Text text(TakeWhile([closing](char c) { return c != closing; }));
    Expect(closing);
    return Constant(std::move(text));
  }

  Arguments ParseArguments() {
    Arguments arguments;
    if (Accept(')')) return arguments;
    do {
      arguments.push_back(ParseSum());
    } while (Accept(','));
    Expect(')');
    return arguments;
  }

  template <typename Predicate>
  std::string_view TakeWhile(Predicate wanted) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, wanted));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool Accept(char symbol) {
    // Blanks are dropped even if the symbol does not follow.
    rest_ = files::TrimLeft(rest_);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void Expect(char symbol) {
    if (!Accept(symbol)) ThrowUnexpected();
  }

  [[noreturn]] void ThrowUnexpected() const {
    throw DatabaseError("unexpected " + std::string(rest_.empty() ? "end" : rest_));
  }

  std::string_view rest_;
  std::span<const FieldDefinition> fields_;
};

}  // namespace

Expression Compile(std::string_view source, std::span<const FieldDefinition> fields) {
  return Concerning("has a key that this program cannot work out, " + std::string(source) + ":",
                    [&] { return Parser(source, fields).ParseAll(); });
}

}  // namespace dbase
