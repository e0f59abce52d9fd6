/*
 * Checks and renames authorities. ScanAuthorities reads the master table from end to end and only
 * gives notices. RenameAuthorities looks records up by their old names, so both tables must be
 * open under the index on the name; it works through kRenames, changing the master record first
 * and then the transactions.
 */
#include "update/records/authority_pass.h"

#include <string_view>

#include "update/records/table_steps.h"
#include "update/records/values.h"

namespace update {
namespace {

struct ScanTest {
  std::string_view authority;
  std::string_view expected_county;
};

// These are new names from kRenames, each with the county that belongs to it.
constexpr ScanTest kScanTests[] = {
    {"PRESELI            nva 31-3-96", "DFD"},
    {"TELFORD & WREKIN UA nvb 1-4-98", "WRK"},
    {"DERBYSHIRE DALES", "DYS"},
};

constexpr std::string_view kDamagedFileWarning =
    "Authorities File may be corrupt! - \r\n"
    "\r\n"
    "Please contact the supplier\r\n"
    "of your copy of Quorlo\r\n"
    "\r\n"
    "for further instructions! \r\n"
    "DO NOT CONTINUE TO USE QUORLO!!";

// Where a name has a dated note, that ends in the last of its 30 columns.
struct AuthorityRename {
  Authority old_name;
  Authority new_name;
  // Only shown to the operator. It is the old name in some entries, such as The Wrekin UA, and the
  // new one in others, such as Preseli.
  std::string_view status;
};

// clang-format off
constexpr AuthorityRename kRenames[] = {
    {"PRESELLI           nva 31-3-96", "PRESELI            nva 31-3-96", "Preseli"},
    {"THE WREKIN UA       nvb 1-4-98", "TELFORD & WREKIN UA nvb 1-4-98", "The Wrekin UA"},
    {"WEST DERBYSHIRE               ", "DERBYSHIRE DALES              ", "West Derbyshire"},
    {"BLACKBURN & DARW UA nvb 1-4-98", "BLACKBURN WITH D UA nvb 1-4-98", "Blackburn with Darwen UA"},
    {"MIDDLESBOROUGH     nva 31-3-96", "MIDDLESBROUGH      nva 31-3-96", "Middlesbrough"},
    {"MIDDLESBOROUGH UA   nvb 1-4-96", "MIDDLESBROUGH UA    nvb 1-4-96", "Middlesbrough UA"},
    {"EPSOM & ELWELL                ", "EPSOM & EWELL                 ", "Epsom & Ewell"},
    {"RUNNYMEAD                     ", "RUNNYMEDE                     ", "Runnymede"},
    {"WIMBORNE/EAST DORSET          ", "EAST DORSET                   ", "East Dorset"},
};
// clang-format on

}  // namespace

void ScanAuthorities(dbase::Table& master, Operator& window) {
  for (master.First(); !master.Eof(); master.Next()) {
    for (const auto& [authority, expected_county] : kScanTests) {
      // Both must hold: a record for DERBYSHIRE DALES with the county DYS passes, and one with any
      // other county gives the notice. No name occurs twice in kScanTests, so a record gives one
      // notice at most.
      if (master.FieldByName("AUTHORITY").Text() == authority &&
          master.FieldByName("COUNTY").Text() != expected_county) {
        window.ShowNotice(kDamagedFileWarning);
      }
    }
  }
}

void RenameAuthorities(dbase::Table& master, dbase::Table& transactions, Operator& window) {
  for (const AuthorityRename& rename : kRenames) {
    window.ShowStatus(PleaseWait(rename.status));
    // The transactions below are renamed even if the master table lacks the old name. No new name
    // is also an old one, so a renamed record is not caught by a later entry.
    if (master.FindKey(rename.old_name)) PostText(master, "AUTHORITY", rename.new_name);
    DrainKey(transactions, rename.old_name,
             [&] { PostText(transactions, "AUTHORITY", rename.new_name); });
  }
}

}  // namespace update
