// Installations of Quorlo to try the program on. The real table definitions are not known, so
// these have the fields that the corrections use, in another order and with a few more.
#pragma once

#include <string>

#include "islands/sections/correction.h"
#include "support/tables.h"

namespace support {

extern const TableDesign kAreaDesign;
extern const TableDesign kAuthorityDesign;
extern const TableDesign kIslandDesign;

struct Installation {
  Rows area_master;
  Rows area_transactions;
  Rows authority_master;
  Rows authority_transactions;
  Rows island_master;
  Rows island_transactions;

  // Writes the six tables, with their names in capitals as DOS left them.
  void WriteTo(const Path& directory) const;

  // The live records.
  static Installation ReadFrom(const Path& directory);

  bool operator==(const Installation&) const = default;
};

// Throws unless all six indexes are sound and match their tables.
void AuditIndexes(const Path& directory);

// The twelve backups that an update should make of the files in `snapshot`.
Snapshot BackupsOf(const Snapshot& snapshot);

Row AreaRow(const std::string& key);
Row IslandRow(const islands::Island& island);

// `row` with other values in some fields; an empty value blanks its field.
Row With(Row row, const Row& changes);

// `row` as a contact with `call` on 4 July 1998.
Row Worked(const Row& row, const std::string& call);

// `count` contacts that go round the records of `master`, each under a call of its own.
Rows Contacts(const Rows& master, std::size_t count);

// A few records that between them meet every kind of correction, with log lines and one notice.
Installation SmallInstallation();

// One in which every list finds its keys. It has one contact with each island, each under a call
// of its own.
Installation ListedInstallation();

}  // namespace support
