/*
 * Converts dates between their eight stored characters and calendar days, with blank for no date.
 */
#include "platform/dbase/date.h"

#include <algorithm>
#include <charconv>

#include "platform/files/bytes.h"

namespace dbase {

namespace chrono = std::chrono;

Date ParseDate(std::string_view stored) {
  if (stored.size() != 8 || !std::ranges::all_of(stored, files::IsDigit)) return {};
  unsigned number = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), number);
  // 19960401 splits into 1996, 4 and 1. A day such as 19960231 passes the digit test but fails
  // ok().
  const chrono::year_month_day date{chrono::year(static_cast<int>(number / 10000)),
                                    chrono::month(number / 100 % 100), chrono::day(number % 100)};
  return date.ok() ? Date(date) : Date();
}

std::string StoredDate(const Date& date) {
  if (!date) return files::Padded("", 8);
  const chrono::year_month_day parts(*date);
  const unsigned year = static_cast<unsigned>(static_cast<int>(parts.year())) % 10000;
  const unsigned number = year * 10000 + unsigned{parts.month()} * 100 + unsigned{parts.day()};
  // The added 100000000 keeps leading zeros: 8000101 becomes 108000101, and without its first
  // digit 08000101.
  return std::to_string(100000000 + number).substr(1);
}

}  // namespace dbase
