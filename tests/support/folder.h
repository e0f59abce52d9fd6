#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace support {

using Path = std::filesystem::path;

// An empty folder that is removed again with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Root() const { return path_; }
  Path operator/(const Path& name) const { return path_ / name; }

 private:
  Path path_;
};

// These bypass the program's file layer, and so any fault that a test has put into it.
std::string Contents(const Path& file);
void SetContents(const Path& file, std::string_view bytes);

// The contents of each file of a folder, by name.
using Snapshot = std::map<std::string, std::string>;
Snapshot SnapshotOf(const Path& folder);
void Restore(const Snapshot& snapshot, const Path& folder);

void WriteProtect(const Path& file);

// What a shell command prints. Throws if the command fails.
std::string OutputOf(const std::string& command);
std::string Quoted(const Path& path);

}  // namespace support
