/*
 * Applies the third section's corrections for England, Scotland and Wales, in that order.
 */
#include "islands/yoxarup4.h"

#include "islands/sections/lists.h"

namespace islands {
namespace {

using namespace third_section;

void ChangeIslands1(const IslandPass& pass) { Apply(kEngland, pass); }
void ChangeIslands2(const IslandPass& pass) { Apply(kScotland, pass); }
void ChangeIslands3(const IslandPass& pass) { Apply(kWales, pass); }
// There is no third list for this region; the empty step keeps the numbering by region.
void ChangeIslands4(const IslandPass& /*pass*/) {}

}  // namespace

TIslands3::TIslands3(update::TUpdateArea& main_window)
    : TIslandForm(main_window, "Islands3", "Third Section") {}

void TIslands3::RunSection(const IslandPass& pass) {
  ChangeIslands1(pass);
  ChangeIslands2(pass);
  ChangeIslands3(pass);
  ChangeIslands4(pass);
}

}  // namespace islands
