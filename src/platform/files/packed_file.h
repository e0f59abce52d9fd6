// Files packed by the COMPRESS tool of Windows.
#pragma once

#include <string>
#include <string_view>

namespace files {

bool IsPacked(std::string_view bytes);

// Throws EInOutError if `packed` is cut short or was packed by an unknown method.
std::string Expand(std::string_view packed);

}  // namespace files
