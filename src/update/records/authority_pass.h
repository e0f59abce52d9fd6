#pragma once

#include "platform/dbase/table.h"
#include "update/records/operator.h"

namespace update {

// Warns once for each master record whose county contradicts its name, and changes nothing.
void ScanAuthorities(dbase::Table& master, Operator& window);

// Gives nine authorities their new names: in one master record, and in every transaction record.
void RenameAuthorities(dbase::Table& master, dbase::Table& transactions, Operator& window);

}  // namespace update
