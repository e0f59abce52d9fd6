#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/index_file.h"
#include "platform/dbase/table_file.h"

namespace dbase {

// One tag of an index, as it follows from the table. The table is the truth: the stored tree only
// saves us most of the sorting, and tells whether the file needs writing.
class Tag {
 public:
  // Refuses a tag that we could not keep as its own engine would.
  Tag(const StoredTag& stored, const TableFile& table);

  const TagDefinition& Definition() const { return definition_; }

  std::string_view KeyOf(RecordNumber record) const {
    return {&keys_[(record - 1) * definition_.key.length], definition_.key.length};
  }

  // Tag order: by key, upwards or downwards, and among equal keys by record number.
  std::partial_ordering Compare(std::string_view a, std::string_view b) const;
  bool Before(RecordNumber a, RecordNumber b) const;

  // Every record of the table, whether the tag holds it or not, in tag order.
  const std::vector<RecordNumber>& Order();

  // Follows a record that has just been written.
  void Update(RecordNumber record);

  // What the file should hold. The keys are valid until the next Update.
  IndexEntries Entries();

  // Whether the file may hold something else.
  bool Stale() const { return stale_; }
  void MarkStored() { stale_ = false; }

 private:
  // Whether the filter lets the record in.
  bool Admits(RecordNumber record) const { return !skips_deleted_ || !table_.IsDeleted(record); }

  void CheckStoredOrder(const IndexEntries& stored);
  void AdoptStoredOrder(const IndexEntries& stored);
  std::vector<RecordNumber> Members();

  TagDefinition definition_;
  const TableFile& table_;
  bool skips_deleted_;
  Formula<std::string> key_formula_;
  std::string keys_;                 // of all records, end to end
  std::vector<RecordNumber> order_;  // sorted, apart from the records that are not `placed_`
  std::vector<bool> placed_;         // by record number
  bool stale_ = false;
};

}  // namespace dbase
