/*
 * Converts between the bytes of an index and lists of entries. Reading checks the file header,
 * then takes each tag's header and walks its tree from left to right, with one Blocks shared by
 * all tags so that no two of them can claim the same page. Writing starts from the stored headers,
 * appends a header and a fresh tree for each tag, and fills in page numbers and totals once they
 * are known. Headers travel as raw bytes, and only the fields that depend on the new trees are
 * overwritten.
 */
#include "platform/dbase/index_file.h"

#include <algorithm>
#include <optional>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"

namespace dbase {
namespace {

using files::Get;
using files::Put;
using files::Slot;

// Pointers count pages of this size, not blocks: page 4 starts at byte 2048, just behind the file
// header.
constexpr std::size_t kPageSize = 512;

// The file header.
constexpr Slot kVersion{0, 1};
constexpr Slot kPagesInBlock{20, 2};
constexpr Slot kBlockSize{22, 2};
constexpr Slot kTagCount{28, 2};
constexpr Slot kPagesInFile{32, 4};
constexpr Slot kFirstFreeBlock{36, 4};
constexpr Slot kFreeSpace{40, 4};
constexpr std::size_t kFileHeaderSize = 2048;
// The list starts at byte 544 with 32 bytes for a tag, and 544 + 47 * 32 is 2048, the end of the
// header.
constexpr std::size_t kMostTags = 47;

// The list of tags, which ends the file header.
constexpr std::size_t TagListEntry(std::size_t tag) { return 544 + 32 * tag; }
constexpr Slot TagHeaderPage(std::size_t tag) { return {TagListEntry(tag), 4}; }
constexpr std::size_t kTagNameOffset = 4;
constexpr std::size_t kTagNameSize = 11;

// A tag's header.
constexpr Slot kRoot{0, 4};
constexpr Slot kPagesInTree{4, 4};
constexpr Slot kFlags{8, 1};
constexpr std::size_t kKeyTypeOffset = 9;
constexpr Slot kKeyLength{12, 2};
constexpr Slot kMostKeys{14, 2};
constexpr Slot kEntryLength{18, 2};
constexpr std::size_t kExpressionOffset = 24;
constexpr Slot kHasFilter{245, 1};
constexpr Slot kHasHeldKeys{246, 1};
constexpr Slot kFirstInChain{248, 4};
constexpr Slot kLastInChain{252, 4};
constexpr std::size_t kFilterOffset = 762;
constexpr std::size_t kSourceSize = 220;
constexpr std::uint32_t kDescendingFlag = 0x08;
constexpr std::uint32_t kUniqueFlag = 0x40;

// A block of a tree. Each entry is a pointer and a key; one more pointer follows the last.
constexpr Slot kKeyCount{0, 4};
constexpr Slot kPreviousInChain{4, 4};
constexpr std::size_t kEntriesOffset = 8;
constexpr std::size_t kPointerSize = 4;
constexpr std::size_t kDeepestTree = 40;

// Where things lie in the blocks of one tag.
struct BlockLayout {
  explicit BlockLayout(std::string_view tag_header)
      : size(tag_header.size()),
        key_length(Get(tag_header, kKeyLength)),
        entry_length(Get(tag_header, kEntryLength)),
        most_keys(Get(tag_header, kMostKeys)) {}

  Slot Pointer(std::size_t entry) const {
    return {kEntriesOffset + entry * entry_length, kPointerSize};
  }
  std::size_t KeyOffset(std::size_t entry) const { return Pointer(entry).offset + kPointerSize; }

  // Some engines declare one key more than leaves room for the last pointer. We write as dBASE.
  std::size_t Capacity() const {
    // With blocks of 1024 bytes and keys of 10, an entry takes 16 bytes, and (1024 - 8 - 4) / 16
    // leaves room for 63.
    return std::min(most_keys, (size - kEntriesOffset - kPointerSize) / entry_length);
  }

  bool IsPossible() const {
    // The order matters: a key length above zero and a matching entry length rule out a division
    // by zero in Capacity. At least two entries must fit, or each level written would have as many
    // blocks as the one below and the tree would never reach a root.
    return key_length > 0 && entry_length == (kPointerSize + key_length + 3) / 4 * 4 &&
           Pointer(most_keys).offset <= size && Capacity() >= 2;
  }

  std::size_t size;
  std::size_t key_length;
  std::size_t entry_length;
  std::size_t most_keys;
};

// Hands out each block of a file once, so that no pointer can lead outside it or round in circles.
class Blocks {
 public:
  Blocks(std::string_view image, std::size_t block_size)
      : image_(image), block_size_(block_size), taken_(image.size() / kPageSize) {
    // The pages of the file header count as used from the start. CheckFileHeader must have run,
    // for it ensures that the image has them.
    std::fill_n(taken_.begin(), kFileHeaderSize / kPageSize, true);
  }

