/*
 * Checks corrections and insertions in the area master table, both by direct calls and by applying
 * whole lists. Given writes the tables, Run does the work on them while they are open, and the
 * results are then read from the files with LiveRows, which does not use the engine. The operator
 * window_ records the status texts, which show how far the work has come.
 */
#include <gmock/gmock.h>

#include "support/error_of.h"
#include "support/headless_run.h"
#include "support/index_audit.h"
#include "support/installation.h"
#include "update/records/area_lists.h"
#include "update/records/installation.h"

namespace update {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class AreasTest : public testing::Test {
 protected:
  // Both tables get the same design, so a test that leaves a field out does so for the
  // transactions too. The transaction table starts empty.
  void Given(const Rows& rows, const TableDesign& design = kAreaDesign) {
    MakeTable(path_, design, rows);
    MakeTable(folder_ / "AREATRAN.DBF", design, {});
  }

  void Run(const std::function<void()>& work) {
    WorkOnTables(folder_.Root(), kAreaTables, master_, transactions_, work);
  }

  // Goes through the overload above, so a list is applied under the same conditions as single
  // calls.
  void Run(const AreaList& list) {
    Run([&] { Apply(list, master_, window_); });
  }

  TemporaryFolder folder_;
  Path path_ = folder_ / "AREAMAST.DBF";
  RecordingOperator window_;
  dbase::Table master_;
  dbase::Table transactions_;
};

TEST_F(AreasTest, ACorrectionWritesOnlyTheValuesThatAreNotEmpty) {
  Given({AreaRow("H17TYR"), AreaRow("SM50DFD")});
  Run([&] {
    // An empty value leaves its field alone, while a single blank clears it, as AREANOTE shows.
    CorrectAreaRecord(master_, "H17TYR", "omagh", " ", "", "", window_);
    // The key is cut to the seven characters of SM50DFD and finds its record, and Wales is stored
    // as W. A key that is too short is not completed: SM50 shows its status but changes no record.
    CorrectAreaRecord(master_, "SM50DFD and more", "", "", "Tump", "Wales", window_);
    CorrectAreaRecord(master_, "SM50", "nobody", "", "", "", window_);
  });
  EXPECT_THAT(LiveRows(path_),
              ElementsAre(With(AreaRow("H17TYR"), {{"AUTHORITY", "omagh"}, {"AREANOTE", ""}}),
                          With(AreaRow("SM50DFD"), {{"NAMES", "Tump"}, {"AWARDFLAG", "W"}})));
  EXPECT_THAT(window_.statuses, ElementsAre("Updating Files - Please Wait - YOX Area H17TYR",
                                            "Updating Files - Please Wait - YOX Area SM50DFD",
                                            "Updating Files - Please Wait - YOX Area SM50"));
}

TEST_F(AreasTest, AnInsertionBecomesAnUpdateTheSecondTime) {
  Given({AreaRow("H07FER"), AreaRow("H08STR")});
  Row inserted = {{"COMBAREA", "J37NTA"},
                  {"YOXAREA", "J37"},
                  {"COUNTY", "NTA"},
                  {"AUTHORITY", "NEWTOWNABBEY UA"},
                  {"AREANOTE", "Small area - nvb 1-4-96"},
                  {"NAMES", "No Towns - small area - M2/M5 interchange"},
                  {"CLAIMED", "F"},
                  {"AWARDFLAG", "N"}};
  Run(area_lists::kIreland);
  EXPECT_THAT(LiveRows(path_), Contains(inserted));
  // H07FER was written first, so H08STR at the front means that the earlier record is no longer
  // live.
  EXPECT_EQ(LiveRows(path_).front(),
            With(AreaRow("H08STR"), {{"AUTHORITY", "STRABANE UA"},
                                     {"AREANOTE", "No towns - C road - nvb 1-4-96"},
                                     {"NAMES", "No Towns - forest tracks,Big Bridge"},
                                     {"AWARDFLAG", "N"}}));

  Run(area_lists::kIreland);
  // The insertion and the later update carry different texts for NAMES, which tells which of the
  // two was done. Four live rows mean that the second run added no duplicate.
  inserted["NAMES"] = "No Towns - small area M2/M5 interchange";
  EXPECT_THAT(LiveRows(path_), testing::AllOf(Contains(inserted), testing::SizeIs(4)));
}

TEST_F(AreasTest, TheTwoWelshInsertionsClearAClaim) {
  // Both keys are present beforehand, so the insertions must change these records. Exactly two
  // rows may remain.
  Given({AreaRow("SN80GNM"), AreaRow("SS97RCT")});
  Run(area_lists::kWales);
  const auto unclaimed = IsSupersetOf(Row{{"CLAIMED", "F"}, {"AWARDFLAG", "W"}});
  EXPECT_THAT(LiveRows(path_), ElementsAre(unclaimed, unclaimed));
}

TEST_F(AreasTest, AnErrorKeepsWhatWasPostedAndLeavesTheIndexSound) {
  // The list corrects SM50DFD first and then fails at SN80GNM, the insertion that needs the
  // missing field. The correction stays, no third row appears, and SS97GNS keeps its old authority
  // because the list never gets that far.
  const TableDesign design = WithoutField(kAreaDesign, "CLAIMED");
  Given({AreaRow("SM50DFD"), AreaRow("SS97GNS")}, design);

  EXPECT_EQ(ErrorOf([&] { Run(area_lists::kWales); }), "Field 'CLAIMED' not found");

  EXPECT_EQ(window_.statuses.back(), "Updating Files - Please Wait - YOX Area SN80GNM");
  EXPECT_THAT(LiveRows(path_), ElementsAre(IsSupersetOf(Row{{"AUTHORITY", "PRESELI"}}),
                                           IsSupersetOf(Row{{"AUTHORITY", "OLD AUTHORITY"}})));
  AuditIndexAgainstTable(path_);
}

}  // namespace
}  // namespace update
