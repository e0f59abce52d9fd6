#include "platform/files/copy.h"

#include "platform/files/names.h"
#include "platform/files/packed_file.h"
#include "platform/files/replacement.h"

namespace files {

void CopyDataFile(const Path& source, const Path& dest) {
  File original(Locate(source), File::Mode::kRead);
  Replacement copy(Locate(dest));
  try {
    std::string contents = original.ReadAll();
    if (IsPacked(contents)) contents = Expand(contents);
    copy.Write(contents);
  } catch (const EInOutError&) {
    throw CopyError();
  }
  original.Close();
  copy.Commit();
}

}  // namespace files
