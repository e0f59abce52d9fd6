/*
 * Declares the area lists, each of which can be handed whole to Apply.
 */
#pragma once

#include "update/records/area_operations.h"

namespace update::area_lists {

extern const AreaList kWales;
extern const AreaList kIreland;
extern const AreaList kScotland;
extern const AreaList kEngland;
extern const AreaList kEngland2;

}  // namespace update::area_lists
