/*
 * Hands four file operations to POSIX through virtual methods, with Current choosing the object
 * that receives them. Callers ask Current at each use, so a diversion takes effect at once.
 */
#include "platform/files/system_calls.h"

#include <unistd.h>

#include <cstdio>

namespace files {
namespace {

// Not owned: call Divert with null before the object is destroyed.
SystemCalls* diverted = nullptr;

}  // namespace

ssize_t SystemCalls::Write(int descriptor, std::string_view bytes, off_t offset) {
  return ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
}

int SystemCalls::Sync(int descriptor) { return ::fsync(descriptor); }

int SystemCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

int SystemCalls::Close(int descriptor) { return ::close(descriptor); }

SystemCalls& SystemCalls::Current() {
  static SystemCalls system;
  return diverted ? *diverted : system;
}

void SystemCalls::Divert(SystemCalls* calls) { diverted = calls; }

}  // namespace files
