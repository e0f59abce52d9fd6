/*
 * Copies files inside a temporary folder and compares the whole folder afterwards, so stray or
 * renamed files count as failures too. Names are matched without regard to letter case, and packed
 * sources are expanded on the way. Failures come from unsuitable files or from a Fault, which can
 * also just record the system calls of a copy. Its record then tells the last test which calls to
 * break, one after the other.
 */
#include "platform/files/copy.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

#include "platform/files/names.h"
#include "support/error_of.h"
#include "support/faults.h"
#include "support/folder.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::HasSubstr;

class CopyTest : public testing::Test {
 protected:
  std::string ErrorOfCopy(const char* source, const char* dest) {
    return ErrorOf([&] { CopyDataFile(folder_ / source, folder_ / dest); });
  }

  // The tool writes its result beside the source under a name ending in an underscore. An earlier
  // result is removed first, so that it cannot pass for the new one.
  std::string Packed(const std::string& contents) {
    SetContents(folder_ / "plain", contents);
    fs::remove(folder_ / "plain_");
    OutputOf("mscompress " + Quoted(folder_ / "plain"));
    return Contents(folder_ / "plain_");
  }

  TemporaryFolder folder_;
};

TEST_F(CopyTest, ReplacesTheDestinationUnderItsOwnSpellingAndPermissions) {
  // The length is given because the text has a zero byte inside, where a plain literal would end.
  const std::string contents("new\0\xFF\x1A.", 7);
  SetContents(folder_ / "AREAMAST.DBF", contents);
  SetContents(folder_ / "areamast.~DB", "an older and longer backup");
  fs::permissions(folder_ / "areamast.~DB", fs::perms{0640});

  // Neither name is spelled as on disk. Both have to find the existing files, or a third file
  // would turn up in the snapshot.
  CopyDataFile(folder_ / "AreaMast.dbf", folder_ / "AreaMast.~db");

  EXPECT_EQ(SnapshotOf(folder_.Root()),
            (Snapshot{{"AREAMAST.DBF", contents}, {"areamast.~DB", contents}}));
  EXPECT_EQ(fs::status(folder_ / "areamast.~DB").permissions(), fs::perms{0640});
}

TEST_F(CopyTest, CopiesFilesOfAnyLength) {
  std::mt19937 random(1);
  // Nothing at all, exactly one chunk, and one byte into a third chunk: the places where a loop
  // over chunks can stop too early or too late.
  for (const std::size_t size : {std::size_t{0}, kChunkSize, 2 * kChunkSize + 1}) {
    std::string contents(size, '\0');
    for (char& byte : contents) byte = static_cast<char>(random());
    SetContents(folder_ / "source", contents);
    CopyDataFile(folder_ / "source", folder_ / "copy");
    EXPECT_TRUE(Contents(folder_ / "copy") == contents) << size;
  }
}

TEST_F(CopyTest, AFileCopiedOntoItselfSurvives) {
  SetContents(folder_ / "IslaTemp.DBF", "work");
  // The names differ as text but mean one file, so comparing the paths alone would not notice.
  CopyDataFile(folder_ / "IslaTemp.DBF", folder_ / "IslaTemp.dbf");
  EXPECT_EQ(SnapshotOf(folder_.Root()), (Snapshot{{"IslaTemp.DBF", "work"}}));
}

TEST_F(CopyTest, ExpandsWhatCompressPacked) {
  std::mt19937 random(1);
  // The leading blanks can be packed as a reference to the ring before anything was written to it,
  // so the expander has to start with a ring of blanks.
  std::string mixed = "      blanks come from the fresh ring";
  while (mixed.size() < 50000) {
    mixed += mixed.substr(random() % mixed.size(), random() % 40) + static_cast<char>(random());
  }
  // A long run of one letter is packed as references that overlap their own output, which works
  // only when bytes are copied one by one.
  for (const std::string& contents : {mixed, std::string(9000, 'a')}) {
    SetContents(folder_ / "packed", Packed(contents));
    CopyDataFile(folder_ / "packed", folder_ / "expanded");
    EXPECT_EQ(Contents(folder_ / "expanded"), contents);
  }
}

