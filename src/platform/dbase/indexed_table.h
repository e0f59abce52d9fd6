#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/index_file.h"
#include "platform/dbase/table_file.h"
#include "platform/dbase/tag.h"
#include "platform/dbase/tag_order.h"

namespace dbase {

// A table together with its production index.
//
// Records are written through at once; the index is written whole, beside the old one, when the
// work is flushed. The table is locked from the first write until then. If the program dies in
// between, the index is merely stale, and the next opening mends it.
class IndexedTable {
 public:
  // Reads both files and selects the tag. A refusal changes neither file.
  IndexedTable(const files::Path& path, std::string_view tag_name);
  IndexedTable(const IndexedTable&) = delete;
  IndexedTable& operator=(const IndexedTable&) = delete;

  const TableFile& Records() const { return table_; }
  const TagOrder& Order() const { return *order_; }

  // Takes the right to write, unless we have it. Throws if someone else has it, or has changed the
  // files since we read them.
  void Lock();

  // Writes record `number`; Records().Count() + 1 appends.
  void Write(RecordNumber number, std::string_view record);

  // Brings the index into line, forces both files to the disk and gives up the lock, which goes
  // even if the rest fails. Without the lock there is nothing to do.
  void Flush();

 private:
  void ReadTags(std::string_view image, std::string_view tag_name);
  bool TryLock();
  bool IndexIsStale() const;
  void WriteIndex();

  TableFile table_;
  files::Path index_path_;
  files::Stamp index_stamp_{};  // of the file as we last saw it
  IndexHeaders index_headers_;
  std::vector<Tag> tags_;
  std::optional<TagOrder> order_;
};

}  // namespace dbase
