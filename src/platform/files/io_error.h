#pragma once

#include <stdexcept>

namespace files {

// A file operation failed. The message is meant for the operator.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws the EInOutError that stands for an `errno` value.
[[noreturn]] void ThrowIoError(int code);

}  // namespace files
