/*
 * Edits tables through their current record, either one field at a time or by emptying a key.
 */
#include "update/records/table_steps.h"

#include <string>

namespace update {

void DrainKey(dbase::Table& table, std::string_view key, const std::function<void()>& take_off) {
  table.First();
  for (dbase::RecordNumber previous = dbase::kNoRecord; table.FindKey(key); take_off()) {
    // Comparing with the last record alone is enough, since a take_off without effect leaves the
    // same record to be found next.
    if (table.CurrentRecord() == previous) {
      throw dbase::DatabaseError("The index does not follow the change of " + std::string(key));
    }
    previous = table.CurrentRecord();
  }
}

void PostText(dbase::Table& table, std::string_view field, std::string_view text) {
  table.Edit();
  table.FieldByName(field).SetText(text);
  table.Post();
}

}  // namespace update
