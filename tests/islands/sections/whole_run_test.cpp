// Every list, on an installation in which they all find their keys.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/headless_run.h"
#include "support/installation.h"

namespace islands {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The rows come in by value, so the caller's list stays whole. at() throws on a row that lacks the
// field, even one that would have been dropped.
Rows Having(Rows rows, const char* field, const std::string& value) {
  std::erase_if(rows, [&](const Row& row) { return row.at(field) != value; });
  return rows;
}

// The constructor does the complete update, so each test starts from its own folder and a finished
// run. after_ is read once; a test that runs the program again must read the folder again.
class WholeRunTest : public testing::Test {
 protected:
  WholeRunTest() {
    before_.WriteTo(folder_.Root());
    RunHeadless(folder_.Root(), window_);
    after_ = Installation::ReadFrom(folder_.Root());
  }

  Rows Area(const char* key) const { return Having(after_.area_master, "COMBAREA", key); }
  Rows Master(Island island) const {
    return Having(after_.island_master, "COMBINED", island.Key());
  }

  // What has become of the contact with `island`.
  Rows Contact(Island island) const {
    // The key may have changed during the run, so the contact is followed by its call. This needs
    // a call that belongs to one contact alone, and at(0) throws if the island had no contact
    // before.
    const Rows was = Having(before_.island_transactions, "COMBINED", island.Key());
    return Having(after_.island_transactions, "CALL", was.at(0).at("CALL"));
  }

  std::string Log() const { return Contents(folder_ / "REMOVISL.TXT"); }

