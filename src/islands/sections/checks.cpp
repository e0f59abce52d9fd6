/*
 * Brings whole tables into line with their keys and dates the master's notes. CheckIslands cuts
 * each Combined key at fixed widths into county and square; CheckNotes then picks a rule by the
 * County field, so it relies on CheckIslands having run before it. Both walk through
 * ForEachRecord, which also keeps the operator informed.
 */
#include "islands/sections/checks.h"

#include <algorithm>
#include <set>

#include "update/records/table_steps.h"

namespace islands {
namespace {

using update::PostText;

enum class NoteRule {
  kJoin,            // put the text after the note, unless that has a date of the same kind
  kReplace,         // put the text in place of any note
  kReplaceOldDate,  // put the text in place of kOldDate, and leave other notes alone
};

constexpr std::string_view kOldDate = "nva 31-3-98";

struct CountyGroup {
  std::set<std::string_view> counties;
  NoteRule rule;
  std::string_view text;
};

// No county stands in two groups, so their order does not matter. If one did, CheckNotes would
// apply both rules, one after the other.
const CountyGroup kCountyGroups[] = {
    {{"HIG", "DOW", "ARB", "ADS", "AGS", "WIR", "SON", "GLS", "LOE", "DUM", "PEM", "EDI"},
     NoteRule::kJoin,
     "nvb 1-4-96"},
    {{"GWY", "IOA"}, NoteRule::kReplace, "nvb 2-4-96"},
    {{"POO", "POR"}, NoteRule::kJoin, "nvb 1-4-97"},
    {{"HLD", "DWN", "SCD", "GRN", "MSY", "AVN", "LTH", "GDD", "DGL", "DFD"},
     NoteRule::kJoin,
     "nva 31-3-96"},
    {{"HPH"}, NoteRule::kReplaceOldDate, "nva 31-3-97"},
};

constexpr Island kNamedRecords[] = {
    {"PERGINS ISLAND", "DOR", "SY99"},
    {"PERGINS ISLAND", "DOR", "SZ09"},
    {"SPITBANK FORT", "HPH", "SZ69"},
};

// Shows the key of each record in turn, and hands it to `visit` while the record is current.
void ForEachRecord(dbase::Table& table, update::Operator& window, const auto& visit) {
  // The key is copied before `visit` runs, so its view stays good while the record is written. The
  // visits below leave Combined itself alone.
  for (table.First(); !table.Eof(); table.Next()) {
    const std::string key = table.FieldByName("Combined").Text();
    window.ShowStatus("Update Quorlo Island Files - " + key);
    visit(key);
  }
}

// Clamping the start gives an empty text for a key that is too short, where substr alone would
// throw.
std::string_view Slice(std::string_view key, std::size_t start, std::size_t length) {
  return key.substr(std::min(start, key.size()), length);
}

void MakeField(dbase::Table& table, std::string_view field, std::string_view text) {
  // A field that already agrees is not posted, so a walk writes just the records that differ.
  if (table.FieldByName(field).Text() != text) PostText(table, field, text);
}

void WriteNote(dbase::Table& master, NoteRule rule, std::string_view text) {
  std::string note = master.FieldByName("notes").Text();
  switch (rule) {
    case NoteRule::kJoin:
      // The first three characters are the kind of date: a note with "nvb 2-4-96" is left as it is
      // when the text is "nvb 1-4-96", whatever its date.
      if (note.find(text.substr(0, 3)) == std::string::npos) note += text;
      break;
    case NoteRule::kReplace:
      note = text;
      break;
    case NoteRule::kReplaceOldDate:
      if (note != kOldDate) return;
      note = text;
      break;
  }
  PostText(master, "notes", note);
}

}  // namespace

void CheckIslands(const IslandPass& pass) {
  constexpr std::size_t kName = update::IslandName::kMostCharacters;
  constexpr std::size_t kCounty = update::CountyCode::kMostCharacters;
  constexpr std::size_t kSquare = update::GridSquare::kMostCharacters;
  for (dbase::Table* table : {&pass.master, &pass.transactions}) {
    ForEachRecord(*table, pass.window, [&](std::string_view key) {
      // The offsets mirror Island::Key. In the key of SPITBANK FORT, HPHSZ69 follows the padded
      // name and is cut into HPH and SZ69, which needs a county code that fills its width.
      MakeField(*table, "County", Slice(key, kName, kCounty));
      MakeField(*table, "Yoxarea", Slice(key, kName + kCounty, kSquare));
    });
  }
}

void CheckNotes(const IslandPass& pass) {
  ForEachRecord(pass.master, pass.window, [&](std::string_view /*key*/) {
    const std::string county = pass.master.FieldByName("County").Text();
    for (const auto& [counties, rule, text] : kCountyGroups) {
      if (counties.contains(county)) WriteNote(pass.master, rule, text);
    }
  });
  // These come after the county rules. SPITBANK FORT is in HPH, so a note of "nva 31-3-98" has
  // become "nva 31-3-97" by now, and the join finds "nva" and adds nothing.
  for (const Island& island : kNamedRecords) {
    pass.window.ShowTitle(update::PleaseWait(island.Key()));
    if (update::GoToIsland(pass.master, island.Key())) {
      WriteNote(pass.master, NoteRule::kJoin, "nva 31-3-97");
    }
  }
}

}  // namespace islands
