/*
 * Copies, backs up and opens the tables of a data directory. File names are made from a group's
 * stem, so that Area leads to AreaMast and AreaTran, and the group's tag is handed to Open with
 * each table.
 */
#include "update/records/installation.h"

#include <string>

#include "platform/files/copy.h"
#include "platform/files/names.h"

namespace update {

using files::CopyDataFile;
using files::FileExists;
using files::Path;

bool HoldsAreaTable(const Path& directory) { return FileExists(directory / "AreaMAST.DBF"); }

void InstallIslandWorkTable(const Path& program_file, const Path& directory) {
  const Path table = program_file.parent_path() / "IslaTemp.DBF";
  const Path index = program_file.parent_path() / "IslaTemp.MDX";
  // The table and its index belong together, so neither is copied without the other.
  if (!FileExists(table) || !FileExists(index)) return;
  CopyDataFile(table, directory / "IslaTemp.dbf");
  CopyDataFile(index, directory / "IslaTemp.mdx");
}

void BackUp(const Path& directory, const TableGroup& group) {
  for (const char* role : {"Mast", "Tran"}) {
    const std::string name = std::string(group.stem) + role;
    const Path table = files::Locate(directory / (name + ".DBF"));
    files::File lock(table, files::File::Mode::kRead);
    // The lock is held until both copies are made, so that table and index match. If the second
    // table is locked, the first has been backed up already.
    if (!lock.TryLock()) throw dbase::LockError(table);
    CopyDataFile(table, directory / (name + ".~db"));
    CopyDataFile(directory / (name + ".MDX"), directory / (name + ".~md"));
    lock.Close();
  }
}

void WorkOnTables(const Path& directory, const TableGroup& group, dbase::Table& master,
                  dbase::Table& transactions, const std::function<void()>& work) {
  const std::string stem(group.stem);
  // If either Open throws, neither the work nor a flush is tried.
  master.Open(directory / (stem + "mast.dbf"), group.tag);
  transactions.Open(directory / (stem + "tran.dbf"), group.tag);
  dbase::AttemptAll({work, [&] { master.Flush(); }, [&] { transactions.Flush(); }});
}

}  // namespace update
