/*
 * Wraps POSIX descriptors in an object that turns failed calls into EInOutError, and builds
 * helpers for whole files on it. Checked repeats interrupted calls and hands other errors to
 * ThrowIoError. Writes, syncs and closes go through SystemCalls, where they can be diverted. Code
 * that must know whether closing worked calls Close itself, because the destructor drops the
 * result.
 */
#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>
#include <utility>

#include "platform/files/io_error.h"
#include "platform/files/system_calls.h"

namespace files {
namespace {

// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <typename Call>
auto Checked(Call call) {
  while (true) {
    // `errno` is read right after the call, before anything else can change it. The call must be
    // one that can simply be made again, as it runs anew after each signal.
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) ThrowIoError(errno);
  }
}

struct stat StatusOf(int descriptor) {
  struct stat status {};
  Checked([&] { return ::fstat(descriptor, &status); });
  return status;
}

// The system itself would let root write to such a file.
bool IsWriteProtected(const struct stat& status) {
  // Only a file that nobody may write to counts: mode 0444 does, 0464 does not.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

int OpenFlags(File::Mode mode) {
  switch (mode) {
    case File::Mode::kUpdate:
      return O_RDWR;
    case File::Mode::kAppend:
      return O_WRONLY | O_CREAT | O_APPEND;
    case File::Mode::kCreate:
      return O_WRONLY | O_CREAT | O_EXCL;
    case File::Mode::kDirectory:
      return O_RDONLY | O_DIRECTORY;
    case File::Mode::kRead:
      break;
  }
  return O_RDONLY;
}

}  // namespace

File::File(const Path& path, Mode mode) : mode_(mode) {
  // If stat fails, open is left to report the reason or to create the file. Directories skip the
  // test, which would refuse them as not being regular files.
  if (struct stat status{}; mode != Mode::kDirectory && ::stat(path.c_str(), &status) == 0) {
    // Opening a pipe or reading a device could wait for ever.
    if (!S_ISREG(status.st_mode)) ThrowIoError(EACCES);
    if (mode != Mode::kRead && IsWriteProtected(status)) ThrowIoError(EACCES);
  }
  // O_CLOEXEC keeps the descriptor, and with it any lock, from passing to a program started by
  // this one. The mode 0666 is narrowed by the umask and matters only when a file is created.
  descriptor_ = Checked([&] { return ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666); });
}

File::~File() {
  if (descriptor_ >= 0) SystemCalls::Current().Close(descriptor_);
}

std::size_t File::Size() const { return static_cast<std::size_t>(StatusOf(descriptor_).st_size); }

std::string File::ReadAll() const {
  const std::size_t size = Size();
  // The size is checked before ReadAt, which allocates all it is asked for up front.
  if (size > kLargestFile) ThrowIoError(EFBIG);
  return ReadAt(0, size);
}

std::string File::ReadAt(std::size_t offset, std::size_t most) const {
  std::string bytes(most, '\0');
  std::size_t done = 0;
  // One pread may bring less than was asked, so reading goes on until the buffer is full or a
  // count of zero marks the end of the file.
  while (done < most) {
    const ssize_t count = Checked([&] {
      return ::pread(descriptor_, &bytes[done], most - done, static_cast<off_t>(offset + done));
    });
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
  }
  bytes.resize(done);
  return bytes;
}

bool File::Holds(std::string_view bytes) const {
  // The bound includes bytes.size() so that a longer file is noticed. With 65536 bytes to compare,
  // the second round expects an empty chunk and fails if the file goes on.
  for (std::size_t offset = 0; offset <= bytes.size(); offset += kChunkSize) {
    if (ReadAt(offset, kChunkSize) != bytes.substr(offset, kChunkSize)) return false;
  }
  return true;
}

