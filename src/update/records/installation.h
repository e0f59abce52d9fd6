// The files of a Quorlo installation, all of which lie in its data directory.
#pragma once

#include <functional>
#include <string_view>

#include "platform/dbase/table.h"
#include "platform/files/file.h"

namespace update {

// Each kind of data has a master table (its stem and "Mast") and a transaction table ("Tran").
struct TableGroup {
  std::string_view stem;
  std::string_view tag;
};

constexpr TableGroup kAreaTables{"Area", "Combarea"};
constexpr TableGroup kAuthorityTables{"Auth", "Authority"};
constexpr TableGroup kIslandTables{"Isla", "Combined"};

bool HoldsAreaTable(const files::Path& directory);

// Copies IslaTemp.DBF and IslaTemp.MDX into the data directory if both lie beside the program.
void InstallIslandWorkTable(const files::Path& program_file, const files::Path& directory);

// Copies the group's tables to .~db and their indexes to .~md, replacing earlier backups. A table
// that another copy of the program is in the middle of changing gives the lock error instead.
void BackUp(const files::Path& directory, const TableGroup& group);

// Opens the group's tables afresh and does `work`. However that ends, both tables are then
// flushed, and they stay open.
void WorkOnTables(const files::Path& directory, const TableGroup& group, dbase::Table& master,
                  dbase::Table& transactions, const std::function<void()>& work);

}  // namespace update
