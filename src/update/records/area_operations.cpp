/*
 * Carries out area corrections on an open table. Apply takes the entries in the order of the list
 * and passes each to the function for its kind, which shows the key, looks it up with FindKey and
 * then changes the record found. Changes to fields lie between Edit or Append and Post.
 */
#include "update/records/area_operations.h"

#include <string>

namespace update {
namespace {

void Announce(std::string_view key, StatusLine& window) {
  window.ShowStatus(PleaseWait("YOX Area ").append(key));
}

// An empty text means that the field keeps what it has, so a correction cannot blank a field.
void SetUnlessEmpty(dbase::Table& table, std::string_view field, std::string_view text) {
  if (!text.empty()) table.FieldByName(field).SetText(text);
}

void AppendArea(dbase::Table& table, std::string_view key) {
  // The county code is the last part of the key: with a code of three characters, a key of ten
  // gives its first seven to YOXAREA. The key must not be shorter than the code, or the
  // subtraction wraps round and the second substr throws.
  const std::size_t square_length = key.size() - CountyCode::kMostCharacters;
  table.Append();
  table.FieldByName("COMBAREA").SetText(key);
  table.FieldByName("YOXAREA").SetText(key.substr(0, square_length));
  table.FieldByName("COUNTY").SetText(key.substr(square_length));
}

}  // namespace

void CorrectAreaRecord(dbase::Table& table, AreaKey key, Authority authority, AreaNote note,
                       TownNames names, AwardFlag award_flag, StatusLine& window) {
  Announce(key, window);
  if (!table.FindKey(key)) return;
  table.Edit();
  SetUnlessEmpty(table, "AUTHORITY", authority);
  SetUnlessEmpty(table, "NAMES", names);
  SetUnlessEmpty(table, "AREANOTE", note);
  SetUnlessEmpty(table, "AWARDFLAG", award_flag);
  table.Post();
}

void InsertOrUpdateAreaRecord(dbase::Table& table, AreaKey key, const AreaValues& values,
                              AwardFlag award_flag, StatusLine& window) {
  Announce(key, window);
  // Kept in a variable because the choice of names and of CLAIMED below still depends on it after
  // the record has been appended.
  const bool present = table.FindKey(key);
  if (present) {
    table.Edit();
  } else {
    AppendArea(table, key);
  }
  // Unlike a correction, this writes empty values too, and so clears what a present record held.
  table.FieldByName("AUTHORITY").SetText(values.authority);
  table.FieldByName("AREANOTE").SetText(values.note);
  table.FieldByName("NAMES").SetText(present ? values.names_if_present : values.names);
  // A record that was there already keeps its claim unless the entry says otherwise.
  if (!present || values.unclaim_if_present) table.FieldByName("CLAIMED").SetBoolean(false);
  table.FieldByName("AWARDFLAG").SetText(award_flag);
  table.Post();
}

void DeleteAreaRecord(dbase::Table& table, AreaKey key, StatusLine& window) {
  Announce(key, window);
  if (table.FindKey(key)) table.Delete();
}

void Apply(const AreaList& list, dbase::Table& table, StatusLine& window) {
  for (const auto& [kind, key, values] : list.entries) {
    switch (kind) {
      case AreaCorrection::Kind::kCorrect:
        CorrectAreaRecord(table, key, values.authority, values.note, values.names, "", window);
        break;
      case AreaCorrection::Kind::kInsertOrUpdate:
        InsertOrUpdateAreaRecord(table, key, values, list.award_flag, window);
        break;
      case AreaCorrection::Kind::kDelete:
        DeleteAreaRecord(table, key, window);
        break;
    }
  }
}

}  // namespace update
