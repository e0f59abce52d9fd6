#include "platform/dbase/tag.h"

#include <algorithm>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"

namespace dbase {
namespace {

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
  return ours != stored && std::ranges::equal(ours, stored, [](char a, char b) {
           return a == b || static_cast<unsigned char>(a) > 0x7F;
         });
}

}  // namespace

Tag::Tag(const StoredTag& stored, const TableFile& table)
    : definition_(stored.definition),
      table_(table),
      skips_deleted_(SkipsDeleted(definition_.filter)),
      key_formula_(KeyFormula(Compile(definition_.expression, table.Fields()), definition_.key)),
      placed_(table.Count() + 1) {
  keys_.reserve(table.Count() * definition_.key.length);
  for (RecordNumber record = 1; record <= table.Count(); ++record) {
    keys_ += key_formula_(table.Record(record));
  }
  CheckStoredKeys(stored.entries);
  AdoptStoredOrder(stored.entries);
}

void Tag::CheckStoredKeys(const IndexEntries& stored) const {
  const IndexEntry* previous = nullptr;
  for (const IndexEntry& entry : stored) {
    if (entry.record == kNoRecord) continue;
    if (entry.record > table_.Count()) throw DatabaseError("points past the end of the table");
    if ((previous && !InKeyOrder(*previous, entry)) ||
        (definition_.key.type == 'C' && DifferOnlyOutsideAscii(KeyOf(entry.record), entry.key))) {
      throw DatabaseError("is sorted by rules that this program does not know");
    }
    previous = &entry;
  }
}

void Tag::AdoptStoredOrder(const IndexEntries& stored) {
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const auto& [record, key] = stored[i];
    // Only the key of a branch can be out of order here. It would lead another engine astray.
    if (i > 0 && !InKeyOrder(stored[i - 1], stored[i])) stale_ = true;
    if (record == kNoRecord) continue;
    if (placed_[record] || !std::is_eq(Compare(key, KeyOf(record)))) {
      stale_ = true;
      continue;
    }
    placed_[record] = true;
    order_.push_back(record);
  }

  // Other engines may leave equal keys in any order, which is no reason to write the file.
  const auto before = [this](RecordNumber a, RecordNumber b) { return Before(a, b); };
  if (!std::ranges::is_sorted(order_, before)) std::ranges::sort(order_, before);

  const std::vector<RecordNumber> held = order_;
  if (!std::ranges::equal(held, Entries(), {}, {}, &IndexEntry::record)) stale_ = true;
}

bool Tag::InKeyOrder(const IndexEntry& a, const IndexEntry& b) const {
  return std::is_lteq(Compare(a.key, b.key));
}

std::partial_ordering Tag::Compare(std::string_view a, std::string_view b) const {
  const char type = definition_.key.type;
  return definition_.descending ? CompareKeys(type, b, a) : CompareKeys(type, a, b);
}

bool Tag::Before(RecordNumber a, RecordNumber b) const {
  const std::partial_ordering keys = Compare(KeyOf(a), KeyOf(b));
  return std::is_eq(keys) ? a < b : std::is_lt(keys);
}

const std::vector<RecordNumber>& Tag::Order() {
  std::erase_if(order_, [this](RecordNumber record) { return !placed_[record]; });
  const auto sorted = std::ssize(order_);
  for (RecordNumber record = 1; record <= table_.Count(); ++record) {
    if (!placed_[record]) order_.push_back(record);
  }
  placed_.assign(placed_.size(), true);

  const auto before = [this](RecordNumber a, RecordNumber b) { return Before(a, b); };
  std::sort(order_.begin() + sorted, order_.end(), before);
  std::inplace_merge(order_.begin(), order_.begin() + sorted, order_.end(), before);
  return order_;
}

void Tag::Update(RecordNumber record) {
  if (!Admits(record)) stale_ = true;
  const std::string key = key_formula_(table_.Record(record));
  if (record < placed_.size() && key == KeyOf(record)) return;
  keys_.replace((record - 1) * key.size(), key.size(), key);
  placed_.resize(table_.Count() + 1);
  placed_[record] = false;
  stale_ = true;
}

IndexEntries Tag::Entries() {
  IndexEntries entries;
  entries.reserve(table_.Count());
  for (const RecordNumber record : Order()) {
    if (!Admits(record)) continue;
    if (definition_.unique && !entries.empty() && entries.back().key == KeyOf(record)) continue;
    entries.push_back({record, KeyOf(record)});
  }
  return entries;
}

}  // namespace dbase
