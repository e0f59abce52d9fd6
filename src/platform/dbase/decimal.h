#pragma once

#include <string>
#include <string_view>

namespace dbase {

// An exact decimal number. Fields and keys hold twenty digits, which is more than a double does.
// Its value is 0.Digits() times ten to the power of Exponent().
class Decimal {
 public:
  Decimal() = default;

  // The number at the start of `text`, after any blanks; zero if there is none.
  static Decimal Parse(std::string_view text);

  // The same for a numeric field, which may also hold a number in the form 1.5E+12.
  static Decimal ParseField(std::string_view text);

  bool Negative() const { return negative_; }
  int Exponent() const { return exponent_; }

  // Without leading or trailing zeros, so empty for zero.
  const std::string& Digits() const { return digits_; }

  // The whole part, held to a million either way.
  int ToInt() const;

  // With `decimals` digits after the point; a half is rounded away from zero.
  std::string Fixed(int decimals) const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);

 private:
  Decimal(bool negative, std::string digits, int exponent);

  // The digits for the given numbers of places before and after the point.
  std::string Places(int before, int after) const;

  bool negative_ = false;
  std::string digits_;
  int exponent_ = 0;
};

}  // namespace dbase
