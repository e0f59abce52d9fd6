#pragma once

#include <set>
#include <string_view>

#include "platform/dbase/table_file.h"
#include "platform/dbase/tag.h"

namespace dbase {

// The records that moves and finds can see through a tag: those that are not deleted, and in a
// unique tag the first such of each key. There the file may give the key to a deleted record
// instead, but a correction that missed a live record for that reason would do harm.
//
// Every answer is kNoRecord where there is no such record.
class TagOrder {
 public:
  TagOrder(Tag& tag, const TableFile& table);

  RecordNumber First() const;
  RecordNumber Last() const;
  RecordNumber After(RecordNumber record) const;

  // The first record with the key `value`, trailing blanks not counted.
  RecordNumber Find(std::string_view value) const;

  // The first record at or after the place where `value` would stand.
  RecordNumber FindNearest(std::string_view value) const;

  // A record must be taken out before the tag learns of its new key, and put in again afterwards.
  void TakeOut(RecordNumber record);
  void PutIn(RecordNumber record);

 private:
  struct Before {
    using is_transparent = void;
    bool operator()(RecordNumber a, RecordNumber b) const { return tag->Before(a, b); }
    bool operator()(RecordNumber record, std::string_view key) const {
      return std::is_lt(tag->Compare(tag->KeyOf(record), key));
    }
    const Tag* tag;
  };
  using Records = std::set<RecordNumber, Before>;

  bool IsVisible(Records::const_iterator position) const;
  RecordNumber VisibleFrom(Records::const_iterator position) const;

  const Tag& tag_;
  const TableFile& table_;
  Records records_;
};

}  // namespace dbase
