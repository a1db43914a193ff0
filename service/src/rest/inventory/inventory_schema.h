#pragma once
// The inventory's tables: categories, products, their stock per store,
// images and unit serials.
#include "db/schema.h"

namespace qmh::service {

SchemaPart inventory_schema();

}  // namespace qmh::service
