/*
 * Checks the pass over the authority tables by writing a whole installation, running the pass and
 * reading the installation back. The scan gives notices about contradictions but does not stop the
 * renaming that follows it. Renaming treats the two tables differently: one master record for each
 * old name, but every matching transaction.
 */
#include <gmock/gmock.h>

#include "support/headless_run.h"
#include "support/installation.h"
#include "update/records/authority_pass.h"
#include "update/records/installation.h"

namespace update {
namespace {

using namespace support;

class AuthoritiesTest : public testing::Test {
 protected:
  // Runs the scan before the renaming, on the same open tables, so the scan sees the names as they
  // were written. The files are read back after WorkOnTables has returned. Notices and statuses
  // stay in window_ for the test to compare.
  Installation AfterPass(const Installation& before) {
    before.WriteTo(folder_.Root());
    dbase::Table master;
    dbase::Table transactions;
    WorkOnTables(folder_.Root(), kAuthorityTables, master, transactions, [&] {
      ScanAuthorities(master, window_);
      RenameAuthorities(master, transactions, window_);
    });
    return Installation::ReadFrom(folder_.Root());
  }

  TemporaryFolder folder_;
  RecordingOperator window_;
};

// Gives a record with just these two fields, the rest being blank. Rows read back leave blank
// fields out, so the two can be compared directly.
Row Named(const char* name, const char* county = "XXX") {
  return {{"AUTHORITY", name}, {"COUNTY", county}};
}

TEST_F(AuthoritiesTest, WarnsOnceForEachContradictionAndGoesOn) {
  // Three names come in pairs with different counties, and each pair gives one notice, three in
  // all. DYS and dys differ in case alone and still count as a contradiction. The last record has
  // no partner, and its new name shows that the pass went on after the notices.
  const Installation after = AfterPass({.authority_master = {
                                            Named("PRESELI            nva 31-3-96", "DFD"),
                                            Named("PRESELI            nva 31-3-96", "PEM"),
                                            Named("TELFORD & WREKIN UA nvb 1-4-98", "WRK"),
                                            Named("TELFORD & WREKIN UA nvb 1-4-98", "SPE"),
                                            Named("DERBYSHIRE DALES", "DYS"),
                                            Named("DERBYSHIRE DALES", "dys"),
                                            Named("WEST DERBYSHIRE"),
                                        }});
  EXPECT_EQ(window_.notices, Texts(3,
                                   "Authorities File may be corrupt! - \r\n\r\n"
                                   "Please contact the supplier\r\nof your copy of Quorlo\r\n\r\n"
                                   "for further instructions! \r\n"
                                   "DO NOT CONTINUE TO USE QUORLO!!"));
  EXPECT_EQ(after.authority_master.back(), Named("DERBYSHIRE DALES"));
}

TEST_F(AuthoritiesTest, RenamesOneMasterRecordAndEveryTransaction) {
  // Each entry holds the status text, the old name and the new name. Their order matters, because
  // the statuses are compared as a sequence. The blanks inside the names are part of the stored
  // text and must match exactly.
  const std::tuple<const char*, const char*, const char*> renames[] = {
      {"Preseli", "PRESELLI           nva 31-3-96", "PRESELI            nva 31-3-96"},
      {"The Wrekin UA", "THE WREKIN UA       nvb 1-4-98", "TELFORD & WREKIN UA nvb 1-4-98"},
      {"West Derbyshire", "WEST DERBYSHIRE", "DERBYSHIRE DALES"},
      {"Blackburn with Darwen UA", "BLACKBURN & DARW UA nvb 1-4-98",
       "BLACKBURN WITH D UA nvb 1-4-98"},
      {"Middlesbrough", "MIDDLESBOROUGH     nva 31-3-96", "MIDDLESBROUGH      nva 31-3-96"},
      {"Middlesbrough UA", "MIDDLESBOROUGH UA   nvb 1-4-96", "MIDDLESBROUGH UA    nvb 1-4-96"},
      {"Epsom & Ewell", "EPSOM & ELWELL", "EPSOM & EWELL"},
      {"Runnymede", "RUNNYMEAD", "RUNNYMEDE"},
      {"East Dorset", "WIMBORNE/EAST DORSET", "EAST DORSET"},
  };
  Rows twice;
  Installation expected;
  Texts statuses;
  for (const auto& [status, from, to] : renames) {
    // Two records for each old name let the test tell "the first" from "all". With nine renames,
    // each table starts with 18 records.
    twice.insert(twice.end(), {Named(from), Named(from)});
    // In the master, the first of the two gets the new name and the second keeps the old one. In
    // the transactions both change.
    expected.authority_master.insert(expected.authority_master.end(), {Named(to), Named(from)});
    expected.authority_transactions.insert(expected.authority_transactions.end(), 2, Named(to));
    statuses.push_back(std::string("Updating Files - Please Wait - ") + status);
  }

  const Installation after =
      AfterPass({.authority_master = twice, .authority_transactions = twice});

  EXPECT_EQ(after.authority_master, expected.authority_master);
  EXPECT_EQ(after.authority_transactions, expected.authority_transactions);
  // Nine statuses are expected, one for each rename and not one for each changed record. Equality
  // also means that the scan shows none of its own.
  EXPECT_EQ(window_.statuses, statuses);
  AuditIndexes(folder_.Root());
}

}  // namespace
}  // namespace update
