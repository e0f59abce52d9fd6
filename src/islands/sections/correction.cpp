/*
 * Turns the entries of an island list into calls on the tables. Apply goes from first to last, so
 * an entry meets the keys that earlier ones have left, and builds each key from its island.
 */
#include "islands/sections/correction.h"

#include "platform/files/bytes.h"

namespace islands {
namespace {

std::string_view ValueOr(std::string_view value, std::string_view usual) {
  return value.empty() ? usual : value;
}

}  // namespace

// Padding the name puts the county at the same offset in each key, which CheckIslands counts on
// when it cuts keys apart.
std::string Island::Key() const {
  return files::Padded(name, update::IslandName::kMostCharacters).append(county).append(square);
}

void Apply(IslandList list, const IslandPass& pass) {
  using Kind = IslandCorrection::Kind;
  for (const auto& [kind, subject, other, values, repair] : list) {
    switch (kind) {
      case Kind::kRemove:
        RemoveIsland(pass, subject.Key());
        break;
      case Kind::kRemoveDuplicate:
        RemoveDuplicateIsland(pass, subject.Key(), other.Key());
        break;
      case Kind::kRename:
        // Without a value of its own, the name written is the one in the new key.
        RenameIsland(pass, subject.Key(), other.Key(), ValueOr(values.island, other.name));
        break;
      case Kind::kAdd:
        AddIsland(pass, subject.Key(), ValueOr(values.island, subject.name), subject.county,
                  ValueOr(values.square, subject.square), values.part, values.note);
        break;
      case Kind::kSetPart:
        SetIslandPart(pass, subject.Key(), values.part);
        break;
      case Kind::kRepair:
        // The pointer is set by Repair() and null in the other kinds of entry.
        repair(pass);
        break;
    }
  }
}

}  // namespace islands
