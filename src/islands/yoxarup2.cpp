/*
 * Applies the second section's corrections, which are three Scottish lists taken in turn. The
 * steps for the other regions are empty.
 */
#include "islands/yoxarup2.h"

#include "islands/sections/lists.h"

namespace islands {
namespace {

using namespace second_section;

// The unnamed namespace is needed because the other section windows define functions with these
// same names.
void ChangeIslands1(const IslandPass& /*pass*/) {}
// The using directive above decides which section's kScotland this is.
void ChangeIslands2(const IslandPass& pass) { Apply(kScotland, pass); }
void ChangeIslands2a(const IslandPass& pass) { Apply(kScotland2, pass); }
void ChangeIslands2b(const IslandPass& pass) { Apply(kScotland3, pass); }
void ChangeIslands3(const IslandPass& /*pass*/) {}
void ChangeIslands4(const IslandPass& /*pass*/) {}

}  // namespace

TIslands2::TIslands2(update::TUpdateArea& main_window)
    : TIslandForm(main_window, "Islands2", "Second Section") {}

void TIslands2::RunSection(const IslandPass& pass) {
  ChangeIslands1(pass);
  ChangeIslands2(pass);
  ChangeIslands2a(pass);
  ChangeIslands2b(pass);
  ChangeIslands3(pass);
  ChangeIslands4(pass);
}

}  // namespace islands
