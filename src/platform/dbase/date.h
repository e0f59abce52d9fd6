#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace dbase {

// The value of a date field, which may be blank.
using Date = std::optional<std::chrono::sys_days>;

// Reads YYYYMMDD. Whatever is not a day of the calendar counts as blank.
Date ParseDate(std::string_view stored);

// YYYYMMDD, or eight blanks.
std::string StoredDate(const Date& date);

}  // namespace dbase
