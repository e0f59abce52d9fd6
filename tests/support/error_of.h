#pragma once

#include <exception>
#include <string>

namespace support {

// The message of the error that `work` throws, or "no error".
template <typename Work>
std::string ErrorOf(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace support
