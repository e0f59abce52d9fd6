#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/dbase/table.h"
#include "platform/files/file.h"

namespace update {

// The text file that keeps what the operator's deleted records said. It only ever grows. The file
// is opened and closed again for each addition, so one that has returned cannot be lost with the
// program.
class RemovedIslandsLog {
 public:
  static constexpr std::string_view kFileName = "REMOVISL.TXT";

  explicit RemovedIslandsLog(files::Path directory) : directory_(std::move(directory)) {}

  // Creates the log if it is missing.
  void WriteHeading();

  // Adds the line of the table's current record. A log that is missing is begun with its heading.
  void WriteRecord(dbase::Table& table);

  // Forces to the disk whatever has been added.
  void Sync() const;

 private:
  void Append(std::string_view text, std::string_view preface);

  files::Path directory_;
  std::optional<files::Path> file_;  // as it is spelled, once it has been written to
};

}  // namespace update
