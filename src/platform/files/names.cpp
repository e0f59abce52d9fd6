/*
 * Finds files whose stored names may differ in letter case from those asked for. Locate compares
 * each directory entry by SameName, which folds ASCII letters only. FileExists builds on it, while
 * FollowLinks takes its path as spelled.
 */
#include "platform/files/names.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/bytes.h"
#include "platform/files/io_error.h"

namespace files {

namespace fs = std::filesystem;

Path Locate(const Path& path) {
  const std::string wanted = path.filename();
  std::vector<std::string> matches;
  std::error_code error;
  for (fs::directory_iterator entry(path.parent_path(), error), end; entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename();
    if (SameName(name, wanted)) matches.push_back(std::move(name));
  }
  // A missing directory counts as one without a match: the path comes back unchanged.
  if (error && error != std::errc::no_such_file_or_directory) ThrowIoError(error.value());
  if (matches.size() > 1) {
    // Sorting makes the message name the same two files whatever the order of the directory.
    std::ranges::sort(matches);
    throw EInOutError(matches[0] + " and " + matches[1] +
                      " differ only in letter case - move the one that is not in use elsewhere");
  }
  return matches.empty() ? path : path.parent_path() / matches.front();
}

bool FileExists(const Path& path) {
  std::error_code error;
  return fs::is_regular_file(Locate(path), error);
}

Path FollowLinks(const Path& path) {
  std::error_code error;
  Path target = fs::canonical(path, error);
  return error ? path : target;
}

}  // namespace files
