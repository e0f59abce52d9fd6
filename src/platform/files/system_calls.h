#pragma once

#include <sys/types.h>

#include <string_view>

namespace files {

// The seam through which every write, sync, rename and close goes, so that a test can make it fail.
// Each call answers as its POSIX namesake does: -1 with `errno` set on failure.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  virtual ssize_t Write(int descriptor, std::string_view bytes, off_t offset);
  virtual int Sync(int descriptor);
  virtual int Rename(const char* from, const char* to);
  virtual int Close(int descriptor);

  static SystemCalls& Current();

  // Sends all calls to `calls` from now on; null sends them to the system again.
  static void Divert(SystemCalls* calls);
};

}  // namespace files