  TemporaryFolder folder_;
  RecordingOperator window_;
  Installation before_ = ListedInstallation();
  Installation after_;
};

// Demands exactly one row, which may have more fields than those given.
auto OneWith(const Row& fields) { return ElementsAre(IsSupersetOf(fields)); }

TEST_F(WholeRunTest, AnnouncesEveryEntryInItsPlace) {
  const Texts& shown = window_.statuses;
  // Each sum is the index of a section's first status: 238, 656, 1093 and 1583, with the checks
  // starting at 1654. An entry added to a list moves all the later places.
  const std::size_t first = 229 + 9;
  const std::size_t second = first + 415 + 3;
  const std::size_t third = second + 437;
  const std::size_t fourth = third + 490;
  const std::size_t checks = fourth + 71;
  const std::pair<std::size_t, std::string> places[] = {
      {0, "YOX Area SM50DFD"},
      {40, "YOX Area H07STR"},
      {50, "YOX Area NS15AYN"},
      {70, "YOX Area SK91LEC"},
      {193, "YOX Area NZ42MID"},
      {229, "Preseli"},
      {first, "OYSTER ROCK                   GURWV37"},
      {first + 10, "Hommet WV38GUR"},
      {first + 19 + 12, "Harsgeir 1 NB14WIL"},
      {first + 19 + 17, "Harsgeir NB14WIL"},
      {second, "QUINISH                       WILNF88"},
      {third, "PARTON STIEL                  NLDNU14"},
      {fourth, "AIGUILLONS                    GURWV37"},
      {checks - 1, "PILLAR                        ***J64"},
  };
  for (const auto& [place, text] : places) {
    EXPECT_EQ(shown.at(place), "Updating Files - Please Wait - " + text);
  }
  // The island check reports a status for each row of both tables and the notes check one for each
  // master row, hence the master counts twice.
  EXPECT_EQ(shown.size(),
            checks + 2 * after_.island_master.size() + after_.island_transactions.size());
}

TEST_F(WholeRunTest, CorrectsTheAreas) {
  EXPECT_EQ(after_.area_master.size(), before_.area_master.size() + 20 - 4);
  EXPECT_THAT(Area("SP16WOR"), IsEmpty());
  EXPECT_THAT(Area("TQ29LDN"), OneWith({{"AUTHORITY", "barnet/brent/enfd/haring/har"}}));
  // This note and the authority of ST80DOR below are expected to stop after exactly 30 characters.
  EXPECT_THAT(Area("SJ69TRA"), OneWith({{"AREANOTE", "No towns - very small area - s"}}));
  EXPECT_THAT(Area("ST80DOR"), OneWith({{"AUTHORITY", "north dorset/east dorset(small"}}));
  EXPECT_THAT(Area("SJ29MSY"), OneWith({{"AUTHORITY", "wirral/sefton (tiny)"},
                                        {"NAMES", "Leasowe,Wallasey(west)"},
                                        {"AWARDFLAG", "X"}}));
  EXPECT_THAT(Area("NY05DGL"), OneWith({{"AUTHORITY", "NITHSDALE"}, {"AWARDFLAG", "S"}}));
  EXPECT_THAT(Area("SK90RUT"), OneWith({{"CLAIMED", "F"}, {"AWARDFLAG", "E"}}));
  EXPECT_THAT(Area("TA31LNE"), OneWith({{"YOXAREA", "TA31"}, {"AWARDFLAG", "E"}}));
  EXPECT_EQ(after_.area_transactions, before_.area_transactions);
}

TEST_F(WholeRunTest, CorrectsTheIslands) {
  // Rows are looked up by their final key, which need not agree with the name: EILEAN BAN 3 ends
  // with the name ERRAID. Notes such as "nvb 1-4-97" come from the check that follows the lists,
  // so these rows show both stages working together.
  const std::pair<Island, Row> masters[] = {
      {{"EGILSAY 2", "OKE", "HY42"}, {{"PART", "SOUTH"}}},
      {{"MAAEY RIABHACH", "WIL", "NF84"}, {{"PART", "MAIN"}, {"CLAIMED", "F"}}},
      {{"CLEIT MHOR", "HIG", "ND13"}, {{"YOXAREA", "ND13"}, {"NOTES", "nvb 1-4-96"}}},
      {{"TAIGH IAMAIN", "WIL", "NF84"}, {{"ISLAND", "TAIGH IAMAINN"}}},
      {{"EILEAN BAN 3", "SCD", "NM33"}, {{"ISLAND", "ERRAID"}, {"NOTES", "nva 31-3-96"}}},
      {{"INSH ISLAND", "ARB", "NM71"}, {{"PART", "MAIN"}}},
      {{"PERGINS ISLAND", "POO", "SZ09"}, {{"PART", "EAST"}, {"NOTES", "nvb 1-4-97"}}},
      {{"ANGLESEY/YNYS MON", "IOA", "SH68"}, {{"NOTES", "nvb 2-4-96"}}},
      {{"GREEN ISLAND 9", "DOW", "J55"}, {{"COUNTY", "DOW"}, {"YOXAREA", "J55"}}},
  };
  for (const auto& [island, fields] : masters) EXPECT_THAT(Master(island), OneWith(fields));
  EXPECT_THAT(Master({"HARSGEIR 2", "WIL", "HW73"}), IsEmpty());
  EXPECT_THAT(Master({"BARREL OF BUTTER 1", "IOS", "SV81"}), IsEmpty());

  // Each pair gives the key before and after the run. The longer GULL ROCK name fills all 30
  // places for a name in the key, so the county follows it without a blank.
  const std::pair<Island, Island> contacts[] = {
      {{"OYSTER ROCK", "GUR", "WV37"}, {"OYSTER ROCK 1", "GUR", "WV37"}},
      {{"CARREG-Y-TRAI", "GWY", "SH32"}, {"CARREG-Y-TRAI 1", "GWY", "SH32"}},
      {{"GULL ROCK 9", "GUR", "WV27"}, {"GULL ROCK 9/TAS DE POIS D'AVAL", "GUR", "WV27"}},
      {{"HEN AND CHICKENS", "GWT", "ST59"}, {"HEN AND CHICKENS 2", "GLR", "ST59"}},
      {{"GEIRUM BEAG", "WIL", "NL59"}, {"GEIRUM BEAG", "WIL", "NL58"}},
      {{"ISLE OF BUTE", "SCD", "NR97"}, {"ISLAND OF BUTE", "SCD", "NR97"}},
  };
  for (const auto& [from, to] : contacts) EXPECT_THAT(Contact(from), OneWith(IslandRow(to)));
  // Its own contact is gone, while the one with the ISLE OF BUTE now has this key; only the call
  // tells them apart.
  EXPECT_THAT(Contact({"ISLAND OF BUTE", "SCD", "NR97"}), IsEmpty());
  EXPECT_THAT(Log(), HasSubstr("\r\nBARREL OF BUTTER 1              SV81  IOS  04/07/98  G"));
}

// A contact is either kept, shown in a notice or logged. The call is searched for as plain text,
// so no call in the installation may be part of another.
TEST_F(WholeRunTest, AccountsForEveryContactExactlyOnce) {
  const std::string log = Log();
  for (const Row& contact : before_.island_transactions) {
    const std::string call = contact.at("CALL");
    const auto shown = std::ranges::count_if(window_.notices, [&](const std::string& notice) {
      return notice.find(call) != std::string::npos;
    });
    // This says only whether the call is in the log at all; a line written twice is caught by the
    // count of lines below.
    const bool logged = log.find(call) != std::string::npos;
    const auto kept = std::ssize(Having(after_.island_transactions, "CALL", call));
    EXPECT_EQ(kept + shown + (logged ? 1 : 0), 1) << contact.at("COMBINED");
  }
  // The four sections remove 120, 137, 270 and 27 keys, among them the two that are added first.
  // Cramond's two are not logged.
  EXPECT_EQ(std::ranges::count(log, '\n'), 2 + (120 + 137 + 270 + 27) - 2 - 2);
  AuditIndexes(folder_.Root());
}

// The heading is written again on every run, but no contact may follow it the second time. Both
// island tables must come out exactly as the first run left them.
TEST_F(WholeRunTest, ASecondRunRemovesNothing) {
  const std::string log = Log();
  RunHeadless(folder_.Root(), window_);
  const Installation again = Installation::ReadFrom(folder_.Root());
  EXPECT_TRUE(again.island_master == after_.island_master);
  EXPECT_TRUE(again.island_transactions == after_.island_transactions);
  EXPECT_EQ(Log(), log + "Islands Removed\r\n---------------\r\n");
  AuditIndexes(folder_.Root());
}

}  // namespace
}  // namespace islands
