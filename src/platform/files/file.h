#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

using Path = std::filesystem::path;

// Files are read whole, so there is a limit. Years of contacts come to a hundredth of it.
constexpr std::size_t kLargestFile = std::size_t{1} << 30;

// Where a file need only pass by, it does so in pieces of this size.
constexpr std::size_t kChunkSize = std::size_t{1} << 16;

// An open file. Paths are taken letter for letter (see Locate); failures throw EInOutError.
class File {
 public:
  enum class Mode {
    kRead,
    kUpdate,     // read and write a file that exists
    kAppend,     // write at the end of a file, which is created if need be
    kCreate,     // write a file that must not exist yet
    kDirectory,  // lock and sync a directory
  };

  File(const Path& path, Mode mode);
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Closes without a check, which is right only while another error is on its way up.
  ~File();

  std::size_t Size() const;
  std::string ReadAll() const;

  // Up to `most` bytes; fewer only at the end of the file.
  std::string ReadAt(std::size_t offset, std::size_t most) const;

  // Whether the file consists of just these bytes.
  bool Holds(std::string_view bytes) const;

  // Unbuffered. After a failure, any first part of `bytes` may have been written.
  void WriteAt(std::size_t offset, std::string_view bytes) const;

  // Takes back what a failed write added. It reports nothing, as that write's error is the news.
  void CutBackTo(std::size_t size) const noexcept;

  // Takes on the permissions of `other` and, as far as we may give it away, its owner.
  void CopyAccessFrom(const Path& other) const;

  // A lock lasts until the file is closed. That of a file open for reading keeps out writers only,
  // any other keeps out everyone. TryLock is false if someone else's lock is in the way.
  bool TryLock() const;
  void WaitForLock() const;

  void Sync() const;
  void Close();

 private:
  int descriptor_ = -1;
  Mode mode_;
};

std::string ReadFile(const Path& path);

// Differs once a file has been replaced or written to.
struct Stamp {
  std::uintmax_t size;
  std::filesystem::file_time_type modified;
  bool operator==(const Stamp&) const = default;
};
Stamp StampOf(const Path& path);

// Adds `text` to the end of the file, whole or not at all. A file that is missing or empty gets
// `preface` first.
void AppendToFile(const Path& path, std::string_view text, std::string_view preface = {});

// Returns once the file's contents and its name are on the disk.
void SyncFile(const Path& path);

// Throws "File access denied" if `path` exists and is write-protected, even where we are root.
void RequireWritable(const Path& path);

}  // namespace files
