/*
 * Applies the first section's corrections: England, two Scottish lists, Wales and Northern
 * Ireland, in that order, after starting the log.
 */
#include "islands/yoxarup3.h"

#include "islands/sections/lists.h"

namespace islands {
namespace {

using namespace first_section;

void ChangeIslands1(const IslandPass& pass) { Apply(kEngland, pass); }
void ChangeIslands2(const IslandPass& pass) { Apply(kScotland, pass); }
void ChangeIslands2A(const IslandPass& pass) { Apply(kScotland2, pass); }
void ChangeIslands3(const IslandPass& pass) { Apply(kWales, pass); }
void ChangeIslands4(const IslandPass& pass) { Apply(kNorthernIreland, pass); }

}  // namespace

TUpdateIsland::TUpdateIsland(update::TUpdateArea& main_window)
    : TIslandForm(main_window, "UpdateIsland", "") {}

void TUpdateIsland::RunSection(const IslandPass& pass) {
  // The heading goes first, because removals in the lists below can already write to the log.
  pass.log.WriteHeading();
  ChangeIslands1(pass);
  ChangeIslands2(pass);
  ChangeIslands2A(pass);
  ChangeIslands3(pass);
  ChangeIslands4(pass);
}

}  // namespace islands
