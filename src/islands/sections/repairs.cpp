/*
 * Handles the corrections that depend on the state of a record. Two deal with HARSGEIR: one
 * completes a key that is a bare name, the other renames the master record alone. One deletes a
 * second HOMMET, and the Cramond pair shares HandBackCramond, which shows worked records and
 * deletes them.
 */
#include "islands/sections/repairs.h"

#include "update/records/table_steps.h"

namespace islands {
namespace {

using update::PleaseWait;

constexpr Island kHommet{"HOMMET", "GUR", "WV38"};
constexpr Island kHarsgeir{"HARSGEIR", "WIL", "NB14"};
constexpr Island kHarsgeir1{"HARSGEIR 1", "WIL", "NB14"};

struct NoticeLine {
  std::string_view label;
  std::string_view field;
};

constexpr NoticeLine kNoticeLines[] = {
    {"Island", "Island"}, {"YOX Area", "Yoxarea"}, {"County/UA", "County"}, {"Date", "Date"},
    {"Callsign", "Call"}, {"Band", "Band"},        {"Claimed", "Claimed"}};

void HandBackCramond(const IslandPass& pass, std::string_view county, std::string_view new_place) {
  dbase::Table& worked = pass.transactions;
  // Nothing is logged here, so each record is shown before it is deleted; afterwards its details
  // could not be read.
  update::DrainKey(worked, Island{"CRAMOND ISLAND", county, "NT17"}.Key(), [&] {
    std::string notice = "Make a note of the following details: \r\n\r\n";
    for (const auto& [label, field] : kNoticeLines) {
      notice.append(label).append(" = ").append(worked.FieldByName(field).Text()).append("\r\n");
    }
    notice.append("\r\nAdd them back into Quorlo for:\r\nIsland: CRAMOND ISLAND\r\n");
    pass.window.ShowNotice(notice.append(new_place));
    worked.Delete();
  });
}

}  // namespace

void RemoveSecondHommet(const IslandPass& pass) {
  pass.window.ShowStatus(PleaseWait("Hommet WV38GUR"));
  const std::string key = kHommet.Key();
  dbase::Table& master = pass.master;
  master.First();
  if (master.FindKey(key)) {
    // Records with equal keys are neighbours in key order, so a second one can only come next. If
    // the next record is another island, or there is none, the master stays untouched.
    master.Next();
    if (!master.Eof() && update::IsAtIsland(master, key)) {
      if (!master.FieldByName("CALL").Text().empty()) pass.log.WriteRecord(master);
      master.Delete();
    }
  }
  RemoveWorkedRecords(pass, key);
}

void CompleteHarsgeirKey(const IslandPass& pass) {
  pass.window.ShowStatus(PleaseWait("Harsgeir 1 NB14WIL"));
  // The search may stop at a different key, hence the check before anything is posted.
  pass.master.FindNearest(kHarsgeir1.name);
  if (update::IsAtIsland(pass.master, kHarsgeir1.name)) {
    update::PostText(pass.master, "COMBINED", kHarsgeir1.Key());
  }
  // The old key is the bare name and the new one adds WIL and NB14; the island's name stays the
  // same.
  RenameWorkedRecords(pass, kHarsgeir1.name, kHarsgeir1.Key(), kHarsgeir1.name);
}

void RenameHarsgeirInMaster(const IslandPass& pass) {
  pass.window.ShowStatus(PleaseWait("Harsgeir NB14WIL"));
  if (update::GoToIsland(pass.master, kHarsgeir.Key())) {
    update::ChangeIslandKey(pass.master, kHarsgeir1.Key(), kHarsgeir1.name);
  }
}

void HandBackCramondOfFfe(const IslandPass& pass) {
  // This place is mere text for the operator, and has to agree with the Add that follows in the
  // Scottish list.
  HandBackCramond(pass, "FFE", "Area:   NT17\r\nCounty/UA: LTH");
}

void HandBackCramondOfFif(const IslandPass& pass) {
  HandBackCramond(pass, "FIF", "Area: NT17\r\nCounty/UA: EDI");
}

}  // namespace islands
