/*
 * Decodes an index file from its raw bytes and compares it with the table it belongs to. An
 * Auditor loads the whole file, then walks each tag's tree from the root down and gathers keys and
 * record numbers in order. The same walk serves both modes: when it is not strict, failed
 * requirements are ignored. The comparison with the table builds the expected entries from the
 * stored records and needs an exact match.
 */
#include "support/index_audit.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/files/bytes.h"
#include "support/tables.h"

namespace support {
namespace {

class Auditor {
 public:
  Auditor(const Path& table, bool strict)
      : path_(IndexOf(table)), bytes_(Contents(path_)), strict_(strict) {}

  std::vector<AuditedTag> Run() {
    std::vector<AuditedTag> tags;
    // The count starts with the 4 pages before the first tag. Each tag then adds its header and
    // its blocks, all of one block size. Three empty tags with blocks of 2 pages give 4 + 3 * (1 +
    // 1) * 2 = 16 pages, or 8192 bytes.
    std::size_t pages = 4;
    for (std::size_t i = 0; i < Number(28, 2); ++i) {
      tags.push_back(ReadTag(544 + 32 * i));
      pages += (1 + blocks_.size()) * Number(20, 2);
    }
    Require(pages == Number(32) && pages == bytes_.size() / 512, "pages in the file");
    Require(Number(36) == 0 && Number(40) == 0, "free space");
    return tags;
  }

 private:
  AuditedTag ReadTag(std::size_t list_entry) {
    header_ = std::size_t{512} * Number(list_entry);
    // Name and expression end at their first zero byte. Assigning a new tag also clears the
    // records, keys and levels of the one before.
    tag_ = {.name = &bytes_.at(list_entry + 4),
            .expression = &bytes_.at(header_ + 24),
            .key_type = bytes_.at(header_ + 9)};
    blocks_.clear();
    ReadBlock(Number(header_), 1);
    Require(Number(header_ + 4) == blocks_.size() * Number(20, 2), "pages in the tree");
    Require(tag_.keys.empty() || Number(header_ + 246, 1) == 1, "the mark of having held keys");
    if (strict_) FollowChain();
    return tag_;
  }

  void ReadBlock(std::uint32_t page, int level) {
    // In a strict audit this also stops a tree that loops back on itself.
    Require(blocks_.insert(page).second, "a block is used twice");
    const std::size_t start = std::size_t{512} * page;
    const std::size_t count = Number(start);
    const std::size_t entry_length = Number(header_ + 18, 2);
    const std::size_t end = 8 + count * entry_length;
    // A block keeps 4 bytes free after its last entry. With 12-byte entries, 84 of them end at 8 +
    // 84 * 12 = 1016, which leaves room in a block of 1024.
    const bool has_last_pointer = end + 4 <= Number(22, 2);
    Require(has_last_pointer && count <= Number(header_ + 14, 2), "a block is too full");
    // A page number here marks a branch and leads to its last child; zero marks a leaf.
    const std::uint32_t last_child = has_last_pointer ? Number(start + end) : 0;

    for (std::size_t entry = start + 8; entry < start + end; entry += entry_length) {
      const std::string key = bytes_.substr(entry + 4, Number(header_ + 12, 2));
      if (last_child != 0) {
        ReadBlock(Number(entry), level + 1);
        // The child has just been read, so the last key gathered is its highest, and the branch
        // must repeat it exactly. The last child has no key to check.
        Require(!tag_.keys.empty() && key == tag_.keys.back(), "a branch key");
      } else {
        tag_.records.push_back(Number(entry));
        tag_.keys.push_back(key);
      }
    }
    if (last_child != 0) {
      ReadBlock(last_child, level + 1);
    } else {
      // Zero means that no leaf has been reached yet; the first one sets the depth for the rest.
      Require(tag_.levels == 0 || tag_.levels == level, "leaves at different depths");
      Require(count > 0 || level == 1, "an empty leaf");
      tag_.levels = level;
    }
  }

  void FollowChain() const {
    std::set<std::uint32_t> unchained = blocks_;
    std::uint32_t first = 0;
    for (std::uint32_t page = Number(header_ + 252); page != 0; page = Number(512 * page + 4)) {
      // Erasing fails for a page outside the tree and for one already visited, so a circular chain
      // ends here too.
      Require(unchained.erase(page) == 1, "a stranger in the block chain");
      first = page;
    }
    // The chain runs backwards: it is entered at the page in 252 and must finish at the page in
    // 248.
    Require(unchained.empty() && first == Number(header_ + 248), "the block chain");
  }

  std::uint32_t Number(std::size_t offset, std::size_t size = 4) const {
    return files::Get(bytes_, {offset, size});
  }

  void Require(bool sound, const char* what) const {
    if (strict_ && !sound) throw std::runtime_error(path_.string() + " " + tag_.name + ": " + what);
  }

  // Declared before bytes_, whose initializer reads the file at this path.
  Path path_;
  std::string bytes_;
  bool strict_;
  std::size_t header_ = 0;
  AuditedTag tag_{};
  std::set<std::uint32_t> blocks_;
};

std::vector<std::string> FieldsOf(const std::string& expression) {
  std::vector<std::string> fields;
  std::istringstream terms(expression);
  for (std::string term; std::getline(terms, term, '+');) {
    // Six characters go: the five of "DTOS(" and the closing bracket. "DTOS(DATE)+CALL" yields
    // DATE and CALL.
    fields.push_back(term.starts_with("DTOS(") ? term.substr(5, term.size() - 6) : term);
  }
  return fields;
}

}  // namespace

std::vector<AuditedTag> StoredTags(const Path& table) { return Auditor(table, false).Run(); }

std::vector<AuditedTag> AuditTags(const Path& table) { return Auditor(table, true).Run(); }

void AuditIndexAgainstTable(const Path& table) {
  const std::vector<StoredRecord> records = StoredRecords(table);
  for (const AuditedTag& tag : AuditTags(table)) {
    const std::vector<std::string> fields = FieldsOf(tag.expression);
    std::vector<std::pair<std::string, std::uint32_t>> expected;
    for (const StoredRecord& record : records) {
      std::string key;
      // Stored values keep their padding, so the parts line up as in the index. A date is already
      // stored as year, month and day, which is what DTOS gives.
      for (const std::string& field : fields) key += record.fields.at(field);
      // Record numbers start at 1, and deleted records count and are expected in the index as
      // well.
      expected.emplace_back(key, expected.size() + 1);
    }
    // Sorting pairs puts records with equal keys in order of record number, and the index must
    // hold them that way.
    std::ranges::sort(expected);
    using Entry = decltype(expected)::value_type;
    if (!std::ranges::equal(expected, tag.keys, {}, &Entry::first) ||
        !std::ranges::equal(expected, tag.records, {}, &Entry::second)) {
      throw std::runtime_error(table.string() + ": tag " + tag.name + " does not match the table");
    }
  }
}

}  // namespace support
