/*
 * Drives a table through reading, searching, editing and sharing, and compares the results with
 * the bytes on disk. Each test starts with four records, opened in the order of their names, so
 * the first current record is ARRAN and not the first one in the file. Changes follow one path:
 * find a record, edit or append, set fields, post. Posting writes the record, while flushing also
 * stamps the date and lets other components write. Tests of the index end with an audit against
 * the table.
 */
#include "platform/dbase/table.h"

#include <gmock/gmock.h>

#include "support/error_of.h"
#include "support/faults.h"
#include "support/index_audit.h"
#include "support/tables.h"

namespace dbase {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// The name begins 11 bytes into a record, behind the deletion flag and the ten bytes of MEMO. The
// second tag's key is 8 bytes of date and 4 of NOTE, hence 12.
const TableDesign kDesign = {{{"MEMO", 'M', 10},
                              {"NAME", 'C', 5},
                              {"NOTE", 'C', 4},
                              {"DAY", 'D', 8},
                              {"BAND", 'N', 4},
                              {"DONE", 'L', 1}},
                             {{"NAME", "NAME", 5}, {"BYDAY", "DTOS(DAY)+NOTE", 12}}};

class TableTest : public testing::Test {
 protected:
  // The key order is ARRAN (record 3), IONA (2), IONA (4), MULL (1). The two equal names show that
  // duplicates keep the order of their records.
  TableTest() {
    MakeTable(path_, kDesign,
              {{{"NAME", "MULL"}, {"DAY", "19980704"}, {"BAND", "80"}, {"DONE", "y"}},
               {{"NAME", "IONA"}, {"NOTE", " \xE9"}, {"MEMO", "         7"}, {"DONE", "?"}},
               {{"NAME", "ARRAN"}, {"DONE", "N"}},
               {{"NAME", "IONA"}}});
    table_.Open(path_, "Name");
  }

  std::string Text(const char* field) { return table_.FieldByName(field).Text(); }

  // A failed ASSERT leaves this helper but not the test that called it.
  static void Rename(Table& table, const char* from, const char* to) {
    ASSERT_TRUE(table.FindKey(from));
    table.Edit();
    table.FieldByName("NAME").SetText(to);
    table.Post();
  }

  // Walks in key order and leaves the table at its end, so a caller that needs a current record
  // has to find one again.
  static std::vector<std::string> Names(Table& table) {
    std::vector<std::string> names;
    for (table.First(); !table.Eof(); table.Next()) {
      names.push_back(table.FieldByName("NAME").Text());
    }
    return names;
  }

