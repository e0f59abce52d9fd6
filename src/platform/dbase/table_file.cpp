/*
 * Holds a whole .DBF file in memory and answers every read from that image. The constructor loads
 * the file and checks header and fields, so later offsets can be computed without further tests.
 * Writing goes through TryLock, Write, Sync and Unlock, in that order. Apply changes the disk
 * first and the image only after all patches have succeeded, so until then the image is the copy
 * from which TakeBack restores the file.
 */
#include "platform/dbase/table_file.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/dbase/error.h"
#include "platform/files/bytes.h"
#include "platform/files/io_error.h"

namespace dbase {
namespace {

using files::Get;
using files::Slot;

// The header.
constexpr Slot kVersion{0, 1};
constexpr std::size_t kLastUpdateOffset = 1;
constexpr Slot kRecordCount{4, 4};
constexpr Slot kFirstRecord{8, 2};
constexpr Slot kRecordLength{10, 2};
constexpr Slot kEncrypted{15, 1};
constexpr Slot kHasProductionIndex{28, 1};
constexpr std::size_t kHeaderSize = 32;

// A field's descriptor.
constexpr std::size_t kNameSize = 11;
constexpr std::size_t kTypeOffset = 11;
constexpr Slot kWidth{16, 1};
constexpr std::size_t kDescriptorSize = 32;

constexpr char kEndOfFields = 0x0D;
constexpr char kEndOfFile = 0x1A;

void CheckVersion(std::uint32_t version) {
  if (version == 0x04 || version == 0x8C) {
    throw DatabaseError("is a level 7 table, which this program cannot update");
  }
  if (version != 0x03 && version != 0x83 && version != 0x8B) {
    throw DatabaseError("is not a dBASE III, IV or 5 table");
  }
}

// Date and logical fields have one fixed width, on which the code that turns them into text
// relies.
bool HasPossibleWidth(const FieldDefinition& field) {
  if (field.type == 'D') return field.width == 8;
  if (field.type == 'L') return field.width == 1;
  return field.width > 0;
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 31 January 2024 gives the bytes 124, 1 and 31.
  return {static_cast<char>(local.tm_year), static_cast<char>(local.tm_mon + 1),
          static_cast<char>(local.tm_mday)};
}

}  // namespace

// If two fields share a name, the first one wins.
const FieldDefinition* FindField(std::span<const FieldDefinition> fields, std::string_view name) {
  for (const FieldDefinition& field : fields) {
    if (files::SameName(field.name, name)) return &field;
  }
  return nullptr;
}

TableFile::TableFile(files::Path path) : path_(std::move(path)) {
  ConcerningFile(path_, [&] {
    image_ = files::ReadFile(path_);
    // Checked at opening, so that a write-protected file is refused before any work is done on it.
    files::RequireWritable(path_);
    ReadHeader();
    ReadFields();
  });
}

void TableFile::ReadHeader() {
  // Comes first, as the slots read below all lie within these 32 bytes.
  if (image_.size() < kHeaderSize) throw DatabaseError("is cut short in its header");
  CheckVersion(Get(image_, kVersion));
  if (Get(image_, kEncrypted) != 0) throw DatabaseError("is encrypted");
  if (Get(image_, kHasProductionIndex) == 0) throw DatabaseError("has no production index");

  count_ = Get(image_, kRecordCount);
  first_record_ = Get(image_, kFirstRecord);
  record_length_ = Get(image_, kRecordLength);
  // Computed in 64 bits, since a 32-bit count times the record length can overflow 32. A longer
  // file passes, for an end mark may follow the records.
  if (first_record_ + std::uint64_t{count_} * record_length_ > image_.size()) {
    throw DatabaseError("is cut short: it holds fewer records than its header counts");
  }
}

void TableFile::ReadFields() {
  // Cut at the first record, so that a list without an end mark cannot run on into the data.
  std::string_view list = std::string_view(image_).substr(0, first_record_);
  list.remove_prefix(std::min(kHeaderSize, list.size()));
  std::size_t offset = 1;  // after the deletion mark
  for (; !list.starts_with(kEndOfFields); list.remove_prefix(kDescriptorSize)) {
    if (list.size() < kDescriptorSize) throw DatabaseError("has a field list without an end");
    FieldDefinition field{std::string(files::UpToNul(list.substr(0, kNameSize))), list[kTypeOffset],
                          offset, Get(list, kWidth)};
    if (!HasPossibleWidth(field)) {
      throw DatabaseError("gives the field " + field.name + " an impossible width");
    }
    offset += field.width;
    fields_.push_back(std::move(field));
  }
  // Widths of 10 and 8 give offsets 1 and 11 and need a record length of 19. This sum keeps each
  // field inside its record.
  if (offset != record_length_) {
    throw DatabaseError("has fields that do not add up to its record length");
  }
}

// Locks before it compares, so that no other holder of the lock can change the file in between. On
// every failure file_ is emptied, and Locked() is true only for a lock on an unchanged file.
bool TableFile::TryLock() {
  return ConcerningFile(path_, [&] {
    try {
      file_.emplace(path_, files::File::Mode::kUpdate);
      if (!file_->TryLock()) {
        file_.reset();
      } else if (!file_->Holds(image_)) {
        throw DatabaseError("was changed by another program while it was open");
      }
    } catch (...) {
      file_.reset();
      throw;
    }
    return Locked();
  });
}

void TableFile::Write(RecordNumber number, std::string_view record) {
  if (number <= count_) {
    Apply({{OffsetOf(number), record}});
    return;
  }
  // The count comes last: a record that is not yet counted does no harm.
  std::string count(kRecordCount.size, '\0');
  files::Put(count, {0, kRecordCount.size}, number);
  // The new record starts where the last one ends, over an old end mark if there is one. The
  // patches only view their bytes, and the temporary string lives until Apply returns.
  Apply({{OffsetOf(number), std::string(record) + kEndOfFile}, {kRecordCount.offset, count}});
  // Reached only if Apply succeeded, so a failed append leaves the count as it was.
  count_ = number;
}

void TableFile::Apply(std::initializer_list<Patch> patches) {
  written_ = true;
  try {
    // Without the lock, value() throws instead of writing.
    for (const Patch& patch : patches) file_.value().WriteAt(patch.offset, patch.bytes);
  } catch (const files::EInOutError&) {
    TakeBack(patches);
    // Throws the error in hand once more, inside ConcerningFile, so that it is tied to this file.
    ConcerningFile(path_, [] { throw; });
  }
  // For an append the offset may equal the image's size, and replace then extends it.
  for (const Patch& patch : patches) image_.replace(patch.offset, patch.bytes.size(), patch.bytes);
}

void TableFile::TakeBack(std::initializer_list<Patch> patches) const {
  for (const Patch& patch : patches) {
    try {
      // Each patch has its own try, so one that fails does not keep the others from being
      // restored.
      file_->WriteAt(patch.offset, image_.substr(patch.offset, patch.bytes.size()));
    } catch (const files::EInOutError&) {
      // The disk still refuses, as the error that brought us here will say.
    }
  }
  // Removes what an append added past the old end, for which the image has no bytes.
  file_->CutBackTo(image_.size());
}

// Needs the lock, as file_ is used unchecked. The date is listed before the sync so that it
// reaches the disk with the records.
void TableFile::Sync() {
  const auto date = [&] {
    if (written_) Apply({{kLastUpdateOffset, Today()}});
  };
  const auto sync = [&] { ConcerningFile(path_, [&] { file_->Sync(); }); };
  AttemptAll({date, sync});
}

// Clears written_, so that the next lock stamps a date only for its own writes. Closing is a step
// of its own because it can fail, while emptying file_ is what ends Locked().
void TableFile::Unlock() {
  written_ = false;
  AttemptAll({[&] { ConcerningFile(path_, [&] { file_->Close(); }); }, [&] { file_.reset(); }});
}

}  // namespace dbase
