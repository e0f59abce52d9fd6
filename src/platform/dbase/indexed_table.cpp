/*
 * Keeps a table, the tags of its index and the chosen order in step. Opening reads the index into
 * tags and brings a stale one up to date if the lock is free. Write changes the table and then the
 * tags and order in memory, and Flush turns the tags back into a file. The stamp of the index file
 * links these phases, as the lock is refused once it differs.
 */
#include "platform/dbase/indexed_table.h"

#include <algorithm>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"
#include "platform/files/names.h"
#include "platform/files/replacement.h"

namespace dbase {
namespace {

// A few bytes of tag header can ask for a vast index, so the sum is checked before a key is made.
void CheckSize(const StoredIndex& index, RecordNumber records) {
  std::uint64_t size = 0;
  for (const StoredTag& tag : index.tags) {
    // Widened to 64 bits before multiplying, so the product is not cut short.
    size += std::uint64_t{records} * (tag.definition.key.length + sizeof(IndexEntry));
  }
  if (size > files::kLargestFile / 4) {
    throw DatabaseError("has more keys than this program can hold");
  }
}

}  // namespace

IndexedTable::IndexedTable(const files::Path& path, std::string_view tag_name)
    : table_(files::Locate(path)),
      index_path_(files::Locate(files::Path(path).replace_extension(".MDX"))) {
  ConcerningFile(index_path_, [&] {
    // Taken before reading, so that a change made during the read shows up as a different stamp in
    // TryLock.
    index_stamp_ = files::StampOf(index_path_);
    const std::string image = files::ReadFile(index_path_);
    files::RequireWritable(index_path_);
    // The index is replaced rather than overwritten, which needs a writable directory as well.
    files::RequireWritable(files::FollowLinks(index_path_).parent_path());
    ReadTags(image, tag_name);
  });
  // If someone else holds the lock, the index is stale because they are still at work.
  if (IndexIsStale() && TryLock()) Flush();
}

void IndexedTable::ReadTags(std::string_view image, std::string_view tag_name) {
  StoredIndex index = ParseIndex(image);
  CheckSize(index, table_.Count());
  for (const StoredTag& tag : index.tags) {
    Concerning("tag " + tag.definition.name, [&] { tags_.emplace_back(tag, table_); });
  }
  const auto selected = std::ranges::find_if(
      tags_, [&](const Tag& tag) { return files::SameName(tag.Definition().name, tag_name); });
  if (selected == tags_.end()) throw DatabaseError("has no tag " + std::string(tag_name));
  // Waits until all tags are in place, since a growing vector would invalidate the selected one.
  order_.emplace(*selected, table_);
  index_headers_ = std::move(index.headers);
}

void IndexedTable::Lock() {
  if (!table_.Locked() && !TryLock()) throw LockError(table_.FilePath());
}

bool IndexedTable::TryLock() {
  ConcerningFile(index_path_, [&] {
    if (files::StampOf(index_path_) != index_stamp_) {
      throw DatabaseError("was changed by another program while it was open");
    }
  });
  return table_.TryLock();
}

void IndexedTable::Write(RecordNumber number, std::string_view record) {
  Lock();
  // Asked before the table is written, because an append changes the count.
  const bool exists = number <= table_.Count();
  if (exists && record == table_.Record(number)) return;
  table_.Write(number, record);
  // The record is out of the order while its keys change, and rejoins once every tag is updated.
  // An appended record has no place to leave.
  if (exists) order_->TakeOut(number);
  for (Tag& tag : tags_) tag.Update(number);
  order_->PutIn(number);
}

void IndexedTable::Flush() {
  if (!table_.Locked()) return;
  // The table goes first, for an index that a power cut left ahead of it would be refused.
  AttemptAll({[&] { table_.Sync(); }, [&] { WriteIndex(); }, [&] { table_.Unlock(); }});
}

bool IndexedTable::IndexIsStale() const { return std::ranges::any_of(tags_, &Tag::Stale); }

void IndexedTable::WriteIndex() {
  if (!IndexIsStale()) return;
  std::vector<IndexEntries> trees;
  for (Tag& tag : tags_) trees.push_back(tag.Entries());
  const std::string image = BuildIndex(index_headers_, trees);
  ConcerningFile(index_path_, [&] {
    files::ReplaceFile(files::FollowLinks(index_path_), image);
    // Without the new stamp, the next lock would take our own replacement for another program's
    // change.
    index_stamp_ = files::StampOf(index_path_);
  });
  // Reached only if the file was replaced, so a failure leaves the tags unmarked.
  for (Tag& tag : tags_) tag.MarkStored();
}

}  // namespace dbase
