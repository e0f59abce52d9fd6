// The update without its windows. The window tests hold the real run against this one.
#pragma once

#include <string>
#include <vector>

#include "islands/sections/correction.h"
#include "support/folder.h"
#include "update/records/area_operations.h"
#include "update/records/operator.h"

namespace support {

using Texts = std::vector<std::string>;

struct RecordingOperator : update::Operator {
  void ShowStatus(std::string_view text) override { statuses.emplace_back(text); }
  void ShowTitle(std::string_view text) override { titles.emplace_back(text); }
  void ShowNotice(std::string_view text) override { notices.emplace_back(text); }

  Texts statuses;
  Texts titles;
  Texts notices;
};

// The lists in the order in which they run.
std::vector<update::AreaList> AreaLists();
std::vector<std::vector<islands::IslandList>> IslandSections();

// Backups and all passes. Like the program, it keeps every pass's tables open to the end; unlike
// the program, it stops at the first error.
void RunHeadless(const Path& directory, update::Operator& window);

}  // namespace support