TEST_F(CopyTest, ARefusedCopyChangesNothing) {
  const std::string packed = Packed("some text, and some more text");
  // One copy lacks its last byte; the other ends inside the header, behind the signature that
  // marks it as packed.
  SetContents(folder_ / "cut", packed.substr(0, packed.size() - 1));
  SetContents(folder_ / "stub", packed.substr(0, 12));
  // The twins make a name ambiguous. It is refused as source and as destination, even where the
  // spelling fits one of them exactly.
  for (const char* name : {"source", "backup", "protected", "twin", "TWIN"}) {
    SetContents(folder_ / name, name);
  }
  WriteProtect(folder_ / "protected");
  fs::create_directory(folder_ / "directory");
  // Opening a pipe that has no writer can wait forever, so it must be refused before it is opened
  // for reading.
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  const Snapshot before = SnapshotOf(folder_.Root());

  EXPECT_EQ(ErrorOfCopy("missing", "backup"), "File not found");
  EXPECT_EQ(ErrorOfCopy("source", "Protected"), "File access denied");
  EXPECT_EQ(ErrorOfCopy("source", "directory"), "File access denied");
  EXPECT_EQ(ErrorOfCopy("pipe", "backup"), "File access denied");
  EXPECT_EQ(ErrorOfCopy("cut", "backup"), "Error while copying files !!");
  EXPECT_EQ(ErrorOfCopy("stub", "backup"), "Error while copying files !!");
  EXPECT_THAT(ErrorOfCopy("twin", "backup"), HasSubstr("TWIN and twin differ only in letter case"));
  EXPECT_THAT(ErrorOfCopy("source", "twin"), HasSubstr("differ only in letter case"));
  EXPECT_EQ(SnapshotOf(folder_.Root()), before);
}

TEST_F(CopyTest, SyncsBeforeRenamingAndNeverLeavesHalfACopy) {
  SetContents(folder_ / "source", "new contents");
  // The recording fault lives inside the lambda, so it is gone before the loop sets up its own.
  const std::string calls = [&] {
    const Fault counter;
    CopyDataFile(folder_ / "source", folder_ / "backup");
    return counter.Calls();
  }();
  // The order is the point: the copy is synced before the rename at index 4, and another sync
  // follows it. A change in the sequence has to be thought through here, as the loop below relies
  // on its positions.
  ASSERT_EQ(calls, "wsccrsc");

  for (std::size_t call = 0; call < calls.size(); ++call) {
    SCOPED_TRACE(call);
    SetContents(folder_ / "backup", "old");
    const Fault fault(Fault::Kind::kOnce, call);
    EXPECT_EQ(ErrorOfCopy("source", "backup"),
              call < 2 ? "Error while copying files !!" : "Disk full");
    // Up to and including a failed rename, calls 0 to 4, the old backup stands. At calls 5 and 6
    // the new contents are in place already, although the copy still reports an error.
    EXPECT_EQ(SnapshotOf(folder_.Root()),
              (Snapshot{{"source", "new contents"},
                        {"backup", call <= calls.find('r') ? "old" : "new contents"}}));
  }
}

TEST_F(CopyTest, OnlyOrdinaryFilesExist) {
  SetContents(folder_ / "areamast.dbf", "");
  fs::create_directory(folder_ / "IslaTemp.DBF");
  EXPECT_TRUE(FileExists(folder_ / "AreaMAST.DBF"));
  EXPECT_FALSE(FileExists(folder_ / "IslaTemp.DBF"));
  // A missing folder means no, and not an exception.
  EXPECT_FALSE(FileExists(folder_ / "gone" / "AreaMAST.DBF"));
}

}  // namespace
}  // namespace files
