// Keys, in the form in which an index stores them.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "platform/dbase/expression.h"

namespace dbase {

struct KeyFormat {
  char type;  // C, N or D
  std::size_t length;
};

// The formula that gives a record's key. Throws if `expression` cannot yield keys of `format`.
Formula<std::string> KeyFormula(const Expression& expression, KeyFormat format);

// Compares by value, since engines differ in the bytes that they write for one number.
std::partial_ordering CompareKeys(char type, std::string_view a, std::string_view b);

}  // namespace dbase
