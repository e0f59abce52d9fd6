// The island corrections, by section and region. Each section's window says in which order its
// lists run. England includes the Isle of Man and the Channel Islands.
#pragma once

#include "islands/sections/correction.h"

namespace islands {

namespace first_section {
extern const IslandList kEngland;
extern const IslandList kScotland;
extern const IslandList kScotland2;
extern const IslandList kWales;
extern const IslandList kNorthernIreland;
}  // namespace first_section

namespace second_section {
extern const IslandList kScotland;
extern const IslandList kScotland2;
extern const IslandList kScotland3;
}  // namespace second_section

namespace third_section {
extern const IslandList kEngland;
extern const IslandList kScotland;
extern const IslandList kWales;
}  // namespace third_section

namespace fourth_section {
extern const IslandList kEngland;
extern const IslandList kScotland;
extern const IslandList kNorthernIreland;
}  // namespace fourth_section

}  // namespace islands
