#pragma once

#include <optional>
#include <string_view>

#include "platform/files/file.h"

namespace files {

// Gives a file new contents all at once: they are written beside it, synced, and renamed into
// place. Until then the file is untouched, and it keeps its permissions afterwards.
//
// All replacements in one directory take turns at one temporary name. What a killed program
// leaves under that name is therefore cleared away by the next one.
class Replacement {
 public:
  // Throws "File access denied" if the destination or its directory is write-protected.
  explicit Replacement(Path destination);

  // Without Commit, leaves everything as it was.
  ~Replacement();

  // Adds to the new contents.
  void Write(std::string_view bytes);

  // Call Sync when the contents are complete, and then Commit.
  void Sync();
  void Commit();

 private:
  Path destination_;
  Path temporary_;
  File directory_;
  std::optional<File> file_;  // set while the temporary name is ours
  std::size_t size_ = 0;
};

void ReplaceFile(const Path& destination, std::string_view contents);

}  // namespace files
