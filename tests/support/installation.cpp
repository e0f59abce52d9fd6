/*
 * Builds sample installations in memory, writes them out as tables with indexes, and reads them
 * back for comparison. One table of file names, designs and row members drives writing, reading
 * and auditing, so the three cover the same files. Rows leave out blank fields both when they are
 * built and when they are read, which lets whole installations be compared with ==. The larger
 * sample is derived from the correction lists, so it follows them when they change.
 */
#include "support/installation.h"

#include <set>

#include "platform/files/bytes.h"
#include "support/headless_run.h"
#include "support/index_audit.h"

namespace support {

// Each key length is the sum of the widths in its expression: WORKED takes 8 for DATE and 12 for
// CALL, 20 in all. A width changed here must be changed there too. The first tag is the one by
// which MakeTable opens the table, so the order of the tags matters.
const TableDesign kAreaDesign = {{{"YOXAREA", 'C', 4},
                                  {"COUNTY", 'C', 3},
                                  {"COMBAREA", 'C', 7},
                                  {"NAMES", 'C', 255},
                                  {"AUTHORITY", 'C', 30},
                                  {"AREANOTE", 'C', 30},
                                  {"DATE", 'D', 8},
                                  {"CALL", 'C', 12},
                                  {"BAND", 'C', 4},
                                  {"CLAIMED", 'L', 1},
                                  {"AWARDFLAG", 'C', 1}},
                                 {{"COMBAREA", "COMBAREA", 7},
                                  {"AUTHORITY", "AUTHORITY", 30},
                                  {"WORKED", "DTOS(DATE)+CALL", 20}}};

const TableDesign kAuthorityDesign = {{{"COUNTY", 'C', 3},
                                       {"AUTHORITY", 'C', 30},
                                       {"DATE", 'D', 8},
                                       {"CALL", 'C', 12},
                                       {"BAND", 'C', 4}},
                                      {{"COUNTY", "COUNTY+AUTHORITY", 33},
                                       {"AUTHORITY", "AUTHORITY", 30},
                                       {"WORKED", "DTOS(DATE)+CALL", 20}}};

// COMBINED has 37 characters, as many as ISLAND, YOXAREA and COUNTY together: 30 + 4 + 3.
const TableDesign kIslandDesign = {{{"ISLAND", 'C', 30},
                                    {"PART", 'C', 9},
                                    {"YOXAREA", 'C', 4},
                                    {"COUNTY", 'C', 3},
                                    {"COMBINED", 'C', 37},
                                    {"DATE", 'D', 8},
                                    {"CALL", 'C', 12},
                                    {"BAND", 'C', 4},
                                    {"NOTES", 'C', 30},
                                    {"CLAIMED", 'L', 1}},
                                   {{"SQUARE", "YOXAREA+COUNTY", 7},
                                    {"COMBINED", "COMBINED", 37},
                                    {"WORKED", "DTOS(DATE)+CALL", 20}}};

namespace {

using islands::Island;

struct TableOfInstallation {
  const char* file;
  const TableDesign& design;
  // A pointer to a member, so that one entry serves any Installation: this->*rows when writing,
  // installation.*table.rows when reading.
  Rows Installation::*rows;
};

const TableOfInstallation kTables[] = {
    {"AREAMAST.DBF", kAreaDesign, &Installation::area_master},
    {"AREATRAN.DBF", kAreaDesign, &Installation::area_transactions},
    {"AUTHMAST.DBF", kAuthorityDesign, &Installation::authority_master},
    {"AUTHTRAN.DBF", kAuthorityDesign, &Installation::authority_transactions},
    {"ISLAMAST.DBF", kIslandDesign, &Installation::island_master},
    {"ISLATRAN.DBF", kIslandDesign, &Installation::island_transactions},
};

// The islands that the lists expect to find: not those that earlier entries make.
Rows ListedIslands() {
  using Kind = islands::IslandCorrection::Kind;
  Rows rows;
  // Holds the keys met so far, whether they got a row or came from an earlier entry. It spans all
  // sections, because a later section works on what the earlier ones left.
  std::set<std::string> seen;
  for (const std::vector<islands::IslandList>& section : IslandSections()) {
    for (const islands::IslandList list : section) {
      for (const islands::IslandCorrection& entry : list) {
        if (entry.kind == Kind::kRepair) continue;
        // The insertion comes first in the condition so that an added island is remembered as
        // well, though it gets no row. If a list adds A and a later entry changes A, no row is
        // made for A.
        if (seen.insert(entry.subject.Key()).second && entry.kind != Kind::kAdd) {
          rows.push_back(IslandRow(entry.subject));
        }
        // The new name exists from here on. After a rename of A to B, an entry for B finds it
        // seen, and only A gets a row.
        if (entry.kind == Kind::kRename) seen.insert(entry.other.Key());
      }
    }
  }
  return rows;
}

}  // namespace

void Installation::WriteTo(const Path& directory) const {
  for (const auto& [file, design, rows] : kTables) MakeTable(directory / file, design, this->*rows);
}

Installation Installation::ReadFrom(const Path& directory) {
  Installation installation;
  // Reading trims the values and skips deleted records, so the result equals what was written only
  // if the rows held no blank fields or trailing blanks.
  for (const auto& table : kTables) installation.*table.rows = LiveRows(directory / table.file);
  return installation;
}

void AuditIndexes(const Path& directory) {
  for (const auto& table : kTables) AuditIndexAgainstTable(directory / table.file);
}

Snapshot BackupsOf(const Snapshot& snapshot) {
  Snapshot backups;
  for (const std::string stem :
       {"AreaMast", "AreaTran", "AuthMast", "AuthTran", "IslaMast", "IslaTran"}) {
    // The contents are taken from the capitalised file, so AREAMAST.DBF becomes AreaMast.~db. A
    // snapshot that lacks one of the twelve files makes at() throw.
    backups[stem + ".~db"] = snapshot.at(files::UpperCase(stem) + ".DBF");
    backups[stem + ".~md"] = snapshot.at(files::UpperCase(stem) + ".MDX");
  }
  return backups;
}

// The last three characters are the county and the rest is the square, which may be shorter than
// its field: SM50DFD gives SM50 and DFD, H07FER gives H07 and FER. A key of fewer than three
// characters throws.
Row AreaRow(const std::string& key) {
  return {{"COMBAREA", key},
          {"YOXAREA", key.substr(0, key.size() - 3)},
          {"COUNTY", key.substr(key.size() - 3)},
          {"AUTHORITY", "OLD AUTHORITY"},
          {"AREANOTE", "old note"},
          {"NAMES", "Old Town"},
          {"CLAIMED", "T"},
          {"AWARDFLAG", "X"}};
}

Row IslandRow(const Island& island) {
  // The key loses its trailing blanks because LiveRows drops them too; otherwise a row read back
  // would differ from this one.
  return With({}, {{"COMBINED", std::string(files::TrimRight(island.Key()))},
                   {"ISLAND", std::string(island.name)},
                   {"COUNTY", std::string(island.county)},
                   {"YOXAREA", std::string(island.square)}});
}

Row With(Row row, const Row& changes) {
  for (const auto& [field, value] : changes) row[field] = value;
  // Blank fields are removed rather than kept as empty text, including those that were already in
  // row. LiveRows omits them as well, so both sides of a comparison agree.
  std::erase_if(row, [](const auto& field) { return field.second.empty(); });
  return row;
}

Row Worked(const Row& row, const std::string& call) {
  return With(row, {{"CALL", call}, {"DATE", "19980704"}, {"BAND", "80m"}});
}

Rows Contacts(const Rows& master, std::size_t count) {
  Rows contacts;
  for (std::size_t i = 0; i < count; ++i) {
    // The number in the call keeps contacts apart even when they share a record. With two records
    // and a count of 3, G0YOX and G2YOX both go to the first record. The master may be empty only
    // when count is 0.
    contacts.push_back(Worked(master[i % master.size()], 'G' + std::to_string(i) + "YOX"));
  }
  return contacts;
}

Installation SmallInstallation() {
  Installation small;
  for (const char* key : {"SM50DFD", "H07FER", "J37NTA", "TQ29LDN", "SU00DOR"}) {
    small.area_master.push_back(AreaRow(key));
  }
  small.authority_master = {{{"AUTHORITY", "EPSOM & ELWELL"}, {"COUNTY", "SRY"}},
                            {{"AUTHORITY", "DERBYSHIRE DALES"}, {"COUNTY", "DYS"}}};
  // The first two islands are identical, so their key occurs twice in the master and twice among
  // the contacts, where only the calls differ. The type is spelled out because a nested braced
  // list has none that the loop could deduce.
  for (const Island& island : std::initializer_list<Island>{
           {"HOMMET", "GUR", "WV38"},
           {"HOMMET", "GUR", "WV38"},
           {"THE REEF", "ARD", "J67"},
           {"URABUG", "SLD", "HU48"},
           {"HILDASAY", "SLD", "HU33"},
           {"ISLAND OF BUTE", "ARB", "NR97"},
           {"ISLE OF BUTE", "ARB", "NR97"},
           {"GEIRUM BEAG", "WIL", "NL59"},
           {"DUN CRUIT", "ARB", "NM24"},
           {"BARREL OF BUTTER", "IOS", "SV81"},
           {"CRAMOND ISLAND", "FFE", "NT17"},
           {"ROCKALL", "WIL", "----"},
           {"ISLE OF WIGHT", "IOW", "SZ58"},
       }) {
    small.island_master.push_back(IslandRow(island));
  }
  // Contacts copy the fields of their master rows, so the masters must be complete by now. Each
  // row gets exactly one contact, numbered from G0YOX in each table.
  small.area_transactions = Contacts(small.area_master, small.area_master.size());
  small.authority_transactions = Contacts(small.authority_master, small.authority_master.size());
  small.island_transactions = Contacts(small.island_master, small.island_master.size());
  return small;
}

Installation ListedInstallation() {
  Installation listed = SmallInstallation();
  // A set, because several entries may name one key and the master should hold it once. It also
  // puts the area rows in key order.
  std::set<std::string> keys;
  for (const update::AreaList& list : AreaLists()) {
    for (const update::AreaCorrection& entry : list.entries) {
      // An entry of this kind can create its record, so its key is not put in beforehand.
      if (entry.kind != update::AreaCorrection::Kind::kInsertOrUpdate) {
        keys.emplace(std::string_view(entry.key));
      }
    }
  }
  // Only the area master and the two island tables are replaced. The authorities and the area
  // contacts remain those of the small installation.
  listed.area_master.clear();
  for (const std::string& key : keys) listed.area_master.push_back(AreaRow(key));
  listed.island_master = ListedIslands();
  listed.island_transactions = Contacts(listed.island_master, listed.island_master.size());
  return listed;
}

}  // namespace support
