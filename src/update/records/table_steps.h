// Steps that the authority and the island corrections have in common.
#pragma once

#include <functional>
#include <string_view>

#include "platform/dbase/table.h"

namespace update {

// Finds the records with `key` one after another until none is left. `take_off` must delete the
// current record or give it another key. If the tag keeps leading to that record all the same, as
// one with an unexpected expression could, this throws rather than go round for ever.
void DrainKey(dbase::Table& table, std::string_view key, const std::function<void()>& take_off);

// Edits the current record, writes one field and posts.
void PostText(dbase::Table& table, std::string_view field, std::string_view text);

}  // namespace update
