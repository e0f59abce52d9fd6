/*
 * Lets a test fill a pair of island tables in a scratch folder, run corrections over them and look
 * at the rows and the log that result. Given has to come before Run, because it creates the files.
 * Results are read from disk and not through the open tables.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "support/headless_run.h"
#include "support/installation.h"

namespace support {

constexpr const char* kLogHeading = "Islands Removed\r\n---------------\r\n";

// A pair of island tables, and passes over them.
class IslandFixture : public testing::Test {
 protected:
  void Given(const Rows& master, const Rows& worked, const TableDesign& design = kIslandDesign) {
    MakeTable(master_path_, design, master);
    MakeTable(worked_path_, design, worked);
  }

  void Run(const std::function<void(const update::IslandPass&)>& work) {
    update::RunIslandPass(folder_.Root(), master_, worked_, window_, work);
  }

  void Run(islands::IslandList list) {
    // A single list becomes a pass that does nothing but apply it, with no heading or checks.
    Run([&](const update::IslandPass& pass) { Apply(list, pass); });
  }

  Rows MasterRows() const { return LiveRows(master_path_); }
  Rows WorkedRows() const { return LiveRows(worked_path_); }
  std::string Log() const { return exists(log_path_) ? Contents(log_path_) : "no log"; }

  // Must stay the first member: the paths below are built from it, and it is destroyed last, after
  // the tables have gone.
  TemporaryFolder folder_;
  Path master_path_ = folder_ / "ISLAMAST.DBF";
  Path worked_path_ = folder_ / "ISLATRAN.DBF";
  Path log_path_ = folder_ / "REMOVISL.TXT";
  RecordingOperator window_;
  dbase::Table master_;
  dbase::Table worked_;
};

}  // namespace support
