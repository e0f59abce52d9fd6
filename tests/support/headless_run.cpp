/*
 * Runs the whole update in one call: areas first, then authorities, then the island sections in
 * their order. Each stage backs up its tables before it works on them and reports through the
 * given window. An exception leaves the function at once, so the stages after it do not start.
 */
#include "support/headless_run.h"

#include <deque>

#include "islands/sections/checks.h"
#include "islands/sections/lists.h"
#include "update/records/area_lists.h"
#include "update/records/authority_pass.h"
#include "update/records/installation.h"

namespace support {

using namespace islands;
using namespace update;

std::vector<AreaList> AreaLists() {
  using namespace area_lists;
  return {kWales, kIreland, kScotland, kEngland, kEngland2};
}

std::vector<std::vector<IslandList>> IslandSections() {
  return {
      {first_section::kEngland, first_section::kScotland, first_section::kScotland2,
       first_section::kWales, first_section::kNorthernIreland},
      {second_section::kScotland, second_section::kScotland2, second_section::kScotland3},
      {third_section::kEngland, third_section::kScotland, third_section::kWales},
      {fourth_section::kEngland, fourth_section::kScotland, fourth_section::kNorthernIreland},
  };
}

void RunHeadless(const Path& directory, Operator& window) {
  struct Tables {
    dbase::Table master;
    dbase::Table transactions;
  };

  BackUp(directory, kAreaTables);
  Tables areas;
  WorkOnTables(directory, kAreaTables, areas.master, areas.transactions, [&] {
    for (const AreaList& list : AreaLists()) Apply(list, areas.master, window);
  });

  BackUp(directory, kAuthorityTables);
  Tables authorities;
  WorkOnTables(directory, kAuthorityTables, authorities.master, authorities.transactions, [&] {
    ScanAuthorities(authorities.master, window);
    RenameAuthorities(authorities.master, authorities.transactions, window);
  });

  BackUp(directory, kIslandTables);
  const auto sections = IslandSections();
  // A deque leaves its elements in place when it grows, so the tables of earlier sections are
  // neither moved nor closed before the function returns.
  std::deque<Tables> open;
  for (const std::vector<IslandList>& section : sections) {
    Tables& tables = open.emplace_back();
    RunIslandPass(directory, tables.master, tables.transactions, window,
                  [&](const IslandPass& pass) {
                    // Sections are told apart by address. That works because the loop variable
                    // refers to the elements of sections themselves; with a copy, neither the
                    // heading nor the checks would run.
                    if (&section == &sections.front()) pass.log.WriteHeading();
                    for (const IslandList list : section) Apply(list, pass);
                    if (&section == &sections.back()) {
                      // The checks come after the last section's own lists, when the lists of all
                      // sections have been applied.
                      CheckIslands(pass);
                      CheckNotes(pass);
                    }
                  });
  }
}

}  // namespace support
