// The bytes of a .MDX production index. An index is only ever read whole and built whole.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/key.h"
#include "platform/dbase/table_file.h"

namespace dbase {

struct TagDefinition {
  std::string name;
  std::string expression;
  std::string filter;  // empty if there is none
  KeyFormat key;
  bool descending;
  bool unique;
};

struct IndexEntry {
  RecordNumber record;
  std::string_view key;
};

using IndexEntries = std::vector<IndexEntry>;

// Everything of an index but its trees, including the bytes that only other engines understand.
struct IndexHeaders {
  std::string file;
  std::vector<std::string> tags;
};

struct StoredTag {
  TagDefinition definition;

  // The tree from left to right. The keys of the branches stand between the leaves that they
  // divide, with kNoRecord for a record.
  IndexEntries entries;
};

struct StoredIndex {
  IndexHeaders headers;
  std::vector<StoredTag> tags;
};

// The keys of the result point into `image`. Throws unless every tree is well formed.
StoredIndex ParseIndex(std::string_view image);

// The file that holds `trees`, which has the entries of each tag of `headers` in order.
std::string BuildIndex(const IndexHeaders& headers, std::span<const IndexEntries> trees);

}  // namespace dbase
