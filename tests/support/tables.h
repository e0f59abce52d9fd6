// Writes and reads table files without the program's engine, so that it is not its own witness.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/folder.h"

namespace support {

struct FieldDesign {
  std::string name;
  char type;
  std::size_t width;
};

struct TagDesign {
  std::string name;
  std::string expression;
  std::size_t key_length;
  char key_type = 'C';
  bool descending = false;
  bool unique = false;
  std::string filter;
};

struct TableDesign {
  std::vector<FieldDesign> fields;
  std::vector<TagDesign> tags;
};

TableDesign WithoutField(TableDesign design, const std::string& name);

// A record: the stored text of each field by name. A field that is left out is blank.
using Row = std::map<std::string, std::string>;
using Rows = std::vector<Row>;

// Writes `table` and a .MDX whose tags are all empty, which is stale unless there are no rows.
void WriteUnindexedTable(const Path& table, const TableDesign& design, const Rows& rows);

// The same, and has the engine fill the index.
void MakeTable(const Path& table, const TableDesign& design, const Rows& rows);

Path IndexOf(const Path& table);

struct StoredRecord {
  bool deleted;
  Row fields;  // all of them, with their blanks
};

std::vector<StoredRecord> StoredRecords(const Path& table);

// The records that are not deleted, in record order, without trailing blanks or blank fields.
Rows LiveRows(const Path& table);

}  // namespace support
