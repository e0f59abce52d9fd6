#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/dbase/date.h"
#include "platform/dbase/decimal.h"
#include "platform/dbase/table_file.h"

namespace dbase {

// Works out a value from the bytes of a record. It never fails.
template <typename Value>
using Formula = std::function<Value(std::string_view record)>;

using Expression = std::variant<Formula<std::string>, Formula<Decimal>, Formula<Date>>;

// Compiles a key expression made of field names, string and number literals, +, brackets, UPPER,
// LOWER, DTOS, STR, VAL, SUBSTR, LEFT, RIGHT, TRIM, RTRIM and LTRIM. Anything else is refused.
Expression Compile(std::string_view source, std::span<const FieldDefinition> fields);

}  // namespace dbase
