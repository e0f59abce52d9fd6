// Reads index files without the program's engine, and is stricter about them than it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/folder.h"

namespace support {

struct AuditedTag {
  std::string name;
  std::string expression;
  char key_type;
  int levels;
  std::vector<std::uint32_t> records;  // in tag order
  std::vector<std::string> keys;       // of those records
};

// The tags of `table`, as they are stored.
std::vector<AuditedTag> StoredTags(const Path& table);

// The same, but throws unless the file is just as dBASE keeps one: exact branch keys, block chains
// and page counts, no block too full, no page unaccounted for.
std::vector<AuditedTag> AuditTags(const Path& table);

// Audits the index and also holds it against the table. This knows only ascending tags without
// filters whose expressions are sums of character fields and DTOS of date fields.
void AuditIndexAgainstTable(const Path& table);

}  // namespace support
