/*
 * Writes dBASE tables and their indexes byte by byte from a design and reads tables back without
 * the engine. The table gets all its rows at once, while the index starts with empty tags, and
 * MakeTable then opens the pair through the engine. Reading relies on the field descriptors in the
 * file and not on a design, so it also handles tables that the program has changed.
 */
#include "support/tables.h"

#include <stdexcept>

#include "platform/dbase/table.h"
#include "platform/files/bytes.h"
#include "platform/files/names.h"

namespace support {
namespace {

using files::Get;
using files::Put;

void PutText(std::string& bytes, std::size_t offset, std::string_view text) {
  // Overwrites in place, so the length stays the same as long as the text fits behind offset.
  bytes.replace(offset, text.size(), text);
}

std::string StoredValue(const FieldDesign& field, const Row& row) {
  const std::string text = row.contains(field.name) ? row.at(field.name) : "";
  if (text.size() > field.width) throw std::invalid_argument(text + " is too wide");
  // Numbers are aligned to the right and everything else to the left. The width check above must
  // come first, since the subtraction would wrap round for longer text.
  const std::string blanks(field.width - text.size(), ' ');
  return field.type == 'N' ? blanks + text : text + blanks;
}

std::string TableBytes(const TableDesign& design, const Rows& rows) {
  std::string bytes(32, '\0');
  // Starts at 1 for the deletion mark in front of each record: a blank for live, an asterisk for
  // deleted.
  std::size_t record_length = 1;
  for (const FieldDesign& field : design.fields) {
    std::string descriptor(32, '\0');
    PutText(descriptor, 0, field.name);
    descriptor[11] = field.type;
    Put(descriptor, {16, 1}, field.width);
    bytes += descriptor;
    record_length += field.width;
  }
  bytes += '\x0D';
  PutText(bytes, 0, "\x03\x62\x04\x01");
  Put(bytes, {4, 4}, rows.size());
  // The size at this point is the length of the header, so this must follow the descriptors and
  // their end mark and precede the records. Five fields give 32 + 5 * 32 + 1 = 193.
  Put(bytes, {8, 2}, bytes.size());
  Put(bytes, {10, 2}, record_length);
  bytes[28] = 1;
  for (const Row& row : rows) {
    bytes += ' ';
    for (const FieldDesign& field : design.fields) bytes += StoredValue(field, row);
  }
  return bytes + '\x1A';
}

std::string EmptyTag(const TagDesign& tag, std::size_t page) {
  std::string bytes(2048, '\0');  // the header, and one empty leaf
  // A 4-byte number and the key, rounded up to a multiple of 4: a key of 7 takes 12 bytes, one of
  // 30 takes 36 and one of 33 takes 40.
  const std::size_t entry_length = (tag.key_length + 7) / 4 * 4;
  // The single leaf, two pages after the header, is the root and both ends of the block chain.
  for (const std::size_t offset : {0U, 248U, 252U}) Put(bytes, {offset, 4}, page + 2);
  Put(bytes, {4, 4}, 2);
  Put(bytes, {8, 1}, 0x10U | (tag.descending ? 0x08U : 0) | (tag.unique ? 0x40U : 0));
  bytes[9] = tag.key_type;
  Put(bytes, {12, 2}, tag.key_length);
  // The 12 bytes set aside are the 8 at the start of a block and the 4 after its last entry.
  // Entries of 12 bytes leave room for 1012 / 12 = 84.
  Put(bytes, {14, 2}, (1024 - 12) / entry_length);
  Put(bytes, {18, 2}, entry_length);
  PutText(bytes, 24, tag.expression);
  Put(bytes, {245, 1}, tag.filter.empty() ? 0 : 1);
  PutText(bytes, 762, tag.filter);
  return bytes;
}

std::string EmptyIndexBytes(const std::vector<TagDesign>& tags) {
  std::string bytes(2048, '\0');
  PutText(bytes, 0, "\x02\x62\x04\x01");
  Put(bytes, {20, 2}, 2);
  Put(bytes, {22, 2}, 1024);
  PutText(bytes, 24, "\x01\x30\x20");
  Put(bytes, {28, 2}, tags.size());
  for (std::size_t i = 0; i < tags.size(); ++i) {
    // Entries of 32 bytes from 544 up to the first tag at 2048 leave room for 47 tags.
    const std::size_t entry = 544 + 32 * i;
    // Taken before the tag is appended, so it is the page where its header will start: 4 for the
    // first, then 8, then 12.
    const std::size_t page = bytes.size() / 512;
    Put(bytes, {entry, 4}, page);
    PutText(bytes, entry + 4, tags[i].name);
    bytes[entry + 15] = 0x10;
    bytes[entry + 20] = tags[i].key_type;
    bytes += EmptyTag(tags[i], page);
  }
  // Comes last, when the file has its full length.
  Put(bytes, {32, 4}, bytes.size() / 512);
  return bytes;
}

}  // namespace

TableDesign WithoutField(TableDesign design, const std::string& name) {
  std::erase_if(design.fields, [&](const FieldDesign& field) { return field.name == name; });
  return design;
}

void WriteUnindexedTable(const Path& table, const TableDesign& design, const Rows& rows) {
  SetContents(table, TableBytes(design, rows));
  SetContents(IndexOf(table), EmptyIndexBytes(design.tags));
}

void MakeTable(const Path& table, const TableDesign& design, const Rows& rows) {
  WriteUnindexedTable(table, design, rows);
  // A design needs at least one tag, since the table is opened by the first.
  dbase::Table().Open(table, design.tags.front().name);
}

Path IndexOf(const Path& table) { return files::Locate(Path(table).replace_extension(".MDX")); }

std::vector<StoredRecord> StoredRecords(const Path& table) {
  const std::string bytes = Contents(table);
  std::vector<StoredRecord> records;
  for (std::size_t i = 0; i < Get(bytes, {4, 4}); ++i) {
    std::size_t offset = Get(bytes, {8, 2}) + i * Get(bytes, {10, 2});
    StoredRecord& record = records.emplace_back();
    record.deleted = bytes.at(offset++) == '*';
    for (std::size_t field = 32; bytes.at(field) != '\x0D'; field += 32) {
      const std::size_t width = Get(bytes, {field + 16, 1});
      // The name ends at its zero byte. Near the end of the file substr returns fewer bytes
      // without complaint, which is why the offset is checked after the fields.
      record.fields[&bytes[field]] = bytes.substr(offset, width);
      offset += width;
    }
    if (offset > bytes.size()) throw std::runtime_error(table.string() + " is cut short");
  }
  return records;
}

Rows LiveRows(const Path& table) {
  Rows rows;
  for (const StoredRecord& record : StoredRecords(table)) {
    if (record.deleted) continue;
    Row& row = rows.emplace_back();
    for (const auto& [name, stored] : record.fields) {
      // A field of blanks gets no entry in the row, so a missing name and a blank value mean the
      // same to callers.
      if (const std::string_view text = files::TrimRight(stored); !text.empty()) row[name] = text;
    }
  }
  return rows;
}

}  // namespace support
