#pragma once

#include "platform/files/file.h"
#include "platform/files/io_error.h"

namespace files {

// Both files could be opened, but the contents did not get across.
class CopyError : public EInOutError {
 public:
  CopyError() : EInOutError("Error while copying files !!") {}
};

// Copies `source` to `dest`, expanding it if COMPRESS packed it. Both names match in any letter
// case. On return the copy is on the disk; a copy that fails never leaves `dest` half written.
// Throws "File not found", "File access denied", CopyError or another EInOutError.
void CopyDataFile(const Path& source, const Path& dest);

}  // namespace files
