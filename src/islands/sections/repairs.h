// The corrections that no ordinary entry can express. The lists say where each one runs.
#pragma once

#include "islands/sections/correction.h"

namespace islands {

// Deletes a second master record of Hommet, logging it if it has a call. The island's worked
// records are logged and deleted whether there was a second record or not.
void RemoveSecondHommet(const IslandPass& pass);

// Gives the records that are keyed "HARSGEIR 1" and nothing more their county and square.
void CompleteHarsgeirKey(const IslandPass& pass);

// Renames Harsgeir to Harsgeir 1 in the master only: its worked records keep their key.
void RenameHarsgeirInMaster(const IslandPass& pass);

// Cramond Island moves to other counties. These show each worked record under the old county to
// the operator, who is to enter it again, and then delete it without a line in the log.
void HandBackCramondOfFfe(const IslandPass& pass);
void HandBackCramondOfFif(const IslandPass& pass);

}  // namespace islands