  // The order of these members matters: the path is built from the folder, and the table is
  // destroyed before its folder.
  TemporaryFolder folder_;
  Path path_ = folder_ / "Isles.dbf";
  Table table_;
};

TEST_F(TableTest, ReadsFieldsAsText) {
  const auto row = [&] {
    return Text("note") + "|" + Text("Day") + "|" + Text("BAND") + "|" + Text("DONE");
  };
  EXPECT_EQ(row(), "|||False");
  table_.Next();
  // The blank in front of the letter is kept, and a logical field holding a question mark reads as
  // empty, not as False.
  EXPECT_EQ(row(), " \xE9|||");
  table_.FindKey("MULL");
  EXPECT_EQ(row(), "|04/07/98|80|True");

  // The 31st of February cannot be shown as a date, so the raw digits come back.
  MakeTable(path_, kDesign, {{{"DAY", "19980231"}}});
  table_.Open(path_, "NAME");
  EXPECT_EQ(Text("DAY"), "19980231");
}

TEST_F(TableTest, ReportsMisuse) {
  EXPECT_EQ(ErrorOf([&] { Text("Yoxarea"); }), "Field 'Yoxarea' not found");
  EXPECT_EQ(ErrorOf([&] { table_.Post(); }), "Dataset not in edit or insert mode");
  EXPECT_EQ(ErrorOf([&] { table_.FieldByName("NAME").SetText(""); }),
            "Dataset not in edit or insert mode");
  table_.Edit();
  EXPECT_EQ(ErrorOf([&] { table_.FieldByName("NOTE").SetBoolean(false); }),
            "Field 'NOTE' is not a logical field");
  EXPECT_EQ(ErrorOf([&] { table_.FieldByName("MEMO").SetText("x"); }),
            "Field 'MEMO' is not a character field");
  table_.Close();
  EXPECT_EQ(ErrorOf([&] { table_.First(); }), "The table is not open");
}

TEST_F(TableTest, FindsWholeKeysOnly) {
  EXPECT_TRUE(table_.FindKey("IONA       "));
  EXPECT_EQ(table_.CurrentRecord(), 2);
  // A prefix, another letter case, a name one letter too long for the field and an empty text all
  // fail. Cutting ARRANS to the field's five letters would wrongly find ARRAN. A failed search
  // leaves the current record alone.
  for (const char* absent : {"ION", "iona", "ARRANS", ""}) EXPECT_FALSE(table_.FindKey(absent));
  EXPECT_EQ(table_.CurrentRecord(), 2);

  // Beyond the last key the search settles on the last record instead of the end of the table.
  table_.FindNearest("ZETLAND");
  EXPECT_EQ(Text("NAME"), "MULL");
  EXPECT_FALSE(table_.Eof());
  // ARRANS sorts behind ARRAN although the field could not hold it, so the next key, IONA, is the
  // nearest.
  table_.FindNearest("ARRANS");
  EXPECT_EQ(table_.CurrentRecord(), 2);
}

TEST_F(TableTest, AnEmptyTableHasNoCurrentRecord) {
  // Works without a search in between because each deletion makes another record current while
  // there is one.
  for (int i = 0; i < 4; ++i) table_.Delete();
  table_.FindNearest("IONA");
  EXPECT_EQ(Text("NAME"), "");
  table_.First();
  EXPECT_TRUE(table_.Eof());
  EXPECT_EQ(ErrorOf([&] { table_.Edit(); }), "No current record");
  EXPECT_EQ(ErrorOf([&] { table_.Delete(); }), "No current record");
}

TEST_F(TableTest, WritesAtOnceAndOnlyWhatItWasTold) {
  // An unusual mode, so that an index file put in place with default permissions would show.
  fs::permissions(IndexOf(path_), fs::perms{0604});
  std::string expected = Contents(path_);
  Rename(table_, "IONA", "STAFFA");
  table_.FindKey("MULL");
  table_.Edit();
  table_.FieldByName("NOTE").SetText("lost");
  // Deleting drops the pending edit: the note never reaches the file, and the flag alone changes.
  table_.Delete();
  // STAFFA is cut to the five letters of the field.
  expected.replace(expected.find("IONA "), 5, "STAFF");
  expected[expected.find("MULL") - 11] = '*';
  EXPECT_EQ(Contents(path_), expected);

  table_.Flush();
  // Bytes 1 to 3 hold the date, which posting leaves alone and flushing sets.
  EXPECT_NE(Contents(path_).substr(1, 3), expected.substr(1, 3)) << "the day of the last update";
  EXPECT_EQ(Contents(path_).substr(4), expected.substr(4));
  EXPECT_EQ(fs::status(IndexOf(path_)).permissions(), fs::perms{0604});
  EXPECT_THAT(SnapshotOf(folder_.Root()),
              ElementsAre(testing::Key("Isles.MDX"), testing::Key("Isles.dbf")));
  AuditIndexAgainstTable(path_);
}

TEST_F(TableTest, AMovePostsButClosingDrops) {
  const Snapshot before = SnapshotOf(folder_.Root());
  // Posting an edit without a change must not write, or the comparison below would fail.
  table_.Edit();
  table_.Post();
  table_.Append();
  table_.FieldByName("NAME").SetText("NEVER");
  table_.Open(path_, "NAME");
  EXPECT_EQ(SnapshotOf(folder_.Root()), before);

  table_.Append();
  table_.FieldByName("NAME").SetText("COLL");
  // Editing an appended row keeps what was already set, so the row found at the end has both
  // values.
  table_.Edit();
  table_.FieldByName("DONE").SetBoolean(false);
  // The search posts the pending row first, which is why it can find it.
  EXPECT_TRUE(table_.FindKey("COLL"));
  EXPECT_EQ(LiveRows(path_).back(), (Row{{"NAME", "COLL"}, {"DONE", "F"}}));
  EXPECT_EQ(Contents(path_).back(), '\x1A');
}

TEST_F(TableTest, ComponentsShareAFileButOneWritesAtATime) {
  Rename(table_, "MULL", "BUTE");
  Table other;
  other.Open(folder_ / "ISLES.DBF", "NAME");
  EXPECT_THAT(Names(other), ElementsAre("ARRAN", "BUTE", "IONA", "IONA"));
  EXPECT_EQ(ErrorOf([&] { other.Edit(); }), "Isles.dbf: is locked by another program");

  // Flushing gives up the lock that the renaming took; without it the deletion below would be
  // refused.
  table_.Flush();
  other.Open(path_, "NAME");
  Table late;
  // Opened before the deletion, so what it knows of the file is out of date when it tries to
  // append.
  late.Open(path_, "NAME");
  other.FindKey("BUTE");
  other.Delete();
  other.Close();
  const Snapshot after = SnapshotOf(folder_.Root());

  EXPECT_EQ(Text("NAME"), "ARRAN") << "an idle component sees that its record has gone";
  EXPECT_EQ(ErrorOf([&] { late.Append(); }),
            "Isles.dbf: was changed by another program while it was open");
  // Both hold outdated views by now, and closing must not write them back.
  table_.Close();
  late.Close();
  EXPECT_EQ(SnapshotOf(folder_.Root()), after);
}

TEST_F(TableTest, MendsAStaleIndexOnOpening) {
  const std::string old_index = Contents(IndexOf(path_));
  Rename(table_, "ARRAN", "SKYE");
  table_.Append();
  table_.Post();
  table_.Close();
  // The old index still has a key for ARRAN and none for the appended fifth record.
  SetContents(IndexOf(path_), old_index);
  const std::string records = Contents(path_);

  table_.Open(path_, "NAME");
  AuditIndexAgainstTable(path_);
  EXPECT_EQ(Contents(path_), records);
  EXPECT_FALSE(table_.FindKey("ARRAN"));
  EXPECT_THAT(Names(table_), ElementsAre("", "IONA", "IONA", "MULL", "SKYE"));
}

TEST_F(TableTest, KeepsALinkedIndexLinked) {
  const TemporaryFolder elsewhere;
  fs::rename(folder_ / "Isles.MDX", elsewhere / "real");
  fs::create_symlink(elsewhere / "real", folder_ / "Isles.MDX");
  Rename(table_, "MULL", "BUTE");
  table_.Close();
  EXPECT_TRUE(fs::is_symlink(folder_ / "Isles.MDX"));
  AuditIndexAgainstTable(path_);
}

TEST_F(TableTest, AFailedWriteIsReportedAndTakenBack) {
  const std::string before = Contents(path_);
  table_.Append();
  // The row stays pending after each failure, so the same Post can be tried again and succeeds
  // once the fault is gone.
  for (const std::size_t call : {0U, 1U}) {
    const Fault fault(Fault::Kind::kOnce, call);
    EXPECT_EQ(ErrorOf([&] { table_.Post(); }), "Isles.dbf: Disk full");
    EXPECT_EQ(Contents(path_), before);
  }
  table_.Post();

  const Fault fault(Fault::Kind::kLasting);
  // Trouble with the table must not hide trouble with the index: one error names both.
  EXPECT_THAT(ErrorOf([&] { table_.Flush(); }),
              testing::AllOf(HasSubstr("Isles.dbf: Disk full"), HasSubstr("Isles.MDX: Disk full")));
}

}  // namespace
}  // namespace dbase
