/*
 * Copies a file through a Replacement, so the destination changes only when Commit renames the
 * finished copy. The first chunk decides whether the contents are expanded whole in memory or
 * passed on piece by piece.
 */
#include "platform/files/copy.h"

#include "platform/files/names.h"
#include "platform/files/packed_file.h"
#include "platform/files/replacement.h"

namespace files {
namespace {

void CopyContents(const File& original, Replacement& copy) {
  std::string chunk = original.ReadAt(0, kChunkSize);
  if (IsPacked(chunk)) {
    copy.Write(Expand(original.ReadAll()));
    return;
  }
  copy.Write(chunk);
  // A file of exactly 65536 bytes takes one more read, which comes back empty and ends the loop.
  for (std::size_t offset = kChunkSize; chunk.size() == kChunkSize; offset += kChunkSize) {
    chunk = original.ReadAt(offset, kChunkSize);
    copy.Write(chunk);
  }
}

}  // namespace

void CopyDataFile(const Path& source, const Path& dest) {
  File original(Locate(source), File::Mode::kRead);
  Replacement copy(Locate(dest));
  try {
    CopyContents(original, copy);
    copy.Sync();
  } catch (const EInOutError&) {
    throw CopyError();
  }
  original.Close();
  copy.Commit();
}

}  // namespace files