  std::string_view Take(std::size_t page) {
    const std::size_t pages = block_size_ / kPageSize;
    // Compares by subtraction, which the first test keeps from wrapping.
    if (page > taken_.size() || pages > taken_.size() - page) {
      throw DatabaseError("points past the end of the file");
    }
    for (std::size_t i = page; i < page + pages; ++i) {
      if (taken_[i]) throw DatabaseError("points to a block that is already in use");
      taken_[i] = true;
    }
    return image_.substr(page * kPageSize, block_size_);
  }

 private:
  std::string_view image_;
  std::size_t block_size_;
  std::vector<bool> taken_;
};

class TreeReader {
 public:
  TreeReader(Blocks& blocks, std::string_view tag_header) : blocks_(blocks), layout_(tag_header) {
    // Comes before any block is read, since the offsets used in ReadBlock rely on these sizes.
    if (!layout_.IsPossible()) throw DatabaseError("has impossible key or block sizes");
    ReadBlock(Get(tag_header, kRoot), 0);
  }

  IndexEntries TakeEntries() { return std::move(entries_); }

 private:
  void ReadBlock(std::size_t page, std::size_t depth) {
    if (depth > kDeepestTree) throw DatabaseError("has impossibly many levels");
    const std::string_view block = blocks_.Take(page);
    const std::size_t count = Get(block, kKeyCount);
    // IsPossible has shown that this many entries lie within a block, so the reads below stay
    // inside it.
    if (count > layout_.most_keys) throw DatabaseError("has a block with too many keys");

    // A block may be so full that the pointer after its last key has no room. Such a block is read
    // as a leaf.
    const bool has_last_pointer = layout_.KeyOffset(count) <= block.size();
    const std::size_t last_child = has_last_pointer ? Get(block, layout_.Pointer(count)) : 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t pointer = Get(block, layout_.Pointer(i));
      const std::string_view key = block.substr(layout_.KeyOffset(i), layout_.key_length);
      // A last pointer other than zero marks a branch. Each child is read before the key that
      // follows it, which puts the entries in tree order.
      if (last_child != 0) {
        ReadBlock(pointer, depth + 1);
        entries_.push_back({kNoRecord, key});
      } else {
        if (pointer == kNoRecord) throw DatabaseError("has a key without a record");
        entries_.push_back({pointer, key});
      }
    }

    if (last_child != 0) {
      ReadBlock(last_child, depth + 1);
    } else {
      // The first leaf reached sets the depth that all later ones must share.
      if (leaf_depth_.value_or(depth) != depth) throw DatabaseError("has an unbalanced tree");
      leaf_depth_ = depth;
    }
  }

  Blocks& blocks_;
  BlockLayout layout_;
  IndexEntries entries_;
  std::optional<std::size_t> leaf_depth_;
};

TagDefinition ReadDefinition(const std::string& name, std::string_view header) {
  const auto source = [&](std::size_t offset) {
    return std::string(files::UpToNul(header.substr(offset, kSourceSize)));
  };
  return {.name = name,
          .expression = source(kExpressionOffset),
          .filter = Get(header, kHasFilter) != 0 ? source(kFilterOffset) : "",
          .key = {header[kKeyTypeOffset], Get(header, kKeyLength)},
          .descending = (Get(header, kFlags) & kDescendingFlag) != 0,
          .unique = (Get(header, kFlags) & kUniqueFlag) != 0};
}

void CheckFileHeader(std::string_view image) {
  if (image.size() < kFileHeaderSize) throw DatabaseError("is cut short in its header");
  if (Get(image, kVersion) != 2) throw DatabaseError("is not a dBASE IV or 5 index");
  const std::size_t pages = Get(image, kPagesInBlock);
  // A tag header takes up one block, and its filter text ends at byte 762 + 220 = 982, so a single
  // page would be too small.
  if (pages < 2 || Get(image, kBlockSize) != pages * kPageSize) {
    throw DatabaseError("has an impossible block size");
  }
  if (Get(image, kTagCount) > kMostTags) throw DatabaseError("counts too many tags");
  if (Get(image, kPagesInFile) > image.size() / kPageSize) {
    throw DatabaseError("is cut short: it holds fewer pages than its header counts");
  }
}

// Adds a tag, header and tree, to the end of a file. The tree is built from its leaves upwards.
class TreeWriter {
 public:
  TreeWriter(std::string& image, std::string_view header)
      : image_(image), header_(header), layout_(header) {}

  void Write(const IndexEntries& entries) {
    const std::size_t header_offset = image_.size();
    // Holds the place for now; the header is written over once the tree has given it its page
    // numbers.
    image_ += header_;
    const std::size_t first_page = image_.size() / kPageSize;

    IndexEntries level = WriteLevel(entries, /*leaves=*/true);
    while (level.size() > 1) level = WriteLevel(level, /*leaves=*/false);

    // The top level is a single block and is written last, so the last page is the root.
    Put(header_, kRoot, last_page_);
    Put(header_, kPagesInTree, image_.size() / kPageSize - first_page);
    Put(header_, kFirstInChain, first_page);
    Put(header_, kLastInChain, last_page_);
    if (!entries.empty()) Put(header_, kHasHeldKeys, 1);
    image_.replace(header_offset, header_.size(), header_);
  }

