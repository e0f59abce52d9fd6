// Random work on a table with every kind of tag, held against a plain list of records.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "platform/dbase/table.h"
#include "platform/files/bytes.h"
#include "support/index_audit.h"
#include "support/tables.h"

namespace dbase {
namespace {

using namespace support;
using Numbers = std::vector<RecordNumber>;

// A deleted record stays in the list with its flag set, so the place in the list plus one remains
// its record number.
struct Record {
  std::string name;
  int number = 0;
  std::string day;
  bool deleted = false;
};

// `less` is the ascending order in every case; Less turns it round for a descending tag.
struct ModelTag {
  TagDesign design;
  std::function<bool(const Record&, const Record&)> less;
};

bool ByName(const Record& a, const Record& b) { return a.name < b.name; }
bool ByNumber(const Record& a, const Record& b) { return a.number < b.number; }
// Blank days come after all dates, because false sorts before true in the first half of the pair.
bool ByDay(const Record& a, const Record& b) {
  return std::pair(a.day.empty(), a.day) < std::pair(b.day.empty(), b.day);
}

// CheckFiles compares with the stored tags by position, and the first five, which are keyed on
// NAME, serve as test parameters. A new tag must respect both.
const std::vector<ModelTag> kTags = {
    {{"NAME", "NAME", 100}, ByName},
    {{"DOWN", "NAME", 100, 'C', true}, ByName},
    {{"ONCE", "NAME", 100, 'C', false, true}, ByName},
    {{"LIVE", "NAME", 100, 'C', false, false, ".not. deleted()"}, ByName},
    {{"LIVEONCE", "NAME", 100, 'C', true, true, ".NOT.DELETED()"}, ByName},
    {{"NUMBER", "VAL(NUMBER)", 12, 'N'}, ByNumber},
    {{"DAY", "DAY", 8, 'D', true}, ByDay},
};

class ModelTest : public testing::TestWithParam<std::size_t> {
 protected:
  ModelTest() {
    TableDesign design{{{"DAY", 'D', 8}, {"NAME", 'C', 3}, {"NUMBER", 'C', 6}}, {}};
    for (const ModelTag& tag : kTags) design.tags.push_back(tag.design);
    Rows rows;
    // NUMBER is left blank, which VAL turns into the 0 of the model. Every ninth day is blank too;
    // the others are the first of January in 1960 to 2019.
    for (int i = 0; i < 120; ++i) {
      const std::string day = i % 9 == 0 ? "" : std::to_string(19600101 + Below(60) * 10000);
      records_.push_back({AnyName(), 0, day});
      rows.push_back({{"NAME", records_.back().name}, {"DAY", day}});
    }
    MakeTable(path_, design, rows);
  }

  std::size_t Below(std::size_t limit) { return random_() % limit; }

  std::string AnyName() {
    std::string name(Below(4), ' ');
    // Five letters and at most three places make equal names common, which unique tags and
    // searches need. No name contains a blank, so trimming a stored one gives it back exactly.
    for (char& letter : name) letter = "ABab\xE9"[Below(5)];
    return name;
  }

  Record& At(RecordNumber number) { return records_.at(number - 1); }

  static bool Less(const ModelTag& tag, const Record& a, const Record& b) {
    return tag.design.descending ? tag.less(b, a) : tag.less(a, b);
  }

