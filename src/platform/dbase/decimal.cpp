/*
 * Holds a number as a sign, a digit string and an exponent, and works on the digits as text, so no
 * binary rounding creeps in. Parsing and addition both end in the private constructor, which
 * brings every result to one form. Places lays digits out on a grid of fixed width, which
 * addition, rounding and ToInt build on.
 */
#include "platform/dbase/decimal.h"

#include <algorithm>
#include <utility>

#include "platform/files/bytes.h"

namespace dbase {

Decimal::Decimal(bool negative, std::string digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  // Nothing but zeros leaves the defaults in place, so zero never carries a minus sign.
  if (first == std::string::npos) return;
  // The tail goes first, while the offsets still hold. Digits "00120" with exponent 3 become "12"
  // with exponent 1, which is 1.2.
  digits.erase(digits.find_last_not_of('0') + 1).erase(0, first);
  negative_ = negative;
  digits_ = std::move(digits);
  exponent_ = exponent - static_cast<int>(first);
}

Decimal Decimal::Parse(std::string_view text) {
  text = files::TrimLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  std::string digits;
  const auto take_digits = [&] {
    for (; !text.empty() && files::IsDigit(text.front()); text.remove_prefix(1)) {
      digits += text.front();
    }
  };
  take_digits();
  const int exponent = static_cast<int>(digits.size());
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    take_digits();
  }
  return {negative, std::move(digits), exponent};
}

Decimal Decimal::ParseField(std::string_view text) {
  constexpr int kLargestPower = 308;
  Decimal number = Parse(text);
  const std::size_t mark = text.find('E');
  if (mark == std::string_view::npos) return number;
  const int power = std::clamp(Parse(text.substr(mark + 1)).ToInt(), -kLargestPower, kLargestPower);
  // For 1.5E+12, Parse stops at the E with digits "15" and exponent 1; adding 12 gives 0.15 times
  // ten to the 13th.
  return {number.negative_, number.digits_, number.exponent_ + power};
}

int Decimal::ToInt() const {
  const int magnitude = exponent_ > 6 ? 1000000 : std::stoi(Places(6, 0));
  return negative_ ? -magnitude : magnitude;
}

std::string Decimal::Fixed(int decimals) const {
  // Adds half a unit of the last kept place, then cuts: 2.345 to two decimals becomes 2.350 and so
  // "2.35".
  const Decimal padded = *this + Decimal(negative_, "5", -decimals);
  const int before = std::max(padded.exponent_, 1);
  std::string text = padded.Places(before, decimals);
  const bool zero = text.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) text.insert(static_cast<std::size_t>(before), 1, '.');
  return negative_ && !zero ? '-' + text : text;
}

std::string Decimal::Places(int before, int after) const {
  std::string places;
  for (int i = exponent_ - before; i < exponent_ + after; ++i) {
    places += i >= 0 && i < std::ssize(digits_) ? digits_[static_cast<std::size_t>(i)] : '0';
  }
  return places;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  const auto decimals = [](const Decimal& number) {
    return static_cast<int>(number.digits_.size()) - number.exponent_;
  };
  // One spare place in front takes a final carry, as in 9 + 1.
  const int before = std::max(a.exponent_, b.exponent_) + 1;
  const int after = std::max(decimals(a), decimals(b));
  std::string larger = a.Places(before, after);
  std::string smaller = b.Places(before, after);
  // Both texts have the same length, so comparing them as text compares the magnitudes.
  const bool negative = larger < smaller ? b.negative_ : a.negative_;
  if (larger < smaller) larger.swap(smaller);

  const int sign = a.negative_ == b.negative_ ? 1 : -1;
  int carry = 0;
  for (std::size_t i = larger.size(); i-- > 0;) {
    const int sum = (larger[i] - '0') + sign * (smaller[i] - '0') + carry;
    carry = sum < 0 ? -1 : sum / 10;
    larger[i] = static_cast<char>('0' + sum - 10 * carry);
  }
  return {negative, std::move(larger), before};
}

}  // namespace dbase
