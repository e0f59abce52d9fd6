/*
 * Builds new contents in a temporary file and renames it over the destination. Call Write, then
 * Sync, then Commit once. The directory stays locked from the constructor until Commit or the
 * destructor closes it.
 */
#include "platform/files/replacement.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/files/io_error.h"
#include "platform/files/system_calls.h"

namespace files {

Replacement::Replacement(Path destination)
    : destination_(std::move(destination)),
      temporary_(destination_.parent_path() / "yoxarup.$$$"),
      directory_(destination_.parent_path(), File::Mode::kDirectory) {
  RequireWritable(destination_.parent_path());
  RequireWritable(destination_);
  if (std::error_code error; std::filesystem::is_directory(destination_, error)) {
    ThrowIoError(EISDIR);
  }
  // The lock must come before the unlink, which could otherwise remove a file that another
  // replacement is still writing.
  directory_.WaitForLock();
  ::unlink(temporary_.c_str());
  file_.emplace(temporary_, File::Mode::kCreate);
}

Replacement::~Replacement() {
  if (file_) ::unlink(temporary_.c_str());
}

void Replacement::Write(std::string_view bytes) {
  // Access is copied before the first byte goes in. Even empty contents need one Write, or the new
  // file would keep its default permissions.
  if (size_ == 0 && ::access(destination_.c_str(), F_OK) == 0) file_->CopyAccessFrom(destination_);
  file_->WriteAt(size_, bytes);
  size_ += bytes.size();
}

void Replacement::Sync() { file_->Sync(); }

void Replacement::Commit() {
  file_->Close();
  if (SystemCalls::Current().Rename(temporary_.c_str(), destination_.c_str()) != 0) {
    ThrowIoError(errno);
  }
  // From here the destructor must not unlink: the temporary name may belong to the next
  // replacement once the lock is gone.
  file_.reset();
  directory_.Sync();
  directory_.Close();
}

void ReplaceFile(const Path& destination, std::string_view contents) {
  Replacement replacement(destination);
  replacement.Write(contents);
  replacement.Sync();
  replacement.Commit();
}

}  // namespace files
