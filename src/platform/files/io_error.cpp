/*
 * Sorts errno values into three short messages for the operator, several codes to each, and takes
 * the wording for any other code from the standard library.
 */
#include "platform/files/io_error.h"

#include <cerrno>
#include <system_error>

namespace files {

void ThrowIoError(int code) {
  switch (code) {
    case ENOENT:
    case ENOTDIR:
      throw EInOutError("File not found");
    case EACCES:
    case EISDIR:
    case EPERM:
    case EROFS:
      throw EInOutError("File access denied");
    case EDQUOT:
    case ENOSPC:
      throw EInOutError("Disk full");
    default:
      throw EInOutError(std::generic_category().message(code));
  }
}

}  // namespace files
