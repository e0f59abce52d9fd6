/*
 * Corrects single islands in a pair of tables, the master and the worked records, for a pass that
 * RunIslandPass sets up and closes with a sync of the log. Removal and renaming change the master
 * first and then drain the worked records, finding the old key again until none is left. The
 * operations share the current position of each table, which a find, an append or a move to the
 * first record shifts, so what they edit or delete is whatever was found last.
 */
#include "update/records/island_operations.h"

#include "update/records/installation.h"
#include "update/records/table_steps.h"

namespace update {
namespace {

void RemoveFromBothTables(const IslandPass& pass, IslandKey key) {
  pass.master.First();
  if (pass.master.FindKey(key)) pass.master.Delete();
  RemoveWorkedRecords(pass, key);
}

}  // namespace

void RunIslandPass(const files::Path& directory, dbase::Table& master, dbase::Table& transactions,
                   Operator& window, const std::function<void(const IslandPass&)>& work) {
  RemovedIslandsLog log(directory);
  WorkOnTables(directory, kIslandTables, master, transactions, [&] {
    dbase::AttemptAll({[&] { work({master, transactions, log, window}); }, [&] { log.Sync(); }});
  });
}

void RemoveIsland(const IslandPass& pass, IslandKey key) {
  pass.window.ShowStatus(PleaseWait(key));
  RemoveFromBothTables(pass, key);
}

void RemoveDuplicateIsland(const IslandPass& pass, IslandKey key, IslandKey twin) {
  pass.window.ShowStatus(PleaseWait(key));
  // With the key gone from the master the twin is not looked up and the removal still runs, which
  // clears worked records that an interrupted run left under the key.
  if (pass.master.FindKey(key) && !pass.master.FindKey(twin)) return;
  RemoveFromBothTables(pass, key);
}

void RenameIsland(const IslandPass& pass, IslandKey old_key, IslandKey new_key,
                  IslandName new_name) {
  pass.window.ShowStatus(PleaseWait(old_key));
  // The worked records are renamed even if the master no longer holds the old key, so a run that
  // stopped between the two steps can be repeated.
  if (GoToIsland(pass.master, old_key)) ChangeIslandKey(pass.master, new_key, new_name);
  RenameWorkedRecords(pass, old_key, new_key, new_name);
}

void AddIsland(const IslandPass& pass, IslandKey key, IslandName name, CountyCode county,
               GridSquare square, IslandPart part, IslandNote note) {
  pass.window.ShowStatus(PleaseWait(key));
  dbase::Table& master = pass.master;
  // Repeating the list finds the key here and leaves the record, its CLAIMED flag included,
  // untouched.
  if (master.FindKey(key)) return;
  master.Append();
  master.FieldByName("COMBINED").SetText(key);
  master.FieldByName("ISLAND").SetText(name);
  master.FieldByName("COUNTY").SetText(county);
  master.FieldByName("YOXAREA").SetText(square);
  master.FieldByName("PART").SetText(part);
  master.FieldByName("NOTES").SetText(note);
  master.FieldByName("CLAIMED").SetBoolean(false);
  master.Post();
}

void SetIslandPart(const IslandPass& pass, IslandKey key, IslandPart part) {
  pass.window.ShowStatus(PleaseWait(key));
  if (GoToIsland(pass.master, key)) PostText(pass.master, "PART", part);
}

void ChangeIslandKey(dbase::Table& table, IslandKey new_key, IslandName new_name) {
  table.Edit();
  table.FieldByName("COMBINED").SetText(new_key);
  table.FieldByName("ISLAND").SetText(new_name);
  table.Post();
}

void ChangeWorkedIslandKey(dbase::Table& table, IslandKey new_key, IslandName new_name) {
  ChangeIslandKey(table, new_key, new_name);
  table.First();
}

void LogRemovedIsland(const IslandPass& pass) {
  // If writing fails, the record is still in the table. A stop between the two steps can log it
  // twice but never lose it.
  pass.log.WriteRecord(pass.transactions);
  pass.transactions.Delete();
  pass.transactions.First();
}

void RemoveWorkedRecords(const IslandPass& pass, IslandKey key) {
  DrainKey(pass.transactions, key, [&] { LogRemovedIsland(pass); });
}

void RenameWorkedRecords(const IslandPass& pass, IslandKey old_key, IslandKey new_key,
                         IslandName new_name) {
  // The two keys must differ: under an unchanged key the same record would be found again, and
  // DrainKey would throw.
  DrainKey(pass.transactions, old_key,
           [&] { ChangeWorkedIslandKey(pass.transactions, new_key, new_name); });
}

bool IsAtIsland(dbase::Table& table, std::string_view key) {
  return table.FieldByName("COMBINED").Text() == key;
}

bool GoToIsland(dbase::Table& table, std::string_view key) {
  // The answer of FindKey is not used. The record that is then current is compared with the key
  // itself.
  table.FindKey(key);
  return IsAtIsland(table, key);
}

}  // namespace update
