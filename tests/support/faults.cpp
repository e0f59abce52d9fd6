/*
 * Stands between the program and the real system calls and makes a chosen call go wrong. A Fault
 * diverts the calls to itself when it is built and ends that when it is destroyed. Each diverted
 * call is first logged and judged in Fails, then passed on to the real one or reported as a full
 * disk.
 */
#include "support/faults.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace support {
namespace {

int DiskFull() {
  errno = ENOSPC;
  return -1;
}

}  // namespace

Fault::Fault(Kind kind, std::size_t call) : kind_(kind), target_(call) { Divert(this); }

Fault::~Fault() { Divert(nullptr); }

bool Fault::Fails(char call) {
  // This is compared before the call is added: with a target of 2, the third call finds two
  // letters and is the one struck.
  const bool is_target = calls_.size() == target_;
  calls_ += call;
  if (kind_ == Kind::kKill && is_target) std::raise(SIGKILL);
  return kind_ == Kind::kLasting ? Struck() : kind_ == Kind::kOnce && is_target;
}

ssize_t Fault::Write(int descriptor, std::string_view bytes, off_t offset) {
  if (!Fails('w')) return SystemCalls::Write(descriptor, bytes, offset);
  // A full disk takes as much of an addition as it has room for.
  const bool extends = offset + std::ssize(bytes) > lseek(descriptor, 0, SEEK_END);
  if (kind_ == Kind::kOnce || extends) {
    SystemCalls::Write(descriptor, bytes.substr(0, bytes.size() / 2), offset);
  }
  return DiskFull();
}

int Fault::Sync(int descriptor) { return Fails('s') ? DiskFull() : SystemCalls::Sync(descriptor); }

int Fault::Rename(const char* from, const char* to) {
  return Fails('r') ? DiskFull() : SystemCalls::Rename(from, to);
}

int Fault::Close(int descriptor) {
  const bool fails = Fails('c');
  // The real close runs even when a failure is reported, so the descriptor does not stay open.
  const int result = SystemCalls::Close(descriptor);
  return fails ? DiskFull() : result;
}

}  // namespace support
