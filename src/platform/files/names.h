// Quorlo's files come from a system on which names have no letter case.
#pragma once

#include "platform/files/file.h"

namespace files {

// `path` with its last name spelled as it is stored, or unchanged if there is no such file. The
// directory is taken letter for letter. Throws if two stored names differ only in letter case.
Path Locate(const Path& path);

// Whether Locate finds an ordinary file.
bool FileExists(const Path& path);

// The file behind `path` if that is a symbolic link, otherwise `path`.
Path FollowLinks(const Path& path);

}  // namespace files
