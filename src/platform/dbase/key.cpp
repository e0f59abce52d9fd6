/*
 * Encodes the result of an index expression as key bytes, and orders such bytes by the value they
 * stand for. KeyFormula matches the expression's result type with the stored key format and
 * returns a formula that evaluates a record and encodes what comes out. CompareKeys reads numbers
 * and dates back out of those bytes, so both directions depend on the same layout constants.
 */
#include "platform/dbase/key.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"

namespace dbase {
namespace {

using files::Get;
using files::Put;
using files::Slot;

// A number: its exponent, its sign and count of digits, and then twenty digits, two to a byte.
constexpr std::size_t kNumberLength = 12;
constexpr Slot kExponent{0, 1};
constexpr Slot kSignAndCount{1, 1};
constexpr std::size_t kDigitsOffset = 2;
constexpr std::size_t kMostDigits = 20;
constexpr int kExponentBias = 0x34;
constexpr std::size_t kNegative = 0x80;

// A date: its Julian day number as a double.
constexpr std::size_t kDateLength = 8;
constexpr Slot kLowHalf{0, 4};
constexpr Slot kHighHalf{4, 4};
constexpr double kJulianDayOf1970 = 2440588;
constexpr double kBlankDate = 1e100;

std::string NumberKey(const Decimal& number) {
  const std::string_view digits = std::string_view(number.Digits()).substr(0, kMostDigits);
  std::string key(kNumberLength, '\0');
  Put(key, kExponent,
      static_cast<std::size_t>(std::clamp(kExponentBias + number.Exponent(), 0, 255)));
  // The count sits above the two low bits, so even twenty digits give only 81 and stay clear of
  // the sign bit. Five digits give 21, or 149 if the number is negative.
  Put(key, kSignAndCount, (number.Negative() ? kNegative : 0) + 4 * digits.size() + 1);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    char& pair = key[kDigitsOffset + i / 2];
    // The first digit of a pair takes the high half, so the digits 123 become 0x12 0x30.
    pair = static_cast<char>(pair | (digits[i] - '0') << (i % 2 == 0 ? 4 : 0));
  }
  return key;
}

// Zero is told by its digits alone, whatever the sign bit and the exponent say.
int SignOf(std::string_view key) {
  if (key.find_first_not_of('\0', kDigitsOffset) == std::string_view::npos) return 0;
  return (Get(key, kSignAndCount) & kNegative) != 0 ? -1 : 1;
}

std::strong_ordering CompareNumbers(std::string_view a, std::string_view b) {
  const int sign = SignOf(a);
  if (sign == 0 || sign != SignOf(b)) return sign <=> SignOf(b);
  // Of two negative numbers, the one with the greater magnitude is the lesser.
  if (sign < 0) std::swap(a, b);
  if (a[0] != b[0]) return Get(a, kExponent) <=> Get(b, kExponent);
  // The count of digits is left out, so 5 and 50 under one exponent are equal.
  return a.substr(kDigitsOffset) <=> b.substr(kDigitsOffset);
}

// Day zero, 1 January 1970, gives 2440588. The value for a blank date is so large that blanks sort
// after real dates.
std::string DateKey(const Date& date) {
  const double day =
      date ? kJulianDayOf1970 + static_cast<double>(date->time_since_epoch().count()) : kBlankDate;
  const auto bits = std::bit_cast<std::uint64_t>(day);
  std::string key(kDateLength, '\0');
  Put(key, kLowHalf, bits & 0xFFFFFFFF);
  Put(key, kHighHalf, bits >> 32);
  return key;
}

double DayOf(std::string_view key) {
  return std::bit_cast<double>(std::uint64_t{Get(key, kHighHalf)} << 32 | Get(key, kLowHalf));
}

}  // namespace

Formula<std::string> KeyFormula(const Expression& expression, KeyFormat format) {
  if (const auto* text = std::get_if<Formula<std::string>>(&expression);
      text && format.type == 'C') {
    return [text = *text, format](std::string_view record) {
      std::string key = text(record);
      // At length 5, AB gains three blanks and ABCDEFG is cut to ABCDE.
      key.resize(format.length, ' ');
      return key;
    };
  }
  if (const auto* number = std::get_if<Formula<Decimal>>(&expression);
      number && format.type == 'N' && format.length == kNumberLength) {
    return [number = *number](std::string_view record) { return NumberKey(number(record)); };
  }
  if (const auto* date = std::get_if<Formula<Date>>(&expression);
      date && format.type == 'D' && format.length == kDateLength) {
    return [date = *date](std::string_view record) { return DateKey(date(record)); };
  }
  throw DatabaseError("has keys of a type or length that does not suit its expression");
}

std::partial_ordering CompareKeys(char type, std::string_view a, std::string_view b) {
  if (type == 'N') return CompareNumbers(a, b);
  if (type == 'D') return DayOf(a) <=> DayOf(b);
  // A string_view compares its chars as unsigned, so bytes above 0x7F come after ASCII.
  return a <=> b;
}

}  // namespace dbase