  // Works out what a tag should hold. The stable sort leaves equal keys in record order, also when
  // descending, so a unique tag keeps the lowest number. The filter comes first: if 3 and 7 share
  // a name and 3 is deleted, a filtered unique tag holds 7.
  Numbers Held(const ModelTag& tag) {
    Numbers numbers(records_.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    if (!tag.design.filter.empty()) std::erase_if(numbers, [&](auto n) { return At(n).deleted; });
    const auto less = [&](auto a, auto b) { return Less(tag, At(a), At(b)); };
    std::ranges::stable_sort(numbers, less);
    if (tag.design.unique) {
      numbers.erase(std::unique(numbers.begin(), numbers.end(), std::not_fn(less)), numbers.end());
    }
    return numbers;
  }

  // Deleted records are dropped before duplicates, even if the tag itself has no filter. In ONCE,
  // 7 is therefore visible although the stored entry may belong to the deleted 3.
  Numbers Visible() {
    ModelTag live = selected_;
    live.design.filter = ".NOT. DELETED()";
    return Held(live);
  }

  // The first visible record that is not before `place`, or else the last.
  RecordNumber VisibleFrom(const Record& place, RecordNumber after) {
    const Numbers visible = Visible();
    // Among equal keys, only a record with a number above `after` counts. That finds the successor
    // of a deleted record, not an equal one before it.
    const auto found = std::ranges::find_if(visible, [&](auto n) {
      return Less(selected_, place, At(n)) || (!Less(selected_, At(n), place) && n > after);
    });
    return found != visible.end() ? *found : visible.back();
  }

  void PostNewValues(Record& record) {
    record.name = AnyName();
    record.number = static_cast<int>(Below(2400)) - 1200;
    table_.FieldByName("NAME").SetText(record.name);
    table_.FieldByName("NUMBER").SetText(std::to_string(record.number));
    table_.Post();
  }

  // Takes one step, and answers which record should be current after it.
  RecordNumber Step() {
    const RecordNumber current = table_.CurrentRecord();
    const Record sought{AnyName()};
    // Worked out before the table is touched, from the model alone, so the expectation owes
    // nothing to the engine.
    const RecordNumber nearest = VisibleFrom(sought, kNoRecord);
    switch (Below(6)) {
      case 0:
        table_.Edit();
        PostNewValues(At(current));
        return current;
      case 1:
        table_.Append();
        PostNewValues(records_.emplace_back());
        return static_cast<RecordNumber>(records_.size());
      case 2:
        // Keeps enough records visible that VisibleFrom always has a last one to fall back on.
        if (Visible().size() < 10) return current;
        table_.Delete();
        At(current).deleted = true;
        return VisibleFrom(At(current), current);
      case 3:
        table_.FindNearest(sought.name);
        return nearest;
      default:
        // A failed FindKey must leave the current record where it was, whereas FindNearest moves
        // in any case.
        EXPECT_EQ(table_.FindKey(sought.name), At(nearest).name == sought.name);
        return At(nearest).name == sought.name ? nearest : current;
    }
  }

  void CheckFiles() {
    const std::vector<AuditedTag> stored = AuditTags(path_);
    // All seven tags are checked, not just the selected one, since each change must reach every
    // index.
    for (std::size_t i = 0; i < kTags.size(); ++i) {
      EXPECT_EQ(stored.at(i).records, Held(kTags[i])) << stored[i].name;
    }
    // Makes sure that the index has grown deep enough for the test to reach inner blocks.
    EXPECT_GE(stored.front().levels, 3);
    EXPECT_TRUE(std::ranges::equal(StoredRecords(path_), records_, [](auto& found, auto& wanted) {
      return found.deleted == wanted.deleted &&
             files::TrimRight(found.fields.at("NAME")) == wanted.name;
    }));
  }

  const ModelTag& selected_ = kTags[GetParam()];
  std::mt19937 random_{GetParam()};
  std::vector<Record> records_;
  TemporaryFolder folder_;
  // Needs folder_ to be built first. table_ comes last, so it is destroyed before the folder.
  Path path_ = folder_ / "Model.dbf";
  Table table_;
};

TEST_P(ModelTest, AgreesAfterEveryStep) {
  for (int round = 0; round < 12; ++round) {
    // Every other round goes on with the table still open, so work after a flush and a full walk
    // is tried as well as work after opening.
    if (round % 2 == 0) table_.Open(path_, selected_.design.name);
    for (int step = 0; step < 100; ++step) {
      const RecordNumber expected = Step();
      ASSERT_EQ(table_.CurrentRecord(), expected) << "round " << round << ", step " << step;
    }
    table_.Flush();
    CheckFiles();

    Numbers walked;
    for (table_.First(); !table_.Eof(); table_.Next()) walked.push_back(table_.CurrentRecord());
    ASSERT_EQ(walked, Visible());
    EXPECT_EQ(table_.CurrentRecord(), walked.back());
  }
}

// The range ends before 5: Step searches by name, so NUMBER and DAY cannot be selected.
INSTANTIATE_TEST_SUITE_P(EachTextTag, ModelTest, testing::Range<std::size_t>(0, 5),
                         [](const auto& test) { return kTags[test.param].design.name; });

}  // namespace
}  // namespace dbase
