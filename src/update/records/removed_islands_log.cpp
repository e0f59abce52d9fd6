/*
 * Turns deleted records into text lines of fixed columns and appends them to one log file, handing
 * over the heading for a file that has yet to begin.
 */
#include "update/records/removed_islands_log.h"

#include <string>

#include "platform/files/bytes.h"
#include "platform/files/names.h"

namespace update {
namespace {

constexpr std::string_view kHeading = "Islands Removed\r\n---------------\r\n";

struct Column {
  std::string_view field;
  std::size_t width;
};

// The widths add up to 58. Two blanks after each of the six columns make 70 characters before the
// line end.
constexpr Column kColumns[] = {{"ISLAND", 30}, {"YOXAREA", 4}, {"COUNTY", 3},
                               {"DATE", 8},    {"CALL", 10},   {"BAND", 3}};

}  // namespace

void RemovedIslandsLog::WriteHeading() { Append(kHeading, ""); }

void RemovedIslandsLog::WriteRecord(dbase::Table& table) {
  std::string line;
  for (const auto& [field, width] : kColumns) {
    line += files::Padded(table.FieldByName(field).Text(), width) + "  ";
  }
  Append(line + "\r\n", kHeading);
}

void RemovedIslandsLog::Sync() const {
  if (file_) dbase::ConcerningFile(*file_, [&] { files::SyncFile(*file_); });
}

void RemovedIslandsLog::Append(std::string_view text, std::string_view preface) {
  const files::Path file = file_ ? *file_ : files::Locate(directory_ / kFileName);
  dbase::ConcerningFile(file, [&] { files::AppendToFile(file, text, preface); });
  // Kept only after an append has succeeded, so Sync does nothing until then.
  file_ = file;
}

}  // namespace update
