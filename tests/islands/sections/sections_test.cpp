/*
 * Runs island correction lists and the two checks on small tables and compares the complete
 * outcome. A test lays out the master and the worked table with Given, executes a single step or a
 * whole list with Run, then reads both tables back, along with the log and the messages that
 * window_ has recorded. Rows are mostly compared whole and in table order, so a changed neighbour
 * or an untouched field that moved also fails a test.
 */
#include <gmock/gmock.h>

#include "islands/sections/checks.h"
#include "islands/sections/lists.h"
#include "islands/sections/repairs.h"
#include "support/error_of.h"
#include "support/island_fixture.h"

namespace islands {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using SectionsTest = IslandFixture;

const Row kHommet = IslandRow({"HOMMET", "GUR", "WV38"});

// The call column is twelve wide, so the seven blanks after `call` are right only for calls of
// five characters.
std::string HommetLine(const std::string& call) {
  return "HOMMET                          WV38  GUR  04/07/98  " + call + "       80m  \r\n";
}

// The worked table loses its contact in each case, but the master keeps its first HOMMET and loses
// at most the second. With three of them, the plain first and third stay and the middle one goes
// with G2BBB. A removed master row gets a log line only if it carries a call, which is why the
// fourth case expects none.
TEST_F(SectionsTest, OnlyTheSecondHommetGoesButAllItsContactsDo) {
  const Row next = IslandRow({"IONA", "ARB", "NM22"});
  const struct {
    Rows before;
    Rows after;
    std::string master_line;
  } cases[] = {
      {{}, {}, ""},
      {{kHommet}, {kHommet}, ""},
      {{kHommet, next}, {kHommet, next}, ""},
      {{Worked(kHommet, "G1AAA"), kHommet}, {Worked(kHommet, "G1AAA")}, ""},
      {{kHommet, Worked(kHommet, "G2BBB"), kHommet}, {kHommet, kHommet}, HommetLine("G2BBB")},
  };
  for (const auto& [before, after, master_line] : cases) {
    Given(before, {Worked(kHommet, "G3CCC")});
    SetContents(log_path_, kLogHeading);
    Run(RemoveSecondHommet);
    EXPECT_EQ(MasterRows(), after);
    EXPECT_THAT(WorkedRows(), IsEmpty());
    EXPECT_EQ(Log(), kLogHeading + master_line + HommetLine("G3CCC"));
  }
}

// In the master, the bare record gets the full key but keeps its own name, while the old HARSGEIR
// gets both key and name. In the worked table the bare records get both and the old one stays as
// it is.
TEST_F(SectionsTest, BothHarsgeirsEndUnderOneKey) {
  const Row bare = {{"COMBINED", "HARSGEIR 1"}, {"ISLAND", "Harsgeir one"}};
  const Row old = IslandRow({"HARSGEIR", "WIL", "NB14"});
  // This key also begins with HARSGEIR 1 but ends in NB15, so a search content with a matching
  // beginning would spoil it.
  const Row longer = IslandRow({"HARSGEIR 1", "WIL", "NB15"});
  const Row key = {{"COMBINED", "HARSGEIR 1                    WILNB14"}};
  const Row key_and_name = With(key, {{"ISLAND", "HARSGEIR 1"}});
  Given({longer, bare, old}, {bare, old, bare});

  // The second pass must find nothing more to do, since the expected rows are the same after both.
  for (int run = 0; run < 2; ++run) {
    Run(std::array{Repair(CompleteHarsgeirKey), Repair(RenameHarsgeirInMaster)});
    EXPECT_THAT(MasterRows(), ElementsAre(longer, With(bare, key), With(old, key_and_name)));
    EXPECT_THAT(WorkedRows(), ElementsAre(key_and_name, old, key_and_name));
  }
}

// The island is removed when its twin is in the master, or when it is missing there itself. Found
// alone, it is what an earlier update made of the twin, and its contact must survive. The ISLE OF
// BUTE in SCD is another island and does not count as the twin.
TEST_F(SectionsTest, ADuplicateGoesUnlessItIsTheRenamedTwin) {
  const Row bute = IslandRow({"ISLAND OF BUTE", "ARB", "NR97"});
  const Row twin = IslandRow({"ISLE OF BUTE", "ARB", "NR97"});
  const Row elsewhere = IslandRow({"ISLE OF BUTE", "SCD", "NR97"});
  const std::pair<Rows, bool> cases[] = {{{bute, twin}, false},
                                         {{twin}, false},
                                         {{}, false},
                                         {{bute}, true},
                                         {{bute, elsewhere}, true}};
  for (const auto& [master, stays] : cases) {
    Given(master, {Worked(bute, "G1AAA")});
    Run(first_section::kScotland);
    EXPECT_EQ(std::ranges::count(MasterRows(), bute), stays ? 1 : 0);
    EXPECT_EQ(WorkedRows().size(), stays ? 1 : 0);
  }
}

// The first list deletes the ISLAND OF BUTE and the third gives the twin that same key. A unique
// tag holds one entry for a key, so the deleted record could keep the renamed one out of sight and
// make the second update go wrong.
TEST_F(SectionsTest, ADeletedRecordHidesNoIslandInAUniqueTag) {
  const Row bute = IslandRow({"ISLAND OF BUTE", "ARB", "NR97"});
  const Row twin = IslandRow({"ISLE OF BUTE", "ARB", "NR97"});
  Given({bute, twin}, {Worked(twin, "G1AAA")},
        {kIslandDesign.fields,
         {{.name = "COMBINED", .expression = "COMBINED", .key_length = 37, .unique = true}}});
  const auto update = [&] {
    Run(first_section::kScotland);
    Run(third_section::kScotland);
    return MasterRows();
  };

  const Rows once = update();
  EXPECT_TRUE(update() == once);
  EXPECT_THAT(WorkedRows(), ElementsAre(Worked(bute, "G1AAA")));
}

// FFE contacts are handed back before the FIF one, although FIF comes first in the table. The
// claim F is shown as False and a missing claim as nothing. The master ends with new unclaimed
// rows for LTH and EDI in place of FFE.
TEST_F(SectionsTest, CramondsContactsAreShownWholeAndNotLogged) {
  const Row ffe = IslandRow({"CRAMOND ISLAND", "FFE", "NT17"});
  const Row fif = IslandRow({"CRAMOND ISLAND", "FIF", "NT17"});
  Given({ffe}, {fif, With(Worked(ffe, "GM4ABCD/MM/P"), {{"CLAIMED", "F"}}), Worked(ffe, "G2BBB")});

  Run(fourth_section::kScotland);

  ASSERT_EQ(window_.notices.size(), 3);
  EXPECT_EQ(window_.notices[0],
            "Make a note of the following details: \r\n\r\n"
            "Island = CRAMOND ISLAND\r\nYOX Area = NT17\r\nCounty/UA = FFE\r\nDate = 04/07/98\r\n"
            "Callsign = GM4ABCD/MM/P\r\nBand = 80m\r\nClaimed = False\r\n\r\n"
            "Add them back into Quorlo for:\r\n"
            "Island: CRAMOND ISLAND\r\nArea:   NT17\r\nCounty/UA: LTH");
  // The message must arrive uncut even when it is longer than 255 characters.
  EXPECT_GT(window_.notices[0].size(), 255);
  EXPECT_THAT(window_.notices[2],
              testing::EndsWith("Claimed = \r\n\r\nAdd them back into Quorlo for:\r\n"
                                "Island: CRAMOND ISLAND\r\nArea: NT17\r\nCounty/UA: EDI"));
  EXPECT_THAT(WorkedRows(), IsEmpty());
  EXPECT_THAT(MasterRows(),
              ElementsAre(With(IslandRow({"CRAMOND ISLAND", "LTH", "NT17"}), {{"CLAIMED", "F"}}),
                          With(IslandRow({"CRAMOND ISLAND", "EDI", "NT17"}), {{"CLAIMED", "F"}})));
  EXPECT_EQ(Log(), "no log");
}

// The missing field has to be noticed before anything is shown or deleted, or the contact would be
// lost without the user having seen it.
TEST_F(SectionsTest, AContactThatCannotBeShownStays) {
  const TableDesign design = WithoutField(kIslandDesign, "CLAIMED");
  Given({}, {IslandRow({"CRAMOND ISLAND", "FIF", "NT17"})}, design);
  EXPECT_EQ(ErrorOf([&] { Run(HandBackCramondOfFif); }), "Field 'Claimed' not found");
  EXPECT_THAT(window_.notices, IsEmpty());
  EXPECT_EQ(WorkedRows().size(), 1);
}

// County and square are taken from the end of the key, and a square may have three characters, as
// J54 has. BARE is too short to hold either, so both fields are emptied.
TEST_F(SectionsTest, CountyAndSquareFollowTheKeyInBothTables) {
  const Row denny = IslandRow({"DENNY ISLAND", "BSL", "ST48"});
  const Row hare = IslandRow({"HARE ISLAND", "DWN", "J54"});
  const Row bare = {{"COMBINED", "BARE"}};
  const Row wrong = {{"COUNTY", "SON"}, {"YOXAREA", "ST48"}};
  const Rows rows = {With(hare, wrong), With(denny, wrong), With(bare, wrong)};
  Given(rows, rows);

  Run(CheckIslands);

  EXPECT_THAT(MasterRows(), ElementsAre(hare, denny, bare));
  EXPECT_THAT(WorkedRows(), ElementsAre(hare, denny, bare));
  ASSERT_EQ(window_.statuses.size(), 6);
  // Three rows in two tables give six statuses. Index 3 is the first row of the second table, and
  // BARE is first there because the walk follows the keys and not the record order.
  EXPECT_EQ(window_.statuses[3], "Update Quorlo Island Files - BARE");
}

TEST_F(SectionsTest, NotesGoByCountyAndThenByName) {
  struct Case {
    Island island;
    std::string before;
    std::string after;
  };
  // HIG appends its note without a separator unless a lower-case "nvb" is already there; capitals
  // do not count. The 26 characters of C leave room for only "nvb" of the ten added. GWY and IOA
  // replace whatever stands there. HPH changes only the exact text "nva 31-3-98", so K with its
  // exclamation mark stays.
  std::vector<Case> cases = {
      {{"A", "HIG", "NG00"}, "nva 31-3-96", "nva 31-3-96nvb 1-4-96"},
      {{"B", "HIG", "NG00"}, "was nvb once", "was nvb once"},
      {{"C", "HIG", "NG00"}, "NVB, in a note too long to", "NVB, in a note too long tonvb"},
      {{"D", "hig", "NG00"}, "", ""},
      {{"E", "GWY", "SH00"}, "nvb 1-4-96", "nvb 2-4-96"},
      {{"F", "IOA", "SH00"}, "anything", "nvb 2-4-96"},
      {{"G", "POO", "SZ00"}, "", "nvb 1-4-97"},
      {{"H", "POR", "SZ00"}, "x", "xnvb 1-4-97"},
      {{"I", "HLD", "NG00"}, "nva 1-1-90", "nva 1-1-90"},
      {{"J", "HPH", "SZ00"}, "nva 31-3-98", "nva 31-3-97"},
      {{"K", "HPH", "SZ00"}, "nva 31-3-98!", "nva 31-3-98!"},
      {{"PERGINS ISLAND", "DOR", "SZ09"}, "nva 1-1-90", "nva 1-1-90"},
      {{"SPITBANK FORT", "HPH", "SZ69"}, "", "nva 31-3-97"},
  };
  for (const char* county :
       {"HIG", "DOW", "ARB", "ADS", "AGS", "WIR", "SON", "GLS", "LOE", "DUM", "PEM", "EDI"}) {
    cases.push_back({{"NEW", county, "NT00"}, "", "nvb 1-4-96"});
  }
  for (const char* county :
       {"HLD", "DWN", "SCD", "GRN", "MSY", "AVN", "LTH", "GDD", "DGL", "DFD"}) {
    cases.push_back({{"OLD", county, "NT00"}, "", "nva 31-3-96"});
  }
  Rows before;
  Rows after;
  for (const Case& each : cases) {
    before.push_back(With(IslandRow(each.island), {{"NOTES", each.before}}));
    after.push_back(With(IslandRow(each.island), {{"NOTES", each.after}}));
  }
  Given(before, before);

  Run(CheckNotes);

  EXPECT_EQ(MasterRows(), after);
  EXPECT_EQ(WorkedRows(), before);
  EXPECT_EQ(window_.statuses.size(), cases.size());
  // The islands sought by name are announced in the title even when the table lacks them, as with
  // the SY99 key.
  EXPECT_THAT(window_.titles,
              ElementsAre("Updating Files - Please Wait - PERGINS ISLAND                DORSY99",
                          "Updating Files - Please Wait - PERGINS ISLAND                DORSZ09",
                          "Updating Files - Please Wait - SPITBANK FORT                 HPHSZ69"));
}

}  // namespace
}  // namespace islands
