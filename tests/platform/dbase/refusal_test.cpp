/*
 * Breaks a known table or its index one spot at a time, then opens the table and watches what
 * comes of it. A Damage is a stored action on a folder; small builders make them, and two can be
 * chained into one. Nothing is touched until a test has made a fresh folder and runs the action
 * there. The first test expects an error and unchanged files, the second a successful opening that
 * puts the index right.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/dbase/table.h"
#include "platform/files/bytes.h"
#include "support/error_of.h"
#include "support/tables.h"

namespace dbase {
namespace {

using namespace support;
using Damage = std::function<void(const Path& folder)>;

constexpr const char* kTable = "T.DBF";
constexpr const char* kIndex = "T.MDX";

// The index of the table below: the tag's header, two leaves of six keys, and the root.
constexpr std::size_t kHeader = 2048;
// The two leaves fill 3072 to 5120, so a block takes 1024 bytes. Pointers in the index count pages
// of 512 bytes, which makes the root at 5120 page 10.
constexpr std::size_t kLeaf = 3072;
constexpr std::size_t kRoot = 5120;
// A 4-byte number and a 100-byte key. Behind the 8 bytes that open a block there is room for nine
// entries, as 1016 / 104 is 9.77.
constexpr std::size_t kEntry = 104;

// Makes twelve records, A to L, with a second letter beyond ASCII. Every offset in the tests below
// rests on this layout: a change to the fields or to the number of rows moves them.
void MakeSoundTable(const Path& folder) {
  Rows rows;
  for (char letter = 'A'; letter < 'M'; ++letter) rows.push_back({{"NAME", {letter, '\xE9'}}});
  MakeTable(folder / kTable, {{{"NAME", 'C', 100}, {"DAY", 'D', 8}}, {{"NAME", "NAME", 100}}},
            rows);
}

// Overwrites exactly as many bytes as the text has, so the offsets behind it stay valid. The
// action copies the text but holds just a pointer to the file name, which has to outlive it.
Damage Text(const char* file, std::size_t offset, const std::string& text) {
  return [=](const Path& folder) {
    SetContents(folder / file, Contents(folder / file).replace(offset, text.size(), text));
  };
}

// The number is first encoded at offset 0 of a buffer as wide as the slot, and Text then lays that
// buffer over the slot's real place.
Damage Number(const char* file, files::Slot slot, std::size_t value) {
  std::string bytes(slot.size, '\0');
  files::Put(bytes, {0, slot.size}, value);
  return Text(file, slot.offset, bytes);
}

Damage Cut(const char* file, std::size_t size) {
  return [=](const Path& folder) { std::filesystem::resize_file(folder / file, size); };
}

Damage Missing(const char* file) {
  return [=](const Path& folder) { std::filesystem::remove(folder / file); };
}

Damage ReadOnly(const char* file) {
  return [=](const Path& folder) { WriteProtect(folder / file); };
}

// Runs the two in the given order, so a change to a file has to come before its write protection.
Damage Both(const Damage& first, const Damage& second) {
  return [=](const Path& folder) {
    first(folder);
    second(folder);
  };
}

TEST(Refusal, NamesTheFileAndTheReasonAndChangesNothing) {
  // Byte 98 is the first letter of the first name: 32 bytes of header, two field entries of 32, an
  // end mark and the record's flag precede it. The index no longer agrees with the table, so a
  // refusal that mended it first would be noticed.
  const Damage stale = Text(kTable, 98, "Z");
  // Several values sit right at a limit. The last record ends at 97 + 12 * 109 = 1405, so a cut at
  // 1400 takes part of it. A count of 11 records still fits the table file, but the index has a
  // key for record 12. Page 10 in the root points back to the root, and ten keys are one more than
  // a block holds.
  const std::pair<Damage, const char*> cases[] = {
      {Missing(kTable), "T.DBF: File not found"},
      {Both(stale, ReadOnly(kTable)), "T.DBF: File access denied"},
      {Cut(kTable, 0), "T.DBF: is cut short in its header"},
      {Cut(kTable, 1400), "T.DBF: is cut short: it holds fewer records"},
      {Number(kTable, {0, 1}, 0x04), "T.DBF: is a level 7 table"},
      {Number(kTable, {0, 1}, 0x30), "T.DBF: is not a dBASE III, IV or 5 table"},
      {Number(kTable, {4, 4}, 0xFFFFFFFF), "T.DBF: is cut short: it holds fewer records"},
      {Number(kTable, {8, 2}, 5), "T.DBF: has a field list without an end"},
      {Number(kTable, {10, 2}, 0), "T.DBF: has fields that do not add up"},
      {Number(kTable, {15, 1}, 1), "T.DBF: is encrypted"},
      {Number(kTable, {28, 1}, 0), "T.DBF: has no production index"},
      {Number(kTable, {80, 1}, 6), "T.DBF: gives the field DAY an impossible width"},
      {Number(kTable, {4, 4}, 11), "T.MDX: tag NAME points past the end of the table"},
      {Missing(kIndex), "T.MDX: File not found"},
      {ReadOnly(kIndex), "T.MDX: File access denied"},
      {Cut(kIndex, 600), "T.MDX: is cut short in its header"},
      {Cut(kIndex, kRoot), "T.MDX: is cut short: it holds fewer pages"},
      {Number(kIndex, {0, 1}, 3), "T.MDX: is not a dBASE IV or 5 index"},
      {Number(kIndex, {20, 2}, 0), "T.MDX: has an impossible block size"},
      {Number(kIndex, {28, 2}, 48), "T.MDX: counts too many tags"},
      {Both(stale, Text(kIndex, 548, "GAME")), "T.MDX: has no tag Name"},
      {Number(kIndex, {544, 4}, 11), "T.MDX: tag NAME points past the end of the file"},
      {Number(kIndex, {kHeader, 4}, 0), "T.MDX: tag NAME points to a block that is already"},
      {Number(kIndex, {kRoot + 8, 4}, 10), "T.MDX: tag NAME points to a block that is already"},
      {Number(kIndex, {kRoot + 8, 4}, 0xFFFFFFFF), "T.MDX: tag NAME points past the end"},
      {Number(kIndex, {kHeader + 12, 2}, 0), "T.MDX: tag NAME has impossible key or block sizes"},
      {Number(kIndex, {kHeader + 14, 2}, 10), "T.MDX: tag NAME has impossible key or block sizes"},
      {Number(kIndex, {kLeaf, 4}, 10), "T.MDX: tag NAME has a block with too many keys"},
      {Number(kIndex, {kLeaf + 8, 4}, 0), "T.MDX: tag NAME has a key without a record"},
      {Text(kIndex, kHeader + 9, "N"), "T.MDX: tag NAME has keys of a type or length"},
      {Text(kIndex, kHeader + 24, "SOUNDEX(NAME)"), "T.MDX: tag NAME has a key that this program"},
      {Both(Number(kIndex, {kHeader + 245, 1}, 1), Text(kIndex, kHeader + 762, "DELETED()")),
       "T.MDX: tag NAME has a filter that this program cannot work out, DELETED()"},
      {Both(Text(kTable, 98, "a"), Text(kIndex, kLeaf + 12, "a")),
       "T.MDX: tag NAME is sorted by rules"},
      {Text(kIndex, kLeaf + 13, "\xC9"), "T.MDX: tag NAME is sorted by rules"},
  };
  for (const auto& [damage, message] : cases) {
    const TemporaryFolder folder;
    MakeSoundTable(folder.Root());
    damage(folder.Root());
    // Taken after the damage, so the comparison covers the broken bytes as well.
    const Snapshot before = SnapshotOf(folder.Root());
    EXPECT_THAT(ErrorOf([&] { Table().Open(folder / kTable, "Name"); }),
                testing::StartsWith(message));
    EXPECT_TRUE(SnapshotOf(folder.Root()) == before) << message;
  }
}

TEST(Refusal, SparesAnIndexThatIsOnlyOutOfStep) {
  // In the last case the count drops from six to five and the number behind the fifth key, at 3072
  // + 8 + 520 = 3600, becomes zero. The block stays well formed, but record 6 has lost its key.
  const std::pair<Damage, const char*> cases[] = {
      {Text(kIndex, kRoot + 12, "B"), "a branch key that misleads"},
      {Number(kIndex, {kLeaf + 8 + kEntry, 4}, 1), "a record under two keys"},
      {Both(Number(kIndex, {kLeaf, 4}, 5), Number(kIndex, {kLeaf + 8 + 5 * kEntry, 4}, 0)),
       "a record without a key"},
  };
  for (const auto& [damage, what] : cases) {
    const TemporaryFolder folder;
    MakeSoundTable(folder.Root());
    // Taken before the damage, unlike in the test above: opening has to bring back the very same
    // bytes.
    const Snapshot sound = SnapshotOf(folder.Root());
    damage(folder.Root());
    Table().Open(folder / kTable, "Name");
    EXPECT_TRUE(SnapshotOf(folder.Root()) == sound) << what;
  }
}

}  // namespace
}  // namespace dbase