 private:
  // Spreads `entries` evenly over as few blocks as will hold them. The result has an entry for each
  // block: its page, and the last key under it.
  IndexEntries WriteLevel(std::span<const IndexEntry> entries, bool leaves) {
    const std::size_t capacity = layout_.Capacity();
    IndexEntries parents;
    // Rounds the number of blocks up, with one at least, so an empty tag still gets an empty leaf
    // as its root. Dividing what remains by the blocks still to come keeps the shares even: 10
    // entries at a capacity of 4 go into 3 blocks as 3, 3 and 4.
    for (std::size_t blocks = std::max<std::size_t>((entries.size() + capacity - 1) / capacity, 1);
         blocks > 0; --blocks) {
      const std::span<const IndexEntry> share = entries.first(entries.size() / blocks);
      entries = entries.subspan(share.size());
      WriteBlock(share, leaves);
      // On the next level up, the record of an entry is the page of a block.
      parents.push_back({last_page_, share.empty() ? std::string_view() : share.back().key});
    }
    return parents;
  }

  void WriteBlock(std::span<const IndexEntry> entries, bool leaf) {
    // A branch keeps no key for its last child.
    const std::size_t count = leaf ? entries.size() : entries.size() - 1;
    // The zeros matter: in a leaf, the pointer after the last key stays zero, by which ReadBlock
    // tells it from a branch.
    std::string block(layout_.size, '\0');
    Put(block, kKeyCount, count);
    // Still the page of the block written before, or zero for the first one. The chain runs on
    // from one level to the next.
    Put(block, kPreviousInChain, last_page_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Put(block, layout_.Pointer(i), entries[i].record);
      // The last child of a branch gets a pointer but no key.
      if (i < count) entries[i].key.copy(&block[layout_.KeyOffset(i)], layout_.key_length);
    }
    last_page_ = static_cast<std::uint32_t>(image_.size() / kPageSize);
    image_ += block;
  }

  std::string& image_;
  std::string header_;
  BlockLayout layout_;
  std::uint32_t last_page_ = 0;
};

// Generous, so that the image need not be moved as it grows.
std::size_t LikelySize(const IndexHeaders& headers, std::span<const IndexEntries> trees) {
  std::size_t size = kFileHeaderSize;
  for (std::size_t tag = 0; tag < trees.size(); ++tag) {
    const BlockLayout layout(headers.tags[tag]);
    // Capacity is at least 2 for headers that ParseIndex accepted, so the divisor is not zero. The
    // 8 extra blocks cover the header and small trees.
    size += (trees[tag].size() / (layout.Capacity() - 1) + 8) * layout.size;
  }
  return size;
}

}  // namespace

StoredIndex ParseIndex(std::string_view image) {
  CheckFileHeader(image);
  Blocks blocks(image, Get(image, kBlockSize));
  StoredIndex index;
  index.headers.file = image.substr(0, kFileHeaderSize);
  for (std::size_t tag = 0; tag < Get(image, kTagCount); ++tag) {
    const std::string name(
        files::UpToNul(image.substr(TagListEntry(tag) + kTagNameOffset, kTagNameSize)));
    Concerning("tag " + name, [&] {
      // Taking the tag's header through Blocks also keeps trees from pointing into it.
      const std::string_view header = blocks.Take(Get(image, TagHeaderPage(tag)));
      index.headers.tags.emplace_back(header);
      index.tags.push_back(
          {ReadDefinition(name, header), TreeReader(blocks, header).TakeEntries()});
    });
  }
  return index;
}

std::string BuildIndex(const IndexHeaders& headers, std::span<const IndexEntries> trees) {
  std::string image = headers.file;
  const std::size_t block_size = Get(image, kBlockSize);
  // Pads the file header to whole blocks: with blocks of 1536 bytes, 2048 grows to 3072.
  image.resize((image.size() + block_size - 1) / block_size * block_size);
  image.reserve(LikelySize(headers, trees));
  for (std::size_t tag = 0; tag < trees.size(); ++tag) {
    // The tag's header will land at the present end of the image, so its page is noted before
    // Write appends anything.
    Put(image, TagHeaderPage(tag), image.size() / kPageSize);
    TreeWriter(image, headers.tags[tag]).Write(trees[tag]);
  }
  Put(image, kPagesInFile, image.size() / kPageSize);
  // A file built afresh has no free blocks, whatever the old header said.
  Put(image, kFirstFreeBlock, 0);
  Put(image, kFreeSpace, 0);
  return image;
}

}  // namespace dbase
