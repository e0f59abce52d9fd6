/*
 * Computes every record's key from the table and keeps the record numbers sorted by it. The
 * constructor builds the keys, checks that the stored entries follow an order it can reproduce,
 * and adopts those that still match. Update only marks a changed record as not placed; Order()
 * later sorts such records and merges them in. stale_ gathers each sign that the file may differ
 * from what Entries() would give.
 */
#include "platform/dbase/tag.h"

#include <algorithm>
#include <functional>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"

namespace dbase {
namespace {

// Blanks and letter case do not matter, so .not. deleted() is accepted. An empty filter lets every
// record in.
bool SkipsDeleted(const std::string& filter) {
  std::string plain = files::UpperCase(filter);
  std::erase(plain, ' ');
  if (!plain.empty() && plain != ".NOT.DELETED()") {
    throw DatabaseError("has a filter that this program cannot work out, " + filter);
  }
  return !plain.empty();
}

// This is how a language driver shows that it has rules of its own for accented letters, as when
// its UPPER changes them. No run of ours can leave such a difference behind.
bool DifferOnlyOutsideAscii(std::string_view ours, std::string_view stored) {
  // Lengths must match, and a differing byte counts only where ours is above 0x7F. Ours 0xE9
  // against a stored E gives true; ours e against E gives false.
  return ours != stored && std::ranges::equal(ours, stored, [](char a, char b) {
           return a == b || static_cast<unsigned char>(a) > 0x7F;
         });
}

[[noreturn]] void ThrowOtherCollation() {
  throw DatabaseError("is sorted by rules that this program does not know");
}

}  // namespace

// The initializers build on definition_, so it must stay the first member. Records count from 1,
// which leaves placed_[0] unused.
Tag::Tag(const StoredTag& stored, const TableFile& table)
    : definition_(stored.definition),
      table_(table),
      skips_deleted_(SkipsDeleted(definition_.filter)),
      key_formula_(KeyFormula(Compile(definition_.expression, table.Fields()), definition_.key)),
      placed_(table.Count() + 1) {
  keys_.reserve(table.Count() * definition_.key.length);
  for (RecordNumber record = 1; record <= table.Count(); ++record) {
    // Keys have one fixed length, by which KeyOf finds them: at length 10, record 3 starts at byte
    // 20.
    keys_ += key_formula_(table.Record(record));
  }
  CheckStoredOrder(stored.entries);
  AdoptStoredOrder(stored.entries);
}

void Tag::CheckStoredOrder(const IndexEntries& stored) {
  const auto in_key_order = [this](const IndexEntries& entries) {
    // Keys that cannot be ordered, such as a date that is not a number, also count as out of
    // order.
    const auto out_of_order = [this](auto a, auto b) { return !std::is_lteq(Compare(a, b)); };
    return std::ranges::adjacent_find(entries, out_of_order, &IndexEntry::key) == entries.end();
  };
  if (in_key_order(stored)) return;
  IndexEntries leaves = stored;
  // Entries without a record come from branches. If the rest is in order, only the branch keys are
  // wrong, and writing the file anew cures that.
  std::erase_if(leaves, [](const IndexEntry& entry) { return entry.record == kNoRecord; });
  if (!in_key_order(leaves)) ThrowOtherCollation();
  stale_ = true;  // the key of a branch would lead another engine astray
}

void Tag::AdoptStoredOrder(const IndexEntries& stored) {
  order_.reserve(table_.Count());
  for (const auto& [record, key] : stored) {
    if (record == kNoRecord) continue;
    if (record > table_.Count()) throw DatabaseError("points past the end of the table");
    // Catches a record listed twice or stored under an outdated key. It is skipped here, and
    // Order() puts a record not yet placed where its present key belongs.
    if (placed_[record] || !std::is_eq(Compare(key, KeyOf(record)))) {
      if (definition_.key.type == 'C' && DifferOnlyOutsideAscii(KeyOf(record), key)) {
        ThrowOtherCollation();
      }
      stale_ = true;
      continue;
    }
    placed_[record] = true;
    order_.push_back(record);
  }
  // Other engines may leave equal keys in any order, which is no reason to write the file.
  const auto before = std::bind_front(&Tag::Before, this);
  if (!std::ranges::is_sorted(order_, before)) std::ranges::sort(order_, before);

  // A copy, because Members() calls Order(), which adds the missing records to order_. If the file
  // lists 1 and 3 but record 2 belongs too, the lists differ and the tag is stale.
  const std::vector<RecordNumber> held = order_;
  if (held != Members()) stale_ = true;
}

std::partial_ordering Tag::Compare(std::string_view a, std::string_view b) const {
  const char type = definition_.key.type;
  return definition_.descending ? CompareKeys(type, b, a) : CompareKeys(type, a, b);
}

bool Tag::Before(RecordNumber a, RecordNumber b) const {
  const std::partial_ordering keys = Compare(KeyOf(a), KeyOf(b));
  // Ties go by rising record number in descending tags too, so two different records never tie.
  return std::is_eq(keys) ? a < b : std::is_lt(keys);
}

const std::vector<RecordNumber>& Tag::Order() {
  // Records that are not placed leave their old positions first, for their keys may have changed
  // and the merge needs a sorted front part. With 5, 2, 9 and a new key for 2, the front is 5, 9
  // and the tail is 2.
  std::erase_if(order_, [this](RecordNumber record) { return !placed_[record]; });
  const auto sorted = std::ssize(order_);
  for (RecordNumber record = 1; record <= table_.Count(); ++record) {
    if (!placed_[record]) order_.push_back(record);
  }
  placed_.assign(placed_.size(), true);

  const auto before = std::bind_front(&Tag::Before, this);
  std::sort(order_.begin() + sorted, order_.end(), before);
  std::inplace_merge(order_.begin(), order_.begin() + sorted, order_.end(), before);
  return order_;
}

void Tag::Update(RecordNumber record) {
  // A deletion can leave the key as it was and still remove the record from a filtered tag.
  if (!Admits(record)) stale_ = true;
  const std::string key = key_formula_(table_.Record(record));
  // The size test must come first, since an appended record has no key yet for KeyOf to read.
  if (record < placed_.size() && key == KeyOf(record)) return;
  // For an appended record the position is the end of keys_, so this extends it. Records must
  // therefore be appended one by one.
  keys_.replace((record - 1) * key.size(), key.size(), key);
  placed_.resize(table_.Count() + 1);
  placed_[record] = false;
  stale_ = true;
}

std::vector<RecordNumber> Tag::Members() {
  std::vector<RecordNumber> members = Order();
  // The filter goes before the removal of duplicates. If deleted record 4 and live record 9 share
  // a key, the reverse order would keep 4, then drop it and lose the key.
  std::erase_if(members, [this](RecordNumber record) { return !Admits(record); });
  if (definition_.unique) {
    const auto same_key = [this](RecordNumber a, RecordNumber b) { return KeyOf(a) == KeyOf(b); };
    members.erase(std::unique(members.begin(), members.end(), same_key), members.end());
  }
  return members;
}

IndexEntries Tag::Entries() {
  IndexEntries entries;
  entries.reserve(table_.Count());
  for (const RecordNumber record : Members()) entries.push_back({record, KeyOf(record)});
  return entries;
}

}  // namespace dbase
