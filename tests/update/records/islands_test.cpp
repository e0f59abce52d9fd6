/*
 * Checks the corrections to the island tables: removing, renaming, moving, adding and setting a
 * part. A test builds entries, runs them as an array through the fixture and compares the master
 * rows, the worked rows and the removal log. Removal and renaming take one master record but every
 * worked record with the key, and they reach the worked records even where the master has none.
 * The last tests cover the order of steps and what is left after a failure.
 */
#include <gmock/gmock.h>

#include "support/error_of.h"
#include "support/index_audit.h"
#include "support/island_fixture.h"
#include "update/records/installation.h"

namespace update {
namespace {

using namespace islands;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Island kReef{"THE REEF", "ARD", "J67"};
constexpr Island kMull{"MULL", "ARB", "NM22"};
const Row kReefRow = IslandRow(kReef);
const Row kMullRow = IslandRow(kMull);
// The log has columns of fixed width, so the blanks count. The second line expected in the removal
// test has a blank date column, since its record holds no date.
constexpr const char* kReefLine =
    "THE REEF                        J67   ARD  04/07/98  G1AAA       80m  \r\n";

using IslandsTest = IslandFixture;

TEST_F(IslandsTest, ARemovalTakesOneMasterRecordAndLogsEveryWorkedOne) {
  // Has the same key as the first record and differs in PART, so the test can see that the first
  // one goes and this one stays.
  const Row second = With(kReefRow, {{"PART", "SECOND"}});
  Given({kReefRow, second, kMullRow},
        {Worked(kReefRow, "G1AAA"), Worked(kMullRow, "G2BBB"),
         With(kReefRow, {{"CALL", "GM4ABCD/MM/P"}, {"BAND", "160m"}})});
  // The name is in lower case to show that an existing log is found whatever its case. The new
  // lines are added after its text, without a second heading.
  SetContents(folder_ / "removisl.txt", "earlier\r\n");

  Run(std::array{Remove(kReef)});

  EXPECT_THAT(MasterRows(), ElementsAre(second, kMullRow));
  EXPECT_THAT(WorkedRows(), ElementsAre(Worked(kMullRow, "G2BBB")));
  EXPECT_EQ(Contents(folder_ / "removisl.txt"),
            std::string("earlier\r\n") + kReefLine +
                "THE REEF                        J67   ARD            GM4ABCD/MM  160  \r\n");
  EXPECT_THAT(window_.statuses,
              ElementsAre("Updating Files - Please Wait - THE REEF                      ARDJ67"));
}

TEST_F(IslandsTest, AMissingLogIsBegunOnlyWhenALineNeedsIt) {
  Given({kMullRow}, {Worked(kReefRow, "G1AAA")});
  // No worked record belongs to this island, so there is no line to write and no log is made.
  Run(std::array{Remove(kMull)});
  EXPECT_EQ(Log(), "no log");
  Run(std::array{Remove(kReef)});
  EXPECT_EQ(Log(), std::string(kLogHeading) + kReefLine);
  EXPECT_THAT(WorkedRows(), IsEmpty());
}

TEST_F(IslandsTest, ALogThatCannotBeWrittenKeepsTheRecordInItsTable) {
  Given({kMullRow}, {Worked(kReefRow, "G1AAA")});
  SetContents(log_path_, kLogHeading);
  WriteProtect(log_path_);

  EXPECT_EQ(ErrorOf([&] {
              // The rename comes first, so there is finished work that must survive the failure of
              // the second entry. The removal has to write its log line before it deletes the
              // record, or the record would be lost without a trace.
              Run(std::array{Rename(kMull, "ULVA"), Remove(kReef)});
            }),
            "REMOVISL.TXT: File access denied");

  EXPECT_THAT(WorkedRows(), ElementsAre(Worked(kReefRow, "G1AAA")));
  EXPECT_EQ(MasterRows().front().at("ISLAND"), "ULVA");
  AuditIndexAgainstTable(master_path_);
}

TEST_F(IslandsTest, ARenameWritesKeyAndNameAndNothingElse) {
  Given({kReefRow, kReefRow},
        {Worked(kReefRow, "G1AAA"), Worked(kMullRow, "G2BBB"), Worked(kReefRow, "G3CCC")});

  // The new key says REEF while the name field gets A REEF, which shows that the two are set
  // separately. COUNTY and YOXAREA keep their old values although the key now ends in DWNJ68.
  Run(std::array{Move(kReef, {"REEF", "DWN", "J68"}, {.island = "A REEF"}), Rename(kMull, "ULVA")});

  const Row reef =
      With(kReefRow, {{"COMBINED", "REEF                          DWNJ68"}, {"ISLAND", "A REEF"}});
  EXPECT_THAT(MasterRows(), ElementsAre(reef, kReefRow));
  EXPECT_THAT(WorkedRows(), ElementsAre(Worked(reef, "G1AAA"),
                                        Worked(IslandRow({"ULVA", "ARB", "NM22"}), "G2BBB"),
                                        Worked(reef, "G3CCC")));
}

TEST_F(IslandsTest, AdditionsAndPartsLeaveOtherRecordsAlone) {
  Given({With(kMullRow, {{"PART", "MAIN"}, {"NOTES", "kept"}})}, {});

  // Neither entry has any effect: a part cannot be set on an island that is absent, and an
  // addition does not overwrite one that is present.
  Run(std::array{SetPart(kReef, "ABSENT"), Add(kMull, {.part = "PRESENT", .note = "lost"})});
  EXPECT_THAT(MasterRows(), ElementsAre(With(kMullRow, {{"PART", "MAIN"}, {"NOTES", "kept"}})));

  // The square given here replaces the one from the key, so YOXAREA becomes J99 and not J67. An
  // empty part clears the field.
  Run(std::array{Add(kReef, {.square = "J99", .part = "WEST", .note = "nvb"}), SetPart(kMull, "")});
  EXPECT_THAT(
      MasterRows(),
      ElementsAre(
          With(kMullRow, {{"NOTES", "kept"}}),
          With(kReefRow,
               {{"YOXAREA", "J99"}, {"PART", "WEST"}, {"NOTES", "nvb"}, {"CLAIMED", "F"}})));
}

TEST_F(IslandsTest, TheStatusIsShownBeforeTheTablesAreTouched) {
  // Throws at the first status, so the work stops there. Any change made before the status would
  // show up as a difference between the snapshots.
  struct Interrupter : RecordingOperator {
    void ShowStatus(std::string_view text) override { throw std::runtime_error(std::string(text)); }
  } interrupter;
  Given({kReefRow}, {Worked(kReefRow, "G1AAA")});
  const Snapshot before = SnapshotOf(folder_.Root());

  // Each entry runs in a pass of its own, because the exception would keep later entries of a
  // shared array from being reached.
  for (const IslandCorrection& entry : {Remove(kReef), RemoveDuplicate(kMull, "TWIN"),
                                        Rename(kReef, "X"), SetPart(kReef, "X"), Add(kMull)}) {
    const auto work = [&](const IslandPass& pass) { Apply(std::array{entry}, pass); };
    EXPECT_EQ(ErrorOf([&] { RunIslandPass(folder_.Root(), master_, worked_, interrupter, work); }),
              "Updating Files - Please Wait - " + entry.subject.Key());
    EXPECT_TRUE(SnapshotOf(folder_.Root()) == before);
  }
}

TEST_F(IslandsTest, AHalfChangedTableDoesNotReplaceItsBackup) {
  Given({kMullRow}, {});
  BackUp(folder_.Root(), kIslandTables);
  const std::string backup = Contents(folder_ / "IslaMast.~db");
  // The second backup is tried while the pass has the tables open and one island is already
  // removed. It must fail on the lock, or the good copy would be replaced by a half-changed table.
  Run([&](const IslandPass& pass) {
    RemoveIsland(pass, kMull.Key());
    EXPECT_EQ(ErrorOf([&] { BackUp(folder_.Root(), kIslandTables); }),
              "ISLAMAST.DBF: is locked by another program");
  });
  EXPECT_EQ(Contents(folder_ / "IslaMast.~db"), backup);
}

TEST_F(IslandsTest, ATagThatIgnoresARenameIsAnErrorAndNoEndlessLoop) {
  // This tag is built from three other fields and not from COMBINED. The move changes COMBINED, so
  // the record keeps its place in the index, and a loop that looks up the old key until nothing is
  // found would meet it again and again.
  Given({}, {kMullRow}, {kIslandDesign.fields, {{"COMBINED", "ISLAND+COUNTY+YOXAREA", 37}}});
  EXPECT_THAT(ErrorOf([&] {
                Run(std::array{Move(kMull, {"MULL", "SCD", "NM22"})});
              }),
              HasSubstr("The index does not follow the change of MULL"));
}

}  // namespace
}  // namespace update