void File::WriteAt(std::size_t offset, std::string_view bytes) const {
  while (!bytes.empty()) {
    const auto count = static_cast<std::size_t>(Checked([&] {
      return SystemCalls::Current().Write(descriptor_, bytes, static_cast<off_t>(offset));
    }));
    // A write that takes nothing without an error would repeat for ever, so it is reported as a
    // full disk.
    if (count == 0) ThrowIoError(ENOSPC);
    offset += count;
    bytes.remove_prefix(count);
  }
}

void File::CutBackTo(std::size_t size) const noexcept {
  std::ignore = ::ftruncate(descriptor_, static_cast<off_t>(size));
}

void File::CopyAccessFrom(const Path& other) const {
  struct stat wanted {};
  Checked([&] { return ::stat(other.c_str(), &wanted); });
  // Only root can give a file away, but anyone can hand it to one of their groups.
  if (::fchown(descriptor_, wanted.st_uid, wanted.st_gid) != 0) {
    std::ignore = ::fchown(descriptor_, static_cast<uid_t>(-1), wanted.st_gid);
  }
  // A DOS volume has one mode for all its files and may refuse to be told even that one.
  if (StatusOf(descriptor_).st_mode != wanted.st_mode) {
    // The mode is set after the owner, since fchown can clear the set-user-ID and set-group-ID
    // bits. The mask removes the file type, which st_mode also holds.
    Checked([&] { return ::fchmod(descriptor_, wanted.st_mode & ALLPERMS); });
  }
}

bool File::TryLock() const {
  // The lock belongs to this opening of the file, so two File objects in the same program can also
  // stand in each other's way.
  if (::flock(descriptor_, (mode_ == Mode::kRead ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) ThrowIoError(errno);
  return false;
}

void File::WaitForLock() const {
  // Exclusive whatever the mode. The wait has no time limit, and Checked resumes it after a
  // signal.
  Checked([&] { return ::flock(descriptor_, LOCK_EX); });
}

void File::Sync() const {
  if (SystemCalls::Current().Sync(descriptor_) == 0) return;
  // Shared folders commonly have no way to sync a directory, and say so.
  if (mode_ != Mode::kDirectory || errno != EINVAL) ThrowIoError(errno);
}

void File::Close() {
  // The descriptor is given up before the result is looked at. If this throws, the destructor
  // finds -1 and does not close the same number again.
  if (SystemCalls::Current().Close(std::exchange(descriptor_, -1)) != 0) ThrowIoError(errno);
}

std::string ReadFile(const Path& path) {
  File file(path, File::Mode::kRead);
  std::string bytes = file.ReadAll();
  file.Close();
  return bytes;
}

Stamp StampOf(const Path& path) {
  std::error_code error;
  const Stamp stamp{file_size(path, error), last_write_time(path, error)};
  if (error) ThrowIoError(error.value());
  return stamp;
}

void AppendToFile(const Path& path, std::string_view text, std::string_view preface) {
  File file(path, File::Mode::kAppend);
  const std::size_t size = file.Size();
  try {
    // Preface and text go out as one string, so cutting back to the old size removes both if the
    // write fails part way.
    file.WriteAt(size, std::string(size == 0 ? preface : "").append(text));
  } catch (const EInOutError&) {
    file.CutBackTo(size);
    throw;
  }
  file.Close();
}

void SyncFile(const Path& path) {
  File file(path, File::Mode::kUpdate);
  file.Sync();
  file.Close();
  // Syncing the file does not secure its entry in the directory, so that is synced as well. `path`
  // needs a directory part, for an empty parent path cannot be opened.
  File directory(path.parent_path(), File::Mode::kDirectory);
  directory.Sync();
  directory.Close();
}

void RequireWritable(const Path& path) {
  struct stat status {};
  // A path that cannot be looked up passes, which lets callers ask about a file they are yet to
  // create.
  if (::stat(path.c_str(), &status) != 0) return;
  if (IsWriteProtected(status)) ThrowIoError(EACCES);
  Checked([&] { return ::access(path.c_str(), W_OK); });
}

}  // namespace files
