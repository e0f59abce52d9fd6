#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dbase/error.h"
#include "platform/dbase/table_file.h"

namespace dbase {

class IndexedTable;
class Table;

// A field of a table's current record. It is valid until the table is flushed.
class Field {
 public:
  // A text without trailing blanks, a number without blanks, a date as dd/mm/yy, a logical value
  // as "True" or "False". Empty if the field is blank or there is no current record.
  std::string Text() const;

  // These need an edit or an append in progress. A text is cut to the field's width.
  void SetText(std::string_view text) const;
  void SetBoolean(bool value) const;

 private:
  friend class Table;
  Field(Table& table, const FieldDefinition& definition) : table_(table), definition_(definition) {}

  void Set(char type, std::string_view kind, std::string_view value) const;

  Table& table_;
  const FieldDefinition& definition_;
};

// The table component: a dBASE table with its production index, seen in the order of one tag.
// Deleted records are invisible. Every move and find first posts an edit or append in progress.
// Failures throw DatabaseError.
//
// Any number of components may have one file open, but one at a time may write: from its first
// Edit, Append or Delete until its Flush or Close.
class Table {
 public:
  Table();
  ~Table();

  // Closes, reads the files as they are now and moves to the first record. File and tag names
  // match in any letter case. What we could not keep right is refused, with nothing changed.
  void Open(const files::Path& path, std::string_view tag);

  // Ends a spell of work: drops what was not posted, and leaves table and index on the disk and in
  // agreement. The table stays open but lets go of its memory; its next use reads the files again.
  void Flush();

  // Flushes and closes. The table is closed even if that throws.
  void Close();

  void First();

  // From the last record, sets Eof and stays there.
  void Next();

  // True after First on an empty table and after Next on the last record.
  bool Eof() const { return eof_; }

  // Moves to the first record whose key is `value`, trailing blanks not counted. False leaves the
  // current record as it was.
  bool FindKey(std::string_view value);

  // Moves to the first record whose key is not before `value`, or else to the last record.
  void FindNearest(std::string_view value);

  // kNoRecord in an empty table and during an append.
  RecordNumber CurrentRecord() const { return appending_ ? kNoRecord : current_; }

  // Does nothing during an edit or an append.
  void Edit();
  void Append();

  // The record is in the file on return, and stays current.
  void Post();

  // The next record becomes current, or else the last. During an append, drops the new record.
  void Delete();

  // In any letter case.
  Field FieldByName(std::string_view name);

 private:
  friend class Field;

  IndexedTable& Data();
  std::string& Draft();
  void PostDraft();
  void DropDraft();
  void MoveTo(RecordNumber record);
  void MoveToOrLast(RecordNumber record);

  files::Path path_;  // empty while closed
  std::string tag_;
  std::unique_ptr<IndexedTable> data_;  // null while closed or idle
  RecordNumber current_ = kNoRecord;
  bool eof_ = false;
  std::optional<std::string> draft_;  // the record that is being edited or appended
  bool appending_ = false;
};

}  // namespace dbase
