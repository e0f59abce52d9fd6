// The three kinds of area correction. Each shows its status text before it touches the table.
#pragma once

#include <span>
#include <string_view>

#include "platform/dbase/table.h"
#include "update/records/operator.h"
#include "update/records/values.h"

namespace update {

struct AreaValues {
  Authority authority = "";
  AreaNote note = "";
  TownNames names = "";

  // For an insert-or-update that finds its record present.
  TownNames names_if_present = names;
  bool unclaim_if_present = false;
};

// Writes the values that are not empty. A key that is not found changes nothing.
void CorrectAreaRecord(dbase::Table& table, AreaKey key, Authority authority, AreaNote note,
                       TownNames names, AwardFlag award_flag, StatusLine& window);

// Writes all the values, into a new and unclaimed record if the key is not found.
void InsertOrUpdateAreaRecord(dbase::Table& table, AreaKey key, const AreaValues& values,
                              AwardFlag award_flag, StatusLine& window);

void DeleteAreaRecord(dbase::Table& table, AreaKey key, StatusLine& window);

// One line of an area list.
struct AreaCorrection {
  enum class Kind { kCorrect, kInsertOrUpdate, kDelete };

  Kind kind;
  AreaKey key;
  AreaValues values;
};

struct AreaList {
  std::span<const AreaCorrection> entries;
  AwardFlag award_flag;  // which only the insert-or-update entries write
};

void Apply(const AreaList& list, dbase::Table& table, StatusLine& window);

}  // namespace update
