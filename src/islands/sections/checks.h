// The two walks through whole tables with which the fourth section ends.
#pragma once

#include "islands/sections/correction.h"

namespace islands {

// Sets the county and the square of every master and worked record to those in its key.
void CheckIslands(const IslandPass& pass);

// Writes into the master's notes from when ("nvb", not valid before) or until when ("nva", not
// valid after) a record counts: by county code, and then for three named records.
void CheckNotes(const IslandPass& pass);

}  // namespace islands
