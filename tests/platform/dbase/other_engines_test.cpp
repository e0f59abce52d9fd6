// What we write must suit engines that we did not write, and the other way round.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "platform/dbase/table.h"
#include "platform/files/bytes.h"
#include "support/error_of.h"
#include "support/index_audit.h"
#include "support/tables.h"

namespace dbase {
namespace {

namespace fs = std::filesystem;
using namespace support;

constexpr const char* kAnsiDriver = "87";          // sorts by bytes
constexpr const char* kWestEuropeanDriver = "88";  // sorts "p" next to "P"

// `more` goes to the shell unquoted, so it can carry several arguments or none.
std::string Peer(const std::string& command, const Path& table, const std::string& more = "") {
  return OutputOf(Quoted(PEER_PROGRAM) + " " + command + " " + Quoted(table) + " " + more);
}

// What the peer prints for a walk, as our engine sees it.
std::string OurWalk(const Path& path) {
  std::string lines;
  Table table;
  for (const AuditedTag& tag : StoredTags(path)) {
    lines += tag.name;
    for (table.Open(path, tag.name); !table.Eof(); table.Next()) {
      lines += ' ' + std::to_string(table.CurrentRecord());
    }
    lines += "\n";
  }
  return lines;
}

void ExpectSameWalks(const Path& path) {
  const std::string peers = Peer("walk", path);
  // Taken after the peer's own walk, so any difference comes from our reading. Opening a table
  // must not write, even when another engine was the last to change it.
  const Snapshot before = SnapshotOf(path.parent_path());
  EXPECT_TRUE(OurWalk(path) == peers);
  EXPECT_TRUE(SnapshotOf(path.parent_path()) == before) << "the index was taken for stale";
}

// Steps go round delete, edit and append, 500 of each, so the number of live records ends as it
// began. The fixed seed repeats the same names on each call.
void ChangeAtRandom(const Path& path, const std::string& prefix) {
  std::mt19937 random(7);
  const auto any_name = [&] { return "ISLAND " + std::to_string(random() % 3000); };
  Table table;
  table.Open(path, "NAME");
  for (int step = 0; step < 1500; ++step) {
    table.FindNearest(any_name());
    if (step % 3 == 0) {
      table.Delete();
      continue;
    }
    step % 3 == 1 ? table.Edit() : table.Append();
    table.FieldByName("NAME").SetText(any_name());
    table.FieldByName("CODE").SetText(prefix + std::to_string(step));
    table.Post();
  }
  table.Close();
}

// Both engines change the same files in turn, and after each turn the walks of both must agree.
// The required levels make sure the indexes are deep enough for blocks to have been split.
TEST(PeerEngine, TakesTurnsWithOursAtOneTable) {
  const TemporaryFolder folder;
  const Path path = folder / "shared.dbf";
  Peer("create", path, kAnsiDriver);
  Peer("append", path, "5000");
  ExpectSameWalks(path);

  for (const char* prefix : {"OURS ", "ours "}) {
    ChangeAtRandom(path, prefix);
    for (const AuditedTag& tag : AuditTags(path)) {
      EXPECT_GE(tag.levels, tag.name == "BAND" ? 2 : 3) << tag.name;
    }
    ExpectSameWalks(path);
    Peer("append", path, "1000");
    ExpectSameWalks(path);
  }
  // The peer appends 5000 and then twice 1000; our own changes add nothing on balance.
  EXPECT_EQ(LiveRows(path).size(), 7000);
}

// An index sorted by other rules must be refused on opening, as searching it in byte order would
// miss keys.
TEST(PeerEngine, HasCollationsThatWeRefuse) {
  const TemporaryFolder folder;
  const Path path = folder / "other.dbf";
  Peer("create", path, kWestEuropeanDriver);
  Peer("append", path, "10");
  EXPECT_EQ(ErrorOf([&] { Table().Open(path, "NAME"); }),
            "other.mdx: tag BOTH is sorted by rules that this program does not know");
}

// Each record with its key, leaving out the count of digits on which engines disagree.
std::map<RecordNumber, std::string> KeysByRecord(const AuditedTag& tag) {
  std::map<RecordNumber, std::string> keys;
  for (std::size_t i = 0; i < tag.records.size(); ++i) {
    std::string& key = keys[tag.records[i]] = tag.keys[i];
    // Leaves only the top bit of the second byte, which marks a negative number. The key is a
    // reference into the map, so the tag itself stays unchanged.
    if (tag.key_type == 'N') key[1] = static_cast<char>(key[1] & 0x80);
  }
  return keys;
}

// The headers of an index without the numbers that say where its blocks are.
std::string BytesToKeep(const Path& table) {
  const std::string index = Contents(IndexOf(table));
  // Leaves out bytes 32 to 43. In the loop, the first four bytes of each entry give the block of
  // its tag header and are skipped, as are bytes 0 to 7 and 248 to 255 of that header.
  std::string kept = index.substr(0, 32) + index.substr(44, 500);
  for (std::size_t entry = 544; entry < 544 + 32 * files::Get(index, {28, 2}); entry += 32) {
    const std::size_t header = std::size_t{512} * files::Get(index, {entry, 4});
    kept += index.substr(entry + 4, 28) + index.substr(header + 8, 240) +
            index.substr(header + 256, 768);
  }
  return kept;
}

// Works on a copy, first opening and closing it without any change, then appending one blank
// record. After that each tag must hold the old keys and the new one.
void CheckSample(const Path& sample) {
  const TemporaryFolder folder;
  for (const Path& file : {sample, IndexOf(sample)}) {
    SetContents(folder / file.filename(), Contents(file));
  }
  const Path copy = folder / sample.filename();
  const Snapshot before = SnapshotOf(folder.Root());
  const std::vector<AuditedTag> theirs = StoredTags(sample);

  Table table;
  table.Open(copy, theirs.front().name);
  table.Close();
  EXPECT_TRUE(SnapshotOf(folder.Root()) == before) << "reading changed the files";

  table.Open(copy, theirs.front().name);
  table.Append();
  table.Post();
  const RecordNumber added = table.CurrentRecord();
  table.Close();

  const std::vector<AuditedTag> ours = AuditTags(copy);
  ASSERT_EQ(ours.size(), theirs.size());
  for (std::size_t i = 0; i < ours.size(); ++i) {
    auto keys = KeysByRecord(ours[i]);
    // The blank record must be in every tag, so a sample does not suit this test if a filter drops
    // it or a unique tag already has a blank key.
    EXPECT_EQ(keys.erase(added), 1) << ours[i].name;
    EXPECT_EQ(keys, KeysByRecord(theirs[i])) << ours[i].name;
  }
  EXPECT_TRUE(BytesToKeep(copy) == BytesToKeep(sample));
  Rows rows = LiveRows(sample);
  // The new record has no filled field, so its row is empty.
  rows.emplace_back();
  EXPECT_EQ(LiveRows(copy), rows);
}

TEST(SampleTables, GetTheKeysThatTheirOwnEnginesGaveThem) {
  const char* samples = std::getenv("YOXARUP_SAMPLES");
  if (samples == nullptr || !fs::is_directory(samples)) {
    GTEST_SKIP() << "Skipped: YOXARUP_SAMPLES names no folder of tables from other engines.";
  }
  int tables = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(samples)) {
    if (!files::SameName(entry.path().extension().string(), ".dbf")) continue;
    SCOPED_TRACE(entry.path());
    CheckSample(entry.path());
    ++tables;
  }
  // A folder without tables fails here instead of passing with nothing checked.
  EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace dbase
