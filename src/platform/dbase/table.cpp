/*
 * Keeps a position and at most one draft record on top of an IndexedTable. Edit and Append fill
 * the draft, Field changes it in memory, and Post writes it out; moves and finds post it before
 * they look anywhere. Flush lets go of the IndexedTable but keeps path, tag and position, from
 * which Data() builds a new one at the next use. A draft therefore exists only while data_ is set.
 */
#include "platform/dbase/table.h"

#include <iostream>

#include "platform/dbase/date.h"
#include "platform/dbase/indexed_table.h"
#include "platform/files/bytes.h"

namespace dbase {
namespace {

// 20240131 becomes 31/01/24.
std::string DateText(std::string_view stored) {
  // What is not a date is shown as it stands, for this may be its last appearance before deletion.
  if (!ParseDate(stored)) return std::string(files::TrimRight(stored));
  return {stored[6], stored[7], '/', stored[4], stored[5], '/', stored[2], stored[3]};
}

std::string LogicalText(char stored) {
  const char letter = files::ToUpper(stored);
  if (letter == 'T' || letter == 'Y') return "True";
  if (letter == 'F' || letter == 'N') return "False";
  return "";
}

}  // namespace

// The draft goes before the stored record, so changes can be read back before Post, and an append
// can be read even in an empty table.
std::string Field::Text() const {
  if (!table_.draft_ && table_.current_ == kNoRecord) return "";
  const std::string_view stored = definition_.In(
      table_.draft_ ? *table_.draft_ : table_.Data().Records().Record(table_.current_));
  switch (definition_.type) {
    case 'C':
      return std::string(files::TrimRight(stored));
    case 'N':
    case 'F':
      return std::string(files::TrimLeft(files::TrimRight(stored)));
    case 'D':
      return DateText(stored);
    case 'L':
      // There is a character to take, since TableFile refuses a logical field whose width is not
      // 1.
      return LogicalText(stored.front());
    default:
      throw DatabaseError("Field '" + definition_.name + "' cannot be read as text");
  }
}

void Field::SetText(std::string_view text) const { Set('C', "character", text); }

void Field::SetBoolean(bool value) const { Set('L', "logical", value ? "T" : "F"); }

// Asks for the draft first, so without an edit or append that error comes before any complaint
// about the type.
void Field::Set(char type, std::string_view kind, std::string_view value) const {
  std::string& draft = table_.Draft();
  if (definition_.type != type) {
    throw DatabaseError("Field '" + definition_.name + "' is not a " + std::string(kind) +
                        " field");
  }
  // The new text must be exactly as wide as the field, or all later fields would shift.
  draft.replace(definition_.offset, definition_.width, files::Padded(value, definition_.width));
}

// Defined here and not in the header, where IndexedTable is incomplete and its unique_ptr could
// not be destroyed.
Table::Table() = default;

Table::~Table() {
  try {
    Close();
  } catch (const std::exception& error) {
    // Owners flush when their work ends, where they can still tell the operator.
    std::cerr << error.what() << '\n';
  }
}

void Table::Open(const files::Path& path, std::string_view tag) {
  Close();
  // The path is stored only after this succeeds. If it throws, the table stays closed.
  data_ = std::make_unique<IndexedTable>(path, tag);
  path_ = path;
  tag_ = tag;
  First();
}

void Table::Flush() {
  DropDraft();
  // Moving the pointer into a local empties data_ first, so the memory is freed even if the inner
  // Flush throws.
  if (const std::unique_ptr<IndexedTable> data = std::move(data_)) data->Flush();
}

void Table::Close() {
  // Cleared before the Flush that may throw, since an empty path is what makes the table closed.
  path_.clear();
  MoveTo(kNoRecord);
  Flush();
}

void Table::First() {
  PostDraft();
  MoveTo(Data().Order().First());
  eof_ = current_ == kNoRecord;
}

void Table::Next() {
  PostDraft();
  // Data() must come before current_ is read, because reopening the files may change it.
  const TagOrder& order = Data().Order();
  const RecordNumber next = current_ == kNoRecord ? kNoRecord : order.After(current_);
  // On the last record `next` is kNoRecord, so only eof_ changes and the position stays.
  if (next != kNoRecord) current_ = next;
  eof_ = next == kNoRecord;
}

bool Table::FindKey(std::string_view value) {
  PostDraft();
  const RecordNumber found = Data().Order().Find(value);
  if (found != kNoRecord) MoveTo(found);
  return found != kNoRecord;
}

void Table::FindNearest(std::string_view value) {
  PostDraft();
  MoveToOrLast(Data().Order().FindNearest(value));
}

void Table::Edit() {
  if (draft_) return;
  IndexedTable& data = Data();
  if (current_ == kNoRecord) throw DatabaseError("No current record");
  // The lock comes before the copy, so a lock that throws leaves no draft behind.
  data.Lock();
  draft_ = data.Records().Record(current_);
}

void Table::Append() {
  PostDraft();
  Data().Lock();
  // The leading blank stands where a deletion mark would be. current_ is left alone, so dropping
  // the new record returns to the old position.
  draft_.emplace(Data().Records().RecordLength(), ' ');
  appending_ = true;
  eof_ = false;
}

void Table::Post() {
  const std::string& draft = Draft();
  const RecordNumber record = appending_ ? Data().Records().Count() + 1 : current_;
  // If this throws, the draft and appending_ are still there and the caller can post again.
  Data().Write(record, draft);
  DropDraft();
  MoveTo(record);
}

void Table::Delete() {
  // Must be saved, for DropDraft clears the flag.
  const bool never_stored = appending_;
  DropDraft();
  if (never_stored) return;
  IndexedTable& data = Data();
  if (current_ == kNoRecord) throw DatabaseError("No current record");
  // A copy, because the view that Record gives does not survive the Write.
  std::string record(data.Records().Record(current_));
  record.front() = kDeletionMark;
  data.Write(current_, record);
  MoveToOrLast(data.Order().After(current_));
}

Field Table::FieldByName(std::string_view name) {
  const FieldDefinition* definition = FindField(Data().Records().Fields(), name);
  if (!definition) throw DatabaseError("Field '" + std::string(name) + "' not found");
  return {*this, *definition};
}

IndexedTable& Table::Data() {
  if (data_) return *data_;
  if (path_.empty()) throw DatabaseError("The table is not open");
  data_ = std::make_unique<IndexedTable>(path_, tag_);
  const TableFile& records = data_->Records();
  // The files may have changed while the table was idle. A position that is now past the end or on
  // a deleted record falls back to the first record.
  if (current_ == kNoRecord || current_ > records.Count() || records.IsDeleted(current_)) {
    current_ = data_->Order().First();
  }
  return *data_;
}

std::string& Table::Draft() {
  if (!draft_) throw DatabaseError("Dataset not in edit or insert mode");
  return *draft_;
}

void Table::PostDraft() {
  if (draft_) Post();
}

void Table::DropDraft() {
  draft_.reset();
  appending_ = false;
}

void Table::MoveTo(RecordNumber record) {
  current_ = record;
  eof_ = false;
}

void Table::MoveToOrLast(RecordNumber record) {
  MoveTo(record != kNoRecord ? record : Data().Order().Last());
}

}  // namespace dbase
