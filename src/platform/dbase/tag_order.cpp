/*
 * Keeps the records that are not deleted in a set sorted by the tag's own comparison, and answers
 * moves and finds from it. The set holds only numbers and looks up their keys in the tag, so a key
 * must not change while its record is in the set. Duplicates in a unique tag stay in the set and
 * are skipped on reading, so the next one shows once the first is taken out.
 */
#include "platform/dbase/tag_order.h"

#include <algorithm>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"

namespace dbase {

TagOrder::TagOrder(Tag& tag, const TableFile& table)
    : tag_(tag), table_(table), records_(Before{&tag}) {
  for (const RecordNumber record : tag.Order()) PutIn(record);
}

RecordNumber TagOrder::First() const { return VisibleFrom(records_.begin()); }

// With key A for record 1 and B for 2 and 5 in a unique tag, 5 is hidden and the answer is 2.
RecordNumber TagOrder::Last() const {
  for (auto position = records_.end(); position != records_.begin();) {
    if (IsVisible(--position)) return *position;
  }
  return kNoRecord;
}

// The record need not be in the set, so this works just after its deletion. It must not be
// kNoRecord, which has no key.
RecordNumber TagOrder::After(RecordNumber record) const {
  return VisibleFrom(records_.upper_bound(record));
}

RecordNumber TagOrder::Find(std::string_view value) const {
  const RecordNumber record = FindNearest(value);
  if (record == kNoRecord) return kNoRecord;
  return files::TrimRight(tag_.KeyOf(record)) == files::TrimRight(value) ? record : kNoRecord;
}

RecordNumber TagOrder::FindNearest(std::string_view value) const {
  const TagDefinition& definition = tag_.Definition();
  if (definition.key.type != 'C') {
    throw DatabaseError(SubjectFor(table_.FilePath()) + " tag " + definition.name +
                        " cannot be searched for a text");
  }
  // A value that is longer than the keys stays so, and thus equals none of them.
  value = files::TrimRight(value);
  // Padding makes AB equal to a stored key of AB and three blanks.
  const std::string key = files::Padded(value, std::max(value.size(), definition.key.length));
  return VisibleFrom(records_.lower_bound(std::string_view(key)));
}

void TagOrder::TakeOut(RecordNumber record) { records_.erase(record); }

void TagOrder::PutIn(RecordNumber record) {
  // The hint makes each insertion cheap when records arrive in tag order, as in the constructor.
  // Elsewhere it does not affect the place.
  if (!table_.IsDeleted(record)) records_.insert(records_.end(), record);
}

bool TagOrder::IsVisible(Records::const_iterator position) const {
  // Equal keys are neighbours, so a look at the one before is enough.
  return !tag_.Definition().unique || position == records_.begin() ||
         tag_.KeyOf(*std::prev(position)) != tag_.KeyOf(*position);
}

RecordNumber TagOrder::VisibleFrom(Records::const_iterator position) const {
  while (position != records_.end() && !IsVisible(position)) ++position;
  return position == records_.end() ? kNoRecord : *position;
}

}  // namespace dbase
