// The vocabulary in which the island lists are written.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "update/records/island_operations.h"

namespace islands {

using update::IslandPass;

// An island within one county and one grid square, which is what a record stands for.
struct Island {
  std::string_view name;
  std::string_view county;
  std::string_view square;

  std::string Key() const;
};

// What an entry writes besides the key. An empty `island` or `square` means that of the key.
struct IslandValues {
  std::string_view island;
  std::string_view square;
  std::string_view part;
  std::string_view note;
};

// One line of an island list. The functions below make them.
struct IslandCorrection {
  enum class Kind { kRemove, kRemoveDuplicate, kRename, kAdd, kSetPart, kRepair };

  Kind kind;
  Island subject;
  Island other;  // what a rename makes of the subject, or the twin of a duplicate
  IslandValues values;
  void (*repair)(const IslandPass&);
};

using IslandList = std::span<const IslandCorrection>;

void Apply(IslandList list, const IslandPass& pass);

// Deletes the island, and logs and deletes its worked records.
constexpr IslandCorrection Remove(Island island) {
  return {.kind = IslandCorrection::Kind::kRemove, .subject = island};
}

// Use this in place of Remove where a later entry renames `twin` to the very key that is removed.
constexpr IslandCorrection RemoveDuplicate(Island island, std::string_view twin) {
  return {.kind = IslandCorrection::Kind::kRemoveDuplicate,
          .subject = island,
          .other = {twin, island.county, island.square}};
}

// A rename that can also change the county or the square.
constexpr IslandCorrection Move(Island from, Island to, IslandValues values = {}) {
  return {.kind = IslandCorrection::Kind::kRename, .subject = from, .other = to, .values = values};
}

// Renames the island in the master and in its worked records.
constexpr IslandCorrection Rename(Island island, std::string_view name, IslandValues values = {}) {
  return Move(island, {name, island.county, island.square}, values);
}

// Adds the island unless it is there.
constexpr IslandCorrection Add(Island island, IslandValues values = {}) {
  return {.kind = IslandCorrection::Kind::kAdd, .subject = island, .values = values};
}

constexpr IslandCorrection SetPart(Island island, std::string_view part) {
  return {.kind = IslandCorrection::Kind::kSetPart, .subject = island, .values = {.part = part}};
}

// A step of its own, from repairs.h.
constexpr IslandCorrection Repair(void (*repair)(const IslandPass&)) {
  return {.kind = IslandCorrection::Kind::kRepair, .repair = repair};
}

}  // namespace islands
