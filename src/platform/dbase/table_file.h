#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file.h"

namespace dbase {

// Records are numbered from 1 and keep their numbers for good.
using RecordNumber = std::uint32_t;
constexpr RecordNumber kNoRecord = 0;

// The first byte of a deleted record.
constexpr char kDeletionMark = '*';

struct FieldDefinition {
  std::string name;
  char type;           // C, N, F, D, L; the others we keep but do not read
  std::size_t offset;  // in the record
  std::size_t width;

  std::string_view In(std::string_view record) const { return record.substr(offset, width); }
};

// Null if there is no field of that name in any letter case.
const FieldDefinition* FindField(std::span<const FieldDefinition> fields, std::string_view name);

// A .DBF file: read whole, and written through record by record. Errors name the file.
class TableFile {
 public:
  // Refuses a file that is damaged, write-protected or of a kind that we do not know.
  explicit TableFile(files::Path path);

  const files::Path& FilePath() const { return path_; }
  std::span<const FieldDefinition> Fields() const { return fields_; }
  RecordNumber Count() const { return count_; }
  std::size_t RecordLength() const { return record_length_; }

  // Valid until the next Write.
  std::string_view Record(RecordNumber number) const {
    return std::string_view(image_).substr(OffsetOf(number), record_length_);
  }
  bool IsDeleted(RecordNumber number) const { return image_[OffsetOf(number)] == kDeletionMark; }

  // Takes the right to write. False if someone else holds it; throws if the file on the disk is
  // no longer the one that was read.
  bool TryLock();
  bool Locked() const { return file_.has_value(); }

  // Writes record `number`; Count() + 1 appends. A write that fails is taken back.
  void Write(RecordNumber number, std::string_view record);

  // Forces the file to the disk, and with it whatever a killed run wrote. It gets today's date if
  // anything was written under this lock.
  void Sync();
  void Unlock();

 private:
  struct Patch {
    std::size_t offset;
    std::string_view bytes;
  };

  void ReadHeader();
  void ReadFields();
  void Apply(std::initializer_list<Patch> patches);
  void TakeBack(std::initializer_list<Patch> patches) const;

  std::size_t OffsetOf(RecordNumber number) const {
    return first_record_ + (number - 1) * record_length_;
  }

  files::Path path_;
  std::string image_;  // the file's bytes
  std::vector<FieldDefinition> fields_;
  RecordNumber count_ = 0;
  std::size_t first_record_ = 0;
  std::size_t record_length_ = 0;
  std::optional<files::File> file_;  // open while we hold the lock
  bool written_ = false;
};

}  // namespace dbase
