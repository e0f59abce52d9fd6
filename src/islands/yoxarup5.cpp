/*
 * Applies the fourth section's three lists and then checks the tables as a whole.
 */
#include "islands/yoxarup5.h"

#include "islands/sections/checks.h"
#include "islands/sections/lists.h"

namespace islands {
namespace {

using namespace fourth_section;

void ChangeIslands1(const IslandPass& pass) { Apply(kEngland, pass); }
void ChangeIslands2(const IslandPass& pass) { Apply(kScotland, pass); }
void ChangeIslands3(const IslandPass& /*pass*/) {}
void ChangeIslands4(const IslandPass& pass) { Apply(kNorthernIreland, pass); }

}  // namespace

TIslands4::TIslands4(update::TUpdateArea& main_window)
    : TIslandForm(main_window, "Islands4", "Fourth Section") {}

void TIslands4::RunSection(const IslandPass& pass) {
  ChangeIslands1(pass);
  ChangeIslands2(pass);
  ChangeIslands3(pass);
  ChangeIslands4(pass);
  // The checks come last so that they also cover records which the lists added or moved, and
  // CheckNotes needs the counties that CheckIslands sets.
  CheckIslands(pass);
  CheckNotes(pass);
}

}  // namespace islands
