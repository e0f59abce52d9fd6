// The steps through which the island passes change the island tables. A key that is not found is
// no error.
#pragma once

#include <functional>
#include <string_view>

#include "platform/dbase/table.h"
#include "update/records/operator.h"
#include "update/records/removed_islands_log.h"
#include "update/records/values.h"

namespace update {

// What an island pass works with.
struct IslandPass {
  dbase::Table& master;
  dbase::Table& transactions;  // the operator's worked records
  RemovedIslandsLog& log;
  Operator& window;
};

// Opens the island tables and does `work`. However that ends, log and tables are then on the disk.
void RunIslandPass(const files::Path& directory, dbase::Table& master, dbase::Table& transactions,
                   Operator& window, const std::function<void(const IslandPass&)>& work);

// The five operations that the entries of the lists stand for. Each shows its key as the status
// text before it touches a table.

// Deletes the first master record with the key, then logs and deletes all its worked records.
void RemoveIsland(const IslandPass& pass, IslandKey key);

// Removes the duplicate of `twin`, which a later correction renames to the duplicate's key. If the
// master holds the key and not the twin, that has happened: the record is the true one, and stays.
void RemoveDuplicateIsland(const IslandPass& pass, IslandKey key, IslandKey twin);

// Renames the first master record with the old key and all its worked records. Their county and
// square stay as they are, even where the new key names others.
void RenameIsland(const IslandPass& pass, IslandKey old_key, IslandKey new_key,
                  IslandName new_name);

// Appends an unclaimed master record, unless the key exists.
void AddIsland(const IslandPass& pass, IslandKey key, IslandName name, CountyCode county,
               GridSquare square, IslandPart part, IslandNote note);

void SetIslandPart(const IslandPass& pass, IslandKey key, IslandPart part);

// The steps of which those and the repairs are made. They show no status.

// Gives the current record the new key and name. It stays current.
void ChangeIslandKey(dbase::Table& table, IslandKey new_key, IslandName new_name);

// The same, and moves to the first record.
void ChangeWorkedIslandKey(dbase::Table& table, IslandKey new_key, IslandName new_name);

// Logs the current worked record, and only then deletes it and moves to the first record.
void LogRemovedIsland(const IslandPass& pass);

// Logs and deletes every worked record with the key.
void RemoveWorkedRecords(const IslandPass& pass, IslandKey key);

// Gives every worked record with the old key the new key and name.
void RenameWorkedRecords(const IslandPass& pass, IslandKey old_key, IslandKey new_key,
                         IslandName new_name);

// Whether the current record's key reads exactly as `key`.
bool IsAtIsland(dbase::Table& table, std::string_view key);

// Finds by key, and answers IsAtIsland.
bool GoToIsland(dbase::Table& table, std::string_view key);

}  // namespace update
